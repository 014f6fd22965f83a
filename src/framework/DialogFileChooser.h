#pragma once
#include "framework/FileChooser.h"

class QFileDialog;
class QWidget;

// Where the file dialogs remember the folder of the last file chosen (the
// profile).
class LastFolderStore
{
public:
    virtual ~LastFolderStore() = default;
    virtual QString LoadLastFolder() const = 0;
    virtual void SaveLastFolder(const QString& folder) = 0;
};

// FileChooser on QFileDialog. Every dialog opens in the folder of the last
// file chosen, or the first time in the user's documents folder.
class DialogFileChooser : public FileChooser
{
public:
    explicit DialogFileChooser(LastFolderStore* folders = nullptr, QWidget* parent = nullptr)
        : m_folders(folders), m_parent(parent)
    {
    }
    void SetParent(QWidget* parent) { m_parent = parent; }

    QString ChooseFileToOpen(const QString& caption, const QList<FileFilter>& filters) override;
    QString ChooseFileToSave(const QString& caption, const QString& suggestedName, const QList<FileFilter>& filters,
                             const QString& defaultSuffix) override;

    // The folder the next dialog opens in.
    QString StartFolder() const;

private:
    QString Run(QFileDialog& dialog);

    LastFolderStore* m_folders;
    QWidget* m_parent;
};

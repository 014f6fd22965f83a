#pragma once
#include "framework/FileChooser.h"

class QWidget;

// FileChooser on QFileDialog.
class DialogFileChooser : public FileChooser
{
public:
    explicit DialogFileChooser(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    QString ChooseFileToOpen(const QString& caption, const QList<FileFilter>& filters) override;
    QString ChooseFileToSave(const QString& caption, const QString& suggestedName,
                             const QList<FileFilter>& filters) override;

private:
    QWidget* m_parent;
};

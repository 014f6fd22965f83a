#pragma once
#include <functional>
#include <map>
#include <vector>

#include <QString>

#include "framework/CommandTarget.h"

class Archive;
class DocumentTemplate;
class QByteArray;
class QIODevice;
class View;
struct FileOutcome;

// The base of every document: title, path name, modified flag, its views,
// its file contents (Serialize) and the commands it handles. Documents are
// created, opened, saved and closed by the DocumentManager.
class Document : public CommandTarget
{
public:
    Document() = default;
    ~Document() override;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    QString GetTitle() const { return m_title; }
    void SetTitle(const QString& title);
    QString GetPathName() const { return m_pathName; }
    // The file the document belongs to; its file name becomes the title.
    void SetPathName(const QString& pathName);

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);
    // Told when the modified flag changes, so that the shell's commands
    // can follow it.
    void SetModifiedObserver(std::function<void(Document&)> observer) { m_modifiedObserver = std::move(observer); }

    const DocumentTemplate* GetTemplate() const { return m_template; }

    void AddView(View& view);
    void RemoveView(View& view);
    const std::vector<View*>& GetViews() const { return m_views; }
    // Redraws every view (after an edit or a change of the shown settings).
    void UpdateAllViews();

    // Prepares a document made by "New". The base clears the path and the
    // modified flag; a subclass that fills the document here calls it first.
    // False discards the document.
    virtual bool OnNewDocument();

    // Loads or stores the whole file contents, in one order for both
    // directions. Storing must not change the document.
    virtual void Serialize(Archive& archive) = 0;
    // Reads from an opened file the bytes that Serialize loads. The base
    // reads to the end; a document whose header tells its own size reads no
    // further, so that what follows it costs nothing.
    virtual FileOutcome ReadFileBytes(QIODevice& file, QByteArray& bytes);

    // Commands: a subclass says which ids it knows (KnowsCommand); the layer
    // that implements one installs its action. A known command without an
    // action is greyed, never a silent success.
    void SetCommandAction(CommandId id, std::function<void()> action);
    CommandState QueryCommand(CommandId id) const override;
    void OnCommand(CommandId id) override;

protected:
    virtual bool KnowsCommand(CommandId id) const;

private:
    friend class DocumentManager; // sets the template when it creates the document
    QString m_title;
    QString m_pathName;
    bool m_modified = false;
    const DocumentTemplate* m_template = nullptr;
    std::vector<View*> m_views;
    std::map<CommandId, std::function<void()>> m_commandActions;
    std::function<void(Document&)> m_modifiedObserver;
};

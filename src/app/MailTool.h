#pragma once
#include <memory>
#include <vector>

#include <QString>

class QTemporaryDir;

class Document;

// "Send...": the desktop's mail tool (xdg-email) opens a new mail with the
// document attached. Where the tool is missing the command is greyed.
class MailTool
{
public:
    // Finds the tool on the PATH; `program` is for tests.
    explicit MailTool(const QString& program = QStringLiteral("xdg-email"));
    // Removes the copies it handed out: the program is ending.
    ~MailTool();
    MailTool(const MailTool&) = delete;
    MailTool& operator=(const MailTool&) = delete;

    bool IsAvailable() const { return !m_path.isEmpty(); }

    // Writes the document as it is now into a file of its own, in a folder
    // only the user may enter under the temporary folder, named after its
    // title, and hands that to the tool. The copy stays while the program
    // runs. False when that failed; `reason` then holds the system's words,
    // if any.
    bool Send(Document& document, QString& reason);

private:
    QString m_path;
    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
};

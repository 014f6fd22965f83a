#pragma once
#include <QString>

class Document;

// "Send...": the desktop's mail tool (xdg-email) opens a new mail with the
// document attached. Where the tool is missing the command is greyed.
class MailTool
{
public:
    // Finds the tool on the PATH; `program` is for tests.
    explicit MailTool(const QString& program = QStringLiteral("xdg-email"));

    bool IsAvailable() const { return !m_path.isEmpty(); }

    // Writes the document as it is now into a file of its own under the
    // temporary folder, named after its title, and hands that to the tool.
    // False when that failed; `reason` then holds the system's words, if any.
    bool Send(Document& document, QString& reason) const;

private:
    QString m_path;
};

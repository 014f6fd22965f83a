#pragma once
#include <QList>
#include <QString>

#include <cstdio>

#include "framework/Prompter.h"

// The program's messages on a terminal: each goes to standard error as
// "kvr: text", with its detail indented below it. They are labelled by what
// happened to the command, not by the icon the program would show: kept
// until the command ends, they are "error:" when it failed, and a warning is
// "warning:" when the command went on to succeed or was cancelled. The tool
// asks no questions: a question is printed with the answer it gets, which
// is always No, so that nothing is replaced, deleted or sent unless the
// command line said so.
class ConsolePrompter : public Prompter
{
public:
    explicit ConsolePrompter(std::FILE* out = stderr) : m_out(out) {}
    // Messages of a command that never finished are printed as warnings.
    ~ConsolePrompter() override;

    void Show(PromptIcon icon, const QString& text, const QString& detail = QString()) override;
    bool AskYesNo(const QString& text, PromptIcon icon = PromptIcon::Question, bool beep = false) override;

    // Prints the messages kept, labelled for the command's exit status.
    void Finish(int exitStatus);

private:
    struct Message {
        PromptIcon icon;
        QString text;
        QString detail;
    };

    void Print(const QString& label, const QString& text, const QString& detail);

    std::FILE* m_out;
    QList<Message> m_kept;
};

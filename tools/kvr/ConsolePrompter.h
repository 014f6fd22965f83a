#pragma once
#include <cstdio>

#include "framework/Prompter.h"

// The program's messages on a terminal: each message goes to standard error
// as "kvr: text", warnings and errors marked as such, with its detail
// indented below it. The tool asks no questions: a question is printed with
// the answer it gets, which is always No, so that nothing is replaced,
// deleted or sent unless the command line said so.
class ConsolePrompter : public Prompter
{
public:
    explicit ConsolePrompter(std::FILE* out = stderr) : m_out(out) {}

    void Show(PromptIcon icon, const QString& text, const QString& detail = QString()) override;
    bool AskYesNo(const QString& text, PromptIcon icon = PromptIcon::Question, bool beep = false) override;

private:
    void Print(const QString& text);

    std::FILE* m_out;
};

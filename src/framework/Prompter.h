#pragma once
#include <QString>

// The icon of a message box: information for results, warning for failures
// and refused values, error for application errors, question for choices.
enum class PromptIcon { Information, Warning, Error, Question };

// Every message the user sees goes through a Prompter, so that logic can be
// tested without widgets. Boxes carry the application's name as their title.
class Prompter
{
public:
    virtual ~Prompter() = default;

    // One message box with an OK button. `detail` is extra plain text that helps
    // the user act on the message (a device path, the system's reason).
    virtual void Show(PromptIcon icon, const QString& text, const QString& detail = QString()) = 0;

    // A Yes/No box; true when the answer is Yes. `beep` sounds the bell first.
    virtual bool AskYesNo(const QString& text, PromptIcon icon = PromptIcon::Question, bool beep = false) = 0;
    // The same with No as the default button, for a choice that destroys something.
    virtual bool AskYesNoDefaultNo(const QString& text, PromptIcon icon, bool beep = false)
    {
        return AskYesNo(text, icon, beep);
    }
    // A message box with an OK button under its own title (a meter result
    // names its setting there) instead of the application's name.
    virtual void ShowTitled(PromptIcon icon, const QString& title, const QString& text)
    {
        (void)title;
        Show(icon, text);
    }

    void Information(const QString& text) { Show(PromptIcon::Information, text); }
    void Warning(const QString& text, const QString& detail = QString()) { Show(PromptIcon::Warning, text, detail); }
    void Error(const QString& text) { Show(PromptIcon::Error, text); }
};

#pragma once
#include <functional>

#include <QString>

#include "framework/CommandTarget.h"
#include "resources/StringTable.h"

class CKvrDoc;
class Document;
class ProfileStore;
class Prompter;
class QWidget;
struct HistorySource;

// The readings history in the program: every download kept in it as it
// arrives (unless the profile says not to), "Add To History" for the open
// readings document, and "Open History..." for a period of one meter as a
// new, untitled readings document. A history that cannot be opened or
// written is said once; the document stays as it was.
class HistoryCommands : public CommandTarget
{
public:
    // A new readings document filled by `fill` and shown in a window; null
    // when `fill` made none (it said why).
    using NewReadingsDocument = std::function<CKvrDoc*(std::function<bool(CKvrDoc&)> fill)>;

    struct Hooks {
        std::function<Document*()> ActiveDocument;
        NewReadingsDocument NewDocument;
        std::function<void(const QString&)> ShowStatus; // empty: clears it
        std::function<QWidget*()> Owner;
    };

    HistoryCommands(ProfileStore& profile, Prompter& prompter, Hooks hooks);

    // After a download: its readings into the history, and what was kept in the status bar.
    void KeepDownload(const CKvrDoc& document);

    CommandState QueryCommand(CommandId id) const override;
    void OnCommand(CommandId id) override;

private:
    void Keep(const CKvrDoc& document, const HistorySource& source, TextId notKeptText);
    void AddToHistory(const CKvrDoc& document);
    void OpenHistory();

    ProfileStore& m_profile;
    Prompter& m_prompter;
    Hooks m_hooks;
};

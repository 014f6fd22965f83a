/*
 * Picks the history file's path, asking the environment anew on each call rather than keeping an
 * earlier answer.
 */
#include "dialogs/HistoryPlace.h"

#include "history/HistoryDocument.h"
#include "settings/ProfileKeys.h"

bool HistoryChosenByEnvironment()
{
    return !qEnvironmentVariable("KELVORA_HISTORY").isEmpty();
}

QString HistoryPathFor(const QString& profileFile)
{
    // A name of blanks alone counts as none.
    if (HistoryChosenByEnvironment() || profileFile.trimmed().isEmpty())
        return DefaultHistoryPath();
    return profileFile.trimmed();
}

QString HistoryPath(const ProfileStore& profile)
{
    return HistoryPathFor(ReadHistoryFile(profile));
}

/*
 * Copies the editable properties out of a document and back, and converts between the forms the
 * document stores and those the dialog shows. ApplyDocProperties makes all its checks before the
 * first setter, so a refusal never leaves the document half changed. The helpers for flags and
 * line breaks work in pairs, one for each direction.
 */
#include "dialogs/DocPropertiesState.h"

#include <algorithm>

#include <QTextBoundaryFinder>

#include "document/KvrDoc.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "framework/Windows1252.h"

DocProperties ReadDocProperties(const CKvrDoc& document)
{
    DocProperties properties;
    properties.FirstName = document.GetFirstName();
    properties.LastName = document.GetLastName();
    properties.Comments = document.GetComments();
    properties.Mgdl = document.GetTargetMgdl();
    properties.Mmol = document.GetTargetMmol();
    properties.DateOrder = document.GetDateOrder();
    properties.ClockFormat = document.GetClockFormat();
    properties.DisplayUnit = document.GetDisplayUnit();
    return properties;
}

bool ApplyDocProperties(CKvrDoc& document, const DocProperties& properties, Prompter& prompter)
{
    // Equal boundaries pass: a band from 100 to 100 is accepted.
    if (properties.Mgdl.Low > properties.Mgdl.High || properties.Mmol.Low > properties.Mmol.High) {
        prompter.Warning(Text(TextId::DocTargetBoundaryInvalid));
        return false;
    }
    // Saved, they would come back as "?": the name or comment would be lost.
    const QString unsavable =
        UnsavableCharacters(properties.FirstName + properties.LastName + properties.Comments);
    if (!unsavable.isEmpty()) {
        prompter.Warning(Text(TextId::DocTextNotSavable).arg(unsavable));
        return false;
    }
    document.SetFirstName(properties.FirstName);
    document.SetLastName(properties.LastName);
    document.SetComments(properties.Comments);
    document.SetTargets(properties.Mgdl, properties.Mmol);
    document.SetDateOrder(properties.DateOrder);
    document.SetClockFormat(properties.ClockFormat);
    document.SetDisplayUnit(properties.DisplayUnit);
    // Marked and redrawn after the last setter, so the views are told once, with every field in
    // place.
    document.SetModifiedFlag();
    document.UpdateAllViews();
    return true;
}

int FlagButton(int32_t flag)
{
    return flag == 1 ? 0 : flag == 0 ? 1 : -1;
}

// Anything but the first button gives 0, also the -1 that FlagButton returns for an unknown flag:
// a stored 2 turned into a button and back becomes 0.
int32_t ButtonFlag(int button)
{
    return button == 0 ? 1 : 0;
}

QString CommentsForEdit(const QString& stored)
{
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString CommentsForDocument(const QString& edited)
{
    // Existing CR LF pairs are reduced to LF first; otherwise the last step would turn them into
    // CR CR LF. Both "a\r\nb" and "a", U+2029, "b" end as "a\r\nb".
    QString text = CommentsForEdit(edited);
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

int LongestUnbreakableStretch(const QString& text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype longest = 0;
    qsizetype from = 0;
    // Each boundary closes a stretch that began at the one before, blanks included: "ab cdef"
    // breaks at 3 and 7, giving 3 and 4, so 4 is returned. An empty text gives 0.
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        longest = std::max(longest, at - from);
        from = at;
    }
    return int(longest);
}

int StoredCommentsLength(const QString& edited)
{
    // Expects breaks as single line feeds, as the edit's plain text has them: "a\nb" is 3
    // characters and counts 4.
    return int(edited.size() + edited.count(u'\n'));
}

QString UnsavableCharacters(const QString& text)
{
    QString found;
    // Goes by whole code points, so a character stored as a surrogate pair is tested and reported
    // as one. A character that does not survive the trip to Windows-1252 and back cannot be saved.
    for (char32_t c : QStringView(text).toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (FromWindows1252(ToWindows1252(character)) != character && !found.contains(character))
            found += character;
    }
    return found;
}

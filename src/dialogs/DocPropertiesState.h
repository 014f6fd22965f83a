#pragma once
#include <cstdint>

#include <QString>

#include "model/TargetRange.h"

class CKvrDoc;
class Prompter;

inline constexpr int NameMaxLength = 40;
inline constexpr int CommentsMaxLength = 1000;

// What Document Properties edits of a readings document.
struct DocProperties {
    QString FirstName;
    QString LastName;
    QString Comments;
    TargetRange Mgdl;
    TargetRange Mmol;
    int32_t DateOrder = 0;   // 1 month-day-year, 0 day-month-year
    int32_t ClockFormat = 0; // 1 A.M./P.M., 0 24 hour
    int32_t DisplayUnit = 0; // 1 mg/dL, 0 mmol/L
};

DocProperties ReadDocProperties(const CKvrDoc& document);

// OK: refuses a band whose low boundary is above its high one (61465), or a
// text with characters the document's file cannot hold, and returns false
// with the document unchanged. Otherwise sets every field, marks the
// document modified even when nothing changed, and redraws its views.
bool ApplyDocProperties(CKvrDoc& document, const DocProperties& properties, Prompter& prompter);

// A radio pair of the dialog: the first button stands for the flag 1, the
// second for 0; any other stored flag selects neither (-1).
int FlagButton(int32_t flag);

// The document keeps line breaks as its files always had them, CR LF; the
// edit shows them as plain line feeds. The edit's own paragraph and line
// separators (U+2029, U+2028) are line breaks too.
QString CommentsForEdit(const QString& stored);
QString CommentsForDocument(const QString& edited);
// The length a comment will have in the document: a line break counts twice.
int StoredCommentsLength(const QString& edited);

// Wrapping at word boundaries lays a stretch of text without a place to
// break out again for each of its lines, in time that grows with the square
// of its length: a comment from a file may be a million characters without
// a break. A stretch longer than this is wider than the edit anyway, and
// such a comment wraps anywhere.
inline constexpr int LongestWordWrappedStretch = 1000;
// The length of the longest stretch of `text` with no line-break opportunity.
int LongestUnbreakableStretch(const QString& text);

// The characters of `text` that the document's 8-bit texts cannot hold,
// each once, in order.
QString UnsavableCharacters(const QString& text);
int32_t ButtonFlag(int button);

#pragma once
#include <QPageLayout>
#include <QString>

class PagedDocument;

// The page a PDF file gets when nobody chose one: A4 upright with 15 mm
// margins, and the resolution of a high-resolution printer.
QPageLayout DefaultPageLayout();
inline constexpr int PdfResolution = 1200;

// Prints every page of `document` into the PDF file `path`, written whole
// (a failure leaves no half file and keeps an older one). False with the
// reason when it could not be written; false with an empty reason when the
// document's Start declined.
bool WritePdfPages(PagedDocument& document, const QString& path, QString& reason,
                   const QPageLayout& layout = DefaultPageLayout());

// The PDF file offered for a print of `title`, without its folder: the
// title without its extension, then `suffix`, then ".pdf" ("readings.kvr"
// and "-logbook" give "readings-logbook.pdf"). A slash is no folder.
QString PdfFileNameFor(const QString& title, const QString& suffix = QString());

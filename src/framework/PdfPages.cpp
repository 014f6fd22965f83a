/*
 * Prints a PagedDocument into a PDF held in memory and passes the bytes to WriteWholeFile only
 * after the drawing has succeeded, so a failed drawing never touches the target path. Once Start
 * has accepted, End is called whether or not pages were drawn. The default page and the offered
 * file name are made here too.
 */
#include "framework/PdfPages.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "framework/PagedDocument.h"
#include "framework/Text.h"
#include "framework/WholeFile.h"

QPageLayout DefaultPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

bool WritePdfPages(PagedDocument& document, const QString& path, QString& reason, const QPageLayout& layout)
{
    // Cleared before Start, so that false with an empty reason can only mean that Start declined.
    reason.clear();
    if (!document.Start())
        return false;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        // The inner scope destroys the painter, then the writer, before the buffer is read.
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfResolution);
        writer.setPageLayout(layout);
        writer.setCreator(QStringLiteral("Kelvora"));
        writer.setTitle(document.Name().isEmpty() ? QStringLiteral("Kelvora") : document.Name());
        const int pages = document.Begin(writer);
        QPainter painter;
        if (pages < 1)
            reason = Text(TextId::PdfPageTooSmall);
        else if (painter.begin(&writer)) {
            drawn = true;
            for (int page = 1; page <= pages && drawn; ++page) {
                if (page > 1)
                    drawn = writer.newPage();
                if (drawn)
                    document.PrintPage(painter, page);
            }
            // end() stands first so that it also runs after a refused page; `drawn &&
            // painter.end()` would skip it.
            drawn = painter.end() && drawn;
        }
    }
    document.End();
    if (!drawn) {
        if (reason.isEmpty())
            reason = QStringLiteral("the PDF pages could not be made");
        return false;
    }
    return WriteWholeFile(path, buffer.data(), reason);
}

QString PdfFileNameFor(const QString& title, const QString& suffix)
{
    QString file = title.isEmpty() ? QStringLiteral("Kelvora") : title;
    // Only an extension is cut: "J. Doe readings" keeps its dot.
    const qsizetype dot = file.lastIndexOf(u'.');
    // Only the last extension goes: "a.b.kvr" becomes "a.b". A name whose only dot comes first,
    // such as ".kvr", stays whole.
    if (dot > 0 && !file.mid(dot + 1).contains(u' '))
        file.truncate(dot);
    file.replace(u'/', u'-');
    return file + suffix + QStringLiteral(".pdf");
}

#pragma once
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QVector>

#include "framework/PagedDocument.h"
#include "framework/PdfPages.h"
#include "framework/PrintService.h"

// A print service without dialogs: Print and Preview lay the document out
// on a PDF device of the default page and draw every page into `pdf`.
// `accept` answers the print dialog; each call is recorded. A preview lays
// the document out `previewPasses` times, as zooming a preview does.
class RecordingPrintService : public PrintService
{
public:
    bool accept = true;
    int previewPasses = 1;
    int pageSetups = 0;
    QVector<QWidget*> parents; // of every dialog asked for
    QVector<PrintChoices> printDialogs;
    int previews = 0;
    int starts = 0;        // Start calls that went on
    int ends = 0;
    QVector<int> pageCounts; // what each Begin gave
    QVector<int> printedPages;
    QStringList names;     // of every document printed or previewed
    QByteArray pdf;        // the pages of the last print or preview

    void PageSetup(QWidget* parent) override
    {
        parents.append(parent);
        ++pageSetups;
    }

    bool Print(QWidget* parent, PagedDocument& document, const PrintChoices& choices) override
    {
        parents.append(parent);
        printDialogs.append(choices);
        names.append(document.Name());
        return accept && Run(document, 1);
    }

    void Preview(QWidget* parent, PagedDocument& document) override
    {
        parents.append(parent);
        ++previews;
        names.append(document.Name());
        Run(document, previewPasses);
    }

private:
    bool Run(PagedDocument& document, int passes)
    {
        if (!document.Start())
            return false;
        ++starts;
        for (int pass = 0; pass < passes; ++pass)
            Draw(document);
        document.End();
        ++ends;
        return true;
    }

    void Draw(PagedDocument& document)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(PdfResolution);
            writer.setPageLayout(DefaultPageLayout());
            const int count = document.Begin(writer);
            pageCounts.append(count);
            QPainter painter(&writer);
            for (int page = 1; page <= count; ++page) {
                if (page > 1)
                    writer.newPage();
                document.PrintPage(painter, page);
                printedPages.append(page);
            }
        }
        pdf = buffer.data();
    }
};

#pragma once
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QVector>

#include "framework/PagedDocument.h"
#include "framework/PdfPages.h"
#include "framework/PrintService.h"

// A print service without dialogs: Print and Preview lay the document out
// on a PDF device of the default page and draw every page into `pdf`.
// `accept` answers the print dialog; each call is recorded.
class RecordingPrintService : public PrintService
{
public:
    bool accept = true;
    int pageSetups = 0;
    QVector<PrintChoices> printDialogs;
    int previews = 0;
    int starts = 0;        // Start calls that went on
    QVector<int> pageCounts; // what each Begin gave
    QVector<int> printedPages;
    QByteArray pdf;        // the pages of the last print or preview

    void PageSetup(QWidget*) override { ++pageSetups; }

    bool Print(QWidget*, PagedDocument& document, const PrintChoices& choices) override
    {
        printDialogs.append(choices);
        return accept && Run(document);
    }

    void Preview(QWidget*, PagedDocument& document) override
    {
        ++previews;
        Run(document);
    }

private:
    bool Run(PagedDocument& document)
    {
        if (!document.Start())
            return false;
        ++starts;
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
        document.End();
        pdf = buffer.data();
        return true;
    }
};

#pragma once
#include <QString>

class QPaintDevice;
class QPainter;

// What a print, a print preview or a PDF file asks of the thing it prints.
// The print service calls Start once, then Begin with the device, then
// PrintPage for each page it wants (a page range or a preview may ask for
// any of them, in any order, and a preview may lay out again with a new
// Begin), then End.
class PagedDocument
{
public:
    virtual ~PagedDocument() = default;
    // Once per print or preview, before the first layout; a question to the
    // user belongs here. False: nothing is printed.
    virtual bool Start() { return true; }
    // Measures on `device` and lays the document out for it; the number of
    // pages, or 0 when the page has no room for the document (then nothing
    // is printed, and the user is told).
    virtual int Begin(QPaintDevice& device) = 0;
    // Draws page `page` (1 to the count Begin gave) with `painter`, which is
    // active on the device given to Begin, its origin at the printable
    // area's corner.
    virtual void PrintPage(QPainter& painter, int page) = 0;
    // After the last page, or when the job stopped early.
    virtual void End() {}

    // What is printed, by its document's name: the print job's name and the
    // PDF file's title. Empty: the program's name.
    void SetName(const QString& name) { m_name = name; }
    const QString& Name() const { return m_name; }
    // The PDF file a print to file offers, without its folder
    // ("readings-logbook.pdf"). Empty: one made from the name.
    void SetFileName(const QString& file) { m_fileName = file; }
    const QString& FileName() const { return m_fileName; }

private:
    QString m_name;
    QString m_fileName;
};

#pragma once
#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

#include "framework/FileChooser.h"

class Document;

// One kind of document: how to make one, and its names from the template
// string "window title\ndocument name\nnew name\nfilter name\n.ext\n
// file type id\nfile type name".
class DocumentTemplate
{
public:
    using Factory = std::function<std::unique_ptr<Document>()>;

    DocumentTemplate(const QString& templateString, Factory factory);

    QString WindowTitle() const { return Field(0); }
    QString DocumentName() const { return Field(1); }
    QString NewDocumentName() const { return Field(2); }
    QString FilterName() const { return Field(3); }
    QString Extension() const { return Field(4); } // with its dot: ".kvr"
    QString FileTypeId() const { return Field(5); }
    QString FileTypeName() const { return Field(6); }

    FileFilter Filter() const;
    // Whether the file name ends in this kind's extension (any case).
    bool MatchesFile(const QString& path) const;

    // Null when none could be made. Factories show no message of their own:
    // opening a file then shows its one message.
    std::unique_ptr<Document> CreateDocument() const;

private:
    QString Field(int index) const;

    QStringList m_fields;
    Factory m_factory;
};

#pragma once
#include <QByteArrayView>
#include <QString>

class Document;

// How reading or writing a document file went.
struct FileOutcome {
    enum class Kind {
        Ok,
        OpenFailed,        // the file could not be opened for reading
        ReadFailed,        // it ended early or could not be read
        UnsupportedFormat, // the document does not know its format
        OutOfMemory,       // it holds more than there is room for
        TooLarge,          // it says it holds more than may be read from where it comes
        WriteFailed,       // the new file could not be written; the old one is untouched
        Incomplete,        // written without part of the document, which has said so itself
    };
    Kind kind = Kind::Ok;
    QString reason; // the system's words, when it gave any

    bool Ok() const { return kind == Kind::Ok; }
};

// Loads a file into a new, empty document. On failure the document holds
// a partial load and must be dropped.
FileOutcome LoadDocumentFile(Document& document, const QString& path);

// Loads a file's bytes already read (from a pipe or standard input, say)
// into a new, empty document; as above, a failure leaves a partial load.
FileOutcome LoadDocumentBytes(Document& document, QByteArrayView bytes);

// Stores the document into a new file that replaces `path` only when every
// byte is written; otherwise the previous file stays as it was.
FileOutcome SaveDocumentFile(Document& document, const QString& path);

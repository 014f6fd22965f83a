#pragma once
#include <QString>

#include "framework/Archive.h"
#include "framework/Document.h"

// The smallest document with a file of its own: format number 7, then one
// text. Other numbers are refused. Its new-document step succeeds or fails
// as the test says.
class NoteDocument : public Document
{
public:
    static constexpr uint32_t FormatNumber = 7;

    explicit NoteDocument(bool newSucceeds = true) : m_newSucceeds(newSucceeds) {}

    bool OnNewDocument() override { return Document::OnNewDocument() && m_newSucceeds; }

    void Serialize(Archive& ar) override
    {
        uint32_t number = FormatNumber;
        ar.Number(number);
        if (ar.IsLoading() && ar.Ok() && number != FormatNumber) {
            ar.Fail(Archive::Status::UnsupportedFormat);
            return;
        }
        ar.Text(note);
    }

    QString note;

private:
    bool m_newSucceeds;
};

/*
 * Splits the template string once into fields, from which the names, file filter and extension
 * match are read, and leaves making documents to the factory.
 */
#include "framework/DocumentTemplate.h"

#include <utility>

#include "framework/Document.h"

DocumentTemplate::DocumentTemplate(const QString& templateString, Factory factory)
    : m_fields(templateString.split(u'\n')), m_factory(std::move(factory))
{
}

QString DocumentTemplate::Field(int index) const
{
    // A short template string yields empty text for its missing fields.
    return m_fields.value(index);
}

FileFilter DocumentTemplate::Filter() const
{
    return {FilterName(), {"*" + Extension()}};
}

bool DocumentTemplate::MatchesFile(const QString& path) const
{
    return !Extension().isEmpty() && path.endsWith(Extension(), Qt::CaseInsensitive);
}

std::unique_ptr<Document> DocumentTemplate::CreateDocument() const
{
    return m_factory ? m_factory() : nullptr;
}

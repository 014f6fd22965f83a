/*
 * Builds a template whose factory makes a new readings document on each call and runs the set-up
 * on it before handing it over.
 */
#include "document/ReadingsTemplate.h"

#include <utility>

#include "document/KvrDoc.h"
#include "framework/DocumentTemplate.h"
#include "framework/Text.h"

std::unique_ptr<DocumentTemplate> MakeReadingsTemplate(SettingsCache& settings, Prompter& prompter,
                                                       DownloadRunner* download, ReadingsSetUp setUp)
{
    // The factory owns the set-up but only refers to the settings, prompter and download runner.
    return std::make_unique<DocumentTemplate>(
        Text(TextId::ReadingsDocTemplate), [&settings, &prompter, download, setUp = std::move(setUp)] {
            auto document = std::make_unique<CKvrDoc>(settings, prompter, download);
            if (setUp)
                setUp(*document);
            return document;
        });
}

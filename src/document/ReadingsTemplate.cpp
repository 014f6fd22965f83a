#include "document/ReadingsTemplate.h"

#include "document/KvrDoc.h"
#include "framework/DocumentTemplate.h"
#include "framework/Text.h"

std::unique_ptr<DocumentTemplate> MakeReadingsTemplate(SettingsCache& settings, Prompter& prompter,
                                                       DownloadRunner* download)
{
    return std::make_unique<DocumentTemplate>(Text(TextId::ReadingsDocTemplate), [&settings, &prompter, download] {
        return std::make_unique<CKvrDoc>(settings, prompter, download);
    });
}

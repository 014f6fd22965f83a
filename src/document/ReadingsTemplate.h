#pragma once
#include <memory>

class DocumentTemplate;
class DownloadRunner;
class Prompter;
class SettingsCache;

// The template of readings documents (.kvr): its names from the string
// table, and documents that read the shown settings from `settings` and
// download through `download`. Everything passed in must outlive it.
std::unique_ptr<DocumentTemplate> MakeReadingsTemplate(SettingsCache& settings, Prompter& prompter,
                                                       DownloadRunner* download);

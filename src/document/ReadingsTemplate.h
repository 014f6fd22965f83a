#pragma once
#include <functional>
#include <memory>

class CKvrDoc;
class DocumentTemplate;
class DownloadRunner;
class Prompter;
class SettingsCache;

// Run on every readings document the template makes, before it is filled by
// a download or a file: the application installs its commands here.
using ReadingsSetUp = std::function<void(CKvrDoc&)>;

// The template of readings documents (.kvr): its names from the string
// table, and documents that read the shown settings from `settings` and
// download through `download`. Everything passed in must outlive it.
std::unique_ptr<DocumentTemplate> MakeReadingsTemplate(SettingsCache& settings, Prompter& prompter,
                                                       DownloadRunner* download, ReadingsSetUp setUp = {});

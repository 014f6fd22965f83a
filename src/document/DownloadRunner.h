#pragma once

class CKvrDoc;

// Runs a meter download into a new readings document. The application
// installs the meter's download procedure here, so that the document layer
// never depends on the meter layer.
class DownloadRunner
{
public:
    virtual ~DownloadRunner() = default;
    // The code of a MeterResult (model/MeterResult.h): 1 when the document
    // was filled, -1 when the user cancelled, another negative code when the
    // download failed.
    virtual int RunDownload(CKvrDoc& document) = 0;
};

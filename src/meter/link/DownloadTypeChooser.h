#pragma once
#include <cstdint>
#include <optional>

// Asks which kind of download to run (the download type dialog). Only
// "Datalog", type 0, can be chosen; nothing when the user cancelled.
class DownloadTypeChooser
{
public:
    static constexpr int32_t Datalog = 0;

    virtual ~DownloadTypeChooser() = default;
    virtual std::optional<int32_t> ChooseDownloadType() = 0;
};

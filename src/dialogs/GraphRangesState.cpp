/*
 * Bands are loaded from the profile, checked and stored, changing between low and high pairs and
 * the profile's flat list of bounds. Loading clamps each bound to its unit's range. Storing checks
 * both units before it writes either, and reports a failure through the prompter as well as by
 * returning false.
 */
#include "dialogs/GraphRangesState.h"

#include <algorithm>

#include "dialogs/TargetSpinText.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "settings/ProfileKeys.h"

namespace {
GraphBands LoadBands(const ProfileStore& store, GlucoseUnit unit, int maximum)
{
    // Lows and highs alternate in the list: band 1 has bounds 2 and 3. Clamping turns a stored -5
    // into 0 but does not put a reversed pair in order.
    const auto bounds = ReadGraphGlucoseRanges(store, unit);
    GraphBands bands{};
    for (int band = 0; band < GraphBandCount; ++band)
        bands[size_t(band)] = {std::clamp(bounds[size_t(2 * band)], 0, maximum),
                               std::clamp(bounds[size_t(2 * band + 1)], 0, maximum)};
    return bands;
}

bool AnyReversed(const GraphBands& bands)
{
    return std::any_of(bands.begin(), bands.end(), [](const GlucoseRange& band) { return band.High < band.Low; });
}

bool AnyOverlap(const GraphBands& bands)
{
    for (size_t i = 0; i < bands.size(); ++i) {
        for (size_t j = i + 1; j < bands.size(); ++j) {
            // Both ends belong to a band: 0 to 70 overlaps 70 to 120, but not 71 to 120. Gaps are
            // accepted, and the bands need not ascend.
            if (bands[i].Low <= bands[j].High && bands[j].Low <= bands[i].High)
                return true;
        }
    }
    return false;
}

bool WriteBands(ProfileStore& store, GlucoseUnit unit, const GraphBands& bands)
{
    std::array<int, ProfileKey::GlucoseBandBoundCount> bounds{};
    for (int band = 0; band < GraphBandCount; ++band) {
        bounds[size_t(2 * band)] = bands[size_t(band)].Low;
        bounds[size_t(2 * band + 1)] = bands[size_t(band)].High;
    }
    return WriteGraphGlucoseRanges(store, unit, bounds);
}
} // namespace

GraphRangesValues LoadGraphRangesValues(const ProfileStore& store)
{
    return {LoadBands(store, GlucoseUnit::MgdL, MgdlTargetMaximum),
            LoadBands(store, GlucoseUnit::MmolL, MmolTargetMaximum)};
}

GraphRangesFault CheckGraphRanges(const GraphRangesValues& values)
{
    // Tested first, because the overlap test holds only for bands with Low not above High.
    if (AnyReversed(values.Mgdl) || AnyReversed(values.Mmol))
        return GraphRangesFault::Reversed;
    if (AnyOverlap(values.Mgdl) || AnyOverlap(values.Mmol))
        return GraphRangesFault::Overlap;
    return GraphRangesFault::None;
}

bool StoreGraphRanges(ProfileStore& store, Prompter& prompter, const GraphRangesValues& values)
{
    switch (CheckGraphRanges(values)) {
    case GraphRangesFault::Reversed: prompter.Information(Text(TextId::GlucoseRangeReversed)); return false;
    case GraphRangesFault::Overlap: prompter.Information(Text(TextId::GlucoseRangeOverlap)); return false;
    case GraphRangesFault::None: break;
    }
    // The mmol/L bands are written only after the mg/dL ones were saved.
    if (!WriteBands(store, GlucoseUnit::MgdL, values.Mgdl) || !WriteBands(store, GlucoseUnit::MmolL, values.Mmol)) {
        prompter.Warning(Text(TextId::UnableToSaveGlucoseRange));
        return false;
    }
    return true;
}

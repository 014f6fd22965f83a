// Any bytes as the profile: every key reads through the program's readers
// as the profile's text holds it (its default wherever the text cannot name
// it); the shown settings load as stored; and writes read back as written,
// leave the text exactly as it says and every other key as it was. The
// profile is held in memory: opening, locking and replacing the file do not
// depend on its bytes, and would take nearly all of each run.
#include <cstdlib>
#include <limits>
#include <tuple>

#include "FuzzTarget.h"
#include "settings/IniText.h"
#include "settings/ProfileKeys.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"
#include "support/ScriptedPrompter.h"

namespace {

struct TextKey {
    QString section;
    QString key;
    QString defaultText;
};

const std::vector<ProfileIntKey>& IntKeys()
{
    using namespace ProfileKey;
    static const std::vector<ProfileIntKey> keys{
        MgdlTargetLow, MgdlTargetHigh, MmolTargetLow, MmolTargetHigh, PrintChoice,
        DateOrderSetting, ClockFormatSetting, UnitSetting, TargetSourceSetting, GraphReadingsSetting,
        StackedBarGroupsSetting, Port, Delimiter, HorizPos, VertPos, Width, Height};
    return keys;
}

// Every key of the profile, the integer ones included, with what a missing
// key reads as.
const std::vector<TextKey>& AllKeys()
{
    static const std::vector<TextKey> keys = [] {
        using namespace ProfileKey;
        std::vector<TextKey> all;
        for (const ProfileIntKey& key : IntKeys())
            all.push_back({key.Section, key.Key, QString::number(key.Default)});
        for (int i = 0; i < TimeRangeBoundCount; ++i)
            all.push_back({LogBookRanges, TimeRangeKey(i), QString::number(TimeRangeBoundDefaults[i])});
        for (const GlucoseUnit unit : {GlucoseUnit::MgdL, GlucoseUnit::MmolL}) {
            const auto& defaults = unit == GlucoseUnit::MgdL ? MgdlGlucoseBandDefaults : MmolGlucoseBandDefaults;
            for (int band = 0; band < GlucoseBandCount; ++band) {
                all.push_back({GraphBGRanges, GlucoseBandLowKey(unit, band), QString::number(defaults[2 * band])});
                all.push_back({GraphBGRanges, GlucoseBandHighKey(unit, band), QString::number(defaults[2 * band + 1])});
            }
        }
        for (int i = 0; i < DownloadLogSize; ++i)
            all.push_back({Log, DownloadLogKey(i), QString()});
        for (int i = 0; i < 5; ++i)
            all.push_back({RecentFiles, RecentFileKey(i), QString()});
        for (int port = 1; port <= 4; ++port)
            all.push_back({Ports, PortDeviceKey(port), DefaultPortDevice(port)});
        return all;
    }();
    return keys;
}

// What ReadInt makes of a value, worked out apart from it: a decimal number
// that fits 32 bits, else the default.
int IntFrom(const std::optional<QString>& text, int defaultValue)
{
    bool ok = false;
    const qlonglong value = text ? text->toLongLong(&ok, 10) : 0;
    return ok && value == qlonglong(int(value)) ? int(value) : defaultValue;
}

// Whether the text could hold the key at all: its name in any case, or a
// '%' that could spell it.
bool MayName(const QByteArray& lowerBytes, const QString& key)
{
    return lowerBytes.contains('%') || lowerBytes.contains(key.toLower().toLatin1());
}

struct Fixture {
    QByteArray profile;
    ScriptedPrompter prompter;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fixture.profile = bytes;

    // Every key as the text holds it, and as its default where the text
    // cannot name it.
    const IniText ini(bytes);
    const QByteArray lowerBytes = bytes.toLower();
    std::vector<QString> before;
    for (const TextKey& key : AllKeys()) {
        const std::optional<QString> value = ini.Value(key.section, key.key);
        if (!MayName(lowerBytes, key.key))
            FuzzCheck(!value);
        before.push_back(value.value_or(key.defaultText));
    }
    auto intOf = [&](const char* section, const QString& key, int defaultValue) {
        return IntFrom(ini.Value(QLatin1String(section), key), defaultValue);
    };
    auto settingOf = [&](const ProfileIntKey& key) { return intOf(key.Section, QLatin1String(key.Key), key.Default); };

    // The program's readers see the same through the store.
    using namespace ProfileKey;
    ProfileStore store(fixture.profile);
    FuzzCheck(ReadPortNumber(store) == settingOf(Port));
    FuzzCheck(ReadDelimiter(store) == settingOf(Delimiter));
    for (int port = 1; port <= 4; ++port)
        FuzzCheck(ReadPortDevice(store, port) ==
                  ini.Value(Ports, PortDeviceKey(port)).value_or(DefaultPortDevice(port)));
    const auto timeBounds = ReadTimeRangeBounds(store);
    for (int i = 0; i < TimeRangeBoundCount; ++i)
        FuzzCheck(timeBounds[i] == intOf(LogBookRanges, TimeRangeKey(i), TimeRangeBoundDefaults[i]));
    for (const GlucoseUnit unit : {GlucoseUnit::MgdL, GlucoseUnit::MmolL}) {
        const auto& defaults = unit == GlucoseUnit::MgdL ? MgdlGlucoseBandDefaults : MmolGlucoseBandDefaults;
        const auto bands = ReadGraphGlucoseRanges(store, unit);
        for (int band = 0; band < GlucoseBandCount; ++band) {
            FuzzCheck(bands[2 * band] == intOf(GraphBGRanges, GlucoseBandLowKey(unit, band), defaults[2 * band]));
            FuzzCheck(bands[2 * band + 1] ==
                      intOf(GraphBGRanges, GlucoseBandHighKey(unit, band), defaults[2 * band + 1]));
        }
    }
    // The placement is a rectangle as stored wherever a QRect can hold it.
    const QRect placement = ReadWindowPlacement(store);
    FuzzCheck(placement.x() == settingOf(HorizPos) && placement.y() == settingOf(VertPos));
    for (const auto& [origin, span, stored] : {std::tuple(placement.x(), placement.width(), settingOf(Width)),
                                               std::tuple(placement.y(), placement.height(), settingOf(Height))}) {
        FuzzCheck(span >= 0 && qint64(origin) + span <= std::numeric_limits<int>::max());
        if (stored >= 1 && qint64(origin) + stored <= std::numeric_limits<int>::max())
            FuzzCheck(span == stored);
    }
    const auto log = ReadDownloadLog(store);
    for (int i = 0; i < DownloadLogSize; ++i)
        FuzzCheck(log[i] == ini.Value(Log, DownloadLogKey(i)).value_or(QString()));

    // The shown settings, loaded as stored.
    SettingsCache cache(store, fixture.prompter);
    cache.Load();
    FuzzCheck(fixture.prompter.messages.isEmpty());
    FuzzCheck(cache.GetMgdlTarget().Low == uint32_t(settingOf(MgdlTargetLow)));
    FuzzCheck(cache.GetMgdlTarget().High == uint32_t(settingOf(MgdlTargetHigh)));
    FuzzCheck(cache.GetMmolTarget().Low == uint32_t(settingOf(MmolTargetLow)));
    FuzzCheck(cache.GetMmolTarget().High == uint32_t(settingOf(MmolTargetHigh)));
    FuzzCheck(cache.GetPrintChoice() == settingOf(PrintChoice));
    FuzzCheck(cache.GetDateOrderSetting() == settingOf(DateOrderSetting));
    FuzzCheck(cache.GetClockFormatSetting() == settingOf(ClockFormatSetting));
    FuzzCheck(cache.GetUnitSetting() == settingOf(UnitSetting));
    FuzzCheck(cache.GetTargetSourceSetting() == settingOf(TargetSourceSetting));
    FuzzCheck(cache.GetGraphReadingsSetting() == settingOf(GraphReadingsSetting));
    FuzzCheck(cache.GetStackedBarGroupsSetting() == settingOf(StackedBarGroupsSetting));

    // One key gets a text made of the input, another an integer from it: the
    // profile then holds what the text says it should, byte for byte, and every
    // key reads back as written or as it was.
    const size_t hash = qHash(bytes);
    const size_t written = hash % AllKeys().size();
    const QString text = QString::fromUtf8(bytes.left(48));
    const ProfileIntKey& intKey = IntKeys()[(hash / 7) % IntKeys().size()];
    const int number = int(hash);

    IniText expected = ini;
    expected.SetValue(AllKeys()[written].section, AllKeys()[written].key, text);
    FuzzCheck(store.WriteText(AllKeys()[written].section, AllKeys()[written].key, text));
    FuzzCheck(store.ReadText(AllKeys()[written].section, AllKeys()[written].key) == text);
    FuzzCheck(fixture.profile == expected.Bytes());
    FuzzCheck(!expected.SetValue(AllKeys()[written].section, AllKeys()[written].key, text));

    expected.SetValue(QLatin1String(intKey.Section), QLatin1String(intKey.Key), QString::number(number));
    FuzzCheck(WriteSetting(store, intKey, number));
    FuzzCheck(ReadSetting(store, intKey) == number);
    const QByteArray after = fixture.profile;
    FuzzCheck(after == expected.Bytes());

    const IniText reread(after);
    for (size_t i = 0; i < AllKeys().size(); ++i) {
        const TextKey& key = AllKeys()[i];
        const QString value = reread.Value(key.section, key.key).value_or(key.defaultText);
        if (key.section == QLatin1String(intKey.Section) && key.key == QLatin1String(intKey.Key))
            FuzzCheck(value == QString::number(number));
        else if (i == written)
            FuzzCheck(value == text);
        else
            FuzzCheck(value == before[i]);
    }
    return 0;
}

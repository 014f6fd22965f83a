/*
 * Gathers what the system knows about a serial device and words it for the user. ReadDeviceAccess
 * and ListSerialDevices supply the facts a caller puts into a PortFailure, and PortFailureDetail
 * only chooses texts from them, without looking at the system again. The detail names the device,
 * gives the system's reason, then adds advice for a missing device, a refused one or one in use.
 */
#include "meter/transport/PortFailureDetail.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "framework/Text.h"

namespace {
// The table's texts hold printf's "%s"; each takes the next of `values`.
QString Fill(TextId textId, const QStringList& values)
{
    QString text = Text(textId);
    qsizetype at = 0;
    for (const QString& value : values) {
        at = text.indexOf(QLatin1String("%s"), at);
        if (at < 0)
            break;
        text.replace(at, 2, value);
        // Goes on after the inserted value, so a "%s" inside a device name or a reason is not
        // taken for the next place to fill.
        at += value.size();
    }
    return text;
}

// ttyS2 before ttyS10.
bool ByNumber(const QString& a, const QString& b)
{
    // Splits off the trailing digits: ttyS10 becomes ttyS and 10, which sorts after ttyS and 2. A
    // name without trailing digits gets the number 0.
    const auto split = [](const QString& name) {
        qsizetype digits = name.size();
        while (digits > 0 && name.at(digits - 1).isDigit())
            --digits;
        return std::pair(name.left(digits), name.mid(digits).toULongLong());
    };
    const auto keyA = split(a);
    const auto keyB = split(b);
    // Names such as ttyS1 and ttyS01 have equal keys; comparing the whole names still gives them a
    // fixed order.
    return keyA != keyB ? keyA < keyB : a < b;
}

QStringList Matching(const QDir& folder, const QString& pattern)
{
    // The System filter is needed because device nodes are not regular files and would be left out
    // of the list without it.
    QStringList names = folder.entryList({pattern}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(), ByNumber);
    QStringList paths;
    for (const QString& name : names)
        paths.append(folder.filePath(name));
    return paths;
}
} // namespace

DeviceAccess ReadDeviceAccess(const QString& device)
{
    const QFileInfo file(device);
    DeviceAccess access;
    access.exists = file.exists();
    if (!access.exists)
        return access;
    // Both rights are needed, since the port is opened for reading and writing.
    access.userMayUse = file.isReadable() && file.isWritable();
    // Membership in root is never the answer, whatever its mode says.
    if (file.groupId() != 0) {
        access.group = file.group();
        access.groupMayUse = file.permissions().testFlags(QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    }
    return access;
}

QStringList ListSerialDevices(const QString& devFolder)
{
    const QDir dev(devFolder);
    QStringList devices = Matching(QDir(dev.filePath(QStringLiteral("serial/by-id"))), QStringLiteral("*"));
    for (const char* pattern : {"ttyUSB*", "ttyACM*", "ttyS*"})
        devices += Matching(dev, QLatin1String(pattern));
    return devices;
}

QString PortFailureDetail(const PortFailure& failure)
{
    const bool named = failure.portName.isEmpty();
    QString detail = named ? Fill(TextId::PortDetailNamedDevice, {failure.device})
                           : Fill(TextId::PortDetailMappedDevice, {failure.portName, failure.device});
    detail += u'\n' + Fill(TextId::PortDetailSystemReason, {failure.reason});
    detail += QStringLiteral("\n\n");
    // Either sign is enough: the port's error or the check of the device itself. This case comes
    // first because advice on permissions is of no use for a device that is not there.
    if (failure.error == QSerialPort::DeviceNotFoundError || !failure.access.exists) {
        const bool commandLine = failure.hints == PortHints::CommandLine;
        detail += named ? Text(commandLine ? TextId::PortDetailMissingNamedCommandLine : TextId::PortDetailMissingNamed)
                        : Fill(commandLine ? TextId::PortDetailMissingMappedCommandLine : TextId::PortDetailMissingMapped,
                               {failure.portName, failure.portName});
        detail += QStringLiteral("\n\n");
        detail += failure.serialDevices.isEmpty()
                      ? Text(TextId::PortDetailNoSerialDevices)
                      : Fill(TextId::PortDetailSerialDevices, {failure.serialDevices.join(QStringLiteral(", "))});
    } else if (failure.error == QSerialPort::PermissionError && !failure.access.userMayUse) {
        // Joining the group is advised only when the group has both rights; otherwise it would not
        // help.
        detail += failure.access.groupMayUse ? Fill(TextId::PortDetailJoinGroup, {failure.access.group, failure.access.group})
                                             : Fill(TextId::PortDetailNotAccessible, {failure.device});
    } else if (failure.error == QSerialPort::PermissionError) {
        // The account may read and write the device and the open was still refused, so the text
        // says it is in use.
        detail += Text(TextId::PortDetailInUse);
    } else {
        // No advice fits, so the blank line added above for it is taken off again.
        detail.chop(2);
    }
    return detail;
}

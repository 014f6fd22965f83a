/*
 * Settles which device a link opens: a directly named one wins, then the choice's port number,
 * then the profile's when that number is 0.
 */
#include "meter/transport/TransportDescription.h"

#include "settings/ProfileKeys.h"

TransportDescription DescribeTransport(const PortChoice& choice, const ProfileStore& store)
{
    if (!choice.device.isEmpty())
        return {TransportKind::Serial, choice.device, QString()};
    const int number = choice.port != 0 ? choice.port : ReadPortNumber(store);
    return {TransportKind::Serial, ReadPortDevice(store, number), QString::asprintf("COM%d", number)};
}

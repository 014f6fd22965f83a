/*
 * Looks up event names; position 17 is Spanish "Ayunas".
 */
#include "model/EventNames.h"

std::string_view EventName(int event)
{
    if (event < 0 || event > 255)
        return {};
    return EventNameTable[event];
}

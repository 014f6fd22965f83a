#include "model/EventNames.h"

std::string EventName(int event)
{
    if (event < 0 || event > 255)
        return {};
    return std::string(EventNameTable[event]);
}

#pragma once
#include <QString>

#include "resources/StringTable.h"

// A string-table text as a QString.
QString Text(TextId id);

#pragma once
#include "model/MeterResult.h"

class DatalogSource;
class DownloadSink;

// Fetches the meter's clock and its datalog from the source and fills the
// sink. Returns MeterResult::Success, MeterResult::Cancelled, or the
// failure. The sink is only worth keeping on success.
//
// Every reply is read as a fixed number of characters, so the lengths below
// are what keeps the stream in step. Nothing is read ahead: each entry is
// taken from the source as it is needed and dropped once it is parsed.
MeterResult RunDatalogExchange(DatalogSource& source, DownloadSink& sink);

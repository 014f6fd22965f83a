#pragma once
#include "graphs/ChartHosts.h"

// The system clipboard: a chart as an image and as SVG (image/svg+xml), so
// that both picture and drawing programs take it.
class SystemChartClipboard : public ChartClipboard
{
public:
    bool PutChart(const QImage& image, const QByteArray& svg) override;
};

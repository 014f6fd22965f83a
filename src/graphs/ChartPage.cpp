#include "graphs/ChartPage.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPicture>

#include "graphs/ChartOutput.h"

int ChartPage::Begin(QPaintDevice& device)
{
    m_printable = QSize(device.width(), device.height());
    return 1;
}

void ChartPage::PrintPage(QPainter& painter, int)
{
    // The painter's origin is the printable area's corner, in device pixels.
    m_charts.RenderAt(m_chart, m_printable.width(), m_printable.height());
    PlayChartPicture(painter, m_charts.GetPicture(m_chart), QRectF(QPointF(0, 0), QSizeF(m_printable)));
    m_charts.RenderAt(m_chart, 0, 0);
}

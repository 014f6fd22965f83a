/*
 * Offers one chart to the clipboard in two formats at once, and reports false without a clipboard
 * or an image.
 */
#include "graphs/SystemChartClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool SystemChartClipboard::PutChart(const QImage& image, const QByteArray& svg)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || image.isNull())
        return false;
    auto* data = new QMimeData;
    data->setImageData(image);
    data->setData(QStringLiteral("image/svg+xml"), svg);
    // The clipboard takes ownership of the data object.
    clipboard->setMimeData(data);
    return true;
}

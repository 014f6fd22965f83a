/*
 * Stands in for a screen or an image in tests. A painter opened on the device sends its calls to
 * the engine, which turns each shape into a bounding box, maps it to device coordinates and
 * appends it to a public vector that the test reads afterwards. The device owns the engine, so the
 * records live as long as the device, and they add up over several painters because begin() clears
 * nothing.
 */
#pragma once
// A paint device that draws nothing and keeps what a painter drew on it: the
// number of shapes, the box of every shape, and each text with the box it
// covers on the device.
#include <vector>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

struct DrawnText {
    QString Text;
    QRectF Box;
    double FontPixels = 0.0; // the font's size on the device
};

class RecordingPaintEngine : public QPaintEngine
{
public:
    RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Shape(r); }
    void drawLines(const QLineF* lines, int count) override
    {
        // A line drawn leftwards or upwards gives a rectangle of negative width or height;
        // normalized() swaps its ends so that left <= right and top <= bottom hold.
        for (int i = 0; i < count; ++i)
            Shape(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            Shape(rects[i]);
    }
    void drawEllipse(const QRectF& r) override
    {
        Shape(r);
        ellipses.push_back(Mapped(r));
    }
    void drawPath(const QPainterPath& path) override { Shape(path.boundingRect()); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        Shape(polygon.boundingRect());
    }
    void drawPoints(const QPointF* points, int count) override
    {
        for (int i = 0; i < count; ++i)
            Shape(QRectF(points[i], QSizeF(0, 0)));
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // The point is on the text's baseline, so the box starts above it: a baseline at 100 with
        // ascent 12 and descent 3 covers 88 to 103.
        const QRectF box = Mapped(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        texts.push_back({item.text(), box, item.ascent() + item.descent()});
    }

    qint64 shapes = 0;
    std::vector<QRectF> boxes;    // of every shape, on the device
    std::vector<QRectF> ellipses; // the point markers, on the device
    std::vector<DrawnText> texts;

private:
    // Needs an active painter, so it may run only between begin and end; the combined transform
    // takes in the window and viewport as well as the world transform.
    QRectF Mapped(const QRectF& r) const { return painter()->combinedTransform().mapRect(r); }
    void Shape(const QRectF& r)
    {
        ++shapes;
        boxes.push_back(Mapped(r));
    }
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    explicit RecordingPaintDevice(QSize size) : m_size(size) {}
    ~RecordingPaintDevice() override = default;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    RecordingPaintEngine& Engine() { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        // Millimetres at 96 pixels an inch, since 25.4 / 96 is 254 / 960; 800 pixels give 211.
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return 0x7FFFFFFF;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    QSize m_size;
    // Mutable because paintEngine() is const in Qt's interface yet must hand out an engine that
    // can be changed.
    mutable RecordingPaintEngine m_engine;
};

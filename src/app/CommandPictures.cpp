#include "app/CommandPictures.h"

#include <map>
#include <memory>
#include <tuple>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include "resources/Commands.h"

namespace {
constexpr qreal GreyedOpacity = 0.35;

// Draws one SVG at the sizes asked for and keeps each drawing.
class CommandIconEngine : public QIconEngine
{
public:
    explicit CommandIconEngine(QString file) : m_file(std::move(file)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels; the picture keeps the scale, so that it is
    // drawn at its logical size on a scaled screen.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const bool greyed = mode == QIcon::Disabled;
        const auto key = std::make_tuple(size.width(), size.height(), greyed, scale);
        auto found = m_drawn.find(key);
        if (found == m_drawn.end())
            found = m_drawn.emplace(key, Draw(size, greyed, scale)).first;
        return found->second;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new CommandIconEngine(m_file); }

private:
    QPixmap Draw(const QSize& size, bool greyed, qreal scale)
    {
        if (!m_renderer)
            m_renderer = std::make_unique<QSvgRenderer>(m_file);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            m_renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        QPixmap picture = QPixmap::fromImage(image);
        if (greyed) {
            // The style's grey, then faded.
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap grey = QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
            QPixmap faded(grey.size());
            faded.fill(Qt::transparent);
            QPainter painter(&faded);
            painter.setOpacity(GreyedOpacity);
            painter.drawPixmap(0, 0, grey);
            painter.end();
            picture = faded;
        }
        picture.setDevicePixelRatio(scale);
        return picture;
    }

    QString m_file;
    std::unique_ptr<QSvgRenderer> m_renderer;
    std::map<std::tuple<int, int, bool, qreal>, QPixmap> m_drawn;
};
} // namespace

QIcon CommandPicture(CommandId command)
{
    // Pictures must go before the application does.
    static std::map<CommandId, QIcon> icons;
    static const bool cleared = (qAddPostRoutine([] { icons.clear(); }), true);
    Q_UNUSED(cleared);
    const auto found = icons.find(command);
    if (found != icons.end())
        return found->second;
    const char* name = CommandIcon(command);
    QIcon icon = name ? QIcon(new CommandIconEngine(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name))))
                      : QIcon();
    icons.emplace(command, icon);
    return icon;
}

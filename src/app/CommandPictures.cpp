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

// How a picture shows in a mode other than Normal: a command greys and
// fades when unavailable; the program's picture takes the style's drawing of
// every mode, as icons read from files do.
enum class OtherModes { FadeGreyed, StyleDrawn };

// Draws one SVG at the sizes asked for and keeps each drawing.
class CommandIconEngine : public QIconEngine
{
public:
    explicit CommandIconEngine(QString file, OtherModes modes = OtherModes::FadeGreyed)
        : m_file(std::move(file)), m_modes(modes)
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels; the picture keeps the scale, so that it is
    // drawn at its logical size on a scaled screen.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        if (m_modes == OtherModes::FadeGreyed)
            mode = mode == QIcon::Disabled ? QIcon::Disabled : QIcon::Normal;
        const auto key = std::make_tuple(size.width(), size.height(), mode, scale);
        auto found = m_drawn.find(key);
        if (found == m_drawn.end())
            found = m_drawn.emplace(key, Draw(size, mode, scale)).first;
        return found->second;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rectangle is in logical pixels: 16 by 16 at scale 2 asks for a 32 by 32 drawing,
        // which is shown at 16 by 16.
        const qreal scale = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new CommandIconEngine(m_file, m_modes); }

private:
    QPixmap Draw(const QSize& size, QIcon::Mode mode, qreal scale)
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
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            QPixmap drawn = QApplication::style()->generatedIconPixmap(mode, picture, &option);
            if (m_modes == OtherModes::FadeGreyed)
                drawn = Faded(drawn); // the style's grey, then faded
            if (!drawn.isNull())
                picture = drawn;
        }
        picture.setDevicePixelRatio(scale);
        return picture;
    }

    static QPixmap Faded(const QPixmap& grey)
    {
        QPixmap faded(grey.size());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(GreyedOpacity);
        painter.drawPixmap(0, 0, grey);
        painter.end();
        return faded;
    }

    QString m_file;
    OtherModes m_modes;
    std::unique_ptr<QSvgRenderer> m_renderer;
    std::map<std::tuple<int, int, QIcon::Mode, qreal>, QPixmap> m_drawn;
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

QIcon ProgramPicture()
{
    static QIcon icon;
    static const bool cleared = (qAddPostRoutine([] { icon = QIcon(); }), true);
    Q_UNUSED(cleared);
    if (icon.isNull())
        icon = QIcon(new CommandIconEngine(QStringLiteral(":/icons/kelvora.svg"), OtherModes::StyleDrawn));
    return icon;
}

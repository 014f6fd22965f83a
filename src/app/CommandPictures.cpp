#include "app/CommandPictures.h"

#include <QPainter>

#include "resources/CommandIcons.h"

namespace {
constexpr qreal kGreyedOpacity = 0.35;
constexpr int kSizes[] = {16, 22, 24, 32, 48};

QPixmap Faded(const QPixmap& picture)
{
    QPixmap faded(picture.size());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(kGreyedOpacity);
    painter.drawPixmap(0, 0, picture);
    return faded;
}
} // namespace

QIcon CommandPicture(int command)
{
    const char* name = CommandIcon(command);
    if (!name)
        return QIcon();
    const QIcon svg(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
    QIcon icon;
    for (int size : kSizes) {
        const QPixmap picture = svg.pixmap(size, size);
        icon.addPixmap(picture, QIcon::Normal);
        icon.addPixmap(Faded(svg.pixmap(size, size, QIcon::Disabled)), QIcon::Disabled);
    }
    return icon;
}

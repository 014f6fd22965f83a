/*
 * Corrects the title of a top-level dialog when it is shown or renamed, as an event filter that
 * must be installed on the objects it is to watch.
 */
#include "app/DialogTitles.h"

#include <QDialog>
#include <QEvent>

DialogTitles::DialogTitles(QObject* parent) : QObject(parent)
{
}

QString DialogTitles::WithoutEllipsis(const QString& title)
{
    QString stripped = title;
    if (stripped.endsWith(QStringLiteral("...")))
        stripped.chop(3);
    else if (stripped.endsWith(QChar(0x2026)))
        stripped.chop(1);
    // Surrounding spaces go too: "Settings ..." becomes "Settings". A title of nothing but an
    // ellipsis is kept whole, since stripping would leave the dialog unnamed.
    return stripped.trimmed().isEmpty() ? title : stripped.trimmed();
}

bool DialogTitles::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // A dialog embedded in another widget has no title bar of its own and is left alone.
        if (dialog && dialog->isWindow()) {
            const QString title = WithoutEllipsis(dialog->windowTitle());
            // Only when it differs: the change itself comes back here.
            if (title != dialog->windowTitle())
                dialog->setWindowTitle(title);
        }
    }
    return QObject::eventFilter(watched, event);
}

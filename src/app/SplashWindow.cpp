/*
 * Lays out a frameless window with picture, name, version and notice, and arranges for its own
 * end. The constructor starts a single-shot timer and installs the window as an event filter on
 * the whole application; whichever comes first, timeout or press, calls close(). Closing also
 * deletes the window, so it has to be created with new.
 */
#include "app/SplashWindow.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/CommandPictures.h"
#include "framework/Text.h"

namespace {
QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}
} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("SplashWindow"));
    setStyleSheet(QStringLiteral("#SplashWindow { background: #1f6fd1; border: 1px solid #0f3f7d; }"
                                 "QLabel { color: white; }"));

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramPicture().pixmap(96, 96));
    icon->setAlignment(Qt::AlignCenter);
    QLabel* name = PlainLabel(Text(TextId::AppTitle), this);
    // Scales with the default font: 10 points become 24.
    QFont big = name->font();
    big.setPointSize(big.pointSize() * 2 + 4);
    big.setBold(true);
    name->setFont(big);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->addWidget(icon);
    layout->addWidget(name);
    layout->addWidget(PlainLabel(Text(TextId::AboutVersion), this));
    layout->addSpacing(12);
    layout->addWidget(PlainLabel(Text(TextId::SplashNotice), this));
    setFixedWidth(420);

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::close);
    m_timer.start(ShowMilliseconds);
    qApp->installEventFilter(this);
}

SplashWindow::~SplashWindow()
{
    // Ends the watch on the application's events together with the window.
    qApp->removeEventFilter(this);
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        // The press is not swallowed: the base class's filter returns false, so it still reaches
        // the widget it was meant for.
        close();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

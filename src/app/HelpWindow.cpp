#include "app/HelpWindow.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "framework/Text.h"

namespace {
const QString Guide = QStringLiteral("qrc:/help/guide.html");
} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    setWindowTitle(Text(TextId::HelpWindowTitle));
    // The guide links only within itself; nothing is fetched from outside.
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
    // A window of its own closes as others on the desktop do.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this, this, &QWidget::close);
        shortcut->setContext(Qt::WindowShortcut);
    }
}

void HelpWindow::ShowTopic(const QString& anchor)
{
    QUrl url(Guide);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    m_browser->setSource(url);
    show();
    raise();
    activateWindow();
}

QString HelpWindow::CurrentSource() const
{
    return m_browser->source().toString();
}

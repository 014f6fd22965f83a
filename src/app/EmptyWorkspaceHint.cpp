/*
 * Lays a hint text and two command buttons over the viewport of the document area and keeps them
 * centred there. Update asks the m_empty callback whether to show them and has to be called when
 * windows open or close; a resize of the viewport, seen through the event filter, only centres
 * them again.
 */
#include "app/EmptyWorkspaceHint.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Text.h"
#include "resources/CommandIds.h"

EmptyWorkspaceHint::EmptyWorkspaceHint(QMdiArea& area, const std::function<void(CommandId)>& run,
                                       std::function<bool()> empty)
    : QWidget(area.viewport()), m_area(area), m_empty(std::move(empty))
{
    setObjectName(QStringLiteral("EmptyWorkspaceHint"));
    auto* hint = new QLabel(Text(TextId::EmptyWorkspaceHint), this);
    hint->setTextFormat(Qt::PlainText);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const auto& [text, command] : {std::pair{TextId::EmptyWorkspaceNew, CommandId::FileNew},
                                        std::pair{TextId::EmptyWorkspaceOpen, CommandId::FileOpen}}) {
        auto* button = new QPushButton(Text(text), this);
        button->setProperty("kvrCommand", static_cast<int>(command));
        // The lambda holds its own copy of run, so the caller's function object need not outlive
        // the constructor.
        connect(button, &QPushButton::clicked, this, [run, command] { run(command); });
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    area.viewport()->installEventFilter(this);
    // This already calls m_empty, so the callback must be usable during construction.
    Update();
}

void EmptyWorkspaceHint::Update()
{
    setVisible(m_empty());
    Centre();
}

void EmptyWorkspaceHint::Centre()
{
    const QSize room = m_area.viewport()->size();
    // The hint never exceeds the viewport: a wanted 400 x 120 in a 300 x 200 viewport becomes 300
    // x 120, placed at (0, 40).
    const QSize wanted = sizeHint().boundedTo(room);
    setGeometry(QRect(QPoint((room.width() - wanted.width()) / 2, (room.height() - wanted.height()) / 2), wanted));
}

bool EmptyWorkspaceHint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_area.viewport() && event->type() == QEvent::Resize)
        Centre();
    return QWidget::eventFilter(watched, event);
}

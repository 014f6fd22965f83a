/*
 * Fills the dialog once, in the constructor, and animates the text in its middle. Each timer tick
 * moves an offset by one pixel and asks for a repaint. Painting then places the text by that
 * offset, which is all that links the two steps.
 */
#include "app/AboutBox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "app/CommandPictures.h"
#include "app/SystemFacts.h"
#include "framework/Text.h"

namespace {
// Plain text is forced because a label otherwise guesses the format and could take a string with
// tags for rich text.
QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

constexpr int ScrollIntervalMs = 60;
} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Text(TextId::AboutCaption));

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramPicture().pixmap(48, 48));
    QLabel* name = PlainLabel(Text(TextId::AppTitle) + QLatin1Char(' ') + Text(TextId::AboutVersion), this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);

    auto* heading = new QHBoxLayout;
    heading->addWidget(icon);
    heading->addWidget(name, 1);

    auto* facts = new QFormLayout;
    facts->addRow(PlainLabel(Text(TextId::AboutMemoryLabel), this), PlainLabel(MemoryText(PhysicalMemoryKb()), this));
    facts->addRow(PlainLabel(Text(TextId::AboutDiskLabel), this),
                  PlainLabel(DiskSpaceText(DiskSpaceOf(QDir::currentPath())), this));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(new ScrollingText(Text(TextId::AboutScrollText), this));
    layout->addLayout(facts);
    layout->addWidget(buttons);
}

ScrollingText::ScrollingText(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    m_timerId = startTimer(ScrollIntervalMs);
}

QSize ScrollingText::sizeHint() const
{
    return {320, fontMetrics().height() * 5};
}

void ScrollingText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // At offset 0 the text starts just below the visible area; with a height of 80, an offset of
    // 80 brings its first line to the top.
    const QRect lines(0, height() - m_offset, width(), 10000);
    painter.drawText(lines, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_text);
}

void ScrollingText::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId)
        return QWidget::timerEvent(event);
    // Measured at each tick with the width and wrapping used for painting, so that a resize
    // counts. With a height of 80 and a text of 200, the offset runs to 281 before it returns to
    // 0.
    const QRect needed =
        fontMetrics().boundingRect(QRect(0, 0, width(), 10000), Qt::AlignHCenter | Qt::TextWordWrap, m_text);
    // Once the last line has left the top, start again from the bottom.
    m_offset = (m_offset > height() + needed.height()) ? 0 : m_offset + 1;
    update();
}

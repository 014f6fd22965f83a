/*
 * Shows the history settings held in the page state and passes the user's changes on to it. Each
 * change goes to the state first and is then announced with changed(); ShowValues goes the other
 * way, from state to widgets, and must not set off that announcement.
 */
#include "dialogs/HistoryPropertyPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/HistoryPlace.h"
#include "framework/DialogUnits.h"
#include "framework/Text.h"
#include "history/HistoryDocument.h"

namespace {
QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}
} // namespace

CHistoryPropertyPage::CHistoryPropertyPage(HistoryPageState& state, QWidget* parent)
    : OptionsPageWidget(parent),
      m_state(state),
      m_keep(new QCheckBox(Text(TextId::HistoryKeepDownloads), this)),
      m_file(new QLineEdit(this)),
      m_inUse(PlainLabel(QString(), this))
{
    const DialogUnits units(font());
    SetUnitsSize(units.Size(229, 90));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(units.X(7), units.Y(7), units.X(7), units.Y(7));
    layout->setSpacing(units.Y(4));
    layout->addWidget(m_keep);
    auto* fileLabel = new QLabel(Text(TextId::HistoryFileLabel), this);
    fileLabel->setTextFormat(Qt::PlainText);
    fileLabel->setBuddy(m_file);
    layout->addWidget(fileLabel);
    // Shown while the field is empty, when the usual place applies.
    m_file->setPlaceholderText(DefaultHistoryPath());
    layout->addWidget(m_file);
    layout->addWidget(PlainLabel(Text(TextId::HistoryFileHint), this));
    layout->addWidget(m_inUse);
    layout->addStretch(1);

    connect(m_keep, &QCheckBox::toggled, this, [this](bool keep) {
        m_state.SetShownKeep(keep);
        emit changed();
    });
    // textEdited comes only from the user's typing, not from setText, so ShowValues needs no
    // blocker for this field.
    connect(m_file, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_state.SetShownFile(text);
        ShowInUse();
        emit changed();
    });
}

void CHistoryPropertyPage::ShowValues()
{
    {
        // setChecked would emit toggled, and the page would report a change nobody made.
        const QSignalBlocker keepBlocker(m_keep);
        m_keep->setChecked(m_state.ShownKeep());
    }
    // Setting the same text again would still move the cursor to the end, in the middle of typing.
    if (m_file->text() != m_state.ShownFile())
        m_file->setText(m_state.ShownFile());
    ShowInUse();
}

void CHistoryPropertyPage::ShowInUse()
{
    // The environment overrides the field, so the wording tells the user when that is the case.
    m_inUse->setText(Text(HistoryChosenByEnvironment() ? TextId::HistoryFileByEnvironment : TextId::HistoryFileInUse)
                         .arg(m_state.FileInUse()));
}

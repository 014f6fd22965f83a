/*
 * Edits a document's name, comments, target bands and display flags in fields of its own, so that
 * the document changes only on OK. The constructor lays the fields out and fills them from
 * ReadDocProperties; length limits and wrapping are set before the text goes in, and the comments'
 * length is taken before LimitComments is connected. From then on LimitComments holds each edit to
 * the length the document would store. accept gathers the fields and hands them to
 * ApplyDocProperties, which may refuse them.
 */
#include "dialogs/DocPropertiesDlg.h"

#include <algorithm>

#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "dialogs/DocPropertiesState.h"
#include "dialogs/GroupTitle.h"
#include "dialogs/RadioGroupBox.h"
#include "dialogs/TargetBandBox.h"
#include "document/KvrDoc.h"
#include "framework/DialogUnits.h"
#include "framework/Text.h"

CDocPropertiesDlg::CDocPropertiesDlg(CKvrDoc& document, Prompter& prompter, QWidget* owner)
    : QDialog(owner)
    , m_document(document)
    , m_prompter(prompter)
    , m_firstName(new QLineEdit(this))
    , m_lastName(new QLineEdit(this))
    , m_comments(new QPlainTextEdit(this))
    , m_mgdl(new TargetBandBox(TargetSpinBox::Scale::Mgdl, this))
    , m_mmol(new TargetBandBox(TargetSpinBox::Scale::MmolTenths, this))
    , m_dateOrder(new RadioGroupBox(TextId::DateDisplayGroup, {TextId::MonthDayYear, TextId::DayMonthYear}, this))
    , m_clockFormat(new RadioGroupBox(TextId::TimeDisplayGroup, {TextId::ClockAmPm, TextId::Clock24Hour}, this))
    , m_displayUnit(new RadioGroupBox(TextId::UnitDisplayGroup, {TextId::UnitMgdl, TextId::UnitMmol}, this))
    , m_ok(new QPushButton(Text(TextId::ButtonOk), this))
    , m_cancel(new QPushButton(Text(TextId::ButtonCancel), this))
{
    setWindowTitle(Text(TextId::DocPropertiesCaption));
    setModal(true);
    const DialogUnits units(font());
    // Set before adjustSize below, which asks sizeHint and so reads this size.
    m_unitsSize = units.Size(272, 268);

    auto* name = new QGroupBox(Text(TextId::NameGroup), this);
    auto* nameForm = new QFormLayout(name);
    nameForm->addRow(Text(TextId::FirstNameLabel), m_firstName);
    nameForm->addRow(Text(TextId::LastNameLabel), m_lastName);
    auto* comments = new QGroupBox(Text(TextId::CommentsGroup), this);
    auto* commentsLayout = new QVBoxLayout(comments);
    commentsLayout->addWidget(m_comments);
    m_comments->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next field instead of being typed into the comments.
    m_comments->setTabChangesFocus(true);
    KeepTitleWhole(*name);
    KeepTitleWhole(*comments);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    m_ok->setDefault(true);
    // Enter in the comments starts a new line rather than pressing OK.
    m_ok->setAutoDefault(false);
    // An auto-default button becomes the default while it has the focus; without this Cancel could
    // take that place from OK.
    m_cancel->setAutoDefault(false);

    // The groups share the first three columns and the buttons stand in the fourth, beside all
    // four rows. Only row 1 stretches, so extra height goes to the comments.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(units.X(7), units.Y(7), units.X(7), units.Y(7));
    grid->setHorizontalSpacing(units.X(7));
    grid->setVerticalSpacing(units.Y(4));
    grid->addWidget(name, 0, 0, 1, 3);
    grid->addWidget(comments, 1, 0, 1, 3);
    grid->addWidget(m_mgdl, 2, 0, 1, 1);
    grid->addWidget(m_mmol, 2, 1, 1, 2);
    grid->addWidget(m_dateOrder, 3, 0);
    grid->addWidget(m_clockFormat, 3, 1);
    grid->addWidget(m_displayUnit, 3, 2);
    grid->addLayout(buttons, 0, 3, 4, 1);
    grid->setRowStretch(1, 1);

    // The limits hold for typing and pasting; a longer text from a file is
    // shown whole and kept.
    m_firstName->setMaxLength(std::max(NameMaxLength, int(document.GetFirstName().size())));
    m_lastName->setMaxLength(std::max(NameMaxLength, int(document.GetLastName().size())));
    const DocProperties properties = ReadDocProperties(document);
    // The maximum lengths are already raised here: QLineEdit cuts a text longer than its maximum,
    // and OK would then store the cut name.
    m_firstName->setText(properties.FirstName);
    m_lastName->setText(properties.LastName);
    m_storedComments = properties.Comments;
    if (LongestUnbreakableStretch(properties.Comments) > LongestWordWrappedStretch)
        m_comments->setWordWrapMode(QTextOption::WrapAnywhere);
    // The wrap mode is settled before the text goes in, so a very long stretch is not first laid
    // out at word boundaries.
    m_comments->setPlainText(CommentsForEdit(properties.Comments));
    // Measured from the edit's own text, as LimitComments measures it, and before the connection
    // below, so that filling the edit is not taken for typing and trimmed.
    m_commentsLength = StoredCommentsLength(m_comments->toPlainText());
    connect(m_comments, &QPlainTextEdit::textChanged, this, &CDocPropertiesDlg::LimitComments);
    m_dateOrder->Choose(FlagButton(properties.DateOrder));
    m_clockFormat->Choose(FlagButton(properties.ClockFormat));
    m_displayUnit->Choose(FlagButton(properties.DisplayUnit));
    m_mgdl->SetBand(properties.Mgdl);
    m_mmol->SetBand(properties.Mmol);

    connect(m_ok, &QPushButton::clicked, this, &CDocPropertiesDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Sized before it is shown, so that it is centred over its owner at its real size.
    adjustSize();
}

void CDocPropertiesDlg::LimitComments()
{
    const QString text = m_comments->toPlainText();
    const int length = StoredCommentsLength(text);
    // Comments may grow to CommentsMaxLength. Longer ones from a file may shrink but not grow past
    // their last length: 1500 cut down to 1200 can from then on hold 1200 at most.
    const int limit = std::max(CommentsMaxLength, m_commentsLength);
    if (length > limit && length > m_commentsLength) {
        // What was just typed or pasted sits before the cursor: drop what
        // does not fit.
        QTextCursor cursor = m_comments->textCursor();
        // Walks back from the cursor until enough stored length is freed; a line break frees two.
        // With 1000 stored and "a", a line break and "b" pasted, the length is 1004: "b" frees 1,
        // the break 2 and "a" 1, so three characters go. The walk stops at the start of the text.
        int removable = 0;
        for (int freed = 0; freed < length - limit && removable < cursor.position(); ++removable)
            freed += StoredCommentsLength(text.mid(cursor.position() - removable - 1, 1));
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, removable);
        cursor.removeSelectedText();
        m_comments->setTextCursor(cursor);
        return; // the removal comes back here with the new length
    }
    // Reached only by an edit that fits, so the next edit is measured against an accepted length.
    m_commentsLength = length;
}

void CDocPropertiesDlg::accept()
{
    DocProperties properties;
    properties.FirstName = m_firstName->text();
    properties.LastName = m_lastName->text();
    // The edit shows a lone carriage return as a line break, and its plain
    // text turns a no-break space into a space: comments left alone are
    // handed back as they came.
    properties.Comments = m_comments->document()->isModified()
                              ? CommentsForDocument(m_comments->document()->toRawText())
                              : m_storedComments;
    properties.Mgdl = m_mgdl->Band();
    properties.Mmol = m_mmol->Band();
    properties.DateOrder = ButtonFlag(m_dateOrder->Chosen());
    properties.ClockFormat = ButtonFlag(m_clockFormat->Chosen());
    properties.DisplayUnit = ButtonFlag(m_displayUnit->Chosen());
    // QDialog::accept closes the dialog, so it runs only once the document has taken the fields;
    // after a refusal what was typed is still there to correct.
    if (ApplyDocProperties(m_document, properties, m_prompter))
        QDialog::accept();
}

QSize CDocPropertiesDlg::sizeHint() const
{
    // expandedTo takes the larger value for width and height separately: a layout hint of 300 x
    // 200 and a units size of 280 x 260 give 300 x 260.
    return QDialog::sizeHint().expandedTo(m_unitsSize);
}

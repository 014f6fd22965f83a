/*
 * Shows the download log in read-only lines. The constructor takes the finished texts from
 * DownloadLogTexts once and lays them out in two columns, so the dialog does not follow later
 * changes to the store. m_lines keeps the edits in log order, whatever their place in the grid.
 */
#include "dialogs/DownloadLogDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DownloadLogTexts.h"
#include "dialogs/GroupTitle.h"
#include "framework/DialogUnits.h"
#include "framework/Text.h"

namespace {
// Indexed like the log, so the order here must stay that of the entries, newest first.
constexpr TextId LineLabels[ProfileKey::DownloadLogSize] = {
    TextId::DownloadLogLine1, TextId::DownloadLogLine2, TextId::DownloadLogLine3, TextId::DownloadLogLine4,
    TextId::DownloadLogLine5, TextId::DownloadLogLine6, TextId::DownloadLogLine7, TextId::DownloadLogLine8,
    TextId::DownloadLogLine9, TextId::DownloadLogLine10};
// The halving leaves no line over only while the log's size is even.
constexpr int LinesPerColumn = ProfileKey::DownloadLogSize / 2;
} // namespace

CDownloadLogDlg::CDownloadLogDlg(const ProfileStore& store, QWidget* owner)
    : QDialog(owner), m_ok(new QPushButton(Text(TextId::ButtonOk), this))
{
    setWindowTitle(Text(TextId::DownloadLogCaption));
    setModal(true);
    const DialogUnits units(font());
    m_unitsSize = units.Size(139, 144);

    auto* group = new QGroupBox(Text(TextId::DownloadLogGroup), this);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(units.X(4));
    grid->setVerticalSpacing(units.Y(3));
    const std::array<QString, ProfileKey::DownloadLogSize> texts = DownloadLogTexts(store);
    for (int i = 0; i < ProfileKey::DownloadLogSize; ++i) {
        // Fills the left column downwards, then the right; each takes two grid columns, label and
        // line. With five lines to a column, entry 7 has its label at row 2, column 2 and its line
        // at column 3.
        const int row = i % LinesPerColumn;
        const int column = (i / LinesPerColumn) * 2;
        auto* label = new QLabel(Text(LineLabels[i]), group);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* line = new QLineEdit(texts[size_t(i)], group);
        line->setReadOnly(true);
        // The lines are for reading only, so Tab passes them by.
        line->setFocusPolicy(Qt::NoFocus);
        // Room for "MM-DD-YYYY" in the font at hand.
        line->setMinimumWidth(line->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")) + units.X(6));
        label->setBuddy(line);
        grid->addWidget(label, row, column);
        grid->addWidget(line, row, column + 1);
        m_lines[size_t(i)] = line;
    }
    // Columns 1 and 3 hold the lines: they share any extra width while the labels keep theirs.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(units.X(7), units.Y(7), units.X(7), units.Y(7));
    layout->setSpacing(units.Y(7));
    layout->addWidget(group);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    // Widens the group for its title, so it has to come before adjustSize measures the layout.
    KeepTitleWhole(*group);
    // Sized before it is shown, so that it is centred over its owner at its real size.
    adjustSize();
}

QSize CDownloadLogDlg::sizeHint() const
{
    // The units size is a lower bound for width and height separately; a larger font can still
    // make the dialog grow.
    return QDialog::sizeHint().expandedTo(m_unitsSize);
}

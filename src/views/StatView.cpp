/*
 * Builds a form of seven captioned figures and rewrites the figures on request. The Places table
 * ties each caption to a field id and two vertical positions, and m_values runs parallel to it, so
 * a table index is the key for writing while a field id is first turned into its label by a
 * search. The constructor creates the labels once; later calls only replace their text, and the
 * spoken name is renewed with it.
 */
#include "views/StatView.h"

#include <QLabel>

#include "framework/Text.h"
#include "framework/DialogUnits.h"

namespace {
// Row i describes m_values[i], so table and array must keep the same length. Rows follow the form
// from top to bottom, not the ids: Minimum (1380) comes before Median (1377).
struct FieldPlace {
    TextId LabelText;
    int LabelY;
    CStatView::Field Field;
    int ValueY;
};

// Form positions in dialog units: every label 8 high above its 10-high
// value, all 61 wide at x 7, centred.
constexpr std::array<FieldPlace, 7> Places = {{
    {TextId::PaneSetSize, 7, CStatView::SetSize, 17},
    {TextId::PaneAverage, 32, CStatView::Average, 42},
    {TextId::PaneMinimum, 58, CStatView::Minimum, 68},
    {TextId::PaneMaximum, 85, CStatView::Maximum, 95},
    {TextId::PaneMedian, 113, CStatView::Median, 123},
    {TextId::PaneStdDev, 142, CStatView::StdDev, 152},
    {TextId::PaneCoefVar, 171, CStatView::CoefVar, 181},
}};
constexpr int FormWidth = 75;
constexpr int FormHeight = 199;
constexpr int FieldX = 7;
constexpr int FieldWidth = 61;
constexpr int LabelHeight = 8;
constexpr int ValueHeight = 10;

QLabel* CentredLabel(QWidget* parent, const QRect& place, const QString& text)
{
    // The parent widget owns the label. Plain text keeps a "<" in a figure from being read as
    // markup.
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}
} // namespace

CStatView::CStatView(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(Text(TextId::StatisticsPaneName));
    const DialogUnits units(font());
    for (size_t i = 0; i < Places.size(); ++i) {
        const FieldPlace& place = Places[i];
        QLabel* label =
            CentredLabel(this, units.Rect(FieldX, place.LabelY, FieldWidth, LabelHeight), Text(place.LabelText));
        m_values[i] = CentredLabel(this, units.Rect(FieldX, place.ValueY, FieldWidth, ValueHeight), QString());
        // The label names its figure for assistive technology as well.
        label->setBuddy(m_values[i]);
        // Gives the empty figure its spoken name before the first ShowTexts.
        SetFieldText(i, QString());
    }
    m_formSize = QSize(units.X(FormWidth), units.Y(FormHeight));
    setMinimumSize(0, 0);
}

QSize CStatView::sizeHint() const
{
    return m_formSize;
}

QLabel* CStatView::FieldLabel(Field field) const
{
    // Null for an id without a row. The callers use the result unchecked, so a new Field value
    // needs a row here.
    for (size_t i = 0; i < Places.size(); ++i) {
        if (Places[i].Field == field)
            return m_values[i];
    }
    return nullptr;
}

QString CStatView::FieldText(Field field) const
{
    return FieldLabel(field)->text();
}

void CStatView::SetFieldText(size_t place, const QString& text)
{
    m_values[place]->setText(text);
    // A screen reader meets the figure alone: it carries its label.
    const QString label = Text(Places[place].LabelText);
    m_values[place]->setAccessibleName(text.isEmpty() ? Text(TextId::SpokenPaneFigureEmpty).arg(label)
                                                      : Text(TextId::SpokenPaneFigure).arg(label, text));
}

void CStatView::ShowTexts(const StatisticsPaneTexts& texts)
{
    for (size_t i = 0; i < Places.size(); ++i) {
        // Chosen by id, not by index, so rows of the table can change places without a change
        // here.
        switch (Places[i].Field) {
        case SetSize: SetFieldText(i, texts.SetSize); break;
        case Average: SetFieldText(i, texts.Average); break;
        case Minimum: SetFieldText(i, texts.Minimum); break;
        case Maximum: SetFieldText(i, texts.Maximum); break;
        case Median: SetFieldText(i, texts.Median); break;
        case StdDev: SetFieldText(i, texts.StdDev); break;
        case CoefVar: SetFieldText(i, texts.CoefVar); break;
        }
    }
}

QString CStatView::FieldAccessibleName(Field field) const
{
    return FieldLabel(field)->accessibleName();
}

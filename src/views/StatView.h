#pragma once
#include <array>

#include <QWidget>

#include "views/StatisticsPaneTexts.h"

class QLabel;

// The statistics pane beside the readings list: seven labelled figures of
// the selected readings, written only by the list. Its size is that of its
// form, 75 x 199 dialog units.
class CStatView : public QWidget
{
    Q_OBJECT

public:
    // The value fields by their form ids.
    enum Field {
        SetSize = 1375,
        Average = 1376,
        Median = 1377,
        StdDev = 1378,
        CoefVar = 1379,
        Minimum = 1380,
        Maximum = 1381,
    };

    explicit CStatView(QWidget* parent = nullptr);

    void ShowTexts(const StatisticsPaneTexts& texts);
    QString FieldText(Field field) const;
    // What assistive technology reads: the label and the figure.
    QString FieldAccessibleName(Field field) const;

    QSize sizeHint() const override;

private:
    QLabel* FieldLabel(Field field) const;
    void SetFieldText(size_t place, const QString& text);

    std::array<QLabel*, 7> m_values{};
    QSize m_formSize;
};

#pragma once
#include <QWidget>

// A page of the options sheet: shows its state's values in its controls and
// tells the sheet when the user changed one (the sheet then asks the state
// whether Apply is due).
class OptionsPageWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    // Puts the state's shown values into the controls.
    virtual void ShowValues() = 0;

    // At least the page's size in dialog units; more where the font needs it.
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(m_unitsSize); }

protected:
    void SetUnitsSize(QSize size) { m_unitsSize = size; }

signals:
    void changed();

private:
    QSize m_unitsSize;
};

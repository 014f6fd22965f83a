#pragma once
#include <array>

#include <QDialog>

#include "dialogs/TimeRangesState.h"

class DelimiterSpinBox;
class ProfileStore;
class Prompter;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Log Book/Time Ranges": the four time ranges of the logbook and the charts,
// and the logbook's delimiter. Modal over its owner; OK checks the ranges and
// writes them and the delimiter into the profile.
class CTimeRangesDlg : public QDialog
{
    Q_OBJECT

public:
    CTimeRangesDlg(ProfileStore& store, Prompter& prompter, QWidget* owner);

    // Time 2k is the start of range k, time 2k + 1 its end.
    QSpinBox* Hour(int time) const { return m_times[size_t(time)].hour; }
    QSpinBox* Minute(int time) const { return m_times[size_t(time)].minute; }
    QRadioButton* Am(int time) const { return m_times[size_t(time)].am; }
    QRadioButton* Pm(int time) const { return m_times[size_t(time)].pm; }
    QGroupBox* RangeBox(int range) const { return m_rangeBoxes[size_t(range)]; }
    DelimiterSpinBox* Delimiter() const { return m_delimiter; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    TimeRangesValues Values() const;
    // After OK: the four ranges shown, for a logbook started with this dialog;
    // stored too, unless the profile could not be written.
    std::array<TimeRange, TimeRangeCount> Ranges() const;

    // OK: the dialog stays open when the ranges are refused; ranges that
    // cannot be saved are said so and still end the dialog.
    void accept() override;

    // At least the dialog's size in dialog units; more where the font needs it.
    QSize sizeHint() const override;

private:
    struct TimeFields {
        QSpinBox* hour = nullptr;
        QSpinBox* minute = nullptr;
        QRadioButton* am = nullptr;
        QRadioButton* pm = nullptr;
    };
    QGroupBox* MakeRangeBox(int range);
    void SetValues(const TimeRangesValues& values);

    ProfileStore& m_store;
    Prompter& m_prompter;
    QSize m_unitsSize;
    std::array<TimeFields, RangeTimeCount> m_times{};
    std::array<QGroupBox*, TimeRangeCount> m_rangeBoxes{};
    DelimiterSpinBox* m_delimiter = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

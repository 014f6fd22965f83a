#pragma once
#include <array>

#include <QDialog>

#include "dialogs/GraphRangesState.h"

class ProfileStore;
class Prompter;
class QGroupBox;
class QPushButton;
class TargetSpinBox;

// "Graph Blood Glucose Ranges": the four glucose bands of the stacked bar
// chart in mg/dL and in mmol/L. Modal over its owner; OK checks the bands
// and writes them into the profile.
class CGraphRangesDlg : public QDialog
{
    Q_OBJECT

public:
    CGraphRangesDlg(ProfileStore& store, Prompter& prompter, QWidget* owner);

    TargetSpinBox* Low(GlucoseUnit unit, int band) const { return Fields(unit)[size_t(band)].low; }
    TargetSpinBox* High(GlucoseUnit unit, int band) const { return Fields(unit)[size_t(band)].high; }
    QGroupBox* UnitBox(GlucoseUnit unit) const { return unit == GlucoseUnit::MgdL ? m_mgdlBox : m_mmolBox; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    GraphRangesValues Values() const;

    // OK: the dialog stays open when the bands are refused or cannot be saved.
    void accept() override;

    // At least the dialog's size in dialog units; more where the font needs it.
    QSize sizeHint() const override;

private:
    struct BandFields {
        TargetSpinBox* low = nullptr;
        TargetSpinBox* high = nullptr;
    };
    using UnitFields = std::array<BandFields, GraphBandCount>;
    const UnitFields& Fields(GlucoseUnit unit) const { return unit == GlucoseUnit::MgdL ? m_mgdl : m_mmol; }
    QGroupBox* MakeUnitBox(GlucoseUnit unit, UnitFields& fields);

    ProfileStore& m_store;
    Prompter& m_prompter;
    QSize m_unitsSize;
    UnitFields m_mgdl{};
    UnitFields m_mmol{};
    QGroupBox* m_mgdlBox;
    QGroupBox* m_mmolBox;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

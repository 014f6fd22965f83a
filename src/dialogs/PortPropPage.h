#pragma once
#include <array>
#include <vector>

#include "dialogs/OptionsPageWidget.h"
#include "dialogs/OptionsSheetState.h"
#include "dialogs/SerialDevices.h"

class QButtonGroup;
class QComboBox;

// "Serial Port": COM 1 to COM 4, each beside the device it stands for, which
// the user may pick from the system's serial ports or type.
class CPortPropPage : public OptionsPageWidget
{
    Q_OBJECT

public:
    CPortPropPage(PortPageState& state, const std::vector<SerialDevice>& devices, QWidget* parent = nullptr);
    void ShowValues() override;

    QButtonGroup* Ports() const { return m_ports; }
    QComboBox* DeviceChoice(int index) const { return m_devices[size_t(index)]; }

private:
    PortPageState& m_state;
    QButtonGroup* m_ports;
    std::array<QComboBox*, SerialPortCount> m_devices{};
};

#include "dialogs/PortPropPage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>

#include "dialogs/RadioGroupBox.h"
#include "framework/DialogUnits.h"
#include "framework/Text.h"

namespace {
constexpr TextId PortTexts[SerialPortCount] = {TextId::PortCom1, TextId::PortCom2, TextId::PortCom3, TextId::PortCom4};

// An editable choice whose list shows each device with its description and
// whose text is the device path alone.
QComboBox* DeviceCombo(const std::vector<SerialDevice>& devices, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    // A typed path stays in the text field when Enter is pressed instead of becoming a new row of
    // the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    auto* model = new QStandardItemModel(0, 2, combo);
    for (const SerialDevice& device : devices)
        model->appendRow({new QStandardItem(device.Path), new QStandardItem(device.Description)});
    auto* view = new QTreeView(combo);
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->setAllColumnsShowFocus(true);
    combo->setModel(model);
    combo->setView(view);
    // The text field takes its text from column 0, the path, while the tree view still lists the
    // description beside it.
    combo->setModelColumn(0);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    combo->setMinimumContentsLength(14);
    // The width follows the 14 characters set above rather than the longest entry, so a long
    // device path does not widen the page.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}
} // namespace

CPortPropPage::CPortPropPage(PortPageState& state, const std::vector<SerialDevice>& devices, QWidget* parent)
    : OptionsPageWidget(parent), m_state(state), m_ports(new QButtonGroup(this))
{
    const DialogUnits units(font());
    SetUnitsSize(units.Size(103, 105));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(units.X(7), units.Y(7), units.X(7), units.Y(7));
    grid->setHorizontalSpacing(units.X(6));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    grid->addWidget(icon, 1, 0, SerialPortCount, 1, Qt::AlignTop);
    auto* heading = new QLabel(Text(TextId::PortDeviceHeading), this);
    heading->setTextFormat(Qt::PlainText);
    grid->addWidget(heading, 0, 2);
    for (int i = 0; i < SerialPortCount; ++i) {
        auto* button = new QRadioButton(Text(PortTexts[i]), this);
        m_ports->addButton(button, i);
        grid->addWidget(button, i + 1, 1);
        QComboBox* combo = DeviceCombo(devices, this);
        m_devices[size_t(i)] = combo;
        // Qt names a combo box by its text on Linux: the field inside carries the name too.
        const QString name = Text(TextId::PortDeviceName).arg(Text(PortTexts[i]));
        combo->setAccessibleName(name);
        combo->lineEdit()->setAccessibleName(name);
        grid->addWidget(combo, i + 1, 2);
        connect(combo, &QComboBox::editTextChanged, this, [this, i](const QString& text) {
            m_state.SetShownDevice(i, text);
            emit changed();
        });
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(SerialPortCount + 1, 1);

    connect(m_ports, &QButtonGroup::idClicked, this, [this](int index) {
        m_state.SetShownIndex(index);
        emit changed();
    });
}

void CPortPropPage::ShowValues()
{
    ChooseButton(*m_ports, m_state.ShownIndex());
    for (int i = 0; i < SerialPortCount; ++i) {
        // Without the blocker setEditText would send editTextChanged, and merely showing a value
        // would be announced as a change by the user.
        const QSignalBlocker blocker(m_devices[size_t(i)]);
        m_devices[size_t(i)]->setEditText(m_state.ShownDevice(i));
    }
}

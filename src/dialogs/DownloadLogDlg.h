#pragma once
#include <array>

#include <QDialog>

#include "settings/ProfileKeys.h"

class ProfileStore;
class QLineEdit;
class QPushButton;

// "Download Log...": the meter dates of the last ten downloads, newest
// first, in two columns of five. Modal over its owner; it writes nothing.
class CDownloadLogDlg : public QDialog
{
    Q_OBJECT

public:
    CDownloadLogDlg(const ProfileStore& store, QWidget* owner);

    // Line 0 is "1)", the newest.
    QLineEdit* Line(int index) const { return m_lines[size_t(index)]; }
    QPushButton* OkButton() const { return m_ok; }

    // At least the dialog's size in dialog units; more where the font needs it.
    QSize sizeHint() const override;

private:
    QSize m_unitsSize;
    std::array<QLineEdit*, ProfileKey::DownloadLogSize> m_lines{};
    QPushButton* m_ok;
};

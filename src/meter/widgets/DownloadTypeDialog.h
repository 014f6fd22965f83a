#pragma once
#include <QDialog>

#include "meter/link/DownloadTypeChooser.h"

class QLabel;
class QPushButton;

// "Download type...": the cable reminder and the choice of download. Only
// "Datalog" can be chosen; "Insulin + Datalog" is shown but never enabled.
class DownloadTypeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DownloadTypeDialog(QWidget* parent = nullptr);

    QLabel* Reminder() const { return m_reminder; }
    QPushButton* DatalogButton() const { return m_datalog; }
    QPushButton* InsulinButton() const { return m_insulin; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    QLabel* m_reminder;
    QPushButton* m_datalog;
    QPushButton* m_insulin;
    QPushButton* m_cancel;
};

// The download type dialog, modal over the main window.
class DialogDownloadTypeChooser : public DownloadTypeChooser
{
public:
    explicit DialogDownloadTypeChooser(QWidget* parent) : m_parent(parent) {}
    std::optional<int32_t> ChooseDownloadType() override;

private:
    QWidget* m_parent;
};

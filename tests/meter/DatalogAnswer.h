#pragma once
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "meter/widgets/DownloadTypeDialog.h"

// The user's answer to the download type dialog in the end-to-end tests:
// "Datalog", clicked once the dialog shows. True when it was showing.
inline bool ChooseDatalogIfAsked()
{
    auto* dialog = qobject_cast<DownloadTypeDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        return false;
    QTest::mouseClick(dialog->DatalogButton(), Qt::LeftButton);
    return true;
}

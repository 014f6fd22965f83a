#pragma once
#include <QObject>
#include <QString>

// Dialog titles without a trailing ellipsis ("Settings", not "Settings..."):
// the ellipsis belongs on the menu item that opens a dialog, not on the
// dialog. Watches every window of the program, so that dialogs of every
// layer, and message boxes titled after a command, follow one rule.
class DialogTitles : public QObject
{
    Q_OBJECT

public:
    explicit DialogTitles(QObject* parent = nullptr);

    static QString WithoutEllipsis(const QString& title);

    bool eventFilter(QObject* watched, QEvent* event) override;
};

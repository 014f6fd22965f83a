#pragma once
#include <functional>

#include <QWidget>

#include "resources/CommandIds.h"

class QMdiArea;

// What an empty main window says: how to start, with the two commands as
// buttons. It stands in the middle of the document area while no document
// window is open.
class EmptyWorkspaceHint : public QWidget
{
    Q_OBJECT

public:
    // `empty` says whether the area has no document window.
    EmptyWorkspaceHint(QMdiArea& area, const std::function<void(CommandId)>& run, std::function<bool()> empty);

    // Shown while the area has no document window.
    void Update();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Centre();

    QMdiArea& m_area;
    std::function<bool()> m_empty;
};

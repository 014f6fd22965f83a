#include "dialogs/GroupTitle.h"

#include <QFontMetrics>
#include <QGroupBox>

void KeepTitleWhole(QGroupBox& box)
{
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The title starts a little way in from the frame and needs as much again after it.
    const int margin = 4 * metrics.averageCharWidth();
    box.setMinimumWidth(metrics.horizontalAdvance(box.title()) + margin);
}

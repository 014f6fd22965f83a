#pragma once

class QGroupBox;

// Some styles draw a group box's title in bold, wider than the box allows
// for by itself: make room for the bold title.
void KeepTitleWhole(QGroupBox& box);

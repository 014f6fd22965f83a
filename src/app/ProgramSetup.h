#pragma once

// What the program sets up for itself once its QApplication exists, before
// any window: its name for the profile and the desktop, and the signals it
// must not die of.
void SetUpProgram();

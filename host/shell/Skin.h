// The look of the program: the skin file that may replace the built-in
// resources, and the global style sheet.
#pragma once

#include <QString>

// Registers "<appDir>/niks/niks.rcc" when it is a regular file, and on
// success unregisters the built-in resources, so that every ":/" path is
// looked up in the skin only. Returns whether the skin is in use.
bool LoadSkin(const QString& appDir);

// The text of ":/Resources/qss/style.qss"; empty when it cannot be read.
QString ReadStyleSheet();

// Registers the built-in resources again (after a skin test, say).
void RestoreBuiltInResources();

// The style sheet of the thin scroll bar beside the program's lists (the
// favourites' cards, the saved reports), sized for the screen.
QString ListScrollBarStyle();

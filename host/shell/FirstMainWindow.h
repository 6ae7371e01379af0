// The program's main window, for the overlays (dialogs, the loading
// animation) that cover it: the first top-level QMainWindow, or null.
#pragma once

#include <QApplication>
#include <QMainWindow>

inline QMainWindow* FirstMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* mainWindow = qobject_cast<QMainWindow*>(widget)) return mainWindow;
    }
    return nullptr;
}

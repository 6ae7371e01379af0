// The settings module of the home window: a stack window (close mode 3, so
// backing out of its first page does nothing) whose first page is the
// settings list; the list opens the language, sensor ID format, pressure
// unit, temperature unit, service report and About pages above it.
#pragma once

#include "StackWindow.h"

class SettingsView;

class SettingsWindow : public StackWindow {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget* parent);

    SettingsView* FirstView() const { return firstView_; }

private:
    SettingsView* firstView_ = nullptr;
};

#include "SettingsWindow.h"

#include "SettingsView.h"

namespace {

// Backing out of the settings list emits SignalBackWindow, which nobody takes.
constexpr int kModuleCloseMode = 3;

}  // namespace

SettingsWindow::SettingsWindow(QWidget* parent) : StackWindow(parent, kModuleCloseMode) {
    firstView_ = new SettingsView(this);
    PushView(firstView_);
}

#include "HelpWindow.h"

#include "HelpView.h"

namespace {

// Backing out of the help page emits SignalBackWindow, which nobody takes.
constexpr int kModuleCloseMode = 3;

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : StackWindow(parent, kModuleCloseMode) {
    firstView_ = new HelpView(this);
    PushView(firstView_);
}

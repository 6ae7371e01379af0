// The help module of the home window: a stack window (close mode 3, so
// backing out of its first page does nothing) whose first page is the help
// page; the help page opens the user manual above it.
#pragma once

#include "StackWindow.h"

class HelpView;

class HelpWindow : public StackWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);

    HelpView* FirstView() const { return firstView_; }

private:
    HelpView* firstView_ = nullptr;
};

// The window that shows the service report page over the diagnosis: a stack
// window in the home window's page area, in front of the diagnosis window,
// whose first page is the ReportView (and a saved report above it when one is
// opened). Backing out of the report page closes the window (close mode 0:
// SignalCloseWindow, then it closes and deletes itself); the diagnosis
// window, which kept running behind it, is shown again by the home window.
#pragma once

#include "ServiceReport.h"
#include "StackWindow.h"

class ReportView;

class ReportWindow : public StackWindow {
    Q_OBJECT
public:
    static constexpr int kCloseMode = 0;

    ReportWindow(const report::ReportRequest& request, QWidget* parent);

    ReportView* View() const { return view_; }

private:
    ReportView* view_ = nullptr;
};

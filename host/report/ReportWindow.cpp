/*
 * Puts a report page, built for the request, on a close-mode stack window.
 */
#include "ReportWindow.h"

#include "ReportView.h"

ReportWindow::ReportWindow(const report::ReportRequest& request, QWidget* parent)
    : StackWindow(parent, kCloseMode) {
    view_ = new ReportView(request, this);
    PushView(view_);
    view_->RetranslateUi();
}

/*
 * Shows one saved report PDF as a page pushed onto the window's stack. The constructor keeps the
 * path and the caller's title and adds a PDFWidget sized to the parent less the title bar.
 * showEvent and RetranslateUi both put that stored title in the title bar, unchanged.
 */
#include "ReportFileView.h"

#include "PDFWidget.h"
#include "UIAdapter.h"
#include "WindowController.h"

ReportFileView::ReportFileView(const QString& pdfPath, const QString& title, QWidget* parent)
    : StackView(parent), path_(pdfPath), title_(title) {
    setObjectName(QStringLiteral("ReportFileView"));
    SetTitleMode(0);
    // The window gives the page its height less the title bar when it is pushed.
    const int titleHeight = UIAdapter::instance()->LayoutSize(QStringLiteral("title_height"));
    const QSize room = parent != nullptr ? QSize(parent->width(), parent->height() - titleHeight) : size();
    viewer_ = new PDFWidget(this, room, pdfPath);
    AddContentWidget(viewer_);
}

void ReportFileView::RetranslateUi() {
    // The title is the caller's text, not a tr() string, so retranslating only sends it again.
    if (isVisible() && Controller() != nullptr) Controller()->SetTitle(title_);
}

void ReportFileView::showEvent(QShowEvent* event) {
    if (Controller() != nullptr) Controller()->SetTitle(title_);
    StackView::showEvent(event);
}

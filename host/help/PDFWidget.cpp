/*
 * Assembles the manual viewer and wires its parts together. The constructor copies the file to the
 * temporary folder, puts a SequentialPageWidget into a scroll area, places the PDFButtonBar over
 * its bottom-right corner and opens the document. Button clicks reach the page widget through the
 * slots here, which then scroll the chosen page to the top. The page widget reports page, count
 * and zoom back through updatePdfInfo, and updateInfo turns those into the bar's labels and
 * enabled buttons. Wheel events are caught here and drive the hidden vertical scroll bar.
 */
#include "PDFWidget.h"

#include "PDFButtonBar.h"
#include "SequentialPageWidget.h"
#include "Trace.h"
#include "UIAdapter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Room between the button bar and the viewer's right and bottom edges (design pixels).
constexpr int kButtonBarInset = 20;

}  // namespace

PDFWidget::PDFWidget(QWidget* parent, const QSize& size, const QString& path) : QWidget(parent) {
    setFixedSize(size);
    // Returns with no layout, scroll area, page widget or bar, so every slot checks its pointer
    // first.
    if (!QFileInfo(path).isFile()) {
        QLM_TRACE("The file is opend failed!");
        return;
    }

    tempPath_ = QDir(QDir::tempPath()).filePath(QFileInfo(path).fileName());
    // QFileInfo equality compares paths. When the file already lives in the temporary folder,
    // removing the copy's path would delete the original.
    if (QFileInfo(tempPath_) != QFileInfo(path)) {
        // QFile::copy does not overwrite an existing file, so an older copy is removed first.
        QFile::remove(tempPath_);
        if (!QFile::copy(path, tempPath_)) {
            QLM_TRACE("cannot copy ", path, " to ", tempPath_, "; showing the original");
            tempPath_ = path;
        }
    }

    layout_ = new QHBoxLayout(this);
    layout_->setSpacing(0);
    layout_->setContentsMargins(0, 0, 0, kBottomMargin);
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFixedSize(width(), height() - kBottomMargin);
    scrollArea_->setAlignment(Qt::AlignCenter);
    // The scroll range follows the page widget's own size, which layoutPages sets from the page
    // count and zoom.
    scrollArea_->setWidgetResizable(false);
    scrollArea_->setStyleSheet(QStringLiteral("QScrollArea{border:none;background:#101013;}"));
    scrollArea_->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{background:#101013;width:0px;padding-left:0px;padding-right:0px;}"));
    // The vertical bar is never shown, but it still holds the scroll position that scrollBy and
    // scrollToCurrentPage set.
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:horizontal{background:#101013;height:10px;margin:0px;}"
                       "QScrollBar::handle:horizontal{background:#3A3A40;border-radius:5px;min-width:40px;}"
                       "QScrollBar::add-line:horizontal,QScrollBar::sub-line:horizontal{width:0px;}"
                       "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:none;}"));
    // Wheel events on the viewport come to eventFilter instead of the scroll area's own handling.
    scrollArea_->viewport()->installEventFilter(this);
    layout_->addWidget(scrollArea_);

    pageWidget_ = new SequentialPageWidget(scrollArea_);
    pageWidget_->resize(scrollArea_->size());
    pageWidget_->setZoomInStep(kZoomStep);
    pageWidget_->setZoomOutStep(kZoomStep);
    scrollArea_->setWidget(pageWidget_);

    buttonBar_ = new PDFButtonBar(this);
    const int inset = UIAdapter::instance()->Scaled(kButtonBarInset);
    // Bottom-right corner of the scroll area, inset by 20 design pixels on both sides;
    // kBottomMargin is not scaled.
    buttonBar_->setHomePosition(QPoint(width() - buttonBar_->width() - inset,
                                       height() - kBottomMargin - buttonBar_->height() - inset));
    // Keeps the bar stacked above the scroll area, which covers the same corner.
    buttonBar_->raise();

    // Connected before openDocument, whose updatePdfInfo emit fills the bar when the open
    // succeeds.
    connect(pageWidget_, &SequentialPageWidget::updatePdfInfo, this, &PDFWidget::updateInfo);
    if (!pageWidget_->openDocument(tempPath_, scrollArea_->size(), 0)) {
        QLM_TRACE("failed to open file ", tempPath_, ": ", pageWidget_->openError());
    }
    // Also covers a failed open, which emits nothing. The bar then shows an empty page label and
    // disabled buttons.
    updateInfo(pageWidget_->currentPage(), pageWidget_->pageCount(), pageWidget_->zoom());

    connect(buttonBar_, &PDFButtonBar::signalPreviousPage, this, &PDFWidget::previousPage);
    connect(buttonBar_, &PDFButtonBar::signalNextPage, this, &PDFWidget::nextPage);
    connect(buttonBar_, &PDFButtonBar::signalZoomIn, this, &PDFWidget::zoomIn);
    connect(buttonBar_, &PDFButtonBar::signalZoomOut, this, &PDFWidget::zoomOut);
}

void PDFWidget::previousPage() {
    if (pageWidget_ == nullptr) return;
    pageWidget_->previousPage();
    scrollToCurrentPage();
}

void PDFWidget::nextPage() {
    if (pageWidget_ == nullptr) return;
    pageWidget_->nextPage();
    scrollToCurrentPage();
}

void PDFWidget::zoomIn() {
    if (pageWidget_ == nullptr) return;
    QLM_TRACE("viewer ", size(), " pages ", pageWidget_->size(), " zoom ", pageWidget_->zoom());
    pageWidget_->zoomIn();
    // layoutPages has already resized the pages, so this scroll uses the new page height.
    scrollToCurrentPage();
    updateZoomButtons();
}

void PDFWidget::zoomOut() {
    if (pageWidget_ == nullptr) return;
    QLM_TRACE("viewer ", size(), " pages ", pageWidget_->size(), " zoom ", pageWidget_->zoom());
    pageWidget_->zoomOut();
    scrollToCurrentPage();
    updateZoomButtons();
}

void PDFWidget::updateInfo(int page, int pageCount, qreal zoom) {
    if (buttonBar_ == nullptr) return;
    currentPage_ = page;
    // page is 0-based: page 2 of 40 shows "3/40".
    buttonBar_->pageLabel()->setText(pageCount > 0 ? QStringLiteral("%1/%2").arg(page + 1).arg(pageCount)
                                                   : QString());
    buttonBar_->previousButton()->setEnabled(page > 0);
    // With no pages, page < -1 is false, so next is disabled as well.
    buttonBar_->nextButton()->setEnabled(page < pageCount - 1);
    // A zoom of 1.25 reads "125%".
    buttonBar_->zoomLabel()->setText(QStringLiteral("%1%").arg(qRound(zoom * 100)));
    updateZoomButtons();
}

void PDFWidget::showBtnBar() {
    if (buttonBar_ != nullptr) buttonBar_->openControlBox();
}

void PDFWidget::updateZoomButtons() {
    const bool hasPages = pageWidget_->pageCount() > 0;
    buttonBar_->zoomInButton()->setEnabled(hasPages && pageWidget_->zoom() < pageWidget_->maxZoom());
    buttonBar_->zoomOutButton()->setEnabled(hasPages && pageWidget_->zoom() > pageWidget_->minZoom());
}

void PDFWidget::scrollToCurrentPage() {
    // Puts the current page's top edge at the top of the viewport; the scroll bar clamps values
    // beyond its range.
    scrollArea_->verticalScrollBar()->setValue(pageWidget_->pageTop(pageWidget_->currentPage()));
}

void PDFWidget::scrollBy(int delta) {
    if (scrollArea_ == nullptr) return;
    QScrollBar* bar = scrollArea_->verticalScrollBar();
    // A wheel turned away from the user gives a positive delta, 120 per notch, which moves the
    // view 120 pixels up.
    bar->setValue(bar->value() - delta);
}

bool PDFWidget::eventFilter(QObject* watched, QEvent* event) {
    if (scrollArea_ != nullptr && watched == scrollArea_->viewport() && event->type() == QEvent::Wheel) {
        scrollBy(static_cast<QWheelEvent*>(event)->angleDelta().y());
        // Consumed, so the scroll area does not scroll a second time.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PDFWidget::wheelEvent(QWheelEvent* event) {
    scrollBy(event->angleDelta().y());
    event->accept();
}

void PDFWidget::mousePressEvent(QMouseEvent* event) {
    // A click that reaches this widget toggles the bar out or back, then normal handling goes on.
    showBtnBar();
    QWidget::mousePressEvent(event);
}

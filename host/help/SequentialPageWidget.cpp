/*
 * Lays out every page of a document in one column at a single page size and paints them from a
 * cache of rendered images. openDocument sizes all pages from the first one and picks a fitting
 * zoom. layoutPages turns page count and zoom into the widget's size and empties the cache.
 * paintEvent draws cached pages; for missing ones it draws a busy picture and asks the PageRender
 * thread, whose pageLoaded replies fill the cache and repaint. The middle of the visible part
 * decides the current page, which updatePdfInfo reports with the count and zoom.
 */
#include "SequentialPageWidget.h"

#include "MuPdf.h"
#include "PageRender.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {

// Around and between the pages: the window background.
const QColor kGapColor(16, 16, 19);
// Pages are rendered on white paper: a PDF page that paints no background
// of its own (most do not) would otherwise show black text on the dark
// window colour.
const QColor kPaperColor(255, 255, 255);
// Zoom steps are decimal fractions; a sum within this of a bound is the bound.
constexpr qreal kZoomEpsilon = 1e-6;

}  // namespace

SequentialPageWidget::SequentialPageWidget(QWidget* parent) : QWidget(parent) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screenResolution_ = screen->logicalDotsPerInch() / 72.0;
    busyPicture_ = QPixmap(QString::fromLatin1(kBusyPicture));
    render_ = new PageRender(this);
    // pageReady is emitted on the render thread; the queued connection runs pageLoaded on the GUI
    // thread.
    connect(render_, &PageRender::pageReady, this, &SequentialPageWidget::pageLoaded, Qt::QueuedConnection);
}

SequentialPageWidget::~SequentialPageWidget() {
    // Stop the thread before the document it renders from goes away.
    delete render_;
    render_ = nullptr;
}

bool SequentialPageWidget::openDocument(const QString& path, const QSize& viewportSize, int fitMode) {
    QString error;
    std::unique_ptr<MuPDF::Document> opened = MuPDF::Document::open(path, &error);
    std::unique_ptr<MuPDF::Page> first;
    // An empty document counts as opened. Only a failed open or an unloadable first page fails.
    if (opened != nullptr && opened->numPages() > 0) {
        first = opened->page(0);
        if (first == nullptr) error = opened->lastError();
    }
    if (opened == nullptr || (opened->numPages() > 0 && first == nullptr)) {
        openError_ = error;
        // Waits for any render in progress before the old document is dropped.
        render_->setDocument(nullptr);
        document_.reset();
        pageCount_ = 0;
        currentPage_ = 0;
        pageSize_ = QSizeF();
        layoutPages();
        return false;
    }
    openError_.clear();
    opened->setBackgroundColor(kPaperColor.red(), kPaperColor.green(), kPaperColor.blue(), 255);
    document_ = std::shared_ptr<MuPDF::Document>(std::move(opened));
    render_->setDocument(document_);
    pageCount_ = document_->numPages();
    currentPage_ = 0;
    // Every page is laid out at the first page's size.
    pageSize_ = first != nullptr ? first->size() * screenResolution_ : QSizeF();

    if (pageCount_ > 0) {
        // Fits the width: a viewport 816 pixels wide and a page 612 pixels wide give a zoom of
        // about 1.333.
        qreal zoom = viewportSize.width() / pageSize_.width();
        // Mode 1 also fits the height, less kNextPageHint when a second page exists. For a single
        // page 800 high in a 600-pixel viewport, the zoom drops to 0.75. Either result is then
        // bounded by minZoom_ and maxZoom_.
        if (fitMode == 1) {
            const int height = viewportSize.height() - (pageCount_ >= 2 ? kNextPageHint : 0);
            zoom = qMin(zoom, height / pageSize_.height());
        }
        zoom_ = qBound(minZoom_, zoom, maxZoom_);
        fitZoom_ = zoom_;
    }
    layoutPages();
    emit updatePdfInfo(currentPage_, pageCount_, zoom_);
    return true;
}

int SequentialPageWidget::pageTop(int page) const {
    // Each page starts one page height plus kPageSpacing below the previous one, since every page
    // has the same scaled size.
    return int(page * (zoomedPageSize().height() + kPageSpacing));
}

void SequentialPageWidget::setZoom(qreal zoom) {
    // Adding 0.1 several times lands near a bound, not exactly on it. Snapping lets the zoom
    // buttons disable exactly at the bound.
    if (std::abs(zoom - maxZoom_) < kZoomEpsilon) zoom = maxZoom_;
    if (std::abs(zoom - minZoom_) < kZoomEpsilon) zoom = minZoom_;
    zoom_ = qBound(minZoom_, zoom, maxZoom_);
    layoutPages();
    emit updatePdfInfo(currentPage_, pageCount_, zoom_);
}

void SequentialPageWidget::layoutPages() {
    const QSizeF page = zoomedPageSize();
    const int width = pageCount_ > 0 ? int(page.width() + 0.5) : 0;
    const int height = pageCount_ > 0 ? int(pageCount_ * (page.height() + kPageSpacing) + 0.5) : 0;
    setMinimumSize(width, height);
    // Grown to the new minimum at once, so that a scroll area's bars know
    // the new range before anybody scrolls to a page.
    const QSize room = parentWidget() != nullptr ? parentWidget()->size() : QSize();
    resize(QSize(width, height).expandedTo(room));
    // Images at the old scale no longer fit the layout, so paintEvent asks for them again.
    cache_.clear();
    cacheOrder_.clear();
    update();
}

void SequentialPageWidget::nextPage() {
    if (currentPage_ < pageCount_ - 1) goToPage(currentPage_ + 1);
}

void SequentialPageWidget::previousPage() {
    if (currentPage_ > 0) goToPage(currentPage_ - 1);
}

void SequentialPageWidget::goToPage(int page) {
    // Only the current page and the signal change here; PDFWidget does the scrolling.
    if (page < 0 || page >= pageCount_ || page == currentPage_) return;
    currentPage_ = page;
    emit updatePdfInfo(currentPage_, pageCount_, zoom_);
}

void SequentialPageWidget::zoomIn() {
    if (zoom_ < maxZoom_) setZoom(qMin(zoom_ + zoomInStep_, maxZoom_));
}

void SequentialPageWidget::zoomOut() {
    if (zoom_ > minZoom_) setZoom(qMax(zoom_ - zoomOutStep_, minZoom_));
}

void SequentialPageWidget::pageLoaded(int page, qreal zoom, QImage image) {
    if (page < 0 || page >= pageCount_ || image.isNull()) return;
    // Asked for before the last zoom change: the page is asked for again when painted.
    if (std::abs(zoom - renderScale()) > kZoomEpsilon) {
        update();
        return;
    }
    // The oldest arrival is evicted first. A page already cached moves to the back instead, and
    // drawing a page does not reorder it.
    if (cache_.contains(page)) {
        cacheOrder_.removeOne(page);
    } else {
        while (cacheOrder_.size() >= kCacheLimit) cache_.remove(cacheOrder_.takeFirst());
    }
    cache_.insert(page, image);
    cacheOrder_.append(page);
    update();
}

void SequentialPageWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, kGapColor);
    if (pageCount_ > 0) {
        const QSizeF page = zoomedPageSize();
        const qreal step = page.height() + kPageSpacing;
        const int pageWidth = int(page.width() + 0.5);
        const int pageHeight = int(page.height() + 0.5);
        const int left = qMax(0, (width() - pageWidth) / 2);
        // Starts at the first page that can reach the dirty area: with a step of 1010 pixels and
        // an area starting at y 2500, drawing starts at page 2, top 2020.
        int index = qBound(0, int(area.top() / step), pageCount_ - 1);
        for (; index < pageCount_; ++index) {
            const int top = int(index * step);
            if (top > area.bottom()) break;
            const QRect rect(left, top, pageWidth, pageHeight);
            if (rect.bottom() < area.top()) continue;
            painter.fillRect(rect, kGapColor);
            const auto cached = cache_.constFind(index);
            if (cached != cache_.constEnd()) {
                const QImage& image = cached.value();
                painter.drawImage(QPoint((width() - image.width()) / 2, top), image);
            } else {
                // In the middle of the part of the page that is on screen.
                const QRect shown = rect.intersected(visibleRegion().boundingRect());
                const QRect spot = shown.isEmpty() ? rect : shown;
                painter.drawPixmap(spot.center() - busyPicture_.rect().center(), busyPicture_);
                // PageRender keeps one pending request, so of several missing pages only the last
                // one asked for is rendered, along with the one in progress. The repaint after
                // each pageLoaded asks for the rest again.
                render_->requestPage(index, renderScale(), QThread::NormalPriority);
            }
        }
    }
    painter.end();
    // Called on every paint, so scrolling updates the current page without a scroll signal.
    updateCurrentPage();
}

void SequentialPageWidget::updateCurrentPage() {
    if (pageCount_ <= 0) return;
    const QRect visible = visibleRegion().boundingRect();
    if (visible.isEmpty()) return;
    const qreal step = zoomedPageSize().height() + kPageSpacing;
    // Picks the page under the middle of the visible part: with a step of 1010 and a visible
    // middle at y 1600, that is page 1.
    const int page = qBound(0, int(visible.center().y() / step), pageCount_ - 1);
    if (page != currentPage_) {
        currentPage_ = page;
        emit updatePdfInfo(currentPage_, pageCount_, zoom_);
    }
}

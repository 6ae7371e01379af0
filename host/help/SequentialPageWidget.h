// The pages of a document one below the other, for a scroll area.
//
// Every page is laid out with the size of the first page (in pixels at zoom
// 1: points × screen resolution, the primary screen's logical DPI / 72) and
// a gap of kPageSpacing below it. Pages are rendered on a PageRender thread
// at resolution × zoom; the widget keeps the last kCacheLimit rendered pages
// and asks for a missing page when it paints it, drawing the busy picture
// in its place meanwhile. Rendered images reach pageLoaded by a queued
// connection, so the cache is only touched on the GUI thread; an image
// rendered for another zoom than the current one (a request made before a
// zoom change) is not kept.
//
// The current page is the one under the middle of the visible part of the
// widget; updatePdfInfo reports it with the page count and the zoom.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QSizeF>
#include <QWidget>

#include <memory>

namespace MuPDF {
class Document;
}
class PageRender;

class SequentialPageWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kMaxZoom = 2.0;
    static constexpr qreal kMinZoom = 0.3;
    static constexpr qreal kDefaultZoomStep = 0.03;
    static constexpr int kCacheLimit = 5;
    static constexpr int kPageSpacing = 8;
    // Left free below the pages in fit mode 1 when there is more than one
    // page, so that the next page shows it is there.
    static constexpr int kNextPageHint = 24;
    static constexpr char kBusyPicture[] = ":/Resources/images/busy.png";

    explicit SequentialPageWidget(QWidget* parent = nullptr);
    ~SequentialPageWidget() override;

    // Opens the document for a viewport of viewportSize. Fit mode 0 fits the
    // page width; fit mode 1 fits the whole page (less kNextPageHint pixels
    // of height when there are two or more pages). False when the document
    // cannot be opened or its first page cannot be loaded; the widget is
    // then empty. Writes no log line: the caller says what failed.
    bool openDocument(const QString& path, const QSize& viewportSize, int fitMode = 0);

    // Why the last openDocument failed; empty after a success.
    QString openError() const { return openError_; }
    int pageCount() const { return pageCount_; }
    int currentPage() const { return currentPage_; }
    qreal zoom() const { return zoom_; }
    qreal fitZoom() const { return fitZoom_; }
    qreal maxZoom() const { return maxZoom_; }
    qreal minZoom() const { return minZoom_; }
    qreal screenResolution() const { return screenResolution_; }
    // Size of a page in pixels at zoom 1.
    QSizeF pageSize() const { return pageSize_; }
    // Top of page in widget coordinates at the current zoom.
    int pageTop(int page) const;
    void setZoomInStep(qreal step) { zoomInStep_ = step; }
    void setZoomOutStep(qreal step) { zoomOutStep_ = step; }
    // Sets the zoom within the bounds and lays out again.
    void setZoom(qreal zoom);

    // Cached page numbers, oldest first.
    QList<int> cachedPages() const { return cacheOrder_; }
    bool isCached(int page) const { return cache_.contains(page); }
    PageRender* renderer() const { return render_; }

signals:
    void updatePdfInfo(int page, int pageCount, qreal zoom);

public slots:
    void nextPage();
    void previousPage();
    void goToPage(int page);
    void zoomIn();
    void zoomOut();
    void pageLoaded(int page, qreal zoom, QImage image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutPages();
    qreal renderScale() const { return screenResolution_ * zoom_; }
    QSizeF zoomedPageSize() const { return pageSize_ * zoom_; }
    void updateCurrentPage();

    qreal maxZoom_ = kMaxZoom;
    qreal minZoom_ = kMinZoom;
    qreal zoomInStep_ = kDefaultZoomStep;
    qreal zoomOutStep_ = kDefaultZoomStep;
    int currentPage_ = 0;
    int pageCount_ = 0;
    qreal zoom_ = 1.0;
    qreal fitZoom_ = 1.0;
    qreal screenResolution_ = 1.0;
    QPixmap busyPicture_;
    QSizeF pageSize_;
    QString openError_;
    QHash<int, QImage> cache_;
    QList<int> cacheOrder_;
    std::shared_ptr<MuPDF::Document> document_;
    PageRender* render_ = nullptr;
};

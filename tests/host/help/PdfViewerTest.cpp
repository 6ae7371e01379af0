// The manual viewer on the offscreen platform against PDF files written by
// the test: fit zoom, zoom bounds, the page cache, the button bar, the log
// lines of bad files and the render thread's requests.
#include "MuPdf.h"
#include "PDFButtonBar.h"
#include "PDFWidget.h"
#include "PageRender.h"
#include "SequentialPageWidget.h"
#include "TestPdf.h"
#include "UIAdapter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every wait is bounded: this many milliseconds, polled in short steps.
constexpr int kWaitMs = 20000;

template <typename Condition>
bool WaitFor(Condition condition, int timeoutMs = kWaitMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        // The handler must be a captureless lambda to convert to QtMessageHandler, so it reaches
        // this object's list through the static pointer; only one LogCapture may live at a time,
        // since a second would take the pointer over.
        lines_ = &captured_;
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { lines_->append(text); });
    }
    ~LogCapture() {
        // The previous handler is restored before the pointer is cleared, so no message reaches
        // the lambda while lines_ is null.
        qInstallMessageHandler(previous_);
        lines_ = nullptr;
    }
    // Returns a copy, so a caller's list does not change as more lines arrive.
    QStringList lines() const { return captured_; }

private:
    static inline QStringList* lines_ = nullptr;
    QStringList captured_;
    QtMessageHandler previous_ = nullptr;
};

class PdfViewerTest : public ::testing::Test {
protected:
    QString Pdf(int pages, const QSizeF& size = QSizeF(300, 400), int detail = 0) {
        // The file name carries every argument, so cases with different page counts, sizes or
        // detail never share a file within one test folder.
        const QString path = dir_.filePath(QStringLiteral("manual-%1-%2x%3-%4.pdf")
                                               .arg(pages)
                                               .arg(size.width())
                                               .arg(size.height())
                                               .arg(detail));
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(WriteTestPdf(path, pages, size, detail));
        return path;
    }
    QTemporaryDir dir_;
};

// --- Fit zoom -------------------------------------------------------------

struct FitCase {
    const char* name;
    int pages;
    // Passed straight to openDocument; in the cases below, 0 fits the width and 1 fits the page
    // into the viewport.
    int fitMode;
    QSize viewport;
    // Which side the page fills: 'w' the width, 'h' the height less hint
    // pixels, or the zoom bound it is held at.
    char fills;
    // Pixels left below the page in 'h' cases: 24 when a next page follows, 0 for a single page.
    int hint;
    // The zoom expected in the bound cases, where the fitted zoom is clamped.
    double bound;
};

class FitZoomTest : public PdfViewerTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitZoomTest, ChoosesTheZoomThatFitsTheViewport) {
    const FitCase& c = GetParam();
    SequentialPageWidget widget;
    ASSERT_TRUE(widget.openDocument(Pdf(c.pages), c.viewport, c.fitMode));
    // Page size times zoom is the page's laid-out size in pixels at the zoom that openDocument
    // chose.
    const QSizeF page = widget.pageSize() * widget.zoom();
    EXPECT_DOUBLE_EQ(widget.fitZoom(), widget.zoom());
    switch (c.fills) {
        case 'w':
            EXPECT_NEAR(page.width(), c.viewport.width(), 0.5);
            // In fit mode 1 with a real viewport height the page must also fit vertically;
            // otherwise the height check is effectively disabled with 1e9.
            EXPECT_LE(page.height(), c.viewport.height() > 0 && c.fitMode == 1 ? c.viewport.height() : 1e9);
            break;
        case 'h':
            // One 400 x 533 pixel page in a 1000 x 400 viewport gives zoom 0.75 and a height of
            // 400; with two pages 24 pixels stay free, so the height is 376.
            EXPECT_NEAR(page.height(), c.viewport.height() - c.hint, 0.5);
            EXPECT_LE(page.width(), c.viewport.width() + 0.5);
            break;
        default:
            // In fit mode 0 the width decides: 40 / 400 is 0.1, raised to the 0.3 minimum, and
            // 4000 / 400 is 10, lowered to the 2.0 maximum.
            EXPECT_DOUBLE_EQ(widget.zoom(), c.bound);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FitZoomTest,
                         ::testing::Values(
                             // 300 x 400 points is 400 x 533 pixels at 96 dpi.
                             FitCase{"OnePageFitsTheWholeHeight", 1, 1, QSize(1000, 400), 'h', 0, 0},
                             FitCase{"TwoPagesLeaveRoomForTheNext", 2, 1, QSize(1000, 400), 'h', 24, 0},
                             FitCase{"SixPagesLeaveRoomForTheNext", 6, 1, QSize(1000, 400), 'h', 24, 0},
                             FitCase{"FitModeOneNarrowViewportFitsWidth", 2, 1, QSize(300, 900), 'w', 0, 0},
                             FitCase{"FitModeZeroFitsTheWidth", 3, 0, QSize(600, 200), 'w', 0, 0},
                             FitCase{"TinyViewportStopsAtTheMinimum", 2, 0, QSize(40, 40), 'b', 0, 0.3},
                             FitCase{"HugeViewportStopsAtTheMaximum", 2, 0, QSize(4000, 400), 'b', 0, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PdfViewerTest, LayoutGivesEveryPageTheFirstPageSizeAndTheGap) {
    SequentialPageWidget widget;
    ASSERT_TRUE(widget.openDocument(Pdf(4), QSize(400, 300), 0));
    const QSizeF page = widget.pageSize() * widget.zoom();
    EXPECT_EQ(widget.minimumWidth(), int(page.width() + 0.5));
    // Every page takes the first page's size plus the spacing: four of them stacked, rounded to
    // whole pixels.
    EXPECT_EQ(widget.minimumHeight(), int(4 * (page.height() + SequentialPageWidget::kPageSpacing) + 0.5));
    // The top of page 2 is two page-plus-gap steps down, truncated rather than rounded.
    EXPECT_EQ(widget.pageTop(2), int(2 * (page.height() + SequentialPageWidget::kPageSpacing)));
}

// --- The viewer ------------------------------------------------------------

class ViewerTest : public PdfViewerTest {
protected:
    std::unique_ptr<PDFWidget> Open(const QString& path, const QSize& size = QSize(600, 400)) {
        // The viewer is shown and waited on until exposed, since painting is what asks for pages
        // to be rendered.
        auto viewer = std::make_unique<PDFWidget>(nullptr, size, path);
        viewer->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
        return viewer;
    }
};

struct ZoomCase {
    const char* name;
    // The zoom set directly on the page widget before any click.
    double start;
    bool in;
    int clicks;
    double end;
    const char* label;
    bool zoomInEnabled;
    bool zoomOutEnabled;
};

class ZoomBoundsTest : public ViewerTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomBoundsTest, ClicksStopAtTheBoundAndDisableTheButton) {
    const ZoomCase& c = GetParam();
    auto viewer = Open(Pdf(3));
    viewer->pageWidget()->setZoom(c.start);
    PDFButtonBar* bar = viewer->buttonBar();
    QPushButton* button = c.in ? bar->zoomInButton() : bar->zoomOutButton();
    // From 1.0 one click in gives 1.1 and "110%"; from 1.95 a click would pass 2.0, so the zoom
    // stops there and the zoom-in button turns off.
    for (int i = 0; i < c.clicks; ++i) QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(viewer->pageWidget()->zoom(), c.end);
    EXPECT_EQ(bar->zoomLabel()->text(), QString::fromLatin1(c.label));
    EXPECT_EQ(bar->zoomInButton()->isEnabled(), c.zoomInEnabled);
    EXPECT_EQ(bar->zoomOutButton()->isEnabled(), c.zoomOutEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomBoundsTest,
    ::testing::Values(ZoomCase{"InFrom195StopsAt2", 1.95, true, 1, 2.0, "200%", false, true},
                      ZoomCase{"InAtTheMaximumStays", 1.95, true, 3, 2.0, "200%", false, true},
                      ZoomCase{"TenStepsFrom1Reach2", 1.0, true, 10, 2.0, "200%", false, true},
                      ZoomCase{"OneStepIn", 1.0, true, 1, 1.1, "110%", true, true},
                      ZoomCase{"OutFrom035StopsAt03", 0.35, false, 1, 0.3, "30%", true, false},
                      ZoomCase{"OutAtTheMinimumStays", 0.35, false, 4, 0.3, "30%", true, false},
                      ZoomCase{"OneStepOut", 1.0, false, 1, 0.9, "90%", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerTest, ZoomKeepsTheCurrentPageAtTheTop) {
    auto viewer = Open(Pdf(6));
    viewer->nextPage();
    viewer->nextPage();
    ASSERT_EQ(viewer->pageWidget()->currentPage(), 2);
    viewer->zoomIn();
    // After two nextPage calls page 2 is current, and each zoom step moves the scroll bar to page
    // 2's new top.
    EXPECT_EQ(viewer->scrollArea()->verticalScrollBar()->value(), viewer->pageWidget()->pageTop(2));
    viewer->zoomOut();
    viewer->zoomOut();
    EXPECT_EQ(viewer->scrollArea()->verticalScrollBar()->value(), viewer->pageWidget()->pageTop(2));
}

struct PagingCase {
    const char* name;
    int pages;
    int nextClicks;
    int previousClicks;
    const char* label;
    bool previousEnabled;
    bool nextEnabled;
};

class PagingTest : public ViewerTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(PagingTest, LabelAndButtonsFollowThePage) {
    const PagingCase& c = GetParam();
    auto viewer = Open(Pdf(c.pages));
    PDFButtonBar* bar = viewer->buttonBar();
    for (int i = 0; i < c.nextClicks; ++i) QTest::mouseClick(bar->nextButton(), Qt::LeftButton);
    for (int i = 0; i < c.previousClicks; ++i) QTest::mouseClick(bar->previousButton(), Qt::LeftButton);
    QTest::qWait(50);  // the paint after scrolling recomputes the page from what is visible
    EXPECT_EQ(bar->pageLabel()->text(), QString::fromLatin1(c.label));
    EXPECT_EQ(bar->previousButton()->isEnabled(), c.previousEnabled);
    EXPECT_EQ(bar->nextButton()->isEnabled(), c.nextEnabled);
}

// Clicks past the end stay on the last page, and a one-page document has both paging buttons
// disabled.
INSTANTIATE_TEST_SUITE_P(Cases, PagingTest,
                         ::testing::Values(PagingCase{"FirstPage", 5, 0, 0, "1/5", false, true},
                                           PagingCase{"SecondPage", 5, 1, 0, "2/5", true, true},
                                           PagingCase{"LastPage", 5, 4, 0, "5/5", true, false},
                                           PagingCase{"PastTheLastPage", 5, 7, 0, "5/5", true, false},
                                           PagingCase{"BackToTheFirst", 5, 2, 3, "1/5", false, true},
                                           PagingCase{"OnlyPage", 1, 1, 1, "1/1", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerTest, ZoomLabelShowsTheFitZoomInPercent) {
    auto viewer = Open(Pdf(2));
    // The label shows the fit zoom rounded to a whole percent, for example 0.75 as "75%".
    const int percent = qRound(viewer->pageWidget()->fitZoom() * 100);
    EXPECT_EQ(viewer->buttonBar()->zoomLabel()->text(), QStringLiteral("%1%").arg(percent));
}

TEST_F(ViewerTest, TheSixthRenderedPageDropsTheFirstAndTheFirstIsAskedForAgain) {
    auto viewer = Open(Pdf(6));
    SequentialPageWidget* pages = viewer->pageWidget();
    // Fit to width: a page is taller than the viewport, so one page is on screen at a time.
    ASSERT_GT(pages->pageSize().height() * pages->zoom(), viewer->scrollArea()->viewport()->height());
    for (int page = 0; page < 6; ++page) {
        if (page > 0) viewer->nextPage();
        // Each page's image is awaited before moving on, so the cache fills in page order.
        ASSERT_TRUE(WaitFor([&] { return pages->isCached(page); })) << "page " << page;
    }
    // The cache lists pages oldest first and holds five, so caching page 5 dropped page 0.
    EXPECT_EQ(pages->cachedPages(), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(pages->isCached(0));

    // The count before returning proves that page 0 is rendered again rather than reused.
    const int renderedBefore = pages->renderer()->renderedCount();
    // Five steps back from page 5 reach page 0, whose new image evicts the oldest entry, page 1,
    // and joins at the back.
    for (int i = 0; i < 5; ++i) viewer->previousPage();
    ASSERT_TRUE(WaitFor([&] { return pages->isCached(0); }));
    EXPECT_GT(pages->renderer()->renderedCount(), renderedBefore);
    EXPECT_EQ(pages->cachedPages(), (QList<int>{2, 3, 4, 5, 0}));
}

TEST_F(ViewerTest, ARenderedPageIsDrawnInItsPlace) {
    auto viewer = Open(Pdf(2));
    SequentialPageWidget* pages = viewer->pageWidget();
    ASSERT_TRUE(WaitFor([&] { return pages->isCached(0); }));
    // Only the top 200 rows are grabbed, which is enough to reach the square on the first page.
    const QImage shot = pages->grab(QRect(0, 0, pages->width(), 200)).toImage();
    // The page is centred horizontally, so its left edge sits at half the spare width.
    const int left = (pages->width() - int(pages->pageSize().width() * pages->zoom() + 0.5)) / 2;
    // The dark red square at 10..30 points from the page's corner.
    const qreal scale = pages->screenResolution() * pages->zoom();
    const QColor square = shot.pixelColor(left + int(20 * scale), int(20 * scale));
    EXPECT_GT(square.red(), 120);
    EXPECT_LT(square.green(), 30);
}

TEST_F(ViewerTest, AnImageForAnEarlierZoomIsNotKept) {
    auto viewer = Open(Pdf(2));
    SequentialPageWidget* pages = viewer->pageWidget();
    ASSERT_TRUE(WaitFor([&] { return pages->isCached(0); }));
    // The scale an image had to carry to be accepted before the zoom change.
    const qreal oldScale = pages->screenResolution() * pages->zoom();
    pages->zoomIn();
    ASSERT_FALSE(pages->isCached(0));
    // A late image at the old scale no longer matches the current zoom and is thrown away.
    pages->pageLoaded(0, oldScale, QImage(10, 10, QImage::Format_RGB888));
    EXPECT_FALSE(pages->isCached(0));
    // Painted again at the new zoom, the page comes back at its new size.
    ASSERT_TRUE(WaitFor([&] { return pages->isCached(0); }));
}

TEST_F(ViewerTest, APageLoadedTwiceTakesOneCacheSlot) {
    auto viewer = Open(Pdf(8));
    SequentialPageWidget* pages = viewer->pageWidget();
    // Hidden, so only the pageLoaded calls below fill the cache.
    viewer->hide();  // no painting, so no renders of its own
    QTest::qWait(50);
    const qreal scale = pages->screenResolution() * pages->zoom();
    const QImage image(4, 4, QImage::Format_RGB888);
    // Loading page 2 again moves it to the back instead of taking a second slot, giving 0, 1, 3,
    // 4, 2.
    for (int page : {0, 1, 2, 3, 4, 2}) pages->pageLoaded(page, scale, image);
    EXPECT_EQ(pages->cachedPages(), (QList<int>{0, 1, 3, 4, 2}));
    // A sixth distinct page evicts the oldest entry, page 0.
    pages->pageLoaded(5, scale, image);
    EXPECT_EQ(pages->cachedPages(), (QList<int>{1, 3, 4, 2, 5}));
}

TEST_F(ViewerTest, AClickSlidesTheButtonBarOutAndBack) {
    auto viewer = Open(Pdf(2));
    PDFButtonBar* bar = viewer->buttonBar();
    const QPoint home = bar->pos();
    EXPECT_LE(bar->geometry().right(), viewer->width());
    // The first click slides the bar right until its left edge passes the viewer's right edge; the
    // second click brings it back, and both moves are animated, hence the bounded waits.
    QTest::mouseClick(viewer->pageWidget(), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return bar->x() >= viewer->width(); }, 5000));
    QTest::mouseClick(viewer->pageWidget(), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return bar->pos() == home; }, 5000));
}

TEST_F(ViewerTest, TheWheelScrollsByItsDelta) {
    auto viewer = Open(Pdf(4));
    QScrollBar* bar = viewer->scrollArea()->verticalScrollBar();
    bar->setValue(300);
    const QPoint centre = viewer->scrollArea()->viewport()->rect().center();
    // A delta of -120, one notch down, moves the scroll bar by +120 pixels, 300 to 420; +240 then
    // moves it up by 240, to 180.
    QWheelEvent down(centre, viewer->scrollArea()->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewer->scrollArea()->viewport(), &down);
    EXPECT_EQ(bar->value(), 420);
    QWheelEvent up(centre, viewer->scrollArea()->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 240),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewer->scrollArea()->viewport(), &up);
    EXPECT_EQ(bar->value(), 180);
}

// --- Bad files -------------------------------------------------------------

TEST_F(ViewerTest, AMissingFileGivesOneLogLineAndAnEmptyViewer) {
    // The capture starts before the viewer is made, so the lines logged while opening are caught.
    LogCapture log;
    PDFWidget viewer(nullptr, QSize(600, 400), dir_.filePath("QLM4800_User_Manual_V1.1.pdf"));
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QTest::qWait(50);
    ASSERT_EQ(log.lines().size(), 1) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.lines().first().endsWith("\tThe file is opend failed!"));
    // A missing file leaves no page widget, no button bar and no temporary copy.
    EXPECT_EQ(viewer.pageWidget(), nullptr);
    EXPECT_EQ(viewer.buttonBar(), nullptr);
    EXPECT_TRUE(viewer.temporaryPath().isEmpty());
    // Its slots do nothing rather than fail.
    viewer.nextPage();
    viewer.zoomIn();
    viewer.showBtnBar();
}

struct DamagedCase {
    const char* name;
    // Written by WriteRandomBytes, which also covers the empty file with a count of 0.
    int bytes;  // random bytes; 0 for an empty file
};

class DamagedFileTest : public ViewerTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, GivesOneLogLineAndDrawsNothing) {
    const QString path = dir_.filePath(QStringLiteral("%1.pdf").arg(GetParam().name));
    ASSERT_TRUE(WriteRandomBytes(path, GetParam().bytes));
    // The scaling service logs its own creation; only the viewer's lines count here.
    UIAdapter::instance();
    LogCapture log;
    auto viewer = Open(path);
    QTest::qWait(100);
    ASSERT_EQ(log.lines().size(), 1) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.lines().first().contains("\tfailed to open file"));
    SequentialPageWidget* pages = viewer->pageWidget();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageCount(), 0);
    // Zero pages lay out to a zero size.
    EXPECT_EQ(pages->minimumSize(), QSize(0, 0));
    // Painted (shown above) and nothing asked of the render thread.
    EXPECT_EQ(pages->renderer()->renderedCount(), 0);
    EXPECT_FALSE(pages->renderer()->isRunning());
    EXPECT_TRUE(viewer->buttonBar()->pageLabel()->text().isEmpty());
    EXPECT_FALSE(viewer->buttonBar()->nextButton()->isEnabled());
    EXPECT_FALSE(viewer->buttonBar()->zoomInButton()->isEnabled());
    // Paging and zooming an empty document still ask nothing of the render thread.
    viewer->nextPage();
    viewer->zoomIn();
    EXPECT_EQ(pages->renderer()->renderedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest,
                         ::testing::Values(DamagedCase{"Random4k", 4096}, DamagedCase{"Random1", 1},
                                           DamagedCase{"Empty", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerTest, TheManualIsShownFromACopyInTheTemporaryFolder) {
    const QString path = Pdf(2);
    auto viewer = Open(path);
    // The copy lives directly in the system temporary folder under the source file's name;
    // comparing absolute paths avoids differences in how that folder is spelled.
    EXPECT_EQ(QFileInfo(viewer->temporaryPath()).absolutePath(),
              QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(viewer->temporaryPath()).fileName(), QFileInfo(path).fileName());
    EXPECT_EQ(viewer->pageWidget()->pageCount(), 2);
    // The copy is removed by hand, since it lies outside the test folder.
    QFile::remove(viewer->temporaryPath());
}

// --- The render thread ------------------------------------------------------

TEST_F(PdfViewerTest, ARequestWhileRenderingReplacesThePendingOne) {
    // The first page is slow to render, the others are not.
    auto document = std::shared_ptr<MuPDF::Document>(MuPDF::Document::open(Pdf(5, QSizeF(300, 400), 600)));
    ASSERT_NE(document, nullptr);
    PageRender render;
    render.setDocument(document);
    QList<int> delivered;
    QObject receiver;  // on this thread: the images arrive queued, as in the viewer
    QObject::connect(&render, &PageRender::pageReady, &receiver, [&](int page, qreal, const QImage& image) {
        EXPECT_FALSE(image.isNull());
        delivered.append(page);
    });
    // A scale of 3.0 on the slow first page keeps the thread busy.
    render.requestPage(0, 3.0);
    // Waiting until page 0 is really in progress makes the next requests arrive while the thread
    // is busy.
    ASSERT_TRUE(WaitFor([&] { return render.pageInProgress() == 0; }));
    // Only one pending request is kept, so each of these replaces the one before it.
    for (int page : {1, 2, 3}) render.requestPage(page, 1.0);
    ASSERT_TRUE(WaitFor([&] { return render.isFinished(); }));
    ASSERT_TRUE(WaitFor([&] { return delivered.size() >= 2; }));
    // The extra wait would catch a stray third delivery arriving after the first two.
    QTest::qWait(100);
    // Page 0 was in progress when 1, 2 and 3 came: 3 replaced 2 and 2 replaced 1.
    EXPECT_EQ(delivered, (QList<int>{0, 3}));
    EXPECT_EQ(render.renderedCount(), 2);
}

TEST_F(PdfViewerTest, ARequestAfterTheThreadEndedStartsItAgain) {
    auto document = std::shared_ptr<MuPDF::Document>(MuPDF::Document::open(Pdf(3)));
    ASSERT_NE(document, nullptr);
    PageRender render;
    render.setDocument(document);
    QList<int> delivered;
    QObject receiver;
    QObject::connect(&render, &PageRender::pageReady, &receiver,
                     [&](int page, qreal, const QImage&) { delivered.append(page); });
    for (int page : {2, 1}) {
        render.requestPage(page, 0.5);
        // Each wait also needs the thread to have finished, so the request for page 1 comes only
        // after the thread stopped and must start it again.
        ASSERT_TRUE(WaitFor([&] { return render.isFinished() && delivered.size() == (page == 2 ? 1 : 2); }));
    }
    EXPECT_EQ(delivered, (QList<int>{2, 1}));
}

TEST_F(PdfViewerTest, ABadPageIsDeliveredAsANullImage) {
    auto document = std::shared_ptr<MuPDF::Document>(MuPDF::Document::open(Pdf(1)));
    ASSERT_NE(document, nullptr);
    PageRender render;
    render.setDocument(document);
    QList<bool> nullImages;
    QObject receiver;
    QObject::connect(&render, &PageRender::pageReady, &receiver,
                     [&](int, qreal, const QImage& image) { nullImages.append(image.isNull()); });
    // Page 7 of a one-page document still yields exactly one delivery, with a null image, so a
    // receiver is not left waiting.
    render.requestPage(7, 1.0);
    ASSERT_TRUE(WaitFor([&] { return nullImages.size() == 1; }));
    EXPECT_TRUE(nullImages.first());
}

TEST_F(PdfViewerTest, DestroyingTheWidgetWhileRenderingWaitsForTheThread) {
    const QString path = Pdf(3, QSizeF(300, 400), 600);
    for (int round = 0; round < 3; ++round) {
        auto viewer = std::make_unique<PDFWidget>(nullptr, QSize(600, 400), path);
        viewer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
        // The thread must be running on a slow page when the viewer is destroyed, and three rounds
        // repeat the case.
        ASSERT_TRUE(WaitFor([&] { return viewer->pageWidget()->renderer()->isRunning(); }, 5000));
        viewer.reset();  // must neither crash nor leave the thread on a freed document
    }
}

}  // namespace

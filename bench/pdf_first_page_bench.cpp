// How long the manual viewer takes to show the first page: from opening the
// file in a SequentialPageWidget to the paint that draws the rendered page,
// against `mutool draw -o page.png -r DPI FILE 1` at the same resolution
// (start-up, render and PNG writing included there).
//
//   pdf_first_page_bench [--pdf FILE] [--rounds N] [--width W --height H]
//
// Without --pdf it writes a 12-page A4 test document (text and line art)
// into a temporary folder. The viewport is the manual page's at the design
// size (1920 x 1018) unless given. Rounds alternate viewer and mutool so that
// both see the same machine load; medians and their ratio are printed.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "Median.h"
#include "SequentialPageWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kTimeoutMs = 60000;

bool WriteSamplePdf(const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const QRectF page(0, 0, 595, 842);
    for (int i = 0; i < 12; ++i) {
        if (i > 0) writer.newPage();
        QFont title = painter.font();
        title.setPixelSize(28);
        painter.setFont(title);
        painter.drawText(QRectF(50, 40, 495, 40),
                         QStringLiteral("QLM4800 User Manual - chapter %1").arg(i + 1));
        QFont body = painter.font();
        body.setPixelSize(11);
        painter.setFont(body);
        for (int line = 0; line < 50; ++line) {
            painter.drawText(QPointF(50, 110 + line * 14),
                             QStringLiteral("Line %1: plug the tool in, choose the vehicle and trigger each "
                                            "sensor in turn, then read the results back.")
                                 .arg(line + 1));
        }
        painter.setPen(QPen(QColor(40, 60, 160), 0.5));
        for (int k = 0; k < 200; ++k)
            painter.drawLine(QPointF(50 + k * 2.4, 820), QPointF(545 - k * 2.4, 830));
    }
    return painter.end();
}

// Notes paints of the widget that come after its first page is in the cache.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(SequentialPageWidget* widget) : widget_(widget) {
        widget->installEventFilter(this);
    }
    int paintsWithPage = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && widget_->isCached(0)) ++paintsWithPage;
        return false;
    }

private:
    SequentialPageWidget* widget_;
};

// Milliseconds from opening to the first page painted; -1 on failure.
double ViewerRound(const QString& pdf, const QSize& viewport, qreal* dpi) {
    QElapsedTimer timer;
    timer.start();
    // As in the viewer: the pages in a scroll area of the viewport's size.
    QScrollArea area;
    area.setFrameShape(QFrame::NoFrame);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setFixedSize(viewport);
    auto* widget = new SequentialPageWidget(&area);
    widget->resize(viewport);
    area.setWidget(widget);
    PaintCounter counter(widget);
    if (!widget->openDocument(pdf, viewport, 0)) return -1;
    area.show();
    while (counter.paintsWithPage == 0) {
        if (timer.elapsed() > kTimeoutMs) return -1;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    *dpi = widget->screenResolution() * widget->zoom() * 72.0;
    return ms;
}

double MutoolRound(const QString& mutool, const QString& pdf, const QString& png, qreal dpi) {
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(mutool, {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-o"), png,
                           QStringLiteral("-r"), QString::number(dpi, 'f', 2), pdf, QStringLiteral("1")});
    if (!process.waitForFinished(kTimeoutMs) || process.exitCode() != 0) return -1;
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QString pdf;
    int rounds = 15;
    QSize viewport(1920, 1018);
    const QStringList args = application.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--pdf")
            pdf = args[i + 1];
        else if (args[i] == "--rounds")
            rounds = qMax(1, args[i + 1].toInt());
        else if (args[i] == "--width")
            viewport.setWidth(args[i + 1].toInt());
        else if (args[i] == "--height")
            viewport.setHeight(args[i + 1].toInt());
    }
    QTemporaryDir dir;
    if (pdf.isEmpty()) {
        pdf = dir.filePath(QStringLiteral("sample-manual.pdf"));
        if (!WriteSamplePdf(pdf)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(pdf));
            return 1;
        }
    }
    const QString mutool = QStandardPaths::findExecutable(QStringLiteral("mutool"));
    if (mutool.isEmpty()) std::fprintf(stderr, "mutool not found (package mupdf-tools): viewer only\n");

    std::vector<double> viewer, tool;
    qreal dpi = 96;
    // One round of each unmeasured: fonts, caches, the binary paged in.
    ViewerRound(pdf, viewport, &dpi);
    if (!mutool.isEmpty()) MutoolRound(mutool, pdf, dir.filePath("page.png"), dpi);
    for (int round = 0; round < rounds; ++round) {
        const double v = ViewerRound(pdf, viewport, &dpi);
        if (v < 0) {
            std::fprintf(stderr, "viewer round %d failed\n", round);
            return 1;
        }
        viewer.push_back(v);
        if (mutool.isEmpty()) continue;
        const double t = MutoolRound(mutool, pdf, dir.filePath("page.png"), dpi);
        if (t < 0) {
            std::fprintf(stderr, "mutool round %d failed\n", round);
            return 1;
        }
        tool.push_back(t);
    }
    std::printf("document  %s\nviewport  %dx%d, first page at %.1f dpi, %d rounds\n", qPrintable(pdf),
                viewport.width(), viewport.height(), dpi, rounds);
    std::printf("viewer (open, render on its thread, paint)  median %8.2f ms  min %8.2f ms\n", Median(viewer),
                *std::min_element(viewer.begin(), viewer.end()));
    if (!tool.empty()) {
        std::printf("mutool draw (process, render, PNG)          median %8.2f ms  min %8.2f ms\n",
                    Median(tool), *std::min_element(tool.begin(), tool.end()));
        std::printf("ratio viewer / mutool                        %.2f\n", Median(viewer) / Median(tool));
    }
    std::fflush(stdout);
    return 0;
}

// How long a screen of the module takes to appear: from the screen text
// reaching the diagnosis window (as the module's UpdateData delivers it) to
// the first paint of its view, in the main window of the design size.
//
//   diagnosis_paint_bench [benchmark flags]
//
// Run it on an X server of 1920x1080 for real sizes (DISPLAY); without one it
// uses the offscreen platform. Cases:
//   VehicleSelectPage  a new selection page (another VisualId each time). A
//                      new page waits 100 ms before it is built so that the
//                      old one can still answer; that wait is taken off.
//   MakeList300        a new make list of 300 makes in letter mode.
//   paint_ms           median time (manual time of the benchmark)
#include "AppPaths.h"
#include "BlockSelectView.h"
#include "DiagController.h"
#include "DiagnosisWindow.h"
#include "Skin.h"
#include "UIRecords.h"
#include "VehicleSelectView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTemporaryDir>

#include <string>

namespace {

constexpr int kPaintTimeoutMs = 5000;

// Notes the first paint of a widget of the watched class that is not the old one.
class PaintWatch : public QObject {
public:
    PaintWatch(const char* className, QObject* old) : className_(className), old_(old) {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && object != old_ && object->inherits(className_)) {
            painted_ = true;
        }
        return false;
    }

private:
    const char* className_;
    QObject* old_;
    bool painted_ = false;
};

struct Scene {
    QTemporaryDir dir;
    QMainWindow main;
    DiagnosisWindow* window = nullptr;

    Scene() {
        SetAppRootDirOverride(dir.path());
        qApp->setStyleSheet(ReadStyleSheet());
        main.setFixedSize(1200, 800);
        window = new DiagnosisWindow(&main);
        main.setCentralWidget(window);
        main.show();
        QCoreApplication::processEvents();
    }
    ~Scene() { SetAppRootDirOverride(QString()); }
};

UIButtonItem Button(int id, const char* label, bool focus = false) {
    UIButtonItem item;
    item.Id = id;
    item.Label = label;
    item.Focus = focus;
    return item;
}

std::string SelectPage(int n) {
    VehicleSelectInfo info;
    info.VisualId = n % 2 == 0 ? "0001000000000000" : "0001000000000001";
    info.TopButtons = {Button(101000000, "By vehicle", true), Button(103000000, "By OE part")};
    info.SellArea = {UITextItem{104000000, "Europe"}, UITextItem{104000001, "USA"}};
    info.CurrentSellArea = "USA";
    info.ManualSelect.Id = 101000000;
    info.ManualSelect.Items = {UISelectItem{101000001, "Make", "Land Rover", true},
                               UISelectItem{101000002, "Model", "Range Rover (L405)", true},
                               UISelectItem{101000003, "Year", "", true}};
    info.ManualSelect.BottomButtons = {Button(105000001, "Clear"), Button(105000002, "Confirm")};
    info.OESelect.Id = 103000000;
    return info.ToJson();
}

std::string MakeList(int n) {
    BlockSelectInfo info;
    info.VisualId = n % 2 == 0 ? "0001000100000000" : "0001000100000001";
    info.IsABCBar = true;
    for (int i = 0; i < 300; ++i) {
        info.Items.push_back(
            UITextItem{102000000 + i, std::string(1, char('A' + i % 26)) + "make " + std::to_string(i)});
    }
    return info.ToJson();
}

// Shows the screen and waits for the first paint of its view; the time in ms,
// or -1 when the view did not paint within the time-out.
double TimeToPaint(Scene& scene, const std::string& screen, const char* viewClass, QObject* old) {
    PaintWatch watch(viewClass, old);
    QElapsedTimer timer;
    timer.start();
    scene.window->OnUpdateUI(QString::fromStdString(screen));
    QDeadlineTimer deadline(kPaintTimeoutMs);
    while (!watch.Painted() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return watch.Painted() ? timer.nsecsElapsed() / 1e6 : -1.0;
}

void VehicleSelectPage(benchmark::State& state) {
    Scene scene;
    int n = 0;
    for (auto _ : state) {
        QObject* old = scene.window->PageView();
        const double ms = TimeToPaint(scene, SelectPage(n++), "VehicleSelectView", old);
        if (ms < 0) {
            state.SkipWithError("the page did not paint");
            break;
        }
        state.SetIterationTime((ms - DiagnosisWindow::kPageWaitMs) / 1000.0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void MakeList300(benchmark::State& state) {
    Scene scene;
    int n = 0;
    for (auto _ : state) {
        QObject* old = scene.window->DialogView();
        const double ms = TimeToPaint(scene, MakeList(n++), "BlockSelectView", old);
        if (ms < 0) {
            state.SkipWithError("the list did not paint");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

BENCHMARK(VehicleSelectPage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(MakeList300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    DiagController::PublishScreenSize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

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
//   ActivationResultsCar    the activation page turning from its guide to the
//                      results of five sensors on the car picture (the module's
//                      results screen updates the page it already shows);
//                      new results each time, until a wheel panel has painted.
//   ActivationResultsTable  the same for an OE part's table of five rows.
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
        if (painted_ || event->type() != QEvent::Paint || object == old_) return false;
        // A scroll area (a table) paints in its viewport.
        const bool ofClass = object->inherits(className_) ||
                             (object->parent() != nullptr && object->parent()->inherits(className_));
        if (ofClass) painted_ = true;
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

// An activation screen of the given wheel layout (4: the OE table): the guide
// (five hint pages) or, with a reading number, five read wheels.
std::string ActivationScreen(int wheelType, int reading) {
    ActiveSensorInfo info;
    info.VisualId = wheelType == 4 ? "0007000100000000" : "0007000000000000";
    info.Title = "Arden>Trailmaster>2016";
    info.WheelType = wheelType;
    info.ColumnWidthRatio = {30, 20, 20, 15, 15};
    info.TopButtons = {Button(700010001, "Activate", true), Button(800010001, "Program"),
                       Button(900010001, "Relearn guide")};
    info.BottomButtons = {Button(700010009, "Favourite"), Button(700010010, "Read results"),
                          Button(700010011, "Back")};
    if (reading < 0) {
        for (int page = 1; page <= 5; ++page) {
            info.Message.push_back(UIMessageItem{page, "<p>Step " + std::to_string(page) + "</p>", ""});
        }
        return info.ToJson();
    }
    for (int position = 0; position < 5; ++position) {
        ActivateWheelItem wheel;
        wheel.Id = 700010002 + position;
        wheel.WheelPos = position;
        wheel.SensorState = true;
        wheel.ActivateId = "1A2B3C" + std::to_string(40 + position);
        wheel.SensorFreq = "315MHz";
        wheel.SensorPress = std::to_string(220 + (reading + position) % 30);
        wheel.SensorTemprature = std::to_string(20 + position);
        wheel.SensorBs = position == 2 ? "Low" : "OK";
        wheel.PressureType = 0;
        wheel.BatteryType = position == 2 ? 1 : 0;
        info.Items.push_back(wheel);
    }
    return info.ToJson();
}

void ActivationResults(benchmark::State& state, int wheelType, const char* paintedClass) {
    Scene scene;
    int reading = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh page in its guide form each time: the results form is built once per page.
        scene.window->OnUpdateUI(QString::fromStdString(SelectPage(reading)));
        scene.window->OnUpdateUI(QString::fromStdString(ActivationScreen(wheelType, -1)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const double ms = TimeToPaint(scene, ActivationScreen(wheelType, reading++), paintedClass, nullptr);
        if (ms < 0) {
            state.SkipWithError("the results did not paint");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

void ActivationResultsCar(benchmark::State& state) {
    ActivationResults(state, 1, "WheelInfoWidget");
}

void ActivationResultsTable(benchmark::State& state) {
    ActivationResults(state, 4, "KSTableView");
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

BENCHMARK(ActivationResultsCar)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(ActivationResultsTable)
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

// diagnosis_screenshots OUTDIR: the program's main window driven through the
// diagnosis with the real module and the device emulator, saving a picture of
// each screen a technician meets (the selection page with its tabs, empty and
// chosen, the VIN page with a typed VIN, the selection it fills and a refused
// VIN, the make list with a search, the year list, the OE part list, the
// preparation progress), then a message box with its picture and the input
// box shown over the page. Run it on an X server of the size to look at:
//
//   xvfb-run -a -s "-screen 0 1366x768x24" bin/diagnosis_screenshots /tmp/shots
#include <QLabel>
#include "BlockSelectView.h"
#include "DiagController.h"
#include "DiagnosisWindow.h"
#include "EmulatorProcess.h"
#include "LineEdit.h"
#include "MainWindow.h"
#include "ManualSelectView.h"
#include "OESelectView.h"
#include "ProgressView.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "SessionBus.h"
#include "ShellTestSupport.h"
#include "Skin.h"
#include "TempAppDir.h"
#include "UIRecords.h"
#include "VehicleLine.h"
#include "VehicleSelectView.h"
#include "VINSelectView.h"

#include <QLineEdit>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

// Drives the real main window through vehicle selection and into device preparation, saving a
// full-screen PNG at each stop and printing its path. It then feeds two screen records straight
// into the diagnosis window to picture a message with an image and the sensor ID input box. The
// helpers share the output directory and the window through globals, and main sets g_outDir before
// the first Shot. Each stage waits up to kTimeoutMs for the widget it needs. If that widget never
// shows, main ends through Fail with exit code 1.
constexpr int kTimeoutMs = 20000;

QString g_outDir;
MainWindow* g_window = nullptr;

// Grabbing window 0 captures the whole primary screen rather than one widget, so dialogs drawn as
// separate top-level windows also appear in the picture.
void Shot(const QString& name) {
    QTest::qWait(300);  // let the page settle and paint
    const QString path = g_outDir + QLatin1Char('/') + name + QStringLiteral(".png");
    QScreen* screen = QGuiApplication::primaryScreen();
    screen->grabWindow(0).save(path);
    std::printf("%s\n", qPrintable(path));
}

// Polls until a visible widget of type T exists and returns it. Returns nullptr once kTimeoutMs
// passes without one.
template <typename T>
T* WaitVisible() {
    T* found = nullptr;
    shelltest::WaitFor([&] { return (found = shelltest::FindVisible<T>()) != nullptr; }, kTimeoutMs);
    return found;
}

// A choice counts as taken once no list dialog is visible. Returns false if a list is still up
// after kTimeoutMs.
bool WaitListGone() {
    return shelltest::WaitFor([] { return shelltest::FindVisible<BlockSelectView>() == nullptr; },
                              kTimeoutMs);
}

// Prefers the first visible choice in the lettered rows, so entries hidden by a search are
// skipped. Otherwise it falls back to the first flat button, with no visibility test.
QPushButton* FirstChoice(BlockSelectView* list) {
    for (VehicleLine* line : list->Lines()) {
        for (QPushButton* item : line->Items()) {
            if (item->isVisible()) return item;
        }
    }
    return list->FlatButtons().isEmpty() ? nullptr : list->FlatButtons().first();
}

// An empty selection step shows "+" on its button, so the first enabled, visible "+" is the next
// step to fill. Once a make is chosen, its button shows the make's name, so the next call lands on
// the following step.
QPushButton* OpenStep(QWidget* page) {
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->isEnabled() && button->isVisible() && button->text() == QLatin1String("+")) return button;
    }
    return nullptr;
}

// Returns false at the first stage that finds nothing, which lets the caller report which choice
// failed. The search is typed before the list is pictured, so the shot shows the filtered list.
bool ChooseFirst(QWidget* page, const QString& listShot = QString(), const QString& search = QString()) {
    QPushButton* open = OpenStep(page);
    if (open == nullptr) return false;
    open->click();
    BlockSelectView* list = WaitVisible<BlockSelectView>();
    if (list == nullptr) return false;
    if (!search.isEmpty()) QTest::keyClicks(list->SearchEdit(), search);
    if (!listShot.isEmpty()) Shot(listShot);
    QPushButton* choice = FirstChoice(list);
    if (choice == nullptr) return false;
    choice->click();
    return WaitListGone();
}

int Fail(const char* what) {
    std::fprintf(stderr, "diagnosis_screenshots: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    RunWithoutSessionBus();
    // This attribute must be set before QApplication is constructed. With scaling off, each pixel
    // in a picture is one pixel of the X screen.
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication application(argc, argv);
    DiagController::PublishScreenSize();
    // QApplication's constructor removes the options Qt recognises from argc and argv, so this
    // check sees only the remaining arguments.
    if (argc < 2) return Fail("usage: diagnosis_screenshots OUTDIR");
    g_outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_outDir);

    TempAppDir app;
    // The temporary application directory gets a link to the Vehicles data, so the module finds
    // its data there. The run stops if the link cannot be made.
    if (!QFile::link(QStringLiteral(QLM_APP_DIR "/Vehicles"), app.FilePath("/Vehicles")))
        return Fail("no Vehicles");
    EmulatorProcess emulator;
    if (!emulator.StartAsPort()) return Fail("emulator did not start");
    application.setStyleSheet(ReadStyleSheet());

    g_window = new MainWindow;
    g_window->show();
    VehicleSelectView* page = WaitVisible<VehicleSelectView>();
    if (page == nullptr) return Fail("no selection page");
    Shot(QStringLiteral("select-manual-empty"));

    // VIN page: a VIN typed as a scanner types it, then Enter; the manual page comes back filled.
    if (page->Tab(VehicleSelectView::kVinPage) != nullptr) {
        QTest::mouseClick(page->Tab(VehicleSelectView::kVinPage), Qt::LeftButton);
        if (!shelltest::WaitFor([&] { return page->VinPage() != nullptr && page->VinPage()->isVisible(); },
                                kTimeoutMs)) {
            return Fail("no VIN page");
        }
        Shot(QStringLiteral("select-vin-empty"));
        // keyClicks sends one key event per character, as a scanner does, so the entry's own
        // filtering and length limit apply.
        QTest::keyClicks(page->VinPage()->Entry(), QStringLiteral("5ADR15AB3CP000123"));
        Shot(QStringLiteral("select-vin-typed"));
        QTest::keyClick(page->VinPage()->Entry(), Qt::Key_Return);
        if (!shelltest::WaitFor([&] { return page->ManualPage() != nullptr && page->ManualPage()->isVisible(); },
                                kTimeoutMs)) {
            return Fail("no manual page after the VIN");
        }
        Shot(QStringLiteral("select-vin-filled"));
        // A VIN with one character misread: the check-digit box.
        QTest::mouseClick(page->Tab(VehicleSelectView::kVinPage), Qt::LeftButton);
        shelltest::WaitFor([&] { return page->VinPage()->isVisible(); }, kTimeoutMs);
        // setText replaces the VIN still in the entry, whereas keyClicks would append to it. This
        // VIN differs from the first only in its last character.
        page->VinPage()->Entry()->setText(QStringLiteral("5ADR15AB3CP000124"));
        QTest::keyClick(page->VinPage()->Entry(), Qt::Key_Return);
        // The box raised over the page hides the selection view. Waiting for that lets the box be
        // on screen for the next picture.
        shelltest::WaitFor([] { return shelltest::FindVisible<VehicleSelectView>() == nullptr; }, kTimeoutMs);
        Shot(QStringLiteral("vin-check-digit-box"));
        // Pressing the box's Back button returns to the selection. If no diagnosis dialog is
        // found, nothing is pressed and the following wait decides the outcome.
        auto* diagnosis = shelltest::FindVisible<DiagnosisWindow>();
        if (diagnosis != nullptr && diagnosis->DialogView() != nullptr) {
            for (QPushButton* button : diagnosis->DialogView()->findChildren<QPushButton*>()) {
                if (button->text() == QLatin1String("Back") && button->isVisible()) {
                    button->click();
                    break;
                }
            }
        }
        // The page is looked up again rather than reused, because the earlier view was hidden
        // while the box was up.
        page = WaitVisible<VehicleSelectView>();
        if (page == nullptr) return Fail("no selection after the box");
        QTest::mouseClick(page->Tab(VehicleSelectView::kManualPage), Qt::LeftButton);
        shelltest::WaitFor([&] { return page->ManualPage()->isVisible(); }, kTimeoutMs);
        // The first bottom button is Clear. The wait holds until an empty "+" step is back, so the
        // tour through the lists starts from empty steps.
        page->BottomButtons().at(0)->click();  // clear, for the tour by the lists
        shelltest::WaitFor([&] { return OpenStep(page->ManualPage()) != nullptr; }, kTimeoutMs);
    }

    // OE page: make and part from their lists.
    QTest::mouseClick(page->Tab(VehicleSelectView::kOePage), Qt::LeftButton);
    if (!shelltest::WaitFor([&] { return page->OEPage() != nullptr && page->OEPage()->isVisible(); },
                            kTimeoutMs)) {
        return Fail("no OE page");
    }
    Shot(QStringLiteral("select-oe-empty"));
    // Two calls in a row fill the make and then the part number, because OpenStep always takes the
    // first empty step.
    if (!ChooseFirst(page->OEPage(), QStringLiteral("oe-make-list"))) return Fail("OE make");
    if (!ChooseFirst(page->OEPage(), QStringLiteral("oe-part-list"))) return Fail("OE part");
    Shot(QStringLiteral("select-oe-chosen"));

    // Manual page: make (with a search), model, year.
    QTest::mouseClick(page->Tab(VehicleSelectView::kManualPage), Qt::LeftButton);
    shelltest::WaitFor([&] { return page->ManualPage()->isVisible(); }, kTimeoutMs);
    QPushButton* make = OpenStep(page->ManualPage());
    if (make == nullptr) return Fail("no make step");
    make->click();
    BlockSelectView* makes = WaitVisible<BlockSelectView>();
    if (makes == nullptr) return Fail("no make list");
    Shot(QStringLiteral("make-list"));
    QTest::keyClicks(makes->SearchEdit(), QStringLiteral("ar"));
    Shot(QStringLiteral("make-list-search"));
    g_window->repaint();
    Shot(QStringLiteral("make-list-search-repainted"));
    // FirstChoice skips the choices the search hid, so the make clicked here is one that matches
    // "ar".
    FirstChoice(makes)->click();
    WaitListGone();
    if (!ChooseFirst(page->ManualPage(), QStringLiteral("model-list"))) return Fail("model");
    if (!ChooseFirst(page->ManualPage(), QStringLiteral("year-list"))) return Fail("year");
    Shot(QStringLiteral("select-manual-chosen"));

    PushButton* confirm = page->BottomButtons().at(1);
    shelltest::WaitFor([&] { return confirm->isEnabled(); }, kTimeoutMs);
    confirm->click();
    if (WaitVisible<ProgressView>() == nullptr) return Fail("no progress");
    Shot(QStringLiteral("progress"));
    // The predicate never holds, so this wait runs to its full 1500 ms with events processed; the
    // next picture therefore shows later progress.
    shelltest::WaitFor([] { return false; }, 1500);
    Shot(QStringLiteral("progress-later"));
    // Printing the label's width next to its preferred width shows whether the message text was
    // cut off.
    if (auto* progress = shelltest::FindVisible<ProgressView>()) {
        std::printf("message label %d hint %d text %s\n", progress->MessageLabel()->width(),
                    progress->MessageLabel()->sizeHint().width(),
                    qPrintable(progress->MessageLabel()->text()));
    }

    // Screens this flows do not reach yet, shown the way the module would send them.
    auto* diagnosis = shelltest::FindVisible<DiagnosisWindow>();
    // These records go to OnUpdateUI as the JSON text the module would send. The picture path
    // points into the Vehicles data linked into the temporary directory.
    MessageBoxInfo message;
    message.VisualId = "0004000000000007";
    message.Message = "Is the sensor ID 1A2B3C4D?\nPlace the sensor next to the QLM4800.";
    message.FilePath = (app.Path() + QStringLiteral("/Vehicles/TPMS/Res/Picture/sensor.png")).toStdString();
    message.BottomButtons = {UIButtonItem{400000006, "Yes", false, true},
                             UIButtonItem{400000007, "No", false, true}};
    diagnosis->OnUpdateUI(QString::fromStdString(message.ToJson()));
    Shot(QStringLiteral("message-picture"));
    InputBoxInfo input;
    input.VisualId = "0005000000000003";
    input.Hex = "Hexadecimal";
    input.Dec = "Decimal";
    input.Inputs.InputLength = 8;
    input.Inputs.BottomButtons = {UIButtonItem{500000001, "OK", false, true}};
    diagnosis->OnUpdateUI(QString::fromStdString(input.ToJson()));
    Shot(QStringLiteral("input-box"));

    delete g_window;
    emulator.Process().terminate();
    return 0;
}

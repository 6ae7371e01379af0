// The program's main window on an X server of 1920x1080 with the real vehicle
// module and the device emulator: once the device is plugged in the home
// window opens the diagnosis, the technician picks make, model and year from
// the lists, the confirm button follows the device being pulled out and
// plugged in again, the preparation progress follows every upload step and
// the module moves on to the activation screen. On every later plug-in the
// module reads the sensors and the home window reads the device's versions,
// both through the one link, while the window keeps repainting.
#include "ActivateInfoModel.h"
#include "AutoProgramView.h"
#include "BlockSelectView.h"
#include "CarWidget_RE.h"
#include "CloneProgramView.h"
#include "DiagController.h"
#include "DiagnosisEndToEndFixture.h"
#include "DiagnosisWindow.h"
#include "EmulatorProcess.h"
#include "FuncButton.h"
#include "InputBoxView.h"
#include "KSTableView.h"
#include "MainWindow.h"
#include "ManualSelectView.h"
#include "MessageDiagDialog.h"
#include "OESelectView.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ProgramModels.h"
#include "ProgramView.h"
#include "ProgressBar.h"
#include "ProgressView.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "SensorActivateView.h"
#include "ShellTestSupport.h"
#include "Skin.h"
#include "StudyGuideInfoView.h"
#include "StudyGuideView.h"
#include "SupportVehicleInfoModel.h"
#include "SupportVehicleView.h"
#include "TempAppDir.h"
#include "VINSelectView.h"
#include "TitlePanel.h"
#include "UIRecords.h"
#include "VehicleLine.h"
#include "VehicleSelectView.h"
#include "WheelInfoWidget.h"

#include <QApplication>
#include <QTest>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <ostream>


namespace {

using e2e::DiagnosisEndToEndTest;
using e2e::kScreenTimeoutMs;

TEST_F(DiagnosisEndToEndTest, ChooseAVehiclePrepareTheDeviceAndReachTheActivation) {
    ASSERT_NO_FATAL_FAILURE(Open());
    PushButton* confirm = ChooseVehicle();
    ASSERT_NE(confirm, nullptr);

    ASSERT_TRUE(emulator.Unplug());
    EXPECT_TRUE(shelltest::WaitFor([&] { return !confirm->isEnabled(); }, kScreenTimeoutMs));
    ASSERT_TRUE(emulator.Plug());
    EXPECT_TRUE(shelltest::WaitFor([&] { return confirm->isEnabled(); }, kScreenTimeoutMs));

    confirm->click();
    ASSERT_TRUE(shelltest::WaitFor([] { return shelltest::FindVisible<ProgressView>() != nullptr; },
                                   kScreenTimeoutMs));
    EXPECT_TRUE(shelltest::WaitFor([&] { return screens.contains(QStringLiteral("ActiveSensor")); },
                                   kScreenTimeoutMs))
        << screens.join(' ').toStdString();
    // The module sends the preparation screen before each upload step and
    // moves on to the activation screen once the last step is through.
    ASSERT_FALSE(percents.isEmpty());
    EXPECT_EQ(percents.first(), 0);
    for (int i = 1; i < percents.size(); ++i) EXPECT_GT(percents.at(i), percents.at(i - 1));
    // The activation page takes over from the preparation: the guide, and no
    // dialog left over it.
    ASSERT_TRUE(shelltest::WaitFor([] { return shelltest::FindVisible<SensorActivateView>() != nullptr; },
                                   kScreenTimeoutMs));
    EXPECT_FALSE(shelltest::FindVisible<SensorActivateView>()->ShowsResults());
    EXPECT_EQ(diagnosis->DialogView(), nullptr);
    EXPECT_EQ(diagnosis->graphicsEffect(), nullptr);
}

// A VIN typed into the VIN page the way a barcode scanner types it (the
// characters, then Enter into whatever has the focus): the module answers
// with the manual page filled with make, model and year, and its confirm
// button leads to the preparation as after a choice from the lists.
TEST_F(DiagnosisEndToEndTest, AScannedVinFillsTheSelectionAndItsConfirmPreparesTheDevice) {
    ASSERT_NO_FATAL_FAILURE(Open());
    auto* page = shelltest::FindVisible<VehicleSelectView>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->Tab(VehicleSelectView::kVinPage), nullptr);
    page->Tab(VehicleSelectView::kVinPage)->click();
    ASSERT_TRUE(shelltest::WaitFor([&] { return page->VinPage() != nullptr && page->VinPage()->isVisible(); },
                                   kScreenTimeoutMs));
    // The page hands the focus to its entry; the window is active, as a window
    // manager makes the window the technician works in.
    ASSERT_TRUE(shelltest::WaitFor([&] { return page->window()->focusWidget() == page->VinPage()->Entry(); },
                                   kScreenTimeoutMs));
    QApplication::setActiveWindow(page->window());
    ASSERT_TRUE(shelltest::WaitFor([&] { return QApplication::focusWidget() == page->VinPage()->Entry(); },
                                   kScreenTimeoutMs));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5adr15ab-3cp000123"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    ASSERT_TRUE(shelltest::WaitFor([&] { return page->ManualPage() != nullptr && page->ManualPage()->isVisible(); },
                                   kScreenTimeoutMs));
    ManualSelectView* manual = page->ManualPage();
    ASSERT_TRUE(shelltest::WaitFor([&] { return manual->StepButton(100000103)->text() == QLatin1String("2012"); },
                                   kScreenTimeoutMs));
    EXPECT_EQ(manual->StepButton(100000101)->text(), QStringLiteral("Arden"));
    EXPECT_EQ(manual->StepButton(100000102)->text(), QStringLiteral("Ridgeline 1500"));
    EXPECT_TRUE(page->Tab(VehicleSelectView::kManualPage)->isChecked());
    PushButton* confirm = page->BottomButtons().at(1);
    ASSERT_TRUE(shelltest::WaitFor([&] { return confirm->isVisible() && confirm->isEnabled(); }, kScreenTimeoutMs));

    confirm->click();
    EXPECT_TRUE(shelltest::WaitFor([&] { return screens.contains(QStringLiteral("ActiveSensor")); },
                                   kScreenTimeoutMs))
        << screens.join(' ').toStdString();
    ASSERT_FALSE(percents.isEmpty());
    EXPECT_EQ(percents.first(), 0);
}

// The activation screen with the emulator's first wheel, sent while the
// device is present (the read button enabled): the module's read after a
// plug-in, not a screen of the removal before it.
bool ShowsReadResults(const QString& text) {
    ActiveSensorInfo screen;
    if (!screen.FromJson(text.toStdString())) return false;
    bool readEnabled = false;
    for (const UIButtonItem& button : screen.BottomButtons) {
        if (button.Label == "Read results") readEnabled = button.Enable;
    }
    bool wheelRead = false;
    for (const ActivateWheelItem& row : screen.Items) {
        if (row.ActivateId == "1A2B3C01") wheelRead = true;
    }
    return readEnabled && wheelRead;
}

// Longest time the window may go without handling its events: beyond it a
// technician sees a hung window.
constexpr qint64 kLongestGuiGapMs = 100;
constexpr int kPlugInRounds = 10;

// Turns of the GUI thread's event loop, and the longest time between two
// while measuring.
class GuiGapMeter {
public:
    GuiGapMeter() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (measuring_) longest_ = qMax(longest_, clock_.restart());
        });
        timer_.start();
    }
    void Begin() {
        measuring_ = true;
        clock_.start();
    }
    void End() { measuring_ = false; }
    qint64 Longest() const { return longest_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    bool measuring_ = false;
    qint64 longest_ = 0;
};

// The device answers every request late (200 ms), as a busy tool does: a
// version query on the GUI thread shows up as a frozen window, one that
// shares the port with the module's read as a lost read or lost versions.
TEST_F(DiagnosisEndToEndTest, EveryPlugInBringsTheSensorReadAndTheVersionsWithoutFreezingTheWindow) {
    ASSERT_NO_FATAL_FAILURE(Open(QStringLiteral(
        R"({"device": {"bootVersion": "V1.00.007", "firmwareVersion": "V2.03.019"},)"
        R"( "faults": {"delay": {"ms": 200}}})")));
    PushButton* confirm = ChooseVehicle();
    ASSERT_NE(confirm, nullptr);
    confirm->click();
    ASSERT_TRUE(shelltest::WaitFor([&] { return screens.contains(QStringLiteral("ActiveSensor")); },
                                   kScreenTimeoutMs))
        << screens.join(' ').toStdString();

    const QString boot = QString::fromLatin1(PreferenceKeys::kBootVersion);
    const QString firmware = QString::fromLatin1(PreferenceKeys::kFirmwareVersion);
    GuiGapMeter meter;
    for (int round = 0; round < kPlugInRounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(emulator.Unplug());
        ASSERT_TRUE(shelltest::WaitFor([&] { return GetPreferenceString(boot, QStringLiteral("?")).isEmpty(); },
                                       kScreenTimeoutMs));
        const int before = screenTexts.size();
        meter.Begin();
        ASSERT_TRUE(emulator.Plug());
        auto readArrived = [&] {
            for (int i = before; i < screenTexts.size(); ++i) {
                if (ShowsReadResults(screenTexts.at(i))) return true;
            }
            return false;
        };
        EXPECT_TRUE(shelltest::WaitFor(readArrived, kScreenTimeoutMs))
            << screens.mid(before).join(' ').toStdString();
        EXPECT_TRUE(shelltest::WaitFor(
            [&] { return GetPreferenceString(firmware, QString()) == QLatin1String("V2.03.019"); },
            kScreenTimeoutMs));
        EXPECT_EQ(GetPreferenceString(boot, QString()), QStringLiteral("V1.00.007"));
        meter.End();
    }
    EXPECT_LE(meter.Longest(), kLongestGuiGapMs);
}

// ---- the activation results ---------------------------------------------------------------

// Sensors the emulator has read: one battery low (position 2), one pressure
// out of range (position 3).
constexpr char kFiveSensors[] = R"({"wheels": [
  {"pos": 0, "id": "1A2B3C4D", "pressure": 235, "temperature": 24, "battery": 1},
  {"pos": 1, "id": "1A2B3C5E", "pressure": 232, "temperature": 25, "battery": 1},
  {"pos": 2, "id": "1A2B3C6F", "pressure": 228, "temperature": 23, "battery": 0},
  {"pos": 3, "id": "1A2B3C70", "pressure": 150, "temperature": 26, "battery": 1},
  {"pos": 4, "id": "1A2B3C81", "pressure": 240, "temperature": 22, "battery": 1}]})";
constexpr char kSixSensors[] = R"({"wheels": [
  {"pos": 0, "id": "1A2B3C4D", "pressure": 235, "temperature": 24, "battery": 1},
  {"pos": 1, "id": "1A2B3C5E", "pressure": 232, "temperature": 25, "battery": 1},
  {"pos": 2, "id": "1A2B3C6F", "pressure": 228, "temperature": 23, "battery": 0},
  {"pos": 3, "id": "1A2B3C70", "pressure": 150, "temperature": 26, "battery": 1},
  {"pos": 5, "id": "1A2B3C92", "pressure": 236, "temperature": 24, "battery": 1},
  {"pos": 6, "id": "1A2B3CA3", "pressure": 233, "temperature": 24, "battery": 1}]})";

struct ActivationCase {
    const char* name;
    const char* make;  // nullptr: by OE part
    const char* model;
    const char* year;
    const char* part;
    const char* scenario;
    int wheelButtons;  // on the car picture; 0: the table instead
};

void PrintTo(const ActivationCase& c, std::ostream* out) {
    *out << c.name;
}

class ActivationEndToEndTest : public DiagnosisEndToEndTest,
                               public ::testing::WithParamInterface<ActivationCase> {};

// The vehicle is chosen and prepared, the guide shows; the technician takes
// the device round the car and plugs it in again: the results appear on the
// car picture (red where the sensor says so) or, for an OE part, in the table.
TEST_P(ActivationEndToEndTest, TheGuideThenTheResultsAfterUnplugAndPlug) {
    const ActivationCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(QString::fromLatin1(c.scenario)));
    PushButton* confirm = c.make != nullptr ? ChooseVehicle(c.make, c.model, c.year) : ChooseOePart(c.part);
    ASSERT_NE(confirm, nullptr) << screens.join(' ').toStdString();
    confirm->click();
    ASSERT_TRUE(shelltest::WaitFor([] { return shelltest::FindVisible<SensorActivateView>() != nullptr; },
                                   kScreenTimeoutMs))
        << screens.join(' ').toStdString();
    auto* view = shelltest::FindVisible<SensorActivateView>();
    EXPECT_FALSE(view->ShowsResults());
    EXPECT_FALSE(view->TextLabel()->text().isEmpty());

    const QString boot = QString::fromLatin1(PreferenceKeys::kBootVersion);
    ASSERT_TRUE(emulator.Unplug());
    ASSERT_TRUE(shelltest::WaitFor([&] { return GetPreferenceString(boot, QStringLiteral("?")).isEmpty(); },
                                   kScreenTimeoutMs));
    ASSERT_TRUE(emulator.Plug());
    ASSERT_TRUE(shelltest::WaitFor(
        [] {
            auto* shown = shelltest::FindVisible<SensorActivateView>();
            return shown != nullptr && shown->ShowsResults();
        },
        kScreenTimeoutMs))
        << screens.join(' ').toStdString();
    view = shelltest::FindVisible<SensorActivateView>();

    if (c.wheelButtons > 0) {
        ASSERT_NE(view->Car(), nullptr);
        EXPECT_TRUE(shelltest::WaitFor([&] { return view->Car()->isVisible(); }, kScreenTimeoutMs));
        EXPECT_EQ(view->Car()->WheelButtons().size(), c.wheelButtons);
        ASSERT_NE(view->Car()->Panel(0), nullptr);
        EXPECT_TRUE(view->Car()->Panel(0)->IdLabel()->text().contains(QLatin1String("1A2B3C4D")));
        ASSERT_NE(view->Car()->Panel(2), nullptr);
        EXPECT_TRUE(view->Car()->Panel(2)->BatteryLabel()->styleSheet().contains(QLatin1String("red")));
        EXPECT_FALSE(view->Car()->Panel(2)->PressureLabel()->styleSheet().contains(QLatin1String("red")));
        ASSERT_NE(view->Car()->Panel(3), nullptr);
        EXPECT_TRUE(view->Car()->Panel(3)->PressureLabel()->styleSheet().contains(QLatin1String("red")));
    } else {
        ASSERT_NE(view->Table(), nullptr);
        EXPECT_TRUE(shelltest::WaitFor([&] { return view->Table()->isVisible(); }, kScreenTimeoutMs));
        ASSERT_GE(view->Model()->rowCount(), 4);
        // The wheel's name, then its sensor's ID.
        EXPECT_TRUE(view->Model()->index(0, ActivateInfoModel::kIdColumn).data().toString().endsWith(
            QLatin1String(" 1A2B3C4D")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Vehicles, ActivationEndToEndTest,
    ::testing::Values(
        ActivationCase{"FiveWheels", "Arden", "Trailmaster", "2016", nullptr, kFiveSensors, 5},
        ActivationCase{"SixWheels", "Arden", "Ridgeline 3500 DRW", "2015", nullptr, kSixSensors, 6},
        ActivationCase{"OePart", nullptr, nullptr, nullptr, "AR-315-1110", kFiveSensors, 0}),
    [](const ::testing::TestParamInfo<ActivationCase>& info) { return std::string(info.param.name); });

// ---- relearn guide and supported vehicles -------------------------------------------------

template <typename View>
View* WaitForPage() {
    View* view = nullptr;
    shelltest::WaitFor([&] { return (view = shelltest::FindVisible<View>()) != nullptr; }, kScreenTimeoutMs);
    return view;
}

// The page's back control (the title panel's arrow).
void PressBack(DiagBaseView* view) {
    ASSERT_NE(view->Title(), nullptr);
    view->Title()->BackButton()->click();
}

// From the activation page to the vehicle's relearn guide; a topic's text in
// its dialog, which the back control closes again.
TEST_F(DiagnosisEndToEndTest, TheRelearnGuideAndATopic) {
    ASSERT_NO_FATAL_FAILURE(Open(QString::fromLatin1(kFiveSensors)));
    PushButton* confirm = ChooseVehicle("Arden", "Trailmaster", "2016");
    ASSERT_NE(confirm, nullptr);
    confirm->click();
    auto* activation = WaitForPage<SensorActivateView>();
    ASSERT_NE(activation, nullptr) << screens.join(' ').toStdString();
    ASSERT_EQ(activation->TopButtons().size(), 3);
    activation->TopButtons().at(2)->click();

    auto* guide = WaitForPage<StudyGuideView>();
    ASSERT_NE(guide, nullptr) << screens.join(' ').toStdString();
    ASSERT_FALSE(guide->ItemButtons().isEmpty());
    EXPECT_NE(guide->Car(), nullptr);
    guide->ItemButtons().first()->click();
    ASSERT_TRUE(shelltest::WaitFor([&] { return qobject_cast<StudyGuideInfoView*>(diagnosis->DialogView()) != nullptr; },
                                   kScreenTimeoutMs))
        << screens.join(' ').toStdString();
    auto* topic = qobject_cast<StudyGuideInfoView*>(diagnosis->DialogView());
    EXPECT_TRUE(topic->isVisible());
    EXPECT_NE(diagnosis->graphicsEffect(), nullptr);
    topic->OnBackBtnClicked();
    EXPECT_TRUE(shelltest::WaitFor([&] { return diagnosis->DialogView() == nullptr; }, kScreenTimeoutMs));
    EXPECT_EQ(shelltest::FindVisible<StudyGuideView>(), guide) << "the guide page stays";
}

// An OE part: the vehicles it fits, one of them opened, back to the list and
// back to the selection with the part still chosen.
TEST_F(DiagnosisEndToEndTest, AnOePartsSupportedVehiclesOneOpenedAndBack) {
    ASSERT_NO_FATAL_FAILURE(Open(QString::fromLatin1(kFiveSensors)));
    PushButton* confirm = ChooseOePart("AR-315-1110");
    ASSERT_NE(confirm, nullptr);
    confirm->click();
    auto* activation = WaitForPage<SensorActivateView>();
    ASSERT_NE(activation, nullptr) << screens.join(' ').toStdString();
    activation->TopButtons().at(2)->click();

    auto* list = WaitForPage<SupportVehicleView>();
    ASSERT_NE(list, nullptr) << screens.join(' ').toStdString();
    ASSERT_TRUE(shelltest::WaitFor([&] { return list->Model()->rowCount() == 12; }, kScreenTimeoutMs));
    const QModelIndex second = list->Model()->index(1, 0);
    QTest::mouseClick(list->Table()->viewport(), Qt::LeftButton, {},
                      list->Table()->visualRect(second).center());
    ASSERT_FALSE(list->BottomButtons().isEmpty());
    list->BottomButtons().first()->click();  // "Open"

    ASSERT_TRUE(shelltest::WaitFor(
        [&] {
            auto* page = shelltest::FindVisible<SensorActivateView>();
            return page != nullptr && page->VisualId() == QLatin1String("0007000000000000");
        },
        kScreenTimeoutMs))
        << screens.join(' ').toStdString();
    const auto* opened = dynamic_cast<const ActiveSensorInfo*>(diagnosis->CurrentPageRecord());
    ASSERT_NE(opened, nullptr);
    const QString title = QString::fromStdString(opened->Title);
    EXPECT_TRUE(title.startsWith(QLatin1String("Arden>"))) << title.toStdString();

    ASSERT_NO_FATAL_FAILURE(PressBack(shelltest::FindVisible<SensorActivateView>()));
    list = WaitForPage<SupportVehicleView>();
    ASSERT_NE(list, nullptr) << screens.join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(PressBack(list));
    auto* selection = WaitForPage<VehicleSelectView>();
    ASSERT_NE(selection, nullptr) << screens.join(' ').toStdString();
    EXPECT_TRUE(selection->OEPage()->isVisible());
}

// ---- programming ---------------------------------------------------------------------------

// The four wheels the emulator has read, and quick programming runs.
constexpr char kProgramming[] = R"({"programming": {"progress": [50], "intervalMs": 20,
  "createdIds": ["0A000001", "0A000002", "0A000003"]},
  "wheels": [
  {"pos": 0, "id": "1A2B3C01", "pressure": 235, "temperature": 24, "battery": 1},
  {"pos": 1, "id": "1A2B3C02", "pressure": 232, "temperature": 25, "battery": 1},
  {"pos": 2, "id": "1A2B3C03", "pressure": 228, "temperature": 23, "battery": 1},
  {"pos": 3, "id": "1A2B3C04", "pressure": 241, "temperature": 26, "battery": 1}]})";
// The program button of each mode: typed ID, copied ID, created IDs.
constexpr int kProgramTypedButton = 800010012;
constexpr int kProgramCopyButton = 800010013;
constexpr int kProgramCreatedButton = 800010014;
constexpr char kTooManySensors[] = R"({"programming": {"intervalMs": 20, "firstStatus": "tooManySensors"}})";

class ProgrammingEndToEndTest : public DiagnosisEndToEndTest {
protected:
    // The usual vehicle prepared, its sensors read after unplug and plug, and
    // the programming page open.
    ProgramView* OpenProgramming(const char* scenario) {
        Open(QString::fromLatin1(scenario));
        PushButton* confirm = ChooseVehicle("Arden", "Ridgeline 1500", "2012");
        if (confirm == nullptr) return nullptr;
        confirm->click();
        auto* activation = WaitForPage<SensorActivateView>();
        if (activation == nullptr) return nullptr;
        const QString boot = QString::fromLatin1(PreferenceKeys::kBootVersion);
        if (!emulator.Unplug() ||
            !shelltest::WaitFor([&] { return GetPreferenceString(boot, QStringLiteral("?")).isEmpty(); },
                                kScreenTimeoutMs) ||
            !emulator.Plug() || !shelltest::WaitFor([&] { return activation->ShowsResults(); }, kScreenTimeoutMs))
            return nullptr;
        activation->TopButtons().at(1)->click();
        return WaitForPage<ProgramView>();
    }

    // Clicks the button of the open message with this text.
    bool AnswerDialog(const QString& label) {
        QAbstractButton* button = nullptr;
        const bool found = shelltest::WaitFor(
            [&] {
                auto* message = qobject_cast<MessageDiagDialog*>(diagnosis->DialogView());
                if (message == nullptr) return false;
                for (PushButton* candidate : message->Buttons()) {
                    if (candidate->text() == label && candidate->isVisible()) button = candidate;
                }
                return button != nullptr;
            },
            kScreenTimeoutMs);
        if (found) button->click();
        return found;
    }

    // Chooses a programming mode and waits for the module's page of that mode
    // (its program button's id).
    static bool ChooseMode(ProgramView* page, int mode, int programButtonId) {
        page->SubButtons().at(mode)->click();
        return shelltest::WaitFor(
            [&] {
                const ProgramSensorInfo& record = page->Record();
                return !record.BottomButtons.empty() && record.BottomButtons.front().Id == programButtonId;
            },
            kScreenTimeoutMs);
    }

    QString OperationTarget() {
        return emulator.Status().value(QStringLiteral("operation")).toObject().value(QStringLiteral("targetId")).toString();
    }
};

// Typed in hexadecimal, then in decimal: the device is asked to write that
// ID, and the row shows it once written.
TEST_F(ProgrammingEndToEndTest, ByHandInHexadecimalAndInDecimal) {
    ProgramView* page = OpenProgramming(kProgramming);
    ASSERT_NE(page, nullptr) << screens.join(' ').toStdString();
    ASSERT_TRUE(ChooseMode(page, 0, kProgramTypedButton));
    const struct {
        const char* typed;
        bool decimal;
        const char* written;
    } entries[] = {{"1A2B3C4D", false, "1A2B3C4D"}, {"439041102", true, "1A2B3C4E"}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.typed);
        page->BottomButtons().at(0)->click();
        ASSERT_TRUE(shelltest::WaitFor([&] { return qobject_cast<InputBoxView*>(diagnosis->DialogView()) != nullptr; },
                                       kScreenTimeoutMs))
            << screens.join(' ').toStdString();
        auto* input = qobject_cast<InputBoxView*>(diagnosis->DialogView());
        if (entry.decimal) input->DecChoice()->click();
        QTest::keyClicks(input->Entry(), QString::fromLatin1(entry.typed));
        input->Buttons().at(0)->click();
        ASSERT_TRUE(AnswerDialog(QStringLiteral("OK"))) << screens.join(' ').toStdString();
        EXPECT_TRUE(shelltest::WaitFor(
            [&] {
                auto* shown = shelltest::FindVisible<ProgramView>();
                return diagnosis->DialogView() == nullptr && shown != nullptr && !shown->Record().Items.empty() &&
                       shown->Record().Items.front().ProgramId == entry.written;
            },
            kScreenTimeoutMs))
            << screens.join(' ').toStdString();
        EXPECT_EQ(OperationTarget(), QLatin1String(entry.written));
        page = shelltest::FindVisible<ProgramView>();
        ASSERT_NE(page, nullptr);
    }
}

// The ID read at the second wheel is written into the new sensor.
TEST_F(ProgrammingEndToEndTest, ByCopyTheDeviceWritesTheIdReadAtTheWheel) {
    ProgramView* page = OpenProgramming(kProgramming);
    ASSERT_NE(page, nullptr) << screens.join(' ').toStdString();
    ASSERT_EQ(page->SubButtons().size(), 3);
    ASSERT_TRUE(ChooseMode(page, 1, kProgramCopyButton));
    ASSERT_TRUE(shelltest::WaitFor([&] { return page->ClonePage() != nullptr && page->ClonePage()->isVisible(); },
                                   kScreenTimeoutMs));
    KSTableView* table = page->ClonePage()->Table();
    ASSERT_TRUE(shelltest::WaitFor([&] { return table->model()->rowCount() == 4; }, kScreenTimeoutMs));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 1)).center());
    ASSERT_TRUE(shelltest::WaitFor([&] { return page->ClonePage()->Row() == 1; }, kScreenTimeoutMs));
    page->BottomButtons().at(0)->click();
    ASSERT_TRUE(AnswerDialog(QStringLiteral("OK"))) << screens.join(' ').toStdString();
    EXPECT_TRUE(shelltest::WaitFor(
        [&] {
            auto* shown = shelltest::FindVisible<ProgramView>();
            return diagnosis->DialogView() == nullptr && shown != nullptr && shown->Record().Items.size() == 4 &&
                   std::next(shown->Record().Items.begin())->ProgramId == "1A2B3C02";
        },
        kScreenTimeoutMs))
        << screens.join(' ').toStdString();
    EXPECT_EQ(OperationTarget(), QStringLiteral("1A2B3C02"));
}

// The device creates IDs for the sensors it finds: three, shown in the grid.
TEST_F(ProgrammingEndToEndTest, CreatedIdsFillTheGrid) {
    ProgramView* page = OpenProgramming(kProgramming);
    ASSERT_NE(page, nullptr) << screens.join(' ').toStdString();
    ASSERT_TRUE(ChooseMode(page, 2, kProgramCreatedButton));
    page->BottomButtons().at(0)->click();
    ASSERT_TRUE(AnswerDialog(QStringLiteral("OK"))) << screens.join(' ').toStdString();  // "Sensors found: 3"
    EXPECT_TRUE(shelltest::WaitFor(
        [&] {
            auto* shown = shelltest::FindVisible<ProgramView>();
            return diagnosis->DialogView() == nullptr && shown != nullptr && shown->Record().AutomaticId.size() == 3;
        },
        kScreenTimeoutMs))
        << screens.join(' ').toStdString();
    const QModelIndex first = page->AutoPage()->Model()->index(0, 0);
    EXPECT_EQ(first.data().toString(), QStringLiteral("0A000001"));
    const QJsonArray reported =
        emulator.Status().value(QStringLiteral("operation")).toObject().value(QStringLiteral("ids")).toArray();
    EXPECT_EQ(reported.size(), 3);
}

// Seventeen sensors in range: more than one run programs, refused with a
// message, and no ID is created.
TEST_F(ProgrammingEndToEndTest, SeventeenSensorsFoundAreRefused) {
    QString ids;
    for (int i = 1; i <= 17; ++i) ids += QStringLiteral("%1\"0B%2\"").arg(i > 1 ? ", " : "").arg(i, 6, 10, QLatin1Char('0'));
    const QByteArray scenario =
        QStringLiteral(R"({"programming": {"progress": [50], "intervalMs": 20, "createdIds": [%1]}})").arg(ids).toLatin1();
    ProgramView* page = OpenProgramming(scenario.constData());
    ASSERT_NE(page, nullptr) << screens.join(' ').toStdString();
    ASSERT_TRUE(ChooseMode(page, 2, kProgramCreatedButton));
    page->BottomButtons().at(0)->click();
    ASSERT_TRUE(shelltest::WaitFor(
        [&] {
            auto* message = qobject_cast<MessageDiagDialog*>(diagnosis->DialogView());
            return message != nullptr && message->MessageLabel()->text().contains(QLatin1String("Too many sensors"));
        },
        kScreenTimeoutMs))
        << screens.join(' ').toStdString();
    // Nothing to program: the message offers only the way back.
    for (PushButton* button : qobject_cast<MessageDiagDialog*>(diagnosis->DialogView())->Buttons()) {
        EXPECT_FALSE(button->isVisible() && button->text() == QLatin1String("OK"));
    }
    ASSERT_TRUE(AnswerDialog(QStringLiteral("Back")));
    EXPECT_TRUE(shelltest::WaitFor([&] { return diagnosis->DialogView() == nullptr; }, kScreenTimeoutMs));
    ASSERT_NE(shelltest::FindVisible<ProgramView>(), nullptr);
    EXPECT_TRUE(shelltest::FindVisible<ProgramView>()->Record().AutomaticId.empty());
}

// More than one sensor answers a single programming: the device refuses, the
// technician is told, and nothing is written.
TEST_F(ProgrammingEndToEndTest, TooManySensorsAreRefusedWithAMessage) {
    ProgramView* page = OpenProgramming(kTooManySensors);
    ASSERT_NE(page, nullptr) << screens.join(' ').toStdString();
    ASSERT_TRUE(ChooseMode(page, 0, kProgramTypedButton));
    page->BottomButtons().at(0)->click();
    ASSERT_TRUE(shelltest::WaitFor([&] { return qobject_cast<InputBoxView*>(diagnosis->DialogView()) != nullptr; },
                                   kScreenTimeoutMs));
    auto* input = qobject_cast<InputBoxView*>(diagnosis->DialogView());
    QTest::keyClicks(input->Entry(), QStringLiteral("ABC"));
    input->Buttons().at(0)->click();
    ASSERT_TRUE(AnswerDialog(QStringLiteral("OK"))) << screens.join(' ').toStdString();
    ASSERT_TRUE(shelltest::WaitFor(
        [&] {
            auto* message = qobject_cast<MessageDiagDialog*>(diagnosis->DialogView());
            return message != nullptr && message->MessageLabel()->text().contains(QLatin1String("Too many sensors"));
        },
        kScreenTimeoutMs))
        << screens.join(' ').toStdString();
    ASSERT_TRUE(AnswerDialog(QStringLiteral("Back")));
    EXPECT_TRUE(shelltest::WaitFor([&] { return diagnosis->DialogView() == nullptr; }, kScreenTimeoutMs));
    auto* shown = shelltest::FindVisible<ProgramView>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Record().Items.front().ProgramId.empty());
}

}  // namespace

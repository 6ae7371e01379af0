// The program's main window on an X server of 1920x1080 with the real vehicle
// module and the device emulator: once the device is plugged in the home
// window opens the diagnosis, the technician picks make, model and year from
// the lists, the confirm button follows the device being pulled out and
// plugged in again, the preparation progress follows every upload step and
// the module moves on to the activation screen.
#include "BlockSelectView.h"
#include "DiagController.h"
#include "DiagnosisWindow.h"
#include "EmulatorProcess.h"
#include "MainWindow.h"
#include "ManualSelectView.h"
#include "ProgressBar.h"
#include "ProgressView.h"
#include "PushButton.h"
#include "ShellTestSupport.h"
#include "Skin.h"
#include "TempAppDir.h"
#include "UIRecords.h"
#include "VehicleLine.h"
#include "VehicleSelectView.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kScreenTimeoutMs = 20000;
constexpr int kMaxSteps = 12;

QPushButton* FirstChoice(BlockSelectView* list) {
    for (VehicleLine* line : list->Lines()) {
        if (!line->Items().isEmpty()) return line->Items().first();
    }
    return list->FlatButtons().isEmpty() ? nullptr : list->FlatButtons().first();
}

// The first step of the manual page that is enabled and still shows "+".
QPushButton* OpenStep(VehicleSelectView* page) {
    for (QPushButton* button : page->ManualPage()->findChildren<QPushButton*>()) {
        if (button->isEnabled() && button->text() == QLatin1String("+")) return button;
    }
    return nullptr;
}

TEST(DiagnosisEndToEndTest, ChooseAVehiclePrepareTheDeviceAndReachTheActivation) {
    TempAppDir app;
    ASSERT_TRUE(QFile::link(QStringLiteral(QLM_APP_DIR "/Vehicles"), app.FilePath("/Vehicles")));
    EmulatorProcess emulator;
    ASSERT_TRUE(emulator.StartAsPort());
    qApp->setStyleSheet(ReadStyleSheet());

    auto window = std::make_unique<MainWindow>();
    window->show();
    ASSERT_TRUE(shelltest::WaitFor([] { return shelltest::FindVisible<VehicleSelectView>() != nullptr; },
                                   kScreenTimeoutMs));
    auto* diagnosis = shelltest::FindVisible<DiagnosisWindow>();
    ASSERT_NE(diagnosis, nullptr);
    QStringList screens;
    QList<int> percents;  // of every progress screen
    QObject::connect(diagnosis->Controller(), &DiagController::SignalUpdateData, diagnosis,
                     [&](const QString& text) {
                         UIBaseData base;
                         base.FromJson(text.toStdString());
                         screens << QString::fromStdString(base.UIType);
                         ProgressInfo progress;
                         if (base.UIType == "Progress" && progress.FromJson(text.toStdString())) {
                             percents << progress.Progress * 100 / progress.MaxValue;
                         }
                     });

    // make -> model -> year, each from its list
    int chosen = 0;
    for (int step = 0; step < kMaxSteps; ++step) {
        auto* page = shelltest::FindVisible<VehicleSelectView>();
        ASSERT_NE(page, nullptr);
        QPushButton* open = OpenStep(page);
        if (open == nullptr) break;
        open->click();
        ASSERT_TRUE(shelltest::WaitFor([] { return shelltest::FindVisible<BlockSelectView>() != nullptr; },
                                       kScreenTimeoutMs));
        QPushButton* choice = FirstChoice(shelltest::FindVisible<BlockSelectView>());
        ASSERT_NE(choice, nullptr);
        choice->click();
        ASSERT_TRUE(shelltest::WaitFor([] { return shelltest::FindVisible<BlockSelectView>() == nullptr; },
                                       kScreenTimeoutMs));
        ++chosen;
    }
    EXPECT_EQ(chosen, 3);
    auto* page = shelltest::FindVisible<VehicleSelectView>();
    ASSERT_NE(page, nullptr);
    PushButton* confirm = page->BottomButtons().at(1);
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(shelltest::WaitFor([&] { return confirm->isEnabled(); }, kScreenTimeoutMs));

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
    auto* progress = shelltest::FindVisible<ProgressView>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->Bar()->Value(), percents.last());
    EXPECT_EQ(progress->Bar()->PercentText(), QString::number(percents.last()) + QLatin1Char('%'));

    window.reset();
    emulator.Process().terminate();
}

}  // namespace

// The program's main window on an X server of 1920x1080 with the real vehicle
// module and the device emulator, for tests that walk it the way a technician
// does: open it once the diagnosis shows its selection page, choose a vehicle
// (by make, model and year, or by OE part) and record every screen the module
// sends.
#pragma once

#include "BlockSelectView.h"
#include "CarWidget_RE.h"
#include "DiagController.h"
#include "DiagnosisWindow.h"
#include "EmulatorProcess.h"
#include "MainWindow.h"
#include "OESelectView.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "SensorActivateView.h"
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

namespace e2e {

constexpr int kScreenTimeoutMs = 20000;
constexpr int32_t kOePartStep = 100000302;  // the OE page's part-number step
constexpr int kMaxSteps = 12;

inline QPushButton* FirstChoice(BlockSelectView* list) {
    for (VehicleLine* line : list->Lines()) {
        if (!line->Items().isEmpty()) return line->Items().first();
    }
    return list->FlatButtons().isEmpty() ? nullptr : list->FlatButtons().first();
}

// The first widget of the class that is visible, once there is one; null
// after the screen time-out.
template <class T>
T* WaitForVisible() {
    T* found = nullptr;
    shelltest::WaitFor([&] { return (found = shelltest::FindVisible<T>()) != nullptr; }, kScreenTimeoutMs);
    return found;
}

// The first step of the manual page that is enabled and still shows "+".
inline QPushButton* OpenStep(VehicleSelectView* page) {
    for (QPushButton* button : page->ManualPage()->findChildren<QPushButton*>()) {
        if (button->isEnabled() && button->text() == QLatin1String("+")) return button;
    }
    return nullptr;
}

class DiagnosisEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::link(QStringLiteral(QLM_APP_DIR "/Vehicles"), app.FilePath("/Vehicles")));
        qApp->setStyleSheet(ReadStyleSheet());
    }
    void TearDown() override {
        window.reset();
        emulator.Process().terminate();
    }

    // The main window on the emulator, once the diagnosis shows its selection
    // page; every screen the module sends is recorded from then on.
    void Open(const QString& scenario = QString()) {
        ASSERT_TRUE(emulator.StartAsPort(scenario));
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(shelltest::WaitFor([] { return shelltest::FindVisible<VehicleSelectView>() != nullptr; },
                                       kScreenTimeoutMs));
        diagnosis = shelltest::FindVisible<DiagnosisWindow>();
        ASSERT_NE(diagnosis, nullptr);
        QObject::connect(diagnosis->Controller(), &DiagController::SignalUpdateData, diagnosis,
                         [this](const QString& text) {
                             UIBaseData base;
                             base.FromJson(text.toStdString());
                             screens << QString::fromStdString(base.UIType);
                             screenTexts << text;
                             ProgressInfo progress;
                             if (base.UIType == "Progress" && progress.FromJson(text.toStdString())) {
                                 percents << progress.Progress * 100 / progress.MaxValue;
                             }
                         });
    }

    // make -> model -> year, each the first entry of its list; then the
    // confirm button, once enabled. Null when a step did not come.
    PushButton* ChooseVehicle() {
        int chosen = 0;
        for (int step = 0; step < kMaxSteps; ++step) {
            auto* page = shelltest::FindVisible<VehicleSelectView>();
            if (page == nullptr) return nullptr;
            QPushButton* open = OpenStep(page);
            if (open == nullptr) break;
            open->click();
            if (!shelltest::WaitFor([] { return shelltest::FindVisible<BlockSelectView>() != nullptr; },
                                    kScreenTimeoutMs))
                return nullptr;
            QPushButton* choice = FirstChoice(shelltest::FindVisible<BlockSelectView>());
            if (choice == nullptr) return nullptr;
            choice->click();
            if (!shelltest::WaitFor([] { return shelltest::FindVisible<BlockSelectView>() == nullptr; },
                                    kScreenTimeoutMs))
                return nullptr;
            ++chosen;
        }
        EXPECT_EQ(chosen, 3);
        auto* page = shelltest::FindVisible<VehicleSelectView>();
        if (page == nullptr) return nullptr;
        PushButton* confirm = page->BottomButtons().at(1);
        EXPECT_TRUE(shelltest::WaitFor([&] { return confirm->isEnabled(); }, kScreenTimeoutMs));
        return confirm;
    }

    // The entry of the open list with this label, clicked; false when the
    // list or the entry did not come.
    static bool ChooseFromList(const QString& label) {
        if (!shelltest::WaitFor([] { return shelltest::FindVisible<BlockSelectView>() != nullptr; },
                                kScreenTimeoutMs))
            return false;
        auto* list = shelltest::FindVisible<BlockSelectView>();
        QList<QPushButton*> entries = list->FlatButtons();
        for (VehicleLine* line : list->Lines()) entries += line->Items();
        for (QPushButton* entry : entries) {
            if (entry->text() == label) {
                entry->click();
                return shelltest::WaitFor([] { return shelltest::FindVisible<BlockSelectView>() == nullptr; },
                                          kScreenTimeoutMs);
            }
        }
        return false;
    }

    // The named make, model and year on the manual page; the confirm button
    // once enabled, or null.
    PushButton* ChooseVehicle(const char* make, const char* model, const char* year) {
        for (const char* label : {make, model, year}) {
            auto* page = shelltest::FindVisible<VehicleSelectView>();
            QPushButton* open = page != nullptr ? OpenStep(page) : nullptr;
            if (open == nullptr) return nullptr;
            open->click();
            if (!ChooseFromList(QString::fromUtf8(label))) return nullptr;
        }
        auto* page = shelltest::FindVisible<VehicleSelectView>();
        if (page == nullptr) return nullptr;
        PushButton* confirm = page->BottomButtons().at(1);
        return shelltest::WaitFor([&] { return confirm->isEnabled(); }, kScreenTimeoutMs) ? confirm : nullptr;
    }

    // The OE page's part-number list and the named part; the confirm button.
    PushButton* ChooseOePart(const char* part) {
        auto* page = shelltest::FindVisible<VehicleSelectView>();
        if (page == nullptr) return nullptr;
        page->Tab(VehicleSelectView::kOePage)->click();
        // The module answers the tab with the selection on its OE page, which
        // the view builds then.
        if (!shelltest::WaitFor([&] { return page->OEPage() != nullptr && page->OEPage()->isVisible(); },
                                kScreenTimeoutMs))
            return nullptr;
        QPushButton* step = nullptr;
        if (!shelltest::WaitFor([&] { return (step = page->OEPage()->StepButton(kOePartStep)) != nullptr &&
                                                     step->isEnabled(); },
                                kScreenTimeoutMs))
            return nullptr;
        step->click();
        if (!ChooseFromList(QString::fromUtf8(part))) return nullptr;
        PushButton* confirm = page->BottomButtons().at(1);
        return shelltest::WaitFor([&] { return confirm->isEnabled(); }, kScreenTimeoutMs) ? confirm : nullptr;
    }

    // The activation page once it shows the sensors read after the device
    // went round the car (pulled out, plugged in again): from its guide, once
    // the preparation is through.
    SensorActivateView* ReadTheSensors() {
        if (WaitForVisible<SensorActivateView>() == nullptr || !emulator.Unplug()) return nullptr;
        const QString boot = QString::fromLatin1(PreferenceKeys::kBootVersion);
        if (!shelltest::WaitFor([&] { return GetPreferenceString(boot, QStringLiteral("?")).isEmpty(); },
                                kScreenTimeoutMs) ||
            !emulator.Plug())
            return nullptr;
        SensorActivateView* view = nullptr;
        shelltest::WaitFor(
            [&] {
                view = shelltest::FindVisible<SensorActivateView>();
                return view != nullptr && view->ShowsResults() && view->Car() != nullptr &&
                       view->Car()->Panel(0) != nullptr;
            },
            kScreenTimeoutMs);
        return view;
    }

    TempAppDir app;
    EmulatorProcess emulator;
    std::unique_ptr<MainWindow> window;
    DiagnosisWindow* diagnosis = nullptr;
    QStringList screens;      // UIType of every screen
    QStringList screenTexts;  // and its whole message
    QList<int> percents;      // of every progress screen
};

}  // namespace e2e

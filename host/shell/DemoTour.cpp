/*
 * Drives the application through a fixed walk of its pages and saves a screenshot of each one.
 * BuildSteps fills steps_ once, in order, with named steps that each pair a readiness test with an
 * action. Start creates the output folder and starts a timer that calls Poll every kPollMs. For
 * the current step, Poll waits for the test to hold, waits out the step's settle time, tests again
 * and then acts. A step not done within kStepTimeoutMs, or an action that fails, ends the tour,
 * and Finish quits with exit code 0 or 1.
 */
#include "DemoTour.h"

#include "BlockSelectView.h"
#include "CollectionView.h"
#include "HelpView.h"
#include "LanguageSettingView.h"
#include "NavigationBar.h"
#include "PDFWidget.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "PressureUnitSettingView.h"
#include "ReportSettingView.h"
#include "SettingsButton.h"
#include "SettingsView.h"
#include "SettingsWindow.h"
#include "KSTableView.h"
#include "OESelectView.h"
#include "RadioButton.h"
#include "SequentialPageWidget.h"
#include "SensorActivateView.h"
#include "StudyGuideView.h"
#include "SupportVehicleInfoModel.h"
#include "SupportVehicleView.h"
#include "TitlePanel.h"
#include "DiagnosisWindow.h"
#include "ManualSelectView.h"
#include "MessageDiagDialog.h"
#include "ProgramView.h"
#include "ProgressBar.h"
#include "ProgressView.h"
#include "PushButton.h"
#include "ReportView.h"
#include "ReportWindow.h"
#include "Trace.h"
#include "UIRecords.h"
#include "UpgradeFrame.h"
#include "UpgradeView.h"
#include "UserManualView.h"
#include "VehicleLine.h"
#include "VehicleSelectView.h"
#include "VINSelectView.h"

#include <QApplication>
#include <QLineEdit>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProgressBar>
#include <QAbstractButton>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

// Scans every widget of the application and returns the first visible one whose class is T or
// derives from it (qobject_cast), or null when none is shown. When several match, the winner
// depends on allWidgets' order, which is not defined.
template <typename T>
T* FindVisible() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* found = qobject_cast<T*>(widget); found != nullptr && found->isVisible()) return found;
    }
    return nullptr;
}

// The selection page counts only while no block list is visible, so every selection-based test
// fails, and its step keeps waiting, while a list is open.
VehicleSelectView* SelectionPage() {
    return FindVisible<BlockSelectView>() == nullptr ? FindVisible<VehicleSelectView>() : nullptr;
}

// Null unless the selection page is shown and its VIN page exists and is visible.
VINSelectView* VinPage() {
    VehicleSelectView* page = SelectionPage();
    if (page == nullptr || page->VinPage() == nullptr || !page->VinPage()->isVisible()) return nullptr;
    return page->VinPage();
}

// The first choice step of the selection that is enabled and not yet chosen.
QPushButton* OpenStep() {
    VehicleSelectView* page = SelectionPage();
    if (page == nullptr) return nullptr;
    for (QPushButton* button : page->ManualPage()->findChildren<QPushButton*>()) {
        if (button->isVisible() && button->isEnabled() && button->text() == QLatin1String("+")) return button;
    }
    return nullptr;
}

// Searches the block list's grouped lines first, then its flat buttons, and compares text exactly.
// Null when no block list is visible or no entry carries the label.
QPushButton* ListEntry(const QString& label) {
    BlockSelectView* list = FindVisible<BlockSelectView>();
    if (list == nullptr) return nullptr;
    for (VehicleLine* line : list->Lines()) {
        for (QPushButton* item : line->Items()) {
            if (item->text() == label) return item;
        }
    }
    for (QPushButton* button : list->FlatButtons()) {
        if (button->text() == label) return button;
    }
    return nullptr;
}

// A missing button becomes a failed step (false) instead of a null dereference.
bool Click(QAbstractButton* button) {
    if (button == nullptr) return false;
    button->click();
    return true;
}

// An index at or past the end of the tabs fails the step instead of clicking.
bool ClickTab(const QList<RadioButton*>& tabs, int index) {
    if (index >= tabs.size()) return false;
    tabs.at(index)->click();
    return true;
}

// The back control of the page shown (a page without one: null).
QPushButton* BackOfPage() {
    // There is no back control while a dialog covers the page, while the window has no page view,
    // or while that view's title panel is hidden.
    DiagnosisWindow* window = FindVisible<DiagnosisWindow>();
    if (window == nullptr || window->DialogView() != nullptr || window->PageView() == nullptr) return nullptr;
    TitlePanel* title = window->PageView()->Title();
    return title != nullptr && title->isVisible() ? title->BackButton() : nullptr;
}

// The part-number step of the OE page, once the page is shown.
QPushButton* OePartStep() {
    // Null until the OE page is visible and its part-number step is enabled, so the step that
    // opens it waits for the page to enable it.
    VehicleSelectView* page = SelectionPage();
    if (page == nullptr || page->OEPage() == nullptr || !page->OEPage()->isVisible()) return nullptr;
    QPushButton* step = page->OEPage()->StepButton(DemoTour::kOePartStep);
    return step != nullptr && step->isEnabled() ? step : nullptr;
}

// The programming page once the module shows the mode whose program button
// has this id; null before.
ProgramView* ProgramPageOf(int programButtonId) {
    // Each mode shows a different program button first, so matching that id tells which mode the
    // record describes. ProgramPageOf(kProgramCopyButton) turns non-null only once the record's
    // first bottom button has that id, not as soon as the tab is clicked.
    ProgramView* page = FindVisible<ProgramView>();
    if (page == nullptr) return nullptr;
    const ProgramSensorInfo& record = page->Record();
    return !record.BottomButtons.empty() && record.BottomButtons.front().Id == programButtonId ? page : nullptr;
}

// A button of the message shown, by its text.
QPushButton* MessageButton(const QString& label) {
    // Only a MessageDiagDialog on the diagnosis window counts; any other dialog gives null. The
    // button must be visible and carry exactly this text.
    DiagnosisWindow* window = FindVisible<DiagnosisWindow>();
    auto* message = window != nullptr ? qobject_cast<MessageDiagDialog*>(window->DialogView()) : nullptr;
    if (message == nullptr) return nullptr;
    for (PushButton* button : message->Buttons()) {
        if (button->text() == label && button->isVisible()) return button;
    }
    return nullptr;
}

// The activation page the module shows: its form (guide or results) by the
// rows it carries.
const ActiveSensorInfo* ActivationScreen() {
    // Null while a dialog covers the page. Because of the dynamic_cast, a page record that is not
    // activation data also gives null. Callers tell the guide from the results by whether Items is
    // empty.
    DiagnosisWindow* window = FindVisible<DiagnosisWindow>();
    if (window == nullptr || window->DialogView() != nullptr) return nullptr;
    return dynamic_cast<const ActiveSensorInfo*>(window->CurrentPageRecord());
}

// The activation page's bottom button with this id.
PushButton* ActivationButton(int id) {
    // Needs the activation view shown and no dialog on the diagnosis window. Only an enabled
    // button with this id is returned.
    SensorActivateView* page = FindVisible<SensorActivateView>();
    if (page == nullptr || FindVisible<DiagnosisWindow>()->DialogView() != nullptr) return nullptr;
    for (PushButton* button : page->BottomButtons()) {
        if (button->Id() == id && button->isEnabled()) return button;
    }
    return nullptr;
}

// The activation results' own "Report" button (not one of the module's), by its text.
QPushButton* ReportButtonOfResults() {
    // Finds the button among all of the view's PushButton descendants by visibility, enabled state
    // and the exact text "Report", not by id.
    SensorActivateView* page = FindVisible<SensorActivateView>();
    if (page == nullptr || FindVisible<DiagnosisWindow>()->DialogView() != nullptr) return nullptr;
    for (PushButton* button : page->findChildren<PushButton*>()) {
        if (button->isVisible() && button->isEnabled() && button->text() == QLatin1String("Report"))
            return button;
    }
    return nullptr;
}

// Chooses a module as the navigation bar's button does.
bool SelectModule(ModuleType module) {
    // Calls the bar's SelectModule directly instead of clicking; this fails only when no
    // navigation bar is visible.
    NavigationBar* bar = FindVisible<NavigationBar>();
    if (bar == nullptr) return false;
    bar->SelectModule(module);
    return true;
}

// A row of the settings list, clicked.
bool OpenSetting(int row) {
    // Rows are counted from 0 in the list's order; a row past the end fails the step.
    SettingsView* list = FindVisible<SettingsView>();
    if (list == nullptr || row >= list->Rows().size()) return false;
    list->Rows().at(row)->click();
    return true;
}

}  // namespace

// The timer is wired and the steps are built here, but nothing runs until Start.
DemoTour::DemoTour(const QString& outDir, QObject* parent) : QObject(parent), outDir_(outDir) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &DemoTour::Poll);
    BuildSteps();
}

// Begins again from the first step with a fresh deadline. The folder is made here so that Shoot
// can save into it.
void DemoTour::Start() {
    QDir().mkpath(outDir_);
    current_ = 0;
    stepDeadline_.setRemainingTime(kStepTimeoutMs);
    poll_.start();
}

// Each entry is {name, ready, act, settleMs}, with settleMs defaulting to kSettleMs (300 ms) where
// it is left out. Every test and action looks its widgets up again on each call, so no widget
// pointer is kept from one poll to the next.
void DemoTour::BuildSteps() {
    // The test for steps that may act as soon as they are reached; the action still fails if its
    // widget is missing.
    auto always = [] { return true; };
    // Adds two steps: one opens the next "+" choice, the other waits for the label in the list and
    // clicks it. choose("model", kModel) adds "open model" and "choose Trailmaster".
    auto choose = [this](const char* stepName, const char* label) {
        const QString text = QString::fromUtf8(label);
        steps_.push_back({QStringLiteral("open ") + QLatin1String(stepName), [] { return OpenStep() != nullptr; },
                          [] { return Click(OpenStep()); }});
        steps_.push_back({QStringLiteral("choose ") + text, [text] { return ListEntry(text) != nullptr; },
                          [text] { return Click(ListEntry(text)); }});
    };
    // Turns a page name into an action that saves the current screen as <page>.png in outDir_. The
    // name is copied into the closure.
    auto shot = [this](const char* page) {
        const QString name = QString::fromLatin1(page);
        return [this, name] { return Shoot(name); };
    };

    steps_.push_back({QStringLiteral("selection"), [] { return OpenStep() != nullptr; }, shot("selection")});
    steps_.push_back({QStringLiteral("open make"), [] { return OpenStep() != nullptr; },
                      [] { return Click(OpenStep()); }});
    steps_.push_back({QStringLiteral("make-list"), [] { return ListEntry(QLatin1String(kMake)) != nullptr; },
                      shot("make-list")});
    // The previous step already waited for this entry, so readiness is taken for granted; the
    // click fails if the entry has gone.
    steps_.push_back({QStringLiteral("choose make"), always, [] { return Click(ListEntry(QLatin1String(kMake))); }});
    choose("model", kModel);
    choose("year", kYear);
    // Ready once no "+" step is left and the second bottom button is enabled.
    steps_.push_back({QStringLiteral("confirm"),
                      [] {
                          VehicleSelectView* page = SelectionPage();
                          return page != nullptr && OpenStep() == nullptr && page->BottomButtons().at(1)->isEnabled();
                      },
                      [] { return Click(SelectionPage()->BottomButtons().at(1)); }});
    // The picture waits until the progress bar has moved past 0, so it shows preparation under
    // way.
    steps_.push_back({QStringLiteral("preparation"),
                      [] {
                          ProgressView* progress = FindVisible<ProgressView>();
                          return progress != nullptr && progress->Bar()->Value() > 0;
                      },
                      shot("preparation")});
    // The guide form is an activation record with no items. It gets the longer kPageSettleMs (1500
    // ms) before the shot.
    steps_.push_back({QStringLiteral("activation-guide"),
                      [] {
                          const ActiveSensorInfo* screen = ActivationScreen();
                          return screen != nullptr && screen->Items.empty();
                      },
                      shot("activation-guide"), kPageSettleMs});
    // Only announces the unplug; it does not wait. The next step's test waits up to kStepTimeoutMs
    // for the results to come.
    steps_.push_back({QStringLiteral("device cycle"), always, [] {
                          QLM_TRACE("tour: unplug and plug the device");
                          return true;
                      }});
    steps_.push_back({QStringLiteral("activation-results"),
                      [] {
                          const ActiveSensorInfo* screen = ActivationScreen();
                          return screen != nullptr && !screen->Items.empty();
                      },
                      shot("activation-results"), kPageSettleMs});
    // The service report of the results, then back to the results as they were.
    steps_.push_back({QStringLiteral("open report"), [] { return ReportButtonOfResults() != nullptr; },
                      [] { return Click(ReportButtonOfResults()); }});
    // Waits until the preview has a sheet, so the shot shows a rendered report.
    steps_.push_back({QStringLiteral("report"),
                      [] {
                          ReportView* page = FindVisible<ReportView>();
                          return page != nullptr && !page->Preview()->Sheet().isNull();
                      },
                      shot("report"), kPageSettleMs});
    // Leaves through the report window's Back, not through a title-bar button.
    steps_.push_back({QStringLiteral("back from the report"),
                      [] { return FindVisible<ReportWindow>() != nullptr; },
                      [] {
                          FindVisible<ReportWindow>()->Back();
                          return true;
                      }});
    // The vehicle becomes a favourite: its card is on the favourites page later.
    steps_.push_back({QStringLiteral("favourite"), [] { return ActivationButton(kFavouriteButton) != nullptr; },
                      [] { return Click(ActivationButton(kFavouriteButton)); }});
    // Confirms the message that follows the favourite click.
    steps_.push_back({QStringLiteral("keep it"), [] { return MessageButton(QStringLiteral("OK")) != nullptr; },
                      [] { return Click(MessageButton(QStringLiteral("OK"))); }});

    // Programming: the second tab, then each of its three modes.
    steps_.push_back({QStringLiteral("open programming"),
                      [] { return FindVisible<SensorActivateView>() != nullptr; },
                      [] { return ClickTab(FindVisible<SensorActivateView>()->TopButtons(), 1); }});
    // For each mode: its picture name, the index of its sub-tab, and the program button id that
    // marks it in the page record.
    const struct {
        const char* page;
        int mode;
        int programButton;
    } modes[] = {{"programming-manual", 0, kProgramTypedButton},
                 {"programming-copy", 1, kProgramCopyButton},
                 {"programming-created", 2, kProgramCreatedButton}};
    for (const auto& mode : modes) {
        // Copied into plain ints so that the lambdas capture values, not the loop's array element.
        const int index = mode.mode;
        const int button = mode.programButton;
        steps_.push_back({QStringLiteral("mode ") + QString::number(index),
                          [] { return FindVisible<ProgramView>() != nullptr; },
                          [index] { return ClickTab(FindVisible<ProgramView>()->SubButtons(), index); }});
        // The created-IDs mode has extra steps: press the page's first bottom button, confirm the
        // message that follows, and take the shot only once automatic IDs are present.
        if (index == 2) {
            // The device finds the sensors and creates their IDs.
            steps_.push_back({QStringLiteral("create IDs"), [button] { return ProgramPageOf(button) != nullptr; },
                              [] { return Click(ProgramPageOf(kProgramCreatedButton)->BottomButtons().at(0)); }});
            // Confirms the message about the sensors found, so that they are programmed.
            steps_.push_back({QStringLiteral("program the sensors found"),
                              [] { return MessageButton(QStringLiteral("OK")) != nullptr; },
                              [] { return Click(MessageButton(QStringLiteral("OK"))); }});
            steps_.push_back({QString::fromLatin1(mode.page),
                              [] {
                                  // Waits until the record carries automatic IDs and no dialog
                                  // remains open.
                                  ProgramView* shown = ProgramPageOf(kProgramCreatedButton);
                                  return shown != nullptr && !shown->Record().AutomaticId.empty() &&
                                         FindVisible<DiagnosisWindow>()->DialogView() == nullptr;
                              },
                              shot(mode.page), kPageSettleMs});
        } else {
            // The typed and copied modes are shot as soon as the record matches the mode's program
            // button.
            steps_.push_back({QString::fromLatin1(mode.page), [button] { return ProgramPageOf(button) != nullptr; },
                              shot(mode.page), kPageSettleMs});
        }
    }

    // The relearn guide: the third tab of the vehicle's pages.
    steps_.push_back({QStringLiteral("open relearn guide"), [] { return FindVisible<ProgramView>() != nullptr; },
                      [] { return ClickTab(FindVisible<ProgramView>()->TopButtons(), 2); }});
    // The relearn guide is shot once its view is visible.
    steps_.push_back({QStringLiteral("relearn-guide"), [] { return FindVisible<StudyGuideView>() != nullptr; },
                      shot("relearn-guide"), kPageSettleMs});

    // Back to the selection, then an OE part and the vehicles it fits.
    // Each back leaves one page; at most three lie between the guide and the selection.
    for (int i = 0; i < 3; ++i) {
        // Each of these steps clicks back unless the selection already shows, in which case it
        // passes without clicking. If the guide lies two pages deep, the first two steps click
        // back and the third finds the selection and passes.
        steps_.push_back({QStringLiteral("back to the selection"),
                          [] { return SelectionPage() != nullptr || BackOfPage() != nullptr; },
                          [] { return SelectionPage() != nullptr || Click(BackOfPage()); }, kPageSettleMs});
    }
    // The VIN page, a VIN typed in.
    steps_.push_back({QStringLiteral("VIN tab"), [] { return SelectionPage() != nullptr; },
                      [] { return Click(SelectionPage()->Tab(VehicleSelectView::kVinPage)); }});
    // Fills the entry directly with setText; no key events are sent.
    steps_.push_back({QStringLiteral("type the VIN"), [] { return VinPage() != nullptr; }, [] {
                          VinPage()->Entry()->setText(QLatin1String(kVin));
                          return true;
                      }});
    steps_.push_back({QStringLiteral("vin"), [] { return VinPage() != nullptr; }, shot("vin"), kPageSettleMs});
    steps_.push_back({QStringLiteral("OE tab"), [] { return SelectionPage() != nullptr; },
                      [] { return Click(SelectionPage()->Tab(VehicleSelectView::kOePage)); }});
    steps_.push_back({QStringLiteral("open part number"), [] { return OePartStep() != nullptr; },
                      [] { return Click(OePartStep()); }});
    steps_.push_back({QStringLiteral("choose ") + QLatin1String(kOePart),
                      [] { return ListEntry(QLatin1String(kOePart)) != nullptr; },
                      [] { return Click(ListEntry(QLatin1String(kOePart))); }});
    // Unlike the vehicle's confirm, this test does not look for open "+" steps; only the enabled
    // second bottom button counts.
    steps_.push_back({QStringLiteral("confirm the part"),
                      [] {
                          VehicleSelectView* page = SelectionPage();
                          return page != nullptr && page->BottomButtons().at(1)->isEnabled();
                      },
                      [] { return Click(SelectionPage()->BottomButtons().at(1)); }});
    // Waits until the activation page shows the OE wheel type, so the tab click reaches the part's
    // page and not the vehicle's earlier one.
    steps_.push_back({QStringLiteral("open supported vehicles"),
                      [] {
                          const ActiveSensorInfo* screen = ActivationScreen();
                          return screen != nullptr && screen->WheelType == kOeWheelType &&
                                 FindVisible<SensorActivateView>() != nullptr;
                      },
                      [] { return ClickTab(FindVisible<SensorActivateView>()->TopButtons(), 2); }});
    // The shot waits for the list model to have at least one row.
    steps_.push_back({QStringLiteral("supported-vehicles"),
                      [] {
                          SupportVehicleView* list = FindVisible<SupportVehicleView>();
                          return list != nullptr && list->Model()->rowCount() > 0;
                      },
                      shot("supported-vehicles"), kPageSettleMs});

    // The other modules: the favourites with the vehicle kept above, the
    // settings, the language page and the pressure unit page.
    constexpr int kLanguageRow = 0;
    // Rows of the settings list, counted from 0: language 0, pressure unit 2, service report 4.
    constexpr int kPressureRow = 2;
    constexpr int kReportRow = 4;
    // Always ready; the action fails only when no navigation bar is shown.
    steps_.push_back({QStringLiteral("open favourites"), always, [] { return SelectModule(ModuleCollection); }});
    // Waits until the favourites hold at least one entry, the vehicle kept earlier.
    steps_.push_back({QStringLiteral("favourites"),
                      [] {
                          CollectionView* page = FindVisible<CollectionView>();
                          return page != nullptr && !page->Datas().isEmpty();
                      },
                      shot("favourites"), kPageSettleMs});
    steps_.push_back({QStringLiteral("open settings"), always, [] { return SelectModule(ModuleSettings); }});
    steps_.push_back({QStringLiteral("settings"), [] { return FindVisible<SettingsView>() != nullptr; },
                      shot("settings"), kPageSettleMs});
    steps_.push_back({QStringLiteral("open language"), [] { return FindVisible<SettingsView>() != nullptr; },
                      [] { return OpenSetting(kLanguageRow); }});
    steps_.push_back({QStringLiteral("settings-language"),
                      [] { return FindVisible<LanguageSettingView>() != nullptr; }, shot("settings-language"),
                      kPageSettleMs});
    // Returns from a settings page to the list through the settings window's Back.
    steps_.push_back({QStringLiteral("back to the settings"),
                      [] { return FindVisible<SettingsWindow>() != nullptr; },
                      [] {
                          FindVisible<SettingsWindow>()->Back();
                          return true;
                      }});
    steps_.push_back({QStringLiteral("open pressure unit"), [] { return FindVisible<SettingsView>() != nullptr; },
                      [] { return OpenSetting(kPressureRow); }});
    steps_.push_back({QStringLiteral("settings-units"),
                      [] { return FindVisible<PressureUnitSettingView>() != nullptr; }, shot("settings-units"),
                      kPageSettleMs});
    steps_.push_back({QStringLiteral("back to the settings"),
                      [] { return FindVisible<SettingsWindow>() != nullptr; },
                      [] {
                          FindVisible<SettingsWindow>()->Back();
                          return true;
                      }});
    steps_.push_back({QStringLiteral("open service report"), [] { return FindVisible<SettingsView>() != nullptr; },
                      [] { return OpenSetting(kReportRow); }});
    steps_.push_back({QStringLiteral("settings-report"),
                      [] { return FindVisible<ReportSettingView>() != nullptr; }, shot("settings-report"),
                      kPageSettleMs});

    // The upgrade page is refused while a diagnosis function is open: back to
    // the vehicle selection first. Then the packages the update service
    // offers, and their download under way.
    steps_.push_back({QStringLiteral("back to the diagnosis"), always, [] { return SelectModule(ModuleDiagnosis); }});
    // Same three back steps as before. Each one passes without clicking once the selection shows.
    for (int i = 0; i < 3; ++i) {
        steps_.push_back({QStringLiteral("back to the selection"),
                          [] { return SelectionPage() != nullptr || BackOfPage() != nullptr; },
                          [] { return SelectionPage() != nullptr || Click(BackOfPage()); }, kPageSettleMs});
    }
    // Also waits for the in-diagnosis preference to be false. A missing preference counts as true,
    // so the step keeps waiting until the preference is written.
    steps_.push_back({QStringLiteral("open upgrade"),
                      [] {
                          return SelectionPage() != nullptr &&
                                 !GetPreferenceBool(QString::fromLatin1(PreferenceKeys::kInDiagnosis), true);
                      },
                      [] { return SelectModule(ModuleUpgrade); }});
    // The shot waits until the query has finished and at least one package is listed.
    steps_.push_back({QStringLiteral("upgrade"),
                      [] {
                          UpgradeView* page = FindVisible<UpgradeView>();
                          return page != nullptr && !page->IsQuerying() && !page->Packages().isEmpty();
                      },
                      shot("upgrade"), kPageSettleMs});
    steps_.push_back({QStringLiteral("start the upgrade"),
                      [] {
                          UpgradeView* page = FindVisible<UpgradeView>();
                          return page != nullptr && page->UpgradeButton()->isEnabled();
                      },
                      [] { return Click(FindVisible<UpgradeView>()->UpgradeButton()); }});
    // Shoots once the download passes 20 with the default 300 ms settle, so the picture shows the
    // download still running.
    steps_.push_back({QStringLiteral("upgrade-progress"),
                      [] {
                          UpgradeView* page = FindVisible<UpgradeView>();
                          return page != nullptr && page->Frame()->ProgressBar()->value() >= 20;
                      },
                      shot("upgrade-progress")});

    // The help page, and the user manual open in the viewer.
    steps_.push_back({QStringLiteral("open help"), always, [] { return SelectModule(ModuleHelp); }});
    steps_.push_back({QStringLiteral("help"), [] { return FindVisible<HelpView>() != nullptr; }, shot("help"),
                      kPageSettleMs});
    // Clicks the help page's manual button to open the viewer.
    steps_.push_back({QStringLiteral("open the manual"), [] { return FindVisible<HelpView>() != nullptr; },
                      [] { return Click(FindVisible<HelpView>()->ManualButton()); }});
    // Waits until the viewer exists and has cached its first page (index 0).
    steps_.push_back({QStringLiteral("manual"),
                      [] {
                          UserManualView* page = FindVisible<UserManualView>();
                          return page != nullptr && page->Viewer() != nullptr &&
                                 page->Viewer()->pageWidget()->isCached(0);
                      },
                      shot("manual"), kPageSettleMs});
}

// Each step has two phases: waiting for ready() while settling_ is false, then waiting out the
// settle time. A step with kPageSettleMs that becomes ready at time t acts at the first poll from
// t+1500 ms on.
void DemoTour::Poll() {
    // Past the last step, the tour ends as done.
    if (current_ >= steps_.size()) {
        Finish(true);
        return;
    }
    Step& step = steps_[current_];
    // The deadline is reset only when a step completes, so the wait for ready and the settle time
    // together must fit in kStepTimeoutMs.
    if (stepDeadline_.hasExpired()) {
        QLM_TRACE("tour: gave up at ", step.name);
        Finish(false);
        return;
    }
    if (!settling_) {
        if (!step.ready()) return;
        // The page is there; let it paint (and a list open) before acting on it.
        settling_ = true;
        settle_.setRemainingTime(step.settleMs);
        return;
    }
    if (!settle_.hasExpired()) return;
    settling_ = false;
    // Tests again because the page may have changed while settling. A failure here ends the tour
    // at once; nothing is retried.
    if (!step.ready() || !step.act()) {
        QLM_TRACE("tour: gave up at ", step.name);
        Finish(false);
        return;
    }
    ++current_;
    // The next step gets its own deadline and starts on the next timer tick.
    stepDeadline_.setRemainingTime(kStepTimeoutMs);
}

// Grabs the whole primary screen first. If that gives no picture, it grabs the active window, or
// else the first top-level widget. The file is outDir_/<page>.png; returning false makes the step,
// and so the tour, fail.
bool DemoTour::Shoot(const QString& page) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QPixmap picture = screen != nullptr ? screen->grabWindow(0) : QPixmap();
    if (picture.isNull()) {
        QWidget* window = QApplication::activeWindow();
        if (window == nullptr && !QApplication::topLevelWidgets().isEmpty())
            window = QApplication::topLevelWidgets().first();
        if (window != nullptr) picture = window->grab();
    }
    const QString path = QDir(outDir_).absoluteFilePath(page + QStringLiteral(".png"));
    if (picture.isNull() || !picture.save(path)) {
        QLM_TRACE("tour: no picture of ", page);
        return false;
    }
    QLM_TRACE("tour: saved ", page, " ", path);
    return true;
}

// Stops polling and asks the event loop to return 0 when the tour completed, or 1 when it ended
// early.
void DemoTour::Finish(bool done) {
    poll_.stop();
    QLM_TRACE(done ? "tour: done" : "tour: ended early");
    QCoreApplication::exit(done ? 0 : 1);
}

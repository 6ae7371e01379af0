/*
 * Shows the vehicle module's screens. Each JSON screen is parsed first as a base record to learn
 * its UIType, then as that type's own record, and a table routes it to a page view in the inner
 * layout or to a dialog over it. A screen matching the shown view's UIType and VisualId only
 * updates that view. A new page first waits kPageWaitMs with events running, so a later page can
 * supersede it. Answers from the views and device states go back to the controller. Start, restart
 * from a stored vehicle and stop decide when the controller starts and closes.
 */
#include "DiagnosisWindow.h"

#include "BlockSelectView.h"
#include "DiagController.h"
#include "InputBoxView.h"
#include "MessageDiagDialog.h"
#include "MessageDialog.h"
#include "PictureView.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ProgramView.h"
#include "ProgressView.h"
#include "SensorActivateView.h"
#include "StartDiagnoseView.h"
#include "StdStringMetaType.h"
#include "StudyGuideInfoView.h"
#include "StudyGuideView.h"
#include "SupportVehicleView.h"
#include "Trace.h"
#include "UIRecords.h"
#include "VehicleSelectView.h"
#include "ViewReply.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGraphicsBlurEffect>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using PageFactory = DiagBaseView* (*)(DiagnosisWindow* window);
using DialogFactory = DiagBaseDialog* (*)(DiagnosisWindow* window);

// Which view shows a screen of each UIType: a page view or a dialog view.
struct ScreenView {
    // Compared with a screen's UIType as an exact string.
    const char* uiType;
    // Selects which of the two factories is set; the other one is null.
    bool dialog;
    PageFactory page;          // page types
    DialogFactory dialogView;  // dialog types
};

// The first entry with a matching UIType wins, so the order matters only if a type appeared twice.
const ScreenView kScreenViews[] = {
    {"VehicleSelect", false, [](DiagnosisWindow* window) -> DiagBaseView* { return new VehicleSelectView(window); },
     nullptr},
    // A gallery without a title panel, laid out by the window.
    {"Picture", false, [](DiagnosisWindow*) -> DiagBaseView* { return new PictureView; }, nullptr},
    {"ActiveSensor", false, [](DiagnosisWindow* window) -> DiagBaseView* { return new SensorActivateView(window); },
     nullptr},
    {"ProgramSensor", false, [](DiagnosisWindow* window) -> DiagBaseView* { return new ProgramView(window); },
     nullptr},
    {"StudyGuide", false, [](DiagnosisWindow* window) -> DiagBaseView* { return new StudyGuideView(window); }, nullptr},
    {"SupportVehicle", false,
     [](DiagnosisWindow* window) -> DiagBaseView* { return new SupportVehicleView(window); }, nullptr},
    {"MessageBox", true, nullptr, [](DiagnosisWindow* window) -> DiagBaseDialog* { return new MessageDiagDialog(window); }},
    {"InputBox", true, nullptr, [](DiagnosisWindow* window) -> DiagBaseDialog* { return new InputBoxView(window); }},
    {"Progress", true, nullptr, [](DiagnosisWindow* window) -> DiagBaseDialog* { return new ProgressView(window); }},
    {"BlockSelect", true, nullptr, [](DiagnosisWindow* window) -> DiagBaseDialog* { return new BlockSelectView(window); }},
    {"HelpMessage", true, nullptr,
     [](DiagnosisWindow* window) -> DiagBaseDialog* { return new StudyGuideInfoView(window); }},
};

// Null for a UIType that is none of the eleven.
const ScreenView* FindScreenView(const std::string& uiType) {
    for (const ScreenView& view : kScreenViews) {
        if (uiType == view.uiType) return &view;
    }
    return nullptr;
}

}  // namespace

DiagnosisWindow::DiagnosisWindow(QWidget* parent) : QWidget(parent) {
    // Only the starting size is taken from the parent.
    if (parent != nullptr) resize(parent->size());
    outerLayout_ = new QVBoxLayout(this);
    outerLayout_->setContentsMargins(0, 0, 0, 0);
    outerLayout_->setSpacing(0);
    // innerLayout_ holds the page views and is nested in the outer layout with no margins or
    // spacing.
    innerLayout_ = new QVBoxLayout;
    innerLayout_->setContentsMargins(0, 0, 0, 0);
    innerLayout_->setSpacing(0);
    outerLayout_->addLayout(innerLayout_);

    // The first page is a StartDiagnoseView, which OnStartDiagnosis and OnStartFailed find again
    // through qobject_cast.
    pageView_ = new StartDiagnoseView(this);
    innerLayout_->addWidget(pageView_);

    // The controller is the window's child, so Qt deletes it only after this class's destructor
    // body has run, and that body can still close through it.
    controller_ = new DiagController(this);
    // The window's signals reach the controller's slots directly on the GUI thread; the controller
    // re-emits them queued to the worker.
    connect(this, &DiagnosisWindow::SignalReplyData, controller_, &DiagController::OnReplyData);
    connect(this, &DiagnosisWindow::SignalReplyDeviceState, controller_, &DiagController::OnReplyDeviceState);
    connect(controller_, &DiagController::SignalUpdateData, this, &DiagnosisWindow::OnUpdateUI);
    connect(controller_, &DiagController::SignalStartFailed, this, &DiagnosisWindow::OnStartFailed);
    connect(controller_, &DiagController::SignalUpdateRolledBack, this, &DiagnosisWindow::OnUpdateRolledBack);
    connect(controller_, &DiagController::SignalDeviceVersions, this, &DiagnosisWindow::SignalDeviceVersions);
}

DiagnosisWindow::~DiagnosisWindow() {
    // The close must reach the worker before the controller stops it.
    if (started_) {
        controller_->Close();
        // Blocks until the queued close has run on the worker, so the module is unloaded before
        // the controller's destructor quits the thread.
        controller_->WaitForWorker();
    }
    if (blur_ != nullptr) setGraphicsEffect(nullptr);  // deletes the effect
    // Both views are deleted at once here rather than through deleteLater, because the window is
    // going away.
    delete dialogView_;
    delete pageView_;
}

DiagBaseView* DiagnosisWindow::PageView() const {
    return pageView_;
}

DiagBaseDialog* DiagnosisWindow::DialogView() const {
    return dialogView_;
}

std::unique_ptr<UIBaseData> DiagnosisWindow::CreateRecord(const std::string& uiType) {
    return MakeScreenRecord(uiType);
}

bool DiagnosisWindow::IsDialogType(const std::string& uiType) {
    const ScreenView* view = FindScreenView(uiType);
    return view != nullptr && view->dialog;
}

// A screen is dropped with a trace when either parse fails, when its UIType has no record type, or
// when the UIType has no table entry. For example, a screen with UIType "Progress" parses as a
// base record, gets its record from MakeScreenRecord, finds the dialog entry and goes to
// ShowDialog.
void DiagnosisWindow::OnUpdateUI(QString uiData) {
    const std::string text = uiData.toStdString();
    // Every screen goes to the report log before it is checked, including screens that are then
    // dropped.
    reportLog_.OnScreen(text);
    UIBaseData base;
    std::unique_ptr<UIBaseData> record;
    if (base.FromJson(text)) record = CreateRecord(base.UIType);
    const ScreenView* kind = record != nullptr ? FindScreenView(record->UIType) : nullptr;
    if (kind == nullptr || !record->FromJson(text)) {
        QLM_TRACE("json error");
        return;
    }
    if (kind->dialog) {
        // One blur is created for a run of dialogs and stays while dialogs replace each other; the
        // next page screen removes it.
        if (blur_ == nullptr) {
            blur_ = new QGraphicsBlurEffect;
            blur_->setBlurRadius(kBlurRadius);
            setGraphicsEffect(blur_);  // the window owns it from here
        }
        ShowDialog(std::move(record), kind->dialogView);
        return;
    }
    // The dialog over the old page goes before the new page is built: one
    // that arrives while it is being built belongs over the new page.
    CloseDialog();
    if (blur_ != nullptr) setGraphicsEffect(nullptr);  // deletes the effect
    ShowView(std::move(record), kind->page);
}

void DiagnosisWindow::ShowView(std::unique_ptr<UIBaseData> record, PageFactory factory) {
    const QString uiType = Utf8(record->UIType);
    const QString visualId = Utf8(record->VisualId);
    // Same UIType and VisualId only refreshes the current page. Same UIType with another VisualId
    // builds a new view after the wait.
    if (pageView_ != nullptr && pageView_->UIType() == uiType) {
        QLM_TRACE(pageView_->VisualId(), " ", visualId);
        if (pageView_->VisualId() == visualId) {
            // The view receives only a reference, so the window keeps the record for as long as
            // this page is current.
            pageRecord_ = std::move(record);
            pageView_->OnUpdateData(*pageRecord_);
            return;
        }
    }
    QPointer<DiagBaseView> oldView = pageView_;
    // Disconnected before the wait, so the old page can no longer answer the module while it is
    // being replaced.
    if (oldView != nullptr)
        disconnect(oldView, &DiagBaseView::SignalResponeData, this, &DiagnosisWindow::OnResponeData);

    // Events go on being processed until the wait is over; between them the
    // thread sleeps. The timer only wakes the wait at its end.
    QDeadlineTimer wait(kPageWaitMs);
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    // WaitForMoreEvents sleeps inside processEvents. The single-shot timer, restarted with the
    // remaining time but at least 1 ms, guarantees an event at the deadline, so the loop wakes to
    // see it has expired.
    while (!wait.hasExpired()) {
        if (!wake.isActive()) wake.start(static_cast<int>(qMax<qint64>(1, wait.remainingTime())));
        // OnUpdateUI can run again inside this call, for a newer page or a dialog.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    // A nested ShowView that finished during the wait has replaced pageView_, so it no longer
    // equals the pointer taken before.
    if (pageView_ != oldView) {
        // A later page arrived and was shown during the wait: it stays.
        QLM_TRACE("superseded: ", uiType, " ", visualId);
        return;
    }

    // Every page except vehicle selection marks the program as being in a diagnosis.
    SetPreference(QString::fromLatin1(PreferenceKeys::kInDiagnosis),
                  uiType != QLatin1String("VehicleSelect"));
    DiagBaseView* view = factory(this);
    connect(view, &DiagBaseView::SignalResponeData, this, &DiagnosisWindow::OnResponeData);
    // Only the sensor-activation page can ask for a report; its request is forwarded as the
    // window's own signal.
    if (auto* activation = qobject_cast<SensorActivateView*>(view)) {
        connect(activation, &SensorActivateView::SignalOpenReport, this, &DiagnosisWindow::SignalOpenReport);
    }
    view->SetScreen(visualId, uiType);
    innerLayout_->addWidget(view);
    pageView_ = view;
    pageRecord_ = std::move(record);
    view->OnUpdateData(*pageRecord_);
    view->show();
    // The old page leaves the layout at once but is deleted through the event loop, after the new
    // page is already in place.
    if (oldView != nullptr) {
        oldView->hide();
        innerLayout_->removeWidget(oldView);
        oldView->deleteLater();
    }
    // A dialog shown during the wait stays in front of the new page.
    if (dialogView_ != nullptr) dialogView_->raise();
}

void DiagnosisWindow::ShowDialog(std::unique_ptr<UIBaseData> record, DialogFactory factory) {
    const QString uiType = Utf8(record->UIType);
    const QString visualId = Utf8(record->VisualId);
    // A dialog is only refreshed when both UIType and VisualId match. Otherwise the new dialog is
    // shown before the old one is closed, so a dialog is on screen throughout.
    if (dialogView_ != nullptr && dialogView_->UIType() == uiType && dialogView_->VisualId() == visualId) {
        dialogRecord_ = std::move(record);
        dialogView_->OnUpdateData(*dialogRecord_);
        return;
    }
    QPointer<DiagBaseDialog> oldDialog = dialogView_;
    if (oldDialog != nullptr) {
        disconnect(oldDialog, &DiagBaseDialog::SignalResponeData, this, &DiagnosisWindow::OnResponeData);
    }
    DiagBaseDialog* dialog = factory(this);
    dialog->SetScreen(visualId, uiType);
    connect(dialog, &DiagBaseDialog::SignalResponeData, this, &DiagnosisWindow::OnResponeData);
    dialogView_ = dialog;
    dialogRecord_ = std::move(record);
    dialog->OnUpdateData(*dialogRecord_);
    dialog->show();
    if (oldDialog != nullptr) {
        oldDialog->hide();
        oldDialog->close();  // deleted when closed
    }
}

// dialogView_ is cleared before the close, so anything the close triggers finds no current dialog.
void DiagnosisWindow::CloseDialog() {
    if (dialogView_ == nullptr) return;
    DiagBaseDialog* dialog = dialogView_;
    dialogView_ = nullptr;
    dialog->hide();
    disconnect(dialog, &DiagBaseDialog::SignalResponeData, this, &DiagnosisWindow::OnResponeData);
    dialog->close();  // deleted when closed
}

void DiagnosisWindow::OnStartDiagnosis() {
    // A start while one is under way is ignored; OnStartFailed and OnStopDiagnosis clear the flag
    // again.
    if (started_) return;
    started_ = true;
    reportLog_.Clear();
    // A start that failed left its reason on the page; this is the next try.
    if (auto* loading = qobject_cast<StartDiagnoseView*>(pageView_.data())) loading->SetLoading();
    controller_->Start(DiagController::ModulePath(), QString());
}

// Ignores started_ on purpose. A fresh loading page replaces the current one. Then the running
// diagnosis is closed and a new one started with the stored vehicle's JSON, queued on the worker
// in that order.
void DiagnosisWindow::OnStartHistoryDiagnosis(std::string data) {
    if (pageView_ != nullptr) {
        disconnect(pageView_, &DiagBaseView::SignalResponeData, this, &DiagnosisWindow::OnResponeData);
    }
    DiagBaseView* oldView = pageView_;
    pageView_ = new StartDiagnoseView(this);
    innerLayout_->addWidget(pageView_);
    if (oldView != nullptr) {
        oldView->hide();
        innerLayout_->removeWidget(oldView);
        oldView->deleteLater();
    }
    // The page record goes with the page it described.
    pageRecord_.reset();
    controller_->Close();
    started_ = true;
    reportLog_.Clear();
    reportLog_.SetStoredVehicle(data);
    controller_->Start(DiagController::ModulePath(), QString::fromStdString(data));
}

void DiagnosisWindow::OnStopDiagnosis() {
    started_ = false;
    SetPreference(QString::fromLatin1(PreferenceKeys::kInDiagnosis), false);
    controller_->Close();
}

void DiagnosisWindow::ReadDeviceVersions(int request) {
    controller_->ReadDeviceVersions(request);
}

int32_t DiagnosisWindow::OnResponeDeviceState(bool connected) {
    // While an upgrade is in progress, the device state is not passed on, and -1 tells the caller
    // so.
    if (GetPreferenceBool(QString::fromLatin1(PreferenceKeys::kInUpgrade), false)) return -1;
    emit SignalReplyDeviceState(connected);
    return 0;
}

int32_t DiagnosisWindow::OnResponeData(QString data) {
    emit SignalReplyData(data);
    return 0;
}

void DiagnosisWindow::OnStartFailed(QString reason) {
    QLM_TRACE(reason);
    // The next choice of the diagnosis may try again.
    started_ = false;
    if (auto* loading = qobject_cast<StartDiagnoseView*>(pageView_.data())) loading->SetFailed(reason);
    // The dialog deletes itself when closed, while the reason also stays on the loading page.
    auto* dialog = new MessageDialog(reason, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetButtons(Dialog::kYes, {tr("OK")});
    dialog->Show();
}

void DiagnosisWindow::OnUpdateRolledBack() {
    QLM_TRACE("the last update was rolled back");
    // The worker has already restored the previous version; this only tells the technician.
    auto* dialog = new MessageDialog(
        tr("The last update could not be started. The version before it has been restored."),
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetButtons(Dialog::kYes, {tr("OK")});
    dialog->Show();
}

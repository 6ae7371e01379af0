/*
 * Routes the navigation bar's choices through OnModuleClick. It creates each module window on
 * first use, refuses the diagnosis during an update and the update during a diagnosis, and shows
 * the chosen window through ShowPage. OnConnectChanged forwards device changes to the module
 * windows via SignalConnectChanged and starts a version query. versionRequest_ numbers connection
 * changes so that OnDeviceVersions drops answers from an earlier one. A diagnosis report window is
 * put in the page area in front of the diagnosis window. CloseDiagnosisReport removes it whenever
 * any module other than closing the application is chosen.
 */
#include "HomeWindow.h"

#include "CollectionInfo.h"
#include "CollectionWindow.h"
#include "DeviceVersionQuery.h"
#include "DeviceVersionStore.h"
#include "DiagnosisWindow.h"
#include "HelpWindow.h"
#include "MessageDialog.h"
#include "NavigationBar.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ReportView.h"
#include "ReportWindow.h"
#include "SettingsWindow.h"
#include "SignalRouter.h"
#include "StackWindow.h"
#include "Toast.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "UpgradeView.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QtConcurrent>

namespace {

// Module titles, translated in this class's context where they are shown.
const char* const kDiagnosisTitle = QT_TRANSLATE_NOOP("HomeWindow", "Diagnosis");

// Both flags are read from the preferences on every call, so a flag another module sets takes
// effect at once; a missing key reads as false.
bool InUpgrade() {
    return GetPreferenceBool(QString::fromLatin1(PreferenceKeys::kInUpgrade), false);
}

bool InDiagnosis() {
    return GetPreferenceBool(QString::fromLatin1(PreferenceKeys::kInDiagnosis), false);
}

}  // namespace

HomeWindow::HomeWindow(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    UIAdapter* ui = UIAdapter::instance();
    const QSize size = ui->WindowSize();
    setFixedSize(size);

    // The router's close request goes through the same confirmation as the navigation bar's close
    // entry.
    connect(SignalRouter::instance(), &SignalRouter::SignalCloseWindow, this,
            [this] { OnModuleClick(ModuleCloseApplication); });

    // Flags a crash may have left set do not survive a new start.
    SetPreference(QString::fromLatin1(PreferenceKeys::kInDiagnosis), false);
    SetPreference(QString::fromLatin1(PreferenceKeys::kInUpgrade), false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The page area gets the width the bar leaves. For example, a window 1280 wide with a 200-wide
    // bar gives a page area 1080 wide.
    const int navigationWidth = ui->LayoutSize(QStringLiteral("right_width"));
    navigationBar_ = new NavigationBar(this);
    navigationBar_->setFixedSize(navigationWidth, size.height());
    pageArea_ = new QStackedWidget(this);
    // Module windows take the page area's size when they are created.
    pageArea_->setFixedSize(size.width() - navigationWidth, size.height());
    layout->addWidget(navigationBar_, 0, Qt::AlignLeft);
    layout->addWidget(pageArea_, 1);

    connect(navigationBar_, &NavigationBar::SignalButtonClicked, this, &HomeWindow::OnModuleClick);
    connect(SignalRouter::instance(), &SignalRouter::SignalStartDiagnose, this, &HomeWindow::OnStartDiagnosis);
    connect(SignalRouter::instance(), &SignalRouter::SignalStopDiagnose, this, &HomeWindow::OnStopDiagnosis);
}

void HomeWindow::ShowPage(QWidget* widget) {
    if (widget == nullptr) return;
    // One page per class: other pages of the same class are taken out of the stack and hidden, not
    // deleted. The loop runs backwards so that a removal does not shift the indexes it has yet to
    // visit.
    const QByteArray className = widget->metaObject()->className();
    for (int i = pageArea_->count() - 1; i >= 0; --i) {
        QWidget* page = pageArea_->widget(i);
        if (page != widget && className == page->metaObject()->className()) {
            pageArea_->removeWidget(page);
            page->hide();
        }
    }
    // A widget already in the stack is not added a second time.
    if (pageArea_->indexOf(widget) < 0) pageArea_->addWidget(widget);
    pageArea_->setCurrentWidget(widget);
    widget->show();
    update();
}

QWidget* HomeWindow::CurrentPage() const {
    return pageArea_->currentWidget();
}

QWidget* HomeWindow::ModuleWindow(int type) const {
    switch (type) {
    case ModuleDiagnosis:
        return diagnosisWindow_;
    case ModuleCollection:
        return collectionWindow_;
    case ModuleSettings:
        return settingsWindow_;
    case ModuleUpgrade:
        return upgradeView_;
    case ModuleHelp:
        return helpWindow_;
    default:
        return nullptr;
    }
}

ReportWindow* HomeWindow::DiagnosisReportWindow() const {
    // Null when no report window is open, or once the QPointer has cleared after the window's
    // deletion.
    return qobject_cast<ReportWindow*>(reportWindow_.data());
}

void HomeWindow::OnConnectChanged(bool connected) {
    connected_ = connected;
    // The counter rises on every change, unplugging included, so a query started before an unplug
    // stays stale even after the device returns.
    ++versionRequest_;
    // The diagnosis hears first: the module reads the sensors on a plug-in,
    // and the version query queued after it waits for that read.
    emit SignalConnectChanged(connected);
    // The update owns the device and its versions until it is done.
    if (InUpgrade()) return;
    if (connected) {
        ReadDeviceVersions();
    } else {
        ClearDeviceVersions();
    }
    if (firstConnection_) {
        firstConnection_ = false;
        navigationBar_->SelectModule(ModuleDiagnosis);
    }
}

void HomeWindow::ReadDeviceVersions() {
    // The request number is taken now. If the diagnosis window exists, it runs the query itself
    // and answers through SignalDeviceVersions, which CreateDiagnosisWindow connects to
    // OnDeviceVersions.
    const int request = versionRequest_;
    if (auto* diagnosis = qobject_cast<DiagnosisWindow*>(diagnosisWindow_.data())) {
        diagnosis->ReadDeviceVersions(request);
        return;
    }
    // The watcher is a child of this window. Its finished signal is handled on the GUI thread,
    // where the result is passed on, and then the watcher deletes itself.
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, request] {
        OnDeviceVersions(request, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([] { return deviceversions::Query(deviceversions::kAttempts); }));
}

void HomeWindow::OnDeviceVersions(int request, QString text) {
    // The device went, came back or is being updated since this query began.
    if (request != versionRequest_ || !connected_ || InUpgrade()) return;
    // An empty answer stores nothing, so the versions already in the preferences stay.
    if (!StoreDeviceVersionText(text)) QLM_TRACE("the device did not tell its versions");
}

void HomeWindow::OnModuleClick(ModuleType type) {
    // Choosing the diagnosis again also closes the report. Closing the application keeps it,
    // because the user may still say No.
    if (type != ModuleCloseApplication) CloseDiagnosisReport();
    currentModule_ = type;
    QLM_TRACE("moduleType=", static_cast<int>(type));
    switch (type) {
    case ModuleDiagnosis:
        // reselecting_ lets Reselect's own choice through even when both flags are set.
        if (!reselecting_ && InUpgrade()) {
            ShowToast(tr("Upgrading... You can't diagnosis"), kRefusalToastMs);
            Reselect(ModuleUpgrade);
            return;
        }
        // The QPointer is null before the first choice, and again if the window was deleted; the
        // window is then created anew.
        if (diagnosisWindow_ == nullptr) diagnosisWindow_ = CreateDiagnosisWindow();
        // Emitted on every choice of the diagnosis, before its page is shown.
        emit SignalStartDiagnosis();
        ShowPage(diagnosisWindow_);
        break;
    case ModuleCollection:
        if (collectionWindow_ == nullptr) collectionWindow_ = CreateCollectionWindow();
        ShowPage(collectionWindow_);
        break;
    case ModuleSettings:
        if (settingsWindow_ == nullptr) settingsWindow_ = CreateSettingsWindow();
        ShowPage(settingsWindow_);
        break;
    case ModuleUpgrade:
        if (!reselecting_ && InDiagnosis()) {
            ShowToast(tr("Under diagnosis... You can't upgrade"), kRefusalToastMs);
            Reselect(ModuleDiagnosis);
            return;
        }
        if (upgradeView_ == nullptr) upgradeView_ = CreateUpgradeView();
        ShowPage(upgradeView_);
        break;
    case ModuleHelp:
        if (helpWindow_ == nullptr) helpWindow_ = CreateHelpWindow();
        ShowPage(helpWindow_);
        break;
    case ModuleCloseApplication:
        // Only Yes quits. Any other result (No, the back button's kClose, or 0) keeps the
        // application running.
        if (MessageDialog::ShowMessage(this, tr("Are you sure to close the application?"),
                                       Dialog::kYes | Dialog::kNo) == Dialog::kYes) {
            QApplication::quit();
        }
        break;
    default:
        break;
    }
}

void HomeWindow::OnStartDiagnosis() {
    navigationBar_->SelectModule(ModuleDiagnosis);
}

void HomeWindow::OnStopDiagnosis() {
    emit SignalStopDiagnosis();
}

void HomeWindow::OnStartHistoryDiagnosis(std::string data) {
    // Unlike the navigation refusal, this one shows a dialog and does not select any module.
    if (InUpgrade()) {
        MessageDialog::ShowMessage(this, tr("Upgrading... You can't diagnosis"), Dialog::kYes);
        return;
    }
    emit SignalStartHistoryDiagnosis(data);
    navigationBar_->SelectModule(ModuleDiagnosis);
}

void HomeWindow::OnCloseWindow() {
    // The sender is a module window that ConnectModuleWindow connected. A window no longer in the
    // page area is ignored.
    auto* window = qobject_cast<QWidget*>(sender());
    if (window == nullptr || pageArea_->indexOf(window) < 0) return;
    pageArea_->removeWidget(window);
    // Queued, so the window is not closed while it is still emitting its own signal.
    QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
}

void HomeWindow::OnOpenDiagnosisReport() {
    auto* diagnosis = qobject_cast<DiagnosisWindow*>(diagnosisWindow_.data());
    if (diagnosis == nullptr) return;
    // A report window that is already open is replaced by the new one.
    CloseDiagnosisReport();
    // The report request is built from the diagnosis log as it is at this moment.
    auto* window = new ReportWindow(ReportView::RequestFromLog(diagnosis->ReportLog()), pageArea_);
    reportWindow_ = window;
    connect(this, &HomeWindow::SignalConnectChanged, window, &StackWindow::OnConnectChanged);
    // Back from the report page: the window closes itself; the diagnosis comes to the front.
    connect(window, &StackWindow::SignalCloseWindow, this, [this, window] {
        pageArea_->removeWidget(window);
        // The diagnosis is shown again only while it is still the current module.
        if (diagnosisWindow_ != nullptr && currentModule_ == ModuleDiagnosis) ShowPage(diagnosisWindow_);
    });
    // Added directly, so the diagnosis window stays in the page area, running behind the report.
    pageArea_->addWidget(window);
    pageArea_->setCurrentWidget(window);
    window->show();
    QLM_TRACE("report of ", diagnosis->ReportLog().Vehicle().make, " ",
              diagnosis->ReportLog().Vehicle().model, " readings=", diagnosis->ReportLog().Readings().size());
}

void HomeWindow::OnOpenFavouriteReport(const CollectionInfo& vehicle) {
    auto* window = qobject_cast<CollectionWindow*>(collectionWindow_.data());
    if (window == nullptr) return;
    QLM_TRACE("report of ", vehicle.VisualId());
    // The view becomes a child of the favourites window and is pushed onto it; the page area does
    // not change.
    window->PushView(new ReportView(ReportView::RequestFromFavourite(vehicle), window));
}

void HomeWindow::CloseDiagnosisReport() {
    if (reportWindow_ == nullptr) return;
    QWidget* window = reportWindow_;
    // The pointer is cleared first, so DiagnosisReportWindow returns null at once. deleteLater
    // leaves the deletion to the event loop.
    reportWindow_ = nullptr;
    pageArea_->removeWidget(window);
    window->hide();
    window->deleteLater();
}

// The diagnosis window, in the page area and driven by this window's signals.
QWidget* HomeWindow::CreateDiagnosisWindow() {
    auto* window = new DiagnosisWindow(pageArea_);
    window->setWindowTitle(QCoreApplication::translate("HomeWindow", kDiagnosisTitle));
    // Device changes reach the diagnosis through OnResponeDeviceState instead of the StackWindow
    // slot that the other modules use.
    connect(this, &HomeWindow::SignalConnectChanged, window, &DiagnosisWindow::OnResponeDeviceState);
    connect(window, &DiagnosisWindow::SignalDeviceVersions, this, &HomeWindow::OnDeviceVersions);
    connect(this, &HomeWindow::SignalStopDiagnosis, window, &DiagnosisWindow::OnStopDiagnosis);
    connect(this, &HomeWindow::SignalStartDiagnosis, window, &DiagnosisWindow::OnStartDiagnosis);
    connect(this, &HomeWindow::SignalStartHistoryDiagnosis, window, &DiagnosisWindow::OnStartHistoryDiagnosis);
    connect(window, &DiagnosisWindow::SignalOpenReport, this, &HomeWindow::OnOpenDiagnosisReport);
    return window;
}

// The favourites: a starred card restarts the diagnosis on its vehicle; a
// card's "Report" opens the report page of its vehicle.
QWidget* HomeWindow::CreateCollectionWindow() {
    auto* window = new CollectionWindow(pageArea_);
    connect(window, &CollectionWindow::SignalStartHistoryDiagnosis, this, &HomeWindow::OnStartHistoryDiagnosis);
    connect(window, &CollectionWindow::SignalOpenReport, this, &HomeWindow::OnOpenFavouriteReport);
    ConnectModuleWindow(window);
    return window;
}

QWidget* HomeWindow::CreateSettingsWindow() {
    auto* window = new SettingsWindow(pageArea_);
    ConnectModuleWindow(window);
    return window;
}

// The upgrade page hears of the device at once and on every change; its stop
// reaches the diagnosis window whenever that exists.
QWidget* HomeWindow::CreateUpgradeView() {
    auto* view = new UpgradeView(pageArea_);
    // The current state is passed at once, because SignalConnectChanged reports only later
    // changes.
    view->OnDeviceChanged(connected_);
    // The upgrade page can switch modules by calling OnModuleClick directly, without going through
    // the navigation bar.
    connect(view, &UpgradeView::SignalChangeView, this, &HomeWindow::OnModuleClick);
    connect(this, &HomeWindow::SignalConnectChanged, view, &UpgradeView::OnDeviceChanged);
    connect(view, &UpgradeView::SignalStopDiagnosis, this, &HomeWindow::OnStopDiagnosis);
    return view;
}

QWidget* HomeWindow::CreateHelpWindow() {
    auto* window = new HelpWindow(pageArea_);
    ConnectModuleWindow(window);
    return window;
}

void HomeWindow::ConnectModuleWindow(StackWindow* window) {
    // Shared by the favourites, settings and help windows.
    connect(this, &HomeWindow::SignalConnectChanged, window, &StackWindow::OnConnectChanged);
    connect(window, &StackWindow::SignalCloseWindow, this, &HomeWindow::OnCloseWindow);
}

void HomeWindow::Reselect(ModuleType type) {
    // The module chosen again is not refused in turn (both flags set would
    // otherwise bounce between the two modules for ever).
    reselecting_ = true;
    navigationBar_->SelectModule(type);
    reselecting_ = false;
}

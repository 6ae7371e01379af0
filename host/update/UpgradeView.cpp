#include "UpgradeView.h"

#include "AppPaths.h"
#include "Code.h"
#include "DownloadFile.h"
#include "FirmwareUpdate.h"
#include "InstallThread.h"
#include "Loading.h"
#include "LocalDatabase.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "Toast.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "UpdatePlan.h"
#include "UpdateToken.h"
#include "UpgradeFrame.h"
#include "VehicleInfoTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QtConcurrent>

namespace {

constexpr int kQueryOverlayMs = 120000;
constexpr int kToastMs = 2000;
constexpr int kInstalled = 7;

void SetInUpgrade(bool value) {
    SetPreference(QString::fromLatin1(PreferenceKeys::kInUpgrade), value);
}

}  // namespace

UpgradeView::UpgradeView(QWidget* parent) : StackView(parent) {
    qRegisterMetaType<SoftwareData>("SoftwareData");
    qRegisterMetaType<QList<SoftwareData>>("QList<SoftwareData>");
    UIAdapter* ui = UIAdapter::instance();
    // The home window shows the page without a stack window around it, so the
    // page brings the background its white texts are drawn for.
    setObjectName(QStringLiteral("UpgradeView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#UpgradeView{background: #101013;}"));

    deviceCheckBox_ = new QCheckBox(this);
    deviceCheckBox_->setObjectName(QStringLiteral("UpgradeView_CheckBox"));
    deviceCheckBox_->setFont(ui->Font(QStringLiteral("font_size_18")));
    // It shows the device; the technician does not set it.
    deviceCheckBox_->setAttribute(Qt::WA_TransparentForMouseEvents);
    deviceCheckBox_->setFocusPolicy(Qt::NoFocus);
    title_ = AddModuleHeader();

    // The device state sits above the frame's right edge.
    auto* stateRow = new QWidget(this);
    stateRow->setFixedWidth(ui->LayoutSize(QStringLiteral("frame_upgrade_width")));
    auto* stateLayout = new QHBoxLayout(stateRow);
    stateLayout->setContentsMargins(0, 0, 0, ui->LayoutSize(QStringLiteral("space_20")));
    stateLayout->addStretch();
    stateLayout->addWidget(deviceCheckBox_);
    AddContentWidget(stateRow, 0, Qt::AlignHCenter);

    frame_ = new UpgradeFrame(this);
    AddContentWidget(frame_, 0, Qt::AlignHCenter);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, ui->LayoutSize(QStringLiteral("space_40")), 0, 0);
    buttons->setSpacing(ui->LayoutSize(QStringLiteral("space_40")));
    buttons->addStretch();
    upgradeButton_ = new QPushButton(this);
    refreshButton_ = new QPushButton(this);
    for (QPushButton* button : {upgradeButton_, refreshButton_}) {
        button->setObjectName(QStringLiteral("UpgradeView_Button"));
        button->setFont(ui->Font(QStringLiteral("font_size_24")));
        button->setFixedSize(ui->LayoutSize(QStringLiteral("btn_bottom_width")),
                             ui->LayoutSize(QStringLiteral("btn_bottom_height")));
        buttons->addWidget(button);
    }
    buttons->addStretch();
    AddContentLayout(buttons);
    AddContentStretch(1);
    upgradeButton_->setEnabled(false);

    connect(upgradeButton_, &QPushButton::clicked, this, &UpgradeView::OnBtnUpgradeClicked);
    connect(refreshButton_, &QPushButton::clicked, this, &UpgradeView::OnBtnRefrshClicked);
    connect(this, &UpgradeView::SigRefreshPrg, frame_, &UpgradeFrame::OnProgress);
    connect(this, &UpgradeView::SigRefreshPrgLabel, frame_, &UpgradeFrame::OnLabel);
    connect(this, &UpgradeView::SignalUpdateData, this, &UpgradeView::OnUpdateData);
    connect(this, &UpgradeView::SignalStop, this, &UpgradeView::OnQueryStopped);
    connect(&query_, &QFutureWatcherBase::finished, this, &UpgradeView::OnQueryDone);
    connect(&firmware_, &QFutureWatcherBase::finished, this,
            [this] { OnFirmwareUpdated(firmware_.result()); });
    RetranslateUi();
    ShowDeviceState();
}

UpgradeView::~UpgradeView() {
    // A query still running touches nothing of the page and ends by its own
    // time-out; the firmware update holds the device and is waited for.
    disconnect(&query_, nullptr, this, nullptr);
    disconnect(&firmware_, nullptr, this, nullptr);
    firmware_.waitForFinished();
}

void UpgradeView::showEvent(QShowEvent* event) {
    StackView::showEvent(event);
    Query();
}

void UpgradeView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    StackView::changeEvent(event);
}

void UpgradeView::RetranslateUi() {
    title_->setText(tr("Upgrade"));
    upgradeButton_->setText(retry_ ? tr("Retry") : tr("Upgrade"));
    refreshButton_->setText(tr("Refresh"));
    deviceCheckBox_->setText(connected_ ? tr("Connected") : tr("Disconnect"));
    if (showsDeviceHint_) emit SigRefreshPrgLabel(DeviceHint());
}

QString UpgradeView::DeviceHint() {
    return tr("Connect devices to QLM4800 via USB ....");
}

void UpgradeView::OnDeviceChanged(bool connected) {
    connected_ = connected;
    ShowDeviceState();
}

void UpgradeView::ShowDeviceState() {
    deviceCheckBox_->setChecked(connected_);
    deviceCheckBox_->setText(connected_ ? tr("Connected") : tr("Disconnect"));
    // Only a change of the device brings the hint: the outcome of a run
    // (vehicle data installs without a device) stays readable until then.
    if (running_) return;
    if (!connected_) {
        showsDeviceHint_ = true;
        emit SigRefreshPrgLabel(DeviceHint());
    } else if (showsDeviceHint_) {
        showsDeviceHint_ = false;
        emit SigRefreshPrgLabel(QString());
    }
}

// ---- the query --------------------------------------------------------------

void UpgradeView::OnBtnRefrshClicked() {
    Query();
}

void UpgradeView::Query() {
    // An update under way keeps its list; so does one of another page. One
    // query at a time: Code holds the outcome of the last one.
    if (running_ || querying_ || query_.isRunning() ||
        GetPreferenceBool(QString::fromLatin1(PreferenceKeys::kInUpgrade), false))
        return;
    querying_ = true;
    dropAnswer_ = false;
    if (loading_ == nullptr) loading_ = new Loading(this);
    loading_->ShowFor(kQueryOverlayMs);
    refreshButton_->setEnabled(false);
    // The pool thread gets nothing of the page: a page closed meanwhile does
    // not wait for the answer.
    query_.setFuture(QtConcurrent::run([] { return QueryProducts(); }));
}

void UpgradeView::OnQueryStopped() {
    if (!querying_) return;
    dropAnswer_ = true;
    querying_ = false;
    if (loading_ != nullptr) loading_->close();
}

void UpgradeView::OnQueryDone() {
    const std::optional<QList<SoftwareData>> packages = query_.result();
    if (dropAnswer_) {
        dropAnswer_ = false;
        refreshButton_->setEnabled(!running_);
        return;
    }
    if (loading_ != nullptr) loading_->close();
    refreshButton_->setEnabled(!running_);
    const int code = Code::Instance()->FetchCode();
    QLM_TRACE("query: ", code, packages ? " accepted" : " not accepted");
    if (packages) emit SignalUpdateData(*packages);
    if (code == Code::kExchangeWorked) queried_ = true;
    // A refused request (a token the service does not take, say) brings no
    // list; its message says why, like that of a failed exchange.
    if (!packages) ShowToast(Code::Instance()->FetchMessage(), kToastMs);
    querying_ = false;
}

void UpgradeView::OnUpdateData(const QList<SoftwareData>& datas) {
    if (running_) return;
    // The service has nothing at all: nothing is newer either, and a list
    // shown from before is not true any more.
    queried_ = !datas.isEmpty();
    packages_ = SelectPackages(datas, InstalledVersions::Read());
    QLM_TRACE("offered: ", datas.size(), " taken: ", packages_.size());
    retry_ = false;
    RetranslateUi();
    upgradeButton_->setEnabled(!packages_.isEmpty());
    frame_->SetPackages(packages_);
}

// ---- the run ----------------------------------------------------------------

DownloadFile* UpgradeView::Downloader() {
    if (downloader_ == nullptr) {
        downloader_ = new DownloadFile(this);
        connect(downloader_, &DownloadFile::SignalDownloadStart, this, &UpgradeView::OnDownloadStart);
        connect(downloader_, &DownloadFile::SignalDownloadProgress, this, &UpgradeView::OnDownloadProgress);
        connect(downloader_, &DownloadFile::SignalDownloadFinished, this, &UpgradeView::OnDownloadFinished);
        connect(downloader_, &DownloadFile::SignalDownloadStopped, this, &UpgradeView::OnDownloadStopped);
    }
    return downloader_;
}

void UpgradeView::OnBtnUpgradeClicked() {
    if (running_ || querying_ || packages_.isEmpty()) return;
    emit SignalStopDiagnosis();
    showsDeviceHint_ = false;
    // "Retry" is the offer after a failure, not the name of the run it starts.
    retry_ = false;
    SetRunning(true);
    RetranslateUi();
    StartNext();
}

void UpgradeView::SetRunning(bool running) {
    running_ = running;
    SetInUpgrade(running);
    upgradeButton_->setEnabled(!running && !packages_.isEmpty());
    refreshButton_->setEnabled(!running);
}

void UpgradeView::StartNext() {
    emit SigRefreshPrg(0);
    Downloader()->AddDownload(packages_.first());
}

void UpgradeView::OnDownloadStart(int id) {
    Q_UNUSED(id)
    emit SigRefreshPrgLabel(tr("Download..."));
}

void UpgradeView::OnDownloadProgress(int id, qint64 received, qint64 total) {
    if (total <= 0) return;
    // A resumed transfer counts only the bytes still missing; the bar shows
    // the whole file, so that a retry does not start it from 0 again.
    qint64 size = total;
    if (!packages_.isEmpty() && packages_.first().getId() == id && packages_.first().getSoft_size() >= total)
        size = packages_.first().getSoft_size();
    emit SigRefreshPrg(static_cast<int>((size - total + received) * 100 / size));
}

void UpgradeView::OnDownloadFinished(int id, bool success, const QString& filePath) {
    if (!running_ || packages_.isEmpty() || packages_.first().getId() != id) return;
    if (!success) {
        Fail(tr("Download Failed"));
        return;
    }
    SoftwareData& package = packages_.first();
    package.setFilePath(filePath);
    switch (KindOf(package)) {
        case PackageKind::Application:
            StartApplication(filePath);
            break;
        case PackageKind::VehicleData:
        case PackageKind::TpmsLibrary:
            if (installer_ == nullptr) {
                installer_ = new InstallThread(this);
                connect(installer_, &InstallThread::SignalInstallStarted, this,
                        &UpgradeView::OnInstallStarted);
                connect(installer_, &InstallThread::SignalInstallProgress, this,
                        &UpgradeView::OnInstallProgress);
                connect(installer_, &InstallThread::SignalInstallFinished, this,
                        &UpgradeView::OnInstallFinished);
            }
            installer_->AddInstall(package);
            if (!installer_->isRunning()) installer_->start();
            break;
        case PackageKind::Firmware:
            StartFirmwareUpdate(filePath);
            break;
        default:
            Done(QString());
            break;
    }
}

void UpgradeView::OnDownloadStopped(int id) {
    Q_UNUSED(id)
    // The transfer stalled: the bytes so far stay for the next try.
    if (running_) Fail(tr("Download Failed"));
}

void UpgradeView::OnInstallStarted(int id) {
    Q_UNUSED(id)
    emit SigRefreshPrg(0);
    emit SigRefreshPrgLabel(tr("Install..."));
}

void UpgradeView::OnInstallProgress(int id, int done, int total) {
    Q_UNUSED(id)
    if (total > 0) emit SigRefreshPrg(done * 100 / total);
}

void UpgradeView::OnInstallFinished(int id, int status) {
    if (!running_ || packages_.isEmpty() || packages_.first().getId() != id) return;
    if (status != kInstalled) {
        Fail(tr("Installation Failed"));
        return;
    }
    if (KindOf(packages_.first()) == PackageKind::VehicleData) {
        // The stored results were read with the old vehicle data.
        WithTable<VehicleInfoTable>(QString::fromLatin1(LocalDatabase::kVehicleConnection),
                                    [](VehicleInfoTable& table) { table.ClearAll(); });
    }
    Done(tr("Installation completed"));
}

void UpgradeView::StartApplication(const QString& path) {
    // A downloaded file carries no execute permission of its own.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    if (!QProcess::startDetached(path, {}, AppRootDir())) {
        QLM_TRACE("could not start ", path);
        Fail(tr("Installation Failed"));
        return;
    }
    QLM_TRACE("started ", path, "; quitting");
    SetRunning(false);
    QApplication::quit();
}

void UpgradeView::StartFirmwareUpdate(const QString& path) {
    auto* update = new FirmwareUpdate(path);
    // Its signals come from the pool thread and reach the page queued.
    connect(update, &FirmwareUpdate::SignalProgress, this, &UpgradeView::SigRefreshPrg);
    connect(update, &FirmwareUpdate::SignalMessage, this, &UpgradeView::SigRefreshPrgLabel);
    firmware_.setFuture(QtConcurrent::run([update] {
        const int result = update->Run();
        update->deleteLater();
        return result;
    }));
}

void UpgradeView::OnFirmwareUpdated(int result) {
    if (!running_ || packages_.isEmpty()) return;
    if (result != 0) {
        // The message of the failure is on the label already.
        retry_ = true;
        SetRunning(false);
        RetranslateUi();
        return;
    }
    SetPreference(QString::fromLatin1(PreferenceKeys::kFirmwareVersion), packages_.first().getVersion());
    Done(QString());
}

void UpgradeView::Fail(const QString& message) {
    QLM_TRACE(message);
    emit SigRefreshPrgLabel(message);
    retry_ = true;
    SetRunning(false);
    RetranslateUi();
}

void UpgradeView::Done(const QString& message) {
    if (!message.isEmpty()) emit SigRefreshPrgLabel(message);
    packages_.removeFirst();
    frame_->SetPackages(packages_);
    if (packages_.isEmpty()) {
        retry_ = false;
        SetRunning(false);
        RetranslateUi();
        return;
    }
    StartNext();
}

// The upgrade page: which newer packages the update service offers, and one
// button that works through them one at a time.
//
//   vehicle data, TPMS library   download, then install (the stored per-vehicle
//                                results belong to the old data and are dropped)
//   firmware                     download, then write it into the device
//   application                  download, then start it and quit
//
// While a package is worked on, "/upgrade/in_upgrade" is set: the diagnosis
// stays off the device and the language cannot change. A package that fails
// (download, stall, installation, firmware) ends the run there; the button,
// now "Retry", starts again with the first package still in the list.
//
// The page asks the service when it is shown and on "Refresh", on a pool
// thread behind the loading overlay; the window keeps repainting meanwhile.
// The frame claims "All software is up to date" only after the service
// accepted a query and nothing it offers is newer; a query that fails or is
// refused shows the service's message and leaves the list as it was.
#pragma once

#include "ModuleType.h"
#include "SoftwareData.h"
#include "StackView.h"

#include <QFutureWatcher>
#include <QList>
#include <QPointer>

#include <optional>

class DownloadFile;
class InstallThread;
class Loading;
class QCheckBox;
class QLabel;
class QPushButton;
class UpgradeFrame;

class UpgradeView : public StackView {
    Q_OBJECT
public:
    explicit UpgradeView(QWidget* parent = nullptr);
    ~UpgradeView() override;

    const QList<SoftwareData>& Packages() const { return packages_; }
    bool IsQueried() const { return queried_; }
    bool IsRunning() const { return running_; }
    // From the start of a query until its answer is shown.
    bool IsQuerying() const { return querying_; }
    UpgradeFrame* Frame() const { return frame_; }
    QPushButton* UpgradeButton() const { return upgradeButton_; }
    QPushButton* RefreshButton() const { return refreshButton_; }
    QCheckBox* DeviceCheckBox() const { return deviceCheckBox_; }
    // The downloader of the run, made on first use (tests shorten its stall
    // interval through it).
    DownloadFile* Downloader();

signals:
    void SigRefreshPrg(int percent);
    void SigRefreshPrgLabel(const QString& text);
    void SignalStopDiagnosis();
    // Ends the wait for a running query (its answer is then ignored).
    void SignalStop();
    void SignalUpdateData(const QList<SoftwareData>& datas);
    void SignalChangeView(ModuleType type);

public slots:
    void OnDeviceChanged(bool connected);
    void OnBtnUpgradeClicked();
    void OnBtnRefrshClicked();
    void OnUpdateData(const QList<SoftwareData>& datas);
    void OnDownloadStart(int id);
    void OnDownloadProgress(int id, qint64 received, qint64 total);
    void OnDownloadFinished(int id, bool success, const QString& filePath);
    void OnDownloadStopped(int id);
    void OnInstallStarted(int id);
    void OnInstallProgress(int id, int done, int total);
    void OnInstallFinished(int id, int status);
    void RetranslateUi() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Asks the service for its packages, unless a query or an update runs.
    void Query();
    void OnQueryDone();
    // SignalStop: the overlay goes and the running query's answer is dropped.
    void OnQueryStopped();
    // Works on the first package of the list.
    void StartNext();
    // The run ends at the first package with this message; "Retry" restarts it.
    void Fail(const QString& message);
    // The first package is done: the next one, or the end of the run.
    void Done(const QString& message);
    void StartApplication(const QString& path);
    void StartFirmwareUpdate(const QString& path);
    void OnFirmwareUpdated(int result);
    void SetRunning(bool running);
    // The device came or went: the check box and, while idle, the hint to
    // connect the device on the label.
    void ShowDeviceState();
    static QString DeviceHint();

    QList<SoftwareData> packages_;
    bool queried_ = false;
    bool connected_ = false;
    bool running_ = false;
    bool retry_ = false;
    bool querying_ = false;
    bool dropAnswer_ = false;
    // The label shows DeviceHint() (and is retranslated with the page).
    bool showsDeviceHint_ = false;
    QLabel* title_ = nullptr;
    QCheckBox* deviceCheckBox_ = nullptr;
    UpgradeFrame* frame_ = nullptr;
    QPushButton* upgradeButton_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    QPointer<Loading> loading_;
    // The accepted list, or nothing when the query failed or was refused.
    QFutureWatcher<std::optional<QList<SoftwareData>>> query_;
    QFutureWatcher<int> firmware_;
    DownloadFile* downloader_ = nullptr;
    InstallThread* installer_ = nullptr;
};

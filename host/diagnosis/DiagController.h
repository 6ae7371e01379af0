// The diagnosis window's handle on the vehicle module: owns the worker thread
// and the VehicleCommon that lives on it, and turns the window's requests
// into queued signals and the module's screens back into GUI-thread signals.
//
// Lives on the GUI thread. Everything that crosses to the worker is a copy
// (QString, bool) carried by a queued signal; nothing is shared or locked.
//
//   DiagController controller;
//   connect(&controller, &DiagController::SignalUpdateData, window, &Window::OnUpdateData);
//   controller.Start(DiagController::ModulePath(), historyJson);  // "" for a normal start
//   ...                                                           // OnReplyData, OnReplyDeviceState
//   controller.Close();
#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <cstdint>

class VehicleCommon;

class DiagController : public QObject {
    Q_OBJECT

public:
    // The module reads the host's primary screen size from this variable
    // ("1920x1080") on its worker thread.
    static constexpr char kScreenSizeVariable[] = "QLM4800_SCREEN_SIZE";

    // Sets the variable from the primary screen. The program calls it once
    // at start-up, before any worker thread exists: the environment is not
    // safe to change while another thread may read it. Without a GUI
    // application (the headless runner) the variable is left as it is.
    static void PublishScreenSize();

    explicit DiagController(QObject* parent = nullptr);
    // Stops the worker thread, waiting for the call in progress to finish.
    ~DiagController() override;

    // The module library under the application's Vehicles folder.
    static QString ModulePath();

    // Starts the worker thread on first use, then queues the start.
    // historyData: a stored vehicle's JSON (mode 2) or empty (mode 0).
    void Start(const QString& path, const QString& historyData);
    // Queues the end of the diagnosis: the module is unloaded and the host's
    // Display and Device are destroyed.
    void Close();

    // Queues a query of the device's versions on the worker, behind what is
    // queued already (a device state, the module's read); the answer comes
    // back as SignalDeviceVersions with the same request number.
    void ReadDeviceVersions(int request);

    // Blocks until the worker has handled everything queued before this call
    // (a start, a reply, a close). A device wait in progress runs to its end.
    void WaitForWorker();

    // For tests and tools that look at the worker side once it is idle.
    VehicleCommon* Common() const { return vehicleCommon_; }
    QThread* WorkerThread() { return &workerThread_; }

signals:
    void SignalStart(QString path, QString historyData);
    void SignalClose();
    int32_t SignalReplyData(QString data);
    int32_t SignalReplyDeviceState(bool state);
    void SignalUpdateData(QString data);
    // The module could not be started; reason is for the technician's eyes.
    void SignalStartFailed(QString reason);
    // An update that did not start was undone (see VehicleCommon).
    void SignalUpdateRolledBack();
    void SignalReadDeviceVersions(int request);
    // The device's version text; empty when the device did not answer.
    void SignalDeviceVersions(int request, QString text);

public slots:
    void OnUpdateData(QString data);
    void OnReplyData(QString data);
    void OnReplyDeviceState(bool state);
    void OnStartFailed(QString reason);

private:
    QThread workerThread_;
    VehicleCommon* vehicleCommon_ = nullptr;
};

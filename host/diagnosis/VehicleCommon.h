// One diagnosis on the module's worker thread: loads the vehicle module,
// fills the start record, calls its entry points, and owns the host's
// Display (IDisplay) and Device (IDevice) from the start of a diagnosis to
// its end.
//
// Everything here runs on the worker thread; DiagController reaches it only
// by queued signals carrying copies.
#pragma once

#include "SharedLibrary.h"
#include "VehicleInterfaces.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class Device;
class Display;

class VehicleCommon : public QObject {
    Q_OBJECT

public:
    explicit VehicleCommon(QObject* parent = nullptr);
    // Destroys Device and Display and unloads the library, without calling
    // the module's unload entry point.
    ~VehicleCommon() override;

    // The locale a diagnosis starts in: the preferences' language and country
    // ("en_US" when they are not set). Any thread may ask.
    static std::string LocaleFromPreferences();

    const StartupInfo& Startup() const { return startup_; }
    Display* CurrentDisplay() const { return display_; }
    Device* CurrentDevice() const { return device_; }
    bool IsModuleLoaded() const { return library_ != nullptr; }

signals:
    void SignalUpdateData(QString data);
    void SignalReplyData(QString data);
    void SignalUpdateDeviceState(bool state);
    // The diagnosis could not start: the library did not load, it has no
    // "QLMMain", or the module sent no screen (its texts or menus could not
    // be read). The window tells the technician instead of waiting.
    void SignalStartFailed(QString reason);
    // The last update of the vehicle data or TPMS library did not start and
    // the version before it is back in place.
    void SignalUpdateRolledBack();
    // The device's version text asked for with request; empty when the
    // device did not answer.
    void SignalDeviceVersions(int request, QString text);

public slots:
    // path: the module library; historyData: a stored vehicle's JSON, or empty.
    bool OnStartup(QString path, QString historyData);
    void OnClose();
    void OnUpdateData(QString data);
    void OnReplyData(QString data);
    void OnReplyDeviceState(bool state);
    // Asks the device for its versions on this thread, between the module's
    // requests: over the diagnosis's own link while a module runs, over a
    // private one otherwise. request is handed back with the answer.
    void OnReadDeviceVersions(int request);

private:
    void UnloadLibrary();
    // Loads the module and runs its entry point up to its first screen;
    // false with the reason, everything undone, when it does not get there.
    bool StartModule(const QString& path, const QString& historyData, QString* reason);
    // After an update: keeps what started, or puts back what did not.
    void ConfirmUpdates();
    bool RollBackUpdates();

    std::unique_ptr<SharedLibrary> library_;
    StartupInfo startup_;
    Display* display_ = nullptr;
    Device* device_ = nullptr;
};

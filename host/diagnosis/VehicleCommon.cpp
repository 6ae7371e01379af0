#include "VehicleCommon.h"

#include "AppPaths.h"
#include "Device.h"
#include "DeviceVersionQuery.h"
#include "Display.h"
#include "InstallThread.h"
#include "LocalePreference.h"
#include "Trace.h"
#include "UpdateStaging.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <filesystem>
#include <iostream>

namespace {

// The loader takes at most this many wide characters of path.
constexpr int kPathBufferChars = 1024;

// The path as the platform's loader wants it: wide characters on Windows,
// the file system's bytes elsewhere.
std::filesystem::path LoaderPath(const QString& path) {
    const QString bounded = path.left(kPathBufferChars - 1);
#ifdef Q_OS_WIN
    return std::filesystem::path(bounded.toStdWString());
#else
    const QByteArray bytes = QFile::encodeName(bounded);
    return std::filesystem::path(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
#endif
}

// The vehicle data directory in the system's code page, for the module's
// narrow-character file functions.
std::string VehicleRootInSystemCodePage() {
    const QString root = VehiclesDir();  // created when missing, no trailing "/"
    QTextCodec* codec = QTextCodec::codecForName("System");
    const QByteArray bytes = codec != nullptr ? codec->fromUnicode(root) : root.toLocal8Bit();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

std::string VehicleCommon::LocaleFromPreferences() {
    return StoredLocale().name().toStdString();
}

VehicleCommon::VehicleCommon(QObject* parent) : QObject(parent) {}

VehicleCommon::~VehicleCommon() {
    delete device_;
    device_ = nullptr;
    delete display_;
    display_ = nullptr;
    UnloadLibrary();
}

bool VehicleCommon::OnStartup(QString path, QString historyData) {
    QLM_TRACE(path, " history ", historyData.size());

    if (library_ != nullptr) {
        // A second start without a close would leave the running module
        // without its unload call; the window always closes first.
        QLM_TRACE("a diagnosis is already running");
        emit SignalStartFailed(QStringLiteral("a diagnosis is already running"));
        return false;
    }
    QString reason;
    if (StartModule(path, historyData, &reason)) {
        ConfirmUpdates();
        return true;
    }
    // An update that does not start is undone, and the module gets one more
    // try with what was there before.
    if (RollBackUpdates()) {
        QLM_TRACE("rolled back the last update: ", reason);
        emit SignalUpdateRolledBack();
        if (StartModule(path, historyData, &reason)) return true;
    }
    emit SignalStartFailed(reason);
    return false;
}

bool VehicleCommon::StartModule(const QString& path, const QString& historyData, QString* reason) {
    auto library = std::make_unique<SharedLibrary>();
    if (!library->Load(LoaderPath(path))) {
        *reason = QStringLiteral("cannot load the vehicle module %1: %2")
                      .arg(path, QString::fromStdString(library->LastError()));
        return false;
    }
    library_ = std::move(library);

    auto qlmMain = reinterpret_cast<QLMMainFunction>(library_->Resolve(kQLMMainSymbol));
    if (qlmMain == nullptr) {
        QLM_TRACE(QString::fromStdString(library_->LastError()));
        // Nothing of the module ran: unloading is all there is to undo, and
        // the next start tries again from the beginning.
        UnloadLibrary();
        *reason = QStringLiteral("the vehicle module %1 has no %2").arg(path, QLatin1String(kQLMMainSymbol));
        return false;
    }

    // The device hears of a plug-in before the module does: the module reads
    // the sensors as soon as it is told, and the link must be receiving again
    // by then (a receive on a link still marked gone gives up after one pass).
    if (device_ == nullptr) {
        device_ = new Device;
        connect(this, &VehicleCommon::SignalUpdateDeviceState, device_, &Device::OnReplayDeviceState,
                Qt::DirectConnection);
    }
    if (display_ == nullptr) {
        display_ = new Display;
        connect(display_, &Display::SignalUpdateData, this, &VehicleCommon::OnUpdateData,
                Qt::DirectConnection);
        connect(this, &VehicleCommon::SignalReplyData, display_, &Display::OnReplayData,
                Qt::DirectConnection);
        connect(this, &VehicleCommon::SignalUpdateDeviceState, display_, &Display::OnReplayDeviceState,
                Qt::DirectConnection);
    }

    startup_.vehicleRoot = VehicleRootInSystemCodePage();
    startup_.locale = LocaleFromPreferences();
    startup_.mode = 0;
    startup_.historyData.clear();
    if (!historyData.isEmpty()) {
        startup_.mode = 2;
        const QByteArray history = historyData.toUtf8();
        startup_.historyData.assign(history.constData(), static_cast<std::size_t>(history.size()));
    }

    const int screensBefore = display_->ScreensSent();
    const int32_t result = qlmMain(&startup_, device_, display_);
    std::cout << result << std::endl;
    if (display_->ScreensSent() == screensBefore) {
        // The module is loaded but has nothing to show: end it as a closed
        // diagnosis ends, so that the next start loads it afresh.
        OnClose();
        *reason = QStringLiteral("the vehicle module sent no screen: its text or menu files under %1 could "
                                 "not be read")
                      .arg(QString::fromLocal8Bit(startup_.vehicleRoot.c_str()));
        return false;
    }
    return true;
}

// The module started: the vehicle data and the TPMS library it was given
// stay. A library whose file is not there or empty is not kept, even though
// the module only opens it when it prepares the device.
void VehicleCommon::ConfirmUpdates() {
    const QString vehicles = InstallThread::VehicleDataRoot();
    if (UpdateStaging::IsPending(vehicles)) UpdateStaging::Confirm(vehicles);
    const QString library = InstallThread::TpmsLibraryRoot();
    if (!UpdateStaging::IsPending(library)) return;
    if (QFileInfo(library + QStringLiteral("/TpmsLib.kst")).size() > 0) {
        UpdateStaging::Confirm(library);
    } else if (UpdateStaging::RollBack(library)) {
        QLM_TRACE("the TPMS library of the last update is missing; rolled back");
        emit SignalUpdateRolledBack();
    }
}

bool VehicleCommon::RollBackUpdates() {
    bool rolledBack = false;
    for (const QString& root : {InstallThread::VehicleDataRoot(), InstallThread::TpmsLibraryRoot()}) {
        if (UpdateStaging::IsPending(root) && UpdateStaging::RollBack(root)) rolledBack = true;
    }
    return rolledBack;
}

void VehicleCommon::OnClose() {
    if (library_ != nullptr) {
        if (display_ != nullptr) {
            IVehicle* vehicle = display_->Vehicle();
            auto qlmUnload = reinterpret_cast<QLMUnloadFunction>(library_->Resolve(kQLMUnloadSymbol));
            if (qlmUnload == nullptr) {
                QLM_TRACE(QString::fromStdString(library_->LastError()));
                return;
            }
            if (vehicle != nullptr) {
                const int32_t result = qlmUnload(vehicle);
                std::cout << result << std::endl;
            }
        }
        UnloadLibrary();
    }
    delete display_;
    display_ = nullptr;
    if (device_ != nullptr) {
        device_->Close();
        delete device_;
        device_ = nullptr;
    }
}

void VehicleCommon::OnUpdateData(QString data) {
    emit SignalUpdateData(data);
}

void VehicleCommon::OnReplyData(QString data) {
    emit SignalReplyData(data);
}

void VehicleCommon::OnReplyDeviceState(bool state) {
    emit SignalUpdateDeviceState(state);
}

void VehicleCommon::OnReadDeviceVersions(int request) {
    QString text;
    if (device_ == nullptr) {
        text = deviceversions::Query(deviceversions::kAttempts);
    } else if (UARTAdapter* link = device_->Link()) {
        text = deviceversions::Query(deviceversions::kAttempts, link);
    }
    emit SignalDeviceVersions(request, text);
}

void VehicleCommon::UnloadLibrary() {
    if (library_ == nullptr) return;
    library_->Unload();
    library_.reset();
}

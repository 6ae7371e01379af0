#include "VehicleCommon.h"

#include "AppPaths.h"
#include "Device.h"
#include "Display.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "Trace.h"

#include <QFile>
#include <QLocale>
#include <QTextCodec>

#include <iostream>
#include <vector>

namespace {

// The loader takes at most this many wide characters of path.
constexpr int kPathBufferChars = 1024;

// The path as the platform's loader wants it. On Windows the text goes
// through a zeroed buffer of 1024 wide characters first, as the loader of
// the shipped program always did; elsewhere it is the file system's bytes.
std::string LoaderPath(const QString& path) {
    std::vector<wchar_t> buffer(kPathBufferChars, L'\0');
    const int length = path.left(kPathBufferChars - 1).toWCharArray(buffer.data());
    const QString bounded = QString::fromWCharArray(buffer.data(), length);
    const QByteArray bytes = QFile::encodeName(bounded);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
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
    const int language =
        GetPreferenceInt(PreferenceKeys::kCurrentLanguageType, PreferenceKeys::kDefaultLanguageType);
    const int country =
        GetPreferenceInt(PreferenceKeys::kCurrentCountryType, PreferenceKeys::kDefaultCountryType);
    const QLocale locale(static_cast<QLocale::Language>(language), static_cast<QLocale::Country>(country));
    return locale.name().toStdString();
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
    auto library = std::make_unique<SharedLibrary>();
    if (!library->Load(LoaderPath(path))) {
        emit SignalStartFailed(QStringLiteral("cannot load the vehicle module %1: %2")
                                   .arg(path, QString::fromStdString(library->LastError())));
        return true;
    }
    library_ = std::move(library);

    auto qlmMain = reinterpret_cast<QLMMainFunction>(library_->Resolve(kQLMMainSymbol));
    if (qlmMain == nullptr) {
        QLM_TRACE(QString::fromStdString(library_->LastError()));
        emit SignalStartFailed(QStringLiteral("the vehicle module %1 has no %2")
                                   .arg(path, QLatin1String(kQLMMainSymbol)));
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
        emit SignalStartFailed(QStringLiteral("the vehicle module sent no screen: its text or menu files "
                                              "under %1 could not be read")
                                   .arg(QString::fromLocal8Bit(startup_.vehicleRoot.c_str())));
    }
    return true;
}

void VehicleCommon::OnClose() {
    if (library_ != nullptr) {
        // Without a Display the module never started ("QLMMain" was missing):
        // there is no vehicle to release, only the library to unload.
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

void VehicleCommon::UnloadLibrary() {
    if (library_ == nullptr) return;
    library_->Unload();
    library_.reset();
}

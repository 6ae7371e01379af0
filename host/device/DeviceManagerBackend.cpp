/*
 * Holds what all backends share: the id test on device paths, the default that no native message
 * is a device change, and the choice of backend.
 */
#include "DeviceManagerBackend.h"

#include "DeviceManagerBackendEmulator.h"
#include "DevicePort.h"
#include "Trace.h"

#ifdef _WIN32
#include "DeviceManagerBackendWin.h"
#else
#include "DeviceManagerBackendUdev.h"
#endif

namespace {

// Vendor 0x28E9 and product 0x018A written without leading zeros.
constexpr char kVendorText[] = "28e9";
constexpr char kProductText[] = "18a";

}  // namespace

// Both are plain substring tests: "VID_28E9&PID_018A" passes because it holds "28E9" and "18A",
// ignoring case.
bool IsQLM4800DevicePath(const QString& path) {
    return path.contains(QLatin1String(kVendorText), Qt::CaseInsensitive) &&
           path.contains(QLatin1String(kProductText), Qt::CaseInsensitive);
}

bool DeviceManagerBackend::IsDeviceChangeMessage(const QByteArray&, void*) const {
    return false;
}

std::unique_ptr<DeviceManagerBackend> CreateDeviceManagerBackend() {
    const QString port = deviceport::OverridePath();
    // The override wins on every system, so the emulator backend is used even on Windows.
    if (!port.isEmpty()) {
        QLM_TRACE("QLM4800_PORT: ", port);
        return std::make_unique<DeviceManagerBackendEmulator>(port);
    }
#ifdef _WIN32
    return std::make_unique<DeviceManagerBackendWin>();
#else
    return std::make_unique<DeviceManagerBackendUdev>();
#endif
}

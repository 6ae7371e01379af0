#include "DeviceVersionStore.h"

#include "DevicePacket.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "Trace.h"
#include "UpgradeManager.h"

bool StoreDeviceVersionText(const QString& text) {
    if (text.isEmpty()) return false;
    const DeviceVersions versions = SplitVersionText(text);
    SetPreference(QString::fromLatin1(PreferenceKeys::kBootVersion), versions.boot);
    SetPreference(QString::fromLatin1(PreferenceKeys::kFirmwareVersion), versions.firmware);
    QLM_TRACE("boot: ", versions.boot, " firmware: ", versions.firmware);
    return true;
}

void ClearDeviceVersions() {
    SetPreference(QString::fromLatin1(PreferenceKeys::kBootVersion), QString());
    SetPreference(QString::fromLatin1(PreferenceKeys::kFirmwareVersion), QString());
}

int ReadDeviceVersions(int attempts) {
    int stored = 0;
    for (int i = 0; i < attempts; ++i) {
        // A fresh manager each time: it opens the port for the query and closes it after.
        UpgradeManager manager;
        const PADCMD::Info info = manager.queryInfo(devicepacket::kInfoVersions);
        manager.CloseDevice();
        if (StoreDeviceVersionText(QString::fromLatin1(info.text))) ++stored;
    }
    return stored;
}

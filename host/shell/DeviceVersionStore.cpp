/*
 * Splits one version text from the device into boot loader and firmware versions and writes both
 * preferences, or empties both; an empty text writes nothing and returns false, so the versions
 * already stored are kept.
 */
#include "DeviceVersionStore.h"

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

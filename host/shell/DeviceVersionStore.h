// The device's boot loader and firmware versions as the settings "About"
// page shows them: the preferences "/about/boot_version" and
// "/about/firmware_version", written whenever the device connects.
#pragma once

#include <QString>

// Stores the two versions of a version text (first and last 9 characters,
// overlapping when the text is shorter than 18); an empty text stores nothing.
// Returns whether it stored.
bool StoreDeviceVersionText(const QString& text);

// Empty texts for both versions (the device was pulled out).
void ClearDeviceVersions();

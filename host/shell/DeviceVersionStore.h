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

// Asks the device for its version text the given number of times in a row,
// storing every answer that is not empty. Blocks for the device's replies.
// Returns how many answers were stored.
int ReadDeviceVersions(int attempts);

// The application directory and the folders under it.
//
// Each folder function creates its folder (with missing parents) when it does
// not exist and returns its path without a trailing slash. They keep no state
// between calls and may be called from any thread.
#pragma once

#include <QString>

// The directory of the executable, or the override below when one is set.
QString AppRootDir();
// AppRootDir() + "/Vehicles": the vehicle module and its data.
QString VehiclesDir();
// AppRootDir() + "/Downloads": update packages while they download.
QString DownloadsDir();

// Points AppRootDir at another directory (tests, tools); an empty text goes
// back to the directory of the executable.
void SetAppRootDirOverride(const QString& directory);
// The directory last given to SetAppRootDirOverride; empty when none is set.
QString AppRootDirOverride();

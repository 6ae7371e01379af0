// The application directory and the folders under it.
//
// Each folder function creates its folder (with missing parents) when it does
// not exist and returns its path without a trailing slash. They keep no state
// between calls and may be called from any thread.
//
// The writable folders (Data, Downloads) live in the application directory
// when it is writable: the portable unpacked folder and the build tree. An
// installed program's directory is read-only (a system folder such as
// /usr/lib/qlm4800); then they live in the user's data folder instead,
// "$XDG_DATA_HOME/qlm4800" (~/.local/share/qlm4800 when unset). "Writable"
// goes by the folder's write permission bits as well as by access: a folder
// without any write bit counts as read-only even for the superuser, who could
// write into it anyway.
#pragma once

#include <QString>

// The directory of the executable, or the override below when one is set.
QString AppRootDir();
// AppRootDir() + "/Vehicles": the vehicle module and its data.
QString VehiclesDir();
// The folder of the preferences, the database, the shop logo and the saved
// reports: AppRootDir() + "/Data", or WritableRootDir() + "/Data".
QString DataDir();
// Update packages while they download: AppRootDir() + "/Downloads", or
// WritableRootDir() + "/Downloads".
QString DownloadsDir();
// The folder that holds Data and Downloads: AppRootDir() when it is writable,
// else the user's data folder + "/qlm4800" (created on demand).
QString WritableRootDir();

// Points AppRootDir at another directory (tests, tools); an empty text goes
// back to the directory of the executable.
void SetAppRootDirOverride(const QString& directory);
// The directory last given to SetAppRootDirOverride; empty when none is set.
QString AppRootDirOverride();

// Version texts of the application, the vehicle module and the TPMS library.
// The installer writes the files; the host only reads them. A missing file or
// key gives an empty text.
//
//   "/Version.txt"                   INI, key VersionName in the general section
//   "/Vehicles/TPMS/version.txt"     plain text, the whole file
//   "/Vehicles/TpmsLib/version.txt"  plain text, the whole file
//
// The plain-text files are read in text mode: "\r\n" line ends become "\n".
#pragma once

#include <QString>

QString ReadAppVersion();
QString ReadVehicleVersion();
QString ReadTpmsLibVersion();

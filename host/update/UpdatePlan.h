// Which of the offered packages the upgrade page takes, and in what order it
// works through them.
//
//   kind          recognised by                 installed version from          after download
//   vehicle data  type "SERVICE"                "/Vehicles/TPMS/version.txt"    install
//   TPMS library  name or id "TPMSLIB"          "/Vehicles/TpmsLib/version.txt" install
//   firmware      name "FIRMWARE"               "/about/firmware_version"       write into the device
//   application   type "APP"                    "VersionName" of "/Version.txt" start it, quit
//
// Names and types compare ignoring case; other packages are ignored.
// Versions compare numerically part by part (V1.10 is newer than V1.9).
//
// Only the newest offered package of each kind is taken: every package holds
// the whole of its kind, so an older one after it would only undo it. The
// work goes vehicle data, TPMS library, firmware, and the application last,
// because starting the new application ends this one.
#pragma once

#include "SoftwareData.h"

#include <QList>
#include <QString>

enum class PackageKind { Other, VehicleData, TpmsLibrary, Firmware, Application };

PackageKind KindOf(const SoftwareData& package);

struct InstalledVersions {
    QString vehicleData;
    QString tpmsLibrary;
    QString firmware;
    QString application;

    // The versions of this installation and of the device last seen.
    static InstalledVersions Read();
    const QString& Of(PackageKind kind) const;
};

// The packages newer than what is installed, one per kind, in working order.
QList<SoftwareData> SelectPackages(const QList<SoftwareData>& offered, const InstalledVersions& installed);

// A byte count for the technician: "B", "KB", "MB", "GB" or "TB" in steps of
// 1024, the number with at most 4 significant digits and no trailing zeros
// (1536 -> "1.5KB", 52428800 -> "50MB").
QString SizeText(qint64 bytes);

/*
 * Sorts offered packages into kinds by type, name or id, reads the installed version of each kind,
 * and per kind keeps the newest offer that beats it; SizeText formats byte counts for display.
 * SelectPackages walks the kinds in kOrder, so its result comes out in working order without
 * sorting.
 */
#include "UpdatePlan.h"

#include "InstallThread.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "VersionCompare.h"
#include "VersionFiles.h"

#include <array>

namespace {

// Working order of the kinds.
constexpr std::array<PackageKind, 4> kOrder = {PackageKind::VehicleData, PackageKind::TpmsLibrary,
                                               PackageKind::Firmware, PackageKind::Application};

bool Is(const QString& text, const char* value) {
    return text.compare(QLatin1String(value), Qt::CaseInsensitive) == 0;
}

}  // namespace

// The library first: the installer sends it into the library's folder,
// whatever its type.
PackageKind KindOf(const SoftwareData& package) {
    // A package of type "APP" is an application whatever its name; a package named "FIRMWARE" is
    // firmware even when its type is "SERVICE".
    if (Is(package.getSoft_type(), "APP")) return PackageKind::Application;
    if (InstallThread::IsTpmsLibrary(package)) return PackageKind::TpmsLibrary;
    if (Is(package.getSoft_name(), "FIRMWARE")) return PackageKind::Firmware;
    if (Is(package.getSoft_type(), "SERVICE")) return PackageKind::VehicleData;
    return PackageKind::Other;
}

InstalledVersions InstalledVersions::Read() {
    InstalledVersions versions;
    versions.vehicleData = ReadVehicleVersion();
    versions.tpmsLibrary = ReadTpmsLibVersion();
    versions.firmware = GetPreferenceString(QString::fromLatin1(PreferenceKeys::kFirmwareVersion), QString());
    versions.application = ReadAppVersion();
    return versions;
}

const QString& InstalledVersions::Of(PackageKind kind) const {
    switch (kind) {
        case PackageKind::VehicleData:
            return vehicleData;
        case PackageKind::TpmsLibrary:
            return tpmsLibrary;
        case PackageKind::Firmware:
            return firmware;
        // Other falls through to the application's version; SelectPackages never asks for it, as
        // kOrder lacks Other.
        default:
            return application;
    }
}

QList<SoftwareData> SelectPackages(const QList<SoftwareData>& offered, const InstalledVersions& installed) {
    QList<SoftwareData> chosen;
    for (PackageKind kind : kOrder) {
        const SoftwareData* newest = nullptr;
        for (const SoftwareData& package : offered) {
            if (KindOf(package) != kind) continue;
            // The first candidate must beat the installed version and each later one the best so
            // far; an equal version never replaces, so of two equal offers the first listed stays.
            // Installed V1.9, offered V1.10 then V1.2: V1.10 is taken, V1.2 does not beat it.
            const QString& best = newest != nullptr ? newest->getVersion() : installed.Of(kind);
            if (CompareVersions(best, package.getVersion()) < 0) newest = &package;
        }
        if (newest != nullptr) chosen.append(*newest);
    }
    return chosen;
}

QString SizeText(qint64 bytes) {
    static const char* const kUnits[] = {"B", "KB", "MB", "GB", "TB"};
    constexpr int kLastUnit = 4;
    constexpr int kSignificantDigits = 4;
    // A negative count shows as "0B".
    double value = static_cast<double>(qMax<qint64>(bytes, 0));
    int unit = 0;
    // The largest unit is TB: 2048 TB stays "2048TB". 1048575 bytes is 1023.999 KB, which 4
    // significant digits round to "1024KB", not "1MB".
    while (value >= 1024.0 && unit < kLastUnit) {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(value, 'g', kSignificantDigits) + QLatin1String(kUnits[unit]);
}

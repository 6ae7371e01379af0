/*
 * Reads the three version texts from files under AppRootDir(): the INI value through QSettings,
 * the plain files through ReadWholeText.
 */
#include "VersionFiles.h"

#include "AppPaths.h"

#include <QFile>
#include <QSettings>

namespace {

QString ReadWholeText(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives an empty text.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    return QString::fromUtf8(file.readAll());
}

}  // namespace

QString ReadAppVersion() {
    QSettings file(AppRootDir() + QStringLiteral("/Version.txt"), QSettings::IniFormat);
    return file.value(QStringLiteral("VersionName")).toString();
}

QString ReadVehicleVersion() {
    return ReadWholeText(AppRootDir() + QStringLiteral("/Vehicles/TPMS/version.txt"));
}

QString ReadTpmsLibVersion() {
    return ReadWholeText(AppRootDir() + QStringLiteral("/Vehicles/TpmsLib/version.txt"));
}

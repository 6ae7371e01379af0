#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace {

QMutex g_overrideLock;
QString g_override;

QString WithoutTrailingSlash(QString path) {
    while (path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

QString Ensured(const QString& path) {
    if (!path.isEmpty()) QDir().mkpath(path);
    return path;
}

// True when files can be made in the directory: access allows it and at
// least one write permission bit is set. The bits matter for the superuser,
// whom access always allows: an unpacked package made read-only
// (chmod -R a-w) must not be written into by a program started as root.
bool IsWritableDirectory(const QString& path) {
    const QFileInfo info(path);
    if (!info.isDir() || !info.isWritable()) return false;
    return (info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) != 0;
}

// The user's own data folder for a read-only installation.
QString UserDataRoot() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return WithoutTrailingSlash(QDir::fromNativeSeparators(base)) + QStringLiteral("/qlm4800");
}

}  // namespace

QString AppRootDir() {
    QString root;
    {
        QMutexLocker lock(&g_overrideLock);
        root = g_override;
    }
    if (root.isEmpty()) {
        // Without an application object (command-line tools) the working
        // directory stands in for the directory of the executable.
        root = QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath()
                                                       : QDir::currentPath();
    }
    return Ensured(WithoutTrailingSlash(QDir::fromNativeSeparators(root)));
}

QString VehiclesDir() {
    return Ensured(AppRootDir() + QStringLiteral("/Vehicles"));
}

QString WritableRootDir() {
    const QString root = AppRootDir();
    return IsWritableDirectory(root) ? root : Ensured(UserDataRoot());
}

QString DataDir() {
    return Ensured(WritableRootDir() + QStringLiteral("/Data"));
}

QString DownloadsDir() {
    return Ensured(WritableRootDir() + QStringLiteral("/Downloads"));
}

void SetAppRootDirOverride(const QString& directory) {
    QMutexLocker lock(&g_overrideLock);
    g_override = directory;
}

QString AppRootDirOverride() {
    QMutexLocker lock(&g_overrideLock);
    return g_override;
}

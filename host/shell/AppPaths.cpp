#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>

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

QString DownloadsDir() {
    return Ensured(AppRootDir() + QStringLiteral("/Downloads"));
}

void SetAppRootDirOverride(const QString& directory) {
    QMutexLocker lock(&g_overrideLock);
    g_override = directory;
}

QString AppRootDirOverride() {
    QMutexLocker lock(&g_overrideLock);
    return g_override;
}

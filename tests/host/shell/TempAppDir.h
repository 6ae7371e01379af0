// A fresh application directory for one test: AppRootDir() points into a
// temporary folder while the object lives, and back at the directory it
// pointed at before (an outer TempAppDir's, say) when the object goes.
#pragma once

#include "AppPaths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class TempAppDir {
public:
    TempAppDir() { SetAppRootDirOverride(dir_.path()); }
    ~TempAppDir() { SetAppRootDirOverride(previous_); }

    QString Path() const { return dir_.path(); }
    QString FilePath(const QString& relative) const { return dir_.path() + relative; }

    // Writes a file under the directory, creating its folders.
    void Write(const QString& relative, const QByteArray& content) const {
        const QString path = FilePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(content);
    }

    QByteArray Read(const QString& relative) const {
        QFile file(FilePath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    const QString previous_ = AppRootDirOverride();
    QTemporaryDir dir_;
};

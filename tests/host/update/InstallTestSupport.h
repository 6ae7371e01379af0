// Helpers for the installer's tests: archives written with minizip's zip
// interface (any entry name, any attributes), a snapshot of a folder tree,
// the installer's signals as a list, and bounded waits.
#pragma once

#include "AppPaths.h"
#include "InstallThread.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QThread>

#include <functional>
#include <ostream>

#include <minizip/zip.h>

namespace installtest {

constexpr int kWaitMs = 20000;

// Points the application directory at a folder the test made itself (a
// mounted disk, a folder nested deeper) while the object lives.
class AppRootOverride {
public:
    explicit AppRootOverride(const QString& directory) { SetAppRootDirOverride(directory); }
    ~AppRootOverride() { SetAppRootDirOverride(previous_); }

private:
    const QString previous_ = AppRootDirOverride();
};

struct ArchiveEntry {
    QByteArray name;
    QByteArray bytes;
    unsigned long externalAttributes = 0;
    bool stored = false;  // written without compression (the bytes stand in the archive as they are)
};

// Entries in the order given; false when minizip refuses one.
inline bool WriteArchive(const QString& path, const QList<ArchiveEntry>& entries) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    zipFile zip = zipOpen(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (zip == nullptr) return false;
    bool ok = true;
    for (const ArchiveEntry& entry : entries) {
        zip_fileinfo info{};
        info.tmz_date.tm_year = 2024;
        info.external_fa = entry.externalAttributes;
        ok = ok &&
             zipOpenNewFileInZip(zip, entry.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                 entry.stored ? 0 : Z_DEFLATED,
                                 entry.stored ? 0 : Z_DEFAULT_COMPRESSION) == ZIP_OK &&
             (entry.bytes.isEmpty() ||
              zipWriteInFileInZip(zip, entry.bytes.constData(), static_cast<unsigned>(entry.bytes.size())) ==
                  ZIP_OK) &&
             zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

inline QByteArray RandomBytes(int count, quint32 seed) {
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (int i = 0; i < count; ++i) bytes[i] = static_cast<char>(generator.generate() & 0xFF);
    return bytes;
}

// Every file (path -> bytes) and folder (path ending in "/" -> empty) below dir.
inline QMap<QString, QByteArray> Snapshot(const QString& dir) {
    QMap<QString, QByteArray> tree;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(dir);
    while (it.hasNext()) {
        it.next();
        const QString relative = base.relativeFilePath(it.filePath());
        if (it.fileInfo().isDir()) {
            tree.insert(relative + QLatin1Char('/'), QByteArray());
        } else {
            QFile file(it.filePath());
            tree.insert(relative,
                        file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
    }
    return tree;
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Processes events until the condition holds or the time is up; the final verdict.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = kWaitMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// One signal of the installer: "started", "progress" or "finished" with its values.
struct Event {
    QString kind;
    int id = 0;
    int a = 0;  // progress: done; finished: status
    int b = 0;  // progress: total
    bool operator==(const Event& other) const {
        return kind == other.kind && id == other.id && a == other.a && b == other.b;
    }
};

inline Event Started(int id) {
    return {QStringLiteral("started"), id, 0, 0};
}
inline Event Progress(int id, int done, int total) {
    return {QStringLiteral("progress"), id, done, total};
}
inline Event Finished(int id, int status) {
    return {QStringLiteral("finished"), id, status, 0};
}

inline void PrintTo(const Event& event, std::ostream* os) {
    *os << event.kind.toStdString() << '(' << event.id << ", " << event.a << ", " << event.b << ')';
}

// The installer's signals in the order they came. Connected directly, so the
// list follows the installer thread without an event loop in between;
// Events() hands out a copy.
class Recorder {
public:
    explicit Recorder(InstallThread& thread) {
        QObject::connect(
            &thread, &InstallThread::SignalInstallStarted, &context_, [this](int id) { Add(Started(id)); },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &InstallThread::SignalInstallProgress, &context_,
            [this](int id, int done, int total) { Add(Progress(id, done, total)); }, Qt::DirectConnection);
        QObject::connect(
            &thread, &InstallThread::SignalInstallFinished, &context_,
            [this](int id, int status) { Add(Finished(id, status)); }, Qt::DirectConnection);
    }

    QList<Event> Events() const {
        QMutexLocker lock(&mutex_);
        return events_;
    }

    int FinishedCount() const {
        int count = 0;
        for (const Event& event : Events()) count += event.kind == QLatin1String("finished") ? 1 : 0;
        return count;
    }

    // Waits for n finished signals; the status of the last one, or -1 when they did not come.
    int WaitFinished(int n = 1) const {
        if (!WaitFor([&] { return FinishedCount() >= n; })) return -1;
        const QList<Event> events = Events();
        for (int i = events.size() - 1; i >= 0; --i) {
            if (events[i].kind == QLatin1String("finished")) return events[i].a;
        }
        return -1;
    }

private:
    void Add(const Event& event) {
        QMutexLocker lock(&mutex_);
        events_.append(event);
    }

    QObject context_;
    mutable QMutex mutex_;
    QList<Event> events_;
};

// An installer thread with its recorder; the thread is stopped and waited for
// before the recorder goes.
struct Installer {
    InstallThread thread;
    Recorder recorder{thread};
    ~Installer() {
        thread.Stop();
        thread.wait();
    }
    // Queues the packages, starts the thread and waits for their outcome:
    // the last status, or -1 when they did not all finish in time.
    int Run(const QList<SoftwareData>& packages) {
        const int before = recorder.FinishedCount();
        for (const SoftwareData& package : packages) thread.AddInstall(package);
        if (!thread.isRunning()) thread.start();
        return recorder.WaitFinished(before + packages.size());
    }
};

// A package of the given kind whose archive is at path.
inline SoftwareData Package(int id, const QString& archivePath,
                            const QString& softId = QStringLiteral("TPMS"),
                            const QString& softName = QStringLiteral("TPMS"),
                            const QString& version = QStringLiteral("V1.20")) {
    SoftwareData package;
    package.setId(id);
    package.setSoft_id(softId);
    package.setSoft_name(softName);
    package.setSoft_type(QStringLiteral("SERVICE"));
    package.setVersion(version);
    package.setSoftUrl(QStringLiteral("http://127.0.0.1/packages/") + QFileInfo(archivePath).fileName());
    package.setFilePath(archivePath);
    return package;
}

}  // namespace installtest

// Package files and a recorder of the downloader's reports, shared by the
// download tests against the update service and against nginx.
#pragma once

#include "DownloadFile.h"
#include "SoftwareData.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTest>

#include <ostream>

// Readable texts and lists in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace downloadtest {

// Downloads in these tests are at most a few megabytes on loopback; the
// time-out only has to survive a loaded machine and the sanitizers.
constexpr int kOutcomeTimeoutMs = 90000;

// The same bytes for the same size and seed.
inline QByteArray PackageBytes(int size, quint32 seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>(generator.generate() & 0xff);
    return bytes;
}

inline QString Sha256Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A package record as the update query hands it over.
inline SoftwareData Package(int id, const QString& url, const QByteArray& bytes) {
    SoftwareData data;
    data.setId(id);
    data.setSoft_id(QStringLiteral("TPMSLIB"));
    data.setSoft_name(QStringLiteral("package %1").arg(id));
    data.setSoft_type(QStringLiteral("LIB"));
    data.setVersion(QStringLiteral("V1.10"));
    data.setSoftUrl(url);
    data.setSoft_size(bytes.size());
    data.setSha256(Sha256Hex(bytes));
    return data;
}

// Every report of the downloader in the order it came:
//   "start <id>", "finished <id> ok", "finished <id> failed", "stopped <id>".
class Recorder {
public:
    struct Finished {
        int id;
        bool success;
        QString path;
    };

    explicit Recorder(DownloadFile& downloader) {
        QObject::connect(&downloader, &DownloadFile::SignalDownloadStart, &context_,
                         [this](int id) { events_ << QStringLiteral("start %1").arg(id); });
        QObject::connect(
            &downloader, &DownloadFile::SignalDownloadFinished, &context_,
            [this](int id, bool success, const QString& path) {
                events_ << QStringLiteral("finished %1 %2").arg(id).arg(success ? "ok" : "failed");
                finished_.append({id, success, path});
            });
        QObject::connect(&downloader, &DownloadFile::SignalDownloadStopped, &context_,
                         [this](int id) { events_ << QStringLiteral("stopped %1").arg(id); });
        QObject::connect(&downloader, &DownloadFile::SignalDownloadProgress, &context_,
                         [this](int, qint64 received, qint64) { lastReceived_ = received; });
    }

    const QStringList& Events() const { return events_; }
    const QList<Finished>& FinishedReports() const { return finished_; }
    int Count(const QString& event) const { return events_.count(event); }
    qint64 LastReceived() const { return lastReceived_; }

    // Runs the event loop until the event has been reported count times.
    bool WaitFor(const QString& event, int count = 1, int timeoutMs = kOutcomeTimeoutMs) {
        return QTest::qWaitFor([&] { return events_.count(event) >= count; }, timeoutMs);
    }
    // Runs the event loop until the package is reported finished or stopped.
    bool WaitForOutcome(int id, int timeoutMs = kOutcomeTimeoutMs) {
        const QStringList outcomes{QStringLiteral("finished %1 ok").arg(id),
                                   QStringLiteral("finished %1 failed").arg(id),
                                   QStringLiteral("stopped %1").arg(id)};
        return QTest::qWaitFor(
            [&] {
                for (const QString& outcome : outcomes) {
                    if (events_.contains(outcome)) return true;
                }
                return false;
            },
            timeoutMs);
    }

private:
    QObject context_;
    QStringList events_;
    QList<Finished> finished_;
    qint64 lastReceived_ = 0;
};

}  // namespace downloadtest

// One package download at a time, over HTTP or HTTPS, into the download
// folder (DownloadsDir()), with resume, stall detection, retries and a check
// of the file's SHA-256 before it gets its final name.
//
// Files. A package's file name is the last component of its URL's path (or
// of its file path, once the upgrade page has stored one). While bytes
// arrive they go to "<name>.tmp"; only a complete file whose SHA-256 equals
// the package's is renamed to "<name>". A final file is therefore always a
// verified one, and a ".tmp" is whatever a previous attempt left:
//   - its bytes are resumed with "Range: bytes=<size of the .tmp>-";
//   - a server that answers a resume with 200 (it ignored the Range) sends
//     the whole file, so the .tmp starts over instead of growing the old
//     bytes by a second copy;
//   - a .tmp longer than the package's size, or one the server refuses to
//     resume (416), is discarded and the file downloaded afresh;
//   - a .tmp whose bytes do not hash to the package's SHA-256 is deleted.
// Only 200 and 206 bodies are written; the body of an error status (a 404
// page, say) never lands in the .tmp.
//
// Outcomes, each reported once per package handed in:
//   SignalDownloadFinished(id, true, final path)  the verified file is there
//                                                 (downloaded now, or found
//                                                 already complete);
//   SignalDownloadFinished(id, false, path)       no usable file: network
//                                                 errors, error statuses,
//                                                 short transfers or a hash
//                                                 mismatch still there after
//                                                 three retries (the budget of
//                                                 each package); or at once,
//                                                 with no request: a package
//                                                 without a SHA-256, without a
//                                                 plain file name or with an
//                                                 address other than http(s);
//   SignalDownloadStopped(id)                     Stop ended it (no new bytes
//                                                 for one stall interval, tick
//                                                 to tick, for instance):
//                                                 neither finished nor failed,
//                                                 the .tmp stays for the next
//                                                 try.
// A final file already there counts only when its size (if the package
// announces one) and its SHA-256 match; otherwise it is downloaded again.
//
// Threads. The object lives on the GUI thread, and so do the network, the
// file writes and every signal. The SHA-256 of a finished file is computed on
// a pool thread (a package may be hundreds of megabytes). The queue
// (UniqueThread) runs on its own thread and only hands packages over; its
// thread ends when this object is destroyed.
#pragma once

#include "SoftwareData.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class UniqueThread;

class DownloadFile : public QObject {
    Q_OBJECT

public:
    // The stall timer's tick: a transfer that got no new bytes since the
    // previous tick is stopped (after 10 to 20 s without bytes).
    static constexpr int kStallIntervalMs = 10000;
    // Further attempts after the first one, per package.
    static constexpr int kRetryLimit = 3;
    // The next queued package starts this long after one was found already
    // downloaded, or after one finished.
    static constexpr int kContinueAfterFoundMs = 100;
    static constexpr int kContinueAfterFinishedMs = 50;

    // Lowercase hexadecimal SHA-256 of a file, read in blocks; empty when the
    // file cannot be read. The check of every finished download; safe on any thread.
    static QByteArray FileSha256(const QString& path);

    explicit DownloadFile(QObject* parent = nullptr);
    // Ends the transfer (the .tmp keeps its bytes) and the queue thread.
    ~DownloadFile() override;

    // Queues the package; packages are downloaded one after the other in the
    // order added. Starts again after a Stop.
    void AddDownload(const SoftwareData& data);
    // Ends the current transfer (reported by SignalDownloadStopped), empties
    // the queue, and refuses further starts until the next AddDownload.
    void Stop();

    // Tests use a shorter stall interval; the product keeps kStallIntervalMs.
    void SetStallIntervalMs(int intervalMs);
    // The package being downloaded, with its status (1 started, 2 bytes arriving).
    const SoftwareData& CurrentPackage() const { return data_; }
    // Packages added and not yet handed to StartDownload.
    int QueuedCount() const;

signals:
    void SignalDownloadStart(int id);
    void SignalDownloadProgress(int id, qint64 received, qint64 total);
    void SignalDownloadFinished(int id, bool success, const QString& filePath);
    void SignalDownloadStopped(int id);
    void SignalUpdateData(const SoftwareData& data);

public slots:
    // Downloads the package now (the queue calls it; AddDownload is the way
    // in for everybody else). False when stopped, when a download is already
    // running, or when the package is reported failed at once.
    bool StartDownload(const SoftwareData& data);
    void OnFinished(QNetworkReply* reply);
    void OnDownloadProgress(qint64 received, qint64 total);
    void OnReadyRead();
    void OnTimeOut();
    void IsContinue();

private:
    // What a running SHA-256 check is about.
    enum class Check { FinalFile, Transfer };

    void OnSecondHead();
    bool Attempt();
    bool Transfer();
    void BeginCheck(const QString& path, Check check);
    void OnChecked(const QString& path, Check check, const QByteArray& sha256);
    void RetryOrFail();
    void ReportFinished(bool success, qint64 received, qint64 total, int continueAfterMs);
    void CloseFile();
    QString FinalPath() const;

    SoftwareData data_;
    QString path_;
    std::unique_ptr<QFile> file_;
    QNetworkAccessManager* network_ = nullptr;
    QNetworkReply* reply_ = nullptr;
    QTimer timer_;
    int stallIntervalMs_ = kStallIntervalMs;
    qint64 total_ = 0;
    qint64 received_ = 0;
    qint64 lastReceived_ = 0;
    // Bytes already in the .tmp when the request went out (the Range start).
    qint64 offset_ = 0;
    // The first body bytes of the reply decide whether the body is written
    // and whether the .tmp starts over.
    bool headChecked_ = false;
    bool bodyWanted_ = false;
    int retries_ = 0;
    bool stopped_ = false;
    // A transfer or a hash check of the current package is under way.
    bool busy_ = false;

    // Counts hash checks; a check whose number is no longer current (a Stop
    // or a later check came in between) is dropped when it ends.
    quint64 checkGeneration_ = 0;

    UniqueThread* queue_ = nullptr;
};

#include "DownloadFile.h"

#include "AppPaths.h"
#include "Trace.h"
#include "UniqueThread.h"

#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#ifndef QT_NO_SSL
#include <QSslConfiguration>
#include <QSslSocket>
#endif

#include <openssl/evp.h>

#include <memory>

namespace {

const QLatin1String kTmpSuffix(".tmp");
constexpr int kHashBlockBytes = 1 << 20;

bool IsSha256Text(const QString& text) {
    if (text.size() != 64) return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'))) return false;
    }
    return true;
}

// The name the package is stored under in the download folder: the last
// component of its stored file path or else of its URL's path. Empty when
// that is no plain file name (nothing, "." or "..", or a name that would
// reach into another folder or a drive once decoded).
QString PackageFileName(const SoftwareData& data) {
    const QString name = data.getFilePath().isEmpty() ? QUrl(data.getSoftUrl()).fileName()
                                                      : QFileInfo(data.getFilePath()).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return QString();
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20) {
            return QString();
        }
    }
    return name;
}

bool IsHttpUrl(const QUrl& url) {
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// The first offset of a 206 answer's "Content-Range: bytes N-M/size"; -1 when
// the header says something else.
qint64 ContentRangeStart(const QByteArray& value) {
    const QByteArray prefix("bytes ");
    if (!value.startsWith(prefix)) return -1;
    const int dash = value.indexOf('-', prefix.size());
    if (dash < 0) return -1;
    bool ok = false;
    const qint64 start = value.mid(prefix.size(), dash - prefix.size()).trimmed().toLongLong(&ok);
    return ok ? start : -1;
}

const char* ErrorName(QNetworkReply::NetworkError error) {
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return name != nullptr ? name : "UnknownError";
}

}  // namespace

// libcrypto's digest, an order of magnitude faster than the toolkit's here:
// the hash is most of the time a large package takes after its last byte.
QByteArray DownloadFile::FileSha256(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return QByteArray();
    QByteArray block(kHashBlockBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 count = file.read(block.data(), block.size());
        if (count < 0) return QByteArray();
        if (count == 0) break;
        if (EVP_DigestUpdate(context.get(), block.constData(), static_cast<size_t>(count)) != 1) return QByteArray();
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(length)).toHex();
}

DownloadFile::DownloadFile(QObject* parent) : QObject(parent) {
    qRegisterMetaType<SoftwareData>("SoftwareData");
    connect(&timer_, &QTimer::timeout, this, &DownloadFile::OnTimeOut);
}

DownloadFile::~DownloadFile() {
    stopped_ = true;
    ++checkGeneration_;
    timer_.stop();
    if (network_ != nullptr) network_->disconnect(this);
    if (reply_ != nullptr) {
        reply_->disconnect(this);
        reply_->abort();
        reply_ = nullptr;  // owned by the manager, which goes with this object
    }
    CloseFile();
    if (queue_ != nullptr) {
        queue_->Finish();
        queue_->wait();
    }
}

void DownloadFile::SetStallIntervalMs(int intervalMs) {
    stallIntervalMs_ = intervalMs;
}

int DownloadFile::QueuedCount() const {
    return queue_ != nullptr ? queue_->WaitingCount() : 0;
}

void DownloadFile::AddDownload(const SoftwareData& data) {
    if (queue_ == nullptr) {
        queue_ = new UniqueThread(this);
        connect(queue_, &UniqueThread::SignalDownload, this, &DownloadFile::StartDownload,
                Qt::QueuedConnection);
        connect(this, &DownloadFile::SignalUpdateData, queue_, &UniqueThread::OnUpdateData);
        queue_->start();
    }
    stopped_ = false;
    emit SignalUpdateData(data);
}

void DownloadFile::Stop() {
    QLM_TRACE("package ", data_.getId(), " ", path_);
    const bool wasBusy = busy_;
    stopped_ = true;
    busy_ = false;
    ++checkGeneration_;
    timer_.stop();
    total_ = 0;
    received_ = 0;
    lastReceived_ = 0;
    if (queue_ != nullptr) queue_->Reset();
    if (reply_ != nullptr) {
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    CloseFile();
    if (wasBusy) emit SignalDownloadStopped(data_.getId());
}

bool DownloadFile::StartDownload(const SoftwareData& data) {
    QLM_TRACE("package ", data.getId());
    // After a Stop and a new AddDownload, a package the queue handed out
    // before the Stop may still arrive here; only the one handed out last
    // counts, so that two downloads never run at once.
    if (queue_ != nullptr && sender() == queue_ && !queue_->TakeHandedOut(data.getId())) {
        QLM_TRACE("package ", data.getId(), " was handed out before a stop; dropped");
        return false;
    }
    if (busy_) {
        QLM_TRACE("package ", data_.getId(), " is still downloading; package ", data.getId(), " refused");
        return false;
    }
    data_ = data;
    if (stopped_) return false;
    retries_ = 0;
    return Attempt();
}

bool DownloadFile::Attempt() {
    timer_.stop();
    total_ = 0;
    received_ = 0;
    lastReceived_ = 0;
    busy_ = true;
    QLM_TRACE("id: ", data_.getId(), " name: ", data_.getSoft_name());
    emit SignalDownloadStart(data_.getId());

    const QString name = PackageFileName(data_);
    if (name.isEmpty()) {
        QLM_TRACE("file path is empty: ", data_.getSoftUrl());
        path_.clear();
        ReportFinished(false, 0, 0, kContinueAfterFinishedMs);
        return false;
    }
    path_ = DownloadsDir() + QLatin1Char('/') + name + kTmpSuffix;
    if (!IsHttpUrl(QUrl(data_.getSoftUrl()))) {
        QLM_TRACE("not an HTTP or HTTPS address: ", data_.getSoftUrl());
        ReportFinished(false, 0, 0, kContinueAfterFinishedMs);
        return false;
    }
    // Downloaded code is only ever used after its hash has been compared.
    if (!IsSha256Text(data_.getSha256())) {
        QLM_TRACE("no SHA-256 for ", name, "; refused");
        ReportFinished(false, 0, 0, kContinueAfterFinishedMs);
        return false;
    }

    const QFileInfo final(FinalPath());
    if (final.exists()) {
        QLM_TRACE("local file size:", final.size());
        QLM_TRACE("soft size:", data_.getSoft_size());
        if (final.isFile() && (final.size() == data_.getSoft_size() || data_.getSoft_size() == 0)) {
            BeginCheck(final.filePath(), Check::FinalFile);
            return true;
        }
    }
    return Transfer();
}

bool DownloadFile::Transfer() {
    data_.setStatus(1);
    const qint64 expected = data_.getSoft_size();
    const QFileInfo tmp(path_);
    offset_ = tmp.exists() ? tmp.size() : 0;
    if (expected > 0 && offset_ > expected) {
        QLM_TRACE("file size:", offset_, " is more than the package; starting over");
        QFile::remove(path_);
        offset_ = 0;
    }
    if (expected > 0 && offset_ == expected) {
        // All bytes arrived before, only the check or the rename did not
        // happen: a request would be answered 416.
        BeginCheck(path_, Check::Transfer);
        return true;
    }

    file_ = std::make_unique<QFile>(path_);
    const bool opened = offset_ > 0 ? file_->open(QIODevice::WriteOnly | QIODevice::Append)
                                    : file_->open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (offset_ > 0) QLM_TRACE("file size:", offset_);
    if (!opened) {
        QLM_TRACE("cannot open ", path_, ": ", file_->errorString());
        file_.reset();
        ReportFinished(false, 0, 0, kContinueAfterFinishedMs);
        return false;
    }

    const QUrl url(data_.getSoftUrl());
    QNetworkRequest request(url);
    if (offset_ > 0) request.setRawHeader("Range", "bytes=" + QByteArray::number(offset_) + '-');
    // The bytes on the wire are the bytes of the file: offsets, sizes and
    // the hash all count them, so no transparent decompression.
    request.setRawHeader("Accept-Encoding", "identity");
#ifndef QT_NO_SSL
    if (url.scheme() == QLatin1String("https")) {
        // The toolkit's secure protocols, and the server must prove who it is.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(ssl);
    }
#endif
    if (network_ == nullptr) {
        network_ = new QNetworkAccessManager(this);
        connect(network_, &QNetworkAccessManager::finished, this, &DownloadFile::OnFinished);
    }
    headChecked_ = false;
    bodyWanted_ = false;
    timer_.start(stallIntervalMs_);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::downloadProgress, this, &DownloadFile::OnDownloadProgress);
    connect(reply_, &QNetworkReply::readyRead, this, &DownloadFile::OnReadyRead);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &DownloadFile::OnSecondHead);
    return true;
}

void DownloadFile::OnReadyRead() {
    if (stopped_ || reply_ == nullptr || !file_) return;
    if (!headChecked_) {
        headChecked_ = true;
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 206) {
            const QByteArray range = reply_->rawHeader("Content-Range");
            bodyWanted_ = ContentRangeStart(range) == offset_;
            if (!bodyWanted_) {
                // Bytes of another place in the file: the .tmp cannot be
                // continued with them, the next attempt starts afresh.
                QLM_TRACE("asked from ", offset_, ", answered ", range, "; ", path_, " starts over");
                file_->resize(0);
                offset_ = 0;
                reply_->abort();
                return;
            }
        } else if (status == 200) {
            bodyWanted_ = true;
            if (offset_ > 0) {
                // The server ignored the Range and sends the whole file.
                QLM_TRACE("whole file sent instead of the bytes from ", offset_, "; ", path_, " starts over");
                file_->resize(0);
                offset_ = 0;
            }
        }
        bool known = false;
        const qint64 length = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (bodyWanted_ && known && length > 0) total_ = length;
    }
    const QByteArray bytes = reply_->readAll();
    if (!bodyWanted_ || bytes.isEmpty()) return;
    if (file_->write(bytes) != bytes.size()) {
        QLM_TRACE("cannot write ", path_, ": ", file_->errorString());
        reply_->abort();
        return;
    }
    received_ += bytes.size();
}

void DownloadFile::OnSecondHead() {
    // The toolkit may send a request again on a new connection after the
    // first one broke; should the answer to that reach this reply, its bytes
    // would start over at the Range start and would not follow the ones
    // written already.
    if (!headChecked_ || reply_ == nullptr || sender() != reply_) return;
    QLM_TRACE("a second answer on one request; ", path_, " keeps its ", QFileInfo(path_).size(), " bytes");
    reply_->abort();
}

void DownloadFile::OnDownloadProgress(qint64 received, qint64 total) {
    QLM_TRACE("received: ", received, " total: ", total);
    if (total == 0) return;
    // received_ counts the bytes written (OnReadyRead): the toolkit reports
    // progress at most every 100 ms, too seldom for the stall check.
    if (data_.getStatus() != 2) {
        if (total > 0 && total_ == 0) total_ = total;
        data_.setStatus(2);
    }
    if (!stopped_) emit SignalDownloadProgress(data_.getId(), received, total);
}

void DownloadFile::OnTimeOut() {
    QLM_TRACE(path_, " : LastDownloadSize: ", lastReceived_, ", DownloadSize: ", received_);
    if (received_ == lastReceived_) {
        Stop();
        return;
    }
    lastReceived_ = received_;
}

void DownloadFile::OnFinished(QNetworkReply* reply) {
    if (reply != reply_) {
        // A reply that Stop has already given up.
        reply->deleteLater();
        return;
    }
    timer_.stop();
    reply_ = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool failed = reply->error() != QNetworkReply::NoError;
    if (failed) {
        QLM_TRACE(path_, " error: ", ErrorName(reply->error()), " errorString: ", reply->errorString());
        // 416: the .tmp holds as many bytes as the server's file or more; it
        // cannot be the beginning of that file.
        if (status == 416 && file_) file_->resize(0);
    }
    CloseFile();
    reply->deleteLater();
    if (stopped_) return;

    // Complete: the whole answer of a 200 or 206 arrived (the toolkit may end
    // a cut transfer without an error), and the .tmp now holds as many bytes
    // as the package announced.
    const bool answered = !failed && bodyWanted_ && received_ > 0 && (total_ <= 0 || received_ == total_);
    const qint64 size = QFileInfo(path_).size();
    const bool sized = data_.getSoft_size() <= 0 || size == data_.getSoft_size();
    if (answered && sized) {
        BeginCheck(path_, Check::Transfer);
        return;
    }
    if (answered) QLM_TRACE(path_, " holds ", size, " bytes, the package ", data_.getSoft_size());
    RetryOrFail();
}

void DownloadFile::IsContinue() {
    if (queue_ != nullptr) queue_->Continue();
}

void DownloadFile::BeginCheck(const QString& path, Check check) {
    const quint64 generation = ++checkGeneration_;
    auto* watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, path, check] {
        const QByteArray sha256 = watcher->result();
        watcher->deleteLater();
        if (generation != checkGeneration_ || stopped_) return;
        OnChecked(path, check, sha256);
    });
    watcher->setFuture(QtConcurrent::run(&DownloadFile::FileSha256, path));
}

void DownloadFile::OnChecked(const QString& path, Check check, const QByteArray& sha256) {
    const QByteArray expected = data_.getSha256().toLatin1().toLower();
    const bool matches = !sha256.isEmpty() && sha256 == expected;
    if (check == Check::FinalFile) {
        if (matches) {
            path_ = path;
            const qint64 size = QFileInfo(path).size();
            busy_ = false;
            emit SignalDownloadProgress(data_.getId(), size, size);
            emit SignalDownloadFinished(data_.getId(), true, path_);
            QLM_TRACE("Download ok 1");
            QTimer::singleShot(kContinueAfterFoundMs, this, &DownloadFile::IsContinue);
            return;
        }
        QLM_TRACE("SHA-256 of ", path, " is ", sha256, ", not ", expected, "; downloading it again");
        QFile::remove(path);
        Transfer();
        return;
    }

    if (!matches) {
        // Never renamed, never resumed: these bytes are not the package.
        QLM_TRACE("SHA-256 of ", path_, " is ", sha256, ", not ", expected, "; deleted");
        QFile::remove(path_);
        RetryOrFail();
        return;
    }
    const QString final = FinalPath();
    if (QFileInfo::exists(final) && !QFile::remove(final)) {
        QLM_TRACE("cannot remove ", final);
    }
    if (!QFile::rename(path_, final)) {
        QLM_TRACE("cannot rename ", path_, " to ", final);
        ReportFinished(false, received_, total_, kContinueAfterFinishedMs);
        return;
    }
    path_ = final;
    ReportFinished(true, received_, total_, kContinueAfterFinishedMs);
}

void DownloadFile::RetryOrFail() {
    if (retries_ < kRetryLimit) {
        ++retries_;
        QLM_TRACE("retry download ", retries_, " of ", kRetryLimit, ": ", data_.getSoft_name());
        Attempt();
        return;
    }
    ReportFinished(false, received_, total_, kContinueAfterFinishedMs);
}

void DownloadFile::ReportFinished(bool success, qint64 received, qint64 total, int continueAfterMs) {
    busy_ = false;
    emit SignalDownloadProgress(data_.getId(), received, total);
    emit SignalDownloadFinished(data_.getId(), success, path_);
    QLM_TRACE("Download ok 2 ", success ? "success " : "failed ", path_);
    QTimer::singleShot(continueAfterMs, this, &DownloadFile::IsContinue);
}

void DownloadFile::CloseFile() {
    if (!file_) return;
    file_->flush();
    file_->close();
    file_.reset();
}

QString DownloadFile::FinalPath() const {
    return path_.endsWith(kTmpSuffix) ? path_.left(path_.size() - kTmpSuffix.size()) : path_;
}

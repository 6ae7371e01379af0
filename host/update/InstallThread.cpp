/*
 * A worker thread installs queued packages one at a time. AddInstall appends to list_ and wakes
 * run(), which copies the first package, unpacks its zip archive entry by entry into a staging
 * folder under the destination root (the TPMS library folder or the vehicle data folder), and then
 * commits that staging under the package's version or discards it. list_ and stop_ are shared with
 * the caller's thread under mutex_ and wake_. Stop sets stop_, which is checked between entries
 * and between blocks. Each package emits a started signal, one progress signal per entry and a
 * finished signal with its final status.
 */
#include "InstallThread.h"

#include "AppPaths.h"
#include "ArchiveEntryName.h"
#include "ByteOrder.h"
#include "DiskSpace.h"
#include "Trace.h"
#include "UpdateStaging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUrl>

#include <climits>

#include <minizip/unzip.h>

namespace {

// The low byte of an entry's external attributes holds its DOS attributes; 0x10 there marks a
// directory.
constexpr uLong kDosAttributesMask = 0xFF;
constexpr uLong kDosDirectory = 0x10;

// Matched case-insensitively against a package's id or name to send it to TpmsLib instead of the
// vehicle data root.
const QString kTpmsLibraryKey = QStringLiteral("TPMSLIB");

void SetStatus(SoftwareData& package, InstallStatus status) {
    package.setStatus(static_cast<int>(status));
}

// An archive without entries is nothing but its end record: "PK\5\6", disk
// numbers, entry counts, directory size and offset (all 0 here), and a
// comment length (bytes 20-21, little-endian) followed by that many comment
// bytes. minizip looks for the record's signature everywhere but at the
// file's very first byte, so it cannot open such a file.
bool IsArchiveWithoutEntries(const QString& path) {
    // The end record is 22 bytes and its comment at most 65535 bytes, so only files within those
    // sizes can be an archive without entries.
    constexpr qint64 kEndRecordBytes = 22;
    constexpr qint64 kLongestCommentBytes = 0xFFFF;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < kEndRecordBytes ||
        file.size() > kEndRecordBytes + kLongestCommentBytes) {
        return false;
    }
    const QByteArray record = file.read(kEndRecordBytes);
    if (record.size() != kEndRecordBytes || !record.startsWith(QByteArray("PK\x05\x06", 4))) return false;
    constexpr int kCommentLengthAt = 20;
    // Bytes 4 to 19 (disk numbers, entry counts, directory size and offset) must all be zero for
    // an archive that lists nothing.
    for (int i = 4; i < kCommentLengthAt; ++i) {
        if (record[i] != '\0') return false;
    }
    const int commentBytes =
        byteorder::readU16LE(reinterpret_cast<const uint8_t*>(record.constData()) + kCommentLengthAt);
    // The file must hold exactly the record plus its comment; a comment length of 5, for example,
    // requires a 27-byte file.
    return file.size() == kEndRecordBytes + commentBytes;
}

}  // namespace

InstallThread::InstallThread(QObject* parent) : QThread(parent) {}

InstallThread::~InstallThread() {
    // Stop wakes run() and makes it return, and wait() holds destruction until it has.
    Stop();
    wait();
}

void InstallThread::AddInstall(const SoftwareData& package) {
    QMutexLocker lock(&mutex_);
    list_.append(package);
    wake_.wakeAll();
}

// Both stop_ and the interruption flag are set, and wakeAll lets an idle run() see stop_ and
// return.
void InstallThread::Stop() {
    QMutexLocker lock(&mutex_);
    stop_ = true;
    requestInterruption();
    wake_.wakeAll();
}

QString InstallThread::VehicleDataRoot() {
    return VehiclesDir();
}

QString InstallThread::TpmsLibraryRoot() {
    return VehiclesDir() + QStringLiteral("/TpmsLib");
}

bool InstallThread::IsTpmsLibrary(const SoftwareData& package) {
    return package.getSoft_id().compare(kTpmsLibraryKey, Qt::CaseInsensitive) == 0 ||
           package.getSoft_name().compare(kTpmsLibraryKey, Qt::CaseInsensitive) == 0;
}

QString InstallThread::DestinationRoot(const SoftwareData& package) {
    return IsTpmsLibrary(package) ? TpmsLibraryRoot() : VehicleDataRoot();
}

QString InstallThread::ArchivePathOf(const SoftwareData& package) {
    // A stored file path wins; otherwise the archive is the URL's last path component in the
    // download folder, and an empty result makes run() report Failed.
    if (!package.getFilePath().isEmpty()) return package.getFilePath();
    const QString name = QUrl(package.getSoftUrl()).fileName();
    return name.isEmpty() ? QString() : DownloadsDir() + QLatin1Char('/') + name;
}

// Returns the path up to and including the first folder holding a version such as "V1.2". For
// example, "Cars/X/V1.2.3/data" yields "Cars/X/V1.2.3". A match at position 0, or a "V12" without
// a dot, gives an empty string.
QString InstallThread::VersionFolderOf(const QString& relativeFolder) {
    static const QRegularExpression kVersionPattern(QStringLiteral("[Vv]\\d+(\\.\\d+)+"));
    const QRegularExpressionMatch match = kVersionPattern.match(relativeFolder);
    if (!match.hasMatch() || match.capturedStart() == 0) return QString();
    const int end = relativeFolder.indexOf(QLatin1Char('/'), match.capturedEnd());
    return end < 0 ? relativeFolder : relativeFolder.left(end);
}

void InstallThread::run() {
    for (;;) {
        SoftwareData package;
        {
            QMutexLocker lock(&mutex_);
            while (list_.isEmpty() && !stop_) wake_.wait(&mutex_);
            // stop_ is checked after waking, so packages still queued are dropped once Stop is
            // called.
            if (stop_) return;
            package = list_.first();
        }
        QLM_TRACE("start install");
        emit SignalInstallStarted(package.getId());
        // Queued and Installing only change the local copy; the status emitted at the end is the
        // one that counts.
        SetStatus(package, InstallStatus::Queued);

        if (ArchivePathOf(package).isEmpty()) {
            SetStatus(package, InstallStatus::Failed);
        } else {
            SetStatus(package, InstallStatus::Installing);
            QString installFolder;
            const bool installed = Install(package, installFolder);
            // A Stop during the install reports Failed; a NoDiskSpace status set inside Install is
            // kept instead of being overwritten.
            if (stop_ ||
                (!installed && package.getStatus() != static_cast<int>(InstallStatus::NoDiskSpace))) {
                SetStatus(package, InstallStatus::Failed);
            } else if (installed) {
                SetStatus(package, InstallStatus::Installed);
            }
        }
        QLM_TRACE("install finished: ", package.getSoft_name(), " status: ", package.getStatus());
        emit SignalInstallFinished(package.getId(), package.getStatus());

        QMutexLocker lock(&mutex_);
        // The package leaves list_ only after its finished signal, so it stays at the front while
        // it installs.
        if (!list_.isEmpty()) list_.removeFirst();
    }
}

bool InstallThread::Install(SoftwareData& package, QString& installFolder) {
    const QString archive = ArchivePathOf(package);
    unzFile zip = archive.isEmpty() ? nullptr : unzOpen(QFile::encodeName(archive).constData());
    // minizip cannot open an archive that is only its end record, so such a file counts as
    // installed with zero files and no staging.
    if (zip == nullptr && !archive.isEmpty() && IsArchiveWithoutEntries(archive)) {
        package.setSize(0);
        QLM_TRACE("vehicle name: ", package.getSoft_name(), " files:", 0);
        return !stop_;
    }
    if (zip == nullptr) {
        QLM_TRACE_CRITICAL("cannot open: ", archive);
        SetStatus(package, InstallStatus::Failed);
        return false;
    }
    unz_global_info info{};
    // The entry count must fit in an int, because count and the progress signal use int.
    if (unzGetGlobalInfo(zip, &info) != UNZ_OK || info.number_entry > static_cast<uLong>(INT_MAX)) {
        QLM_TRACE_CRITICAL("not a readable archive: ", archive);
        unzClose(zip);
        SetStatus(package, InstallStatus::Failed);
        return false;
    }
    const int count = static_cast<int>(info.number_entry);
    const QString root = DestinationRoot(package);
    package.setSize(count);
    QLM_TRACE("vehicle name: ", package.getSoft_name(), " files:", count);

    // Entries go to the staging folder first. Only a complete unpack followed by a successful
    // Commit with the package version returns true; any other outcome discards the staging.
    if (!UpdateStaging::PrepareStaging(root)) {
        QLM_TRACE_CRITICAL("cannot create: ", UpdateStaging::StagingDir(root));
        unzClose(zip);
        SetStatus(package, InstallStatus::Failed);
        return false;
    }
    const bool unpacked = Unpack(zip, package, count, UpdateStaging::StagingDir(root), installFolder);
    unzClose(zip);
    if (!unpacked || stop_ || !UpdateStaging::Commit(root, package.getVersion())) {
        UpdateStaging::DiscardStaging(root);
        if (package.getStatus() != static_cast<int>(InstallStatus::NoDiskSpace))
            SetStatus(package, InstallStatus::Failed);
        return false;
    }
    return true;
}

bool InstallThread::Unpack(void* zip, SoftwareData& package, int count, const QString& staging,
                           QString& installFolder) {
    // One block buffer is reused for every entry's data.
    QByteArray block(kBlockBytes, Qt::Uninitialized);
    char name[kNameBufferBytes];
    for (int i = 0; i < count; ++i) {
        if (stop_) return false;
        unz_file_info entry{};
        if (unzGetCurrentFileInfo(zip, &entry, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
            QLM_TRACE_CRITICAL("damaged entry: ", i);
            return false;
        }
        QString relative;
        bool directoryName = false;
        // A name that filled the buffer may be cut short, so it is refused rather than unpacked
        // under a shortened path. ArchiveEntryPath also refuses names it rejects and sets relative
        // and directoryName.
        if (entry.size_filename >= sizeof name ||
            !ArchiveEntryPath(QByteArray(name, static_cast<int>(entry.size_filename)), relative,
                              directoryName)) {
            QLM_TRACE_CRITICAL("refused entry name: ",
                               QByteArray(name, qMin<int>(entry.size_filename, sizeof name - 1)));
            return false;
        }
        const QString path = staging + QLatin1Char('/') + relative;
        // An entry is treated as a directory when its name says so or when its DOS attributes
        // carry the directory bit.
        if (directoryName || (entry.external_fa & kDosAttributesMask & kDosDirectory) != 0) {
            if (!QDir().mkpath(path)) {
                QLM_TRACE_CRITICAL("cannot create: ", path);
                return false;
            }
        } else {
            const QString parent = QFileInfo(relative).path();
            if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
                QLM_TRACE_CRITICAL("cannot create: ", QFileInfo(path).absolutePath());
                return false;
            }
            // installFolder is set once, from the first file whose parent folders contain a
            // version folder; WriteEntry removes that folder on a full disk.
            if (installFolder.isEmpty() && parent != QLatin1String(".")) {
                const QString folder = VersionFolderOf(parent);
                if (!folder.isEmpty()) installFolder = staging + QLatin1Char('/') + folder;
            }
            if (!WriteEntry(zip, package, path, staging, installFolder, block)) return false;
        }
        emit SignalInstallProgress(package.getId(), i + 1, count);
        // There is no advance after the last entry, so the final entry never triggers a directory
        // error.
        if (i + 1 < count && unzGoToNextFile(zip) != UNZ_OK) {
            QLM_TRACE_CRITICAL("damaged directory after entry: ", i);
            return false;
        }
    }
    return true;
}

bool InstallThread::WriteEntry(void* zip, SoftwareData& package, const QString& path, const QString& staging,
                               const QString& installFolder, QByteArray& block) {
    // Unbuffered, so that a full disk shows in the write that hits it.
    QFile file(path);
    // Truncate replaces anything left at this path by an earlier attempt.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        QLM_TRACE_CRITICAL("cannot write: ", path, " ", file.errorString());
        return false;
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        QLM_TRACE_CRITICAL("cannot read entry: ", path);
        return false;
    }
    for (;;) {
        if (stop_) {
            unzCloseCurrentFile(zip);
            return false;
        }
        const int read = unzReadCurrentFile(zip, block.data(), static_cast<unsigned>(block.size()));
        if (read < 0) {
            QLM_TRACE_CRITICAL("damaged entry data: ", path, " error: ", read);
            unzCloseCurrentFile(zip);
            return false;
        }
        if (read == 0) break;
        // A write shorter than the block is a failure; the free space then decides whether it is
        // reported as a full disk.
        if (file.write(block.constData(), read) == read) continue;

        unzCloseCurrentFile(zip);
        file.close();
        quint64 freeBytes = 0, totalBytes = 0;
        // At or below kDiskFullFreeBytes the package becomes NoDiskSpace and the partly written
        // version folder is removed; otherwise only a short write is logged.
        if (GetDiskSpace(staging, freeBytes, totalBytes) && freeBytes <= kDiskFullFreeBytes) {
            QLM_TRACE_CRITICAL("disk full: ", path, " free: ", freeBytes);
            SetStatus(package, InstallStatus::NoDiskSpace);
            if (!installFolder.isEmpty()) QDir(installFolder).removeRecursively();
        } else {
            QLM_TRACE_CRITICAL("short write: ", path, " ", file.errorString());
        }
        return false;
    }
    file.close();
    // The CRC of the entry is checked here, after its last byte.
    const int closed = unzCloseCurrentFile(zip);
    // A failed close is caught here too: a CRC mismatch from minizip, or a file error left after
    // file.close().
    if (closed != UNZ_OK || file.error() != QFileDevice::NoError) {
        QLM_TRACE_CRITICAL("damaged entry data: ", path, " error: ", closed);
        return false;
    }
    return true;
}

#include "UpgradeManager.h"

#include "AppPaths.h"
#include "ByteOrder.h"
#include "Crc32.h"
#include "DevicePacket.h"
#include "Trace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>


namespace dp = devicepacket;

namespace {

// Far beyond the flash of the handheld; keeps a wrong file from filling the memory.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

const uint8_t* Bytes(const QByteArray& data) {
    return reinterpret_cast<const uint8_t*>(data.constData());
}

// A text field of the trailer, up to its first zero byte.
QString TextField(const QByteArray& field) {
    const int end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

}  // namespace

// The path is settled when the file is read: a manager made for a version
// query leaves the application directory alone.
UpgradeManager::UpgradeManager() = default;

UpgradeManager::UpgradeManager(const QString& filePath) : filePath_(filePath) {}

UpgradeManager::~UpgradeManager() {
    CloseDevice();
}

QString UpgradeManager::DefaultFilePath() {
    return DownloadsDir() + QLatin1Char('/') + QLatin1String(kProductModel) + QLatin1String(kExtension);
}

bool UpgradeManager::Refuse(const QString& why) {
    lastError_ = why;
    return false;
}

bool UpgradeManager::LoadFile() {
    fileData_.clear();
    QFile file(filePath_.isEmpty() ? DefaultFilePath() : filePath_);
    if (!file.exists()) return Refuse(QStringLiteral("firmware file missing: ") + file.fileName());
    if (!file.open(QIODevice::ReadOnly)) {
        return Refuse(
            QStringLiteral("firmware file not opened: %1 %2").arg(file.fileName(), file.errorString()));
    }
    if (file.size() > kMaxFileBytes) {
        return Refuse(QStringLiteral("firmware file too large: %1 bytes").arg(file.size()));
    }
    const QByteArray data = file.readAll();
    if (data.size() != file.size()) {
        return Refuse(
            QStringLiteral("firmware file not read whole: %1 of %2 bytes").arg(data.size()).arg(file.size()));
    }
    return LoadData(data);
}

bool UpgradeManager::LoadData(const QByteArray& fileData) {
    fileData_.clear();
    if (fileData.size() <= kTrailerBytes || fileData.size() > kMaxFileBytes) {
        return Refuse(QStringLiteral("firmware file of %1 bytes refused").arg(fileData.size()));
    }
    const int imageLength = fileData.size() - kTrailerBytes;
    const int crcAt = imageLength + kVersionBytes;
    const quint32 computed = crc::Crc32(Bytes(fileData), static_cast<std::size_t>(imageLength));
    QLM_TRACE("crc32:", computed, " ", fileData.mid(crcAt, kCrcBytes).toHex());
    if (computed != byteorder::readU32LE(Bytes(fileData) + crcAt)) {
        return Refuse(QStringLiteral("firmware image does not match its CRC-32"));
    }
    fileData_ = fileData;
    return true;
}

int UpgradeManager::ImageLength() const {
    return fileData_.size() > kTrailerBytes ? fileData_.size() - kTrailerBytes : 0;
}

QString UpgradeManager::FileVersion() const {
    if (ImageLength() == 0) return QString();
    return TextField(fileData_.mid(ImageLength(), kVersionBytes));
}

QString UpgradeManager::FileModel() const {
    if (ImageLength() == 0) return QString();
    return TextField(
        fileData_.mid(ImageLength() + kVersionBytes + kCrcBytes + kCheckValueBytes, kModelBytes));
}

quint32 UpgradeManager::FileCheckValue() const {
    if (ImageLength() == 0) return 0;
    return byteorder::readU32BE(Bytes(fileData_) + ImageLength() + kVersionBytes + kCrcBytes);
}

int UpgradeManager::ChunkCount() const {
    return (ImageLength() + kChunkBytes - 1) / kChunkBytes;
}

QByteArray UpgradeManager::Chunk(int index) const {
    if (index < 0 || index >= ChunkCount()) return QByteArray();
    const int start = index * kChunkBytes;
    return fileData_.mid(start, qMin(kChunkBytes, ImageLength() - start));
}

qint64 UpgradeManager::Command(uint8_t command, const QByteArray& payload, int timeoutMs) {
    return PADCMD::PayloadNumber(
        commands_.Transact(commands_.BuildPacket(dp::kGroupLoader, command, payload), timeoutMs));
}

// The application answers enterBootMode by restarting into the boot loader,
// and its port goes away; the new port comes up at the same place. Only the
// first request is followed by closing our end and opening it again: later
// ones go to the loader, which answers.
//
// Closing a port discards what the other end has not read yet (a
// pseudo-terminal drops it, a USB driver may too), so the request that
// restarts the device must have arrived before we close. The device shows it
// has by answering (its loader already runs) or by its port going away; the
// wait ends at the first sign or after kRequestSettleMs.
qint64 UpgradeManager::enterBootMode() {
    QElapsedTimer clock;
    clock.start();
    bool first = true;
    while (clock.elapsed() < dp::kEnterBootModeTotalTimeoutMs) {
        commands_.SendPacket(commands_.BuildPacket(dp::kGroupLoader, dp::kEnterBootMode, QByteArray()),
                             dp::kEnterBootModeTryTimeoutMs);
        if (first) {
            first = false;
            commands_.Adapter()->WaitForReplyOrHangUp(kRequestSettleMs);
            CloseDevice();
            QThread::msleep(kBootRestartWaitMs);
            commands_.Adapter()->Open();
        }
        const QByteArray payload = commands_.Receive(dp::kEnterBootModeTryTimeoutMs);
        if (!payload.isEmpty()) return PADCMD::PayloadNumber(payload);
    }
    lastError_ = QStringLiteral("no answer to enterBootMode");
    return -1;
}

qint64 UpgradeManager::eraseApp() {
    return Command(dp::kEraseApp, QByteArray(), dp::kEraseAppTimeoutMs);
}

qint64 UpgradeManager::setImageSize(quint32 size) {
    return Command(dp::kSetImageSize, PADCMD::ToBigEndian32(size) + QByteArray(4, '\0'),
                   dp::kSetImageSizeTimeoutMs);
}

qint64 UpgradeManager::writeBinData(quint32 offset, const QByteArray& data) {
    return Command(dp::kWriteBinData, PADCMD::ToBigEndian32(offset) + data, dp::kWriteBinDataTimeoutMs);
}

qint64 UpgradeManager::writeCRC32Value(quint32 checkValue) {
    return Command(dp::kWriteBinData,
                   PADCMD::ToBigEndian32(dp::kCrcOffset) + PADCMD::ToBigEndian32(checkValue),
                   dp::kWriteCrcTimeoutMs);
}

qint64 UpgradeManager::finishUpdate() {
    return Command(dp::kFinishUpdate, QByteArray(), dp::kFinishUpdateTimeoutMs);
}

PADCMD::Info UpgradeManager::queryInfo(uint8_t selector) {
    const QByteArray packet =
        commands_.BuildPacket(dp::kGroupLoader, dp::kQueryInfo, QByteArray(1, static_cast<char>(selector)));
    return PADCMD::ParseInfo(commands_.Transact(packet, dp::kQueryInfoTimeoutMs));
}

bool UpgradeManager::WriteImage(const std::function<void(int percent)>& progress) {
    const int count = ChunkCount();
    quint32 offset = 0;
    for (int j = 0; j < count; ++j) {
        const QByteArray chunk = Chunk(j);
        QElapsedTimer clock;
        clock.start();
        while (writeBinData(offset, chunk) != 1) {
            if (clock.elapsed() > kChunkRetryLimitMs) {
                QLM_TRACE("MVCIUpgrade : writeBinData error ", j);
                lastError_ = QStringLiteral("chunk %1 at offset %2 not written").arg(j).arg(offset);
                return false;
            }
            QThread::msleep(kChunkRetryIntervalMs);
        }
        if (progress) progress((j + 1) * 100 / count);
        offset += static_cast<quint32>(chunk.size());
        QLM_TRACE("write times ", j, " write lenght ", offset);
    }
    return true;
}

void UpgradeManager::CloseDevice() {
    commands_.Adapter()->Close();
}

DeviceVersions SplitVersionText(const QString& text) {
    constexpr int kVersionLength = 9;
    return DeviceVersions{text.left(kVersionLength), text.right(kVersionLength)};
}

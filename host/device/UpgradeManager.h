// Replaces the device's application firmware through its boot loader, and
// reads the device's information (versions, model name).
//
// The firmware file ("<app>/Downloads/QLM4800.bin"), S bytes, N = S - 38: the
// image, then a 38-byte trailer. This is the one description of the format;
// the data tool's writer (tools/qlm-data/FirmwareFile.h) follows it.
//
//   offset  width  field
//   0       N      image, written to the device's flash from offset 0
//   N       10     version text (such as "V2.03.016"), padded with zero bytes
//   N+10    4      CRC-32 of the image (bytes 0 .. N-1), little-endian: byte
//                  N+10 is the least significant. The common CRC-32:
//                  reflected polynomial 0xEDB88320, initial value all ones,
//                  final complement.
//   N+14    4      device check value: four bytes only the device's loader
//                  understands. They go to the device exactly as stored,
//                  byte N+14 first (writeCRC32Value: FF FF FF FF, then these
//                  four). Taken as a number the way the device reads payload
//                  numbers, byte N+14 is the most significant, so the data
//                  tool's "--check 0x11223344" stores 11 22 33 44.
//   N+18    20     model name (such as "QLM4800"), padded with zero bytes
//
// The file is valid when it is longer than 38 bytes and its CRC matches; the
// update also wants a model name and a version text.
//
// The loader conversation (group 0x15, commands and time-outs in
// contract/DevicePacket.h): enterBootMode restarts the device into its boot
// loader, setImageSize announces N, eraseApp clears the application,
// writeBinData carries the image in chunks of 2048 bytes at increasing flash
// offsets, writeCRC32Value hands over the check value and finishUpdate starts
// the new firmware. Every operation returns the reply's PayloadNumber, 0 when
// the device did not answer.
//
// Each manager owns a PADCMD with a private UARTAdapter: a diagnosis must not
// hold the port meanwhile. Destroying the manager closes the port. The update
// procedure that runs these steps in order is FirmwareUpdate.h.
#pragma once

#include "PADCMD.h"

#include <QByteArray>
#include <QString>

#include <functional>

class UpgradeManager {
public:
    static constexpr char kProductModel[] = "QLM4800";  // names the file
    static constexpr char kExtension[] = ".bin";

    // The file's trailer.
    static constexpr int kVersionBytes = 10;
    static constexpr int kCrcBytes = 4;
    static constexpr int kCheckValueBytes = 4;
    static constexpr int kModelBytes = 20;
    static constexpr int kTrailerBytes = kVersionBytes + kCrcBytes + kCheckValueBytes + kModelBytes;
    static constexpr int kChunkBytes = 2048;  // image bytes per writeBinData

    // Waits of the loader conversation, beside the commands' own time-outs.
    static constexpr int kRequestSettleMs = 1000;     // longest wait for the device to take enterBootMode
    static constexpr int kBootRestartWaitMs = 2000;   // the device restarts into its boot loader
    static constexpr int kChunkRetryIntervalMs = 50;  // between two tries of one chunk
    static constexpr int kChunkRetryLimitMs = 5000;   // longest time for one chunk

    // The firmware file under the application directory's Downloads folder.
    UpgradeManager();
    // A firmware file elsewhere (tests, tools); an empty path is the default one.
    explicit UpgradeManager(const QString& filePath);
    ~UpgradeManager();
    UpgradeManager(const UpgradeManager&) = delete;
    UpgradeManager& operator=(const UpgradeManager&) = delete;

    // "<app>/Downloads/QLM4800.bin".
    static QString DefaultFilePath();

    // Reads and validates the file; logs "crc32:" with the computed and the stored value.
    bool LoadFile();
    // Validates file bytes already read (LoadFile's second half). A refused
    // file leaves the manager without one: no image, no trailer fields.
    bool LoadData(const QByteArray& fileData);

    // The trailer's texts up to their first zero byte; empty without a file.
    QString FileModel() const;
    QString FileVersion() const;
    // The check value's four bytes read most significant first, as the
    // device reads them; writeCRC32Value(FileCheckValue()) sends them in file
    // order. 0 without a file.
    quint32 FileCheckValue() const;
    int ImageLength() const;
    // ceil(N / 2048); Chunk(j) is image bytes 2048 j up to 2048 (j + 1) or N,
    // empty for an index outside 0 .. ChunkCount() - 1.
    int ChunkCount() const;
    QByteArray Chunk(int index) const;

    // One operation per loader command; each returns the reply's PayloadNumber
    // (0 for no reply), enterBootMode -1 after 15 s without an answer.
    qint64 enterBootMode();
    qint64 eraseApp();
    qint64 setImageSize(quint32 size);
    qint64 writeBinData(quint32 offset, const QByteArray& data);
    qint64 writeCRC32Value(quint32 checkValue);
    qint64 finishUpdate();
    // The reply's number and text; an empty text when the device did not answer.
    PADCMD::Info queryInfo(uint8_t selector);

    // Writes every chunk of the loaded image at its flash offset. Each chunk is
    // tried every 50 ms until the device says written, for at most 5 s. After
    // each chunk, progress gets (j + 1) * 100 / ChunkCount(). False when a
    // chunk could not be written (the rest is not sent).
    bool WriteImage(const std::function<void(int percent)>& progress);

    void CloseDevice();

    // Why the file was refused, enterBootMode went unanswered or a chunk was
    // not written, for the trace; empty before the first such failure.
    QString LastError() const { return lastError_; }

private:
    bool Refuse(const QString& why);
    qint64 Command(uint8_t command, const QByteArray& payload, int timeoutMs);

    QString filePath_;
    QByteArray fileData_;
    QString lastError_;
    PADCMD commands_;
};

// The boot loader and firmware versions in a queryInfo(0x01) text: its first
// and its last 9 characters (they overlap when the text is shorter than 18).
struct DeviceVersions {
    QString boot;
    QString firmware;
};
DeviceVersions SplitVersionText(const QString& text);

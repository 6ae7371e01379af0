// Fuzzes the host's reading of a firmware file: the size and CRC check, the
// trailer fields and the chunks, on arbitrary file bytes. A file that passes
// must split into chunks that are exactly its image; a refused one must leave
// nothing to send.
#include "UpgradeManager.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

void Silent(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

// The reader's trace lines ("crc32:" for every input) would only slow the fuzzer down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(Silent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One manager for every input: it never opens its port here.
    static UpgradeManager* manager = new UpgradeManager(QString());
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const bool valid = manager->LoadData(file);

    Check(!valid || file.size() > UpgradeManager::kTrailerBytes);
    Check(manager->ImageLength() == (valid ? file.size() - UpgradeManager::kTrailerBytes : 0));
    Check(manager->FileModel().size() <= UpgradeManager::kModelBytes);
    Check(manager->FileVersion().size() <= UpgradeManager::kVersionBytes);
    Check(valid || manager->FileCheckValue() == 0);

    int at = 0;
    for (int j = 0; j < manager->ChunkCount(); ++j) {
        const QByteArray chunk = manager->Chunk(j);
        Check(!chunk.isEmpty() && chunk.size() <= UpgradeManager::kChunkBytes);
        Check(chunk == file.mid(at, chunk.size()));
        at += chunk.size();
    }
    Check(at == manager->ImageLength());
    Check(manager->Chunk(manager->ChunkCount()).isEmpty() && manager->Chunk(-1).isEmpty());
    return 0;
}

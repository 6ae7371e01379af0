/*
 * Turns the scrambled payloads of the three upload commands into records. Unscramble runs first,
 * handling each byte together with its position. A decoder then checks that the payload is exactly
 * as long as its own length field implies before it reads any field, so no read runs past the
 * buffer. Every decoder writes the record only after all its checks pass, so when it returns false
 * the record is left unchanged.
 */
#include "SensorRecords.h"

#include "ByteOrder.h"
#include "Scramble.h"

namespace sim {

using byteorder::readU16BE;
using byteorder::readU32BE;

Bytes Unscramble(const Bytes& wire) {
    Bytes plain(wire.size());
    // Each byte is unscrambled with its index from the first payload byte, so the same byte value
    // can unscramble differently at different positions, and the payload must be passed whole from
    // its start.
    for (std::size_t j = 0; j < wire.size(); ++j) plain[j] = scramble::UnscrambleLinkByte(wire[j], j);
    return plain;
}

bool DecodeLfRecord(const Bytes& plain, LfRecord* record) {
    constexpr std::size_t kFixed = 12;
    if (plain.size() < kFixed) return false;
    // With n = 3 the payload must be exactly 15 bytes: the pattern fills 10 to 12, power is at 13
    // and the LF mode at 14.
    const std::size_t n = readU16BE(&plain[8]);
    if (n > kMaxPatternBytes || plain.size() != n + kFixed) return false;
    record->number = readU16BE(&plain[0]);
    record->frameInterval = readU16BE(&plain[2]);
    record->minUnit = readU32BE(&plain[4]);
    record->pattern.assign(plain.begin() + 10, plain.begin() + 10 + static_cast<std::ptrdiff_t>(n));
    record->power = plain[10 + n];
    record->lfMode = plain[11 + n];
    return true;
}

namespace {

int SignedByte(uint8_t sign, uint8_t magnitude) {
    // Only a sign byte of 1 gives a non-negative value; every other sign byte negates, so (1, 5)
    // gives 5 while (0, 5) and (2, 5) both give -5.
    return sign == 1 ? magnitude : -int{magnitude};
}

}  // namespace

bool DecodeRfRecord(const Bytes& plain, RfRecord* record) {
    constexpr std::size_t kFixed = 78;
    if (plain.size() < kFixed) return false;
    // With s = 4 the payload must be exactly 82 bytes, t starts at offset 52, and the last field
    // t[29] sits at 81.
    const std::size_t s = plain[47];
    if (s > kMaxSyncHeaderBytes || plain.size() != kFixed + s) return false;
    const uint8_t* p = plain.data();
    const uint8_t* t = p + 48 + s;  // the fields after the sync header
    record->number = readU16BE(p);
    record->spi.assign(p + 2, p + 2 + kSpiBytes);
    record->bitRate = readU16BE(p + 42);
    record->codeMode = p[44];
    record->tolerance = p[45];
    record->syncHeadMode = p[46];
    record->syncHeader.assign(p + 48, p + 48 + s);
    record->preValue = t[0];
    record->pressOffset = SignedByte(t[1], t[2]);
    record->tempOffset = SignedByte(t[3], t[4]);
    record->votOffset = SignedByte(t[5], t[6]);
    record->pressFactorInteger = t[7];
    record->pressFactorFraction = readU16BE(t + 8);
    record->tempFactor = t[10];
    record->votFactor = t[11];
    record->checkMode = t[12];
    record->idByteOrder = t[13];
    record->pressPos = {t[14], t[15]};
    record->tempPos = {t[16], t[17]};
    record->idPos = {t[18], t[19]};
    record->checkPos = {t[20], t[21]};
    record->dataLength = t[22];
    record->idLength = t[23];
    record->pressLength = t[24];
    record->tempLength = t[25];
    record->checkLength = t[26];
    record->votPos = t[27];
    record->wheelCount = t[28];
    record->dataSigMode = t[29];
    return true;
}

bool DecodeProgramChunk(const Bytes& plain, ProgramChunk* chunk) {
    constexpr std::size_t kHead = 4;
    // The payload needs at least one data byte after the 4-byte head and at most kMaxChunkBytes of
    // data. The chunk is not checked against its own total length here.
    if (plain.size() <= kHead || plain.size() - kHead > kMaxChunkBytes) return false;
    const uint16_t total = readU16BE(&plain[0]);
    if (total == 0 || total > kMaxProgramBytes) return false;
    chunk->totalLength = total;
    chunk->firmwareNumber = readU16BE(&plain[2]);
    chunk->data.assign(plain.begin() + kHead, plain.end());
    return true;
}

}  // namespace sim

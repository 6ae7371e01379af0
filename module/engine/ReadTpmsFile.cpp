/*
 * Loads one TPMS library file into a single process-wide buffer that every ReadTpmsFile shares;
 * ReleaseFile or the destruction of any reader unloads it for all. The bytes stay scrambled in
 * memory, and each read unscrambles them by their absolute file position, so a range reads the
 * same whichever offset it starts from. FindEntry walks the directory at the head of the file to
 * locate a named entry. The static parsers turn library text lines into numbers and byte lists.
 */
#include "ReadTpmsFile.h"

#include "ByteOrder.h"
#include "HexText.h"
#include "Scramble.h"
#include "SystemPath.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>

namespace {

// The buffer comes from std::malloc, so it must be released with std::free.
struct FreeBytes {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
};

// The raw (still scrambled) library file, shared by every reader.
struct LibraryBuffer {
    std::unique_ptr<uint8_t, FreeBytes> bytes;
    std::size_t size = 0;
    bool loaded = false;
};

LibraryBuffer& Buffer() {
    // One static instance, created on first use.
    static LibraryBuffer buffer;
    return buffer;
}

// Whether [offset, offset + length) lies inside the loaded file.
bool InFile(uint64_t offset, uint64_t length) {
    const LibraryBuffer& buffer = Buffer();
    // offset is checked against size first, so size - offset cannot wrap: with size 100, offset 90
    // and length 20, 20 > 10 rejects the range.
    return buffer.loaded && offset <= buffer.size && length <= buffer.size - offset;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return hextext::DigitValue(c) < 16;
}

// The digit's value; a character that is not a hexadecimal digit counts as 0.
unsigned HexValue(char c) {
    return IsHexDigit(c) ? hextext::DigitValue(c) : 0;
}

bool IsNumberChar(char c) {
    return IsDigit(c) || c == '.' || c == '-' || c == 'x' || c == 'X';
}

bool IsHexPrefix(const std::string& text, std::size_t at) {
    return at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X');
}

// The inside of the first "[" ... "]" pair as [open + 1, close); false when there is none.
bool BracketRange(const std::string& line, std::size_t& begin, std::size_t& end) {
    const std::size_t open = line.find('[');
    if (open == std::string::npos) return false;
    const std::size_t close = line.find(']', open + 1);
    if (close == std::string::npos) return false;
    begin = open + 1;
    end = close;
    return true;
}

// A double has no more than 17 significant decimal digits; later ones change nothing.
constexpr int kMaxFractionDigits = 17;

}  // namespace

ReadTpmsFile::~ReadTpmsFile() {
    ReleaseFile();
}

bool ReadTpmsFile::LoadFile(const std::string& path) {
    std::ifstream in(PathFromSystemCodePage(path), std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    // A file whose size does not fit in size_t is refused, and the library already loaded stays
    // loaded.
    if (end < 0 || static_cast<uint64_t>(end) > std::numeric_limits<std::size_t>::max()) return false;
    in.seekg(0, std::ios::beg);
    const std::size_t size = static_cast<std::size_t>(end);

    // The previous file is dropped before allocating, so a failed allocation leaves no file
    // loaded.
    ReleaseFile();
    // An empty file still gets a one-byte block, so the buffer holds a pointer and counts as
    // loaded with size 0.
    uint8_t* bytes = static_cast<uint8_t*>(std::malloc(size == 0 ? 1 : size));
    if (bytes == nullptr) return false;
    LibraryBuffer& buffer = Buffer();
    buffer.bytes.reset(bytes);
    buffer.size = size;
    buffer.loaded = true;
    // The buffer holds the file and zeros where a short read left it unfilled;
    // zeroing only that part spares a pass over the whole file.
    std::size_t read = 0;
    if (size > 0) {
        in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(size));
        read = static_cast<std::size_t>(in.gcount());
    }
    if (read < size) std::memset(bytes + read, 0, size - read);
    return true;
}

void ReadTpmsFile::ReleaseFile() {
    LibraryBuffer& buffer = Buffer();
    buffer.bytes.reset();
    buffer.size = 0;
    buffer.loaded = false;
}

bool ReadTpmsFile::IsFileLoaded() {
    return Buffer().loaded;
}

bool ReadTpmsFile::Unscramble(uint32_t offset, uint32_t length, uint8_t* out) const {
    if (!InFile(offset, length)) return false;
    const uint8_t* stored = Buffer().bytes.get() + offset;
    for (uint32_t i = 0; i < length; ++i) {
        // The key position is the byte's offset in the file, not in the range being read.
        out[i] = scramble::UnscrambleLibraryByte(stored[i], std::size_t{offset} + i);
    }
    return true;
}

bool ReadTpmsFile::ReadU32(uint32_t offset, uint32_t& value) const {
    uint8_t bytes[4];
    if (!Unscramble(offset, sizeof bytes, bytes)) return false;
    // Numbers in the library are little-endian.
    value = byteorder::readU32LE(bytes);
    return true;
}

std::vector<uint8_t> ReadTpmsFile::ReadBytes(uint32_t offset, uint32_t length) const {
    if (!InFile(offset, length)) return {};
    std::vector<uint8_t> bytes(length);
    // The range was checked above, so this cannot fail.
    Unscramble(offset, length, bytes.data());
    return bytes;
}

// Returns the unscrambled bytes from offset up to and including the first '\n', stopping at end or
// at the file's end, whichever comes first; the result is empty when offset lies at or beyond that
// stop.
std::string ReadTpmsFile::ReadLine(uint32_t offset, uint32_t end) const {
    std::string line;
    const LibraryBuffer& buffer = Buffer();
    if (!buffer.loaded) return line;
    const std::size_t stop = end < buffer.size ? end : buffer.size;
    const uint8_t* stored = buffer.bytes.get();
    for (std::size_t p = offset; p < stop; ++p) {
        const char c = static_cast<char>(scramble::UnscrambleLibraryByte(stored[p], p));
        line.push_back(c);
        if (c == '\n') break;
    }
    return line;
}

TpmsEntry ReadTpmsFile::FindEntry(const std::string& name) const {
    uint32_t magic = 0;
    uint32_t count = 0;
    // An unloaded file, a wrong magic number or an unreadable count yields the default entry.
    if (!ReadU32(0, magic) || magic != kMagic || !ReadU32(kCountOffset, count)) return {};
    const uint8_t* stored = Buffer().bytes.get();
    for (uint64_t i = 0; i < count; ++i) {
        // 64-bit arithmetic keeps a large count from wrapping the record offset.
        const uint64_t record = kDirectoryOffset + kDirectoryRecordSize * i;
        // A directory that runs past the end of the file ends there.
        uint8_t fields[kDirectoryRecordSize];
        if (!InFile(record, kDirectoryRecordSize) ||
            !Unscramble(static_cast<uint32_t>(record), kDirectoryRecordSize, fields))
            return {};
        const uint32_t nameOffset = byteorder::readU32LE(fields);
        const uint32_t nameLength = byteorder::readU32LE(fields + 4);
        // A stored name shorter than the one sought cannot match, and a name lying outside the
        // file is skipped.
        if (nameLength < name.size() || !InFile(nameOffset, nameLength)) continue;

        // Compare byte by byte; the stored name counts up to its first ".".
        bool match = true;
        std::size_t j = 0;
        for (; j < nameLength; ++j) {
            const std::size_t p = std::size_t{nameOffset} + j;
            const char c = static_cast<char>(scramble::UnscrambleLibraryByte(stored[p], p));
            if (c == '.') break;
            if (j >= name.size() || c != name[j]) {
                match = false;
                break;
            }
        }
        // The whole name must be consumed: "ABC" matches a stored "ABC" or "ABC.bin" but not
        // "ABCD.bin", where j reaches 3 on 'D' and the comparison fails.
        if (!match || j != name.size()) continue;

        TpmsEntry entry{byteorder::readU32LE(fields + 8), byteorder::readU32LE(fields + 12)};
        // A matching entry whose data runs past the file ends the search with the default entry
        // instead of looking further.
        if (!InFile(entry.offset, entry.length)) return {};
        return entry;
    }
    return {};
}

// Reads the first run of digits, '.', '-', 'x' and 'X' in the line; "T = -12.5 kPa" gives -12.5,
// and a line with no such run gives 0.
double ReadTpmsFile::ParseNumber(const std::string& line) {
    std::size_t start = 0;
    while (start < line.size() && !IsNumberChar(line[start])) ++start;
    std::size_t end = start;
    while (end < line.size() && IsNumberChar(line[end])) ++end;
    const std::size_t length = end - start;
    if (length == 0) return 0;
    const char* run = line.data() + start;

    if (length >= 3 && IsHexPrefix(line, start)) {
        double value = 0;
        for (std::size_t i = 2; i < length; ++i) value = value * 16 + (run[i] - '0');
        return value;
    }

    // The fraction is kept as digits over a power of ten, so "1.375" is exactly 1.375.
    double integer = 0;
    double fraction = 0;
    double scale = 1;
    int fractionDigits = 0;
    bool afterPoint = false;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = run[i];
        if (c == '.') {
            afterPoint = true;
        } else if (IsDigit(c)) {
            if (!afterPoint) {
                integer = integer * 10 + (c - '0');
            } else if (fractionDigits < kMaxFractionDigits) {
                fraction = fraction * 10 + (c - '0');
                scale *= 10;
                ++fractionDigits;
            }
        }
    }
    const double value = integer + fraction / scale;
    // The sign comes only from a '-' that opens the run; a lone "-" has length 1 and reads as 0.
    return length >= 2 && run[0] == '-' ? -value : value;
}

// Takes the first "0x" in the line and reads exactly the four characters after it, each missing or
// non-hex character counting as 0: "0xABCD" gives 0xABCD, "0x12" gives 0x1200, and a line with no
// prefix gives 0.
uint16_t ReadTpmsFile::ParseHex16(const std::string& line) {
    std::size_t at = 0;
    while (at < line.size() && !IsHexPrefix(line, at)) ++at;
    if (at >= line.size()) return 0;
    unsigned value = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        value = (value << 4) | (i < line.size() ? HexValue(line[i]) : 0);
    }
    return static_cast<uint16_t>(value);
}

// Reads the decimal numbers between the first brackets into out, keeping only the low byte of
// each: "[-1, 300]" gives 0xFF and 0x2C. Only the first capacity values are stored, but the count
// returned includes every number found.
std::size_t ReadTpmsFile::ParseDecimalList(const std::string& line, uint8_t* out, std::size_t capacity) {
    std::size_t begin = 0;
    std::size_t end = 0;
    if (!BracketRange(line, begin, end)) return 0;
    std::size_t count = 0;
    std::size_t i = begin;
    while (i < end) {
        if (!IsDigit(line[i])) {
            ++i;
            continue;
        }
        // A '-' counts only directly before the digits and inside the brackets.
        const bool negative = i > begin && line[i - 1] == '-';
        // Only the low byte is kept, and unsigned arithmetic keeps it right however long the number.
        uint32_t value = 0;
        for (; i < end && IsDigit(line[i]); ++i) value = value * 10 + static_cast<uint32_t>(line[i] - '0');
        if (negative) value = 0u - value;
        if (count < capacity) out[count] = static_cast<uint8_t>(value);
        ++count;
    }
    return count;
}

// Only "0x" followed by two hex digits makes a byte; "0x5" is skipped and "0x123" gives 0x12, with
// the trailing '3' skipped. As with the decimal list, the count can exceed capacity.
std::size_t ReadTpmsFile::ParseHexList(const std::string& line, uint8_t* out, std::size_t capacity) {
    std::size_t begin = 0;
    std::size_t end = 0;
    if (!BracketRange(line, begin, end)) return 0;
    std::size_t count = 0;
    std::size_t i = begin;
    while (i < end) {
        if (i + 3 < end && IsHexPrefix(line, i) && IsHexDigit(line[i + 2]) && IsHexDigit(line[i + 3])) {
            if (count < capacity)
                out[count] = static_cast<uint8_t>(HexValue(line[i + 2]) << 4 | HexValue(line[i + 3]));
            ++count;
            i += 4;
        } else {
            ++i;
        }
    }
    return count;
}

std::vector<uint8_t> ReadTpmsFile::ParseHexList(const std::string& line) {
    // Each byte takes at least four characters of the line, so line.size() is always room enough.
    std::vector<uint8_t> bytes(line.size());
    bytes.resize(ParseHexList(line, bytes.data(), bytes.size()));
    return bytes;
}

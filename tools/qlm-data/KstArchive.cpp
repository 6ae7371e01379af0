/*
 * Builds and parses the scrambled TPMS library archive, and converts entry data between the form
 * the module reads and the form the tool edits. Write lays out the header, the directory, the
 * names and the data, then scrambles each byte by its file offset. Read unscrambles the whole file
 * before it checks any offset. Text entries gain or lose filler bytes after each line feed, and
 * FillerBytes takes the count from the family that FamilyOf derives from the name prefix. Image
 * entries are wrapped in a fixed-size frame, and WriteImageSource and ReadImageSource turn an
 * image and its information block into a hex dump and back.
 */
#include "KstArchive.h"

#include <cstdio>

#include "ActivateManager.h"
#include "ByteOrder.h"
#include "HexText.h"
#include "ProgramManager.h"
#include "ReadTpmsFile.h"
#include "Scramble.h"

namespace {

// Compares at most the prefix's length from the start, so a name shorter than the prefix compares
// unequal instead of failing.
bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The caller must keep at + 4 within plain.size(); Read checks the header and directory bounds
// before each call.
uint32_t ReadU32LE(const std::string& plain, std::size_t at) {
    return byteorder::readU32LE(reinterpret_cast<const uint8_t*>(plain.data()) + at);
}

// Appends exactly four bytes, least significant first, so each header and directory field grows
// the output by a fixed 4 bytes.
void AppendU32LE(std::string& out, uint32_t value) {
    uint8_t bytes[4];
    byteorder::writeU32LE(bytes, value);
    out.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A hexadecimal digit's value, -1 for any other character.
int HexDigit(char c) {
    const unsigned value = hextext::DigitValue(c);
    return value < 16 ? static_cast<int>(value) : -1;
}

// Space-separated hex byte pairs; false at anything else.
bool ParseHexBytes(const std::string& text, std::string& out) {
    // Appends to out rather than replacing it, which lets ReadImageSource build an image across
    // lines; on failure, out keeps the bytes parsed before the bad pair. Example: "0a 1B\t7f"
    // appends three bytes, "0A1B" fails because its third character is not a separator, and "A"
    // fails because the pair is incomplete.
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') {
            ++i;
            continue;
        }
        // Both characters of a pair must be hex digits, and the end of the text may not cut a pair
        // off.
        if (i + 1 >= text.size() || HexDigit(text[i]) < 0 || HexDigit(text[i + 1]) < 0) return false;
        // A pair must be followed by a separator or the end of the text, which rejects a run like
        // "0A1B" instead of reading it as two bytes.
        if (i + 2 < text.size() && text[i + 2] != ' ' && text[i + 2] != '\t' && text[i + 2] != '\r')
            return false;
        out.push_back(static_cast<char>(HexDigit(text[i]) << 4 | HexDigit(text[i + 1])));
        i += 2;
    }
    return true;
}

// Formats bytes[from, from + count) as upper-case pairs joined by single spaces and stops at the
// end of bytes, so the last line of an image dump can be shorter than count.
std::string HexBytes(const std::string& bytes, std::size_t from, std::size_t count) {
    std::string text;
    char pair[4];
    for (std::size_t i = from; i < from + count && i < bytes.size(); ++i) {
        std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned>(static_cast<uint8_t>(bytes[i])));
        if (!text.empty()) text += ' ';
        text += pair;
    }
    return text;
}

// These checks fail the build if the tool's frame layout differs from ProgramManager's and
// ProgramRecord's, so the frame offsets used below cannot drift from the module's.
static_assert(KstArchive::kImageInfoOffset == ProgramManager::kInfoOffset, "the module's image frame");
static_assert(KstArchive::kImageLengthOffset == ProgramManager::kLengthOffset, "the module's image frame");
static_assert(KstArchive::kImageFrameBytes == ProgramManager::kFrameBytes, "the module's image frame");
static_assert(KstArchive::kImageInfoBytes == ProgramRecord::kInfoBytes, "the module's image frame");

}  // namespace

// The prefixes are tested in this order and the first match wins; a name that matches none is
// Other, and its data is kept byte for byte.
KstArchive::Family KstArchive::FamilyOf(const std::string& name) {
    if (StartsWith(name, ActivateManager::kLfFamily)) return Family::LfText;
    if (StartsWith(name, ActivateManager::kRfFamily)) return Family::RfText;
    if (StartsWith(name, ProgramManager::kImageFamily)) return Family::Image;
    return Family::Other;
}

// For example, "abc.def.x" gives "abc"; a name without a dot comes back whole, because find
// returns npos and substr then takes everything.
std::string KstArchive::LookupName(const std::string& name) {
    return name.substr(0, name.find('.'));
}

std::string KstArchive::Write(const std::vector<Entry>& entries) {
    std::string plain;
    // The header is the magic, eight zero bytes, then the entry count at offset 12, which is where
    // Read looks for it.
    AppendU32LE(plain, ReadTpmsFile::kMagic);
    plain.append(8, '\0');
    AppendU32LE(plain, static_cast<uint32_t>(entries.size()));

    // Names start right after the directory, and data starts right after all the names. With two
    // entries named "a.x" and "bb", names start at 16 + 2 * 16 = 48 and data at 48 + 5 = 53; the
    // second name sits at 51, and the second data at 53 plus the first data's length.
    std::size_t nameOffset = kHeaderBytes + kDirectoryRecordBytes * entries.size();
    std::size_t dataOffset = nameOffset;
    for (const Entry& entry : entries) dataOffset += entry.name.size();
    for (const Entry& entry : entries) {
        AppendU32LE(plain, static_cast<uint32_t>(nameOffset));
        AppendU32LE(plain, static_cast<uint32_t>(entry.name.size()));
        AppendU32LE(plain, static_cast<uint32_t>(dataOffset));
        AppendU32LE(plain, static_cast<uint32_t>(entry.data.size()));
        nameOffset += entry.name.size();
        dataOffset += entry.data.size();
    }
    for (const Entry& entry : entries) plain += entry.name;
    for (const Entry& entry : entries) plain += entry.data;

    // Scrambling runs last and covers the header and directory too, because each byte's transform
    // depends on its absolute position p; scrambling the pieces before joining them would use the
    // wrong positions.
    for (std::size_t p = 0; p < plain.size(); ++p) {
        plain[p] = static_cast<char>(scramble::ScrambleLibraryByte(static_cast<uint8_t>(plain[p]), p));
    }
    return plain;
}

bool KstArchive::Read(const std::string& fileBytes, std::vector<Entry>& entries, std::string& error) {
    // The whole file is unscrambled first, because every field, the magic included, is stored
    // scrambled by its own offset.
    std::string plain = fileBytes;
    for (std::size_t p = 0; p < plain.size(); ++p) {
        plain[p] = static_cast<char>(scramble::UnscrambleLibraryByte(static_cast<uint8_t>(plain[p]), p));
    }
    if (plain.size() < kHeaderBytes) {
        error = "shorter than the 16-byte header";
        return false;
    }
    if (ReadU32LE(plain, 0) != ReadTpmsFile::kMagic) {
        error = "not a TPMS library (wrong magic)";
        return false;
    }
    // Comparing count with (size - 16) / 16, rather than comparing 16 + 16 * count with size,
    // cannot overflow; the size check above keeps the subtraction from wrapping. A 48-byte file,
    // for example, can hold at most two directory records.
    const uint64_t count = ReadU32LE(plain, 12);
    if (count > (plain.size() - kHeaderBytes) / kDirectoryRecordBytes) {
        error = "the directory of " + std::to_string(count) + " entries runs past the end of the file";
        return false;
    }
    // Cleared only after the header checks, so a rejected header leaves the caller's vector
    // untouched; a failure inside the loop leaves the entries parsed so far.
    entries.clear();
    for (uint64_t i = 0; i < count; ++i) {
        const std::size_t record = kHeaderBytes + kDirectoryRecordBytes * i;
        // The 32-bit fields are held in 64-bit variables, so offset plus length cannot wrap before
        // it is compared with the file size.
        const uint64_t nameOffset = ReadU32LE(plain, record);
        const uint64_t nameLength = ReadU32LE(plain, record + 4);
        const uint64_t dataOffset = ReadU32LE(plain, record + 8);
        const uint64_t dataLength = ReadU32LE(plain, record + 12);
        const std::string which = "entry " + std::to_string(i);
        // A name or data range may point anywhere inside the file, even over the header or another
        // entry; only its end is checked.
        if (nameOffset + nameLength > plain.size()) {
            error = which + ": the name runs past the end of the file";
            return false;
        }
        Entry entry;
        entry.name = plain.substr(nameOffset, nameLength);
        if (dataOffset + dataLength > plain.size()) {
            error = which + " \"" + entry.name + "\": the data runs past the end of the file";
            return false;
        }
        entry.data = plain.substr(dataOffset, dataLength);
        entries.push_back(std::move(entry));
    }
    return true;
}

// Families other than the two text ones get zero, so AddFillers and RemoveFillers leave their data
// unchanged.
std::size_t KstArchive::FillerBytes(Family family) {
    switch (family) {
        case Family::LfText:
            return ActivateManager::kLfFillerBytes;
        case Family::RfText:
            return ActivateManager::kRfFillerBytes;
        default:
            return 0;
    }
}

// Each '\n' is followed by fillers copies of kFiller, and a text without line feeds comes back
// unchanged. The reserve is only a capacity estimate and does not limit the result.
std::string KstArchive::AddFillers(const std::string& text, std::size_t fillers) {
    std::string data;
    data.reserve(text.size() + text.size() / 8 * fillers);
    for (const char c : text) {
        data.push_back(c);
        if (c == '\n') data.append(fillers, kFiller);
    }
    return data;
}

// Requires exactly fillers filler bytes after every line feed and copies everything else. With
// fillers 2, "a\n\0\0b" gives "a\nb", while "a\n\0b" fails because the second filler is missing. A
// filler byte that does not follow a line feed is kept as text, and on failure text holds the part
// read so far.
bool KstArchive::RemoveFillers(const std::string& data, std::size_t fillers, std::string& text) {
    text.clear();
    for (std::size_t i = 0; i < data.size(); ++i) {
        text.push_back(data[i]);
        if (data[i] != '\n') continue;
        for (std::size_t f = 0; f < fillers; ++f) {
            if (i + 1 >= data.size() || data[i + 1] != kFiller) return false;
            ++i;
        }
    }
    return true;
}

// The frame starts as zeros, so the bytes between the image and offset 5600 stay zero; the caller
// keeps image within 1 to 5600 bytes and info at 32 bytes, as the header states.
std::string KstArchive::ImageFrame(const std::string& image, const std::string& info) {
    std::string frame(kImageFrameBytes, '\0');
    frame.replace(0, image.size(), image);
    frame.replace(kImageInfoOffset, kImageInfoBytes, info.substr(0, kImageInfoBytes));
    uint8_t length[2];
    // The length is stored big-endian at 5632, unlike the little-endian archive fields; for a
    // 2048-byte image, the two bytes are 0x08 and 0x00.
    byteorder::writeU16BE(length, static_cast<uint16_t>(image.size()));
    frame[kImageLengthOffset] = static_cast<char>(length[0]);
    frame[kImageLengthOffset + 1] = static_cast<char>(length[1]);
    return frame;
}

bool KstArchive::SplitImageFrame(const std::string& frame, std::string& image, std::string& info,
                                 std::string& error) {
    // A frame longer than 5634 bytes is accepted, and its extra bytes are ignored.
    if (frame.size() < kImageFrameBytes) {
        error = "image entry of " + std::to_string(frame.size()) + " bytes is shorter than its frame of " +
                std::to_string(kImageFrameBytes);
        return false;
    }
    const std::size_t n =
        byteorder::readU16BE(reinterpret_cast<const uint8_t*>(frame.data()) + kImageLengthOffset);
    // Only the stored length is checked; the bytes between the image and the information block
    // need not be zero.
    if (n == 0 || n > ProgramRecord::kMaxImageBytes) {
        error = "image length " + std::to_string(n) + " is not 1.." +
                std::to_string(ProgramRecord::kMaxImageBytes);
        return false;
    }
    image = frame.substr(0, n);
    info = frame.substr(kImageInfoOffset, kImageInfoBytes);
    return true;
}

// Writes an optional comment line, the info line, then one line per 16 image bytes prefixed by its
// offset. A 2048-byte image gives 128 lines addressed 0000 to 07F0; a 20-byte image gives a "0000"
// line of 16 bytes and a "0010" line of 4.
std::string KstArchive::WriteImageSource(const std::string& image, const std::string& info,
                                         const std::string& comment) {
    constexpr std::size_t kPerLine = 16;
    std::string text;
    if (!comment.empty()) text += "# " + comment + "\n";
    text += "info: " + HexBytes(info, 0, info.size()) + "\n";
    char address[16];
    for (std::size_t at = 0; at < image.size(); at += kPerLine) {
        std::snprintf(address, sizeof address, "%04zX: ", at);
        text += address + HexBytes(image, at, kPerLine) + "\n";
    }
    return text;
}

// Reads the lines in order, skips blank and '#' lines, and takes every other line as either the
// single info line or an address line. Address lines must come in byte order with no gap or
// overlap, because each address must equal the count of image bytes read so far; a line may carry
// any number of bytes, not only 16.
bool KstArchive::ReadImageSource(const std::string& text, std::string& image, std::string& info,
                                 std::string& error) {
    image.clear();
    info.clear();
    bool infoSeen = false;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        // end + 1 steps past the line feed; when the last line has none, start becomes size + 1
        // and the loop ends.
        start = end + 1;
        ++lineNumber;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        const std::size_t first = line.find_first_not_of(" \t\r");
        // Only a '#' that opens the line, after any white space, marks a comment; a '#' later in a
        // line is parsed as data and fails.
        if (first == std::string::npos || line[first] == '#') continue;
        const std::size_t colon = line.find(':', first);
        if (colon == std::string::npos) {
            error = where + "expected \"info:\" or an address and a colon";
            return false;
        }
        const std::string label = line.substr(first, colon - first);
        const std::string bytes = line.substr(colon + 1);
        if (label == "info") {
            // infoSeen is tested first, so a second info line is refused before ParseHexBytes can
            // append it to the info already read.
            if (infoSeen || !ParseHexBytes(bytes, info) || info.size() != kImageInfoBytes) {
                error = where + "expected one info line of 32 hex bytes";
                return false;
            }
            infoSeen = true;
            continue;
        }
        std::size_t address = 0;
        for (const char c : label) {
            // The bound is tested before each multiply, so a long run of hex digits is refused
            // once its value passes the frame size, instead of overflowing size_t.
            if (HexDigit(c) < 0 || address > kImageFrameBytes) {
                error = where + "expected a hex address before the colon";
                return false;
            }
            address = address * 16 + static_cast<std::size_t>(HexDigit(c));
        }
        // An empty label, as in ": 00", would parse as address 0 and is refused here. After a full
        // first line, the next line must be labelled 10, with any number of leading zeros such as
        // 0010.
        if (label.empty() || address != image.size()) {
            error = where + "address " + label + " does not follow the " + std::to_string(image.size()) +
                    " bytes before it";
            return false;
        }
        if (!ParseHexBytes(bytes, image)) {
            error = where + "expected hex bytes separated by spaces";
            return false;
        }
        // Checked after each line, so an oversized image is refused at the line that crosses the
        // limit.
        if (image.size() > ProgramRecord::kMaxImageBytes) {
            error =
                where + "the image grows beyond " + std::to_string(ProgramRecord::kMaxImageBytes) + " bytes";
            return false;
        }
    }
    // Both checks wait until after the loop, because the info line may come before or after the
    // address lines.
    if (!infoSeen) {
        error = "no info line";
        return false;
    }
    if (image.empty()) {
        error = "no image bytes";
        return false;
    }
    return true;
}

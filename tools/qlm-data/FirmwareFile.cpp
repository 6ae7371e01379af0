/*
 * Builds a firmware file by appending a fixed trailer to an application image, and runs the
 * pack-firmware subcommand. PackCommand parses and checks the options, then reads the image,
 * builds the file with Build and writes it atomically. Any of these three steps that fails stops
 * the rest, and its reason is printed.
 */
#include "FirmwareFile.h"

#include "ByteOrder.h"
#include "FileIO.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <ostream>

namespace firmwarefile {

namespace {

constexpr char kUsage[] =
    "usage: qlm-data pack-firmware IMAGE --version TEXT --model NAME --check N OUT.bin\n";

// A text field: at least one byte, at most width, and no zero byte (the padding).
bool FitsField(const std::string& text, std::size_t width) {
    // A zero byte inside the text could not be told apart from the zero padding that follows it.
    return !text.empty() && text.size() <= width && text.find('\0') == std::string::npos;
}

// Decimal or 0x-prefixed hexadecimal, 32 bits at most.
bool ParseCheckValue(const std::string& text, uint32_t& value) {
    // strtoull skips leading spaces and accepts a sign (it negates "-1" to the largest value), so
    // those forms are refused here.
    if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ') return false;
    errno = 0;
    char* end = nullptr;
    // Base 0 lets strtoull read a 0x prefix as hexadecimal.
    const unsigned long long parsed = std::strtoull(text.c_str(), &end, 0);
    // No digits read, trailing characters, a value past 64 bits (ERANGE) or one past 32 bits all
    // fail.
    if (errno != 0 || end == text.c_str() || *end != '\0' || parsed > 0xFFFFFFFFull) return false;
    value = static_cast<uint32_t>(parsed);
    return true;
}

}  // namespace

bool Build(const std::string& image, const Trailer& trailer, std::string& file, std::string& error) {
    if (image.empty()) {
        error = "the image is empty";
        return false;
    }
    if (!FitsField(trailer.version, kVersionBytes)) {
        error = "the version text needs 1 to " + std::to_string(kVersionBytes) + " bytes";
        return false;
    }
    if (!FitsField(trailer.model, kModelBytes)) {
        error = "the model name needs 1 to " + std::to_string(kModelBytes) + " bytes";
        return false;
    }
    // The trailer starts as all zero bytes, so a short version or model is padded with zeros:
    // "1.2" fills 3 of its 10 bytes and leaves 7 zero bytes.
    std::array<uint8_t, kTrailerBytes> tail{};
    uint8_t* p = tail.data();
    std::copy(trailer.version.begin(), trailer.version.end(), p);
    p += kVersionBytes;
    // The CRC covers the image only, not the trailer, and is stored least significant byte first
    // at offset 10.
    byteorder::writeU32LE(p, Crc32(reinterpret_cast<const uint8_t*>(image.data()), image.size()));
    p += kCrcBytes;
    byteorder::writeU32BE(p, trailer.checkValue);  // the bytes the device receives, in order
    p += kCheckValueBytes;
    // The model fills bytes 18 to 37 of the trailer.
    std::copy(trailer.model.begin(), trailer.model.end(), p);

    file = image;
    file.append(reinterpret_cast<const char*>(tail.data()), tail.size());
    return true;
}

int PackCommand(const std::vector<std::string>& args, std::ostream& err) {
    // IMAGE first, OUT last, the three options in any order between them.
    if (args.size() != 8) {
        err << kUsage;
        return 2;
    }
    Trailer trailer;
    bool haveVersion = false, haveModel = false, haveCheck = false;
    // i takes 1, 3 and 5. A repeated or unknown option gives the usage line, so all three options
    // are set once the loop ends.
    for (std::size_t i = 1; i + 1 < args.size() - 1; i += 2) {
        const std::string& option = args[i];
        const std::string& value = args[i + 1];
        if (option == "--version" && !haveVersion) {
            trailer.version = value;
            haveVersion = true;
        } else if (option == "--model" && !haveModel) {
            trailer.model = value;
            haveModel = true;
        } else if (option == "--check" && !haveCheck) {
            if (!ParseCheckValue(value, trailer.checkValue)) {
                err << "pack-firmware: --check needs a 32-bit number, not \"" << value << "\"\n";
                return 2;
            }
            haveCheck = true;
        } else {
            err << kUsage;
            return 2;
        }
    }
    std::string image, file, error;
    if (!fileio::ReadFile(args.front(), image, error) || !Build(image, trailer, file, error) ||
        !fileio::WriteFileAtomic(args.back(), file, error)) {
        err << "pack-firmware: " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace firmwarefile

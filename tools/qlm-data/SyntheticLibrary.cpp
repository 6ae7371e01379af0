/*
 * Builds repeatable TPMS library entries from small integers: readable LF and RF settings text,
 * made-up sensor images and their information blocks, and the archive entry list that wraps them.
 * Every generator seeds the same small linear congruential generator from its variant or seed
 * argument, so identical arguments give identical bytes. Entries passes one running variant
 * counter through all three families, so no two entries of one call share a variant.
 */
#include "SyntheticLibrary.h"

#include "ActivateManager.h"
#include "ProgramManager.h"

#include <cstdint>
#include <cstdio>

namespace syntheticlibrary {

namespace {

// A small linear congruential generator: enough to make bytes look like code.
uint32_t Next(uint32_t& state) {
    // The state advances modulo 2^32 through unsigned wrap-around. Dropping the low 8 bits, whose
    // period in such a generator is short, leaves callers a 24-bit value. The same starting state
    // always yields the same sequence.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// RfText indexes these four tables with variant % 4, so each must keep exactly four items. One
// index picks a coding, check, bit rate and tolerance together; kCodings is also read at (v + 1) %
// 4 for the header mode.
const char* const kCodings[] = {"CODING_Manchester", "CODING_DiManchester", "CODING_PWM",
                                "CODING_ReManchester"};
const char* const kChecks[] = {"CRC8_FF_00_FF_07", "XOR_CHECK", "CRC16_FF_FFFF_FF_1021", "Check_Sum"};
const unsigned kBitRates[] = {9600, 19200, 4800, 10000};
const unsigned kTolerances[] = {15, 30, 5, 35};

}  // namespace

std::string LfText(unsigned variant, std::size_t patternBytes) {
    uint32_t state = variant + 1;
    std::string pattern;
    for (std::size_t i = 0; i < patternBytes; ++i) {
        // An even first draw gives 0; otherwise a second draw gives 1..200, so the state advances
        // once or twice per number. Example: an odd draw followed by 437 gives 1 + 437 % 200 = 38.
        pattern += (i ? ", " : "") + std::to_string(Next(state) % 2 == 0 ? 0 : 1 + Next(state) % 200);
    }
    // The settings cycle with the variant. Variant 7 gives FrameInterval 110, MinUnit 250, Power
    // 95 and LfMode 1.
    return "FrameInterval = " + std::to_string(100 + 10 * (variant % 6)) + "\n" +
           "MinUnit = " + std::to_string(variant % 2 == 0 ? 125 : 250) + "\n" + "ActivatArray = [" + pattern +
           "]\n" + "Power = " + std::to_string(60 + 5 * (variant % 8)) + "\n" +
           "LfMode = " + std::to_string(variant % 3) + "\n";
}

std::string RfText(unsigned variant) {
    uint32_t state = variant + 101;
    std::string spi;
    // Room for "0x", two hex digits and the terminator; masking to 0..255 keeps the text at four
    // characters.
    char hex[8];
    for (int i = 0; i < 24; ++i) {
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(Next(state) & 0xFF));
        spi += (i ? ", " : "") + std::string(hex);
    }
    const unsigned v = variant % 4;
    // Example, variant 6 (v = 2): BauRate 4800, CodeMode CODING_PWM, Tolerance 5, SysHeadMode
    // CODING_ReManchester, a SyncHeader ending 0x52, CheckMode CRC16_FF_FFFF_FF_1021, and the
    // even-v choices PressFactor 2.5, Msb and BigEnd.
    return "SPI_Array = [" + spi + "]\n" + "BauRate = " + std::to_string(kBitRates[v]) + "\n" +
           "CodeMode = " + kCodings[v] + "\n" + "Tolerance = " + std::to_string(kTolerances[v]) + "\n" +
           "SysHeadMode = " + kCodings[(v + 1) % 4] + "\n" + "SyncHeader = [0xAA, 0xA9, 0x5" +
           std::to_string(v) + "]\n" + "PreValue = " + std::to_string(v % 2) + "\n" +
           "PressOffset = 0\nTempOffset = -50\nVotOffset = 0\n" +
           "PressFactor = " + (v % 2 ? "1.375" : "2.5") + "\nTempFactor = 1\nVotFactor = 1\n" +
           "CheckMode = " + kChecks[v] + "\n" + "DataSigMode = " + (v % 2 ? "Lsb" : "Msb") + "\n" +
           "IdByteDataMode = " + (v % 2 ? "SmallEnd" : "BigEnd") + "\n" +
           "PressPos = 4.0\nTempPos = 5.0\nIDPos = 0.0\nCheckPos = 8.0\n"
           "DataLen = 9\nIDLen = 4\nPressLen = 8\nTempLen = 8\nCheckLen = 8\nVotPos = 0x0600\n";
}

std::string Image(std::size_t length, unsigned seed) {
    uint32_t state = seed * 7919u + 17u;
    std::string image(length, '\0');
    // Each image byte is the low 8 bits of one draw.
    for (char& byte : image) byte = static_cast<char>(Next(state) & 0xFF);
    return image;
}

std::string ImageInfo(const std::string& image, unsigned band) {
    uint32_t sum = 0;
    // Bytes are summed as unsigned 0..255 and the total wraps modulo 2^32, filling the block's
    // 32-bit sum field.
    for (const char byte : image) sum += static_cast<uint8_t>(byte);
    std::string info = "FXTH87";
    // The length goes in as two big-endian bytes, high byte first, per the layout in the header.
    info += static_cast<char>(image.size() >> 8);
    info += static_cast<char>(image.size() & 0xFF);
    info += static_cast<char>(band);
    info += '\x01';
    for (int shift = 24; shift >= 0; shift -= 8) info += static_cast<char>((sum >> shift) & 0xFF);
    // The four build-date bytes are the same for every generated image, which keeps the output
    // repeatable.
    info += std::string("\x20\x24\x03\x15", 4);
    // Pads with zeros to the archive's information-block size; the fields written so far take the
    // first 18 bytes.
    info.resize(KstArchive::kImageInfoBytes, '\0');
    return info;
}

std::vector<KstArchive::Entry> Entries(const std::vector<std::string>& lfNames,
                                       const std::vector<std::string>& rfNames,
                                       const std::vector<std::string>& firmwareNames,
                                       std::size_t imageBytes) {
    std::vector<KstArchive::Entry> entries;
    unsigned variant = 0;
    for (const std::string& name : lfNames) {
        // LF names gain ".cfg", RF names get no extension and image names gain ".bin". Each text
        // is stored with its family's filler bytes added, in the same form the packer uses for
        // readable sources.
        entries.push_back(
            {ActivateManager::kLfFamily + name + ".cfg",
             KstArchive::AddFillers(LfText(variant++), KstArchive::FillerBytes(KstArchive::Family::LfText))});
    }
    for (const std::string& name : rfNames) {
        entries.push_back(
            {ActivateManager::kRfFamily + name,
             KstArchive::AddFillers(RfText(variant++), KstArchive::FillerBytes(KstArchive::Family::RfText))});
    }
    for (const std::string& name : firmwareNames) {
        const std::string image = Image(imageBytes, variant++);
        // variant has already been incremented for Image, so the band is 1 + (seed + 1) % 2. An
        // image seeded 5 gets band 1; one seeded 6 gets band 2.
        entries.push_back({ProgramManager::kImageFamily + name + ".bin",
                           KstArchive::ImageFrame(image, ImageInfo(image, 1 + variant % 2))});
    }
    // Example: two LF, three RF and two firmware names use variants 0–1 and 2–4 and image seeds
    // 5–6, giving seven entries in that order.
    return entries;
}

}  // namespace syntheticlibrary

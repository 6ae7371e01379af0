// Fuzzes the data tool's readers of outside files: one menu file and one text file,
// unscrambled and checked the way qlm-data lint does, then checked against each other,
// and each document through the JSON check that pack and unpack make.
//
// Input: byte 0 chooses the language (en_US, ru_RU, zh_CN, or none for a shape-only
// check), bytes 1-2 give the length of the menu document (little endian), then the
// plain menu document and the plain text document follow. The fuzzer scrambles both
// like real files, so that mutations work on the JSON rather than on scrambled bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "DataLint.h"
#include "ScrambledFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    static const char* const kLocales[] = {"en_US", "ru_RU", "zh_CN", ""};
    const std::string locale = kLocales[data[0] & 3];
    const std::size_t menuLength = std::min<std::size_t>(data[1] | (data[2] << 8), size - 3);
    const std::string menu(reinterpret_cast<const char*>(data) + 3, menuLength);
    const std::string text(reinterpret_cast<const char*>(data) + 3 + menuLength, size - 3 - menuLength);

    const std::string menuFile = ScrambledFile::Scramble(menu, ScrambledFile::Kind::Menu);
    DataLint lint;
    lint.CheckMenuBytes("UENMenu.cbf", menuFile, DataLint::Tree::Make);
    lint.CheckMenuBytes("UEOMenu.cbf", menuFile, DataLint::Tree::Oe);
    lint.CheckTextBytes((locale.empty() ? "xx_XX" : locale) + ".cbf", locale,
                        ScrambledFile::Scramble(text, ScrambledFile::Kind::Text));
    lint.CheckAcrossFiles();
    std::string error;
    ScrambledFile::ModuleReads(menu, error);
    ScrambledFile::ModuleReads(text, error);
    return 0;
}

// The TPMS library archive "TpmsLib.kst" as the data tool writes and reads it.
// The format (header, directory, names, data, every byte scrambled by its file
// position) is described where the module reads it: module/engine/ReadTpmsFile.h.
//
// The tool writes the header (magic, 8 zero bytes, entry count), the
// directory, all names one after the other, then all data one after the other.
//
// Entry content by family (the start of the name):
//   "LfSendCfg\"       text; the readable text with one filler byte (0x00) after each line feed
//   "RfRecCfg\"        text; the same with two filler bytes
//   "TpmsBin\FXTH87\"  image frame: image, zeros up to 5600, 32-byte information
//                      block, image length (u16 big-endian) at 5632
//   anything else      bytes as they are
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class KstArchive {
public:
    enum class Family { LfText, RfText, Image, Other };

    struct Entry {
        std::string name;
        std::string data;  // as the module reads it (fillers and frame included)
    };

    static constexpr std::size_t kHeaderBytes = 16;
    static constexpr std::size_t kDirectoryRecordBytes = 16;
    static constexpr char kFiller = '\0';
    static constexpr std::size_t kImageInfoOffset = 5600;
    static constexpr std::size_t kImageInfoBytes = 32;
    static constexpr std::size_t kImageLengthOffset = 5632;
    static constexpr std::size_t kImageFrameBytes = 5634;

    static Family FamilyOf(const std::string& name);
    // The part of a name the module matches: up to the first ".".
    static std::string LookupName(const std::string& name);

    // The scrambled file bytes of the entries, in order.
    static std::string Write(const std::vector<Entry>& entries);
    // The entries of a file; false with the reason when it is not a library or
    // its directory, a name or an entry reaches past the end of the file.
    static bool Read(const std::string& fileBytes, std::vector<Entry>& entries, std::string& error);

    // Filler bytes after each line feed of a text family (0 for the others).
    static std::size_t FillerBytes(Family family);
    static std::string AddFillers(const std::string& text, std::size_t fillers);
    // The readable text of entry data; false when the fillers are not where they
    // belong (data that AddFillers would not write).
    static bool RemoveFillers(const std::string& data, std::size_t fillers, std::string& text);

    // The entry frame of an image and its information block (info has 32 bytes,
    // image 1 to 5600); SplitImageFrame is its inverse and explains a refusal.
    static std::string ImageFrame(const std::string& image, const std::string& info);
    static bool SplitImageFrame(const std::string& frame, std::string& image, std::string& info,
                                std::string& error);

    // Image sources: a readable hex dump.
    //   # comment lines
    //   info: 32 hex bytes
    //   0000: up to 16 hex bytes    (the address, in hex, is the count of bytes before the line)
    static std::string WriteImageSource(const std::string& image, const std::string& info,
                                        const std::string& comment);
    static bool ReadImageSource(const std::string& text, std::string& image, std::string& info,
                                std::string& error);
};

// The TPMS library "TpmsLib.kst": every sensor protocol and programming image
// the module knows, in one scrambled archive.
//
// File layout (offsets and lengths in bytes; multi-byte numbers of the header
// and the directory little-endian; all values as they read after unscrambling):
//
//   offset  width   field
//   0       4       magic 0x5AB78987
//   4       8       not read (the data tool writes zeros)
//   12      4       N, the number of entries
//   16      16 × N  directory, one record per entry:
//                     +0  4  name offset, from the start of the file
//                     +4  4  name length
//                     +8  4  data offset, from the start of the file
//                     +12 4  data length
//   ...             names and data, wherever the directory points
//
// An entry name is a byte string such as "LfSendCfg\LF_125K_A.cfg" (the
// backslash is a plain byte). Only the part before the first "." takes part in
// a lookup, so the entry above is found as "LfSendCfg\LF_125K_A"; a name
// without "." counts whole. Lookups are exact and case-sensitive, the
// directory is searched in order and the first match wins.
//
// Entry families and their content:
//   "LfSendCfg\" + LFSend value    LF trigger settings, text (ActivateManager.h)
//   "RfRecCfg\" + RFRecv value     RF reception settings, text (ActivateManager.h)
//   "TpmsBin\FXTH87\" + Firmware   programmable sensor image (ProgramManager.h)
// Text entries are lines of ASCII ending in a line feed; after each line feed
// an LF entry has one filler byte and an RF entry two, which carry no text.
//
// Scrambling: the stored byte s at file position p (0 = first byte of the
// file) holds the plain byte b = rotr8(s - K, R) XOR T[p mod 255]; a producer
// stores rotl8(b XOR T[p mod 255], R) + K. K, R and T are fixed by the format
// (Scramble.h). Every byte, directory and names included, goes through this
// rule with its own position.
//
// A damaged file is one whose directory, a name or an entry reaches past the
// end of the file. Nothing is read outside the file: a directory that runs
// past the end ends there, a name that does not fit matches nothing, and an
// entry that does not fit counts as missing.
//
// The whole raw file is held in one buffer shared by every reader in the
// process (ActivateManager and ProgramManager derive from this class). Each
// user loads, reads and releases within one call on the module's thread (a
// preparation reads the settings and the image from one load), so the buffer
// is never locked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Where an entry's data lies in the file; (0, 0) when it is missing.
struct TpmsEntry {
    uint32_t offset = 0;
    uint32_t length = 0;
};

class ReadTpmsFile {
public:
    static constexpr uint32_t kMagic = 0x5AB78987;
    static constexpr uint32_t kCountOffset = 12;
    static constexpr uint32_t kDirectoryOffset = 16;
    static constexpr uint32_t kDirectoryRecordSize = 16;

    ReadTpmsFile() = default;
    // Releases the shared buffer, whoever loaded it.
    virtual ~ReadTpmsFile();
    ReadTpmsFile(const ReadTpmsFile&) = delete;
    ReadTpmsFile& operator=(const ReadTpmsFile&) = delete;

    // Reads the whole raw file into the shared buffer, replacing what was
    // there; false when it cannot be opened, read or held.
    bool LoadFile(const std::string& path);
    // The first entry whose name (up to its first ".") equals name.
    TpmsEntry FindEntry(const std::string& name) const;
    // Four unscrambled bytes at offset, little-endian; false when they are not in the file.
    bool ReadU32(uint32_t offset, uint32_t& value) const;
    // length unscrambled bytes from offset; empty when they are not all in the file.
    std::vector<uint8_t> ReadBytes(uint32_t offset, uint32_t length) const;
    // Unscrambled bytes from offset up to and including the first line feed,
    // ending early at end (the end of the entry) or at the end of the file.
    std::string ReadLine(uint32_t offset, uint32_t end) const;
    void ReleaseFile();
    // Whether a file is loaded, by any reader.
    static bool IsFileLoaded();

    // ---- value parsers of the text entries --------------------------------
    // Each searches the whole line, so the key and "=" before the value are skipped.

    // The first run of characters from "0123456789.-xX": "0x" and at least one
    // more character is hexadecimal (each character worth its code minus that
    // of "0", so only the digits 0-9 can be written); otherwise decimal with an
    // optional leading "-" and "." before the fraction, other characters of the
    // run ignored. No run gives 0.
    static double ParseNumber(const std::string& line);
    // The four characters after the first "0x" or "0X", most significant first;
    // a character that is not a hexadecimal digit counts as 0. No prefix gives 0.
    static uint16_t ParseHex16(const std::string& line);
    // Decimal numbers inside the first "[" ... "]", separated by anything that
    // is not a digit; a "-" right before a number makes it negative; each kept
    // as one byte (two's complement). Stores at most capacity bytes and returns
    // how many numbers the list holds, so a result above capacity means the
    // list did not fit. No bracket pair gives 0.
    static std::size_t ParseDecimalList(const std::string& line, uint8_t* out, std::size_t capacity);
    // Every "0x"/"0X" followed by two hexadecimal digits inside the first
    // "[" ... "]" as one byte; a prefix without two digits after it is not a
    // byte. Capacity and result as ParseDecimalList.
    static std::size_t ParseHexList(const std::string& line, uint8_t* out, std::size_t capacity);
    static std::vector<uint8_t> ParseHexList(const std::string& line);

protected:
    // Unscrambles length bytes at offset into out; false when they are not all in the file.
    bool Unscramble(uint32_t offset, uint32_t length, uint8_t* out) const;
};

// The programming image of the chosen vehicle, laid out as the program record.
//
// ---- Image entry "TpmsBin\FXTH87\<Firmware>" in the TPMS library -----------
// A fixed frame of 5634 bytes (offsets from the entry's data offset):
//   0      n    the image
//   n      ...  unused up to 5600
//   5600   32   information block: the device's description of the image,
//               copied through unchanged
//   5632   2    n, the image length, big-endian; 1 to 5600
// An entry shorter than the frame, a length of 0 or one above 5600 (the image
// would run into the information block) is a damaged entry.
//
// ---- Program record ---------------------------------------------------------
//   head           9 bytes   "KS", 0x01, 0x04, index 0xF6, command 0x0B
//                            (programData), group 0x10; the payload length is
//                            set per chunk
//   total length   16 bits   n + 32
//   firmware no.   16 bits   the "Firmware" value read as hexadecimal
//   data           n + 32    the image, then its information block
// CommunicationManager sends the data in chunks of at most 2048 bytes, each as
// the programData payload: total length (BE), firmware number (BE), chunk,
// scrambled with the link table. The packet index grows by one per chunk.
#pragma once

#include "ReadTpmsFile.h"
#include "VehicleRecord.h"

#include "DevicePacket.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ProgramRecord {
    static constexpr std::size_t kInfoBytes = 32;
    static constexpr std::size_t kMaxImageBytes = 5600;
    static constexpr std::size_t kDataCapacity = 5634;

    std::array<uint8_t, devicepacket::kHeadLength> head{};
    uint16_t totalLength = 0;
    uint16_t firmwareNumber = 0;
    std::array<uint8_t, kDataCapacity> data{};
};

class ProgramManager : public ReadTpmsFile {
public:
    static constexpr const char* kImageFamily = "TpmsBin\\FXTH87\\";
    // Offsets in the image entry: the information block follows the room for
    // the largest image, the length follows the information block.
    static constexpr uint32_t kInfoOffset = ProgramRecord::kMaxImageBytes;
    static constexpr uint32_t kLengthOffset = kInfoOffset + ProgramRecord::kInfoBytes;
    static constexpr uint32_t kFrameBytes = kLengthOffset + 2;

    ProgramManager() = default;
    ~ProgramManager() override = default;

    // Reads the image named by the vehicle's "Firmware" value and builds the
    // program record; false (and nothing loaded) when the library, the entry
    // or the value is missing, or the entry is damaged.
    bool LoadImage(const std::string& libraryPath, const VehicleRecord& vehicle);
    // The same from a library already loaded (ReadTpmsFile::LoadFile), which
    // stays loaded; a library that is not loaded holds no entry.
    bool LoadImage(const ReadTpmsFile& library, const VehicleRecord& vehicle);
    bool IsLoaded() const { return loaded_; }
    // Clears the image, the information block, the program record and the loaded flag.
    void Reset();

    // Null while nothing is loaded. It must not change while a job runs.
    const ProgramRecord* GetProgramRecord() const;

    const std::vector<uint8_t>& Image() const { return image_; }
    const std::vector<uint8_t>& ImageInfo() const { return imageInfo_; }

private:
    std::vector<uint8_t> image_;
    std::vector<uint8_t> imageInfo_;
    ProgramRecord programRecord_;
    bool loaded_ = false;
};

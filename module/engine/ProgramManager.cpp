/*
 * Builds the program record from one image entry of the TPMS library: the second LoadImage finds
 * the entry named by "Firmware", reads the image length stored at the end of its frame, then the
 * image and its information block, and packs them behind a programData head. The path overload
 * loads the library into the shared library buffer, reads from it through this object and releases
 * it again. Any failure resets everything, so GetProgramRecord returns a record only after a
 * complete load.
 */
#include "ProgramManager.h"

#include "ByteOrder.h"
#include "HexText.h"

#include <algorithm>

static_assert(ProgramRecord::kDataCapacity >= ProgramRecord::kMaxImageBytes + ProgramRecord::kInfoBytes,
              "the program record holds the largest image and its information block");

bool ProgramManager::LoadImage(const std::string& libraryPath, const VehicleRecord& vehicle) {
    Reset();
    if (vehicle.Firmware.empty() || !LoadFile(libraryPath)) return false;
    const bool loaded = LoadImage(*this, vehicle);
    // The library buffer is shared by every reader, so this also unloads it for any other reader.
    ReleaseFile();
    return loaded;
}

bool ProgramManager::LoadImage(const ReadTpmsFile& library, const VehicleRecord& vehicle) {
    Reset();
    if (vehicle.Firmware.empty()) return false;
    const TpmsEntry entry = library.FindEntry(kImageFamily + vehicle.Firmware);
    std::vector<uint8_t> length;
    // An entry shorter than the 5634-byte frame leaves length empty, so n stays 0 and the load
    // fails below.
    if (entry.length >= kFrameBytes) length = library.ReadBytes(entry.offset + kLengthOffset, 2);
    const uint16_t n = length.size() == 2 ? byteorder::readU16BE(length.data()) : 0;
    if (n != 0 && n <= ProgramRecord::kMaxImageBytes) {
        image_ = library.ReadBytes(entry.offset, n);
        imageInfo_ = library.ReadBytes(entry.offset + kInfoOffset, ProgramRecord::kInfoBytes);
    }
    // ReadBytes returns an empty vector when the range lies outside the file, so a size check
    // catches entries that run past the end.
    if (image_.size() != n || n == 0 || imageInfo_.size() != ProgramRecord::kInfoBytes) {
        Reset();
        return false;
    }

    // The payload length is left 0 here and set per chunk when the chunks are sent.
    devicepacket::WriteHead(programRecord_.head.data(), devicepacket::Direction::kRequest,
                            devicepacket::kFirstPacketIndex, devicepacket::kProgramData,
                            devicepacket::kGroupDiagnosis, 0);
    programRecord_.totalLength = static_cast<uint16_t>(n + ProgramRecord::kInfoBytes);
    // Only the low 16 bits are kept: "0012" gives 0x0012.
    programRecord_.firmwareNumber = static_cast<uint16_t>(hextext::ReadHex(vehicle.Firmware));
    std::copy(image_.begin(), image_.end(), programRecord_.data.begin());
    // The information block goes right after the image at n, not at its 5600 offset in the library
    // frame; with n = 5600 the data ends at 5632, within the 5634-byte capacity.
    std::copy(imageInfo_.begin(), imageInfo_.end(), programRecord_.data.begin() + n);
    loaded_ = true;
    return true;
}

void ProgramManager::Reset() {
    image_.clear();
    imageInfo_.clear();
    programRecord_ = ProgramRecord{};
    loaded_ = false;
}

const ProgramRecord* ProgramManager::GetProgramRecord() const {
    return loaded_ ? &programRecord_ : nullptr;
}

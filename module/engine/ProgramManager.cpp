#include "ProgramManager.h"

#include "ByteOrder.h"
#include "HexText.h"
#include "RequestHead.h"

#include <algorithm>

bool ProgramManager::LoadImage(const std::string& libraryPath, const VehicleRecord& vehicle) {
    Reset();
    if (!LoadFile(libraryPath)) return false;
    const TpmsEntry entry = FindEntry(kImageFamily + vehicle.Firmware);
    std::vector<uint8_t> length;
    if (entry.length >= kFrameBytes) length = ReadBytes(entry.offset + kLengthOffset, 2);
    const uint16_t n = length.size() == 2 ? byteorder::readU16BE(length.data()) : 0;
    if (n != 0 && n <= ProgramRecord::kMaxImageBytes) {
        image_ = ReadBytes(entry.offset, n);
        imageInfo_ = ReadBytes(entry.offset + kInfoOffset, ProgramRecord::kInfoBytes);
    }
    ReleaseFile();
    if (vehicle.Firmware.empty() || image_.size() != n || n == 0 ||
        imageInfo_.size() != ProgramRecord::kInfoBytes) {
        Reset();
        return false;
    }

    requesthead::Write(programRecord_.head.data(), devicepacket::kFirstPacketIndex,
                       devicepacket::kProgramData, 0);
    programRecord_.totalLength = static_cast<uint16_t>(n + ProgramRecord::kInfoBytes);
    programRecord_.firmwareNumber = static_cast<uint16_t>(hextext::ReadHex(vehicle.Firmware));
    std::copy(image_.begin(), image_.end(), programRecord_.data.begin());
    std::copy(imageInfo_.begin(), imageInfo_.end(), programRecord_.data.begin() + n);
    vehicle_ = vehicle;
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

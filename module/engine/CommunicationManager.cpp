/*
 * Drives the device link for activation. It uploads the LF and RF records and the program image
 * one packet per call, runs sensor operations, and reads and stores the wheel table. Each request
 * is built in sendBuffer_: the payload is written at kPayloadOffset, then FinishPacket adds the
 * head and checksum, and Exchange sends it and checks the reply left in replyBuffer_. Configure
 * must come first. The records are held only as pointers and read at send time. BeginUpload must
 * precede UploadNext and BeginOperation must precede RunOperation, each repeated while it returns
 * kContinue. wheels_ and anyValid_ are shared by ReadSensors, StoreSensorIds, WriteRecord and
 * ReadRecord.
 */
#include "CommunicationManager.h"

#include "ActivateManager.h"
#include "ByteOrder.h"
#include "HexText.h"
#include "Scramble.h"
#include "VehicleInterfaces.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

using namespace devicepacket;

// Steps of the upload machine: which record the next call sends.
enum UploadStep : int { kUploadLf = 0, kUploadRf = 1, kUploadImage = 2 };
// Steps of the operation machine.
enum OperationStep : int { kStepSendOperation = 3, kStepStartOperation = 4, kStepWaitStatus = 5 };

// Upload progress: 20 after the LF record and 40 after the RF record, then 20 more per image
// chunk, with the last chunk setting 100.
constexpr int kProgressAfterLf = 20;
constexpr int kProgressAfterRf = 40;
constexpr int kProgressPerChunk = 20;
constexpr int kProgressDone = 100;

constexpr uint8_t kAcknowledged = 1;
constexpr std::size_t kAckOffset = kPayloadOffset;
// Offsets into the whole reply buffer, head included, not into the payload.
constexpr std::size_t kStatusOffset = 10;
constexpr std::size_t kProgressOffset = 11;
constexpr std::size_t kIdCountOffset = 12;
constexpr std::size_t kIdsOffset = 13;
constexpr std::size_t kStatusPayload = 3;  // the bytes up to the progress

// Device statuses of a sensorOperation reply.
constexpr uint8_t kStatusFailed = 1;
constexpr uint8_t kStatusDone = 2;
constexpr uint8_t kStatusTooMany = 3;
constexpr uint8_t kStatusAborted = 4;
constexpr uint8_t kStatusRefused = 6;

constexpr std::size_t kOperationPayload = 9;
// Create mode has no target, so it sends all ones in the target field.
constexpr uint32_t kNoTargetId = 0xFFFFFFFFu;
constexpr std::size_t kChunkHeader = 4;  // total length and firmware number

// readSensors wheel entries.
constexpr std::size_t kWheelEntryBytes = 9;
constexpr std::size_t kReadSensorsPayload = 5;
constexpr uint8_t kEntryValid = 1;
constexpr uint16_t kNoPressure = 0xFFFF;
constexpr uint8_t kNoTemperature = 0xFF;
constexpr uint8_t kNoBattery = 0xFF;
constexpr uint8_t kBatteryLow = 0;
constexpr unsigned kLowestPressure = 160;
constexpr unsigned kHighestPressure = 400;
// Pressures outside this range are not believed and shown as 1.
constexpr unsigned kSmallestShownPressure = 10;
constexpr unsigned kLargestShownPressure = 999;

// Every request the module builds, with its checksum, fits the send buffer.
constexpr std::size_t kLongestRequest =
    std::max({ActivateManager::kLfRecordSize, ActivateManager::kRfRecordSize,
              kHeadLength + kChunkHeader + CommunicationManager::kChunkBytes, kHeadLength + kOperationPayload,
              kHeadLength + kReadSensorsPayload, kHeadLength + 4 * kWheelPositions}) +
    1;
// The +1 above is the checksum byte that FinishPacket appends; compilation fails if any request
// type plus its checksum outgrows the buffer.
static_assert(kLongestRequest <= CommunicationManager::kSendBufferSize, "a request outgrows the send buffer");

// Each byte is scrambled together with its index j, so the whole payload must be scrambled once,
// starting at its first byte.
void ScramblePayload(uint8_t* payload, std::size_t length) {
    for (std::size_t j = 0; j < length; ++j) payload[j] = scramble::ScrambleLinkByte(payload[j], j);
}

}  // namespace

CommunicationManager::CommunicationManager(IDevice* device) : device_(device), wheels_(InitialWheelTable()) {
    // Rejecting null here lets every later call dereference device_ without a check.
    if (device_ == nullptr) throw std::invalid_argument("CommunicationManager needs a device");
}

// The record pointers are dropped, so an upload needs Configure again. InitWheels also clears the
// wheel table and anyValid_.
void CommunicationManager::Reset() {
    sendBuffer_.fill(0);
    replyBuffer_.fill(0);
    configured_ = false;
    lfRecord_ = nullptr;
    rfRecord_ = nullptr;
    programRecord_ = nullptr;
    uploadStep_ = kUploadLf;
    remaining_ = 0;
    offset_ = 0;
    operationStep_ = kStepSendOperation;
    idCount_ = 0;
    idList_.fill(std::string());
    singleId_.clear();
    progress_ = 0;
    InitWheels();
}

bool CommunicationManager::Configure(const uint8_t* lfRecord, const uint8_t* rfRecord,
                                     const ProgramRecord* programRecord, const VehicleRecord& vehicle) {
    // On a null pointer only configured_ drops; the previously stored pointers and vehicle are
    // left in place.
    if (lfRecord == nullptr || rfRecord == nullptr || programRecord == nullptr) {
        configured_ = false;
        return false;
    }
    // Compared against the previous vehicle_ before it is overwritten, so reconfiguring the same
    // vehicle keeps the wheels already read, while another OE code starts from a fresh table.
    if (vehicle.OECode != vehicle_.OECode) InitWheels();
    lfRecord_ = lfRecord;
    rfRecord_ = rfRecord;
    programRecord_ = programRecord;
    vehicle_ = vehicle;
    uploadStep_ = kUploadLf;
    operationStep_ = kStepSendOperation;
    configured_ = true;
    return true;
}

void CommunicationManager::InitWheels() {
    wheels_ = InitialWheelTable();
    // Until ReadSensors finds a valid entry or ReadRecord reads a true flag, WriteRecord reports
    // "Activated" as false.
    anyValid_ = false;
}

// ---- packets and replies ------------------------------------------------------

std::size_t CommunicationManager::FinishPacket(uint8_t index, uint8_t command, std::size_t payloadLength,
                                               bool scrambled) {
    // The caller must already have placed the payload at kPayloadOffset. The head is written over
    // the first kHeadLength bytes, and the checksum follows the payload, e.g. payload 9 gives
    // kHeadLength + 10 bytes in all.
    uint8_t* packet = sendBuffer_.data();
    WriteHead(packet, Direction::kRequest, index, command, kGroupDiagnosis,
              static_cast<uint16_t>(payloadLength));
    // Scrambling happens after the head is written, so the head stays plain, and before the
    // checksum, so the checksum covers the scrambled bytes.
    if (scrambled) ScramblePayload(packet + kPayloadOffset, payloadLength);
    const std::size_t checksumAt = kHeadLength + payloadLength;
    packet[checksumAt] = Checksum(packet, checksumAt);
    return checksumAt + 1;
}

bool CommunicationManager::ReplyIntact(int32_t length) const {
    // Lengths shorter than the fixed packet overhead or longer than the buffer are rejected before
    // IsWholePacket reads the bytes.
    if (length < static_cast<int32_t>(kOverhead) || length > static_cast<int32_t>(kReplyBufferSize))
        return false;
    return IsWholePacket(replyBuffer_.data(), static_cast<std::size_t>(length));
}

bool CommunicationManager::ReplyEchoes(uint8_t command) const {
    return replyBuffer_[kCommandOffset] == command && replyBuffer_[kGroupOffset] == kGroupDiagnosis;
}

std::size_t CommunicationManager::ReplyPayloadLength() const {
    return PayloadLength(replyBuffer_.data());
}

bool CommunicationManager::Exchange(std::size_t packetLength, int32_t timeoutMs, bool acknowledged) {
    // Cleared so that bytes from an earlier reply cannot pass the checks. replyLength goes in as
    // the buffer capacity.
    replyBuffer_.fill(0);
    const int32_t requestLength = static_cast<int32_t>(packetLength);
    int32_t replyLength = static_cast<int32_t>(kReplyBufferSize);
    if (!device_->SendReceive(sendBuffer_.data(), &requestLength, replyBuffer_.data(), &replyLength,
                              timeoutMs)) {
        return false;
    }
    if (!ReplyIntact(replyLength)) return false;
    if (!ReplyEchoes(sendBuffer_[kCommandOffset])) return false;
    // An acknowledged exchange also needs a first payload byte of 1, so a reply with an empty
    // payload fails.
    if (acknowledged && (ReplyPayloadLength() < 1 || replyBuffer_[kAckOffset] != kAcknowledged)) return false;
    return true;
}

// ---- upload ---------------------------------------------------------------------

void CommunicationManager::BeginUpload() {
    uploadStep_ = kUploadLf;
    // Without a program record nothing remains to send, and chunk numbering starts at
    // kFirstPacketIndex instead of the program head's index byte.
    remaining_ = programRecord_ != nullptr ? programRecord_->totalLength : 0;
    offset_ = 0;
    chunkIndex_ = programRecord_ != nullptr ? programRecord_->head[kIndexOffset] : kFirstPacketIndex;
    progress_ = 0;
}

int CommunicationManager::UploadNext() {
    // On failure uploadStep_ is not advanced, so the next call retries the same record or chunk.
    switch (uploadStep_) {
        case kUploadLf:
            if (SendRecord(lfRecord_, ActivateManager::kLfRecordSize) != kContinue) return kFailed;
            uploadStep_ = kUploadRf;
            progress_ = kProgressAfterLf;
            return kContinue;
        case kUploadRf:
            if (SendRecord(rfRecord_, ActivateManager::kRfRecordSize) != kContinue) return kFailed;
            uploadStep_ = kUploadImage;
            progress_ = kProgressAfterRf;
            return kContinue;
        case kUploadImage:
            if (SendChunk() != kContinue) return kFailed;
            if (remaining_ == 0) {
                progress_ = kProgressDone;
                return kDone;
            }
            // E.g. three chunks give 20, 40, 60, 80 and then 100 on the last.
            progress_ += kProgressPerChunk;
            return kContinue;
        default:
            return kFailed;
    }
}

int CommunicationManager::SendRecord(const uint8_t* record, std::size_t capacity) {
    if (record == nullptr) return kNotReady;
    // The record carries its own head, and its payload length is read from that head. A record
    // claiming more than its area holds is refused as kNotReady, which UploadNext reports as
    // kFailed.
    const std::size_t payloadLength = PayloadLength(record);
    if (kHeadLength + payloadLength > capacity) return kNotReady;
    std::memcpy(sendBuffer_.data(), record, kHeadLength + payloadLength);
    // FinishPacket rewrites the copied head as a request in the diagnosis group, keeping the
    // record's index and command, then scrambles the payload.
    const std::size_t length =
        FinishPacket(record[kIndexOffset], record[kCommandOffset], payloadLength, true);
    return Exchange(length, kUploadTimeoutMs, true) ? kContinue : kFailed;
}

int CommunicationManager::SendChunk() {
    if (programRecord_ == nullptr) return kNotReady;
    const ProgramRecord& record = *programRecord_;
    // The last chunk is shorter, e.g. totalLength = 2 × kChunkBytes + 10 sends two full chunks and
    // then one of 10 bytes.
    const std::size_t chunk = remaining_ < kChunkBytes ? remaining_ : kChunkBytes;
    if (std::size_t{offset_} + chunk > record.data.size()) return kNotReady;

    uint8_t* payload = sendBuffer_.data() + kPayloadOffset;
    // Each chunk's payload begins with the total length and firmware number, big-endian, so it is
    // chunk + kChunkHeader bytes long.
    byteorder::writeU16BE(payload, record.totalLength);
    byteorder::writeU16BE(payload + 2, record.firmwareNumber);
    std::memcpy(payload + kChunkHeader, record.data.data() + offset_, chunk);
    const std::size_t length =
        FinishPacket(chunkIndex_, record.head[kCommandOffset], chunk + kChunkHeader, true);
    if (!Exchange(length, kUploadTimeoutMs, true)) return kFailed;

    ++chunkIndex_;
    // A short chunk ends the image. When totalLength is an exact multiple of kChunkBytes, the
    // subtraction below brings remaining_ to 0 instead. A zero totalLength sends one empty chunk
    // and finishes.
    if (chunk < kChunkBytes) {
        remaining_ = 0;
        offset_ = 0;
    } else {
        remaining_ = static_cast<uint16_t>(remaining_ - chunk);
        offset_ = static_cast<uint16_t>(offset_ + chunk);
    }
    return kContinue;
}

// ---- operations -------------------------------------------------------------------

void CommunicationManager::BeginOperation() {
    operationStep_ = kStepSendOperation;
    // idList_ keeps its old strings, but GetIds returns only the first idCount_ of them.
    idCount_ = 0;
}

int CommunicationManager::RunOperation() {
    // Create mode takes three steps: send the operation, start it, then poll for status. The
    // given-ID modes skip the start step.
    if (mode_ == kModeCreate) {
        switch (operationStep_) {
            case kStepSendOperation:
                if (SendOperation() != kContinue) return kFailed;
                operationStep_ = kStepStartOperation;
                return kContinue;
            case kStepStartOperation:
                // The start packet has an empty, unscrambled payload and must be acknowledged.
                if (!Exchange(FinishPacket(kFirstPacketIndex, kStartOperation, 0, false),
                              kStartOperationTimeoutMs, true)) {
                    return kFailed;
                }
                operationStep_ = kStepWaitStatus;
                return kContinue;
            case kStepWaitStatus:
                return WaitForStatus();
            default:
                return kFailed;
        }
    }
    if (mode_ == kModeGivenId || mode_ == kModeGivenIdAlt) {
        switch (operationStep_) {
            case kStepSendOperation: {
                const int result = SendOperation();
                if (result == kContinue) {
                    operationStep_ = kStepWaitStatus;
                    return kContinue;
                }
                // Only kTooManySensors is passed through; kAborted, kNotReady and kFailed all
                // become kFailed.
                return result == kTooManySensors ? kTooManySensors : kFailed;
            }
            case kStepWaitStatus:
                return WaitForStatus();
            default:
                return kFailed;
        }
    }
    return kFailed;
}

int CommunicationManager::SendOperation() {
    // Without a firmware text or an ID length nothing is sent, and the result is kNotReady.
    if (vehicle_.Firmware.empty() || vehicle_.IDLen == 0) return kNotReady;
    uint8_t* payload = sendBuffer_.data() + kPayloadOffset;
    // The firmware text is read as hexadecimal and its low 16 bits sent. With IDLen, IDByte, mode
    // and the 4-byte target this makes the 9-byte payload.
    byteorder::writeU16BE(payload, static_cast<uint16_t>(hextext::ReadHex(vehicle_.Firmware)));
    payload[2] = vehicle_.IDLen;
    payload[3] = vehicle_.IDByte;
    payload[4] = static_cast<uint8_t>(mode_);
    byteorder::writeU32BE(payload + 5, mode_ == kModeCreate ? kNoTargetId : targetId_);
    if (!Exchange(FinishPacket(kFirstPacketIndex, kSensorOperation, kOperationPayload, false),
                  kSensorOperationTimeoutMs, false)) {
        return kFailed;
    }

    const std::size_t payloadLength = ReplyPayloadLength();
    if (payloadLength < kStatusPayload) return kFailed;
    const uint8_t* reply = replyBuffer_.data();
    const uint8_t status = reply[kStatusOffset];
    progress_ = reply[kProgressOffset];
    // IDs are read only when the payload goes past the status and progress bytes.
    if (payloadLength > kStatusPayload) {
        const std::size_t count = reply[kIdCountOffset];
        // The IDs the reply announces must all be in it.
        if (kIdsOffset + 4 * count > kPayloadOffset + payloadLength) return kFailed;
        idCount_ = static_cast<int>(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string id =
                hextext::FormatSensorId(byteorder::readU32BE(reply + kIdsOffset + 4 * i), vehicle_.IDLen);
            // Given-ID modes keep only the last ID announced. Create mode keeps at most kMaxIds,
            // while idCount_ records every ID the reply announced.
            if (mode_ != kModeCreate) {
                singleId_ = id;
            } else if (i < kMaxIds) {
                idList_[i] = id;
            }
        }
    }
    // Done and unknown statuses both give kContinue here; a refusal (6) gives kNotReady.
    switch (status) {
        case kStatusFailed:
            return kFailed;
        case kStatusTooMany:
            return kTooManySensors;
        case kStatusAborted:
            return kAborted;
        case kStatusRefused:
            return kNotReady;
        default:
            return kContinue;
    }
}

int CommunicationManager::WaitForStatus() {
    replyBuffer_.fill(0);
    // The first reply is awaited with the first-status timeout. After a damaged reply the wait
    // switches to the status timeout. kStatusTries bounds every kind of retry, and running out
    // gives kFailed.
    int32_t timeoutMs = kSensorOperationFirstStatusTimeoutMs;
    for (int attempt = 0; attempt < kStatusTries; ++attempt) {
        int32_t length = static_cast<int32_t>(kReplyBufferSize);
        // A receive failure or an empty reply ends the wait at once, without retrying.
        if (!device_->Receive(replyBuffer_.data(), &length, timeoutMs) || length <= 0) return kFailed;
        if (length > static_cast<int32_t>(kReplyBufferSize)) return kFailed;
        if (!ReplyIntact(length)) {
            // A damaged reply: the device is talking, so the next one comes soon.
            timeoutMs = kSensorOperationStatusTimeoutMs;
            continue;
        }
        // A reply to something else, or one too short to carry a status, is passed over.
        if (!ReplyEchoes(kSensorOperation) || ReplyPayloadLength() < kStatusPayload) continue;
        const uint8_t status = replyBuffer_[kStatusOffset];
        progress_ = replyBuffer_[kProgressOffset];
        switch (status) {
            case kStatusFailed:
                return kFailed;
            case kStatusDone:
                return kDone;
            case kStatusAborted:
                return kAborted;
            // The first valid status reply ends the call; statuses such as 3 or 6 give kContinue,
            // so the caller calls again.
            default:
                return kContinue;
        }
    }
    return kFailed;
}

int CommunicationManager::GetIds(bool single, std::list<std::string>& ids) const {
    ids.clear();
    if (single) {
        // In single mode the list holds singleId_ even when it is empty.
        ids.push_back(singleId_);
    } else {
        const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(idCount_), kMaxIds);
        ids.insert(ids.end(), idList_.begin(), idList_.begin() + static_cast<std::ptrdiff_t>(kept));
    }
    // The return value is the announced count, which can exceed the number of IDs listed.
    return idCount_;
}

int CommunicationManager::Cancel() {
    // The cancel packet has an empty, unscrambled payload and must be acknowledged.
    return Exchange(FinishPacket(kFirstPacketIndex, kCancelOperation, 0, false), kCancelOperationTimeoutMs,
                    true)
               ? kContinue
               : kFailed;
}

// ---- the wheel table ------------------------------------------------------------------

CommunicationManager::ReadOutcome CommunicationManager::ReadSensors() {
    // The payload holds the LF and RF configuration numbers read as hexadecimal, then the wheel
    // count: 5 bytes.
    uint8_t* payload = sendBuffer_.data() + kPayloadOffset;
    byteorder::writeU16BE(payload, static_cast<uint16_t>(hextext::ReadHex(vehicle_.LFSend)));
    byteorder::writeU16BE(payload + 2, static_cast<uint16_t>(hextext::ReadHex(vehicle_.RFRecv)));
    payload[4] = DeviceWheelCount(vehicle_.Wheels);
    if (!Exchange(FinishPacket(kFirstPacketIndex, kReadSensors, kReadSensorsPayload, false),
                  kReadSensorsTimeoutMs, false)) {
        return ReadOutcome::Failed;
    }
    // The reply must hold seven 9-byte entries, 63 payload bytes; a shorter reply changes no
    // wheel.
    if (ReplyPayloadLength() < kWheelPositions * kWheelEntryBytes) return ReadOutcome::Failed;

    bool anyRead = false;
    for (std::size_t i = 0; i < kWheelPositions; ++i) {
        // Entry layout: bytes 0 to 3 hold the ID, 4 the valid flag, 5 and 6 the pressure, 7 the
        // temperature and 8 the battery.
        const uint8_t* entry = replyBuffer_.data() + kPayloadOffset + i * kWheelEntryBytes;
        WheelRecord& wheel = wheels_[i];
        if (entry[4] != kEntryValid) {
            // Only the state is cleared; the wheel's other fields keep the values from earlier
            // reads.
            wheel.state = kWheelNone;
            continue;
        }
        wheel.state = kWheelRead;
        // anyValid_ stays true through later reads that find nothing; only InitWheels clears it.
        anyValid_ = true;
        anyRead = true;
        wheel.sensorId = hextext::FormatSensorId(byteorder::readU32BE(entry), vehicle_.IDLen);

        const unsigned pressure = byteorder::readU16BE(entry + 5);
        // E.g. 150 gives type 1 and text "150", 5 gives type 1 and "1", 1200 gives "1", and 0xFFFF
        // gives type 1 and "NA".
        wheel.pressureType = pressure < kLowestPressure || pressure > kHighestPressure ? 1 : 0;
        if (pressure == kNoPressure) {
            wheel.pressure = "NA";
        } else if (pressure < kSmallestShownPressure || pressure > kLargestShownPressure) {
            wheel.pressure = "1";
        } else {
            wheel.pressure = std::to_string(pressure);
        }
        wheel.temperature = entry[7] == kNoTemperature ? "NA" : std::to_string(entry[7]);
        if (entry[8] == kNoBattery) {
            wheel.battery = "NA";
            wheel.batteryType = 0;
        } else if (entry[8] == kBatteryLow) {
            wheel.battery = "Low";
            wheel.batteryType = 1;
        } else {
            wheel.battery = "OK";
            wheel.batteryType = 0;
        }
        wheel.frequency = vehicle_.Freq;
    }
    return anyRead ? ReadOutcome::Read : ReadOutcome::NothingRead;
}

void CommunicationManager::StoreSensorIds() {
    uint8_t* payload = sendBuffer_.data() + kPayloadOffset;
    for (std::size_t i = 0; i < kWheelPositions; ++i) {
        // Every slot is sent, including wheels not read, as their ID text read as hexadecimal.
        byteorder::writeU32BE(payload + 4 * i, hextext::ReadHex(wheels_[i].sensorId));
    }
    // The exchange result is ignored, so the caller never learns whether the IDs were stored.
    Exchange(FinishPacket(kFirstPacketIndex, kStoreSensorIds, 4 * kWheelPositions, false),
             kStoreSensorIdsTimeoutMs, true);
}

std::string CommunicationManager::WriteRecord() const {
    return WriteActivationRecord(wheels_, anyValid_);
}

bool CommunicationManager::ReadRecord(const std::string& text) {
    // anyValid_ can only be raised here, never cleared, as ReadActivationRecord sets its flag only
    // on true.
    return ReadActivationRecord(text, wheels_, anyValid_);
}

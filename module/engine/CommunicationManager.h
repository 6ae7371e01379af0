// The module's only speaker to the device, and the table of the vehicle's wheels.
//
// Every request is a complete device packet (DevicePacket.h) of group 0x10
// that the module builds itself and hands to the host through IDevice; the
// host passes the reply packet back into the 256-byte reply buffer.
//
// Requests (payload numbers big-endian; index 0xF6 unless said otherwise):
//   lfConfig 0x09        the LF trigger record (ActivateManager.h), scrambled    5000 ms  ack
//   rfConfig 0x0A        the RF reception record (ActivateManager.h), scrambled  5000 ms  ack
//   programData 0x0B     total length u16, firmware number u16, the next chunk
//                        of at most 2048 data bytes (ProgramManager.h),
//                        scrambled; index 0xF6 for the first chunk, +1 for each
//                        further one                                             5000 ms  ack
//   sensorOperation 0x03 firmware number u16 ("Firmware" read as hex), "IDLen"
//                        u8, "IDByte" u8, mode u8, then the target ID u32 in
//                        modes 1 and 2 or FF FF FF FF in mode 0                 25000 ms  status
//   startOperation 0x06  none                                                    5000 ms  ack
//   cancelOperation 0x04 none                                                     200 ms  ack
//   readSensors 0x0C     LF number u16 ("LFSend" read as hex), RF number u16
//                        ("RFRecv" likewise), wheel count u8 (6 for "6 wheel",
//                        5 for "5 wheel", else 4)                                1000 ms  wheels
//   storeSensorIds 0x0D  the seven wheels' sensor IDs read as hex, u32 each      1000 ms  ack
// Scrambling of the three upload payloads: byte j (j = 0 at packet offset 9)
// is sent as rotl8(b XOR L[j mod 255], R) + K (Scramble.h); the checksum is
// computed over the scrambled packet.
//
// Replies. A reply counts only when IDevice says so with a length above 0, it
// fits the reply buffer, it is one whole packet (length field + 10 = its
// length), its checksum holds, bytes 5 and 6 echo the command and 0x10, and,
// for the commands answered by an acknowledgement, byte 9 is 1.
//
// sensorOperation reply payload (packet offsets):
//   9   1  not read
//   10  1  status: 1 failed, 3 too many sensors, 4 aborted, 6 job refused, else running
//   11  1  progress, 0 to 100
//   12  1  c, number of sensor IDs (present when the payload is longer than 3)
//   13  4c sensor IDs, u32 each; a reply shorter than the IDs it announces is a failed command
// Waiting replies (Receive, the same command echoed) read only the status
// (1 failed, 2 done, 4 aborted, else running) and the progress.
//
// readSensors reply payload: seven 9-byte wheel entries from packet offset 9,
// entry i for wheel position i; a shorter reply is a failed command.
//   +0 4  sensor ID, u32
//   +4 1  1 when the entry holds a reading
//   +5 2  pressure, u16; 0xFFFF not available
//   +7 1  temperature; 0xFF not available
//   +8 1  battery; 0xFF not available, 0 low, anything else good
//
// Sensor IDs are shown as upper-case hexadecimal, zero-padded to "IDLen" digits.
#pragma once

#include "ActivationRecord.h"
#include "ProgramManager.h"
#include "VehicleRecord.h"

#include "DevicePacket.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

class IDevice;

class CommunicationManager {
public:
    // Results of the stepwise machines; the numbers are the flows' contract.
    enum Result : int {
        kContinue = 0,        // more to do: call again
        kFailed = 1,          // no reply, damaged or refused reply, or a device failure
        kDone = 3,            // everything sent / the operation finished
        kTooManySensors = 4,  // the device found more than the one sensor a given ID needs
        kAborted = 5,         // the device stopped the operation
        kNotReady = 7,        // no record to send, no "Firmware" or "IDLen", or the device refused the job
    };

    // Operation modes of sensorOperation.
    enum Mode : int { kModeCreate = 0, kModeGivenId = 1, kModeGivenIdAlt = 2 };

    // More than the longest request with its checksum (the LF trigger record
    // with the longest pattern; checked where the requests are built).
    static constexpr std::size_t kSendBufferSize = 8715;
    static constexpr std::size_t kReplyBufferSize = 256;
    static constexpr std::size_t kChunkBytes = 2048;
    static constexpr std::size_t kMaxIds = 16;
    static constexpr int kStatusTries = 5;

    // The device is required: a null pointer is refused by throwing (the entry
    // point catches it; nothing crosses the module boundary).
    explicit CommunicationManager(IDevice* device);
    virtual ~CommunicationManager() = default;
    CommunicationManager(const CommunicationManager&) = delete;
    CommunicationManager& operator=(const CommunicationManager&) = delete;

    // Clears both buffers, the configuration, the record pointers and the IDs,
    // and rebuilds the wheel table.
    void Reset();
    // Takes the job's records (they must outlive it) and a copy of the vehicle;
    // false when a record is missing. A vehicle with another "OECode" than the
    // last one starts from a fresh wheel table.
    bool Configure(const uint8_t* lfRecord, const uint8_t* rfRecord, const ProgramRecord* programRecord,
                   const VehicleRecord& vehicle);
    bool IsConfigured() const { return configured_; }

    // ---- uploading the job, one packet per call ----------------------------
    void BeginUpload();
    // kContinue (progress 20 after the LF record, 40 after the RF record, +20
    // per image chunk), kDone (progress 100) or kFailed.
    int UploadNext();
    int GetProgress() const { return progress_; }

    // ---- sensor operations --------------------------------------------------
    void SetMode(int mode) { mode_ = mode; }
    int GetMode() const { return mode_; }
    void SetTargetId(uint32_t id) { targetId_ = id; }
    void BeginOperation();
    // One step: send the operation, start it (mode 0), then wait for its status.
    int RunOperation();
    // Number of IDs the last operation reported (may exceed the 16 kept).
    int GetIdCount() const { return idCount_; }
    // The ID of a given-ID run (single) or the kept IDs of a create run into
    // ids; returns GetIdCount().
    int GetIds(bool single, std::list<std::string>& ids) const;
    // cancelOperation: 0 when the device acknowledges, else 1.
    int Cancel();

    // ---- the wheel table ------------------------------------------------------
    // What one readSensors exchange brought. AnyValid alone cannot tell, as it
    // stays set by results read or restored before.
    enum class ReadOutcome {
        Failed,      // no usable answer: nothing changed
        NothingRead, // the device answered, but holds no wheel reading
        Read,        // at least one wheel filled
    };
    // One readSensors exchange: valid entries fill their wheels; nothing changes on failure.
    ReadOutcome ReadSensors();
    // One storeSensorIds exchange with the seven wheels' sensor IDs; the outcome is not reported.
    void StoreSensorIds();
    std::string WriteRecord() const;
    bool ReadRecord(const std::string& text);
    // Back to the initial table; clears AnyValid.
    void InitWheels();
    WheelTable& Wheels() { return wheels_; }
    const WheelTable& Wheels() const { return wheels_; }
    // True when the wheel table holds results (read from the device or restored).
    bool AnyValid() const { return anyValid_; }

private:
    // Copies a record's head and payload to the send buffer; kNotReady when there is none.
    int SendRecord(const uint8_t* record, std::size_t capacity);
    int SendChunk();
    int SendOperation();
    int WaitForStatus();
    // Completes the packet whose payload is in the send buffer and returns its length.
    std::size_t FinishPacket(uint8_t index, uint8_t command, std::size_t payloadLength, bool scrambled);
    // Sends the packet and checks the reply; true when it is accepted.
    bool Exchange(std::size_t packetLength, int32_t timeoutMs, bool acknowledged);
    // Whether the first length bytes of the reply buffer are one whole packet with a good checksum.
    bool ReplyIntact(int32_t length) const;
    bool ReplyEchoes(uint8_t command) const;
    std::size_t ReplyPayloadLength() const;

    IDevice* device_;
    std::array<uint8_t, kSendBufferSize> sendBuffer_{};
    std::array<uint8_t, kReplyBufferSize> replyBuffer_{};
    WheelTable wheels_;
    bool anyValid_ = false;
    bool configured_ = false;
    VehicleRecord vehicle_;
    const uint8_t* lfRecord_ = nullptr;
    const uint8_t* rfRecord_ = nullptr;
    const ProgramRecord* programRecord_ = nullptr;
    int uploadStep_ = 0;
    uint16_t remaining_ = 0;
    uint16_t offset_ = 0;
    uint8_t chunkIndex_ = devicepacket::kFirstPacketIndex;
    int operationStep_ = 3;
    int mode_ = kModeCreate;
    uint32_t targetId_ = 0;
    int idCount_ = 0;
    std::array<std::string, kMaxIds> idList_;
    std::string singleId_;
    int progress_ = 0;
};

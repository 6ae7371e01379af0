// Group 0x10: the TPMS work of the device.
//
// Replies, payload byte by byte (byte 0 is packet offset 9):
//
//   lfConfig, rfConfig, programData, startOperation, cancelOperation,
//   storeSensorIds:  one acknowledgement byte, 1 = done, 0 = refused.
//     The three uploads are refused when their unscrambled payload is not a
//     whole record (SensorRecords.h); a program chunk is also refused when it
//     would run past the announced total length. lfConfig starts a new job:
//     an image still being assembled and a running operation are dropped.
//     startOperation is refused unless a mode-0 operation is waiting for it.
//
//   sensorOperation:  1 (received), status, progress (0), and when the
//     operation is accepted (status 0) the IDs it will write: count, IDs u32
//     (mode 0: the IDs the device has made up for the sensors in range, the
//     scenario's "createdIds"; modes 1 and 2: the given ID).
//     Request: firmware number u16, ID length u8, ID byte u8, mode u8, ID u32.
//     A request that is not 9 bytes gets 0, 1, 0.
//   status replies (command 0x03, sent unasked while an operation runs; mode 0
//     after startOperation, modes 1 and 2 right after the sensorOperation
//     reply), one every "intervalMs":
//       1, 0, p                 for each progress step p of the scenario
//       1, 2, 100, count, IDs   at the end, done: the IDs once more
//       1, s, p                 at the end with the scenario's "finalStatus" s
//                               other than 2 (p: the last progress step)
//     Status values (OperationStatus in Scenario.h), as the vehicle module
//     reads them: 0 working, 1 failed, 2 done, 3 too many sensors, 4 aborted,
//     6 the job is incomplete (LF record, RF record or image missing, or the
//     image is for another firmware number).
//     The first reply carries the scenario's "firstStatus" when it is not 0;
//     otherwise 6 for an incomplete job (when "requireUpload"), 1 for a mode
//     other than 0, 1 and 2, else 0.
//
//   readSensors:  seven 9-byte wheel entries, position 0 first: ID u32, valid
//     flag (1), pressure u16 (0xFFFF not available), temperature (0xFF not
//     available), battery (0 low, 0xFF not available, other good). The
//     request (LF number u16, RF number u16, wheel count u8) is not compared
//     with the uploaded records; the wheel table is reported as it stands.
//     A request that is not 5 bytes gets the single byte 0.
//
//   storeSensorIds:  request seven IDs u32; kept and shown by "status".
//
//   Any other command of the group gets the single byte 0. While the boot
//   loader runs, the group is not answered at all.
#include "Commands.h"

#include "ByteOrder.h"
#include "DevicePacket.h"

namespace sim {

namespace dp = devicepacket;

namespace {

constexpr uint8_t kAck = 1;
constexpr uint8_t kNak = 0;

constexpr std::size_t kOperationRequestLength = 9;
constexpr std::size_t kReadSensorsRequestLength = 5;
constexpr std::size_t kWheelEntryLength = 9;

Reply Answer(const Request& request, Bytes payload) {
    return Reply{request.command, request.group, payload};
}

Reply StatusReply(Bytes payload) {
    return Reply{dp::kSensorOperation, dp::kGroupDiagnosis, payload};
}

Outcome Acknowledge(const Request& request, bool done) {
    Outcome outcome;
    outcome.reply = Answer(request, {done ? kAck : kNak});
    return outcome;
}

Outcome LfConfig(const Request& request, DeviceState* state) {
    LfRecord record;
    if (!DecodeLfRecord(Unscramble(request.payload), &record)) return Acknowledge(request, false);
    state->lf = record;
    state->image = ImageAssembly{};
    Outcome outcome = Acknowledge(request, true);
    if (state->operation.phase == Operation::Phase::Armed ||
        state->operation.phase == Operation::Phase::Running) {
        state->operation.phase = Operation::Phase::Cancelled;
        outcome.replaceFollowUps = true;
    }
    return outcome;
}

Outcome RfConfig(const Request& request, DeviceState* state) {
    RfRecord record;
    if (!DecodeRfRecord(Unscramble(request.payload), &record)) return Acknowledge(request, false);
    state->rf = record;
    return Acknowledge(request, true);
}

Outcome ProgramData(const Request& request, DeviceState* state) {
    ProgramChunk chunk;
    if (!DecodeProgramChunk(Unscramble(request.payload), &chunk)) return Acknowledge(request, false);
    ImageAssembly& image = state->image;
    const bool sameImage = image.started && !image.Complete() && image.totalLength == chunk.totalLength &&
                           image.firmwareNumber == chunk.firmwareNumber;
    if (!sameImage) {
        image = ImageAssembly{};
        image.started = true;
        image.totalLength = chunk.totalLength;
        image.firmwareNumber = chunk.firmwareNumber;
    }
    if (image.data.size() + chunk.data.size() > image.totalLength) {
        image = ImageAssembly{};
        return Acknowledge(request, false);
    }
    image.data.insert(image.data.end(), chunk.data.begin(), chunk.data.end());
    return Acknowledge(request, true);
}

// Status, progress, then the operation's IDs: count and u32 values.
Bytes WithIds(Bytes payload, const Operation& operation) {
    payload.push_back(static_cast<uint8_t>(operation.reportedIds.size()));
    for (uint32_t id : operation.reportedIds) {
        uint8_t be[4];
        byteorder::writeU32BE(be, id);
        payload.insert(payload.end(), be, be + 4);
    }
    return payload;
}

// The status replies of a running operation, ending in its outcome.
std::vector<FollowUp> StatusReplies(const Operation& operation, const Programming& programming) {
    std::vector<FollowUp> replies;
    int lastProgress = 0;
    for (int step : programming.progress) {
        replies.push_back({programming.intervalMs,
                           StatusReply({kAck, kStatusWorking, static_cast<uint8_t>(step)}), std::nullopt});
        lastProgress = step;
    }
    FollowUp last{programming.intervalMs, {}, std::nullopt};
    if (programming.finalStatus == kStatusDone) {
        last.reply = StatusReply(WithIds({kAck, kStatusDone, 100}, operation));
        last.phaseAfter = Operation::Phase::Done;
    } else {
        last.reply = StatusReply(
            {kAck, static_cast<uint8_t>(programming.finalStatus), static_cast<uint8_t>(lastProgress)});
        last.phaseAfter = Operation::Phase::Failed;
    }
    replies.push_back(last);
    return replies;
}

Outcome SensorOperation(const Request& request, DeviceState* state, const Scenario& scenario) {
    Outcome outcome;
    outcome.replaceFollowUps = true;  // a new operation replaces the one running
    const Bytes& p = request.payload;
    if (p.size() != kOperationRequestLength) {
        state->operation.phase = Operation::Phase::Failed;
        outcome.reply = Answer(request, {kNak, kStatusFailed, 0});
        return outcome;
    }
    Operation op;
    op.firmwareNumber = byteorder::readU16BE(&p[0]);
    op.idLength = p[2];
    op.idByte = p[3];
    op.mode = p[4];
    op.targetId = byteorder::readU32BE(&p[5]);

    const bool jobComplete =
        state->lf && state->rf && state->image.Complete() && state->image.firmwareNumber == op.firmwareNumber;
    uint8_t status = kStatusWorking;
    if (scenario.programming.firstStatus != 0) {
        status = static_cast<uint8_t>(scenario.programming.firstStatus);
    } else if (scenario.programming.requireUpload && !jobComplete) {
        status = kStatusJobIncomplete;
    } else if (op.mode > 2) {
        status = kStatusFailed;
    }
    if (status != kStatusWorking) {
        outcome.reply = Answer(request, {kAck, status, 0});
        op.phase = Operation::Phase::Failed;
        state->operation = op;
        return outcome;
    }
    if (op.mode == 0) {
        op.reportedIds = scenario.programming.createdIds;
        op.phase = Operation::Phase::Armed;
    } else {
        op.reportedIds = {op.targetId};
        op.phase = Operation::Phase::Running;
        outcome.followUps = StatusReplies(op, scenario.programming);
    }
    outcome.reply = Answer(request, WithIds({kAck, kStatusWorking, 0}, op));
    state->operation = op;
    return outcome;
}

Outcome StartOperation(const Request& request, DeviceState* state, const Scenario& scenario) {
    if (state->operation.phase != Operation::Phase::Armed) return Acknowledge(request, false);
    state->operation.phase = Operation::Phase::Running;
    Outcome outcome = Acknowledge(request, true);
    outcome.replaceFollowUps = true;
    outcome.followUps = StatusReplies(state->operation, scenario.programming);
    return outcome;
}

Outcome CancelOperation(const Request& request, DeviceState* state) {
    if (state->operation.phase == Operation::Phase::Armed ||
        state->operation.phase == Operation::Phase::Running) {
        state->operation.phase = Operation::Phase::Cancelled;
    }
    Outcome outcome = Acknowledge(request, true);
    outcome.replaceFollowUps = true;
    return outcome;
}

Outcome ReadSensors(const Request& request, const DeviceState& state) {
    if (request.payload.size() != kReadSensorsRequestLength) return Acknowledge(request, false);
    Bytes table(kWheelCount * kWheelEntryLength);
    for (std::size_t i = 0; i < kWheelCount; ++i) {
        const WheelEntry& w = state.wheels[i];
        uint8_t* e = &table[i * kWheelEntryLength];
        byteorder::writeU32BE(e, w.id);
        e[4] = w.valid ? 1 : 0;
        byteorder::writeU16BE(e + 5, w.pressure);
        e[7] = w.temperature;
        e[8] = w.battery;
    }
    Outcome outcome;
    outcome.reply = Answer(request, table);
    return outcome;
}

Outcome StoreSensorIds(const Request& request, DeviceState* state) {
    if (request.payload.size() != kWheelCount * 4) return Acknowledge(request, false);
    std::array<uint32_t, kWheelCount> ids{};
    for (std::size_t i = 0; i < kWheelCount; ++i) ids[i] = byteorder::readU32BE(&request.payload[i * 4]);
    state->storedIds = ids;
    return Acknowledge(request, true);
}

}  // namespace

Outcome HandleDiagnosisCommand(const Request& request, DeviceState* state, const Scenario& scenario) {
    if (state->loaderRunning) {
        Outcome silent;
        silent.answer = false;
        return silent;
    }
    switch (request.command) {
        case dp::kLfConfig:
            return LfConfig(request, state);
        case dp::kRfConfig:
            return RfConfig(request, state);
        case dp::kProgramData:
            return ProgramData(request, state);
        case dp::kSensorOperation:
            return SensorOperation(request, state, scenario);
        case dp::kStartOperation:
            return StartOperation(request, state, scenario);
        case dp::kCancelOperation:
            return CancelOperation(request, state);
        case dp::kReadSensors:
            return ReadSensors(request, *state);
        case dp::kStoreSensorIds:
            return StoreSensorIds(request, state);
        default:
            return Acknowledge(request, false);
    }
}

}  // namespace sim

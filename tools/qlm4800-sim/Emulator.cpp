#include "Emulator.h"

#include "ByteOrder.h"
#include "Commands.h"
#include "DevicePacket.h"

#include <poll.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sstream>

namespace sim {

namespace dp = devicepacket;
using std::chrono::microseconds;
using std::chrono::milliseconds;

namespace {

constexpr int kRestartCloseMs = 20;  // the device finishes its reply path before it restarts
constexpr std::size_t kReadChunk = 8192;
constexpr int kUnplugAfterReplyMs = 100;  // "unplugAfterPackets": from the reply to the unplug

// The time of a packet line: milliseconds of the system's monotonic clock,
// which other processes on the machine read too.
double MonotonicMs() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

}  // namespace

Emulator::Emulator(Options options, Scenario scenario)
    : options_(std::move(options)),
      scenario_(std::move(scenario)),
      state_(scenario_),
      port_(options_.link),
      random_(static_cast<std::mt19937::result_type>(scenario_.faults.falseHeadSeed)) {}

void Emulator::Print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

bool Emulator::Plug() {
    std::string error;
    if (!port_.IsOpen()) {
        if (!port_.Open(&error)) {
            Print("error " + error);
            return false;
        }
        ++portGeneration_;
        reader_.Clear();
    }
    Print("ready " + port_.LinkPath());
    return true;
}

void Emulator::Unplug(const char* word) {
    port_.Close();
    ++portGeneration_;
    lineFreeAt_ = Clock::time_point();
    reader_.Clear();
    Print(std::string(word) + " " + port_.LinkPath());
}

void Emulator::Schedule(Clock::time_point due, Event event) {
    events_.emplace(due, std::move(event));
}

void Emulator::ScheduleWrite(Clock::time_point due, Bytes bytes) {
    Schedule(due, [this, generation = portGeneration_, bytes = std::move(bytes)] {
        if (generation != portGeneration_ || !port_.IsOpen()) return;
        if (!port_.Write(bytes.data(), bytes.size()) && options_.verbose) {
            std::fprintf(stderr, "qlm4800-sim: reply not written whole\n");
        }
    });
}

void Emulator::RunDueEvents() {
    while (!events_.empty() && events_.begin()->first <= Clock::now()) {
        Event event = std::move(events_.begin()->second);
        events_.erase(events_.begin());
        event();
    }
}

// The false heads to go before packet, each the reply magic, five random
// bytes and a random length. The random bytes are never 0x53, and the length
// never reads 53 4B, so that no further magic pair hides inside the heads.
// They are made from the last to the first; a head that would frame a whole
// packet with a good checksum over what follows it gets another byte 2,
// which breaks that checksum and leaves the heads after it as they were.
Bytes Emulator::FalseHeads(const Bytes& packet) {
    const Faults& f = scenario_.faults;
    std::uniform_int_distribution<int> anyByte(0, 0xFE);  // all but one value
    std::uniform_int_distribution<int> anyLength(0, f.falseHeadMaxLength);
    const auto notMagic = [](int b) { return static_cast<uint8_t>(b >= dp::kReplyMagic0 ? b + 1 : b); };
    Bytes line = packet;
    for (int i = 0; i < f.falseHeadCount; ++i) {
        uint8_t head[dp::kHeadLength] = {dp::kReplyMagic0, dp::kReplyMagic1};
        for (std::size_t j = 2; j < dp::kLengthOffset; ++j) head[j] = notMagic(anyByte(random_));
        uint16_t length = static_cast<uint16_t>(anyLength(random_));
        if (length == (dp::kReplyMagic1 << 8 | dp::kReplyMagic0)) --length;
        byteorder::writeU16LE(head + dp::kLengthOffset, length);
        line.insert(line.begin(), head, head + dp::kHeadLength);
        const std::size_t total = dp::PayloadLength(line.data()) + dp::kOverhead;
        if (total <= line.size() && dp::IsWholePacket(line.data(), total)) line[2] = line[2] == 0 ? 1 : 0;
    }
    line.resize(line.size() - packet.size());
    return line;
}

// Builds the packet for the latest request's index and puts it on the line
// with the scenario's faults. Returns when its last byte is due.
Clock::time_point Emulator::SendReply(const Reply& reply, std::size_t requestWireLength) {
    const int number = ++state_.repliesSent;
    const Faults& f = scenario_.faults;
    // A serial line carries one reply after the other: this one starts when
    // the pieces of the one before (split, delayed) are all out.
    Clock::time_point due = std::max(Clock::now(), lineFreeAt_);
    if (f.delay.Hits(number)) due += milliseconds(f.delayMs);

    const Bytes& payload = f.zeroLength.Hits(number) ? Bytes{} : reply.payload;
    const uint8_t index = static_cast<uint8_t>(lastIndex_ + (f.wrongIndex.Hits(number) ? 1 : 0));
    Bytes packet = BuildReply(index, reply.command, reply.group, payload);
    if (f.badChecksum.Hits(number)) ++packet.back();
    if (f.staleFirst.Hits(number)) {
        const Bytes stale =
            BuildReply(static_cast<uint8_t>(lastIndex_ - 1), reply.command, reply.group, payload);
        packet.insert(packet.begin(), stale.begin(), stale.end());
    }
    if (options_.baud > 0) {
        // Ten bits a byte on the wire, both ways.
        const long long bits = static_cast<long long>(requestWireLength + packet.size()) * 10;
        due += microseconds(bits * 1000000 / options_.baud);
    }
    if (options_.verbose) {
        std::fprintf(stderr, "qlm4800-sim: reply %d idx %02X cmd %02X grp %02X len %zu%s @%.3f\n", number, index,
                     reply.command, reply.group, payload.size(),
                     f.drop.Hits(number) ? " dropped" : f.unplug.Hits(number) ? " unplugged" : "", MonotonicMs());
    }
    if (f.drop.Hits(number)) return due;
    if (f.unplug.Hits(number)) {
        Schedule(due, [this] { Unplug("unplugged"); });
        return due;
    }

    if (f.noise.Hits(number)) {
        ScheduleWrite(due, f.noiseBytes);
        due += milliseconds(f.noiseGapMs);
    }
    if (f.falseHeads.Hits(number)) {
        ScheduleWrite(due, FalseHeads(packet));
        due += milliseconds(f.falseHeadGapMs);
    }
    if (f.split.Hits(number)) {
        const std::size_t pieces =
            std::min<std::size_t>(static_cast<std::size_t>(f.splitPieces), packet.size());
        const std::size_t size = (packet.size() + pieces - 1) / pieces;
        for (std::size_t start = 0; start < packet.size(); start += size) {
            if (start > 0) due += milliseconds(f.splitGapMs);
            const std::size_t end = std::min(packet.size(), start + size);
            ScheduleWrite(due, Bytes(packet.begin() + static_cast<std::ptrdiff_t>(start),
                                     packet.begin() + static_cast<std::ptrdiff_t>(end)));
        }
    } else {
        ScheduleWrite(due, std::move(packet));
    }
    lineFreeAt_ = due;
    return due;
}

void Emulator::HandleRequest(const Request& request) {
    ++state_.packetsReceived;
    lastIndex_ = request.index;
    if (options_.verbose) {
        std::fprintf(stderr, "qlm4800-sim: request %d idx %02X cmd %02X grp %02X len %zu @%.3f\n",
                     state_.packetsReceived, request.index, request.command, request.group,
                     request.payload.size(), MonotonicMs());
    }
    Outcome outcome;
    if (request.group == dp::kGroupDiagnosis) {
        outcome = HandleDiagnosisCommand(request, &state_, scenario_);
    } else if (request.group == dp::kGroupLoader) {
        outcome = HandleLoaderCommand(request, &state_, scenario_);
    } else {
        outcome.answer = false;  // a group the device does not have
    }

    Clock::time_point due = Clock::now();
    if (outcome.answer) due = SendReply(outcome.reply, request.wireLength);
    if (outcome.replaceFollowUps) ++followUpGeneration_;
    for (const FollowUp& followUp : outcome.followUps) {
        due += milliseconds(followUp.afterMs);
        Schedule(due, [this, generation = followUpGeneration_, followUp] {
            if (generation != followUpGeneration_) return;
            if (followUp.phaseAfter) state_.operation.phase = *followUp.phaseAfter;
            SendReply(followUp.reply, 0);
        });
    }
    if (outcome.restart) {
        restarting_ = true;
        Schedule(due + milliseconds(kRestartCloseMs), [this] {
            if (!restarting_) return;
            state_.loaderRunning = true;
            Unplug("restarting");
            Schedule(Clock::now() + milliseconds(scenario_.loader.restartDelayMs), [this] {
                if (!restarting_) return;
                restarting_ = false;
                Plug();
            });
        });
    }
    const int unplugAfter = scenario_.faults.unplugAfterPackets;
    if (unplugAfter > 0 && !unplugFaultDone_ && state_.packetsReceived >= unplugAfter) {
        unplugFaultDone_ = true;
        // The host gets the time to read the reply: a closed pseudo-terminal
        // takes what its reader had not read yet with it.
        Schedule(due + milliseconds(kUnplugAfterReplyMs), [this] { Unplug("unplugged"); });
    }
}

void Emulator::ReadPort() {
    uint8_t buffer[kReadChunk];
    for (;;) {
        const long n = port_.Read(buffer, sizeof buffer);
        if (n <= 0) break;
        reader_.Feed(buffer, static_cast<std::size_t>(n), Clock::now());
    }
    Request request;
    while (reader_.Next(&request)) HandleRequest(request);
    state_.requestsRejected = reader_.Rejected();
}

void Emulator::ReadControl() {
    char buffer[4096];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
        stdinOpen_ = false;
        quit_ = true;  // the controlling side is gone
        return;
    }
    if (n < 0) return;
    controlBuffer_.append(buffer, static_cast<std::size_t>(n));
    std::size_t end;
    while (!quit_ && (end = controlBuffer_.find('\n')) != std::string::npos) {
        std::string line = controlBuffer_.substr(0, end);
        controlBuffer_.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        HandleLine(line);
    }
}

namespace {

// "NA" or a decimal number up to `high`.
bool ParseRaw(const std::string& text, int high, int na, int* value) {
    if (text == "NA") {
        *value = na;
        return true;
    }
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *value = std::stoi(text);
    return *value <= high;
}

}  // namespace

void Emulator::HandleLine(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command.empty()) return;
    if (command == "quit") {
        quit_ = true;
    } else if (command == "unplug") {
        restarting_ = false;
        Unplug("unplugged");
    } else if (command == "plug") {
        restarting_ = false;
        Plug();
    } else if (command == "status") {
        Print(StatusJson(state_, port_.LinkPath(), port_.IsOpen()));
    } else if (command == "set-wheel") {
        // set-wheel POS ID PRESSURE TEMP BATTERY; ID "-" marks the wheel not read.
        std::string pos, id, pressure, temperature, battery, extra;
        words >> pos >> id >> pressure >> temperature >> battery;
        WheelEntry entry;
        int p = 0, press = 0, temp = 0, batt = 0;
        const bool ok = !(words >> extra) && ParseRaw(pos, kWheelCount - 1, -1, &p) && p >= 0 &&
                        (id == "-" || ParseHexId(id, &entry.id)) &&
                        ParseRaw(pressure, 0xFFFF, 0xFFFF, &press) &&
                        ParseRaw(temperature, 0xFF, 0xFF, &temp) && ParseRaw(battery, 0xFF, 0xFF, &batt);
        if (!ok) {
            Print("error usage: set-wheel POS(0-6) ID(hex or -) PRESSURE TEMP BATTERY (numbers or NA)");
            return;
        }
        entry.valid = id != "-";
        entry.pressure = static_cast<uint16_t>(press);
        entry.temperature = static_cast<uint8_t>(temp);
        entry.battery = static_cast<uint8_t>(batt);
        state_.wheels[static_cast<std::size_t>(p)] = entry;
        Print("ok");
    } else if (command == "send") {
        // send HEX...: raw bytes to the host, as if the device had sent them.
        std::string rest;
        std::getline(words, rest);
        Bytes bytes;
        if (!ParseHexBytes(rest, &bytes) || bytes.empty()) {
            Print("error usage: send HEXBYTES");
            return;
        }
        if (port_.IsOpen()) port_.Write(bytes.data(), bytes.size());
        Print(port_.IsOpen() ? "ok" : "error unplugged");
    } else {
        Print("error unknown command \"" + command + "\" (unplug, plug, set-wheel, status, send, quit)");
    }
}

int Emulator::Run(const volatile std::sig_atomic_t* stop, const sigset_t* waitMask) {
    if (!Plug()) return 1;
    stdinOpen_ = options_.readStdin;
    while (!*stop && !quit_) {
        int waitMs = kMaxIdleMs;
        if (!events_.empty()) {
            const auto left = std::chrono::duration_cast<microseconds>(events_.begin()->first - Clock::now());
            waitMs = static_cast<int>(std::clamp<long long>((left.count() + 999) / 1000, 0, kMaxIdleMs));
        }
        pollfd fds[2];
        nfds_t count = 0;
        int portSlot = -1, controlSlot = -1;
        if (port_.IsOpen()) {
            portSlot = static_cast<int>(count);
            fds[count++] = {port_.MasterFd(), POLLIN, 0};
        }
        if (stdinOpen_) {
            controlSlot = static_cast<int>(count);
            fds[count++] = {STDIN_FILENO, POLLIN, 0};
        }
        const timespec wait{waitMs / 1000, (waitMs % 1000) * 1000000L};
        const int ready = ppoll(fds, count, &wait, waitMask);
        if (ready < 0 && errno != EINTR) {
            std::perror("qlm4800-sim: ppoll");
            break;
        }
        if (ready > 0) {
            if (portSlot >= 0 && (fds[portSlot].revents & POLLIN)) {
                ReadPort();
                RunDueEvents();  // immediate replies leave before a control command is answered
            }
            if (controlSlot >= 0 && (fds[controlSlot].revents & (POLLIN | POLLHUP | POLLERR))) ReadControl();
        }
        RunDueEvents();
    }
    port_.Close();
    return 0;
}

}  // namespace sim

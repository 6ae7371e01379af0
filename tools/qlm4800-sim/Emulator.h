// The emulated QLM4800: one pseudo-terminal for the host, one control channel
// on standard input, and a queue of things due later (delayed replies, the
// status replies of a running operation, the restart into the boot loader).
//
// Everything runs on one thread around ppoll(); no wait is longer than
// kMaxIdleMs, so a stop signal is seen promptly.
//
// Lines on standard output, for tests and scripts to wait for:
//   ready <link>        the port exists (at start, after "plug", after a restart)
//   unplugged <link>    the port is gone ("unplug", or the unplug fault)
//   restarting <link>   the device restarts into its boot loader
//   ok | error <why>    the answer to a control command
//   {...}               the answer to "status"
#pragma once

#include "DeviceState.h"
#include "PacketFraming.h"
#include "PseudoTerminal.h"
#include "Scenario.h"

#include <csignal>
#include <functional>
#include <map>
#include <random>
#include <string>

namespace sim {

struct Options {
    std::string link = "/tmp/qlm4800";
    std::string scenarioPath;
    long baud = 0;  // 0: no simulated wire time
    bool readStdin = true;
    bool verbose = false;
};

struct Reply;

class Emulator {
public:
    static constexpr int kMaxIdleMs = 200;

    Emulator(Options options, Scenario scenario);

    // Runs until "quit", the end of standard input, or *stop becoming non-zero
    // (set by a signal handler; signals are let through only during the wait,
    // with waitMask). Returns the process exit status.
    int Run(const volatile std::sig_atomic_t* stop, const sigset_t* waitMask);

private:
    using Event = std::function<void()>;

    bool Plug();
    void Unplug(const char* word);
    void ReadPort();
    void ReadControl();
    void HandleLine(const std::string& line);
    void HandleRequest(const Request& request);
    Clock::time_point SendReply(const Reply& reply, std::size_t requestWireLength);
    Bytes FalseHeads(const Bytes& packet);
    void ScheduleWrite(Clock::time_point due, Bytes bytes);
    void Schedule(Clock::time_point due, Event event);
    void RunDueEvents();
    void Print(const std::string& line);

    Options options_;
    Scenario scenario_;
    DeviceState state_;
    PseudoTerminal port_;
    RequestReader reader_;
    std::multimap<Clock::time_point, Event> events_;
    std::string controlBuffer_;
    bool stdinOpen_ = true;
    bool quit_ = false;
    uint8_t lastIndex_ = 0;
    Clock::time_point lineFreeAt_;  // when the last reply put on the line is out
    int portGeneration_ = 0;      // writes queued for an earlier port are dropped
    int followUpGeneration_ = 0;  // status replies of a replaced operation are dropped
    bool restarting_ = false;
    bool unplugFaultDone_ = false;
    std::mt19937 random_;  // the false heads' bytes
};

}  // namespace sim

// qlm4800-sim: the QLM4800 handheld, emulated on a pseudo-terminal.
//
//   qlm4800-sim [--link PATH] [--scenario FILE] [--baud N] [--no-stdin] [--verbose]
//
// --link PATH      the symbolic link to the emulated serial port (default /tmp/qlm4800);
//                  point the host at it with QLM4800_PORT=PATH
// --scenario FILE  wheel table, programming outcomes, versions and faults (Scenario.h)
// --baud N         delay every reply by the time request and reply take on a line of N baud
// --no-stdin       ignore standard input; run until SIGTERM or SIGINT
// --verbose        one line per packet on standard error, ending in "@" and the
//                  time in milliseconds of the monotonic clock (CLOCK_MONOTONIC)
//
// Control commands on standard input, one a line: unplug, plug,
// set-wheel POS ID PRESSURE TEMP BATTERY, status, send HEXBYTES, quit.
// The end of standard input, SIGTERM, SIGINT and SIGHUP end the emulator; the
// link is removed on the way out.
#include "Emulator.h"
#include "Scenario.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnStopSignal(int) {
    g_stop = 1;
}

int Usage(const char* problem) {
    if (problem) std::fprintf(stderr, "qlm4800-sim: %s\n", problem);
    std::fputs(
        "usage: qlm4800-sim [--link PATH] [--scenario FILE] [--baud N] [--no-stdin] [--verbose]\n"
        "control on standard input: unplug | plug | set-wheel POS ID PRESSURE TEMP BATTERY | status |\n"
        "                           send HEXBYTES | quit\n",
        problem ? stderr : stdout);
    return problem ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    sim::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--link" && hasValue) {
            options.link = argv[++i];
        } else if (arg == "--scenario" && hasValue) {
            options.scenarioPath = argv[++i];
        } else if (arg == "--baud" && hasValue) {
            char* end = nullptr;
            options.baud = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || options.baud <= 0) return Usage("--baud needs a positive number");
        } else if (arg == "--no-stdin") {
            options.readStdin = false;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            return Usage(nullptr);
        } else {
            return Usage(("unknown argument " + arg).c_str());
        }
    }

    sim::Scenario scenario;
    std::string error;
    if (!options.scenarioPath.empty() && !sim::LoadScenario(options.scenarioPath, &scenario, &error)) {
        std::fprintf(stderr, "qlm4800-sim: scenario %s: %s\n", options.scenarioPath.c_str(), error.c_str());
        return 2;
    }

    // Stop signals are blocked except inside the emulator's wait, so none is lost between checks.
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigset_t blocked, waitMask;
    sigemptyset(&blocked);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
        sigaddset(&blocked, signal);
    }
    std::signal(SIGPIPE, SIG_IGN);
    sigprocmask(SIG_BLOCK, &blocked, &waitMask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigdelset(&waitMask, signal);

    sim::Emulator emulator(options, scenario);
    return emulator.Run(&g_stop, &waitMask);
}

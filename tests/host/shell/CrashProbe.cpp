// A program that installs the crash handler in a folder and then fails with
// the signal named by its argument, for the crash-handler tests; the dumps go
// to DIR/Crash, or to FOLDER when one is given:
//
//   crash_probe DIR segv|bus|ill|fpe|abort [FOLDER]
#include "CrashHandler.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// A write through a null pointer the compiler cannot see through.
void WriteThroughNull() {
    volatile int* volatile pointer = nullptr;
    *pointer = 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: crash_probe DIR segv|bus|ill|fpe|abort [FOLDER]\n");
        return 2;
    }
    if (argc > 3) {
        InstallCrashHandler(argv[3]);
    } else {
        InstallCrashHandler();
    }
    const char* kind = argv[2];
    if (std::strcmp(kind, "segv") == 0) WriteThroughNull();
    if (std::strcmp(kind, "bus") == 0) std::raise(SIGBUS);
    if (std::strcmp(kind, "ill") == 0) std::raise(SIGILL);
    if (std::strcmp(kind, "fpe") == 0) std::raise(SIGFPE);
    if (std::strcmp(kind, "abort") == 0) std::abort();
    return 3;
}

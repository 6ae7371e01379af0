// The crash handler for POSIX systems (see CrashHandler.h). Everything the
// handler itself runs is async-signal-safe: no allocation, no locks, no stdio,
// no toolkit. Formatting goes into fixed buffers on the (alternate) stack.
#include "CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace {

constexpr int kHandledSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kMaxFrames = 64;
constexpr std::size_t kAltStackBytes = 64 * 1024;
// The dump folder, copied in when the handler is installed: the handler may
// only read it. Longer folders than this keep "./Crash".
constexpr std::size_t kMaxFolderBytes = 400;
char g_crashFolder[kMaxFolderBytes + 1] = "./Crash";

// Seconds east of UTC, taken when the handler is installed: the handler may
// not call localtime(), which is not async-signal-safe.
long g_utcOffsetSeconds = 0;
volatile sig_atomic_t g_handling = 0;
alignas(16) char g_altStack[kAltStackBytes];

// A fixed-size text buffer for the handler.
class Line {
public:
    Line& Text(const char* text) {
        while (*text != '\0' && length_ + 1 < sizeof buffer_) buffer_[length_++] = *text++;
        return *this;
    }
    Line& Unsigned(uint64_t value, unsigned base) {
        char digits[24];
        int count = 0;
        do {
            const unsigned digit = static_cast<unsigned>(value % base);
            digits[count++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
            value /= base;
        } while (value != 0 && count < static_cast<int>(sizeof digits));
        while (count > 0 && length_ + 1 < sizeof buffer_) buffer_[length_++] = digits[--count];
        return *this;
    }
    Line& Decimal(uint64_t value, int width) {
        char digits[24];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0 && count < static_cast<int>(sizeof digits));
        while (count < width) digits[count++] = '0';
        while (count > 0 && length_ + 1 < sizeof buffer_) buffer_[length_++] = digits[--count];
        return *this;
    }
    const char* Data() {
        buffer_[length_] = '\0';
        return buffer_;
    }
    std::size_t Length() const { return length_; }
    void WriteTo(int fd) {
        std::size_t done = 0;
        while (done < length_) {
            const ssize_t written = write(fd, buffer_ + done, length_ - done);
            if (written <= 0) {
                if (written < 0 && errno == EINTR) continue;
                return;
            }
            done += static_cast<std::size_t>(written);
        }
    }

private:
    char buffer_[512];
    std::size_t length_ = 0;
};

// One trace line on standard error, in the host's trace format
// (line number, function, message).
void Trace(int sourceLine, const char* message, bool withValue = false, uint64_t value = 0) {
    Line line;
    line.Decimal(static_cast<uint64_t>(sourceLine), 0).Text("\tApplicationCrashHandler\t").Text(message);
    if (withValue) line.Unsigned(value, 16);
    line.Text("\n");
    line.WriteTo(STDERR_FILENO);
}

const char* SignalName(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(int64_t days, int64_t* year, unsigned* month, unsigned* day) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    *day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    *month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    *year = static_cast<int64_t>(yearOfEra) + era * 400 + (*month <= 2 ? 1 : 0);
}

// "<folder>/crash_yyyyMMdd_hhmmss.log" for the local time now.
void CrashFileName(Line* name) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const int64_t local = static_cast<int64_t>(now.tv_sec) + g_utcOffsetSeconds;
    int64_t days = local / 86400;
    int64_t seconds = local % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    int64_t year = 0;
    unsigned month = 0;
    unsigned day = 0;
    CivilFromDays(days, &year, &month, &day);
    name->Text(g_crashFolder).Text("/crash_");
    name->Decimal(static_cast<uint64_t>(year), 4).Decimal(month, 2).Decimal(day, 2).Text("_");
    name->Decimal(static_cast<uint64_t>(seconds / 3600), 2)
        .Decimal(static_cast<uint64_t>(seconds / 60 % 60), 2)
        .Decimal(static_cast<uint64_t>(seconds % 60), 2)
        .Text(".log");
}

void CopyFile(const char* path, int out) {
    const int in = open(path, O_RDONLY | O_CLOEXEC);
    if (in < 0) return;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        ssize_t done = 0;
        while (done < got) {
            const ssize_t written = write(out, buffer + done, static_cast<std::size_t>(got - done));
            if (written <= 0) break;
            done += written;
        }
    }
    close(in);
}

void WriteDump(int fd, int signal, const siginfo_t* info) {
    Line header;
    header.Text("QLM4800 crash\nsignal: ").Decimal(static_cast<uint64_t>(signal), 0).Text(" (")
        .Text(SignalName(signal)).Text(")\ncode: ").Decimal(static_cast<uint64_t>(info->si_code), 0)
        .Text("\naddress: 0x").Unsigned(reinterpret_cast<uintptr_t>(info->si_addr), 16)
        .Text("\nprocess: ").Decimal(static_cast<uint64_t>(getpid()), 0).Text("\n\nbacktrace:\n");
    header.WriteTo(fd);
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    backtrace_symbols_fd(frames, count, fd);
    Line maps;
    maps.Text("\nmemory map:\n");
    maps.WriteTo(fd);
    CopyFile("/proc/self/maps", fd);
}

void ApplicationCrashHandler(int signal, siginfo_t* info, void*) {
    // A crash inside the handler ends the process the default way.
    if (g_handling != 0) {
        ::signal(signal, SIG_DFL);
        raise(signal);
        return;
    }
    g_handling = 1;
    const int savedErrno = errno;

    Trace(__LINE__, "ApplicationCrashHandler...");
    mkdir(g_crashFolder, 0755);
    Line name;
    CrashFileName(&name);
    Trace(__LINE__, "errCode: ", true, static_cast<uint64_t>(signal));
    Trace(__LINE__, "errAddr: ", true, reinterpret_cast<uintptr_t>(info->si_addr));
    Trace(__LINE__, "errFlag: ", true, static_cast<uint32_t>(info->si_code));
    Trace(__LINE__, "errPara: ", true, static_cast<uint32_t>(info->si_errno));

    const int fd = open(name.Data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Trace(__LINE__, "hDumpFile == null");
    } else {
        WriteDump(fd, signal, info);
        close(fd);
    }
    Trace(__LINE__, "ApplicationCrashHandler: end");

    // SA_RESETHAND restored the default action; raising again ends the
    // process with the signal (a fault re-occurs when the handler returns).
    errno = savedErrno;
    raise(signal);
}

}  // namespace

void InstallCrashHandler(const char* folder) {
    if (folder != nullptr && folder[0] != '\0' && std::strlen(folder) <= kMaxFolderBytes) {
        std::memcpy(g_crashFolder, folder, std::strlen(folder) + 1);
    }
    const time_t now = time(nullptr);
    struct tm local;
    if (localtime_r(&now, &local) != nullptr) g_utcOffsetSeconds = local.tm_gmtoff;
    // The first backtrace() loads the unwinder, which allocates: do it now, not in the handler.
    void* frame[1];
    backtrace(frame, 1);

    stack_t altStack;
    std::memset(&altStack, 0, sizeof altStack);
    altStack.ss_sp = g_altStack;
    altStack.ss_size = sizeof g_altStack;
    sigaltstack(&altStack, nullptr);  // a stack overflow still gets its handler

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = ApplicationCrashHandler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kHandledSignals) sigaction(signal, &action, nullptr);
}

/*
 * Creates a raw-mode pseudo-terminal, publishes its slave device path through a symbolic link, and
 * moves bytes over the master side. Open builds everything in a fixed order: check the link path,
 * open and unlock the master, open the slave and set raw 115200 baud, then swap the link into
 * place. Any failure calls Close, which undoes whatever part was already made. Read never waits,
 * while Write keeps retrying until one shared deadline passes.
 */
#include "PseudoTerminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace sim {

namespace {

// Formats the current errno, so it must be called straight after the failing call, before anything
// else can change errno.
std::string Reason(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

PseudoTerminal::PseudoTerminal(std::string linkPath) : linkPath_(std::move(linkPath)) {}

PseudoTerminal::~PseudoTerminal() {
    Close();
}

bool PseudoTerminal::Open(std::string* error) {
    // A second Open on an open terminal returns true without making a new pseudo-terminal and
    // without touching *error.
    if (IsOpen()) return true;
    struct stat existing;
    // Only a regular file, directory or other non-link at the path is refused; a missing path or
    // an existing symbolic link is fine, because rename later replaces it.
    if (lstat(linkPath_.c_str(), &existing) == 0 && !S_ISLNK(existing.st_mode)) {
        *error = linkPath_ + " exists and is not a symbolic link";
        return false;
    }
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) {
        *error = Reason("posix_openpt");
        return false;
    }
    char name[128];
    if (grantpt(master_) != 0 || unlockpt(master_) != 0 || ptsname_r(master_, name, sizeof name) != 0) {
        *error = Reason("pseudo-terminal set-up");
        Close();
        return false;
    }
    slavePath_ = name;
    // A non-blocking master lets Read return at once and lets Write fall back to poll.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    slave_ = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios settings;
    if (slave_ < 0 || tcgetattr(slave_, &settings) != 0) {
        *error = Reason("slave side");
        Close();
        return false;
    }
    // Raw mode turns off echo, line editing and character translation, so bytes pass unchanged in
    // both directions.
    cfmakeraw(&settings);
    cfsetspeed(&settings, B115200);
    tcsetattr(slave_, TCSANOW, &settings);

    // Replace the link in one step, so a host never sees a half-made one.
    const std::string temporary = linkPath_ + ".new" + std::to_string(getpid());
    // The temporary name carries the process ID, so two emulators sharing a link path never use
    // the same temporary; a leftover from an earlier run with the same ID is removed first.
    unlink(temporary.c_str());
    // rename replaces any existing link in a single step.
    if (symlink(name, temporary.c_str()) != 0 || rename(temporary.c_str(), linkPath_.c_str()) != 0) {
        *error = Reason(("link " + linkPath_).c_str());
        unlink(temporary.c_str());
        Close();
        return false;
    }
    return true;
}

void PseudoTerminal::Close() {
    if (!slavePath_.empty()) {
        char target[256];
        // readlink does not add a terminator, so the target is compared using its length n. The
        // link is removed only while it still points at this slave, so a link already replaced by
        // another terminal survives.
        const ssize_t n = readlink(linkPath_.c_str(), target, sizeof target - 1);
        if (n > 0 && slavePath_ == std::string(target, static_cast<std::size_t>(n)))
            unlink(linkPath_.c_str());
    }
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
    // Resetting the descriptors makes IsOpen false and lets Close run again safely, for example
    // from the destructor.
    slave_ = master_ = -1;
    slavePath_.clear();
}

long PseudoTerminal::Read(uint8_t* buffer, std::size_t capacity) {
    if (!IsOpen()) return -1;
    const ssize_t n = read(master_, buffer, capacity);
    // EAGAIN and EINTR are reported as 0, meaning nothing there; every other error is reported as
    // -1.
    if (n < 0) return (errno == EAGAIN || errno == EINTR) ? 0 : -1;
    return static_cast<long>(n);
}

bool PseudoTerminal::Write(const uint8_t* data, std::size_t length) {
    using namespace std::chrono;
    // The deadline covers the whole call, not each write.
    const auto deadline = steady_clock::now() + milliseconds(kWriteTimeoutMs);
    std::size_t done = 0;
    while (IsOpen() && done < length) {
        const ssize_t n = write(master_, data + done, length - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        // A zero result, EAGAIN or EINTR falls through to waiting; any other error ends the call
        // at once.
        if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{master_, POLLOUT, 0};
        // The poll result is ignored: the loop writes again and rechecks the deadline. For
        // example, after 600 ms spent, poll waits at most 400 ms.
        poll(&fd, 1, static_cast<int>(left));
    }
    // When the terminal is not open, a non-empty write returns false and an empty one returns
    // true.
    return done == length;
}

}  // namespace sim

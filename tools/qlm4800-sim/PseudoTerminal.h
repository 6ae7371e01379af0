// The emulated USB serial port: a pseudo-terminal in raw mode whose slave
// side is reachable through a symbolic link (the path a host is told about).
//
// The emulator keeps its own handle on the slave side open, so the master
// side never sees a hang-up when the host closes the port and the terminal
// settings survive between host sessions. Closing removes the link, which is
// what "unplugged" looks like to the host; opening again makes a new
// pseudo-terminal behind the same link.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sim {

class PseudoTerminal {
public:
    static constexpr int kWriteTimeoutMs = 1000;

    explicit PseudoTerminal(std::string linkPath);
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool Open(std::string* error);
    void Close();
    bool IsOpen() const { return master_ >= 0; }
    int MasterFd() const { return master_; }
    const std::string& LinkPath() const { return linkPath_; }

    // Bytes read without waiting: > 0 read, 0 nothing there, -1 error.
    long Read(uint8_t* buffer, std::size_t capacity);
    // Writes everything, waiting at most kWriteTimeoutMs for a full line; false if it could not.
    bool Write(const uint8_t* data, std::size_t length);

private:
    std::string linkPath_;
    std::string slavePath_;
    int master_ = -1;
    int slave_ = -1;
};

}  // namespace sim

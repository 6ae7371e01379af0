// Fixtures of the sensor protocol engine tests: small TPMS library files
// written byte by byte as the format describes (with ways to damage them), and
// a device that answers from a table of reply packets.
#pragma once

#include "ByteOrder.h"
#include "DevicePacket.h"
#include "Scramble.h"
#include "VehicleInterfaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace enginetest {

using Bytes = std::vector<uint8_t>;

inline Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

inline std::string ToHex(const Bytes& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (uint8_t b : bytes) {
        if (!hex.empty()) hex += ' ';
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0xF];
    }
    return hex;
}

// ---- library files ------------------------------------------------------------

struct LibraryEntry {
    std::string name;
    std::string data;
};

// The plain (unscrambled) bytes of a library: header, directory, names, data.
inline std::string PlainLibrary(const std::vector<LibraryEntry>& entries, uint32_t magic = 0x5AB78987) {
    auto u32 = [](uint32_t v) {
        uint8_t b[4];
        byteorder::writeU32LE(b, v);
        return std::string(reinterpret_cast<char*>(b), 4);
    };
    std::string plain = u32(magic) + std::string(8, '\0') + u32(static_cast<uint32_t>(entries.size()));
    std::size_t name = 16 + 16 * entries.size();
    std::size_t data = name;
    for (const auto& e : entries) data += e.name.size();
    for (const auto& e : entries) {
        plain += u32(static_cast<uint32_t>(name)) + u32(static_cast<uint32_t>(e.name.size())) +
                 u32(static_cast<uint32_t>(data)) + u32(static_cast<uint32_t>(e.data.size()));
        name += e.name.size();
        data += e.data.size();
    }
    for (const auto& e : entries) plain += e.name;
    for (const auto& e : entries) plain += e.data;
    return plain;
}

// Overwrites the 32-bit little-endian field at offset of a plain library.
inline void PutU32(std::string& plain, std::size_t offset, uint32_t value) {
    byteorder::writeU32LE(reinterpret_cast<uint8_t*>(&plain[offset]), value);
}

inline std::string Scrambled(std::string plain) {
    for (std::size_t p = 0; p < plain.size(); ++p) {
        plain[p] = static_cast<char>(scramble::ScrambleLibraryByte(static_cast<uint8_t>(plain[p]), p));
    }
    return plain;
}

// Text entry data: after each line feed the filler bytes. A line feed as
// filler shows a reader that skips too few (it would read an extra line) and
// one that skips too many (it would lose the first letter of the next key).
inline std::string WithFillers(const std::string& text, std::size_t fillers, char filler = '\n') {
    std::string data;
    for (char c : text) {
        data += c;
        if (c == '\n') data.append(fillers, filler);
    }
    return data;
}

// An image entry: image, information block at 5600, the length (big-endian) at 5632.
inline std::string ImageEntry(const std::string& image, const std::string& info, uint16_t declaredLength,
                              std::size_t entryLength = 5634) {
    std::string data(std::max<std::size_t>(entryLength, 5634), '\0');
    data.replace(0, std::min<std::size_t>(image.size(), 5600), image.substr(0, 5600));
    data.replace(5600, 32, info);
    data[5632] = static_cast<char>(declaredLength >> 8);
    data[5633] = static_cast<char>(declaredLength & 0xFF);
    data.resize(entryLength);
    return data;
}

inline std::string Pattern(std::size_t length, unsigned seed) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((i * 7 + seed * 31 + (i >> 8)) & 0xFF);
    return bytes;
}

// ---- the device ------------------------------------------------------------------

// A reply packet: "SK", 0x01 0x04, index, command, 0x10, length (LE), payload, checksum.
inline Bytes Reply(uint8_t command, const Bytes& payload, uint8_t index = 0xF6,
                   uint8_t group = devicepacket::kGroupDiagnosis) {
    Bytes p = {devicepacket::kReplyMagic0,
               devicepacket::kReplyMagic1,
               0x01,
               0x04,
               index,
               command,
               group,
               static_cast<uint8_t>(payload.size() & 0xFF),
               static_cast<uint8_t>(payload.size() >> 8)};
    p.insert(p.end(), payload.begin(), payload.end());
    p.push_back(devicepacket::Checksum(p.data(), p.size()));
    return p;
}

inline Bytes Ack(uint8_t command) {
    return Reply(command, {1});
}

inline Bytes WithBadChecksum(Bytes packet) {
    packet.back() = static_cast<uint8_t>(packet.back() + 1);
    return packet;
}

// What the device does on one call.
struct Answer {
    Bytes packet;                 // empty: no reply in time
    int32_t reportedLength = -1;  // the length IDevice reports, when not the packet's
};

// Answers each SendReceive or Receive with the next answer of the script, and
// with silence once the script is used up. Records every call.
class ScriptedDevice : public IDevice {
public:
    bool SendReceive(const unsigned char* request, const int32_t* requestLength, unsigned char* reply,
                     int32_t* replyLength, int32_t timeoutMs) override {
        requests.emplace_back(request, request + *requestLength);
        calls.push_back("SendReceive " + std::to_string(timeoutMs));
        return Respond(reply, replyLength);
    }
    bool Receive(unsigned char* reply, int32_t* replyLength, int32_t timeoutMs) override {
        calls.push_back("Receive " + std::to_string(timeoutMs));
        return Respond(reply, replyLength);
    }

    void Then(const Bytes& packet, int32_t reportedLength = -1) {
        script.push_back({packet, reportedLength});
    }
    void ThenSilence() { script.push_back({}); }

    std::deque<Answer> script;
    std::vector<Bytes> requests;
    std::vector<std::string> calls;

private:
    bool Respond(unsigned char* reply, int32_t* replyLength) {
        if (script.empty()) {
            *replyLength = kDeviceNoReply;
            return false;
        }
        const Answer answer = script.front();
        script.pop_front();
        // Like the host, never more than the capacity the module passed.
        const std::size_t copied =
            std::min<std::size_t>(answer.packet.size(), static_cast<std::size_t>(*replyLength));
        std::copy(answer.packet.begin(), answer.packet.begin() + static_cast<std::ptrdiff_t>(copied), reply);
        *replyLength = answer.reportedLength >= 0 || answer.packet.empty()
                           ? std::max(answer.reportedLength, 0)
                           : static_cast<int32_t>(answer.packet.size());
        return *replyLength > 0;
    }
};

}  // namespace enginetest

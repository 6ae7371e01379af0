// The part of HTTP/1.1 the update service understands: one request at a time
// out of the bytes a connection has received, and the value of a Range header.
//
// A request on the wire:
//
//   request line   METHOD SP TARGET SP "HTTP/1." DIGIT CRLF
//                  METHOD: 1-16 upper-case letters; TARGET: 1-8192 bytes,
//                  starting with "/", no control bytes or spaces
//   header lines   NAME ":" OWS VALUE OWS CRLF, at most kMaxHeaderCount;
//                  NAME: token characters; a line starting with a space or tab
//                  (obsolete folding) is refused
//   empty line     CRLF
//   body           exactly Content-Length bytes (absent: none)
//
// A bare LF is accepted wherever CRLF is written above, and empty lines before
// the request line are skipped. The request line and headers together may
// take kMaxHeadBytes, the body kMaxBodyBytes. Transfer-Encoding (chunked
// bodies) is not implemented: such a request is refused with 501, so a body is
// never read in a way the client did not mean.
//
// Range values (RFC 7233, one range only):
//
//   "bytes=" FIRST "-"          from FIRST to the end
//   "bytes=" FIRST "-" LAST     FIRST to LAST inclusive; LAST beyond the end is cut
//   "bytes=-" COUNT             the last COUNT bytes
//
// Anything else (several ranges, other units, LAST below FIRST, numbers of
// more than 18 digits) is not a usable range and the whole file is sent, as
// HTTP allows. FIRST at or past the end is unsatisfiable (416).
//
// Both parsers take plain bytes and never read outside them, so a fuzzer can
// drive them without a socket.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <cstddef>
#include <cstdint>

namespace httpparse {

inline constexpr std::size_t kMaxHeadBytes = 16 * 1024;
inline constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
inline constexpr int kMaxHeaderCount = 64;
inline constexpr std::size_t kMaxMethodBytes = 16;
inline constexpr std::size_t kMaxTargetBytes = 8192;

struct Request {
    QByteArray method;   // "GET", "HEAD", "POST", "PUT", ...
    QByteArray target;   // as sent: "/files/a%20b.zip?x=1"
    QByteArray path;     // the target up to "?", still percent-encoded
    int minorVersion = 1;
    QList<QPair<QByteArray, QByteArray>> headers;  // names as sent, values trimmed
    QByteArray body;

    // The first header of that name (compared ignoring case); empty when absent.
    QByteArray Header(const QByteArray& name) const;
    bool HasHeader(const QByteArray& name) const;
    // HTTP/1.1 keeps the connection unless "Connection: close"; 1.0 closes
    // unless "Connection: keep-alive".
    bool KeepAlive() const;
};

enum class Outcome {
    NeedMore,  // the bytes so far are a correct beginning of a request
    Complete,  // *request is filled and *consumed says how many bytes it took
    Failed,    // *errorStatus says which HTTP status answers it
};

// Reads the first request out of data[0..size). On Complete the request took
// the first *consumed bytes; later bytes belong to the next request.
Outcome ParseRequest(const char* data, std::size_t size, Request* request, std::size_t* consumed,
                     int* errorStatus);

enum class RangeKind {
    Whole,          // no usable range: send everything with 200
    Partial,        // send [first, last] with 206
    Unsatisfiable,  // 416
};

struct ByteRange {
    RangeKind kind = RangeKind::Whole;
    qint64 first = 0;
    qint64 last = -1;  // inclusive
};

// The range of a file of fileSize bytes that a Range value asks for; an empty
// value is Whole.
ByteRange ParseByteRange(const QByteArray& value, qint64 fileSize);

}  // namespace httpparse

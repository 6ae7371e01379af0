/*
 * Parses HTTP/1.x requests from a buffer that may hold only part of one, and reads the Range
 * header of a file GET. Each ParseRequest call starts from the beginning of the buffer and resets
 * its outputs, so a caller with more bytes passes the whole buffer again. It answers NeedMore
 * until a head and its Content-Length body are present, Complete with the number of bytes used, or
 * Failed with the HTTP status to send. ParseByteRange turns a single range into the first and last
 * byte of a file, falling back to the whole file.
 */
#include "HttpRequestParser.h"

#include <cstring>

namespace httpparse {

namespace {

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // strchr also finds the terminating NUL of its set, so a zero byte has to be excluded
    // explicitly.
    return std::strchr("!#$%&'*+-.^_`|~", c) != nullptr && c != '\0';
}

bool IsTargetChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7F;
}

bool IsValueChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == '\t' || (byte >= 0x20 && byte != 0x7F);
}

// The line that starts at `from`: its end without CR and the start of the
// next line; false when no LF follows within data[from..limit).
bool NextLine(const char* data, std::size_t limit, std::size_t from, std::size_t* end, std::size_t* next) {
    for (std::size_t i = from; i < limit; ++i) {
        if (data[i] != '\n') continue;
        *end = (i > from && data[i - 1] == '\r') ? i - 1 : i;
        *next = i + 1;
        return true;
    }
    return false;
}

QByteArray Trimmed(const char* begin, const char* end) {
    while (begin < end && (*begin == ' ' || *begin == '\t')) ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t')) --end;
    return QByteArray(begin, static_cast<int>(end - begin));
}

// Decimal digits only, at most 18 of them (fits an int64 with room to add 1).
bool ParseDecimal(const QByteArray& text, qint64* value) {
    // At most 18 digits keeps the value below 10^18, well under the int64 limit, so the loop
    // cannot overflow; a 19-digit Content-Length is refused as malformed.
    if (text.isEmpty() || text.size() > 18) return false;
    qint64 result = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        result = result * 10 + (c - '0');
    }
    *value = result;
    return true;
}

bool ParseRequestLine(const char* line, std::size_t length, Request* request) {
    std::size_t at = 0;
    while (at < length && line[at] >= 'A' && line[at] <= 'Z') ++at;
    // The method is one to kMaxMethodBytes upper-case letters followed by exactly one space.
    if (at == 0 || at > kMaxMethodBytes || at >= length || line[at] != ' ') return false;
    request->method = QByteArray(line, static_cast<int>(at));
    const std::size_t targetStart = ++at;
    while (at < length && IsTargetChar(line[at])) ++at;
    const std::size_t targetLength = at - targetStart;
    if (targetLength == 0 || targetLength > kMaxTargetBytes || line[targetStart] != '/') return false;
    if (at >= length || line[at] != ' ') return false;
    request->target = QByteArray(line + targetStart, static_cast<int>(targetLength));
    const int query = request->target.indexOf('?');
    // For "GET /a?b=1 HTTP/1.1" the target is "/a?b=1", the path "/a" and the minor version 1.
    request->path = query < 0 ? request->target : request->target.left(query);
    ++at;
    static const char kVersion[] = "HTTP/1.";
    const std::size_t versionLength = sizeof kVersion - 1;
    // The rest of the line must be exactly "HTTP/1." and one digit, so trailing spaces or
    // "HTTP/1.10" are refused.
    if (length - at != versionLength + 1 || std::memcmp(line + at, kVersion, versionLength) != 0) return false;
    const char minor = line[at + versionLength];
    if (minor < '0' || minor > '9') return false;
    request->minorVersion = minor - '0';
    return true;
}

}  // namespace

QByteArray Request::Header(const QByteArray& name) const {
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) return header.second;
    }
    return QByteArray();
}

bool Request::HasHeader(const QByteArray& name) const {
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

bool Request::KeepAlive() const {
    const QByteArray connection = Header("Connection").toLower();
    // HTTP/1.0 closes unless the client asks for keep-alive; later minor versions keep the
    // connection unless the client says close.
    if (minorVersion == 0) return connection.contains("keep-alive");
    return !connection.contains("close");
}

Outcome ParseRequest(const char* data, std::size_t size, Request* request, std::size_t* consumed,
                     int* errorStatus) {
    *request = Request();
    *consumed = 0;
    *errorStatus = 0;
    const auto fail = [errorStatus](int status) {
        *errorStatus = status;
        return Outcome::Failed;
    };
    // A null pointer with size zero is an empty buffer to wait on; with a nonzero size it is
    // refused.
    if (data == nullptr) return size == 0 ? Outcome::NeedMore : fail(400);

    // Empty lines before the request line.
    std::size_t start = 0;
    while (start < size && (data[start] == '\r' || data[start] == '\n')) {
        // A CR must be followed by LF; a CR at the very end of the buffer waits for the next byte.
        if (data[start] == '\r' && (start + 1 >= size || data[start + 1] != '\n')) {
            if (start + 1 >= size) return Outcome::NeedMore;
            return fail(400);
        }
        ++start;
        if (start > kMaxHeadBytes) return fail(400);
    }
    // Line ends are looked for only within kMaxHeadBytes of the request line, so a head that never
    // ends fails with 431 once that many bytes are buffered instead of growing.
    const std::size_t headLimit = size < start + kMaxHeadBytes ? size : start + kMaxHeadBytes;

    std::size_t end = 0;
    std::size_t next = 0;
    if (!NextLine(data, headLimit, start, &end, &next)) {
        if (size - start >= kMaxHeadBytes) return fail(431);
        // A request line that already cannot be right need not wait for its end.
        for (std::size_t i = start; i < size; ++i) {
            // A zero byte cannot occur in a valid request line, so it fails at once without
            // waiting for the LF.
            if (data[i] == '\0') return fail(400);
        }
        return Outcome::NeedMore;
    }
    if (!ParseRequestLine(data + start, end - start, request)) return fail(400);

    // Header lines up to the empty line.
    qint64 contentLength = -1;
    std::size_t at = next;
    for (;;) {
        if (!NextLine(data, headLimit, at, &end, &next)) {
            if (size - start >= kMaxHeadBytes) return fail(431);
            return Outcome::NeedMore;
        }
        if (end == at) break;
        const char* line = data + at;
        const std::size_t length = end - at;
        // A line starting with white space would continue the previous header; such folding is
        // refused.
        if (line[0] == ' ' || line[0] == '\t') return fail(400);
        std::size_t colon = 0;
        while (colon < length && IsTokenChar(line[colon])) ++colon;
        if (colon == 0 || colon >= length || line[colon] != ':') return fail(400);
        for (std::size_t i = colon + 1; i < length; ++i) {
            if (!IsValueChar(line[i])) return fail(400);
        }
        if (request->headers.size() >= kMaxHeaderCount) return fail(431);
        QByteArray name(line, static_cast<int>(colon));
        QByteArray value = Trimmed(line + colon + 1, line + length);
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            qint64 length = 0;
            if (!ParseDecimal(value, &length)) return fail(400);
            // A repeated Content-Length is accepted only with the same value: 5 then 5 is kept, 5
            // then 6 fails.
            if (contentLength >= 0 && contentLength != length) return fail(400);
            contentLength = length;
        }
        request->headers.append({name, value});
        at = next;
    }
    const std::size_t bodyStart = next;

    // Only Content-Length framing is read, so any Transfer-Encoding header is answered with 501.
    if (request->HasHeader("Transfer-Encoding")) return fail(501);
    if (contentLength < 0) contentLength = 0;
    if (static_cast<quint64>(contentLength) > kMaxBodyBytes) return fail(413);
    const auto bodyLength = static_cast<std::size_t>(contentLength);
    // The body must be fully buffered; consumed then covers head and body, so any bytes after it
    // belong to the next request.
    if (size - bodyStart < bodyLength) return Outcome::NeedMore;
    request->body = QByteArray(data + bodyStart, static_cast<int>(bodyLength));
    *consumed = bodyStart + bodyLength;
    return Outcome::Complete;
}

ByteRange ParseByteRange(const QByteArray& value, qint64 fileSize) {
    ByteRange whole;
    whole.kind = RangeKind::Whole;
    whole.first = 0;
    whole.last = fileSize - 1;
    const QByteArray text = value.trimmed();
    // A Range the parser cannot use, including one without the "bytes=" unit, yields the whole
    // file rather than an error.
    if (!text.startsWith("bytes=") || fileSize < 0) return whole;
    const QByteArray bounds = text.mid(6).trimmed();  // "N-M", "N-" or "-N"
    const int dash = bounds.indexOf('-');
    // Only one range is served: a comma or a second dash gives the whole file.
    if (dash < 0 || bounds.indexOf('-', dash + 1) >= 0 || bounds.contains(',')) return whole;
    const QByteArray firstText = bounds.left(dash).trimmed();
    const QByteArray lastText = bounds.mid(dash + 1).trimmed();

    ByteRange range;
    if (firstText.isEmpty()) {
        qint64 count = 0;
        if (!ParseDecimal(lastText, &count)) return whole;
        // A suffix range names the last N bytes: with fileSize 1000, "-300" gives 700..999 and
        // "-5000" gives 0..999; "-0" or an empty file cannot be satisfied.
        if (count == 0 || fileSize == 0) {
            range.kind = RangeKind::Unsatisfiable;
            return range;
        }
        range.kind = RangeKind::Partial;
        range.first = count >= fileSize ? 0 : fileSize - count;
        range.last = fileSize - 1;
        return range;
    }
    qint64 first = 0;
    if (!ParseDecimal(firstText, &first)) return whole;
    qint64 last = fileSize - 1;
    if (!lastText.isEmpty()) {
        if (!ParseDecimal(lastText, &last)) return whole;
        // A reversed range such as "500-100" is passed over and the whole file sent.
        if (last < first) return whole;
    }
    if (first >= fileSize) {
        range.kind = RangeKind::Unsatisfiable;
        return range;
    }
    range.kind = RangeKind::Partial;
    range.first = first;
    // A last byte past the end is clipped: with fileSize 1000, "900-2000" gives 900..999, while
    // "1000-" starts past the end and was already unsatisfiable above.
    range.last = last < fileSize ? last : fileSize - 1;
    return range;
}

}  // namespace httpparse

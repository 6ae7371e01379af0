// Fuzzes the update service's request reader and Range reader. The bytes
// arrive in two pieces, as on a socket, and what the first piece already
// decided must stand once the rest has come: a complete request stays the
// same request of the same length, a refusal stays a refusal, and a request
// still waiting for bytes at the end was waiting after the first piece too.
// A complete request never claims more bytes than there are; its body is
// exactly Content-Length bytes; a range it asks for lies inside the file.
//
// Input: byte 0 picks where the first piece ends (as a share of the rest),
// bytes 1-2 a file size for the Range header; the rest is the connection's bytes.
#include "HttpRequestParser.h"

#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const std::size_t split = (size - 3) * data[0] / 255;
    const qint64 fileSize = (qint64{data[1]} << 8 | data[2]) * 7;
    const char* bytes = reinterpret_cast<const char*>(data + 3);
    const std::size_t length = size - 3;

    httpparse::Request first;
    std::size_t firstConsumed = 0;
    int firstStatus = 0;
    const auto firstOutcome = httpparse::ParseRequest(bytes, split, &first, &firstConsumed, &firstStatus);
    httpparse::Request whole;
    std::size_t consumed = 0;
    int status = 0;
    const auto outcome = httpparse::ParseRequest(bytes, length, &whole, &consumed, &status);

    if (firstOutcome == httpparse::Outcome::Complete) {
        Check(outcome == httpparse::Outcome::Complete && consumed == firstConsumed);
        Check(whole.method == first.method && whole.target == first.target && whole.body == first.body &&
              whole.headers == first.headers);
    }
    if (firstOutcome == httpparse::Outcome::Failed) Check(outcome == httpparse::Outcome::Failed);
    if (outcome == httpparse::Outcome::NeedMore) Check(firstOutcome == httpparse::Outcome::NeedMore);
    if (outcome == httpparse::Outcome::Failed) Check(status >= 400 && status <= 599 && consumed == 0);

    if (outcome == httpparse::Outcome::Complete) {
        Check(consumed > 0 && consumed <= length);
        Check(!whole.target.isEmpty() && whole.target.startsWith('/') && whole.target.startsWith(whole.path));
        Check(whole.headers.size() <= httpparse::kMaxHeaderCount);
        const QByteArray contentLength = whole.Header("Content-Length");
        Check(whole.body.size() == (contentLength.isEmpty() ? 0 : contentLength.toLongLong()));
        const httpparse::ByteRange range = httpparse::ParseByteRange(whole.Header("Range"), fileSize);
        if (range.kind == httpparse::RangeKind::Partial) {
            Check(range.first >= 0 && range.first <= range.last && range.last < fileSize);
        } else if (range.kind == httpparse::RangeKind::Whole) {
            Check(range.first == 0 && range.last == fileSize - 1);
        }
    }
    return 0;
}

// The update service's request reader and Range reader, apart from sockets:
// what a whole request gives, where it ends when more follows, and which
// status answers each kind of broken request.
#include "HttpRequestParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using httpparse::Outcome;
using httpparse::RangeKind;

// Gathers the four outputs of ParseRequest so one call can be checked as a whole; consumed and
// status start at 0, which the failing cases below expect consumed to still be.
struct Parsed {
    Outcome outcome;
    httpparse::Request request;
    std::size_t consumed = 0;
    int status = 0;
};

// Hands over the data pointer together with the size, so bytes after an embedded NUL (as in
// nul_in_request_line) still reach the parser.
Parsed Parse(const std::string& bytes) {
    Parsed parsed;
    parsed.outcome = httpparse::ParseRequest(bytes.data(), bytes.size(), &parsed.request, &parsed.consumed,
                                             &parsed.status);
    return parsed;
}

// Header lookup ignores case ("HOST" finds "Host"). An empty value still counts as present. A
// value loses its leading spaces and trailing space and tab but keeps the space inside. The
// lower-case content-length still sets the body length. The target keeps the query, while path
// stops at "?".
TEST(HttpRequestParser, ReadsARequestWithHeadersAndBody) {
    const std::string bytes =
        "POST /api/v1/software/query?x=1 HTTP/1.1\r\nHost: 127.0.0.1\r\ncontent-length: 11\r\n"
        "X-Empty:\r\nX-Spaces:  a b \t\r\n\r\n{\"a\": true}";
    const Parsed parsed = Parse(bytes);
    ASSERT_EQ(parsed.outcome, Outcome::Complete);
    // The body {"a": true} is exactly 11 bytes, matching content-length, so everything is
    // consumed.
    EXPECT_EQ(parsed.consumed, bytes.size());
    EXPECT_EQ(parsed.request.method, QByteArray("POST"));
    EXPECT_EQ(parsed.request.target, QByteArray("/api/v1/software/query?x=1"));
    EXPECT_EQ(parsed.request.path, QByteArray("/api/v1/software/query"));
    EXPECT_EQ(parsed.request.minorVersion, 1);
    EXPECT_EQ(parsed.request.Header("HOST"), QByteArray("127.0.0.1"));
    EXPECT_TRUE(parsed.request.HasHeader("x-empty"));
    EXPECT_EQ(parsed.request.Header("X-Spaces"), QByteArray("a b"));
    EXPECT_EQ(parsed.request.body, QByteArray("{\"a\": true}"));
    EXPECT_TRUE(parsed.request.KeepAlive());
}

// Without a Content-Length the first request has no body, so consumed stops at its blank line and
// the second request is left for the next call.
TEST(HttpRequestParser, TakesOnlyTheFirstOfPipelinedRequests) {
    const std::string first = "GET /files/a HTTP/1.1\r\nRange: bytes=5-\r\n\r\n";
    const Parsed parsed = Parse(first + "GET /files/b HTTP/1.1\r\n\r\n");
    ASSERT_EQ(parsed.outcome, Outcome::Complete);
    // consumed is the length of the first request alone, not the whole buffer.
    EXPECT_EQ(parsed.consumed, first.size());
    EXPECT_EQ(parsed.request.Header("range"), QByteArray("bytes=5-"));
}

// consumed includes the skipped leading "\r\n\n". HTTP/1.0 keeps the connection only when asked
// with "Connection: keep-alive".
TEST(HttpRequestParser, AcceptsBareLineFeedsAndSkipsEmptyLinesBeforeTheRequest) {
    const std::string bytes = "\r\n\nHEAD /files/a HTTP/1.0\nConnection: keep-alive\n\n";
    const Parsed parsed = Parse(bytes);
    ASSERT_EQ(parsed.outcome, Outcome::Complete);
    EXPECT_EQ(parsed.consumed, bytes.size());
    EXPECT_EQ(parsed.request.method, QByteArray("HEAD"));
    EXPECT_EQ(parsed.request.minorVersion, 0);
    EXPECT_TRUE(parsed.request.KeepAlive());
    // HTTP/1.0 without a Connection header closes.
    EXPECT_FALSE(Parse("GET / HTTP/1.0\r\n\r\n").request.KeepAlive());
    // "Close" with a capital letter still ends keep-alive on HTTP/1.1, so the Connection value is
    // compared without regard to case.
    EXPECT_FALSE(Parse("GET / HTTP/1.1\r\nConnection: Close\r\n\r\n").request.KeepAlive());
}

class HttpRequestParserIncomplete : public ::testing::TestWithParam<const char*> {};

// Each value is a prefix of an acceptable request; NeedMore asks the caller to read more bytes and
// call again with the longer buffer.
TEST_P(HttpRequestParserIncomplete, WaitsForMore) {
    EXPECT_EQ(Parse(GetParam()).outcome, Outcome::NeedMore);
}

// Covers empty input, a lone "\r", part of a method, a request line without its line end, headers
// not yet closed by a blank line, and a body one byte short of its Content-Length (4 of 5).
INSTANTIATE_TEST_SUITE_P(Beginnings, HttpRequestParserIncomplete,
                         ::testing::Values("", "\r", "G", "GET /files/a HTTP/1.1", "GET /files/a HTTP/1.1\r\n",
                                           "GET /files/a HTTP/1.1\r\nHost: x\r\n",
                                           "POST /q HTTP/1.1\r\nContent-Length: 5\r\n\r\n1234"));

// name becomes the test's name; status is the HTTP status the parser must report.
struct Broken {
    const char* name;
    std::string bytes;
    int status;
};

class HttpRequestParserBroken : public ::testing::TestWithParam<Broken> {};

TEST_P(HttpRequestParserBroken, FailsWithItsStatus) {
    const Parsed parsed = Parse(GetParam().bytes);
    EXPECT_EQ(parsed.outcome, Outcome::Failed);
    EXPECT_EQ(parsed.status, GetParam().status);
    // A failure takes nothing from the input.
    EXPECT_EQ(parsed.consumed, 0u);
}

// Most cases end in a full head, so they fail on their content rather than on missing bytes.
// head_too_large and request_line_too_large have no end at all: the 431 must come while the head
// is still unfinished, once it grows past kMaxHeadBytes, instead of NeedMore.
const std::string kEnd = "\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Requests, HttpRequestParserBroken,
    ::testing::Values(
        Broken{"lower_case_method", "get /files/a HTTP/1.1" + kEnd, 400},
        Broken{"long_method", "GETGETGETGETGETGET /a HTTP/1.1" + kEnd, 400},
        Broken{"no_target", "GET  HTTP/1.1" + kEnd, 400},
        Broken{"absolute_target", "GET http://127.0.0.1/a HTTP/1.1" + kEnd, 400},
        Broken{"no_version", "GET /files/a" + kEnd, 400},
        Broken{"version_2", "GET /files/a HTTP/2.0" + kEnd, 400},
        Broken{"trailing_space", "GET /files/a HTTP/1.1 " + kEnd, 400},
        Broken{"nul_in_request_line", std::string("GET /a\0b HTTP/1.1", 17), 400},
        Broken{"header_without_colon", "GET /a HTTP/1.1\r\nHost 127.0.0.1" + kEnd, 400},
        Broken{"space_before_colon", "GET /a HTTP/1.1\r\nHost : 127.0.0.1" + kEnd, 400},
        Broken{"folded_header", "GET /a HTTP/1.1\r\nX-A: 1\r\n  2" + kEnd, 400},
        Broken{"control_byte_in_value", "GET /a HTTP/1.1\r\nX-A: \x01" + kEnd, 400},
        Broken{"length_not_a_number", "POST /a HTTP/1.1\r\nContent-Length: 1x" + kEnd, 400},
        Broken{"length_negative", "POST /a HTTP/1.1\r\nContent-Length: -1" + kEnd, 400},
        Broken{"lengths_disagree", "POST /a HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2" + kEnd, 400},
        Broken{"length_19_digits", "POST /a HTTP/1.1\r\nContent-Length: 1000000000000000000" + kEnd, 400},
        Broken{"body_too_large", "POST /a HTTP/1.1\r\nContent-Length: 1048577" + kEnd, 413},
        Broken{"chunked", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked" + kEnd + "0" + kEnd, 501},
        Broken{"head_too_large", "GET /a HTTP/1.1\r\nX-A: " + std::string(httpparse::kMaxHeadBytes, 'a'), 431},
        Broken{"request_line_too_large", "GET /" + std::string(httpparse::kMaxHeadBytes, 'a'), 431},
        Broken{"too_many_headers",
               [] {
                   // Builds a head with one header more than allowed.
                   std::string bytes = "GET /a HTTP/1.1\r\n";
                   // i runs from 0 to kMaxHeaderCount inclusive, giving kMaxHeaderCount + 1
                   // headers; for a limit of 3 that would be X-0 through X-3.
                   for (int i = 0; i <= httpparse::kMaxHeaderCount; ++i) bytes += "X-" + std::to_string(i) + ": 1\r\n";
                   return bytes + "\r\n";
               }(),
               431}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

// value is a Range header value and size the resource length; first and last are inclusive byte
// positions, checked only when the result is not Unsatisfiable.
struct RangeCase {
    const char* value;
    qint64 size;
    RangeKind kind;
    qint64 first;
    qint64 last;
};

class HttpByteRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(HttpByteRange, GivesTheBytesAskedFor) {
    const RangeCase& c = GetParam();
    const httpparse::ByteRange range = httpparse::ParseByteRange(c.value, c.size);
    EXPECT_EQ(range.kind, c.kind) << c.value;
    if (c.kind != RangeKind::Unsatisfiable) {
        EXPECT_EQ(range.first, c.first) << c.value;
        EXPECT_EQ(range.last, c.last) << c.value;
    }
}

// An empty value gives Whole over 0..size-1. An open end runs to size-1, and an end past it is
// clamped (100-5000 of 1000 gives 100..999). A suffix takes the last bytes (-100 gives 900..999;
// -5000 gives all as Partial). A start at or past size, a zero size or -0 is Unsatisfiable. A
// reversed range, several ranges, another unit, non-digits, an empty spec or a 19-digit start is
// ignored as Whole, not rejected.
INSTANTIATE_TEST_SUITE_P(
    Values, HttpByteRange,
    ::testing::Values(RangeCase{"", 1000, RangeKind::Whole, 0, 999},
                      RangeCase{"bytes=0-", 1000, RangeKind::Partial, 0, 999},
                      RangeCase{"bytes=1000-", 5000, RangeKind::Partial, 1000, 4999},
                      RangeCase{"bytes=100-199", 1000, RangeKind::Partial, 100, 199},
                      RangeCase{"bytes=100-5000", 1000, RangeKind::Partial, 100, 999},
                      RangeCase{"bytes=999-", 1000, RangeKind::Partial, 999, 999},
                      RangeCase{"bytes=5-9", 1000, RangeKind::Partial, 5, 9},
                      RangeCase{"bytes=-100", 1000, RangeKind::Partial, 900, 999},
                      RangeCase{"bytes=-5000", 1000, RangeKind::Partial, 0, 999},
                      RangeCase{"bytes=1000-", 1000, RangeKind::Unsatisfiable, 0, 0},
                      RangeCase{"bytes=5000-6000", 1000, RangeKind::Unsatisfiable, 0, 0},
                      RangeCase{"bytes=0-", 0, RangeKind::Unsatisfiable, 0, 0},
                      RangeCase{"bytes=-0", 1000, RangeKind::Unsatisfiable, 0, 0},
                      RangeCase{"bytes=5-1", 1000, RangeKind::Whole, 0, 999},
                      RangeCase{"bytes=0-1,5-6", 1000, RangeKind::Whole, 0, 999},
                      RangeCase{"items=0-", 1000, RangeKind::Whole, 0, 999},
                      RangeCase{"bytes=a-", 1000, RangeKind::Whole, 0, 999},
                      RangeCase{"bytes=-", 1000, RangeKind::Whole, 0, 999},
                      RangeCase{"bytes=1234567890123456789-", 1000, RangeKind::Whole, 0, 999}));

}  // namespace

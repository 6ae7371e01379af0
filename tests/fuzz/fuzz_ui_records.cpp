// Feeds any bytes to every UI message reader: the base record, the eleven
// screens and the reply. Beyond not crashing, a record that read the input
// must write a text that reads back into a record writing the same text.
#include "UIRecords.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, const std::string& first, const std::string& second) {
    std::fprintf(stderr, "%s\nfirst:  %s\nsecond: %s\n", what, first.c_str(), second.c_str());
    std::abort();
}

template <typename Record>
void checkRecord(const std::string& input) {
    Record record;
    if (!record.FromJson(input)) {
        return;
    }
    const std::string written = record.ToJson();
    Record again;
    if (!again.FromJson(written)) {
        fail("a written message does not parse", written, "");
    }
    const std::string rewritten = again.ToJson();
    if (rewritten != written) {
        fail("a written message does not read back the same", written, rewritten);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    UIBaseData base;
    const bool parsed = base.FromJson(input);

    checkRecord<VehicleSelectInfo>(input);
    checkRecord<BlockSelectInfo>(input);
    checkRecord<InputBoxInfo>(input);
    checkRecord<MessageBoxInfo>(input);
    checkRecord<HelpMessageInfo>(input);
    checkRecord<ProgressInfo>(input);
    checkRecord<ActiveSensorInfo>(input);
    checkRecord<ProgramSensorInfo>(input);
    checkRecord<StudyGuideInfo>(input);
    checkRecord<SupportVehicleInfo>(input);
    checkRecord<PictureInfo>(input);
    checkRecord<UIACKData>(input);

    // Every reader parses the same way: a text is JSON for all of them or for none.
    UIACKData reply;
    if (reply.FromJson(input) != parsed) {
        fail("the base record and the reply disagree on the syntax", input, "");
    }
    return 0;
}

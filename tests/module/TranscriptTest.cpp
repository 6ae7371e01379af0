// Whole diagnoses against the built module, the sample data and the device
// emulator: every transcript in transcripts/ runs from its first screen to
// its last answer.
#include "ModuleHost.h"
#include "Transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// QLM_SOURCE_DIR is joined to the path by string-literal concatenation, so it must expand to a
// string literal, and the transcripts are read from the source tree.
const std::string kTranscriptDir = QLM_SOURCE_DIR "/tests/module/transcripts";

std::vector<std::string> TranscriptNames() {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overload means a missing or unreadable directory ends the loop with no names
    // instead of throwing while the cases are being registered.
    for (const auto& entry : fs::directory_iterator(kTranscriptDir, error)) {
        if (entry.path().extension() == ".transcript") names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified, so sorting keeps the case order stable; each case takes its
    // file's stem as its name, so "a.transcript" runs as "a".
    std::sort(names.begin(), names.end());
    return names;
}

class TranscriptTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TranscriptTest, RunsToTheEnd) {
    transcript::Script script;
    std::string error;
    ASSERT_TRUE(transcript::ParseFile(kTranscriptDir + "/" + GetParam() + ".transcript", script, error))
        << error;
    ModuleHost host;
    ASSERT_TRUE(host.Start(script, kTranscriptDir)) << "emulator or module did not start";
    // An empty result means the whole transcript matched; any other text describes the failure and
    // is shown by the EXPECT_EQ.
    const std::string failure = transcript::Run(script, host);
    EXPECT_EQ(failure, "");
    // On a failure, every screen the module sent is listed in short form, then the last one in
    // full, so the point where the run left the transcript can be seen.
    if (!failure.empty() && !host.screens.empty()) {
        std::string shown;
        for (const std::string& screen : host.screens) shown += "  " + transcript::Describe(screen) + "\n";
        ADD_FAILURE() << "screens sent:\n" << shown << "last screen:\n" << host.screens.back();
    }
}

INSTANTIATE_TEST_SUITE_P(Transcripts, TranscriptTest, ::testing::ValuesIn(TranscriptNames()),
                         [](const auto& info) { return info.param; });

}  // namespace

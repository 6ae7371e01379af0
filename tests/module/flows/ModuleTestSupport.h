// Tiny data sets and host stand-ins for the module tests.
//
// Fixtures are plain JSON written scrambled into a fresh temporary
// directory laid out like the installed vehicle data directory. The host
// side of the boundary (IDisplay, IDevice) is recorded, since the real host
// needs a window system.
#pragma once

#include "Scramble.h"
#include "VehicleInterfaces.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <map>
#include <string>
#include <vector>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Writes plain text as a scrambled data file (creating its directories).
void WriteScrambled(const std::string& path, const std::string& plain, const scramble::KeyTable& key);
void WriteRaw(const std::string& path, const std::string& bytes);

// The menu directory and text file of a vehicle data root.
std::string MenuDir(const std::string& root);
std::string TextFile(const std::string& root, const std::string& locale);

// Writes the four menu files of an area letter: make and OE tree, each in
// the Chinese (Z) and the other (E) language.
void WriteArea(const std::string& root, char letter, const std::string& makeTree, const std::string& oeTree,
               const std::string& zhMakeTree, const std::string& zhOeTree);
void WriteArea(const std::string& root, char letter);
// A text table of UI texts: pairs of (four-digit id, text).
std::string UiTextTable(const std::vector<std::pair<std::string, std::string>>& texts);
void WriteTexts(const std::string& root, const std::string& locale, const std::string& tableJson);

// The fixture trees. Make tree: Audi(1) > A4(10) > 2015(100), 2016(101 with
// array children); BMW(2) > X5(20) > 2018(100 again), X3(11) > 2020(110).
// OE tree: Schrader(1) > parts 500, 501, 502; Continental(2) > parts 600, 501.
extern const char kMakeTreeJson[];
extern const char kOeTreeJson[];
extern const char kZhMakeTreeJson[];
extern const char kZhOeTreeJson[];
// English texts of every id the start screen and the message boxes show.
std::string EnglishTexts();
// The exact start screen with the US and EU areas written and English texts.
std::string FixtureFirstScreen();

class RecordingDisplay : public IDisplay {
public:
    int32_t UpdateData(const std::string& message) override;
    int32_t SetVehicleInfo(VEHICLE_TYPE type, const std::string& value) override;
    int32_t SetVehicleData(const std::string& key, const std::string& value) override;
    std::string GetVehicleData(const std::string& key) override;
    void DeleteVehicleData(const std::string& key) override;
    int32_t LogData(const std::string& key, const std::string& value) override;
    void SetVehicle(IVehicle* vehicle) override;

    std::vector<std::string> calls;    // one line per call, in order
    std::vector<std::string> screens;  // every UpdateData message
    std::map<std::string, std::string> store;
    IVehicle* vehicle = nullptr;
};

// A device that is never there.
class AbsentDevice : public IDevice {
public:
    bool SendReceive(const unsigned char*, const int32_t*, unsigned char*, int32_t* replyLength,
                     int32_t) override;
    bool Receive(unsigned char*, int32_t* replyLength, int32_t) override;
};

// Parses a UI message; the test fails when it is not JSON.
rapidjson::Document ParseMessage(const std::string& message);
std::string MemberText(const rapidjson::Document& message, const char* member);

// Every module test starts from an unloaded module: no singletons, an empty
// selection and current vehicle, and no screen size from the host. (A test
// that keeps a diagnosis alive ends it itself: its Vehicle owns the singletons.)
class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

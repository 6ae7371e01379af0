// The vehicle module as a Windows DLL, loaded through the host's own library
// layer (SharedLibrary, LoadLibraryW) from folders whose names go beyond
// ASCII, and the Windows layers beside it: the screen size from the system's
// metrics, free disk space, the crash dump, the walk over the USB devices.
// Runs under Wine in the cross build.
#include "CrashDump.h"
#include "DiskSpaceQuery.h"
#include "DisplayScale.h"
#include "ModuleTestSupport.h"
#include "QLMDisplay.h"
#include "ReadTpmsFile.h"
#include "SalesArea.h"
#include "Scramble.h"
#include "ScrambledJson.h"
#include "SharedLibrary.h"
#include "SystemCodePage.h"
#include "UsbInterfaces.h"
#include "VehicleInterfaces.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// The built DLL and the program that crashes on purpose (tests/windows/CMakeLists.txt).
const fs::path kModuleDll = fs::u8path(QLM_MODULE_DLL);
const fs::path kCrashChild = fs::u8path(QLM_CRASH_CHILD);

// Folder names a shop may give its installation: plain, letters of the
// system's code page (1252 under tests/windows/wine-run; among them letters it
// places at 0x80..0x9F, where it differs from Latin-1), and letters no
// Western code page has.
struct Folder {
    const char* name;
    const wchar_t* folder;
    bool inCodePage;
};

const Folder kFolders[] = {
    {"ascii", L"Tire Shop", true},
    {"latin", L"Reifendienst M\u00fcller", true},
    {"code_page_only", L"Pneu \u0160koda \u017dilina \u2013 \u20ac", true},
    {"greek", L"\u0395\u03bb\u03b1\u03c3\u03c4\u03b9\u03ba\u03ac", false},
    {"japanese", L"\u30bf\u30a4\u30e4\u5e97", false},
};

// The folder in the system's code page, as the host gives vehicleRoot; false
// when a letter has no place in it.
bool SystemCodePageText(const std::wstring& text, std::string& bytes) {
    BOOL lossy = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0, nullptr, &lossy);
    if (size <= 0 || lossy) return false;
    bytes.assign(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                        bytes.data(), size, nullptr, &lossy);
    return !lossy;
}

class WindowsModuleTest : public ModuleTest, public ::testing::WithParamInterface<Folder> {
protected:
    // The vehicle data root inside the parameter's folder, with the DLL in
    // its TPMS folder; the fixture's files are written where plain names
    // serve and copied over by wide-character paths.
    fs::path MakeRoot(bool withData) {
        const fs::path root = fs::u8path(dir.path()) / GetParam().folder / L"Vehicles";
        fs::create_directories(root.parent_path());
        if (withData) {
            TempDir plain;
            WriteArea(plain.path(), 'U');
            WriteArea(plain.path(), 'E');
            WriteTexts(plain.path(), "en_US", EnglishTexts());
            fs::copy(fs::u8path(plain.path()), root, fs::copy_options::recursive);
        }
        fs::create_directories(root / L"TPMS");
        fs::copy_file(kModuleDll, root / L"TPMS" / L"QLMVehicle_Release.dll");
        return root;
    }

    TempDir dir;
    AbsentDevice device;
    RecordingDisplay display;
};

TEST_P(WindowsModuleTest, TheHostLoadsTheDllAndFindsOnlyItsTwoEntryPoints) {
    const fs::path root = MakeRoot(false);
    SharedLibrary library;
    ASSERT_TRUE(library.Load(root / L"TPMS" / L"QLMVehicle_Release.dll")) << library.LastError();
    EXPECT_NE(library.Resolve(kQLMMainSymbol), nullptr);
    EXPECT_NE(library.Resolve(kQLMUnloadSymbol), nullptr);
    for (const char* hidden :
         {"_ZN7Vehicle7ReleaseEv", "_ZN10QLMDisplay14StartDiagnosisEv", "_Z10Selectionv"}) {
        EXPECT_EQ(library.Resolve(hidden), nullptr) << hidden;
    }
    EXPECT_TRUE(library.Unload()) << library.LastError();
}

// The host passes vehicleRoot in the system's code page; the module finds its
// menus and texts there and shows the same first screen as from a plain folder.
TEST_P(WindowsModuleTest, TheModuleStartsFromAFolderNamedInTheSystemCodePage) {
    const fs::path root = MakeRoot(true);
    StartupInfo startup;
    ASSERT_EQ(SystemCodePageText(root.wstring(), startup.vehicleRoot), GetParam().inCodePage);
    if (!GetParam().inCodePage) return;  // the host cannot name such a folder to the module
    startup.locale = "en_US";

    SharedLibrary library;
    ASSERT_TRUE(library.Load(PathFromSystemCodePage(ModuleLibraryPath(startup.vehicleRoot))))
        << library.LastError();
    auto qlmMain = reinterpret_cast<QLMMainFunction>(library.Resolve(kQLMMainSymbol));
    auto qlmUnload = reinterpret_cast<QLMUnloadFunction>(library.Resolve(kQLMUnloadSymbol));
    ASSERT_NE(qlmMain, nullptr);
    ASSERT_NE(qlmUnload, nullptr);
    EXPECT_EQ(qlmMain(&startup, &device, &display), 0);
    ASSERT_EQ(display.screens.size(), 1u);
    EXPECT_EQ(display.screens[0], FixtureFirstScreen());
    ASSERT_NE(display.vehicle, nullptr);
    EXPECT_EQ(qlmUnload(display.vehicle), 0);
    EXPECT_TRUE(library.Unload());
}

// Each way the module opens a file (the menu check, the scrambled JSON
// reader, the TPMS library reader) finds its file under a root named in the
// system's code page.
TEST_P(WindowsModuleTest, EveryFileReaderOfTheModuleFindsItsFile) {
    const fs::path root = MakeRoot(true);
    std::string systemRoot;
    if (!SystemCodePageText(root.wstring(), systemRoot)) return;  // checked by the start test
    const fs::path library = root / L"TpmsLib" / L"TpmsLib.kst";
    fs::create_directories(library.parent_path());
    std::ofstream(library, std::ios::binary) << "KST library bytes";
    const std::string systemLibrary = systemRoot + "/TpmsLib/TpmsLib.kst";

    EXPECT_TRUE(RegionFilesExist(systemRoot, "US"));
    rapidjson::Document texts;
    EXPECT_TRUE(ReadScrambledJson(systemRoot + "/TPMS/Res/Text/en_US.cbf", scramble::kTextKey, texts));
    EXPECT_FALSE(texts.IsNull());
    ReadTpmsFile reader;
    EXPECT_TRUE(reader.LoadFile(systemLibrary));
    EXPECT_TRUE(ReadTpmsFile::IsFileLoaded());
    reader.ReleaseFile();
}

// Free space of the volume under the same folders, asked with their wide names.
TEST_P(WindowsModuleTest, FreeDiskSpaceOfAFolderWithAnyName) {
    const fs::path root = MakeRoot(false);
    uint64_t freeBytes = 0;
    uint64_t totalBytes = 0;
    ASSERT_TRUE(QueryDiskSpace(root, freeBytes, totalBytes));
    EXPECT_GT(totalBytes, 0u);
    EXPECT_LE(freeBytes, totalBytes);
}

INSTANTIATE_TEST_SUITE_P(Folders, WindowsModuleTest, ::testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowsSharedLibrary, TheModuleIsTheDllUnderTheVehicleDataDirectory) {
    EXPECT_EQ(ModuleLibraryPath("C:/QLM4800/Vehicles"), "C:/QLM4800/Vehicles/TPMS/QLMVehicle_Release.dll");
}

TEST(WindowsDiskSpace, NoAnswerLeavesTheOutParametersAlone) {
    TempDir dir;
    for (const fs::path& path : {fs::path(), fs::u8path(dir.path()) / L"missing" / L"deeper"}) {
        uint64_t freeBytes = 7;
        uint64_t totalBytes = 9;
        EXPECT_FALSE(QueryDiskSpace(path, freeBytes, totalBytes)) << path;
        EXPECT_EQ(freeBytes, 7u);
        EXPECT_EQ(totalBytes, 9u);
    }
}

// The module asks the system for the primary screen; the test run gives Wine a
// 1920x1080 display (tests/windows/run-tests).
TEST(WindowsScreen, TheDiagnosisTakesItsScaleFromTheSystemMetrics) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    StartupInfo startup;
    AbsentDevice device;
    QLMDisplay qlm(startup, &device, nullptr);
    EXPECT_EQ(qlm.ScreenWidth(), width);
    EXPECT_EQ(qlm.ScreenHeight(), height);
    EXPECT_FLOAT_EQ(qlm.DisplayScale(), DisplayScaleFor(width, height));
    EXPECT_EQ(width, 1920) << "run the Windows tests with tests/windows/run-tests";
    EXPECT_EQ(height, 1080);
}

// The system lists the present USB device interfaces (Wine has none to
// show); the walk hands over whole device paths and stops when told to.
TEST(WindowsUsbInterfaces, TheWalkHandsOverEachPathUntilTold) {
    std::vector<std::wstring> paths;
    ASSERT_TRUE(VisitPresentUsbInterfaces([&paths](const std::wstring& path) {
        paths.push_back(path);
        return paths.size() < 64;
    }));
    for (const std::wstring& path : paths) EXPECT_EQ(path.rfind(L"\\\\?\\", 0), 0u);
    int visits = 0;
    ASSERT_TRUE(VisitPresentUsbInterfaces([&visits](const std::wstring&) {
        ++visits;
        return false;
    }));
    EXPECT_EQ(visits, paths.empty() ? 0 : 1);
}

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t U32At(const std::string& bytes, std::size_t offset) {
    if (offset + 4 > bytes.size()) return 0;
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[offset + static_cast<std::size_t>(i)]);
    return value;
}

// The exception code recorded in a minidump's exception stream; 0 when the
// file is no minidump or has no such stream. Layout: "MDMP", version, stream
// count (u32 at 8), directory offset (u32 at 12); each directory entry is a
// stream type, a size and an offset (u32 each); the exception stream (type 6)
// starts with the thread id and an alignment word, then the exception record,
// whose first field is the code.
uint32_t DumpedExceptionCode(const std::string& dump) {
    if (dump.compare(0, 4, "MDMP") != 0) return 0;
    const uint32_t streams = U32At(dump, 8);
    const uint32_t directory = U32At(dump, 12);
    for (uint32_t i = 0; i < streams && i < 64; ++i) {
        const std::size_t entry = directory + static_cast<std::size_t>(i) * 12;
        if (U32At(dump, entry) == 6) return U32At(dump, U32At(dump, entry + 8) + 8);
    }
    return 0;
}

// A process that dies of an access violation leaves a minidump that names it.
TEST(WindowsCrashDump, ACrashingProcessLeavesAMinidumpOfItsException) {
    TempDir dir;
    const fs::path dump = fs::u8path(dir.path()) / L"Crash \u00e4" / L"crash_20260101_120000.log";
    fs::create_directories(dump.parent_path());
    std::wstring command = L"\"" + kCrashChild.wstring() + L"\" \"" + dump.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(kCrashChild.wstring().c_str(), command.data(), nullptr, nullptr, FALSE, 0,
                               nullptr, nullptr, &startup, &process))
        << GetLastError();
    const DWORD waited = WaitForSingleObject(process.hProcess, 60000);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    ASSERT_EQ(waited, WAIT_OBJECT_0);
    EXPECT_EQ(exitCode, static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION));
    EXPECT_EQ(DumpedExceptionCode(FileBytes(dump)), static_cast<uint32_t>(EXCEPTION_ACCESS_VIOLATION));
}

TEST(WindowsCrashDump, AFolderThatIsNotThereGivesNoFile) {
    TempDir dir;
    const fs::path dump = fs::u8path(dir.path()) / L"missing" / L"crash.log";
    EXPECT_EQ(WriteCrashDump(dump.wstring(), nullptr), CrashDumpResult::FileNotCreated);
    EXPECT_FALSE(fs::exists(dump));
}

}  // namespace

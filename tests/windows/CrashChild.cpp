// Dies of an access violation after installing an unhandled-exception filter
// that writes a crash dump to the path given on the command line, as the
// host's crash handler does (WindowsModuleTest starts it).
#include "CrashDump.h"

#include <windows.h>

#include <shellapi.h>

namespace {

std::wstring g_dumpPath;

LONG WINAPI WriteDumpAndEnd(EXCEPTION_POINTERS* exception) {
    WriteCrashDump(g_dumpPath, exception);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int main() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count != 2) return 2;
    g_dumpPath = arguments[1];
    LocalFree(arguments);
    SetUnhandledExceptionFilter(WriteDumpAndEnd);
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}

// The minidump that the crash handler writes on Windows (CrashHandler_win.cpp),
// kept apart from the toolkit so that it builds and can be tried without Qt.
#pragma once

#include <string>

#include <windows.h>

enum class CrashDumpResult {
    Written,
    FileNotCreated,  // the crash handler logs "hDumpFile == null"
    DumpFailed,      // the file exists, the system could not write the dump into it
};

// Writes a minidump of the normal kind of the own process into the file at
// path (created for writing, not shared, replacing a file of that name), with
// the exception of the calling thread (none when exception is null).
CrashDumpResult WriteCrashDump(const std::wstring& path, EXCEPTION_POINTERS* exception);

/*
 * Opens the file, has dbghelp's MiniDumpWriteDump fill it, and closes the handle on both outcomes.
 * The two failures therefore map to different results.
 */
#include "CrashDump.h"

#include <dbghelp.h>

CrashDumpResult WriteCrashDump(const std::wstring& path, EXCEPTION_POINTERS* exception) {
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return CrashDumpResult::FileNotCreated;
    MINIDUMP_EXCEPTION_INFORMATION information;
    information.ThreadId = GetCurrentThreadId();
    information.ExceptionPointers = exception;
    // TRUE means the pointers lie in the dumped process's memory, which here is this process.
    information.ClientPointers = TRUE;
    const bool written =
        MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), file, MiniDumpNormal,
                          exception != nullptr ? &information : nullptr, nullptr, nullptr) != FALSE;
    // The handle is closed after a failed dump as well, so the partial file is not left open.
    CloseHandle(file);
    return written ? CrashDumpResult::Written : CrashDumpResult::DumpFailed;
}

// The last word of a crashing process: a dump file in the folder given at
// installation ("./Crash" by default, relative to the application directory,
// which start-up makes the current directory; the program passes "Crash"
// beside its Data folder, which for a read-only installation lies in the
// user's data folder),
// named "crash_yyyyMMdd_hhmmss.log" after the local time, and these
// critical trace lines:
//
//   ApplicationCrashHandler...
//   errCode: <exception code, or the signal number>      all in lower-case
//   errAddr: <address of the fault>                      hexadecimal without
//   errFlag: <exception flags, or the signal's si_code>  prefix
//   errPara: <number of exception parameters, or si_errno>
//   ApplicationCrashHandler: end
//
// Then the process ends. On Windows the handler is the unhandled-exception
// filter: it writes a minidump and shows "Oops, program exception, please
// restart and try again." before the process ends. Elsewhere it handles
// SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT with async-signal-safe calls
// only: the dump is a text file with the signal, the fault address, a
// backtrace and the memory map, no message is shown (no window code may run
// in a signal handler), and the signal is raised again with its default
// action, so the process ends as it would have without the handler.
#pragma once

// Installs the handler for the whole process, with its dump folder (in the
// local 8-bit encoding; its last part is created at the crash). Call once,
// after the application directory became the current directory.
void InstallCrashHandler(const char* folder = "./Crash");

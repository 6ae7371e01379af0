// The crash handler on Windows (see CrashHandler.h): the process's
// unhandled-exception filter writes a minidump and tells the technician.
#include "CrashHandler.h"

#include "CrashDump.h"
#include "MessageDialog.h"
#include "Trace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <windows.h>

namespace {

// The dump folder given when the handler was installed.
QString g_crashFolder = QStringLiteral("./Crash");

// Lower-case hexadecimal with no prefix or padding, so a code of 0xC0000005 is traced as
// "c0000005".
QString Hex(quint64 value) {
    return QString::number(value, 16);
}

}  // namespace

// Runs as the process's unhandled-exception filter. It traces the exception record's code,
// address, flags and parameter count, writes a dump into a file named by the current time, and
// shows the technician a one-button notice. It then returns EXCEPTION_EXECUTE_HANDLER, so Windows
// ends the process instead of showing its own error dialog.
LONG WINAPI ApplicationCrashHandler(EXCEPTION_POINTERS* exception) {
    QLM_TRACE_CRITICAL("ApplicationCrashHandler...");
    // The folder may not exist yet; mkpath creates it along with any missing parents.
    QDir().mkpath(g_crashFolder);
    // The name carries the time to the second, so crashes in different seconds leave separate
    // files.
    const QString path = g_crashFolder + QStringLiteral("/crash_") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")) +
                         QStringLiteral(".log");
    const EXCEPTION_RECORD* record = exception->ExceptionRecord;
    QLM_TRACE_CRITICAL("errCode: ", Hex(record->ExceptionCode));
    QLM_TRACE_CRITICAL("errAddr: ", Hex(reinterpret_cast<quintptr>(record->ExceptionAddress)));
    QLM_TRACE_CRITICAL("errFlag: ", Hex(record->ExceptionFlags));
    QLM_TRACE_CRITICAL("errPara: ", Hex(record->NumberParameters));

    // WriteCrashDump takes a native wide path, so the separators are turned into backslashes
    // first.
    const std::wstring nativePath = QDir::toNativeSeparators(path).toStdWString();
    // Only a file that could not be created is traced; any other result passes without a trace
    // line.
    if (WriteCrashDump(nativePath, exception) == CrashDumpResult::FileNotCreated) {
        QLM_TRACE_CRITICAL("hDumpFile == null");
    }
    QLM_TRACE_CRITICAL("ApplicationCrashHandler: end");

    MessageDialog::ShowMessage(nullptr,
                               QCoreApplication::translate("CrashHandler",
                                                           "Oops, program exception, please restart and try again."),
                               Dialog::kYes);
    return EXCEPTION_EXECUTE_HANDLER;
}

// A null or empty folder keeps the default "./Crash", which is relative to the working directory.
// SetUnhandledExceptionFilter replaces any filter installed before.
void InstallCrashHandler(const char* folder) {
    if (folder != nullptr && folder[0] != '\0') g_crashFolder = QFile::decodeName(folder);
    SetUnhandledExceptionFilter(ApplicationCrashHandler);
}

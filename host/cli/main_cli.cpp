// qlm4800-cli: runs a diagnosis of the vehicle module without a window.
//
//   qlm4800-cli [--app-dir DIR] [--history FILE|JSON] [--script FILE [--repeat N]] [--timeout SECONDS]
//               [--report DIR] [--timestamps]
//   qlm4800-cli [--app-dir DIR] --firmware FILE [--timestamps]
//
// Interactive: each screen is printed with its numbered choices; type a
// number, a choice's label or id, "back", "input TEXT" (for an input box,
// before its button) or "quit". Plugging and unplugging the device is seen by
// the USB detection (QLM4800_PORT names the emulator's port).
//
// Script: --script FILE runs a transcript (the format is described in
// Transcript.h), printing each screen and the transcript lines as they pass.
// The exit status is 0 when every screen matched, 3 at the first screen that
// did not (the reason on standard error), 4 when an expected screen did not
// come within --timeout, and 2 for a transcript that cannot be read or run
// here: broken, or written for another locale than the one the application
// directory's preferences give the diagnosis. A transcript with a scenario
// line or device steps starts its own device emulator (qlm4800-sim beside
// this program).
// --repeat N runs the transcript N times in this process, each a diagnosis of
// its own (the module loaded and unloaded); after the first only one line per
// run is printed, with the resident memory.
//
// --report DIR writes the service report of the diagnosis (the last run's
// with --repeat) when the run ends: "<time> <vehicle>.pdf" and ".csv" in DIR
// (made when missing), with the shop details and units of the application
// directory's preferences. The PDF needs the GUI toolkit: with --report the
// program runs on the offscreen platform unless QT_QPA_PLATFORM names
// another. A report that cannot be written is told on standard error and
// makes the exit status 5 where it would have been 0.
//
// --firmware FILE updates the device's firmware from FILE instead, as the
// upgrade page does (the same checks, boot loader commands and messages):
// each progress value is printed as "progress N" and each message as
// "message TEXT". The exit status is 0 when the device took the update and 6
// when it did not (the last message says why).
//
// --timestamps puts the time on what the run prints, in milliseconds of the
// system's monotonic clock after an "@": a line "@TIME UIType VisualId" as
// each screen comes (before the transcript takes it), and " @TIME" at the
// end of each progress and message line of a firmware update. The device
// emulator's packet lines carry the same clock, so waits between the two can
// be measured.
//
// The application directory (its Vehicles tree, Data/Preference.ini and the
// database) is the program's own folder, or ../app beside a build tree's bin/,
// or DIR.
#include "AppPaths.h"
#include "CliRunner.h"
#include "FirmwareUpdate.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <iostream>
#include <memory>

// Fontconfig keeps caches it never frees unless told to at exit; the report's
// PDF makes the toolkit load them. Read by the leak checker when the program
// is built with sanitizers, ignored otherwise.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

QString DefaultAppDir() {
    const QString own = QCoreApplication::applicationDirPath();
    const QString buildTree = QDir(own).absoluteFilePath(QStringLiteral("../app"));
    if (!QFileInfo(own + "/Vehicles").isDir() && QFileInfo(buildTree + "/Vehicles").isDir()) {
        return QDir::cleanPath(buildTree);
    }
    return own;
}

int Usage(const char* problem) {
    if (problem != nullptr) std::cerr << "qlm4800-cli: " << problem << '\n';
    std::cerr << "usage: qlm4800-cli [--app-dir DIR] [--history FILE|JSON] [--script FILE [--repeat N]] [--timeout SECONDS]\n"
                 "                   [--report DIR] [--timestamps]\n"
                 "       qlm4800-cli [--app-dir DIR] --firmware FILE [--timestamps]\n"
                 "  --report DIR     write the service report (PDF and CSV) of the diagnosis into DIR at the end\n"
                 "  --firmware FILE  update the device's firmware from FILE\n"
                 "  --timestamps     put the monotonic time in milliseconds on each screen and message\n";
    return CliRunner::kExitUsage;
}

// --report asks for the PDF writer, which needs the GUI toolkit.
bool WantsReport(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--report") == 0) return true;
    }
    return false;
}

// The firmware update on this thread, its progress and messages on standard output.
int UpdateFirmware(const QString& path, bool timestamps) {
    const auto end = [timestamps] { return timestamps ? ' ' + CliRunner::Timestamp() : std::string(); };
    FirmwareUpdate update(path);
    QObject::connect(&update, &FirmwareUpdate::SignalProgress,
                     [&](int value) { std::cout << "progress " << value << end() << std::endl; });
    QObject::connect(&update, &FirmwareUpdate::SignalMessage, [&](const QString& text) {
        std::cout << "message " << text.toStdString() << end() << std::endl;
    });
    return update.Run() == 0 ? CliRunner::kExitOk : CliRunner::kExitFirmwareFailed;
}

}  // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QCoreApplication> coreApplication;
    QCoreApplication* instance = nullptr;
    if (WantsReport(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Lives to the end of the process: destroying it makes the offscreen
        // platform drop its screen objects without freeing them.
        static QGuiApplication* guiApplication = new QGuiApplication(argc, argv);
        instance = guiApplication;
    } else {
        coreApplication = std::make_unique<QCoreApplication>(argc, argv);
        instance = coreApplication.get();
    }
    QCoreApplication& application = *instance;
    CliRunner::Options options;
    QString appDir;
    QString script;
    QString firmware;
    const QStringList arguments = application.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (arg == "--app-dir" && hasValue) {
            appDir = arguments[++i];
        } else if (arg == "--history" && hasValue) {
            const QString value = arguments[++i];
            if (value.trimmed().startsWith('{')) {
                options.historyJson = value;
            } else {
                QFile file(value);
                if (!file.open(QIODevice::ReadOnly)) return Usage("cannot read the --history file");
                options.historyJson = QString::fromUtf8(file.readAll()).trimmed();
            }
        } else if (arg == "--report" && hasValue) {
            options.reportDir = QDir(arguments[++i]).absolutePath();
        } else if (arg == "--timestamps") {
            options.timestamps = true;
        } else if (arg == "--firmware" && hasValue) {
            firmware = QDir(arguments[++i]).absolutePath();
        } else if (arg == "--script" && hasValue) {
            script = arguments[++i];
        } else if (arg == "--repeat" && hasValue) {
            bool ok = false;
            options.repeat = arguments[++i].toInt(&ok);
            if (!ok || options.repeat < 1 || options.repeat > 10000) return Usage("--repeat needs a number from 1 to 10000");
        } else if (arg == "--timeout" && hasValue) {
            bool ok = false;
            const int seconds = arguments[++i].toInt(&ok);
            if (!ok || seconds <= 0) return Usage("--timeout needs a positive number of seconds");
            options.screenTimeoutMs = seconds * 1000;
        } else {
            return Usage(nullptr);
        }
    }
    SetAppRootDirOverride(appDir.isEmpty() ? DefaultAppDir() : QDir(appDir).absolutePath());
    if (!firmware.isEmpty()) {
        if (!script.isEmpty() || !options.reportDir.isEmpty() || !options.historyJson.isEmpty()) {
            return Usage("--firmware runs on its own, without a diagnosis");
        }
        return UpdateFirmware(firmware, options.timestamps);
    }

    int exitCode = CliRunner::kExitOk;
    {
        CliRunner runner(options);
        QObject::connect(&runner, &CliRunner::SignalFinished, &application, [&](int code) {
            exitCode = code;
            QCoreApplication::exit(code);
        });
        if (script.isEmpty()) {
            runner.StartInteractive();
        } else {
            runner.StartScript(script);
        }
        application.exec();
    }
    return exitCode;
}

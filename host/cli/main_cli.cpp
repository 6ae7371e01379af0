// qlm4800-cli: runs a diagnosis of the vehicle module without a window.
//
//   qlm4800-cli [--app-dir DIR] [--history FILE|JSON] [--script FILE] [--timeout SECONDS]
//
// Interactive: each screen is printed with its numbered choices; type a
// number, a choice's label or id, "back", "input TEXT" (for an input box,
// before its button) or "quit". Plugging and unplugging the device is seen by
// the USB detection (QLM4800_PORT names the emulator's port).
//
// The application directory (its Vehicles tree, Data/Preference.ini and the
// database) is the program's own folder, or ../app beside a build tree's bin/,
// or DIR.
#include "AppPaths.h"
#include "CliRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iostream>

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
    std::cerr << "usage: qlm4800-cli [--app-dir DIR] [--history FILE|JSON] [--script FILE] [--timeout SECONDS]\n";
    return CliRunner::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    CliRunner::Options options;
    QString appDir;
    QString script;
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
        } else if (arg == "--script" && hasValue) {
            script = arguments[++i];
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

    int exitCode = CliRunner::kExitOk;
    {
        CliRunner runner(options);
        QObject::connect(&runner, &CliRunner::SignalFinished, &application, [&](int code) {
            exitCode = code;
            QCoreApplication::exit(code);
        });
        if (!script.isEmpty()) return Usage("--script is not available in this build");
        runner.StartInteractive();
        application.exec();
    }
    return exitCode;
}

// GoogleTest main for host tests that need a running application object:
// SQL driver plugins, timers, screens and widgets. Uses the offscreen platform
// unless the environment names another.
#include "SessionBus.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Fontconfig keeps caches it never frees unless told to at exit; the first
// widget makes the toolkit load them. Read by the leak checker when the tests
// are built with sanitizers, ignored otherwise.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    RunWithoutSessionBus();
    // A temporary folder of this process's own, for it and the programs it
    // starts: the program keeps files there under fixed names (the manual
    // viewer's copy of the PDF), and test processes run side by side.
    const QTemporaryDir temporary(QDir(QDir::tempPath()).filePath(QStringLiteral("qlm-test-XXXXXX")));
    if (temporary.isValid()) qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    ::testing::InitGoogleTest(&argc, argv);
    // Kept to the end of the process: destroying it makes the offscreen
    // platform drop its screen objects without freeing them, which the leak
    // checker would report against every test run.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    return RUN_ALL_TESTS();
}

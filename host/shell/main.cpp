// QLM4800: the windowed host program.
//
// Start-up in this order: one copy only (a second one wakes the first and
// ends), the skin, the global style sheet, the translation, the crash handler,
// then the main window and the event loop. With "--tour DIR" the program
// walks itself through its pages and saves a picture of each into DIR.
#include "AppPaths.h"
#include "CrashHandler.h"
#include "DemoTour.h"
#include "DiagController.h"
#include "MainWindow.h"
#include "SingleInstanceGuard.h"
#include "Skin.h"
#include "Trace.h"
#include "Translation.h"

#include <QApplication>
#include <QFile>
#include <QTextCodec>

namespace {

constexpr int kWakeUpTimeoutMs = 5000;

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
#ifdef Q_OS_LINUX
    // The program draws no OpenGL. Without this the X11 platform brings up the
    // system's GL driver at start (40 MB and more with a software renderer).
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
#endif
    // The program scales by itself (UIAdapter). The toolkit reads this
    // attribute only before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QLM_TRACE("start Desktop process");

    QApplication application(argc, argv);
    SingleInstanceGuard guard;
    if (guard.isRunning()) {
        guard.sendMessage(QStringLiteral("Wake up!"), kWakeUpTimeoutMs);
        return 0;
    }
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    LoadSkin(AppRootDir());
    application.setStyleSheet(ReadStyleSheet());
    LoadTranslation();
    InstallCrashHandler(QFile::encodeName(WritableRootDir() + QStringLiteral("/Crash")).constData());
    // Before any diagnosis thread exists: the module reads it on its thread.
    DiagController::PublishScreenSize();

    MainWindow* window = new MainWindow;
    window->show();
    // --tour DIR: the program shows itself page by page and saves pictures.
    const QStringList arguments = application.arguments();
    const int tourAt = arguments.indexOf(QStringLiteral("--tour"));
    if (tourAt > 0 && tourAt + 1 < arguments.size()) {
        (new DemoTour(arguments.at(tourAt + 1), &application))->Start();
    }
    const int exitCode = application.exec();
    delete window;
    QLM_TRACE("Desktop has been end.");
    return exitCode;
}

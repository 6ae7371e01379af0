// The host's Device needs an application object for its serial port. Its
// trace lines (the toolkit's debug stream) are left out of the test output.
#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

void DropDebugLines(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(DropDebugLines);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

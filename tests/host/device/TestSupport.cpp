/*
 * Keeps the message field of each Qt trace line while a TraceCapture lives, for tests to search,
 * and runs the gtest suite under a QCoreApplication.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace testsupport {

namespace {

// Shared by every TraceCapture; each new capture clears it.
QStringList g_messages;

void Collect(QtMsgType, const QMessageLogContext&, const QString& line) {
    const QStringList fields = line.split(QLatin1Char('\t'));
    // From the third tab-separated field on, the fields are joined again; a line of fewer than
    // three fields is kept whole.
    g_messages << (fields.size() >= 3 ? fields.mid(2).join(QLatin1Char('\t')) : line);
}

}  // namespace

TraceCapture::TraceCapture() {
    g_messages.clear();
    previous_ = qInstallMessageHandler(Collect);
}

TraceCapture::~TraceCapture() {
    qInstallMessageHandler(previous_);
}

QStringList TraceCapture::Messages() const {
    return g_messages;
}

int TraceCapture::Count(const QString& start) const {
    int n = 0;
    for (const QString& m : g_messages) n += m.startsWith(start) ? 1 : 0;
    return n;
}

}  // namespace testsupport

// QSerialPort wants an application object for its notifiers.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

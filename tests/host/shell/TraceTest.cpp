// Trace lines: "line<TAB>Class::Function<TAB>message and values".
#include "Trace.h"

#include <gtest/gtest.h>

namespace {

// This holds the last message Capture received.
QString g_lastLine;

// Capture has the QtMessageHandler signature, so it can replace the default output while a trace
// is written.
void Capture(QtMsgType, const QMessageLogContext&, const QString& message) { g_lastLine = message; }

}  // namespace

struct TraceSample {
    int Open(int value) {
        // The values are joined with no separator of their own, so "portName: " + "/tmp/qlm4800" +
        // " state " + "2" gives the expected text.
        QLM_TRACE("portName: ", "/tmp/qlm4800", " state ", value);
        // The macro sits one line above, so the expected line number stays correct if lines are
        // added above it.
        return __LINE__ - 1;
    }
};

// The cases cover a static specifier, template and function types whose commas or parentheses must
// not end the name, a trailing const, an anonymous namespace, and a bare name with no parentheses.
TEST(Trace, QualifiedNameDropsReturnTypeAndParameters) {
    const struct {
        const char* pretty;
        const char* name;
    } cases[] = {
        {"int UARTAdapter::Open()", "UARTAdapter::Open"},
        {"void VehicleCommon::OnStartup(QString, bool)", "VehicleCommon::OnStartup"},
        {"QByteArray PADCMD::BuildPacket(uint8_t, uint8_t, const QByteArray&)", "PADCMD::BuildPacket"},
        {"static QString MainWindow::Title(std::function<void(int)>)", "MainWindow::Title"},
        {"std::map<int, QString> Store::All() const", "Store::All"},
        {"void (anonymous namespace)::Helper::Run(int)", "(anonymous namespace)::Helper::Run"},
        {"main", "main"},
    };
    for (const auto& c : cases) EXPECT_EQ(trace::QualifiedName(c.pretty).toStdString(), c.name) << c.pretty;
}

TEST(Trace, WritesTabSeparatedLineToTheDebugStream) {
    // The previous handler is restored right after the call, so other tests keep their normal
    // output.
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    const int line = TraceSample().Open(2);
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_lastLine.toStdString(),
              std::to_string(line) + "\tTraceSample::Open\tportName: /tmp/qlm4800 state 2");
}

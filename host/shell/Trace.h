// The host's one trace helper.
//
// Every host trace line goes to the toolkit's debug stream as tab-separated
// fields: the source line number, the qualified function name (such as
// "UARTAdapter::Open"), then the message and its values:
//
//   QLM_TRACE("portName: ", port.portName());
//   QLM_TRACE_CRITICAL("crash signal: ", signalNumber);
//
// The pieces after the function name are written one after the other with no
// separator of their own, so a message reads as written. There is no log file.
#pragma once

#include <QDebug>
#include <QString>

namespace trace {

// "UARTAdapter::Open" from a compiler's pretty function name such as
// "int UARTAdapter::Open(bool)": the return type and the parameters dropped.
QString QualifiedName(const char* prettyFunction);

template <typename... Values>
void Write(QtMsgType type, int line, const char* prettyFunction, const Values&... values) {
    QString text;
    QDebug stream(&text);
    stream.noquote().nospace() << line << '\t' << QualifiedName(prettyFunction) << '\t';
    (void)std::initializer_list<int>{((void)(stream << values), 0)...};
    if (type == QtCriticalMsg) {
        qCritical().noquote() << text;
    } else {
        qDebug().noquote() << text;
    }
}

}  // namespace trace

#define QLM_TRACE(...) ::trace::Write(QtDebugMsg, __LINE__, Q_FUNC_INFO, __VA_ARGS__)
#define QLM_TRACE_CRITICAL(...) ::trace::Write(QtCriticalMsg, __LINE__, Q_FUNC_INFO, __VA_ARGS__)

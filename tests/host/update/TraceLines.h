// The host trace lines written while an object of this class lives, from any
// thread (tab-separated as Trace.h writes them).
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class TraceLines {
public:
    TraceLines() {
        QMutexLocker lock(&Mutex());
        Lines().clear();
        previous_ = qInstallMessageHandler(&TraceLines::Collect);
    }
    ~TraceLines() { qInstallMessageHandler(previous_); }

    QStringList All() const {
        QMutexLocker lock(&Mutex());
        return Lines();
    }
    // Whether a line has the function name as its second field and text in its message.
    bool Has(const QString& function, const QString& text) const {
        for (const QString& line : All()) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() >= 3 && fields.at(1) == function && fields.mid(2).join(QLatin1Char('\t')).contains(text)) {
                return true;
            }
        }
        return false;
    }

private:
    static QMutex& Mutex() {
        static QMutex mutex;
        return mutex;
    }
    static QStringList& Lines() {
        static QStringList lines;
        return lines;
    }
    static void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
        QMutexLocker lock(&Mutex());
        Lines().append(message);
    }

    QtMessageHandler previous_ = nullptr;
};

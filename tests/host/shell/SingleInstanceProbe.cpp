// A program that guards itself with SingleInstanceGuard under the identity
// given as its argument, for the two-process tests:
//
//   single_instance_probe ID
//
// The first copy prints "primary", then every message it receives as
// "received: <message>", and runs until its standard input closes. A later
// copy prints "secondary", sends "Wake up!" and ends with exit code 0
// (printing "sent" or "not sent").
#include "SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: single_instance_probe ID\n");
        return 2;
    }
    SingleInstanceGuard guard(QString::fromLocal8Bit(argv[1]));
    if (guard.isRunning()) {
        std::printf("secondary\n");
        const bool sent = guard.sendMessage(QStringLiteral("Wake up!"), 5000);
        std::printf(sent ? "sent\n" : "not sent\n");
        std::fflush(stdout);
        return 0;
    }
    std::printf("primary\n");
    std::fflush(stdout);
    QObject::connect(&guard, &SingleInstanceGuard::messageReceived, [](const QString& message) {
        std::printf("received: %s\n", message.toUtf8().constData());
        std::fflush(stdout);
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) application.quit();
    });
    return application.exec();
}

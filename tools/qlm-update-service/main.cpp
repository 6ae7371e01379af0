// qlm-update-service: the update service of the QLM4800 host, for tests, the
// demo and training. Serves on 127.0.0.1 only.
//
//   qlm-update-service --root DIR --private-key KEY.pem --token-prefix TEXT
//                      [--port N] [--faults JSON] [--token-max-age-ms MS] [--no-stdin]
//
// --root DIR             DIR/catalogue.json and the package files in DIR/files/ (Catalogue.h)
// --private-key KEY.pem  the RSA private key that opens query tokens (PKCS #8 or traditional PEM)
// --token-prefix TEXT    the prefix every token must carry (TokenCheck.h)
// --port N               the port to listen on (0 or absent: a free one)
// --faults JSON          faults from the start (Faults.h); PUT /control/faults replaces them
// --token-max-age-ms MS  how far a token's time may lie from the service's clock (default 300000)
// --no-stdin             do not watch standard input (for starting it in the background)
//
// Standard output: "ready PORT" once listening, then one line per request
// (ServiceConnection.h). The service ends cleanly on SIGTERM, SIGINT, or the
// end of standard input. Exit status 0 after a clean end, 1 when it cannot
// listen, 2 for bad arguments.
#include "Faults.h"
#include "TokenCheck.h"
#include "UpdateService.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void OnStopSignal(int) {
    const char byte = 1;
    // Nothing can be done about a full pipe; one byte in it is enough.
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

int Usage(const QString& problem) {
    if (!problem.isEmpty()) std::fprintf(stderr, "qlm-update-service: %s\n", qPrintable(problem));
    std::fputs(
        "usage: qlm-update-service --root DIR --private-key KEY.pem --token-prefix TEXT\n"
        "                          [--port N] [--faults JSON] [--token-max-age-ms MS] [--no-stdin]\n",
        problem.isEmpty() ? stdout : stderr);
    return problem.isEmpty() ? 0 : 2;
}

bool WatchStopSignals() {
    if (::pipe(g_signalPipe) != 0) return false;
    for (const int fd : g_signalPipe) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // A client that goes away in the middle of a write must not end the service.
    std::signal(SIGPIPE, SIG_IGN);

    QString root;
    QString keyPath;
    QByteArray prefix;
    bool havePrefix = false;
    quint16 port = 0;
    QByteArray faultsJson = "{}";
    qint64 maxAgeMs = TokenCheck::kDefaultMaxAgeMs;
    bool watchStdin = true;
    const QStringList arguments = application.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        bool ok = true;
        if (arg == QLatin1String("--root") && hasValue) {
            root = arguments.at(++i);
        } else if (arg == QLatin1String("--private-key") && hasValue) {
            keyPath = arguments.at(++i);
        } else if (arg == QLatin1String("--token-prefix") && hasValue) {
            prefix = arguments.at(++i).toUtf8();
            havePrefix = true;
        } else if (arg == QLatin1String("--port") && hasValue) {
            port = arguments.at(++i).toUShort(&ok);
            if (!ok) return Usage(QStringLiteral("--port needs a number from 0 to 65535"));
        } else if (arg == QLatin1String("--faults") && hasValue) {
            faultsJson = arguments.at(++i).toUtf8();
        } else if (arg == QLatin1String("--token-max-age-ms") && hasValue) {
            maxAgeMs = arguments.at(++i).toLongLong(&ok);
            if (!ok || maxAgeMs < 0) return Usage(QStringLiteral("--token-max-age-ms needs a number of 0 or more"));
        } else if (arg == QLatin1String("--no-stdin")) {
            watchStdin = false;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            return Usage(QString());
        } else {
            return Usage(QStringLiteral("unknown argument %1").arg(arg));
        }
    }
    if (root.isEmpty() || keyPath.isEmpty() || !havePrefix) {
        return Usage(QStringLiteral("--root, --private-key and --token-prefix are needed"));
    }

    auto tokenCheck = std::make_unique<TokenCheck>();
    QString error;
    if (!tokenCheck->LoadPrivateKey(keyPath, &error)) return Usage(error);
    tokenCheck->SetPrefix(prefix);
    tokenCheck->SetMaxAgeMs(maxAgeMs);
    Faults faults;
    if (!ParseFaults(faultsJson, &faults, &error)) return Usage(error);

    if (!WatchStopSignals()) {
        std::perror("qlm-update-service: stop signals");
        return 1;
    }
    QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &application, [] {
        char bytes[16];
        while (::read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });
    std::unique_ptr<QSocketNotifier> stdinNotifier;
    if (watchStdin) {
        stdinNotifier = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(stdinNotifier.get(), &QSocketNotifier::activated, &application, [&stdinNotifier] {
            char bytes[4096];
            const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
            // Input other than its end means nothing to the service.
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
                stdinNotifier->setEnabled(false);
                QCoreApplication::quit();
            }
        });
    }

    UpdateService service(root, std::move(tokenCheck), faults);
    if (!service.Listen(port, &error)) {
        std::fprintf(stderr, "qlm-update-service: cannot listen on 127.0.0.1:%u: %s\n", port, qPrintable(error));
        return 1;
    }
    std::printf("ready %u\n", service.Port());
    std::fflush(stdout);

    const int status = application.exec();
    service.CloseAll();
    return status;
}

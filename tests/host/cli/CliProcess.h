// qlm4800-cli as a child process of a test: the technician's lines go in,
// the printed screens come out. Every wait is bounded.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class CliProcess {
public:
    static constexpr int kScreenTimeoutMs = 60000;

    ~CliProcess();

    // Starts the runner on an application directory, with QLM4800_PORT set
    // to port (empty: not set) and any further arguments.
    bool Start(const QString& appDir, const QString& port, const QStringList& arguments = {});
    // An environment variable for the next Start.
    void SetEnvironment(const QString& name, const QString& value) { extraEnvironment_.insert(name, value); }
    // The next printed screen whose header ("== UIType VisualId ==") contains
    // header, skipping the others; empty after the time-out.
    QString WaitForScreen(const QString& header, int timeoutMs = kScreenTimeoutMs);
    // Waits until the output (from the start) holds text; false after the time-out.
    bool WaitForOutput(const QString& text, int timeoutMs = kScreenTimeoutMs);
    // The next whole line after the screens and lines already taken that
    // contains text, skipping the others; empty after the time-out. What was
    // printed before the last screen taken does not count.
    QString WaitForNextLine(const QString& text, int timeoutMs = kScreenTimeoutMs);
    void Type(const QString& line);
    // Types quit and waits for the exit; the exit code, or -1 when it did not end.
    int Quit(int timeoutMs = 30000);
    int WaitForExit(int timeoutMs = 30000);
    QString Output() const { return output_; }
    QString Errors() const { return errors_; }

private:
    void Drain();

    QProcess process_;
    QProcessEnvironment extraEnvironment_;
    QString output_;
    QString errors_;
    int cursor_ = 0;
};

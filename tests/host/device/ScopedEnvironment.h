// An environment variable set (or removed) while the object lives. The
// destructor puts back what was there before, also when a test ends early on
// a failed assertion, so nothing reaches the tests that run after it.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class ScopedEnvironment {
public:
    // Removes the variable.
    explicit ScopedEnvironment(const char* name)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
        qunsetenv(name);
    }
    // Sets the variable to value.
    ScopedEnvironment(const char* name, const QByteArray& value) : ScopedEnvironment(name) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (wasSet_)
            qputenv(name_.constData(), previous_);
        else
            qunsetenv(name_.constData());
    }

    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const QByteArray name_;
    const bool wasSet_;
    const QByteArray previous_;
};

// A diagnosis run through the real bridge against the real module library
// and the sample vehicle data of the build tree, in a fresh application
// directory whose Vehicles folder links to the built one.
#pragma once

#include "DiagController.h"
#include "TempAppDir.h"
#include "VehicleCommon.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

class BridgeFixture : public ::testing::Test {
protected:
    static constexpr int kScreenTimeoutMs = 20000;

    void SetUp() override {
        ASSERT_TRUE(QFile::link(QStringLiteral(QLM_APP_DIR "/Vehicles"), app.FilePath("/Vehicles")));
    }

    // Connects a fresh controller's signals to the recorders below.
    void Watch(DiagController& controller) {
        QObject::connect(&controller, &DiagController::SignalUpdateData, &controller,
                         [this](const QString& data) { screens << data; });
        QObject::connect(&controller, &DiagController::SignalStartFailed, &controller,
                         [this](const QString& reason) { failures << reason; });
    }

    // Waits (bounded) until count screens or a failure have arrived.
    bool WaitForScreens(int count, int timeoutMs = kScreenTimeoutMs) {
        QDeadlineTimer deadline(timeoutMs);
        while (screens.size() < count && failures.isEmpty() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return screens.size() >= count;
    }

    // Lets everything the worker has queued so far reach this thread.
    static void Settle(DiagController& controller) {
        controller.WaitForWorker();
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    // A copy of the start record, taken on the worker thread.
    static StartupInfo StartRecord(DiagController& controller) {
        StartupInfo copy;
        QMetaObject::invokeMethod(controller.Common(), [&] { copy = controller.Common()->Startup(); },
                                  Qt::BlockingQueuedConnection);
        return copy;
    }

    TempAppDir app;
    QStringList screens;
    QStringList failures;
};

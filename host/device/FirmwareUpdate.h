// The device firmware update (log name "MVCIUpgrade"), run by the upgrade
// page on a pool thread:
//
//   1  "Start to update firmware, Please do not plug out the device!", progress 1
//   2  read and check the firmware file              else "Upgrade file is corrupted!"
//   3  the file names a model                        else "Upgrade file is corrupted!"
//   4  the device reports that model (queryInfo 0x03) else "Please plug in the device"
//   5  the file carries a version text               else "Upgrade file is corrupted!"
//   6  enterBootMode answers 1                       else "Failed to update firmware!"
//   7  setImageSize with the image length
//   8  eraseApp, up to 3 tries
//   9  every chunk of the image (progress up to 100)
//   10 100 ms, writeCRC32Value with the file's check value
//   11 100 ms, finishUpdate answers 1
//   12 close the port, 3 s for the device to start, "Firmware updated successfully!"
//
// Steps 1 to 5 touch the device only with the model query; a failure from
// step 6 on leaves the device in its boot loader, where the next run starts
// over (the loader answers enterBootMode too). There is no roll-back.
#pragma once

#include <QObject>
#include <QString>

class FirmwareUpdate : public QObject {
    Q_OBJECT
public:
    static constexpr int kEraseTries = 3;
    static constexpr int kStepPauseMs = 100;    // before writeCRC32Value and before finishUpdate
    static constexpr int kFinishWaitMs = 3000;  // the device starts its new firmware

    // An empty path stands for UpgradeManager::DefaultFilePath().
    explicit FirmwareUpdate(const QString& filePath = QString(), QObject* parent = nullptr);

    // The whole procedure: 0 on success, -1 on failure. Blocks the calling
    // thread throughout; the signals are emitted on it, so a receiver on
    // another thread gets them queued.
    int Run();

signals:
    // 1 at the start, then after every chunk; never goes back.
    void SignalProgress(int value);
    // The start message, then exactly one final message; both translated.
    void SignalMessage(const QString& message);

private:
    int Finish(int result, const QString& message);

    QString filePath_;
};

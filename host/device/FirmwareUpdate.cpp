/*
 * Runs the firmware update as one straight sequence of UpgradeManager calls on the calling thread:
 * the file is checked, the device's model compared, the device moved into its boot loader, and the
 * image written and sealed. Every failure leaves through Finish with -1 and one final message.
 */
#include "FirmwareUpdate.h"

#include "DevicePacket.h"
#include "Trace.h"
#include "UpgradeManager.h"

#include <QThread>

FirmwareUpdate::FirmwareUpdate(const QString& filePath, QObject* parent)
    : QObject(parent), filePath_(filePath) {}

// Emits the message before handing back the result, so the final message goes out before Run
// returns.
int FirmwareUpdate::Finish(int result, const QString& message) {
    emit SignalMessage(message);
    return result;
}

int FirmwareUpdate::Run() {
    UpgradeManager manager(filePath_);
    const QString corrupted = tr("Upgrade file is corrupted!");
    const QString failed = tr("Failed to update firmware!");

    emit SignalMessage(tr("Start to update firmware, Please do not plug out the device!"));
    emit SignalProgress(1);

    if (!manager.LoadFile()) {
        QLM_TRACE("MVCIUpgrade : ", manager.LastError());
        return Finish(-1, corrupted);
    }
    const QString model = manager.FileModel();
    if (model.isEmpty()) return Finish(-1, corrupted);

    const PADCMD::Info device = manager.queryInfo(devicepacket::kInfoModelName);
    // An empty answer means the device did not reply, which is reported the same way as a
    // different model.
    if (device.text.isEmpty() || QString::fromLatin1(device.text) != model) {
        QLM_TRACE("MVCIUpgrade : device model ", device.text, " file model ", model);
        return Finish(-1, tr("Please plug in the device"));
    }
    if (manager.FileVersion().isEmpty()) return Finish(-1, corrupted);
    QLM_TRACE("MVCIUpgrade : version ", manager.FileVersion(), " image bytes ", manager.ImageLength());

    // From here on the device runs its boot loader until finishUpdate.
    const qint64 boot = manager.enterBootMode();
    if (boot != 1) {
        QLM_TRACE("MVCIUpgrade : enterBootMode error ", boot);
        return Finish(-1, failed);
    }
    // The image length is passed as 32 bits; a zero answer counts as refused.
    if (manager.setImageSize(static_cast<quint32>(manager.ImageLength())) == 0) {
        QLM_TRACE("MVCIUpgrade : setImageSize error");
        return Finish(-1, failed);
    }
    bool erased = false;
    // The loop stops at the first nonzero answer: zero then nonzero gives two tries, and the third
    // is never made.
    for (int attempt = 0; attempt < kEraseTries && !erased; ++attempt) erased = manager.eraseApp() != 0;
    if (!erased) {
        QLM_TRACE("erase app error ");
        return Finish(-1, failed);
    }
    if (!manager.WriteImage([this](int percent) { emit SignalProgress(percent); })) return Finish(-1, failed);

    QThread::msleep(kStepPauseMs);
    if (manager.writeCRC32Value(manager.FileCheckValue()) == 0) {
        QLM_TRACE("MVCIUpgrade : writeCRC32Value error ");
        return Finish(-1, failed);
    }
    QThread::msleep(kStepPauseMs);
    const qint64 finished = manager.finishUpdate();
    if (finished != 1) {
        QLM_TRACE("MVCIUpgrade : finishUpdate error ", finished);
        return Finish(-1, failed);
    }
    manager.CloseDevice();
    QThread::msleep(kFinishWaitMs);
    return Finish(0, tr("Firmware updated successfully!"));
}

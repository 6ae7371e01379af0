// The installer: unpacks downloaded vehicle data and TPMS library packages,
// one at a time on its own thread, into the folders the vehicle module reads.
//
// Packages are ZIP archives (stored or deflated entries), the same for both
// kinds; "qlm-data package-vehicles" and "qlm-data package-library" build
// them from an application directory:
//
//   vehicle data, unpacked into "<app>/Vehicles/":
//     TPMS/                         the module's folder, whole or in part
//     TPMS/QLMVehicle_Release.dll   the module library (".so" on Linux)
//     TPMS/Res/Menu/..., TPMS/Res/Text/..., TPMS/Res/Picture/...
//     TPMS/version.txt              the package's version text, a line end after it
//
//   TPMS library, unpacked into "<app>/Vehicles/TpmsLib/":
//     TpmsLib.kst                   the library file (module/engine/ReadTpmsFile.h)
//     version.txt                   the package's version text, a line end after it
//
// A package is a TPMS library when its soft_id or soft_name is "TPMSLIB" in
// any letter case; every other package handed here is vehicle data. Entry
// names are checked and turned into paths as ArchiveEntryName.h says; one
// refused name fails the whole package. An entry is a folder when its name
// ends in "/" or its DOS attributes (the low byte of the external attributes)
// have the directory bit 0x10. A file of the package replaces the live file
// of the same path; live files the package does not hold stay.
//
// Each package is unpacked into a staging folder first and swapped in only
// when every entry is out (UpdateStaging.h): a package that fails or is
// stopped half-way leaves the live files as they were. The version files are
// part of the packages, so the installed version changes with the swap.
//
// Package statuses set here (SoftwareData): 5 queued, 6 installing,
// 7 installed, 8 failed, 9 failed for lack of disk space. Any status but 7 in
// SignalInstallFinished is a failure.
//
// Threads: AddInstall and Stop may be called from any thread; the signals are
// emitted on the installer thread (connect them queued, the default, to reach
// the GUI thread).
#pragma once

#include "SoftwareData.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

enum class InstallStatus {
    Queued = 5,      // waiting in the list
    Installing = 6,  // being unpacked
    Installed = 7,   // swapped in
    Failed = 8,      // not installed, the live files unchanged
    NoDiskSpace = 9  // not installed: the disk filled up while unpacking
};

class InstallThread : public QThread {
    Q_OBJECT

public:
    // Bytes read from the archive and written to a file at a time.
    static constexpr int kBlockBytes = 81920;
    // An entry name longer than this (terminating zero included) is refused
    // rather than cut.
    static constexpr int kNameBufferBytes = 520;
    // A short write with this many free bytes or fewer on the disk counts as a
    // full disk.
    static constexpr quint64 kDiskFullFreeBytes = 81920;

    explicit InstallThread(QObject* parent = nullptr);
    // Stops the thread (a package being unpacked fails with status 8, the
    // others in the list are dropped) and waits for it to end.
    ~InstallThread() override;

    // Queues a package (its archive in the download folder) and wakes the
    // thread; start the thread after the first call.
    void AddInstall(const SoftwareData& package);

    // Asks the thread to end (and requests its interruption, for code that
    // runs on it): an installation under way stops at its next block or entry
    // and fails; the thread then returns from run() and does not start again.
    void Stop();

    // Unpacks the package's archive and swaps it in; true when it is in place.
    // Sets the package's size to the number of entries, and its status to 8
    // or 9 on failure. installFolder is the version folder of the first file
    // (see VersionFolderOf), found on the way when it comes in empty.
    bool Install(SoftwareData& package, QString& installFolder);

    // "<app>/Vehicles" and "<app>/Vehicles/TpmsLib": where each kind of
    // package goes, and the roots the host checks with UpdateStaging after an
    // update.
    static QString VehicleDataRoot();
    static QString TpmsLibraryRoot();
    static QString DestinationRoot(const SoftwareData& package);
    // "TPMSLIB" as its soft_id or soft_name, in any letter case.
    static bool IsTpmsLibrary(const SoftwareData& package);

    // The archive of a package: its file path when the download set one, else
    // the download folder and the last component of its URL's path; empty
    // when neither gives a name.
    static QString ArchivePathOf(const SoftwareData& package);

    // The version folder of a folder path below the destination root: the
    // path cut after the component where the pattern [Vv]\d+(\.\d+)+ first
    // matches ("TPMS/V1.20/Res" -> "TPMS/V1.20"); empty when it does not
    // match or matches at the very start of the path.
    static QString VersionFolderOf(const QString& relativeFolder);

signals:
    void SignalInstallStarted(int id);
    // After each entry: entries done (1 to total) and the entry count.
    void SignalInstallProgress(int id, int done, int total);
    void SignalInstallFinished(int id, int status);

protected:
    void run() override;

private:
    bool Unpack(void* zip, SoftwareData& package, int count, const QString& staging, QString& installFolder);
    bool WriteEntry(void* zip, SoftwareData& package, const QString& path, const QString& staging,
                    const QString& installFolder, QByteArray& block);

    QMutex mutex_;  // guards list_ and the wait on wake_
    QWaitCondition wake_;
    QList<SoftwareData> list_;
    std::atomic<bool> stop_{false};
};

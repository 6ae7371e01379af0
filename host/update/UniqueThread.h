// The download queue: packages waiting to be downloaded, handed to the
// downloader one at a time.
//
// The queue thread only waits and emits. It hands out the first waiting
// package (SignalDownload, queued to the downloader on the GUI thread) when
// the list is not empty and the "continue" flag is set, and clears the flag;
// the downloader sets it again (Continue) once that package is done, so the
// next one never starts while the previous one still runs.
//
// All members are guarded by one mutex; OnUpdateData, Continue, Reset and
// Finish may be called from any thread.
#pragma once

#include "SoftwareData.h"

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class UniqueThread : public QThread {
    Q_OBJECT

public:
    explicit UniqueThread(QObject* parent = nullptr);
    // Ends the thread (Finish) and waits for it.
    ~UniqueThread() override;

    // The previous package is done: the next one may be handed out.
    void Continue();
    // Drops every waiting package and forgets the one handed out last; the
    // next package added is handed out at once.
    void Reset();
    // Ends the run loop; waiting packages are dropped.
    void Finish();

    // True once for the package handed out last, when it has that id and no
    // Reset came after it. A package handed out before a Reset may still be
    // on its way to the downloader; this tells the downloader to drop it.
    bool TakeHandedOut(int id);

    int WaitingCount() const;

public slots:
    void OnUpdateData(const SoftwareData& data);

signals:
    void SignalDownload(const SoftwareData& data);

protected:
    void run() override;

private:
    mutable QMutex mutex_;
    QWaitCondition condition_;
    QList<SoftwareData> list_;
    bool continue_ = true;
    bool stop_ = false;
    bool handedOut_ = false;
    int handedOutId_ = 0;
};

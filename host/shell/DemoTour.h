// The tour of the window: the program walks itself through the pages a
// technician meets, clicking its own widgets (found by class, never by screen
// position), and saves a screenshot of each page: the selection and its make
// list, the preparation, the activation guide and results of a five-wheel
// vehicle, their service report (the page opened by the results' "Report"
// button), the vehicle kept as a favourite, its three programming pages, its relearn
// guide, the vehicles an OE part fits, then the favourites with the vehicle's
// card, the settings, their language page and the pressure unit page, and the
// upgrade page with the packages on offer and their download under way, the
// help page and the user manual in its viewer.
// scripts/demo --tour runs it
// against the device emulator; the user manual takes its pictures from it.
//
// A page that needs the device pulled out and plugged in again (the results
// after the wheels were read) is announced with the trace line
// "tour: unplug and plug the device"; whoever drives the emulator does so.
// Each saved picture is announced as "tour: saved <page> <path>"; the tour
// ends with "tour: done", or "tour: gave up at <step>" when a page does not
// come within kStepTimeoutMs, and quits the program.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

class DemoTour : public QObject {
    Q_OBJECT

public:
    static constexpr int kPollMs = 100;
    static constexpr int kStepTimeoutMs = 60000;
    static constexpr int kSettleMs = 300;       // a page or list has painted
    static constexpr int kPageSettleMs = 1500;  // a page's pictures and animations have started
    // The vehicle of the tour: five wheels, the spare monitored.
    static constexpr char kMake[] = "Arden";
    static constexpr char kModel[] = "Trailmaster";
    static constexpr char kYear[] = "2016";
    // The OE part of the tour, and the OE page's step for it.
    static constexpr char kOePart[] = "AR-315-1110";
    static constexpr int32_t kOePartStep = 100000302;
    static constexpr int kOeWheelType = 4;  // the OE activation page: a table, no car
    // A VIN of the sample data, typed on the VIN page as a barcode scanner types it.
    static constexpr char kVin[] = "5ADR15AB3CP000123";
    // The program button of each programming mode: typed ID, copied ID, created IDs.
    static constexpr int kProgramTypedButton = 800010012;
    static constexpr int kProgramCopyButton = 800010013;
    static constexpr int kProgramCreatedButton = 800010014;
    // The activation page's favourite button.
    static constexpr int kFavouriteButton = 700010009;

    // Pictures go to outDir (created when missing).
    explicit DemoTour(const QString& outDir, QObject* parent = nullptr);

    void Start();

private:
    // One step: waits until ready() holds, then runs act(); act() returns
    // false when the step cannot be done (a widget is missing).
    struct Step {
        QString name;
        std::function<bool()> ready;
        std::function<bool()> act;
        int settleMs = kSettleMs;  // from ready to act
    };

    void Poll();
    void Finish(bool done);
    bool Shoot(const QString& page);
    void BuildSteps();

    QString outDir_;
    std::vector<Step> steps_;
    std::size_t current_ = 0;
    QTimer poll_;
    QDeadlineTimer stepDeadline_;
    QDeadlineTimer settle_;
    bool settling_ = false;
};

// How long the technician waits for a saved service report: from the button
// (the diagnosis log in hand) to the PDF on disk -- BuildReport from a log of
// two readings of six wheels, then SaveReport of the PDF alone -- against the
// bare cost of Qt's PDF output: a QTextDocument holding the same amount of
// plain text printed to a QPdfWriter.
//
//   report_save_bench [--rounds N]
//
// Rounds alternate report and baseline so that both see the same machine
// load; medians, minima and their ratio are printed. Files go to a temporary
// folder. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "Median.h"
#include "ReportWriters.h"
#include "ServiceReport.h"
#include "UIRecords.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kSixWheels[] = {0, 1, 2, 3, 5, 6};

// A results screen of the six-wheel car, as the module sends it.
std::string ResultsScreen(int reading) {
    ActiveSensorInfo screen;
    screen.VisualId = "0007000000000000";
    screen.Title = "Arden>Ridgeline 3500 DRW>2014";
    screen.WheelType = 2;
    int row = 0;
    for (int position : kSixWheels) {
        ActivateWheelItem item;
        item.Id = 700010002 + position;
        item.WheelPos = position;
        item.SensorState = true;
        char id[9];
        std::snprintf(id, sizeof id, "%02X2B3C%02X", 0x1A + reading, row + 1);
        item.ActivateId = id;
        item.SensorFreq = "315MHz";
        item.SensorPress = std::to_string(150 + 40 * reading + row);
        item.SensorTemprature = std::to_string(20 + row);
        item.SensorBs = "OK";
        item.PressureType = reading == 0 ? 1 : 0;
        item.BatteryType = 0;
        screen.Items.push_back(item);
        ++row;
    }
    return screen.ToJson();
}

// Each round a report of its own second, so that no round looks for a free name.
double ReportRound(const report::DiagnosisLog& log, const report::ReportRequest& base, const QString& dir,
                   int round) {
    QElapsedTimer timer;
    timer.start();
    report::ReportRequest request = base;
    request.when = base.when.addSecs(round);
    request.vehicle = log.Vehicle();
    request.readings = log.Readings();
    request.programmed = log.Programmed();
    const report::ServiceReport sheet = report::BuildReport(request);
    const report::SavedReport saved = report::SaveReport(sheet, request, dir, true, false);
    if (saved.pdfPath.isEmpty()) return -1;
    return timer.nsecsElapsed() / 1e6;
}

double BaselineRound(const QString& text, const QString& path) {
    QElapsedTimer timer;
    timer.start();
    QTextDocument document;
    document.setPlainText(text);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    document.print(&writer);
    const double ms = timer.nsecsElapsed() / 1e6;
    return QFileInfo(path).size() > 0 ? ms : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    int rounds = 30;
    const QStringList args = application.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--rounds") rounds = std::max(1, args[i + 1].toInt());
    }
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;

    // The log of the diagnosis: two readings of six wheels.
    report::DiagnosisLog log;
    log.OnScreen(ResultsScreen(0));
    log.OnScreen(ResultsScreen(1));
    if (log.Readings().size() != 2) {
        std::fprintf(stderr, "the log did not take two readings\n");
        return 1;
    }
    report::ReportRequest base;
    base.shop.name = QStringLiteral("Northside Tyre Centre");
    base.shop.address = QStringLiteral("12 Station Road\nMillbrook MB4 2QT");
    base.shop.telephone = QStringLiteral("01632 960 123");
    base.shop.technician = QStringLiteral("Sam Carter");
    base.when = QDateTime::currentDateTime();

    // The same amount of text, plain.
    report::ReportRequest sample = base;
    sample.vehicle = log.Vehicle();
    sample.readings = log.Readings();
    QTextDocument html;
    html.setHtml(report::ReportHtml(report::BuildReport(sample)));
    const QString plain = html.toPlainText();

    const QString reports = dir.filePath(QStringLiteral("reports"));
    const QString baselinePdf = dir.filePath(QStringLiteral("plain.pdf"));
    std::vector<double> saved, bare;
    // One round of each unmeasured: fonts, caches, the binary paged in.
    ReportRound(log, base, reports, -1);
    BaselineRound(plain, baselinePdf);
    for (int round = 0; round < rounds; ++round) {
        const double r = ReportRound(log, base, reports, round);
        const double b = BaselineRound(plain, baselinePdf);
        if (r < 0 || b < 0) {
            std::fprintf(stderr, "round %d failed\n", round);
            return 1;
        }
        saved.push_back(r);
        bare.push_back(b);
    }
    std::printf("report: six wheels, two readings, %d characters of text; %d rounds\n", plain.size(), rounds);
    std::printf("BuildReport + SaveReport (PDF)          median %8.2f ms  min %8.2f ms\n", Median(saved),
                *std::min_element(saved.begin(), saved.end()));
    std::printf("plain QTextDocument printed to PDF      median %8.2f ms  min %8.2f ms\n", Median(bare),
                *std::min_element(bare.begin(), bare.end()));
    std::printf("ratio report / plain                    %.2f\n", Median(saved) / Median(bare));
    std::fflush(stdout);
    return 0;
}

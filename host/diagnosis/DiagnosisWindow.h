// The window in which a diagnosis takes place. It starts and stops the
// vehicle module through its DiagController, shows every screen the module
// sends in the view of its UIType, and passes every answer of a view back.
//
// Page screens ("VehicleSelect", "Picture", ...) fill the window and replace
// each other; dialog screens ("MessageBox", "BlockSelect", "Progress",
// "InputBox", ...) appear over the page, which is blurred meanwhile. A screen
// with the UIType and VisualId of the view shown updates that view in place.
//
//   auto* window = new DiagnosisWindow(pageArea);
//   connect(home, &HomeWindow::SignalStartDiagnosis, window, &DiagnosisWindow::OnStartDiagnosis);
#pragma once

#include "ServiceReport.h"

#include <QGraphicsBlurEffect>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class DiagBaseDialog;
class DiagBaseView;
class DiagController;
class QVBoxLayout;
class UIBaseData;

class DiagnosisWindow : public QWidget {
    Q_OBJECT

public:
    // The wait, still repainting, before a new page view is built.
    static constexpr int kPageWaitMs = 100;
    static constexpr int kBlurRadius = 8;

    explicit DiagnosisWindow(QWidget* parent = nullptr);
    ~DiagnosisWindow() override;

    // The record class of a UIType; null for a type that is none of the eleven.
    static std::unique_ptr<UIBaseData> CreateRecord(const std::string& uiType);
    static bool IsDialogType(const std::string& uiType);

    DiagController* Controller() const { return controller_; }
    DiagBaseView* PageView() const;
    DiagBaseDialog* DialogView() const;
    QGraphicsBlurEffect* BlurEffect() const { return blur_; }
    const UIBaseData* CurrentPageRecord() const { return pageRecord_.get(); }
    const UIBaseData* CurrentDialogRecord() const { return dialogRecord_.get(); }
    bool Started() const { return started_; }
    // The vehicle, readings and programmed sensors of the running diagnosis
    // (the last one, once it has stopped), for its service report.
    const report::DiagnosisLog& ReportLog() const { return reportLog_; }

    // Asks the device for its versions on the diagnosis's thread, after the
    // device state and the module's requests queued before it: the port has
    // one user. The answer comes as SignalDeviceVersions.
    void ReadDeviceVersions(int request);

signals:
    void SignalReplyData(QString data);
    void SignalReplyDeviceState(bool state);
    // The device's version text; empty when the device did not answer.
    void SignalDeviceVersions(int request, QString text);
    // The technician asked for the service report on the activation results.
    void SignalOpenReport();

public slots:
    void OnUpdateUI(QString uiData);
    void OnStartDiagnosis();
    void OnStartHistoryDiagnosis(std::string data);
    void OnStopDiagnosis();
    int32_t OnResponeDeviceState(bool connected);
    int32_t OnResponeData(QString data);
    // The module could not be loaded or sent no first screen.
    void OnStartFailed(QString reason);
    // The last update did not start and was undone: the technician is told.
    void OnUpdateRolledBack();

private:
    using PageFactory = DiagBaseView* (*)(DiagnosisWindow* window);
    using DialogFactory = DiagBaseDialog* (*)(DiagnosisWindow* window);

    // factory: makes the view of the screen's UIType.
    void ShowView(std::unique_ptr<UIBaseData> record, PageFactory factory);
    void ShowDialog(std::unique_ptr<UIBaseData> record, DialogFactory factory);
    void CloseDialog();

    QVBoxLayout* outerLayout_ = nullptr;
    QVBoxLayout* innerLayout_ = nullptr;
    DiagController* controller_ = nullptr;
    QPointer<DiagBaseView> pageView_;
    QPointer<DiagBaseDialog> dialogView_;
    std::unique_ptr<UIBaseData> pageRecord_;
    std::unique_ptr<UIBaseData> dialogRecord_;
    QPointer<QGraphicsBlurEffect> blur_;
    bool started_ = false;
    report::DiagnosisLog reportLog_;
};

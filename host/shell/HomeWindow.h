// The home window: the navigation bar on the left and, beside it, the page
// area that shows one module window at a time (diagnosis, favourites,
// settings, upgrade, help). Module windows are created the first time their
// module is chosen and kept for the life of the home window.
//
// While a software or firmware update runs ("/upgrade/in_upgrade") the
// diagnosis cannot be chosen, and while a diagnosis runs ("/dianosis/in_dianosis")
// the update cannot: a toast says so and the running module is selected again.
//
// On every device connection it reads the device's boot loader and firmware
// versions into the preferences (cleared when the device goes); the first
// connection opens the diagnosis. The versions are read off the GUI thread
// by the port's one user: the diagnosis's thread once the diagnosis window
// exists (after the module's own requests), a pool thread before that.
//
// The service report: the activation results' "Report" opens the report page
// of the running diagnosis in a window in front of the diagnosis window, which
// keeps running behind it; backing out of the page (or choosing any module)
// closes that window and the diagnosis is shown as it was. A favourites
// card's "Report" pushes the report page of its vehicle on the favourites
// window, so backing out returns to the cards.
#pragma once

#include "ModuleType.h"
#include "StdStringMetaType.h"

#include <QPointer>
#include <QWidget>

#include <string>

class CollectionInfo;
class NavigationBar;
class ReportWindow;
class StackWindow;
class QStackedWidget;

class HomeWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRefusalToastMs = 2000;

    explicit HomeWindow(QWidget* parent = nullptr);

    // Shows a module window in the page area; one page per class.
    void ShowPage(QWidget* widget);

    int CurrentModule() const { return currentModule_; }
    QWidget* CurrentPage() const;
    // The window of a module, null until the module was first chosen.
    QWidget* ModuleWindow(int type) const;
    NavigationBar* Navigation() const { return navigationBar_; }
    // The report page's window over the diagnosis; null when none is open.
    ReportWindow* DiagnosisReportWindow() const;

signals:
    void SignalConnectChanged(bool connected);
    void SignalStartDiagnosis();
    void SignalStopDiagnosis();
    void SignalStartHistoryDiagnosis(std::string data);

public slots:
    void OnConnectChanged(bool connected);
    void OnModuleClick(ModuleType type);
    void OnStartDiagnosis();
    void OnStopDiagnosis();
    void OnStartHistoryDiagnosis(std::string data);
    // A module window asked to be closed: it leaves the page area.
    void OnCloseWindow();
    // The answer to version query request; empty when the device did not answer.
    void OnDeviceVersions(int request, QString text);
    // The report page of the running diagnosis, over the diagnosis window.
    void OnOpenDiagnosisReport();
    // The report page of a favourites card's vehicle, on the favourites window.
    void OnOpenFavouriteReport(const CollectionInfo& vehicle);

private:
    // The module windows, one function each.
    QWidget* CreateDiagnosisWindow();
    QWidget* CreateCollectionWindow();
    QWidget* CreateSettingsWindow();
    QWidget* CreateUpgradeView();
    QWidget* CreateHelpWindow();
    // Device changes reach the window's pages; a close request leaves the page area.
    void ConnectModuleWindow(StackWindow* window);

    // Closes the report window over the diagnosis, if one is open.
    void CloseDiagnosisReport();
    // Selects a module again after a refusal.
    void Reselect(ModuleType type);
    // Starts a version query of the current connection.
    void ReadDeviceVersions();

    NavigationBar* navigationBar_ = nullptr;
    QStackedWidget* pageArea_ = nullptr;
    QPointer<QWidget> diagnosisWindow_;
    QPointer<QWidget> collectionWindow_;
    QPointer<QWidget> settingsWindow_;
    QPointer<QWidget> upgradeView_;
    QPointer<QWidget> helpWindow_;
    QPointer<QWidget> reportWindow_;  // a ReportWindow
    int currentModule_ = -1;
    bool firstConnection_ = true;
    bool connected_ = true;
    bool reselecting_ = false;
    // Numbers the connection changes: an answer to an older query is stale.
    int versionRequest_ = 0;
};

// Process-wide signals that let distant widgets reach the main and home
// windows without knowing them:
//
//   SignalShowMinSize     the "Min" buttons          -> MainWindow minimises
//   SignalCloseWindow     the "Close" logo button     -> HomeWindow asks to quit
//   SignalStopDiagnose,   the settings page after a   -> HomeWindow stops and
//   SignalStartDiagnose   language change                restarts the diagnosis
//   SignalBackHome        the diagnosis exit dialog   -> nobody
#pragma once

#include <QObject>

class SignalRouter : public QObject {
    Q_OBJECT
public:
    // Created on first use, never freed.
    static SignalRouter* instance();

signals:
    void SignalShowMinSize();
    void SignalCloseWindow();
    void SignalStartDiagnose();
    void SignalStopDiagnose();
    void SignalBackHome();

private:
    SignalRouter() = default;
};

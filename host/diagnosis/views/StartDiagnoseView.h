// The page the diagnosis window shows until the module's first screen: the
// loading animation above "Loading...". When the module cannot be started the
// animation stops and the reason takes the place of the text.
#pragma once

#include "DiagBaseView.h"

class QLabel;
class QMovie;

class StartDiagnoseView : public DiagBaseView {
    Q_OBJECT

public:
    explicit StartDiagnoseView(QWidget* parent = nullptr);

    void SetFailed(const QString& reason);
    // Back to the animation and "Loading...", for another try.
    void SetLoading();
    QString Text() const;
    QMovie* Movie() const { return movie_; }

private:
    QLabel* animationLabel_ = nullptr;
    QLabel* textLabel_ = nullptr;
    QMovie* movie_ = nullptr;
};

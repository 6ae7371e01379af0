/*
 * Builds the waiting page: a vertical column, with stretches above and below, centres a square
 * animation label over a wrapped white text and is added to the base view's content layout. The
 * animation starts as soon as the page exists. SetFailed and SetLoading switch between the two
 * states: they stop or restart the movie, hide or show its label, and replace the text that Text
 * returns.
 */
#include "StartDiagnoseView.h"

#include "UIAdapter.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace {

constexpr int kAnimationSide = 80;

}  // namespace

StartDiagnoseView::StartDiagnoseView(QWidget* parent) : DiagBaseView(false, parent) {
    UIAdapter* ui = UIAdapter::instance();
    auto* column = new QVBoxLayout;
    column->addStretch();
    animationLabel_ = new QLabel(this);
    // One scaled side sets both the label size and the movie's frame size, so the frames fill the
    // fixed label exactly.
    const int side = ui->Scaled(kAnimationSide);
    animationLabel_->setFixedSize(side, side);
    movie_ = new QMovie(QStringLiteral(":/Resources/loading.gif"), QByteArray(), this);
    movie_->setScaledSize(QSize(side, side));
    animationLabel_->setMovie(movie_);
    column->addWidget(animationLabel_, 0, Qt::AlignHCenter);
    textLabel_ = new QLabel(tr("Loading..."), this);
    textLabel_->setFont(ui->Font(QStringLiteral("font_size_38")));
    textLabel_->setStyleSheet(QStringLiteral("QLabel{color:white;}"));
    textLabel_->setAlignment(Qt::AlignCenter);
    textLabel_->setWordWrap(true);
    column->addWidget(textLabel_, 0, Qt::AlignHCenter);
    column->addStretch();
    ContentLayout()->addLayout(column);
    movie_->start();
}

void StartDiagnoseView::SetFailed(const QString& reason) {
    movie_->stop();
    animationLabel_->hide();
    textLabel_->setText(reason);
}

void StartDiagnoseView::SetLoading() {
    textLabel_->setText(tr("Loading..."));
    animationLabel_->show();
    movie_->start();
}

QString StartDiagnoseView::Text() const {
    return textLabel_->text();
}

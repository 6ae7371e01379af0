// One choice row of the settings pages: a dark bar with an optional picture
// (a language's flag) at the left, the text beside it and a round mark at
// the right that fills when the row is the chosen one. The whole bar is the
// click target. A language row also keeps the locale it stands for.
#pragma once

#include <QLocale>
#include <QRadioButton>

class QLabel;

class KSRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit KSRadioButton(QWidget* parent = nullptr);
    KSRadioButton(const QLocale& locale, QWidget* parent = nullptr);

    QLocale Locale() const { return locale_; }

    // The row's text (also the button's text()).
    void SetText(const QString& text);
    // The picture label's style sheet, such as a flag's border image; the
    // label is hidden while it has none.
    void SetIconStyleSheet(const QString& styleSheet);
    QString IconStyleSheet() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void Build();

    QLocale locale_;
    QLabel* icon_ = nullptr;
    QLabel* label_ = nullptr;
};

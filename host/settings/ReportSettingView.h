// The service report page: the shop's name, address and telephone, the
// technician's name and the shop's logo, printed at the top of every service
// report (preferences /report/...).
//
// Texts are stored when an entry's editing finishes (Enter in a single-line
// entry, or the focus leaving any entry), when the page is left and when it is
// hidden. What is stored is cleaned: a single-line value has its white space
// simplified (ends trimmed, runs of spaces, tabs or line breaks made one
// space); the address keeps its lines, each trimmed, empty lines dropped. An
// entry never holds more than its maximum: typing stops there and a paste is
// cut, keeping the text before the insertion point and the start of what was
// pasted.
//
// "Choose…" opens a file dialog for PNG, JPEG and BMP pictures; ShopLogo
// checks and stores the choice, and a refused file is explained in a message
// and changes nothing. "Remove" deletes the stored copy and the preference.
// The preview shows the stored copy on white, as on the printed report.
#pragma once

#include "SettingSubView.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class ReportSettingView : public SettingSubView {
    Q_OBJECT
public:
    static constexpr int kShopNameMaxLength = 80;
    static constexpr int kAddressMaxLength = 300;
    static constexpr int kPhoneMaxLength = 40;
    static constexpr int kTechnicianMaxLength = 60;

    explicit ReportSettingView(QWidget* parent = nullptr);

    // The cleaning of a single-line value and of the address, as stored.
    static QString CleanLine(const QString& text);
    static QString CleanLines(const QString& text);

    QLineEdit* ShopNameEntry() const { return shopName_; }
    QPlainTextEdit* AddressEntry() const { return address_; }
    QLineEdit* PhoneEntry() const { return phone_; }
    QLineEdit* TechnicianEntry() const { return technician_; }
    QLabel* LogoPreview() const { return logoPreview_; }
    QPushButton* ChooseLogoButton() const { return chooseLogo_; }
    QPushButton* RemoveLogoButton() const { return removeLogo_; }
    // True when the preview shows a picture (not the "No logo" text).
    bool ShowsLogo() const;

public slots:
    // Stores the cleaned texts that differ from the stored ones and shows
    // the cleaned texts in the entries.
    void OnSaveTexts();
    // Asks for a picture with the file dialog and stores it as the logo.
    void OnChooseLogo();
    void OnRemoveLogo();
    bool OnBackView() override;
    void RetranslateUi() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* AddCaption(QGridLayout* grid, int row);
    QLineEdit* AddLineEntry(QGridLayout* grid, int row, int maxLength);
    // Cuts the address to its maximum after an insertion.
    void OnAddressChanged();
    // Reads the stored logo into the preview and enables Remove.
    void ShowLogo();
    // Explains a refused picture, with a single OK button.
    void Refuse(const QString& reason);

    QList<QLabel*> captions_;
    QLineEdit* shopName_ = nullptr;
    QPlainTextEdit* address_ = nullptr;
    QLineEdit* phone_ = nullptr;
    QLineEdit* technician_ = nullptr;
    QLabel* logoPreview_ = nullptr;
    QLabel* logoHint_ = nullptr;
    QPushButton* chooseLogo_ = nullptr;
    QPushButton* removeLogo_ = nullptr;
};

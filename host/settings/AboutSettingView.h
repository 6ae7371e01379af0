// The About page: a table of the product's model, the versions of the
// application, the vehicle module, the device firmware and boot loader and
// the TPMS library, and the maker's copyright line below it.
//
// The versions are read when the page is built and again by OnSetting: the
// application's, the module's and the library's from their version files,
// the device's from the preferences the home window writes on connection.
#pragma once

#include "SettingSubView.h"

class QLabel;
class KSTableView;
class ProductInfoModel;

class AboutSettingView : public SettingSubView {
    Q_OBJECT
public:
    explicit AboutSettingView(QWidget* parent = nullptr);

    ProductInfoModel* Model() const { return model_; }
    QString LegalNotice() const;

    // The maker's name from the built-in OEM.ini ([oem] name_oem).
    static QString MakerName();

public slots:
    // Reads the product facts again into the table.
    void OnSetting();
    void RetranslateUi() override;

private:
    KSTableView* table_ = nullptr;
    ProductInfoModel* model_ = nullptr;
    QLabel* legalNotice_ = nullptr;
};

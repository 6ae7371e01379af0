// The favourites page: every vehicle the technician has diagnosed, as a grid
// of cards under the logo bar and the title "Favorites (n)".
//
// The page reads the favourites table whenever it is shown, so vehicles
// stored by a diagnosis meanwhile appear. Un-starring a card greys it and
// writes the star at once; the un-starred rows are deleted when the page is
// next built (once per run of the program). Clicking a starred card asks for
// a diagnosis of that vehicle (SignalStartHistoryDiagnosis with its stored-
// vehicle JSON), which is refused while a diagnosis function runs.
//
// The database is used on the GUI thread through the "collection_info"
// connection, which is dropped again after each use.
#pragma once

#include "CollectionInfo.h"
#include "StackView.h"
#include "StdStringMetaType.h"

#include <QList>

#include <string>

class KSTableView;
class QLabel;
class VehicleListDelegate;
class VehicleListModel;

class CollectionView : public StackView {
    Q_OBJECT
public:
    static constexpr int kColumns = 3;
    static constexpr int kToastMs = 1000;

    explicit CollectionView(QWidget* parent = nullptr);

    const QList<CollectionInfo>& Datas() const { return datas_; }
    QString Title() const;
    QString CountText() const;
    KSTableView* Table() const { return table_; }
    VehicleListModel* Model() const { return model_; }
    VehicleListDelegate* Delegate() const { return delegate_; }

    void RetranslateUi() override;

signals:
    void SignalUpdateData(const QList<CollectionInfo>& datas);
    void SignalStartHistoryDiagnosis(std::string data);
    // A card's "Report" entry was clicked.
    void SignalOpenReport(const CollectionInfo& vehicle);

public slots:
    // A starred card was clicked: restart the diagnosis on its vehicle.
    void OnItemClicked(CollectionInfo& row);
    // A card's star was toggled: tell the technician and store it.
    void OnCollectStatuChanged(int row, bool statu);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildPage();
    void Reload();

    QList<CollectionInfo> datas_;
    QLabel* titleLabel_ = nullptr;
    QLabel* countLabel_ = nullptr;
    KSTableView* table_ = nullptr;
    VehicleListModel* model_ = nullptr;
    VehicleListDelegate* delegate_ = nullptr;
};

/*
 * Builds the favourites page from the logo header, a count label and a three-column card table,
 * and fills it from the favourites table. Each show reloads datas_ and hands the list to
 * VehicleListModel through SignalUpdateData. Card clicks come back from the model as OnItemClicked
 * and OnCollectStatuChanged, and stars are written back through a table that exists only for the
 * call. OnCollectStatuChanged uses the model's row number directly as an index into datas_.
 */
#include "CollectionView.h"

#include "CollectionInfoTable.h"
#include "Dialog.h"
#include "KSTableView.h"
#include "MessageDialog.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "Skin.h"
#include "Toast.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "VehicleListDelegate.h"
#include "VehicleListModel.h"
#include "WindowController.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>

CollectionView::CollectionView(QWidget* parent) : StackView(parent) {
    setObjectName(QStringLiteral("CollectionView"));
    // Without a parent the page keeps its default size.
    if (parent != nullptr) setFixedSize(parent->size());
    // Registers the name so that SignalStartHistoryDiagnosis can carry its std::string argument
    // over queued connections.
    qRegisterMetaType<std::string>("std::string");
    WithTable<CollectionInfoTable>(LocalDatabase::kCollectionConnection,
                                   [](CollectionInfoTable& table) { table.DeleteUnstarred(); });
    BuildPage();
}

void CollectionView::BuildPage() {
    UIAdapter* ui = UIAdapter::instance();

    countLabel_ = new QLabel(this);
    countLabel_->setObjectName(QStringLiteral("view_title"));
    countLabel_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    countLabel_->setFont(ui->Font(QStringLiteral("font_size_18")));
    // The count label is as tall as the back button and aligned to the bottom, so its text sits at
    // the foot of that strip.
    countLabel_->setFixedHeight(ui->LayoutSize(QStringLiteral("btn_back_width")));
    countLabel_->setContentsMargins(ui->LayoutSize(QStringLiteral("space_10")), 0, 0, 0);
    titleLabel_ = AddModuleHeader({countLabel_});

    table_ = new KSTableView(this);
    table_->setStyleSheet(QStringLiteral("QTableView{background: transparent;border: none;color: black;}"));
    table_->verticalScrollBar()->setStyleSheet(ListScrollBarStyle());
    table_->setFixedWidth(ui->LayoutSize(QStringLiteral("btn_settings_width")));
    model_ = new VehicleListModel(kColumns, table_);
    delegate_ = new VehicleListDelegate(table_);
    table_->setModel(model_);
    table_->setItemDelegate(delegate_);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The card shows its press itself; the style's selection fill would paint
    // the whole cell, gap included, behind the card.
    QPalette palette = table_->palette();
    palette.setColor(QPalette::Highlight, Qt::transparent);
    table_->setPalette(palette);
    // Three equal ratios, one per kColumns column, share the table's fixed width.
    table_->SetColumnWidthRatio({1, 1, 1}, table_->width(), false);

    connect(this, &CollectionView::SignalUpdateData, model_, &VehicleListModel::SlotAdd);
    // Clicks reach the page only through the model's signals connected below, never straight from
    // the table.
    connect(table_, &QAbstractItemView::clicked, model_, &VehicleListModel::OnItemClicked);
    connect(model_, &VehicleListModel::SignalItemClicked, this, &CollectionView::OnItemClicked);
    connect(model_, &VehicleListModel::SignalReportClicked, this, &CollectionView::SignalOpenReport);
    connect(model_, &VehicleListModel::SignalCollectStatuChanged, this,
            &CollectionView::OnCollectStatuChanged);

    AddContentWidget(table_, 1, Qt::AlignHCenter);
    // Sets the title and count once both labels exist; the title goes to the controller only when
    // one is set.
    RetranslateUi();
}

void CollectionView::Reload() {
    WithTable<CollectionInfoTable>(LocalDatabase::kCollectionConnection,
                                   [this](CollectionInfoTable& table) { datas_ = table.LoadAll(); });
    QLM_TRACE("vehicles: ", datas_.size());
    countLabel_->setText(CountText());
    // The model gets the whole list again each time the page is shown.
    emit SignalUpdateData(datas_);
    table_->SetRowHeight(UIAdapter::instance()->LayoutSize(QStringLiteral("table_collection_item_height")));
}

QString CollectionView::Title() const {
    return titleLabel_->text();
}

QString CollectionView::CountText() const {
    // For example, three records give "(3)".
    return tr("(%1)").arg(datas_.size());
}

void CollectionView::RetranslateUi() {
    const QString title = tr("Favorites");
    titleLabel_->setText(title);
    countLabel_->setText(CountText());
    // A page not yet held by a window has no controller, so only its own labels change.
    if (Controller() != nullptr) Controller()->SetTitle(title);
}

void CollectionView::OnItemClicked(CollectionInfo& row) {
    // The in-diagnosis preference, false when unset, blocks the restart and shows a one-button
    // message instead.
    if (GetPreferenceBool(QString::fromLatin1(PreferenceKeys::kInDiagnosis), false)) {
        QLM_TRACE("refused during a diagnosis: ", row.VisualId());
        MessageDialog::ShowMessage(this, tr("Diagnosis... You can't switch models"), Dialog::kYes);
        return;
    }
    const std::string json = row.ToHistoryJson().toStdString();
    QLM_TRACE("history diagnosis: ", QString::fromStdString(json));
    // The JSON travels as the std::string from toStdString, which is UTF-8.
    emit SignalStartHistoryDiagnosis(json);
}

void CollectionView::OnCollectStatuChanged(int row, bool statu) {
    // The toast is queued before the bounds check, so an out-of-range row still shows it but
    // changes nothing.
    ShowToast(statu ? tr("Collected") : tr("Collection cancelled"), kToastMs);
    if (row < 0 || row >= datas_.size()) return;
    datas_[row].SetStatu(statu);
    const CollectionInfo record = datas_.at(row);
    QLM_TRACE("statu=", statu, " id=", record.VisualId());
    WithTable<CollectionInfoTable>(LocalDatabase::kCollectionConnection,
                                   [&record](CollectionInfoTable& table) { table.UpdateStatu(record); });
}

void CollectionView::showEvent(QShowEvent* event) {
    // Reload runs before the base show handling, so the cards and count reflect the table each
    // time the page is shown.
    Reload();
    StackView::showEvent(event);
}

void CollectionView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    StackView::changeEvent(event);
}

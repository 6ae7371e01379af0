/*
 * Implements the shared base of the hand-entry and copy pages, whose shared state is the record
 * copy and the chosen row `row_`. LayOut builds the hint, the picture and a column that the
 * subclass fills through BuildColumn; AddTable, called from there, sets the model and table and
 * routes the model's clicks back to the page. TakeRecord keeps `row_` inside the new item list.
 * ShowRows pushes the items to the model and puts the table cursor on `row_`. ReportRow emits that
 * row's item Id. Until AddTable has run, `model_` is null and ShowRows does nothing.
 */
#include "ProgramWheelPage.h"

#include "KSTableView.h"
#include "ProgramModels.h"
#include "ProgramPage.h"
#include "Trace.h"
#include "UIAdapter.h"

#include <QBoxLayout>
#include <QLabel>
#include <QShowEvent>

#include <iterator>

ProgramWheelPage::ProgramWheelPage(QWidget* parent, const ProgramSensorInfo& record)
    : QWidget(parent), record_(record) {
    setAttribute(Qt::WA_StyledBackground);
    // Without a parent no fixed size is set here.
    if (parent != nullptr) setFixedSize(parent->size());
}

void ProgramWheelPage::LayOut(const QString& hint) {
    // The selector names this page's objectName, so only the page's own background is cleared, not
    // its children's.
    setStyleSheet(QStringLiteral("QWidget#%1{background: transparent}").arg(objectName()));
    UIAdapter* ui = UIAdapter::instance();
    hintLabel_ = ProgramPage::MakeHint(this, hint);
    pictureLabel_ = ProgramPage::MakePicture(this, QStringLiteral(":/Resources/programSensor.png"),
                                             QStringLiteral("icon_program_sensor_width"),
                                             QStringLiteral("icon_program_sensor_height"));

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    // The subclass fills the column here; `model_` and `table_` stay null until it calls AddTable.
    BuildColumn(column);

    auto* row = new QHBoxLayout;
    row->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));
    row->setContentsMargins(0, 0, 0, 0);
    // The stretches on both sides centre the picture in the space left of the column.
    row->addStretch();
    row->addWidget(pictureLabel_);
    row->addStretch();
    row->addLayout(column);

    auto* page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(hintLabel_);
    page->addStretch();
    page->addLayout(row);
    page->addStretch();
}

void ProgramWheelPage::AddTable(QVBoxLayout* column, QLayout* header, int width, int rowHeight,
                                ProgramWheelModel* model, QAbstractItemDelegate* delegate) {
    model_ = model;
    table_ = ProgramPage::MakeWheelTable(this, record_, width, rowHeight, model, delegate);
    // A click in the model reaches OnListItemClicked, which checks the row and reports the item's
    // Id.
    connect(model_, &ProgramWheelModel::SignalItemClicked, this, &ProgramWheelPage::OnListItemClicked);
    column->addStretch();
    column->addLayout(header);
    column->addWidget(table_);
    column->addStretch();
}

void ProgramWheelPage::TakeRecord(const ProgramSensorInfo& record) {
    record_ = record;
    // Example: row 3 was chosen and the new record has 2 items, so `row_` falls back to 0; with 4
    // items row 3 stays chosen.
    if (row_ >= static_cast<int>(record_.Items.size())) row_ = 0;
    ShowRows();
}

void ProgramWheelPage::OnListItemClicked(const QModelIndex& index) {
    QLM_TRACE(metaObject()->className(), " row:", index.row(), " column:", index.column());
    // Rows beyond the record's items are ignored, so `row_` set here always names an existing
    // item.
    if (!index.isValid() || index.row() >= static_cast<int>(record_.Items.size())) return;
    row_ = index.row();
    ReportRow();
}

void ProgramWheelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window brought back from the task bar is no new choice.
    if (!event->spontaneous()) ReportRow();
}

void ProgramWheelPage::ShowRows() {
    // An empty record leaves the previous rows in the table.
    if (record_.Items.empty() || model_ == nullptr) return;
    model_->OnUpdateData(QList<ProgramWheelItem>(record_.Items.begin(), record_.Items.end()));
    table_->OnCursorChange(row_);
}

void ProgramWheelPage::ReportRow() {
    if (row_ < 0 || row_ >= static_cast<int>(record_.Items.size())) return;
    // std::next walks to the row, so Items need not allow indexing; the signal carries the item's
    // Id, not the row number.
    emit SignalListItemClicked(std::next(record_.Items.begin(), row_)->Id);
}

#include "CloneProgramView.h"

#include "ComboBox.h"
#include "KSTableView.h"
#include "ProgramDelegates.h"
#include "ProgramModels.h"
#include "Trace.h"
#include "UIAdapter.h"

#include <QBoxLayout>
#include <QLabel>
#include <QShowEvent>

#include <algorithm>
#include <iterator>

namespace {

enum HeaderCell { kWheelCell = 0, kProgramIdCell, kActivateIdCell, kCellCount };

}  // namespace

CloneProgramView::CloneProgramView(QWidget* parent, const ProgramSensorInfo& record)
    : QWidget(parent), record_(record) {
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("CloneProgramView"));
    setStyleSheet(QStringLiteral("QWidget#CloneProgramView{background: transparent}"));
    if (parent != nullptr) setFixedSize(parent->size());

    UIAdapter* ui = UIAdapter::instance();
    hintLabel_ =
        ProgramPage::MakeHint(this, tr("Keep the distance between the sensor and QLM4800 within 0~20cm"));
    pictureLabel_ = ProgramPage::MakePicture(this, QStringLiteral(":/Resources/programSensor.png"),
                                             QStringLiteral("icon_program_sensor_width"),
                                             QStringLiteral("icon_program_sensor_height"));

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    BuildTable(column);

    auto* row = new QHBoxLayout;
    row->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));
    row->setContentsMargins(0, 0, 0, 0);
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

// Built once, from the first screen (see ManualProgramView::BuildTable).
void CloneProgramView::BuildTable(QVBoxLayout* column) {
    UIAdapter* ui = UIAdapter::instance();
    const int width = ui->LayoutSize(QStringLiteral("table_sensor_activate_width"));
    const int height = ui->LayoutSize(QStringLiteral("table_sensor_activate_item_height"));
    const QList<int> widths = ProgramPage::CellWidths(record_.ColumnWidthRatio, width);
    if (widths.isEmpty()) return;
    const bool decimal = ProgramPage::PreferredIdFormat() == kSensorIdDecimal;

    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    for (int cell = 0; cell < std::min<int>(widths.size(), kCellCount); ++cell) {
        QWidget* widget = nullptr;
        if (cell == kWheelCell) {
            widget = ProgramPage::MakeHeaderLabel(this, tr("Wheel"));
        } else if (cell == kProgramIdCell) {
            programIdBox_ = ProgramPage::MakeIdBox(this, tr("Program ID(HEX)"), tr("Program ID(DEC)"));
            connect(programIdBox_, &QComboBox::currentTextChanged, this,
                    &CloneProgramView::OnSensorProgramIdFormatChanged);
            if (decimal) programIdBox_->setCurrentIndex(1);
            widget = programIdBox_;
        } else {
            activateIdBox_ = ProgramPage::MakeIdBox(this, tr("Activate ID(HEX)"), tr("Activate ID(DEC)"));
            connect(activateIdBox_, &QComboBox::currentTextChanged, this,
                    &CloneProgramView::OnSensorActivateIdFormatChanged);
            if (decimal) activateIdBox_->setCurrentIndex(1);
            widget = activateIdBox_;
        }
        widget->setFixedSize(widths.at(cell), height);
        header->addWidget(widget);
        headerCells_.append(widget);
    }

    model_ = new ProgramInfoModel(this);
    delegate_ = new ProgramInfoDelegate(this);
    table_ = ProgramPage::MakeWheelTable(this, record_, width, height, model_, delegate_);
    connect(model_, &ProgramInfoModel::SignalItemClicked, this, &CloneProgramView::OnListItemClicked);

    column->addStretch();
    column->addLayout(header);
    column->addWidget(table_);
    column->addStretch();
}

void CloneProgramView::SetRecord(const ProgramSensorInfo& record) {
    record_ = record;
    if (row_ >= static_cast<int>(record_.Items.size())) row_ = 0;
    ShowRows();
    // The new rows are hexadecimal: a decimal choice is applied to them again.
    const QString programDecimal = tr("Program ID(DEC)");
    if (programIdText_ == programDecimal) {
        programIdText_ = tr("Program ID(HEX)");
        OnSensorProgramIdFormatChanged(programDecimal);
    }
    const QString activateDecimal = tr("Activate ID(DEC)");
    if (activateIdText_ == activateDecimal) {
        activateIdText_ = tr("Activate ID(HEX)");
        OnSensorActivateIdFormatChanged(activateDecimal);
    }
}

void CloneProgramView::OnListItemClicked(const QModelIndex& index) {
    QLM_TRACE("CloneProgramView row:", index.row(), " column:", index.column());
    if (!index.isValid() || index.row() >= static_cast<int>(record_.Items.size())) return;
    row_ = index.row();
    ReportRow();
}

void CloneProgramView::OnSensorProgramIdFormatChanged(const QString& text) {
    if (text == programIdText_) return;
    programIdText_ = text;
    SensorIdFormat format = kSensorIdHexadecimal;
    Rewrite(text, tr("Program ID(HEX)"), tr("Program ID(DEC)"), &ProgramWheelItem::ProgramId, &format);
    ShowRows();
}

void CloneProgramView::OnSensorActivateIdFormatChanged(const QString& text) {
    if (text == activateIdText_) return;
    activateIdText_ = text;
    SensorIdFormat format = kSensorIdHexadecimal;
    if (Rewrite(text, tr("Activate ID(HEX)"), tr("Activate ID(DEC)"), &ProgramWheelItem::ActivateId,
                &format)) {
        emit SignalIDFormatChanged(format);
    }
    ShowRows();
}

bool CloneProgramView::Rewrite(const QString& text, const QString& hexEntry, const QString& decEntry,
                               std::string ProgramWheelItem::*field, SensorIdFormat* format) {
    if (text == decEntry) {
        *format = kSensorIdDecimal;
    } else if (text == hexEntry) {
        *format = kSensorIdHexadecimal;
    } else {
        return false;
    }
    ProgramPage::RewriteIds(&record_.Items, field, *format);
    return true;
}

void CloneProgramView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window brought back from the task bar is no new choice.
    if (!event->spontaneous()) ReportRow();
}

void CloneProgramView::ShowRows() {
    if (record_.Items.empty() || model_ == nullptr) return;
    model_->OnUpdateData(QList<ProgramWheelItem>(record_.Items.begin(), record_.Items.end()));
    table_->OnCursorChange(row_);
}

void CloneProgramView::ReportRow() {
    if (row_ < 0 || row_ >= static_cast<int>(record_.Items.size())) return;
    emit SignalListItemClicked(std::next(record_.Items.begin(), row_)->Id);
}

/*
 * Builds the copy page's table column: a header row with a wheel label and two ID boxes, then a
 * table fed by a ProgramInfoModel. A change in either box goes to its slot, which remembers the
 * chosen text, converts that ID column of record_.Items through Rewrite and redraws the rows with
 * ShowRows. SetRecord takes a new record, whose IDs are hexadecimal, and replays a decimal choice
 * through the same slots. Only the read-ID slot reports the chosen base outward.
 */
#include "CloneProgramView.h"

#include "ComboBox.h"
#include "ProgramDelegates.h"
#include "ProgramModels.h"
#include "UIAdapter.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

// Header cell positions. kCellCount caps how many entries of the width list become header cells.
enum HeaderCell { kWheelCell = 0, kProgramIdCell, kActivateIdCell, kCellCount };

}  // namespace

CloneProgramView::CloneProgramView(QWidget* parent, const ProgramSensorInfo& record)
    : ProgramWheelPage(parent, record) {
    setObjectName(QStringLiteral("CloneProgramView"));
    LayOut(tr("Keep the distance between the sensor and QLM4800 within 0~20cm"));
}

void CloneProgramView::BuildColumn(QVBoxLayout* column) {
    UIAdapter* ui = UIAdapter::instance();
    const int width = ui->LayoutSize(QStringLiteral("table_sensor_activate_width"));
    const int height = ui->LayoutSize(QStringLiteral("table_sensor_activate_item_height"));
    // Widths come from the record's column ratios spread over the table width. An empty list
    // leaves the column with no header and no table.
    const QList<int> widths = ProgramPage::CellWidths(record_.ColumnWidthRatio, width);
    if (widths.isEmpty()) return;
    // The preferred format picks the starting entry of both boxes. Index 1 is the decimal entry.
    const bool decimal = ProgramPage::PreferredIdFormat() == kSensorIdDecimal;

    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    // Only as many cells as both limits allow: with two widths, only the wheel and program-ID
    // cells are made, and activateIdBox_ stays null.
    for (int cell = 0; cell < std::min<int>(widths.size(), kCellCount); ++cell) {
        QWidget* widget = nullptr;
        if (cell == kWheelCell) {
            widget = ProgramPage::MakeHeaderLabel(this, tr("Wheel"));
        } else if (cell == kProgramIdCell) {
            programIdBox_ = ProgramPage::MakeIdBox(this, tr("Program ID(HEX)"), tr("Program ID(DEC)"));
            // The box is connected before the decimal index is set, so a decimal preference
            // reaches the slot and rewrites the program IDs just as a user's choice would.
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

    // The model has the page as its parent.
    model_ = new ProgramInfoModel(this);
    AddTable(column, header, width, height, model_, new ProgramInfoDelegate(this));
}

void CloneProgramView::SetRecord(const ProgramSensorInfo& record) {
    TakeRecord(record);
    // The new rows are hexadecimal: a decimal choice is applied to them again.
    const QString programDecimal = tr("Program ID(DEC)");
    // The remembered text is reset to the hex entry first, because the slot returns early on a
    // text equal to the remembered one. Without the reset, the new hexadecimal rows would stay
    // undecoded while the box shows decimal.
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

void CloneProgramView::OnSensorProgramIdFormatChanged(const QString& text) {
    // Repeated signals for the current choice are ignored. SetRecord gets past this guard by
    // resetting the remembered text.
    if (text == programIdText_) return;
    programIdText_ = text;
    // The format is only overwritten by Rewrite on a matching entry. Any other text, such as an
    // empty one, rewrites nothing, but it is still remembered, and the rows are still shown.
    SensorIdFormat format = kSensorIdHexadecimal;
    Rewrite(text, tr("Program ID(HEX)"), tr("Program ID(DEC)"), &ProgramWheelItem::ProgramId, &format);
    ShowRows();
}

void CloneProgramView::OnSensorActivateIdFormatChanged(const QString& text) {
    if (text == activateIdText_) return;
    activateIdText_ = text;
    SensorIdFormat format = kSensorIdHexadecimal;
    // Only this box emits SignalIDFormatChanged, and only when its text matched one of the two
    // entries.
    if (Rewrite(text, tr("Activate ID(HEX)"), tr("Activate ID(DEC)"), &ProgramWheelItem::ActivateId,
                &format)) {
        emit SignalIDFormatChanged(format);
    }
    ShowRows();
}

bool CloneProgramView::Rewrite(const QString& text, const QString& hexEntry, const QString& decEntry,
                               std::string ProgramWheelItem::*field, SensorIdFormat* format) {
    // The decimal entry is checked first, then the hex entry. Any other text returns false, and
    // both *format and the rows are left untouched.
    if (text == decEntry) {
        *format = kSensorIdDecimal;
    } else if (text == hexEntry) {
        *format = kSensorIdHexadecimal;
    } else {
        return false;
    }
    // The member pointer picks the column. For example, &ProgramWheelItem::ActivateId converts
    // only the read IDs of every item.
    ProgramPage::RewriteIds(&record_.Items, field, *format);
    return true;
}

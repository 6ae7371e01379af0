// The activation page ("ActiveSensor"). It has two forms, told apart by the
// screen's hint pages:
//
// - guide form (pages present): the steps of reading the sensors, one page at
//   a time (a picture, still or animated, beside the module's text), turned
//   every 8 seconds, by five round numbered buttons, or by a click on the
//   left (previous) or right (next) part of the page;
// - results form (no pages): what was read from each wheel, on the car
//   picture (WheelType 0 to 3) or, for vehicles found by OE part number
//   (WheelType 4), as a table whose header boxes switch the units of the ID,
//   pressure and temperature columns.
//
// Both forms have the tab-like top buttons and the bottom buttons of the
// first screen. Units are for display only: the module sends hexadecimal IDs,
// kPa and degrees Celsius; the view shows the technician's preferred units.
//
// Replies: a top button checked, a bottom button clicked, a wheel button
// checked or a table row clicked (Action 4), the back button (Action 5).
//
// The results form also has the program's own "Report" button at the left of
// the module's bottom buttons: it sends nothing to the module and asks for
// the service report of the diagnosis (SignalOpenReport).
#pragma once

#include "DiagBaseView.h"

#include <QCursor>
#include <QList>
#include <QModelIndex>
#include <QMutex>
#include <QPointer>
#include <QRect>

class ActivateInfoModel;
class CarWidget_RE;
class ComboBox;
class KSTableView;
class PushButton;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QMovie;
class QRadioButton;
class QTimer;
class QVBoxLayout;
class RadioButton;

class SensorActivateView : public DiagBaseView {
    Q_OBJECT

public:
    static constexpr int kPageIntervalMs = 8000;
    // The guide has at most this many pages, one numbered button each.
    static constexpr int kPageCount = 5;
    static constexpr int kOeWheelType = 4;

    explicit SensorActivateView(QWidget* parent = nullptr);
    ~SensorActivateView() override;

    // Shows a screen of the module; the first one decides the top and bottom buttons.
    void OnUpdateData(const UIBaseData& record) override;

    // Guide form.
    QLabel* PictureLabel() const { return pictureLabel_; }
    QLabel* TextLabel() const { return textLabel_; }
    QMovie* Animation() const { return animation_; }
    QList<QRadioButton*> PageButtons() const { return pageButtons_; }
    QTimer* PageTimer() const { return pageTimer_; }
    // The page the next automatic change shows, counted from 0.
    int NextPageIndex() const { return nextPage_; }
    QCursor PreviousPageCursor() const { return previousCursor_; }
    QCursor NextPageCursor() const { return nextCursor_; }
    QRect LeftRegion() const { return leftRect_; }
    QRect RightRegion() const { return rightRect_; }
    bool ShowsResults() const { return results_; }

    // Results form.
    CarWidget_RE* Car() const { return car_; }
    QLabel* TirePicture() const { return tireLabel_; }
    QLabel* SignalPicture() const { return signalLabel_; }
    ComboBox* IdBox() const { return idBox_; }
    ComboBox* PressureBox() const { return pressureBox_; }
    ComboBox* TemperatureBox() const { return temperatureBox_; }
    // The five header cells in order: ID box, pressure box, frequency, temperature box, battery.
    QList<QWidget*> HeaderCells() const { return headerCells_; }
    KSTableView* Table() const { return table_; }
    ActivateInfoModel* Model() const { return model_; }

    QList<RadioButton*> TopButtons() const { return topButtons_; }
    QList<PushButton*> BottomButtons() const { return bottomButtons_; }
    // Shown with the results form only.
    PushButton* ReportButton() const { return reportButton_; }

signals:
    void SignalOpenReport();

public slots:
    void OnBackBtnClicked() override;
    void OnWheelClicked(int id);
    void OnTipsBtnClicked(bool checked);
    void OnListItemClicked(const QModelIndex& index);
    // The slots of the header boxes, with the chosen unit's key (SensorUnits.h).
    void OnSensorIdFormatChanged(const QString& text);
    void OnPresstureUintChanged(const QString& text);
    void OnTemperatureUintChanged(const QString& text);
    // Shows the next page (or, right after a click in the left region, the previous one).
    void OnTimeOut();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void BuildGuide();
    void RemoveGuide();
    void BuildButtons();
    void ShowResults();
    void ShowCar();
    void ShowTable();
    void BuildHeader();
    void ApplyUnitPreferences();
    // Converts one column of every row from the unit last applied to text.
    void ConvertColumn(QString* lastApplied, const QString& text, std::string ActivateWheelItem::*field);
    void ShowRows();
    void ShowPicture(const QString& path);

    ActiveSensorInfo record_;
    bool firstUpdate_ = true;
    bool results_ = false;

    QHBoxLayout* topRow_ = nullptr;
    QHBoxLayout* contentRow_ = nullptr;
    QHBoxLayout* lowerRow_ = nullptr;
    QList<RadioButton*> topButtons_;
    QList<PushButton*> bottomButtons_;
    PushButton* reportButton_ = nullptr;

    // Guide form.
    QLabel* pictureLabel_ = nullptr;
    QLabel* textLabel_ = nullptr;
    QMovie* animation_ = nullptr;
    QString animationFile_;
    QList<QRadioButton*> pageButtons_;
    QButtonGroup* pageGroup_ = nullptr;
    QLabel* lineLeft_ = nullptr;
    QLabel* lineRight_ = nullptr;
    QTimer* pageTimer_ = nullptr;
    int nextPage_ = 1;
    bool forward_ = true;
    QCursor previousCursor_;
    QCursor nextCursor_;
    QRect leftRect_;
    QRect rightRect_;
    QMutex pageMutex_;

    // Results form.
    CarWidget_RE* car_ = nullptr;
    QLabel* tireLabel_ = nullptr;
    QLabel* signalLabel_ = nullptr;
    QVBoxLayout* tableBox_ = nullptr;
    QList<QWidget*> headerCells_;
    ComboBox* idBox_ = nullptr;
    ComboBox* pressureBox_ = nullptr;
    ComboBox* temperatureBox_ = nullptr;
    KSTableView* table_ = nullptr;
    ActivateInfoModel* model_ = nullptr;
    QString idUnit_;
    QString pressureUnit_;
    QString temperatureUnit_;
    int selectedRow_ = 0;
};

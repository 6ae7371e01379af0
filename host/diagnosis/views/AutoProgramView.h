// The page of the programming screen for IDs the device creates: up to
// sixteen sensors programmed at once, their new IDs in a 4 x 4 grid (row by
// row), beside a picture of several sensors. The grid is for reading only.
#pragma once

#include <QStringList>
#include <QWidget>

class AutoProgramDelegate;
class AutoProgramModel;
class KSTableView;
class QLabel;

class AutoProgramView : public QWidget {
    Q_OBJECT

public:
    explicit AutoProgramView(QWidget* parent);

    // Shows the created IDs (hexadecimal, as the module sends them) in the preferred base.
    void SetAutomaticIds(const QStringList& ids);

    QLabel* HintLabel() const { return hintLabel_; }
    QLabel* PictureLabel() const { return pictureLabel_; }
    QLabel* CaptionLabel() const { return captionLabel_; }
    KSTableView* Table() const { return table_; }
    AutoProgramModel* Model() const { return model_; }

private:
    QLabel* hintLabel_ = nullptr;
    QLabel* pictureLabel_ = nullptr;
    QLabel* captionLabel_ = nullptr;
    KSTableView* table_ = nullptr;
    AutoProgramModel* model_ = nullptr;
    AutoProgramDelegate* delegate_ = nullptr;
};

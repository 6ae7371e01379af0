// The favourites module window of the home window's "COLLECT" entry: a stack
// window whose only page is the CollectionView. Backing out of that page does
// nothing (close mode 3). The page's request to restart a diagnosis on a
// stored vehicle leaves the window as its SignalStartHistoryDiagnosis, a
// card's request for its service report as SignalOpenReport.
#pragma once

#include "CollectionInfo.h"
#include "StackWindow.h"
#include "StdStringMetaType.h"

#include <string>

class CollectionView;

class CollectionWindow : public StackWindow {
    Q_OBJECT
public:
    static constexpr int kCloseMode = 3;

    explicit CollectionWindow(QWidget* parent);

    CollectionView* View() const { return view_; }

signals:
    // The stored-vehicle JSON of the card clicked (CollectionInfo::ToHistoryJson).
    void SignalStartHistoryDiagnosis(std::string data);
    void SignalOpenReport(const CollectionInfo& vehicle);

private:
    CollectionView* view_ = nullptr;
};

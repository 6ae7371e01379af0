#include "CollectionWindow.h"

#include "CollectionView.h"

CollectionWindow::CollectionWindow(QWidget* parent) : StackWindow(parent, kCloseMode) {
    view_ = new CollectionView(this);
    PushView(view_);
    connect(view_, &CollectionView::SignalStartHistoryDiagnosis, this,
            &CollectionWindow::SignalStartHistoryDiagnosis);
    connect(view_, &CollectionView::SignalOpenReport, this, &CollectionWindow::SignalOpenReport);
    // Now that the page has its window, it names the window's (hidden) title bar too.
    view_->RetranslateUi();
}

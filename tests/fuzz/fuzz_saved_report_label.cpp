// The report page's label of a saved report (ReportView::SavedReportLabel) on
// arbitrary file names: whatever lies in the reports folder is listed without
// a crash, and a name that is no report name comes back as it is.
#include "ReportView.h"

#include <QFileInfo>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    if (name.contains(QLatin1Char('/'))) return 0;
    const QString path = QStringLiteral("/reports/") + name + QStringLiteral(".pdf");
    const QString label = ReportView::SavedReportLabel(path);
    // A label is never empty for a name that is not; it is the name, or the
    // name's 15 characters of time written out in 20 with what follows kept.
    const QString base = QFileInfo(path).completeBaseName();
    if (!base.isEmpty() && label.isEmpty()) std::abort();
    if (label.size() > base.size() + 5) std::abort();
    return 0;
}

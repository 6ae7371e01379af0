// Pictures of the service report page and the settings list as a technician
// sees them, for looking at by eye: run on a display of the size to judge
// (Xvfb at 1920x1080 or 1366x768) with the program's style sheet, example shop
// details and a logo, in a temporary application directory.
//
//   report_setting_shots OUT_DIR   writes OUT_DIR/{list,report,report-empty,file-dialog}-WxH.png
#include "AppPaths.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ReportSettingView.h"
#include "SessionBus.h"
#include "SettingsButton.h"
#include "SettingsView.h"
#include "SettingsWindow.h"
#include "ShopLogo.h"
#include "Skin.h"
#include "UIAdapter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// A made-up shop logo: an orange tyre and the shop's initials on white.
QString MakeLogo(const QString& folder) {
    QImage image(900, 360, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(237, 89, 49), 40));
    painter.drawEllipse(QPointF(180, 180), 130, 130);
    painter.setPen(QColor(25, 25, 28));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(150);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(360, 0, 540, 360), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("RM"));
    painter.end();
    const QString path = folder + QStringLiteral("/source-logo.png");
    image.save(path);
    return path;
}

bool Save(QWidget* host, const QString& outDir, const QString& name) {
    QTest::qWait(200);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QString path =
        QStringLiteral("%1/%2-%3x%4.png").arg(outDir, name).arg(screen.width()).arg(screen.height());
    const bool saved = host->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    RunWithoutSessionBus();
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: report_setting_shots OUT_DIR\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    QTemporaryDir appDir;
    SetAppRootDirOverride(appDir.path());
    // The file dialog starts in the home folder when there is no pictures folder.
    qputenv("HOME", appDir.path().toLocal8Bit());
    application.setStyleSheet(ReadStyleSheet());

    UIAdapter* ui = UIAdapter::instance();
    QWidget host;
    host.setObjectName(QStringLiteral("Host"));
    host.setAttribute(Qt::WA_StyledBackground);
    host.setStyleSheet(QStringLiteral("QWidget#Host{background:#101013;}"));
    host.resize(ui->WindowSize().width() - ui->LayoutSize(QStringLiteral("right_width")),
                ui->WindowSize().height());
    auto* window = new SettingsWindow(&host);
    host.show();

    bool ok = true;
    window->FirstView()->Rows().at(4)->click();
    ok &= Save(&host, outDir, QStringLiteral("report-empty"));
    window->Back();

    using namespace PreferenceKeys;
    SetPreference(QString::fromLatin1(kReportShopName),
                  QStringLiteral("Reifen Müller GmbH – Reifen, Räder & TPMS-Service"));
    SetPreference(QString::fromLatin1(kReportShopAddress),
                  QStringLiteral("Hauptstraße 125\n70173 Stuttgart\nDeutschland"));
    SetPreference(QString::fromLatin1(kReportShopPhone), QStringLiteral("+49 711 123 456 78"));
    SetPreference(QString::fromLatin1(kReportTechnician), QStringLiteral("Jonas Weber"));
    ShopLogo::Store(MakeLogo(appDir.path()));
    // The list reads the values when it is shown again.
    window->FirstView()->hide();
    window->FirstView()->show();
    ok &= Save(&host, outDir, QStringLiteral("list"));
    window->FirstView()->Rows().at(4)->click();
    auto* page = qobject_cast<ReportSettingView*>(window->CurrentView());
    if (page != nullptr) page->PhoneEntry()->setFocus();
    ok &= Save(&host, outDir, QStringLiteral("report"));

    // The file dialog of "Choose…", over the page, pictured and cancelled from inside its loop.
    if (page != nullptr) {
        QTimer::singleShot(500, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(widget);
                if (dialog == nullptr || !dialog->isVisible()) continue;
                QTest::qWait(300);
                ok &= Save(dialog, outDir, QStringLiteral("file-dialog"));
                dialog->reject();
            }
        });
        page->ChooseLogoButton()->click();
    }
    return ok ? 0 : 1;
}

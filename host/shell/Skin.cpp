/*
 * Switches the program's resources between the built-in bundle and an external skin file. It reads
 * the global style sheet from whichever bundle is registered and builds the list scroll-bar style
 * from screen sizes. LoadSkin must run before ReadStyleSheet for the style sheet to come from the
 * skin.
 */
#include "Skin.h"

#include "Trace.h"
#include "UIAdapter.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>

// Outside any namespace: the macros declare the bundle's initialisers where they are used.
static void UnregisterBuiltInResources() {
    Q_CLEANUP_RESOURCE(resources);
}

static void RegisterBuiltInResources() {
    Q_INIT_RESOURCE(resources);
}

bool LoadSkin(const QString& appDir) {
    const QString path = appDir + QStringLiteral("/niks/niks.rcc");
    if (!QFileInfo(path).isFile()) return false;
    if (!QResource::registerResource(path, QString())) return false;
    // The built-in resources are dropped only after the skin has registered, so a missing or
    // unreadable skin file leaves them in use.
    UnregisterBuiltInResources();
    QLM_TRACE(QString::fromUtf8("skin.rcc 加载成功"));
    return true;
}

QString ReadStyleSheet() {
    QFile file(QStringLiteral(":/Resources/qss/style.qss"));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

void RestoreBuiltInResources() {
    RegisterBuiltInResources();
}

QString ListScrollBarStyle() {
    UIAdapter* ui = UIAdapter::instance();
    // %1 is the bar width and both %2 are the corner radius; a space_10 of 10 gives width:10px.
    return QStringLiteral("QScrollBar{background:rgb(25,25,28); width:%1px; border-radius:%2px;border: none;}"
                          "QScrollBar::handle{background:#dbdbdb; border-radius:%2px;}"
                          "QScrollBar::handle:hover{background:#ED5931;}QScrollBar::add-line{border: none;}"
                          "QScrollBar::sub-line{border: none;}QScrollBar::add-page, "
                          "QScrollBar::sub-page{background: none;}")
        .arg(ui->LayoutSize(QStringLiteral("space_10")))
        .arg(ui->LayoutSize(QStringLiteral("space_5")));
}

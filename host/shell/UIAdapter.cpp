/*
 * Turns design values into sizes and fonts for the actual screen: the constructor fixes one scale
 * factor, and every getter multiplies a table value or a design size by it through Scaled.
 * instance builds one adapter from the primary screen's geometry, and the compiled table is
 * registered before the config reads it.
 */
#include "UIAdapter.h"

#include "Trace.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

// The scaling table is compiled into the qlm_host_resources library; naming
// its initialiser here keeps the linker from dropping it. (Outside any
// namespace: the macro declares the initialiser where it is used.)
static void InitResources() {
    // The static initialiser runs once per process, however many adapters are built.
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

namespace {

int Truncated(float value) {
    return static_cast<int>(value);
}

}  // namespace

UIAdapter* UIAdapter::instance() {
    static UIAdapter* adapter = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // With no primary screen the size is 0x0, so the scale is 0, every scaled size is 0, and
        // the fonts keep their default pixel size.
        return new UIAdapter(screen != nullptr ? screen->geometry().size() : QSize(0, 0));
    }();
    return adapter;
}

UIAdapter::UIAdapter(const QSize& screenSize, const QString& configPath)
    : config_((InitResources(), configPath)), screenSize_(screenSize) {
    horizontalFactor_ = static_cast<float>(screenSize_.width() / 1920.0);
    verticalFactor_ = static_cast<float>(screenSize_.height() / 1080.0);
    // The smaller factor keeps design layouts inside the screen: 1366x768 gives 0.7115 and 0.7111,
    // so the scale is 0.7111 and Scaled(24) = 17.07, truncated to 17.
    scale_ = verticalFactor_ <= horizontalFactor_ ? verticalFactor_ : horizontalFactor_;
    QLM_TRACE("UIAdapter::UIAdapter");
    QLM_TRACE("_scale_size = ", scale_);
}

int UIAdapter::Scaled(int value) const {
    return Truncated(static_cast<float>(value) * scale_);
}

int UIAdapter::LayoutSize(const QString& key) const {
    return Scaled(config_.GetInt({QStringLiteral("layout_size"), key}));
}

int UIAdapter::PaddingHor() {
    // -1 marks the value as not read yet.
    if (paddingHor_ < 0) paddingHor_ = LayoutSize(QStringLiteral("padding_hor"));
    return paddingHor_;
}

QFont UIAdapter::Font(const QString& key) const {
    QFont font(QString::fromLatin1(kFontFamily));
    const int pixels = Scaled(config_.GetInt({QStringLiteral("font_size"), key}));
    // Qt ignores a pixel size below 1 anyway; skipping it saves a warning per call.
    if (pixels > 0) font.setPixelSize(pixels);
    return font;
}

QFont UIAdapter::FontPixels(int pixels) const {
    QFont font(QString::fromLatin1(kFontFamily));
    const int scaled = Scaled(pixels);
    if (scaled > 0) font.setPixelSize(scaled);
    font.setWeight(QFont::Normal);
    return font;
}

QSize UIAdapter::WindowSize() const {
    return QSize(Scaled(designWindowSize_.width()), Scaled(designWindowSize_.height()));
}

QSize UIAdapter::PictureSize(const QSize& size) const {
    // Uses the screen size, not scale_: on 1920x1080 both factors are 2/3, so 300x150 becomes
    // 200x100.
    const double factor = std::min(screenSize_.width() / 2880.0, screenSize_.height() / 1620.0);
    return QSize(static_cast<int>(std::lround(size.width() * factor)),
                 static_cast<int>(std::lround(size.height() * factor)));
}

// Every size and font of the host, scaled from the 1920x1080 design screen to
// the actual one.
//
// The design values come from the scaling table ":/Resources/Config/AppConfig.json"
// (see AppConfig.h) by key. The scale is the smaller of screen width / 1920 and
// screen height / 1080, taken once from the primary screen when the adapter is
// first used and never re-read; the operating system's DPI setting plays no
// part. Views take their sizes only from here: LayoutSize("title_height"),
// Font("font_size_24"), WindowSize().
#pragma once

#include "AppConfig.h"

#include <QFont>
#include <QSize>
#include <QString>

class UIAdapter {
public:
    static constexpr char kConfigPath[] = ":/Resources/Config/AppConfig.json";
    static constexpr char kFontFamily[] = "Microsoft YaHei";

    // The process-wide adapter for the primary screen, created on first call.
    // Needs a QGuiApplication.
    static UIAdapter* instance();

    // An adapter for a given screen size (the program uses instance()).
    explicit UIAdapter(const QSize& screenSize, const QString& configPath = QString::fromLatin1(kConfigPath));
    virtual ~UIAdapter() = default;

    UIAdapter(const UIAdapter&) = delete;
    UIAdapter& operator=(const UIAdapter&) = delete;

    // value x scale, truncated toward zero.
    int Scaled(int value) const;
    // "layout_size"/key of the table, scaled.
    int LayoutSize(const QString& key) const;
    // LayoutSize("padding_hor"), computed on first call.
    int PaddingHor();
    // Design family, pixel size "font_size"/key of the table, scaled.
    QFont Font(const QString& key) const;
    // Design family, the given pixel size scaled, normal weight.
    QFont FontPixels(int pixels) const;

    float Scale() const { return scale_; }
    QSize ScreenSize() const { return screenSize_; }
    // The 1200x800 design main window, scaled.
    QSize WindowSize() const;
    // A size drawn for a 2880x1620 screen, fitted to this one (rounded).
    QSize PictureSize(const QSize& size) const;

private:
    AppConfig config_;
    QSize designWindowSize_{1200, 800};
    QSize screenSize_;
    float horizontalFactor_ = 0.0f;
    float verticalFactor_ = 0.0f;
    float scale_ = 0.0f;
    int paddingHor_ = -1;
};

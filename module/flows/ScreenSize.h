// The primary screen's size in pixels, from the platform.
//
// Windows asks the system; elsewhere the host, which owns the window system,
// passes the size in the environment variable QLM4800_SCREEN_SIZE
// ("WIDTHxHEIGHT", for example "1920x1080") before it loads the module.
#pragma once

struct ScreenSize {
    int width;
    int height;
};

// Used when the platform gives no usable size.
constexpr ScreenSize kDefaultScreenSize{1920, 1080};

ScreenSize PrimaryScreenSize();

/*
 * Asks the system for the primary screen's width and height; a side of zero or less gives the
 * default.
 */
#include "ScreenSize.h"

#include <windows.h>

ScreenSize PrimaryScreenSize() {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    if (width <= 0 || height <= 0) return kDefaultScreenSize;
    return {width, height};
}

/*
 * Computes the styled-text scale from the screen size, using whichever dimension limits a 1920 x
 * 1080 fit, and scales pixel sizes by it.
 */
#include "DisplayScale.h"

float DisplayScaleFor(int width, int height) {
    if (static_cast<float>(width) / 1920.0f >= static_cast<float>(height) / 1080.0f) {
        return static_cast<float>(static_cast<double>(4LL * height / 3) / 1080.0);
    }
    return static_cast<float>(static_cast<double>(4LL * width / 3) / 1920.0);
}

int ScaledPixels(int size, float scale) {
    return static_cast<int>(static_cast<float>(size) * scale);
}

// The display scale of the styled texts, and pixel sizes scaled by it.
#pragma once

// The scale of a screen of width x height pixels: with w / 1920 >= h / 1080
// (as floats) it is floor(4h / 3) / 1080, otherwise floor(4w / 3) / 1920.
// A 1920 x 1080 screen gives 1.3333.
float DisplayScaleFor(int width, int height);

// size times scale, truncated toward zero.
int ScaledPixels(int size, float scale);

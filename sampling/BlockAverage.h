// Block means of the grab: the colour of one pixel, or the mean of the
// 3 x 3 or 5 x 5 block centred on the pointer.
#pragma once

#include "color/PixelBuffer.h"

// Averaging modes as the menu and the stored settings number them.
enum AverageMode : int { kAverageOff = 0, kAverage3x3 = 1, kAverage5x5 = 2 };

// Side of the block a mode samples: 3, 5, or 1 for off and for any value
// that is not a known mode.
int AverageBlockSize(int average);

// The mean of every pixel of `block`: each channel summed in 32 bits and
// divided by the pixel count with integer division, which truncates (eight
// black pixels and one white give 255 div 9 = 28). An empty block is black.
TColor AverageOfBlock(const PixelBuffer& block);

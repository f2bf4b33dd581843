// Where a view's picture lies in the screen's own pixels. The window is laid
// out in device-independent pixels and the screen shows each of them as
// `ratio` x `ratio` device pixels; the wheel, the gradient bars and the
// magnifier are drawn one picture pixel per device pixel, so their pictures
// are as large as the device pixels their views cover.
#pragma once

struct DeviceSpan {
  int start = 0;   // first device pixel, counted from the window's origin
  int length = 0;  // device pixels covered
};

// A view along one axis: its logical edges `start` and `start + length` in
// its window, scaled by `ratio`, each rounded to the nearest device pixel
// (halves up). At ratio 1 it is the logical span itself.
DeviceSpan DeviceSpanOf(int start, int length, double ratio);

// The picture pixel under `position` (logical, relative to the view) of a
// view whose logical edge lies at `start` in its window. The caller clamps
// it to the picture where it must.
int DevicePixelAt(double position, int start, double ratio);

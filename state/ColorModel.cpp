#include "state/ColorModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "state/ChannelRules.h"

namespace {

using E = ColorEntry;
using G = ControlGroup;
using L = LastColorRule;
using S = ColorSource;

// Which setter each source goes through, which group keeps what the user
// left in it, whether the colour it replaces can be undone, and what it does
// to `lastcolor`. Only discrete actions are undoable (a button, a pick, a
// list choice, a typed code); slider and box changes, the colours a running
// grab takes and drags after the press are not. Changes made in the channel
// controls, the samples of a grab and a slot press set `lastcolor`; the other
// outside changes leave it.
constexpr SourceRule kRules[] = {
    {S::Start, "start", E::Colour, G::None, false, L::Keep},
    {S::RgbEdits, "RGB boxes", E::Rgb, G::RgbEdits, false, L::Before},
    {S::RgbSliders, "RGB sliders", E::Rgb, G::RgbSliders, false, L::Before},
    {S::HsvEdits, "HSV boxes", E::Hsv, G::HsvEdits, false, L::Before},
    {S::HsvSliders, "HSV sliders", E::Hsv, G::HsvSliders, false, L::Before},
    {S::Brightness, "brightness slider", E::Brightness, G::None, false, L::Before},
    {S::AlphaEdit, "alpha box", E::Alpha, G::None, false, L::Before},
    {S::AlphaSlider, "alpha slider", E::Alpha, G::None, false, L::Before},
    {S::Opaque, "opaque", E::Opaque, G::None, false, L::Before},
    {S::WheelPress, "wheel press", E::Hsv, G::None, true, L::BeforeUnlessMoved},
    {S::WheelDrag, "wheel drag", E::Hsv, G::None, false, L::BeforeUnlessMoved},
    {S::MagnifierPress, "magnifier press", E::Colour, G::None, true, L::Before},
    {S::MagnifierDrag, "magnifier drag", E::Colour, G::None, false, L::Before},
    {S::GrabStep, "grab step", E::Colour, G::None, false, L::Before},
    {S::PaletteSlot, "palette slot", E::Colour, G::None, true, L::Before},
    {S::PaletteMenu, "palette menu", E::Colour, G::None, false, L::Keep},
    {S::NameList, "name list", E::Colour, G::None, true, L::Keep},
    {S::TypedCode, "typed code", E::Code, G::None, true, L::Keep},
    {S::Invert, "invert", E::Colour, G::None, true, L::Keep},
    {S::Random, "random", E::Colour, G::None, true, L::Keep},
    {S::Dialog, "dialog", E::Colour, G::None, true, L::Keep},
    {S::Portal, "portal", E::Colour, G::None, true, L::Keep},
    {S::CommandLine, "command line", E::Colour, G::None, false, L::Keep},
    {S::Undo, "undo", E::History, G::None, false, L::Keep},
    {S::Redo, "redo", E::History, G::None, false, L::Keep},
    {S::GrabCancel, "grab cancelled", E::History, G::None, false, L::Keep},
    {S::Record, "record", E::History, G::None, false, L::Keep},
};

// RuleOf finds a row by its place.
constexpr bool InSourceOrder() {
  for (std::size_t i = 0; i < std::size(kRules); ++i)
    if (static_cast<std::size_t>(kRules[i].source) != i) return false;
  return static_cast<std::size_t>(S::Record) + 1 == std::size(kRules);
}
static_assert(InSourceOrder(), "one row per source, in the order of ColorSource");

int Cut(int value, int max) { return std::clamp(value, 0, max); }

bool SameHistory(const TColorHistory& a, const TColorHistory& b) {
  return a.undocolor() == b.undocolor() && a.redocolor() == b.redocolor();
}

}  // namespace

std::span<const SourceRule> SourceRules() { return kRules; }

const SourceRule& RuleOf(ColorSource source) { return SourceRules()[static_cast<std::size_t>(source)]; }

HsvValues HsvOf(TColor colour) {
  const TColor c = ColorToRGB(colour);
  double h = 0, s = 0, v = 0;
  RGBToHSV(GetRValue(c), GetGValue(c), GetBValue(c), h, s, v);
  return {static_cast<int>(RoundHalfEven(h)), static_cast<int>(RoundHalfEven(s)),
          static_cast<int>(RoundHalfEven(v))};
}

int ColorState::brightness() const { return BrightnessOf(red(), green(), blue()); }

ColorModel::ColorModel(TColor colour) {
  state_.colour = colour;
  state_.hsv = HsvOf(colour);
}

void ColorModel::addListener(Listener listener) { listeners_.push_back(std::move(listener)); }

// Checks that `source` goes through `entry`, records for undo when its rule
// says so, and starts the next state from the current one.
ColorModel::Change ColorModel::begin(ColorSource source, ColorEntry entry) {
  const SourceRule& rule = RuleOf(source);
  if (rule.entry != entry)
    throw std::invalid_argument(std::string("a change from the ") + rule.name + " cannot be made this way");
  Change change{state_, false};
  change.next.source = source;
  if (rule.recordsFirst) {
    const TColorHistory before = history_;
    history_.setnewcolor(state_.colour);
    change.history = !SameHistory(before, history_);
  }
  return change;
}

void ColorModel::commit(Change change) {
  ColorState& next = change.next;
  switch (RuleOf(next.source).last) {
    case LastColorRule::Keep:
      break;
    case LastColorRule::Before:
      next.lastcolor = state_.colour;
      break;
    case LastColorRule::BeforeUnlessMoved:
      next.lastcolor = next.hsv.h != state_.hsv.h || next.hsv.s != state_.hsv.s ? next.colour : state_.colour;
      break;
  }
  unsigned changed = 0;
  if (next.colour != state_.colour) changed |= kColourChanged;
  if (next.alpha != state_.alpha) changed |= kAlphaChanged;
  if (next.hsv != state_.hsv) changed |= kHsvChanged;
  if (next.lastcolor != state_.lastcolor) changed |= kLastColorChanged;
  if (change.history) changed |= kHistoryChanged;
  if (changed == 0) return;
  next.changed = changed;
  state_ = next;
  const ColorState shown = state_;  // a listener may change the model again
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i](shown, shown.source);
}

void ColorModel::setRgb(int r, int g, int b, ColorSource source) {
  Change change = begin(source, ColorEntry::Rgb);
  change.next.colour = RGBToColor(Cut(r, 255), Cut(g, 255), Cut(b, 255));
  change.next.hsv = HsvOf(change.next.colour);
  commit(change);
}

void ColorModel::setHsv(int h, int s, int v, ColorSource source) {
  Change change = begin(source, ColorEntry::Hsv);
  const HsvValues hsv{Cut(h, 360), Cut(s, 255), Cut(v, 255)};
  int r = 0, g = 0, b = 0;
  HSVToRGB(hsv.h, hsv.s, hsv.v, r, g, b);
  change.next.colour = RGBToColor(r, g, b);
  change.next.hsv = hsv;
  commit(change);
}

void ColorModel::setBrightness(int br) {
  Change change = begin(ColorSource::Brightness, ColorEntry::Brightness);
  int r = state_.red(), g = state_.green(), b = state_.blue();
  ApplyBrightness(r, g, b, Cut(br, 255));
  change.next.colour = RGBToColor(r, g, b);
  change.next.hsv = HsvOf(change.next.colour);
  commit(change);
}

void ColorModel::setAlpha(int alpha, ColorSource source) {
  Change change = begin(source, ColorEntry::Alpha);
  change.next.alpha = Cut(alpha, 255);
  // The colour is refreshed from its red, green and blue.
  change.next.hsv = HsvOf(state_.colour);
  commit(change);
}

void ColorModel::makeOpaque() {
  Change change = begin(ColorSource::Opaque, ColorEntry::Opaque);
  ColorState& next = change.next;
  if (next.alpha != 255) {
    next.alpha = 255;
    next.hsv = HsvOf(state_.colour);  // as any change of the alpha does
  }
  int r = 0, g = 0, b = 0;
  HSVToRGB(next.hsv.h, next.hsv.s, next.hsv.v, r, g, b);
  next.colour = RGBToColor(r, g, b);
  commit(change);
}

void ColorModel::setColor(TColor colour, ColorSource source) {
  Change change = begin(source, ColorEntry::Colour);
  change.next.colour = colour;
  change.next.hsv = HsvOf(colour);
  commit(change);
}

void ColorModel::applyCode(TColor colour, std::optional<int> alpha) {
  Change change = begin(ColorSource::TypedCode, ColorEntry::Code);
  if (alpha && Cut(*alpha, 255) != state_.alpha) {
    // The new alpha takes effect first, as a change of its own to the colour
    // still current.
    change.next.alpha = Cut(*alpha, 255);
    change.next.lastcolor = state_.colour;
  }
  change.next.colour = colour;
  change.next.hsv = HsvOf(colour);
  commit(change);
}

void ColorModel::record() {
  Change change = begin(ColorSource::Record, ColorEntry::History);
  const TColorHistory before = history_;
  history_.setnewcolor(state_.colour);
  change.history = !SameHistory(before, history_);
  commit(change);
}

void ColorModel::cancelTo(TColor colour, const TColorHistory& history) {
  Change change = begin(ColorSource::GrabCancel, ColorEntry::History);
  change.history = !SameHistory(history_, history);
  history_ = history;
  change.next.colour = colour;
  change.next.hsv = HsvOf(colour);
  commit(change);
}

void ColorModel::undo() {
  stepTo(ColorSource::Undo, history_.undo(state_.colour));  // records the colour for redo
}

void ColorModel::redo() {
  stepTo(ColorSource::Redo, history_.redo(state_.colour));  // records the colour for undo
}

void ColorModel::stepTo(ColorSource source, std::optional<TColor> colour) {
  if (!colour) return;
  Change change = begin(source, ColorEntry::History);
  change.history = true;
  change.next.colour = *colour;
  change.next.hsv = HsvOf(*colour);
  commit(change);
}

// The current colour and everything that travels with it: the alpha, the
// hue, saturation and value as the user left them, the colour before the
// latest change, the undo history, and where the latest change came from.
// It holds no controls and draws nothing; views read its state and call its
// setters. Platform-free.
//
// Every setter names its source. A setter that changes nothing does nothing;
// otherwise it notifies every listener once with the new state and the
// source. Which sources record the colour they replace for undo, and which
// set `lastcolor`, is one table (SourceRules), so a new way of setting the
// colour is one row.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "color/HSVLibrary.h"
#include "state/ColorHistory.h"

// Where a change came from.
enum class ColorSource {
  Start,        // the colour the window starts with (no change of its own)
  RgbEdits,     // the red, green and blue boxes
  RgbSliders,   // the red, green and blue sliders
  HsvEdits,     // the hue, saturation and value boxes
  HsvSliders,   // the hue, saturation and value sliders
  Brightness,   // the brightness slider (instead of alpha)
  AlphaEdit,    // the alpha box
  AlphaSlider,  // the alpha slider
  Opaque,       // alpha back to 255 and the colour anew from the HSV values (layouts, alpha mode off)
  WheelPress,   // a left press on the colour wheel
  WheelDrag,    // the wheel dragged with the button held
  MagnifierPress,
  MagnifierDrag,
  GrabStep,     // one sample while the grab button is held
  PaletteSlot,  // a left press on a palette slot
  PaletteMenu,  // "Set as Background Color" of the palette menu
  NameList,     // an entry chosen in the name list
  TypedCode,    // Set, or Enter in the code box
  Invert,
  Random,
  Dialog,  // the colour dialog, confirmed
  Portal,  // the desktop's colour picker
  CommandLine,
  Undo,
  Redo,
  GrabCancel,  // Escape during a grab: colour and history as before its press
  Record,      // the current colour recorded for undo, nothing else changed
};

// The control group a change was typed or dragged in: the one group the
// refresh that follows leaves as the user left it (a number being typed
// stays "007", a dragged hue slider stays where it is). Every other group
// shows the state.
enum class ControlGroup { None, RgbEdits, RgbSliders, HsvEdits, HsvSliders };

// The setter a source goes through.
enum class ColorEntry { None, Rgb, Hsv, Brightness, Alpha, Opaque, Colour, Code, History };

// What happens to `lastcolor` on a change.
enum class LastColorRule {
  Keep,    // left as it was
  Before,  // the colour before the change
  // The colour before the change, unless the hue or saturation moved: the
  // wheel moves those sliders one by one, and each move is a change of its
  // own, so the last one starts from the colour the earlier ones made.
  BeforeUnlessMoved,
};

struct SourceRule {
  ColorSource source;
  const char* name;
  ColorEntry entry;
  ControlGroup kept;  // not rewritten by the refresh that follows
  bool recordsFirst;  // records the colour it replaces for undo
  LastColorRule last;
};

// One row per source, in the order of ColorSource.
std::span<const SourceRule> SourceRules();
const SourceRule& RuleOf(ColorSource source);

struct HsvValues {
  int h = 0;  // 0..360
  int s = 0;  // 0..255
  int v = 0;  // 0..255
  friend bool operator==(const HsvValues&, const HsvValues&) = default;
};

// The HSV values a colour's red, green and blue give, each rounded half to even.
HsvValues HsvOf(TColor colour);

// What a change altered, as bits of ColorState::changed.
enum ColorChange : unsigned {
  kColourChanged = 1,
  kAlphaChanged = 2,
  kHsvChanged = 4,
  kLastColorChanged = 8,
  kHistoryChanged = 16,
};

struct ColorState {
  TColor colour = 0;
  int alpha = 255;  // 0..255, not part of the colour
  // What the HSV boxes and sliders show. It follows the colour, except after
  // a change made in HSV, which keeps the values as given even where the
  // colour would give others (the hue of a grey).
  HsvValues hsv;
  // The colour before the latest change that set it (see LastColorRule).
  // The gradient bars and the wheel are redrawn only when it differs from
  // the colour, or when they show another colour.
  TColor lastcolor = 0;
  ColorSource source = ColorSource::Start;  // of the latest change
  unsigned changed = 0;                     // ColorChange bits of the latest change

  int red() const { return GetRValue(ColorToRGB(colour)); }
  int green() const { return GetGValue(ColorToRGB(colour)); }
  int blue() const { return GetBValue(ColorToRGB(colour)); }
  // Where the brightness slider stands for this colour.
  int brightness() const;
};

class ColorModel {
 public:
  using Listener = std::function<void(const ColorState&, ColorSource)>;

  // The colour the window starts with; the HSV values follow it, the alpha
  // is 255, `lastcolor` 0 and both histories empty.
  explicit ColorModel(TColor colour = 0);

  const ColorState& state() const { return state_; }
  const TColorHistory& history() const { return history_; }
  void addListener(Listener listener);

  // Channel values; each is cut to its range (0..255, hue 0..360). The
  // source must be one whose entry is Rgb or Hsv.
  void setRgb(int r, int g, int b, ColorSource source);
  void setHsv(int h, int s, int v, ColorSource source);
  // Moves red, green and blue towards the brightness `br` (0..255).
  void setBrightness(int br);
  // The alpha (cut to 0..255); the HSV values follow the colour again.
  void setAlpha(int alpha, ColorSource source);
  // Alpha 255, then the colour anew from the HSV values.
  void makeOpaque();
  // A colour from anywhere else (grab, slot, list, buttons, ...).
  void setColor(TColor colour, ColorSource source);
  // A typed code: its colour and, for notations that carry one, its alpha.
  void applyCode(TColor colour, std::optional<int> alpha);

  // The undo history. Undo and redo do nothing while their list is empty.
  void record();
  // Escape during a grab: `colour` and `history`, as they were before the
  // grab's press, come back in one change, leaving no undo entry behind.
  void cancelTo(TColor colour, const TColorHistory& history);
  void undo();
  void redo();

 private:
  struct Change {
    ColorState next;
    bool history = false;
  };
  Change begin(ColorSource source, ColorEntry entry);
  void commit(Change change);
  // Undo or redo: the colour its list gave back, if any, becomes current.
  void stepTo(ColorSource source, std::optional<TColor> colour);

  ColorState state_;
  TColorHistory history_;
  std::vector<Listener> listeners_;
};

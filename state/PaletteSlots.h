// The sixteen palette slots with the palette's name and its changed mark.
// The name is the file name (no folder) of the palette last loaded or saved;
// the mark says a slot was changed since, and is only ever set while there
// is a name. Platform-free: it takes the bytes read from a file and gives the
// bytes to write (platform/PaletteFiles moves them); the window shows what
// this holds.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/PaletteExchange.h"
#include "state/PaletteFile.h"

struct TPaletteLoad {
  std::string error;   // empty when the palette was loaded
  std::string notice;  // what the user should know of a successful load, or empty
};

class TPaletteSlots {
 public:
  // A fresh installation's colours, slot 1 first.
  static constexpr TPaletteColors kDefaultColors = {
      0x00424200, 0x00626200, 0x00726853, 0x00807F6E, 0x00968983, 0x0099A38D, 0x00D6EAF0, 0x00E6F5FD,
      0x0016CAF4, 0x002774F0, 0x00424CEB, 0x007B39CC, 0x00EB5794, 0x00E78C31, 0x00AAB220, 0x0078C850,
  };

  TColor color(int slot) const { return colors_[slot]; }  // slot 0..15
  const TPaletteColors& colors() const { return colors_; }
  // The colour's name from the exchange file it came from; empty when it has
  // none. Names live only as long as the program runs and the slot keeps its
  // colour: the settings and the program's own files keep colours only.
  const std::string& name(int slot) const { return names_[slot]; }
  const std::string& mpalette() const { return mpalette_; }
  bool mpalettechanged() const { return mpalettechanged_; }

  // Restores the state kept between runs; the mark starts cleared.
  void restore(const TPaletteColors& colors, std::string name);

  // The user stores `c` into `slot`: a real change of a named palette sets the mark.
  void store(int slot, TColor c);

  // Loads a palette from the bytes read from the file `fileName` (no
  // folder), in `format`. The program's own format fills the slots line by
  // line: on success the palette takes the file's name and the mark is
  // cleared; on an error the slots read so far keep their new colours and
  // the name and mark stay. An exchange file is read whole before any slot
  // changes: on an error nothing changes; on success its first colours fill
  // the slots from the first (a shorter file leaves the later slots as they
  // were), the palette is named as above, and a longer file gives a notice
  // of how many were left out.
  TPaletteLoad load(std::string_view bytes, PaletteFormat format, const std::string& fileName);
  // The bytes of the slots in `format`; `title` is the palette's own name
  // where the format keeps one. Once they are written to the file
  // `fileName`, saved() names the palette after it and clears the mark.
  std::string save(PaletteFormat format, std::string_view title) const;
  void saved(const std::string& fileName);

  // The name to keep for the next run: none when the palette was changed
  // since it was loaded or saved, so its colours come back unnamed.
  std::string nameToKeep() const { return mpalettechanged_ ? std::string() : mpalette_; }

 private:
  TPaletteColors colors_ = kDefaultColors;
  std::array<std::string, kPaletteSlotCount> names_;
  std::string mpalette_;
  bool mpalettechanged_ = false;
};

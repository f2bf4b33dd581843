// Palette files on disk: the file access under the palette's load and save.
// The palette (state/PaletteSlots.h) turns bytes into slots and slots into
// bytes and keeps the name and mark rules; these functions read and write
// the bytes through platform/FileAccess.h and name the file in their errors:
// "Cannot open file "PATH". REASON" and "Cannot create file "PATH". REASON".
#pragma once

#include <filesystem>
#include <string>

#include "state/PaletteSlots.h"

namespace platform {

// Loads the file at `path` (a symbolic link is followed) into `slots` by
// TPaletteSlots::load's rules. Only the file's beginning is read
// (PaletteReadLimit), so a huge or binary file fails at once; anything but a
// regular file (a named pipe, a device) is refused without being read.
TPaletteLoad LoadPalette(TPaletteSlots& slots, const std::filesystem::path& path,
                         PaletteFormat format = PaletteFormat::Plt);

// Saves the slots to `path` in `format`, the file's stem as the palette's
// title, replacing the file in one step (WriteFileAtomically: a failed save
// leaves the old file as it was, a link keeps pointing at the file it
// writes, permissions and owner stay). On success the palette takes the
// file's name and its mark is cleared. Returns the error text, or an empty
// string on success.
std::string SavePalette(TPaletteSlots& slots, const std::filesystem::path& path,
                        PaletteFormat format = PaletteFormat::Plt);

// The file to open for a name typed in the open dialog: a name without an
// extension means NAME.plt when that file exists, as the dialogs' default
// extension is "plt"; otherwise the name as typed.
std::filesystem::path PaletteFileToOpen(const std::filesystem::path& typed);

}  // namespace platform

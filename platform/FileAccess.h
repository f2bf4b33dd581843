// Whole small files read and written safely, for every file the program
// keeps: a reader that refuses anything but a regular file before it could
// block, and a writer that replaces a file in one step. The core builds and
// reads the bytes (palette formats in state/); these functions only move
// them. Both return why they failed (the system's reason, or a sentence of
// their own), or an empty string on success.
//
// Replacing a file in one step is the program's rule for every file it
// saves: the palettes go through WriteFileAtomically below, the settings
// file through QSettings with atomic sync required (platform/SettingsStore),
// which likewise writes a temporary file beside the target, follows links
// and renames it over the old file, or fails and leaves the old file whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Reads at most `limit` bytes from the start of the file at `path` (a
// symbolic link is followed) into `bytes`. A named pipe, device, socket or
// folder is refused without being read: a pipe nobody writes to would block
// the reader, and a device may never end.
std::string ReadFileStart(const std::filesystem::path& path, std::size_t limit, std::string& bytes);

// Replaces the file at `path` with `bytes` in one step: a reader sees the
// old file or the new one, never a part, and a failed write leaves the old
// file as it was.
// - A symbolic link stays a link; the file it points to is written (also one
//   that does not exist yet).
// - The new file keeps the old one's permission bits and, where the process
//   may, its owner and group; a new name gets the usual 0666 less the umask.
// - Only a regular file (or a name not taken yet) is replaced, never a
//   device, pipe, socket or folder.
// - The bytes go into a file without a name (O_TMPFILE) that is named
//   ".NAME.tw-XXXXXX" beside the target only between linking it in and the
//   rename. A save killed in that instant leaves that name behind, and the
//   next save of NAME removes it, so no temporary file stays for good.
//   Where the file system has no nameless files, the bytes are written under
//   such a name from the start.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform

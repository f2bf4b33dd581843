#include "platform/PaletteFiles.h"

#include <system_error>

#include "platform/FileAccess.h"

namespace platform {

namespace {

std::string FileError(const char* what, const std::filesystem::path& path, const std::string& reason) {
  return std::string("Cannot ") + what + " file \"" + path.string() + "\". " + reason;
}

}  // namespace

TPaletteLoad LoadPalette(TPaletteSlots& slots, const std::filesystem::path& path, PaletteFormat format) {
  std::string bytes;
  if (const std::string why = ReadFileStart(path, PaletteReadLimit(format), bytes); !why.empty())
    return {FileError("open", path, why), {}};
  return slots.load(bytes, format, path.filename().string());
}

std::string SavePalette(TPaletteSlots& slots, const std::filesystem::path& path, PaletteFormat format) {
  const std::string why = WriteFileAtomically(path, slots.save(format, path.stem().string()));
  if (!why.empty()) return FileError("create", path, why);
  slots.saved(path.filename().string());
  return {};
}

std::filesystem::path PaletteFileToOpen(const std::filesystem::path& typed) {
  if (typed.has_extension()) return typed;
  std::filesystem::path withExtension = typed;
  withExtension += kPaletteExtension;
  std::error_code ec;
  return std::filesystem::exists(withExtension, ec) ? withExtension : typed;
}

}  // namespace platform

#include "app/CommandLine.h"

#include <algorithm>

bool IsHexParam(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char ch) {
    return ch == '#' || (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
  });
}

namespace {

// ASCII only: the switches are ASCII, and a locale-dependent lower-casing could
// turn a foreign letter into a match.
std::string AsciiLower(std::string s) {
  for (char& ch : s) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return s;
}

}  // namespace

StartOptions ParseCommandLine(const std::vector<std::string>& args) {
  StartOptions options;
  for (const std::string& arg : args) {
    const std::string lower = AsciiLower(arg);
    if (lower == "/multi") {
      options.singleInstance = false;
    } else if (lower == "/allowclose") {
      options.allowClose = true;
    } else if (lower == "/autostart") {
      options.startHidden = true;
    } else if (lower == "/notray") {
      options.noTray = true;
    }
    if (IsHexParam(arg)) options.colorArg = arg;
  }
  // "/notray" leaves nothing in the notification area, so the window must be
  // shown and closable, and a further copy must be able to start.
  if (options.noTray) {
    options.allowClose = true;
    options.startHidden = false;
    options.singleInstance = false;
  }
  return options;
}

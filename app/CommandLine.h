// Command-line switches and the colour argument. Platform-free.
#pragma once

#include <string>
#include <vector>

// True when every character is "#", a decimal digit or a hex letter; an empty
// text passes too.
bool IsHexParam(const std::string& text);

struct StartOptions {
  bool singleInstance = true;  // "/multi" and "/notray" turn the check off
  bool allowClose = false;     // "/allowclose", implied by "/notray"
  bool startHidden = false;    // "/autostart", cancelled by "/notray"
  bool noTray = false;         // "/notray"
  std::string colorArg;        // last argument that passes IsHexParam
};

// Reads every argument, index 0 (the program path) included, in order.
// Switches are whole arguments compared case-insensitively.
StartOptions ParseCommandLine(const std::vector<std::string>& args);

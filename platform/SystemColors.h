// Resolves the colour core's system-colour references (top byte set) from the
// desktop's current palette.
#pragma once

namespace platform {

// Installs the resolver into ColorToRGB; call once a QGuiApplication exists.
void InstallSystemColorResolver();

}  // namespace platform

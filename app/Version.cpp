#include "app/Version.h"

#include "tintwright_version.h"

VersionNumbers GetVersionNumbers() {
  return {TINTWRIGHT_VERSION_MAJOR, TINTWRIGHT_VERSION_MINOR, TINTWRIGHT_VERSION_PATCH,
          TINTWRIGHT_VERSION_BUILD};
}

std::string VersionString(const VersionNumbers& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor);
}

std::string GetVersionString() { return VersionString(GetVersionNumbers()); }

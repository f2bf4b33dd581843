// The program's version, from the build.
#pragma once

#include <string>

struct VersionNumbers {
  int major = 0;
  int minor = 0;
  int release = 0;
  int build = 0;
};

VersionNumbers GetVersionNumbers();
// "major.minor", both in plain decimal: what the caption and the update check show.
std::string GetVersionString();
std::string VersionString(const VersionNumbers& v);

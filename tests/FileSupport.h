// Whole files in and out, for the tests of the file readers and writers.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace file_test {

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace file_test

// libFuzzer target: any response body through the version file's reader.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "app/VersionCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  try {
    const versioncheck::CheckOutcome outcome = versioncheck::Evaluate(body, "3.4");
    if (outcome.onlineVersion.empty()) __builtin_trap();  // a value is never empty
    std::size_t breaks = 0;
    for (std::size_t at = outcome.news.find("\r\n"); at != std::string::npos;
         at = outcome.news.find("\r\n", at + 2))
      ++breaks;
    if (breaks < 4) __builtin_trap();  // four news lines, each ending in CR LF
  } catch (const std::runtime_error&) {
    // no "Version" value: the check reports it as a failure
  }
  return 0;
}

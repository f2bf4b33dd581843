#include "TestSelection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace test_selection {

namespace {

constexpr char kOption[] = "--sources=";

std::string BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// gtest's own pattern rule: '*' any run of characters, '?' any one.
bool Matches(const char* pattern, const char* name) {
  if (*pattern == '\0') return *name == '\0';
  if (*pattern == '*') return Matches(pattern + 1, name) || (*name != '\0' && Matches(pattern, name + 1));
  return *name != '\0' && (*pattern == '?' || *pattern == *name) && Matches(pattern + 1, name + 1);
}

bool MatchesAny(const std::vector<std::string>& patterns, const std::string& name) {
  for (const std::string& p : patterns)
    if (Matches(p.c_str(), name.c_str())) return true;
  return false;
}

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> parts;
  std::stringstream in(list);
  for (std::string part; std::getline(in, part, ':');)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// A --gtest_filter: "positive:patterns-negative:patterns".
struct Filter {
  std::vector<std::string> positive, negative;
  explicit Filter(const std::string& text) {
    const std::size_t dash = text.find('-');
    positive = Split(text.substr(0, dash));
    if (positive.empty()) positive.push_back("*");
    if (dash != std::string::npos) negative = Split(text.substr(dash + 1));
  }
  bool Accepts(const std::string& name) const {
    return MatchesAny(positive, name) && !MatchesAny(negative, name);
  }
};

}  // namespace

bool SelectSources(int& argc, char** argv) {
  std::set<std::string> wanted;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kOption, sizeof kOption - 1) == 0) {
      std::stringstream list(argv[i] + sizeof kOption - 1);
      for (std::string file; std::getline(list, file, ',');)
        if (!file.empty()) wanted.insert(file);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  if (wanted.empty()) return true;

  const Filter given(GTEST_FLAG_GET(filter));
  std::set<std::string> found;
  std::string filter;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const testing::TestInfo& test = *suite.GetTestInfo(t);
      const std::string file = BaseName(test.file());
      if (!wanted.count(file)) continue;
      found.insert(file);
      const std::string name = std::string(test.test_suite_name()) + '.' + test.name();
      if (!given.Accepts(name)) continue;
      if (!filter.empty()) filter += ':';
      filter += name;
    }
  }
  bool ok = true;
  for (const std::string& file : wanted) {
    if (!found.count(file)) {
      std::fprintf(stderr, "no test in this program comes from %s\n", file.c_str());
      ok = false;
    }
  }
  if (ok && filter.empty()) {
    std::fprintf(stderr, "--gtest_filter leaves none of the tests of those sources\n");
    ok = false;
  }
  GTEST_FLAG_SET(filter, filter);
  return ok;
}

}  // namespace test_selection

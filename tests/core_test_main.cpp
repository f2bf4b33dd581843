// Entry point of the tests of the platform-free core.
//   --sources=a.cpp,b.cpp  only the tests those files define (TestSelection.h)
#include <gtest/gtest.h>

#include "TestSelection.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!test_selection::SelectSources(argc, argv)) return 2;
  return RUN_ALL_TESTS();
}

// The test programs hold many test sources each; ctest runs one group of
// sources at a time, named on the command line:
//   core_tests --sources=test_colorhistory.cpp,test_palettefile.cpp
// runs exactly the tests defined in those files, and with
// --gtest_filter=... as well only those of them the filter matches. Without
// --sources every test of the program runs (or those --gtest_filter picks).
#pragma once

namespace test_selection {

// Call after ::testing::InitGoogleTest. Takes --sources=... out of argv and
// narrows the run to the tests those files define. Returns false, having said
// why, when a named file defines no test, or when the filter leaves none of
// them: a misspelt name would otherwise run nothing and pass.
bool SelectSources(int& argc, char** argv);

}  // namespace test_selection

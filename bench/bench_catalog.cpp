// The name list's core work: a sorted copy of the descriptive table, and the
// selection lookup for a colour no entry has (a full scan, the slowest case).
#include <benchmark/benchmark.h>

#include "catalog/NameList.h"

namespace {

void BM_SortDescriptiveByHue(benchmark::State& state) {
  DescriptiveColors();  // the table's strings are built once per run, not per list
  for (auto _ : state) benchmark::DoNotOptimize(SortedNameList(DescriptiveColors(), kSortByHue));
}
BENCHMARK(BM_SortDescriptiveByHue)->Unit(benchmark::kMicrosecond);

// The list as the window first builds it: by name, the default key.
void BM_SortDescriptiveByName(benchmark::State& state) {
  DescriptiveColors();
  for (auto _ : state) benchmark::DoNotOptimize(SortedNameList(DescriptiveColors(), kSortByName));
}
BENCHMARK(BM_SortDescriptiveByName)->Unit(benchmark::kMicrosecond);

// Copying the 1,417 entries: what building the table's strings costs the first showing once.
void BM_BuildDescriptiveTable(benchmark::State& state) {
  for (auto _ : state) {
    TRColorArray table(DescriptiveColors().begin(), DescriptiveColors().end());
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_BuildDescriptiveTable)->Unit(benchmark::kMicrosecond);

void BM_SyncListSelectionOnAMissingColour(benchmark::State& state) {
  const TRColorArray list = SortedNameList(DescriptiveColors(), kSortByHue);
  const TColor missing = 0x00010203;
  if (FindColorIndex(list, missing) >= 0) state.SkipWithError("the colour is in the table");
  for (auto _ : state) benchmark::DoNotOptimize(SyncListSelection(list, 0, missing));
}
BENCHMARK(BM_SyncListSelectionOnAMissingColour)->Unit(benchmark::kMicrosecond);

void BM_FindClosestColour(benchmark::State& state) {
  const TRColorArray list = SortedNameList(DescriptiveColors(), kSortByName);
  for (auto _ : state) benchmark::DoNotOptimize(FindClosestColorIndex(list, 200, 100, 50, -1));
}
BENCHMARK(BM_FindClosestColour)->Unit(benchmark::kMicrosecond);

}  // namespace

// The real main window on the offscreen platform: one slider-driven refresh
// of every view, and the swatch with a transparency preview.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include "app/SettingsTable.h"
#include "catalog/NameList.h"
#include "platform/SettingsStore.h"
#include "ui/NameListBox.h"
#include "ui/fmColor.h"

namespace {

TfrmColorPick* window = nullptr;

// From a slider's change to the last view updated: the handler runs the whole
// refresh synchronously.
void BM_SliderRefresh(benchmark::State& state) {
  auto* red = window->findChild<QScrollBar*>(QStringLiteral("ScrollBarRed"));
  int value = 0;
  for (auto _ : state) {
    value = (value + 37) % 256;
    red->setValue(value);
    benchmark::DoNotOptimize(window->currentColor());
  }
}
BENCHMARK(BM_SliderRefresh)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with the value channel moving each time, so the colour wheel is
// rebuilt as well as the seven gradient bars.
void BM_ValueSliderRefresh(benchmark::State& state) {
  auto* value = window->findChild<QScrollBar*>(QStringLiteral("ScrollBarValue"));
  window->findChild<QScrollBar*>(QStringLiteral("ScrollBarSaturation"))->setValue(200);
  int v = 0;
  for (auto _ : state) {
    v = (v + 37) % 256;
    value->setValue(v);
    benchmark::DoNotOptimize(window->currentColor());
  }
}
BENCHMARK(BM_ValueSliderRefresh)->Repetitions(5)->ReportAggregatesOnly(true);

// One layout command from the "Change Layout" menu, alternately Small and
// Large: every panel placed, the window resized, the wheel redrawn.
void BM_LayoutChange(benchmark::State& state) {
  QAction* items[2] = {window->findChild<QAction*>(QStringLiteral("Small1")),
                       window->findChild<QAction*>(QStringLiteral("Large1"))};
  int n = 0;
  for (auto _ : state) items[n++ % 2]->trigger();
  items[1]->trigger();
}
BENCHMARK(BM_LayoutChange)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Building the whole window and showing it once (settings read, controls,
// menu, first refresh), on the offscreen platform.
void BM_CreateAndShowWindow(benchmark::State& state) {
  for (auto _ : state) {
    TfrmColorPick w;
    w.show();
    benchmark::DoNotOptimize(w.currentColor());
  }
}
BENCHMARK(BM_CreateAndShowWindow)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// A megabyte of pasted text that ends in a code: into the code box, then Set.
void BM_PasteMegabyteAndSet(benchmark::State& state) {
  auto* code = window->findChild<QLineEdit*>(QStringLiteral("edtColor"));
  auto* set = window->findChild<QPushButton*>(QStringLiteral("btnSet"));
  const QString text = QString(1 << 20, QLatin1Char(' ')) + QStringLiteral("#1E90FF");
  for (auto _ : state) {
    code->setText(text);
    set->click();
    benchmark::DoNotOptimize(window->currentColor());
  }
}
BENCHMARK(BM_PasteMegabyteAndSet)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_UpdatePanelAlpha128(benchmark::State& state) {
  for (auto _ : state) window->UpdatePanel(200, 100, 50, 128);
}
BENCHMARK(BM_UpdatePanelAlpha128)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_UpdatePanelOpaque(benchmark::State& state) {
  for (auto _ : state) window->UpdatePanel(200, 100, 50, 255);
}
BENCHMARK(BM_UpdatePanelOpaque)->Repetitions(5)->ReportAggregatesOnly(true);

// "Sort by Hue" on the descriptive table: copy, sort, refill the list widget
// and carry the selection over, all through the menu item's handler.
void BM_FillNameListByHue(benchmark::State& state) {
  auto* hue = window->findChild<QAction*>(QStringLiteral("SortbyHue1"));
  auto* list = window->findChild<TNameListBox*>(QStringLiteral("cbxColors"));
  if (list->count() != kDescriptiveColorCount) state.SkipWithError("the descriptive table is not shown");
  for (auto _ : state) hue->trigger();
}
BENCHMARK(BM_FillNameListByHue)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The name list's refresh step on a colour no entry has: a full scan, then
// the selection and hint cleared on the widget, as the window's step does.
void BM_SyncListSelectionMissingColour(benchmark::State& state) {
  auto* list = window->findChild<TNameListBox*>(QStringLiteral("cbxColors"));
  const TColor missing = 0x00010204;
  if (FindColorIndex(list->items(), missing) >= 0) state.SkipWithError("the colour is in the table");
  for (auto _ : state) {
    list->setCurrentIndex(0);  // a selection to clear, as after the previous colour
    const int found = SyncListSelection(list->items(), list->currentIndex(), missing);
    list->setCurrentIndex(found);
    list->setToolTip(QString());
  }
}
BENCHMARK(BM_SyncListSelectionMissingColour)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
  QApplication app(argc, argv);
  {
    // No version check over the network in the middle of the measurements.
    platform::SettingsStore store;
    store.writeBool(QString::fromLatin1(setting::kCheckNewVersion), false);
    store.flush();
  }
  TfrmColorPick w;
  w.show();
  window = &w;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

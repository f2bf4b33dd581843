// The name list and mouse-wheel stepping, through the window's real
// widgets (the palette strip: test_window_palette.cpp).
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QWheelEvent>

#include "app/SettingsTable.h"
#include "tests/WindowFixture.h"
#include "ui/NameListBox.h"
#include "ui/WindowHelpers.h"

namespace {

constexpr TColor Rgb(unsigned rgb) { return RGBToColor(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

class NamesWindow : public MainWindow {
 protected:
  TNameListBox* list() const { return find<TNameListBox>("cbxColors"); }
  QString selectedName() const {
    const int i = list()->currentIndex();
    return i < 0 ? QString() : QStringView(list()->items()[i].Name).toString();
  }
  void pick(int index) {
    list()->setCurrentIndex(index);
    emit list()->activated(index);
  }
  // One wheel event with `delta` (120 to a notch) over `target`. With Alt
  // held, as Qt delivers it: turned sideways.
  bool wheelOver(QWidget* target, int delta, bool alt = false) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), alt ? QPoint(delta, 0) : QPoint(0, delta),
                  Qt::NoButton, alt ? Qt::AltModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
    return e.isAccepted();
  }
};

TEST_F(NamesWindow, ListStartsDescriptiveByNameWithItsMenuCopied) {
  EXPECT_EQ(find<QLabel>("lblHTMLColor")->text(), "Names");
  ASSERT_EQ(list()->count(), 1417);
  EXPECT_EQ(list()->itemText(0), "Absolute Zero");
  for (const char* name : {"SortbyName1", "SortbyName1_copy"}) EXPECT_TRUE(action(name)->isChecked()) << name;
  for (const char* name : {"SortbyHue1", "SortbyHue1_copy", "Showonlyhtmlcolors", "Showonlyhtmlcolors_copy"})
    EXPECT_FALSE(action(name)->isChecked()) << name;
  QMenu* colorList = find<QMenu>("ColorList1");
  ASSERT_EQ(colorList->actions().size(), 14);
  EXPECT_EQ(colorList->actions().first()->objectName(), "FindClosestColor1_copy");
  EXPECT_EQ(colorList->actions().last()->text(), "Show only HTML Colors");
  EXPECT_TRUE(colorList->menuAction()->isVisible());
}

// The open list draws the list's own items, sixteen rows at a time; opening
// it leaves the closed face as it was.
TEST_F(NamesWindow, OpenListDrawsItsItemsSixteenRowsAtATime) {
  setCode(0, "#4169E1");
  const QImage closed = list()->grab().toImage();
  list()->showPopup();
  auto* view = qobject_cast<QListView*>(list()->view());
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  EXPECT_TRUE(view->uniformItemSizes());
  const int row = view->sizeHintForRow(0);
  EXPECT_EQ(row, view->fontMetrics().height() + 2);
  EXPECT_GE(view->viewport()->height(), 16 * row);
  EXPECT_LT(view->viewport()->height(), 17 * row);
  const QModelIndex top = view->indexAt(QPoint(1, 1));
  ASSERT_TRUE(top.isValid());
  const QRect first = view->visualRect(top);
  const QImage shown = view->viewport()->grab().toImage();
  EXPECT_EQ(FromQColor(shown.pixelColor(first.left() + 5, first.center().y())),
            list()->items()[static_cast<std::size_t>(top.row())].Value);
  list()->hidePopup();
  EXPECT_EQ(list()->grab().toImage(), closed);
}

TEST_F(NamesWindow, SelectionFollowsTheColourAndPickingAppliesIt) {
  setCode(0, "#4169E1");
  EXPECT_EQ(selectedName(), "Royal Blue");
  EXPECT_EQ(list()->toolTip(), "Royal Blue");
  setCode(0, "#0A0B0C");  // no entry has it
  EXPECT_EQ(list()->currentIndex(), -1);
  EXPECT_EQ(list()->toolTip(), "");

  pick(0);
  EXPECT_EQ(colour(), Rgb(0x0048BA));  // Absolute Zero
  EXPECT_EQ(w->history().undocolor()[0], Rgb(0x0A0B0C));
  EXPECT_EQ(edit("edtRed")->text(), "0");
}

TEST_F(NamesWindow, TableSwitchCarriesTheSelectionByValueAndClosestColourApplies) {
  setCode(0, "#4169E1");
  action("Showonlyhtmlcolors_copy")->trigger();
  EXPECT_EQ(find<QLabel>("lblHTMLColor")->text(), "HTML");
  EXPECT_EQ(list()->count(), 139);
  EXPECT_EQ(selectedName(), "RoyalBlue");
  EXPECT_TRUE(action("Showonlyhtmlcolors")->isChecked());

  setCode(0, "#F0FFFF");  // Azure: only the HTML table has this value
  EXPECT_EQ(selectedName(), "Azure");
  action("Showonlyhtmlcolors")->trigger();
  EXPECT_EQ(list()->currentIndex(), -1);
  EXPECT_EQ(colour(), Rgb(0xF0FFFF));  // switching never changes the colour

  action("Showonlyhtmlcolors")->trigger();
  setCode(0, "#C86432");
  action("FindClosestColor1")->trigger();
  EXPECT_EQ(colour(), Rgb(0xD2691E));
  EXPECT_EQ(selectedName(), "Chocolate");
  EXPECT_EQ(w->history().undocolor()[0], Rgb(0xC86432));

  setCode(0, "#400000");  // Black and Maroon tie: the earlier in the list wins
  action("FindClosestColor1")->trigger();
  EXPECT_EQ(selectedName(), "Black");
  setCode(0, "#400000");
  action("SortbyBrightness1_copy")->trigger();
  action("FindClosestColor1")->trigger();
  EXPECT_EQ(selectedName(), "Maroon");
}

TEST_F(NamesWindow, SortKeyAndTableComeBackAfterARestart) {
  action("Showonlyhtmlcolors")->trigger();
  const TColor before = colour();
  const auto undo = w->history().undocolor();
  action("SortbyBrightness1_copy")->trigger();
  EXPECT_TRUE(action("SortbyBrightness1")->isChecked());
  EXPECT_FALSE(action("SortbyName1_copy")->isChecked());
  EXPECT_EQ(list()->itemText(0), "White");
  EXPECT_EQ(colour(), before);  // re-sorting leaves the colour and the history alone
  EXPECT_EQ(w->history().undocolor(), undo);
  restart();
  EXPECT_EQ(find<QLabel>("lblHTMLColor")->text(), "HTML");
  EXPECT_TRUE(action("SortbyBrightness1_copy")->isChecked());
  EXPECT_EQ(list()->itemText(0), "White");
  EXPECT_EQ(list()->itemText(138), "Black");
}

TEST_F(NamesWindow, StoredSortKeyOutsideTheMenuChecksNoItem) {
  action("Exit1")->trigger();
  w.reset();
  {
    platform::SettingsStore store;
    store.writeInteger(QLatin1String(prop::kFindClosestTag), 9);
    store.flush();
  }
  open();
  for (QAction* item : find<QMenu>("mnuClosestColor")->actions())
    EXPECT_FALSE(item->isChecked()) << item->objectName().toStdString();
  for (QAction* item : find<QMenu>("ColorList1")->actions())
    EXPECT_FALSE(item->isChecked()) << item->objectName().toStdString();
  EXPECT_EQ(list()->itemText(0), "Black");  // rising brightness
}

TEST_F(NamesWindow, WheelStepsTheControlUnderThePointer) {
  struct Row {
    const char* name;
    const char* control;
    const char* start;  // typed into the box first (or nullptr)
    int delta;
    const char* expected;
    bool alt = false;
  };
  const Row boxes[] = {
      {"hue box above 255 forward", "edtHue", "255", 120, "255"},
      {"hue box backward", "edtHue", "300", -120, "299"},
      {"box at 0 backward", "edtRed", "0", -120, "0"},
      {"box at 254 forward", "edtRed", "254", 120, "255"},
      {"colour code is no integer", "edtColor", nullptr, -120, nullptr},
      {"Alt with the wheel forward", "edtRed", "100", 120, "101", true},
      {"Alt with the wheel backward", "edtRed", "100", -120, "99", true},
      {"small deltas add up to one notch", "edtBlue", "10", 30, "10"},  // the last row: counted on below
  };
  for (const Row& row : boxes) {
    SCOPED_TRACE(row.name);
    QLineEdit* box = edit(row.control);
    if (row.start) box->setText(QLatin1String(row.start));
    const QString before = box->text();
    EXPECT_TRUE(wheelOver(box, row.delta, row.alt));
    EXPECT_EQ(box->text(), row.expected ? QString::fromLatin1(row.expected) : before);
  }
  for (int i = 0; i < 3; ++i) wheelOver(edit("edtBlue"), 30);  // the fourth quarter notch
  EXPECT_EQ(edit("edtBlue")->text(), "11");
  EXPECT_EQ(GetBValue(colour()), 11);  // the box's own change handling ran

  QScrollBar* hue = bar("ScrollBarHue");
  hue->setValue(360);
  wheelOver(hue, 120);
  EXPECT_EQ(hue->value(), 360);
  wheelOver(hue, -480);  // a big delta is still one step
  EXPECT_EQ(hue->value(), 359);

  // Other controls do not react, and the event never reaches them.
  QComboBox* display = find<QComboBox>("cbxDisplay");
  const int format = display->currentIndex();
  EXPECT_TRUE(wheelOver(display, -120));
  EXPECT_EQ(display->currentIndex(), format);
  EXPECT_TRUE(wheelOver(find<QPushButton>("btnLoadPalette"), 120));
}

TEST_F(NamesWindow, WheelOverTheNameList) {
  setCode(0, "#0A0B0C");
  ASSERT_EQ(list()->currentIndex(), -1);
  wheelOver(list(), 120);  // forward with nothing selected: nothing
  EXPECT_EQ(list()->currentIndex(), -1);
  EXPECT_EQ(colour(), Rgb(0x0A0B0C));
  wheelOver(list(), -120);  // backward selects and applies the first
  EXPECT_EQ(list()->currentIndex(), 0);
  EXPECT_EQ(colour(), Rgb(0x0048BA));
  setCode(0, "#0A0B0C");
  list()->setCurrentIndex(0);
  wheelOver(list(), 120);  // at the first item forward re-applies it
  EXPECT_EQ(colour(), Rgb(0x0048BA));
  wheelOver(list(), -120);
  EXPECT_EQ(list()->currentIndex(), 1);
  list()->setCurrentIndex(list()->count() - 1);
  wheelOver(list(), -120);  // at the last item backward re-applies it
  EXPECT_EQ(list()->currentIndex(), list()->count() - 1);
  EXPECT_EQ(colour(), list()->items().back().Value);
}

}  // namespace

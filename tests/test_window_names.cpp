// The name list, the palette strip and mouse-wheel stepping, through the
// window's real widgets.
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <fstream>
#include <sstream>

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
  QFrame* slot(int n) const { return find<QFrame>(("mempan" + std::to_string(n)).c_str()); }
  TColor slotColour(int n) const {
    const QColor c = slot(n)->palette().color(QPalette::Window);
    return RGBToColor(c.red(), c.green(), c.blue());
  }
  // A real double click: a full click, then the second press that the
  // window sees as a double click.
  void doubleClick(int n) {
    QTest::mouseClick(slot(n), Qt::LeftButton);
    QTest::mouseDClick(slot(n), Qt::LeftButton);
  }
  void openPaletteMenuOn(int n) {
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), slot(n)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(slot(n), &e);
    find<QMenu>("pupPalette")->hide();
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
  std::string writeFile(const char* name, const std::string& bytes) {
    const std::string path = (dir.path() + QLatin1Char('/') + QLatin1String(name)).toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string readFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  QTemporaryDir dir;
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

TEST_F(NamesWindow, SystemColoursInAPaletteSurviveByName) {
  const std::string path =
      writeFile("system.plt", "clBtnFace\r\nclNone\r\n" + std::string(4, '0') + "\r\n0\r\n0\r\n0\r\n");
  dialogs.openFiles.push_back(QString::fromStdString(path));
  find<QPushButton>("btnLoadPalette")->click();
  ASSERT_TRUE(dialogs.messages.empty());
  restart();  // the slots go through the settings store with all their bits
  dialogs.saveFiles.push_back(dir.filePath("again.plt"));
  find<QPushButton>("btnSavePalette")->click();
  EXPECT_EQ(readFile(dir.filePath("again.plt")).substr(0, 26), "clBtnFace\r\nclNone\r\nclBlack");
}

TEST_F(NamesWindow, SlotPressesStoreAndChangeMark) {
  setCode(0, "#123456");
  QTest::mouseClick(slot(16), Qt::LeftButton);
  EXPECT_EQ(colour(), Rgb(0x50C878));
  EXPECT_EQ(w->history().undocolor()[0], Rgb(0x123456));
  EXPECT_EQ(edit("edtGreen")->text(), "200");

  // No palette name yet: storing changes the slot but never shows the mark.
  setCode(0, "#123456");
  QTest::mouseClick(slot(1), Qt::MiddleButton);
  EXPECT_EQ(slotColour(1), Rgb(0x123456));
  EXPECT_FALSE(find<QLabel>("lblpalettechanged")->isVisible());

  // After a save the palette has a name; storing the same colour is no change.
  dialogs.saveFiles.push_back(dir.filePath("warm.plt"));
  find<QPushButton>("btnSavePalette")->click();
  EXPECT_EQ(find<QLabel>("lblPalettename")->text(), "warm.plt");
  QTest::mouseClick(slot(1), Qt::MiddleButton);
  EXPECT_FALSE(find<QLabel>("lblpalettechanged")->isVisible());
  setCode(0, "#654321");
  QTest::mouseClick(slot(2), Qt::MiddleButton);
  EXPECT_TRUE(find<QLabel>("lblpalettechanged")->isVisible());

  // A changed palette keeps its colours over a restart but loses its name.
  restart();
  EXPECT_EQ(slotColour(2), Rgb(0x654321));
  EXPECT_EQ(find<QLabel>("lblPalettename")->text(), "");
  EXPECT_FALSE(find<QLabel>("lblpalettechanged")->isVisible());
}

TEST_F(NamesWindow, DoubleClicksCopyOrStoreThroughMempan11) {
  platform::SetClipboardText(QStringLiteral("before"));
  doubleClick(11);  // menu never opened: no target, no harm
  EXPECT_EQ(colour(), Rgb(0xEB4C42));
  EXPECT_EQ(platform::ClipboardText(), "before");

  openPaletteMenuOn(3);
  doubleClick(11);
  EXPECT_EQ(slotColour(3), Rgb(0xEB4C42));
  EXPECT_EQ(platform::ClipboardText(), "before");

  doubleClick(16);
  EXPECT_EQ(platform::ClipboardText(), "#50C878");
}

TEST_F(NamesWindow, SlotTooltipAndMenuCommands) {
  QTest::mouseMove(slot(16));
  EXPECT_EQ(slot(16)->toolTip(), "#50C878");
  action("UpperCaseColorCodes1")->trigger();
  QTest::mouseMove(slot(16), QPoint(3, 3));
  EXPECT_EQ(slot(16)->toolTip(), "#50c878");

  openPaletteMenuOn(9);
  const bool undoBefore = w->history().canUndo();
  action("SetasBackground1")->trigger();
  EXPECT_EQ(colour(), Rgb(0xF4CA16));
  EXPECT_EQ(w->history().canUndo(), undoBefore);  // not an undoable change
  action("Copy1")->trigger();
  EXPECT_EQ(platform::ClipboardText(), "#f4ca16");
  action("SetasTextColor1")->trigger();
  EXPECT_EQ(w->textColor(), Rgb(0xF4CA16));
  action("UseText")->trigger();
  EXPECT_EQ(action("SetasTextColor1")->isEnabled(), action("UseText")->isChecked());
}

TEST_F(NamesWindow, PaletteFilesSaveLoadAndReportErrors) {
  const QString saved = dir.filePath("default.plt");
  dialogs.saveFiles.push_back(saved);
  find<QPushButton>("btnSavePalette")->click();
  EXPECT_EQ(readFile(saved).size(), 176u);

  struct Row {
    const char* name;
    const char* file;  // written with `bytes` first, unless null
    std::string bytes;
    const char* typed;  // the name the open dialog answers with
    QString message;    // empty: loads without a message
    TColor slot1;
    QString paletteName;
  };
  const std::string blue = "clBlue\nclBlue\nclBlue\nclBlue\nclBlue\nclBlue\n";
  const Row rows[] = {
      {"five lines", "bad.plt", "clRed\r\nclRed\r\nclRed\r\nclRed\r\nclRed\r\n", "bad.plt",
       "List index out of bounds (5)", Rgb(0xFF0000), "default.plt"},
      {"bad first line", "bad.plt", "abc\r\n", "bad.plt", "'abc' is not a valid integer value.",
       Rgb(0xFF0000), "default.plt"},
      {"six lines", "six.plt", "clLime\nclLime\nclLime\nclLime\nclLime\nclLime\n", "six.plt", "",
       Rgb(0x00FF00), "six.plt"},
      {"a name typed without its extension", "blue.plt", blue, "blue", "", Rgb(0x0000FF), "blue.plt"},
      {"a name that does not exist", nullptr, "", "none",
       "Cannot open file \"" + dir.filePath("none") + "\". No such file or directory.", Rgb(0x0000FF),
       "blue.plt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    dialogs.messages.clear();
    if (row.file) writeFile(row.file, row.bytes);
    dialogs.openFiles.push_back(dir.filePath(QLatin1String(row.typed)));
    find<QPushButton>("btnLoadPalette")->click();
    if (row.message.isEmpty())
      EXPECT_TRUE(dialogs.messages.empty());
    else
      EXPECT_EQ(dialogs.messages, std::vector<QString>{row.message});
    EXPECT_EQ(slotColour(1), row.slot1);
    EXPECT_EQ(find<QLabel>("lblPalettename")->text(), row.paletteName);
  }
  EXPECT_EQ(slotColour(7), Rgb(0xF0EAD6));  // a six-line file leaves the later slots alone
}

TEST_F(NamesWindow, OtherPaletteFormatsByFilterOrExtension) {
  // Saved without an extension under the GIMP filter: a GIMP palette.
  dialogs.saveFiles.push_back(dir.filePath("warm"));
  dialogs.saveFilters.push_back(QStringLiteral("GIMP Palette (*.gpl)"));
  find<QPushButton>("btnSavePalette")->click();
  EXPECT_EQ(readFile(dir.filePath("warm")).substr(0, 24), "GIMP Palette\nName: warm\n");
  EXPECT_EQ(find<QLabel>("lblPalettename")->text(), "warm");
  // The extension wins over the filter the dialog preselects.
  dialogs.saveFiles.push_back(dir.filePath("warm.ase"));
  find<QPushButton>("btnSavePalette")->click();
  EXPECT_EQ(readFile(dir.filePath("warm.ase")).substr(0, 4), "ASEF");

  // A longer file fills the slots and says how many colours were left out.
  std::string many = "GIMP Palette\n";
  for (int i = 1; i <= 18; ++i) many += std::to_string(i) + " 2 3 c\n";
  dialogs.openFiles.push_back(QString::fromStdString(writeFile("many.gpl", many)));
  find<QPushButton>("btnLoadPalette")->click();
  EXPECT_EQ(dialogs.messages,
            std::vector<QString>{"The palette has 18 colors. The slots took the first 16; 2 were left out."});
  EXPECT_EQ(slotColour(16), RGBToColor(16, 2, 3));
  EXPECT_EQ(find<QLabel>("lblPalettename")->text(), "many.gpl");

  // A broken file under the swatch filter is reported and changes nothing.
  dialogs.messages.clear();
  dialogs.openFiles.push_back(QString::fromStdString(writeFile("broken", "ASEF\1")));
  dialogs.openFilters.push_back(QStringLiteral("Adobe Swatch Exchange (*.ase)"));
  find<QPushButton>("btnLoadPalette")->click();
  EXPECT_EQ(dialogs.messages, std::vector<QString>{"The swatch file is cut short in its header."});
  EXPECT_EQ(slotColour(16), RGBToColor(16, 2, 3));
  EXPECT_EQ(find<QLabel>("lblPalettename")->text(), "many.gpl");
}

TEST_F(NamesWindow, FileDialogsOpenInTheFolderLastUsed) {
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("kept")));
  const QString kept = dir.filePath(QStringLiteral("kept"));
  dialogs.saveFiles.push_back(kept + QStringLiteral("/warm.plt"));
  find<QPushButton>("btnSavePalette")->click();
  find<QPushButton>("btnLoadPalette")->click();  // cancelled: the folder stays
  find<QPushButton>("btnSavePalette")->click();
  restart();
  find<QPushButton>("btnLoadPalette")->click();
  EXPECT_EQ(dialogs.fileDialogFolders, (std::vector<QString>{QString(), kept, kept, kept}));
}

TEST_F(NamesWindow, PaletteSlotsByKeyboard) {
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  const QImage unfocused = slot(1)->grab().toImage();
  find<QPushButton>("btnSavePalette")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), slot(1))
      << "Tab from Save.. reaches the strip, not " << QApplication::focusWidget()->objectName().toStdString();
  EXPECT_NE(slot(1)->grab().toImage(), unfocused) << "the focused slot is marked";

  struct Row {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int focused;      // slot with the focus afterwards
    TColor colour;    // the current colour afterwards
    TColor slotNine;  // what slot 9 holds afterwards
  };
  const TColor start = colour(), nine = slotColour(9);
  const Row rows[] = {
      {"right along the row", Qt::Key_Right, {}, 2, start, nine},
      {"down to the second row", Qt::Key_Down, {}, 10, start, nine},
      {"left", Qt::Key_Left, {}, 9, start, nine},
      {"left at the row's start stays", Qt::Key_Left, {}, 9, start, nine},
      {"down from the second row stays", Qt::Key_Down, {}, 9, start, nine},
      {"Enter takes the slot's colour", Qt::Key_Return, {}, 9, nine, nine},
      {"up", Qt::Key_Up, {}, 1, nine, nine},
      {"Space takes the slot's colour", Qt::Key_Space, {}, 1, slotColour(1), nine},
      {"down again", Qt::Key_Down, {}, 9, slotColour(1), nine},
      {"Shift+Enter stores the current colour", Qt::Key_Return, Qt::ShiftModifier, 9, slotColour(1),
       slotColour(1)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QTest::keyClick(QApplication::focusWidget(), row.key, row.modifiers);
    EXPECT_EQ(QApplication::focusWidget(), slot(row.focused));
    EXPECT_EQ(colour(), row.colour);
    EXPECT_EQ(slotColour(9), row.slotNine);
  }
  EXPECT_EQ(slot(1)->grab().toImage(), unfocused) << "the mark goes with the focus";
  // Back into the strip from the other side: the slot last used.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), slot(9));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), slot(9));
}

TEST_F(NamesWindow, CaptionsFitAndALongPaletteNameIsCutInTheMiddle) {
  for (QLabel* label : find("pnlPalette")->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    SCOPED_TRACE(label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"");
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
  }
  const QString name = QStringLiteral("autumn-leaves-in-the-rain.plt");
  dialogs.saveFiles.push_back(dir.filePath(name));
  find<QPushButton>("btnSavePalette")->click();
  auto* shown = find<QLabel>("lblPalettename");
  const QString text = shown->text();
  EXPECT_TRUE(text.startsWith(QStringLiteral("autu")) && text.endsWith(QStringLiteral(".plt")) &&
              text.contains(QChar(0x2026)))
      << text.toStdString();
  EXPECT_GT(text.size() - 1, 7) << "more than seven characters of the name";
  EXPECT_LE(shown->fontMetrics().horizontalAdvance(text), shown->contentsRect().width());
  EXPECT_EQ(shown->toolTip(), name);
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

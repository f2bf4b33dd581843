// The palette strip through the window's real widgets: the sixteen slots,
// their keys, mouse and menu, and palette files.
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include "app/SettingsTable.h"
#include "tests/FileSupport.h"
#include "tests/WindowFixture.h"
#include "ui/WindowHelpers.h"

namespace {

constexpr TColor Rgb(unsigned rgb) { return RGBToColor(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Fixture on top of MainWindow that reaches the sixteen slots by name, drives them with real mouse
// and context-menu events, and keeps palette files in a temporary folder that lasts as long as the
// fixture.
class PaletteWindow : public MainWindow {
 protected:
  QFrame* slot(int n) const { return find<QFrame>(("mempan" + std::to_string(n)).c_str()); }
  // Reads the colour the slot actually paints, from its Window palette role, so the tests check
  // what is on screen rather than any stored value.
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
    // A mouse-reason context menu event at (5, 5) in the slot, with the matching global point,
    // sent straight to the slot; the tests then show that the slot becomes the target of later
    // menu commands and of the double click on slot 11.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), slot(n)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(slot(n), &e);
    // The popup is closed straight away so that no menu stays open over later clicks; the target
    // chosen by opening it is kept.
    find<QMenu>("pupPalette")->hide();
  }
  std::string writeFile(const char* name, const std::string& bytes) {
    // The file goes into the temporary folder, and its full path is returned so it can be queued
    // as a dialog answer.
    const std::string path = (dir.path() + QLatin1Char('/') + QLatin1String(name)).toStdString();
    file_test::WriteAll(path, bytes);
    return path;
  }
  // Returns the raw bytes so that tests can compare exact line endings such as "\r\n".
  static std::string readFile(const QString& path) { return file_test::ReadAll(path.toStdString()); }
  QTemporaryDir dir;
};

// A palette whose lines hold system colour names loads without a message. After a restart and a
// save, the names come back as names rather than as resolved colours. The first 26 bytes are
// "clBtnFace\r\n" (11), "clNone\r\n" (8) and "clBlack" (7), so the third line, "0000", is written
// back as clBlack.
TEST_F(PaletteWindow, SystemColoursInAPaletteSurviveByName) {
  const std::string path =
      writeFile("system.plt", "clBtnFace\r\nclNone\r\n" + std::string(4, '0') + "\r\n0\r\n0\r\n0\r\n");
  // Queued answer for the next open dialog; the load button takes it instead of showing a real
  // dialog.
  dialogs.openFiles.push_back(QString::fromStdString(path));
  find<QPushButton>("btnLoadPalette")->click();
  // ASSERT stops the test here, since the restart and the save only mean something if the load
  // succeeded.
  ASSERT_TRUE(dialogs.messages.empty());
  restart();  // the slots go through the settings store with all their bits
  dialogs.saveFiles.push_back(dir.filePath("again.plt"));
  find<QPushButton>("btnSavePalette")->click();
  EXPECT_EQ(readFile(dir.filePath("again.plt")).substr(0, 26), "clBtnFace\r\nclNone\r\nclBlack");
}

TEST_F(PaletteWindow, SlotPressesStoreAndChangeMark) {
  // Starting from #123456 lets the undo entry be told apart from the colour of slot 16.
  setCode(0, "#123456");
  // A left click takes the slot's colour as the current colour and pushes the previous colour onto
  // the front of the undo list.
  QTest::mouseClick(slot(16), Qt::LeftButton);
  EXPECT_EQ(colour(), Rgb(0x50C878));
  EXPECT_EQ(w->history().undocolor()[0], Rgb(0x123456));
  EXPECT_EQ(edit("edtGreen")->text(), "200");

  // No palette name yet: storing changes the slot but never shows the mark.
  setCode(0, "#123456");
  // A middle click stores the current colour into the slot.
  QTest::mouseClick(slot(1), Qt::MiddleButton);
  EXPECT_EQ(slotColour(1), Rgb(0x123456));
  EXPECT_FALSE(find<QLabel>("lblpalettechanged")->isVisible());

  // After a save the palette has a name; storing the same colour is no change.
  dialogs.saveFiles.push_back(dir.filePath("warm.plt"));
  find<QPushButton>("btnSavePalette")->click();
  EXPECT_EQ(find<QLabel>("lblPalettename")->text(), "warm.plt");
  // Slot 1 already holds #123456, so storing it again leaves the changed mark hidden.
  QTest::mouseClick(slot(1), Qt::MiddleButton);
  EXPECT_FALSE(find<QLabel>("lblpalettechanged")->isVisible());
  setCode(0, "#654321");
  // #654321 differs from what slot 2 held, so now the mark shows.
  QTest::mouseClick(slot(2), Qt::MiddleButton);
  EXPECT_TRUE(find<QLabel>("lblpalettechanged")->isVisible());

  // A changed palette keeps its colours over a restart but loses its name.
  restart();
  EXPECT_EQ(slotColour(2), Rgb(0x654321));
  EXPECT_EQ(find<QLabel>("lblPalettename")->text(), "");
  EXPECT_FALSE(find<QLabel>("lblpalettechanged")->isVisible());
}

// With no menu target, a double click on slot 11 only takes its colour. After a menu has been
// opened on slot 3, a double click on slot 11 stores slot 11's colour into slot 3. A later double
// click on slot 16 puts slot 16's code on the clipboard.
TEST_F(PaletteWindow, DoubleClicksCopyOrStoreThroughMempan11) {
  // A known clipboard text makes an untouched clipboard detectable.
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

TEST_F(PaletteWindow, SlotTooltipAndMenuCommands) {
  QTest::mouseMove(slot(16));
  // The tooltip shows the code in upper case by default.
  EXPECT_EQ(slot(16)->toolTip(), "#50C878");
  action("UpperCaseColorCodes1")->trigger();
  // A different point from the first move, so that a fresh move over the slot refreshes the
  // tooltip after the case option has been switched.
  QTest::mouseMove(slot(16), QPoint(3, 3));
  EXPECT_EQ(slot(16)->toolTip(), "#50c878");

  // Makes slot 9, which holds 0xF4CA16, the target of the menu commands that follow.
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

// Saves the default palette, then runs a table of loads in order on the same window, so each row
// starts from the state the previous row left.
TEST_F(PaletteWindow, PaletteFilesSaveLoadAndReportErrors) {
  const QString saved = dir.filePath("default.plt");
  dialogs.saveFiles.push_back(saved);
  find<QPushButton>("btnSavePalette")->click();
  // The sixteen default slots save to exactly 176 bytes in this format; any change to the format
  // or to the line endings changes this size.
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
  // Bare "\n" line endings, showing that files without "\r" load as well as the CRLF ones.
  const std::string blue = "clBlue\nclBlue\nclBlue\nclBlue\nclBlue\nclBlue\n";
  // Failing rows leave the palette name as it was. The last row expects the blue that the row
  // before it loaded, so a failed open leaves slot 1 untouched.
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
    // Cleared for each row, so a row's check sees only the messages from its own load.
    dialogs.messages.clear();
    // A null file name means nothing is written, so the "none" row asks for a file that does not
    // exist.
    if (row.file) writeFile(row.file, row.bytes);
    // The typed name is joined to the folder; "blue", typed without an extension, still opens
    // blue.plt.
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

// The save format comes from the file's extension when it has one, and otherwise from the chosen
// filter. GIMP loads fill the slots and report any surplus colours, and a broken swatch file is
// rejected without changing anything.
TEST_F(PaletteWindow, OtherPaletteFormatsByFilterOrExtension) {
  // Saved without an extension under the GIMP filter: a GIMP palette.
  dialogs.saveFiles.push_back(dir.filePath("warm"));
  // Queued filter answer for the save dialog; it only decides the format because "warm" has no
  // extension.
  dialogs.saveFilters.push_back(QStringLiteral("GIMP Palette (*.gpl)"));
  find<QPushButton>("btnSavePalette")->click();
  // 24 bytes are "GIMP Palette\n" (13) and "Name: warm\n" (11); the Name line takes the file name.
  EXPECT_EQ(readFile(dir.filePath("warm")).substr(0, 24), "GIMP Palette\nName: warm\n");
  EXPECT_EQ(find<QLabel>("lblPalettename")->text(), "warm");
  // The extension wins over the filter the dialog preselects.
  dialogs.saveFiles.push_back(dir.filePath("warm.ase"));
  // No filter is queued here, yet the ".ase" extension alone selects the swatch format.
  find<QPushButton>("btnSavePalette")->click();
  EXPECT_EQ(readFile(dir.filePath("warm.ase")).substr(0, 4), "ASEF");

  // A longer file fills the slots and says how many colours were left out.
  std::string many = "GIMP Palette\n";
  // Lines read red i, green 2 and blue 3, so the sixteenth entry fills slot 16 with RGBToColor(16,
  // 2, 3) and entries 17 and 18 are left out.
  for (int i = 1; i <= 18; ++i) many += std::to_string(i) + " 2 3 c\n";
  dialogs.openFiles.push_back(QString::fromStdString(writeFile("many.gpl", many)));
  find<QPushButton>("btnLoadPalette")->click();
  EXPECT_EQ(dialogs.messages,
            std::vector<QString>{"The palette has 18 colors. The slots took the first 16; 2 were left out."});
  EXPECT_EQ(slotColour(16), RGBToColor(16, 2, 3));
  EXPECT_EQ(find<QLabel>("lblPalettename")->text(), "many.gpl");

  // A broken file under the swatch filter is reported and changes nothing.
  dialogs.messages.clear();
  // "broken" has no extension, so the swatch filter queued next decides how the bytes are read.
  dialogs.openFiles.push_back(QString::fromStdString(writeFile("broken", "ASEF\1")));
  dialogs.openFilters.push_back(QStringLiteral("Adobe Swatch Exchange (*.ase)"));
  find<QPushButton>("btnLoadPalette")->click();
  EXPECT_EQ(dialogs.messages, std::vector<QString>{"The swatch file is cut short in its header."});
  // The failed load leaves both the slot and the name from the GIMP load.
  EXPECT_EQ(slotColour(16), RGBToColor(16, 2, 3));
  EXPECT_EQ(find<QLabel>("lblPalettename")->text(), "many.gpl");
}

// fileDialogFolders records the folder each dialog opened in: none for the first save, then "kept"
// for the cancelled load, for the second save, and for the load after the restart, so the folder
// is remembered and survives a restart.
TEST_F(PaletteWindow, FileDialogsOpenInTheFolderLastUsed) {
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("kept")));
  const QString kept = dir.filePath(QStringLiteral("kept"));
  dialogs.saveFiles.push_back(kept + QStringLiteral("/warm.plt"));
  find<QPushButton>("btnSavePalette")->click();
  // No open answer is queued, so this dialog is cancelled.
  find<QPushButton>("btnLoadPalette")->click();  // cancelled: the folder stays
  find<QPushButton>("btnSavePalette")->click();
  restart();
  find<QPushButton>("btnLoadPalette")->click();
  EXPECT_EQ(dialogs.fileDialogFolders, (std::vector<QString>{QString(), kept, kept, kept}));
}

TEST_F(PaletteWindow, PaletteSlotsByKeyboard) {
  // The window has to be active for keyboard focus and key clicks to reach the slots.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  // Grabbed before the slot has focus, so that the focus mark can be detected and, later, its
  // removal too.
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
  // Taken before the table is built, because the rows expect these values. slotColour(1) in the
  // rows is also evaluated here, before any key press.
  const TColor start = colour(), nine = slotColour(9);
  // Slots 1 to 8 form the first row and 9 to 16 the second. From slot 1: Right goes to 2, Down to
  // 10, Left to 9. Left at the start of a row and Down on the last row stay on 9. Up from 9 goes
  // to 1. Shift+Enter on 9 stores the current colour, slot 1's, into slot 9.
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

TEST_F(PaletteWindow, CaptionsFitAndALongPaletteNameIsCutInTheMiddle) {
  // Every non-empty caption in the palette panel must fit its label's contents width in the
  // label's own font.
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
  // The size minus one leaves out the single ellipsis character, U+2026, so more than seven
  // characters of the name must remain.
  EXPECT_GT(text.size() - 1, 7) << "more than seven characters of the name";
  EXPECT_LE(shown->fontMetrics().horizontalAdvance(text), shown->contentsRect().width());
  // The tooltip keeps the full name that the caption cuts.
  EXPECT_EQ(shown->toolTip(), name);
}

}  // namespace

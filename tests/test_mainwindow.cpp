// The main window driven through its real widgets, found by their names.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QPushButton>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

#include "color/ColorCode.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/SystemColors.h"
#include "ui/fmColor.h"
#include "widgets/SwatchRender.h"

namespace {

// Answers every dialog from a script and remembers the messages shown.
class ScriptedDialogs : public platform::DialogProvider {
 public:
  std::vector<QString> messages;
  std::deque<std::optional<QColor>> colours;
  std::deque<QString> inputs;
  std::deque<std::optional<QFont>> fonts;

  void message(QWidget*, const QString& title, const QString& text, platform::MessageKind) override {
    EXPECT_EQ(title, QStringLiteral("Tintwright"));
    messages.push_back(text);
  }
  std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return take(colours, std::optional<QColor>()); }
  std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return take(fonts, std::optional<QFont>()); }
  QString inputBox(QWidget*, const QString&, const QString&, const QString& def) override { return take(inputs, def); }
  QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
  QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }

 private:
  template <typename T>
  static T take(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T v = queue.front();
    queue.pop_front();
    return v;
  }
};

void ForgetSettings() {
  const QString file = platform::SettingsStore().location();
  QFile::remove(file);
}

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ForgetSettings();
    platform::SetDialogProvider(&dialogs);
    open();
  }
  void TearDown() override {
    w.reset();
    platform::SetDialogProvider(nullptr);
  }

  void open(const QString& param = {}) {
    w = std::make_unique<TfrmColorPick>();
    w->paramcolor = param;
    w->show();
  }
  // Closes for good (as "Exit" does) and opens a fresh window on the same store.
  void restart() {
    action("Exit1")->trigger();
    open();
  }

  template <typename T = QWidget>
  T* find(const char* name) const {
    T* found = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QAction* action(const char* name) const { return find<QAction>(name); }
  QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
  QScrollBar* bar(const char* name) const { return find<QScrollBar>(name); }

  void type(const char* box, const char* text) {
    QLineEdit* e = edit(box);
    e->selectAll();
    QTest::keyClicks(e, QLatin1String(text));
  }
  void leave(const char* box) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(edit(box), &out);
  }
  void setCode(int format, const char* code) {
    find<QComboBox>("cbxDisplay")->setCurrentIndex(format);
    edit("edtColor")->setText(QLatin1String(code));
    find<QPushButton>("btnSet")->click();
  }
  TColor colour() const { return w->currentColor(); }
  std::array<int, 3> sliders() const {
    return {bar("ScrollBarRed")->value(), bar("ScrollBarGreen")->value(), bar("ScrollBarBlue")->value()};
  }

  ScriptedDialogs dialogs;
  std::unique_ptr<TfrmColorPick> w;
};

TEST_F(MainWindow, FirstStartShowsTheDesignState) {
  EXPECT_EQ(colour(), 0xE16941);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Tintwright ") + w->version);
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("#4169E1"));
  EXPECT_EQ(edit("edtRed")->text(), QStringLiteral("65"));
  EXPECT_EQ(bar("ScrollBarBlue")->value(), 225);
  EXPECT_EQ(edit("edtAlpha")->text(), QStringLiteral("255"));
  EXPECT_TRUE(w->UseUpperCase);
  EXPECT_TRUE(action("UseAlphaChannels1")->isChecked());
  EXPECT_TRUE(action("StayinSystemTray1")->isChecked());
  EXPECT_FALSE(w->AllowClose);
  EXPECT_FALSE(find<QToolButton>("btnUndo")->isEnabled());
  EXPECT_FALSE(find<QToolButton>("btnRedo")->isEnabled());
  EXPECT_EQ(find<QWidget>("pnlColor")->geometry(), QRect(5, 5, 91, 101));
  EXPECT_EQ(find<QWidget>("pnlMagnifier")->geometry(), QRect(311, 111, 172, 168));
  EXPECT_EQ(w->size(), QSize(486, 282));
}

TEST_F(MainWindow, TypingAboveTheMaximumCountsAsTheMaximum) {
  type("edtRed", "300");
  EXPECT_EQ(GetRValue(colour()), 255);
  EXPECT_EQ(bar("ScrollBarRed")->value(), 255);
  EXPECT_EQ(edit("edtRed")->text(), QStringLiteral("300"));  // the box being typed in is not rewritten
  leave("edtRed");
  EXPECT_EQ(edit("edtRed")->text(), QStringLiteral("255"));

  type("edtHue", "400");
  EXPECT_EQ(bar("ScrollBarHue")->value(), 360);
  EXPECT_EQ(GetRValue(colour()), 255);  // the red sector
  EXPECT_EQ(GetGValue(colour()), GetBValue(colour()));
  leave("edtHue");
  EXPECT_EQ(edit("edtHue")->text(), QStringLiteral("360"));

  type("edtGreen", "x7");  // letters never enter a channel box
  EXPECT_EQ(edit("edtGreen")->text(), QStringLiteral("7"));
  edit("edtGreen")->clear();
  EXPECT_EQ(GetGValue(colour()), 0);
  leave("edtGreen");
  EXPECT_EQ(edit("edtGreen")->text(), QStringLiteral("0"));
}

TEST_F(MainWindow, PastedTextThatIsNoNumberIsReportedAndChangesNothing) {
  const TColor before = colour();
  edit("edtBlue")->setText(QStringLiteral("abc"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], QStringLiteral("'abc' is not a valid integer value."));
  EXPECT_EQ(colour(), before);
  leave("edtBlue");
  EXPECT_EQ(edit("edtBlue")->text(), QStringLiteral("0"));
}

TEST_F(MainWindow, HueSliderKeepsItsPlaceWhileTheColourIsGrey) {
  setCode(0, "#808080");
  bar("ScrollBarHue")->setValue(200);
  EXPECT_EQ(colour(), 0x808080);
  EXPECT_EQ(bar("ScrollBarHue")->value(), 200);
  EXPECT_EQ(edit("edtHue")->text(), QStringLiteral("200"));
  EXPECT_EQ(edit("edtRed")->text(), QStringLiteral("128"));
}

TEST_F(MainWindow, BrightnessSliderMovesTheChannels) {
  action("UseAlphaChannels1")->trigger();
  ASSERT_TRUE(bar("ScrollBarBrightness")->isVisibleTo(w.get()));
  EXPECT_FALSE(bar("ScrollBarAlpha")->isVisibleTo(w.get()));
  EXPECT_EQ(find<QWidget>("lblAlpha")->property("text").toString(), QStringLiteral("Brightness"));
  struct Row {
    const char* name;
    const char* start;
    int br;
    std::array<int, 3> rgb;
    int settles;
  } rows[] = {
      {"up", "FF6432", 200, {255, 197, 147}, 199},
      {"down", "FF6400", 100, {228, 73, 0}, 100},
      {"black", "FF6432", 0, {0, 0, 0}, 0},
      {"white", "106432", 255, {255, 255, 255}, 255},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    setCode(0, r.start);
    bar("ScrollBarBrightness")->setValue(r.br);
    EXPECT_EQ(sliders(), r.rgb);
    EXPECT_EQ(colour(), RGBToColor(r.rgb[0], r.rgb[1], r.rgb[2]));
    EXPECT_EQ(bar("ScrollBarBrightness")->value(), r.settles);
  }
}

TEST_F(MainWindow, AlphaFollowsBothControlsAndSwitchingAlphaOffMakesItOpaque) {
  type("edtAlpha", "128");
  EXPECT_EQ(bar("ScrollBarAlpha")->value(), 128);
  bar("ScrollBarAlpha")->setValue(77);
  EXPECT_EQ(edit("edtAlpha")->text(), QStringLiteral("77"));
  find<QComboBox>("cbxDisplay")->setCurrentIndex(12);
  action("UseAlphaChannels1")->trigger();  // off
  EXPECT_EQ(bar("ScrollBarAlpha")->value(), 255);
  EXPECT_EQ(edit("edtAlpha")->text(), QStringLiteral("255"));
  EXPECT_TRUE(edit("edtColor")->text().startsWith(QStringLiteral("#FF")));
}

TEST_F(MainWindow, SetAppliesACodeAndEnterDoesTheSame) {
  setCode(4, "200,100,50");
  EXPECT_EQ(colour(), 0x3264C8);
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("200,100,50"));
  EXPECT_EQ(edit("edtHue")->text(), QStringLiteral("20"));

  find<QComboBox>("cbxDisplay")->setCurrentIndex(0);
  edit("edtColor")->setText(QStringLiteral("x#1e90ff"));
  QTest::keyClick(edit("edtColor"), Qt::Key_Return);
  EXPECT_EQ(colour(), RGBToColor(30, 144, 255));
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("#1E90FF"));  // canonical form replaces the typing

  setCode(13, "#C8643280");
  EXPECT_EQ(colour(), 0x3264C8);
  EXPECT_EQ(bar("ScrollBarAlpha")->value(), 128);
  EXPECT_EQ(edit("edtAlpha")->text(), QStringLiteral("128"));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindow, ABadCodeShowsTheMessageAndChangesNothing) {
  const TColor before = colour();
  setCode(12, "#C86432");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], QStringLiteral("Unable to convert color values."));
  EXPECT_EQ(colour(), before);
  EXPECT_EQ(bar("ScrollBarAlpha")->value(), 255);
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("#C86432"));  // left for correction
  EXPECT_TRUE(w->history().canUndo());                               // the record made first stays
}

TEST_F(MainWindow, FormatsFromListMenuAndShortcutsAndTheCaseSwitch) {
  auto* combo = find<QComboBox>("cbxDisplay");
  QTest::keyClick(edit("edtRed"), Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(combo->currentIndex(), 9);
  action("CHex1")->trigger();
  EXPECT_EQ(combo->currentIndex(), 3);
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("0x00E16941"));
  action("UpperCaseColorCodes1")->trigger();  // off: the box's text is lowered as it stands
  EXPECT_FALSE(w->UseUpperCase);
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("0x00e16941"));
  action("UpperCaseColorCodes1")->trigger();
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("0X00E16941"));
  find<QPushButton>("btnInvert")->click();  // the next update formats anew
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("0x001E96BE"));
  combo->showPopup();
  EXPECT_EQ(combo->view()->minimumWidth(), 129);  // Round(92 * 1.4)
  combo->hidePopup();
}

TEST_F(MainWindow, CopyPutsTheBoxTextOnTheClipboard) {
  edit("edtColor")->setText(QStringLiteral("typed, not applied"));
  find<QPushButton>("btnCopy")->click();
  EXPECT_EQ(platform::ClipboardText(), QStringLiteral("typed, not applied"));
}

TEST_F(MainWindow, InvertRandomAndDialog) {
  setCode(0, "#FF8000");
  QTest::mouseClick(find<QPushButton>("btnInvert"), Qt::LeftButton, Qt::NoModifier);
  EXPECT_EQ(colour(), 0xFF7F00);
  EXPECT_EQ(w->textColor(), 0);
  QTest::mouseClick(find<QPushButton>("btnInvert"), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(colour(), 0x0080FF);
  EXPECT_EQ(w->textColor(), 0xFFFFFF);  // Ctrl inverts the swatch text as well

  for (int i = 0; i < 300; ++i) {
    find<QPushButton>("btnRandom")->click();
    ASSERT_LE(GetRValue(colour()), 254);
    ASSERT_LE(GetGValue(colour()), 254);
    ASSERT_LE(GetBValue(colour()), 254);
  }

  const TColor before = colour();
  const TColor undoHead = w->history().undocolor()[0];
  dialogs.colours.push_back(std::nullopt);  // cancelled: nothing changes, nothing recorded
  find<QPushButton>("btnDialog")->click();
  EXPECT_EQ(colour(), before);
  EXPECT_EQ(w->history().undocolor()[0], undoHead);
  dialogs.colours.push_back(QColor(10, 20, 30));
  dialogs.colours.push_back(QColor(10, 20, 30));
  find<QPushButton>("btnDialog")->click();
  find<QPushButton>("btnDialog")->click();
  EXPECT_EQ(colour(), RGBToColor(10, 20, 30));
  EXPECT_EQ(w->history().undocolor()[0], RGBToColor(10, 20, 30));  // the second confirm recorded it once
  EXPECT_EQ(w->history().undocolor()[1], before);
}

TEST_F(MainWindow, UndoAndRedo) {
  auto* undo = find<QToolButton>("btnUndo");
  auto* redo = find<QToolButton>("btnRedo");
  QTest::keyClick(edit("edtColor"), Qt::Key_Z, Qt::ControlModifier);  // empty: nothing happens
  QTest::keyClick(edit("edtColor"), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(colour(), 0xE16941);
  EXPECT_TRUE(dialogs.messages.empty());

  // Eleven recorded changes: the first recorded colour is lost.
  for (int i = 1; i <= 11; ++i) setCode(4, QStringLiteral("%1,0,0").arg(i).toLatin1().constData());
  EXPECT_TRUE(undo->isEnabled());
  for (int i = 10; i >= 1; --i) {
    undo->click();
    EXPECT_EQ(colour(), RGBToColor(i, 0, 0));
  }
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(redo->isEnabled());
  undo->click();  // an eleventh undo does nothing
  EXPECT_EQ(colour(), RGBToColor(1, 0, 0));

  // A slider drag is not recorded: Ctrl+Z returns to before the last recorded action.
  redo->click();
  EXPECT_EQ(colour(), RGBToColor(2, 0, 0));
  bar("ScrollBarGreen")->setValue(99);
  QTest::keyClick(edit("edtColor"), Qt::Key_Z, Qt::ControlModifier);  // the menu shortcut wins over the box
  EXPECT_EQ(colour(), RGBToColor(1, 0, 0));

  // Undo, a new recorded change, then redo brings back the undone colour on top.
  setCode(0, "#00FF00");
  QTest::keyClick(edit("edtRed"), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(colour(), RGBToColor(2, 99, 0));
  EXPECT_EQ(w->history().undocolor()[0], 0x00FF00);
}

TEST_F(MainWindow, SwatchPreviewsTransparencyWithTheTextTwice) {
  auto pixel = [this](int x, int y) {
    return FromPixel(find<QWidget>("imgPanel")->grab().toImage().pixel(x, y));
  };
  action("UseText")->trigger();  // text off: the caption empties
  EXPECT_TRUE(w->displayText().isEmpty());
  EXPECT_FALSE(action("UseTextinColorFrame1")->isChecked());
  setCode(0, "#C86432");
  EXPECT_EQ(pixel(45, 50), 0x3264C8);
  type("edtAlpha", "128");
  EXPECT_EQ(pixel(0, 0), RGBToColor(148, 98, 73));   // grey 96 square blended
  EXPECT_EQ(pixel(15, 0), RGBToColor(227, 177, 152));  // white square blended
  type("edtAlpha", "0");
  EXPECT_EQ(pixel(0, 0), RGBToColor(192, 192, 192));
  action("UseTextinColorFrame1")->trigger();  // on again: the default text, not the old one
  EXPECT_EQ(w->displayText(), QStringLiteral("Tintwright"));
  EXPECT_TRUE(action("UseText")->isChecked());
  dialogs.inputs.push_back(QStringLiteral("Sample"));
  find<QAction>("ChangeText1")->trigger();
  EXPECT_EQ(w->displayText(), QStringLiteral("Sample"));
  find<QAction>("ChangeText1")->trigger();  // cancelled: the default comes back unchanged
  EXPECT_EQ(w->displayText(), QStringLiteral("Sample"));
  find<QAction>("setTextColortoContrastColor1")->trigger();
  EXPECT_EQ(w->textColor(), ContrastColor(colour()));

  QFont chosen(QStringLiteral("DejaVu Serif"));
  chosen.setPixelSize(20);
  dialogs.fonts.push_back(chosen);
  const QImage before = find<QWidget>("imgPanel")->grab().toImage();
  action("ChangeFont1")->trigger();
  const QImage withFont = find<QWidget>("imgPanel")->grab().toImage();
  EXPECT_NE(withFont, before);  // redrawn in the new font
  action("ChangeFont1")->trigger();  // cancelled: the font stays
  EXPECT_EQ(find<QWidget>("imgPanel")->grab().toImage(), withFont);
}

TEST_F(MainWindow, SettingsSurviveARestart) {
  action("UseAlphaChannels1")->trigger();  // rebuilds the colour from HSV: before the code
  setCode(3, "0x001E90FF");
  action("UpperCaseColorCodes1")->trigger();
  action("StayinSystemTray1")->trigger();
  dialogs.inputs.push_back(QStringLiteral("Hello"));
  find<QAction>("ChangeText1")->trigger();
  find<QAction>("setTextcolortoWhite1")->trigger();
  restart();
  EXPECT_EQ(colour(), RGBToColor(255, 144, 30));
  EXPECT_EQ(find<QComboBox>("cbxDisplay")->currentIndex(), 3);
  EXPECT_FALSE(w->UseUpperCase);
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("0x001e90ff"));
  EXPECT_FALSE(action("UseAlphaChannels1")->isChecked());
  EXPECT_FALSE(action("StayinSystemTray1")->isChecked());
  EXPECT_TRUE(w->AllowClose);
  EXPECT_EQ(w->displayText(), QStringLiteral("Hello"));
  EXPECT_EQ(w->textColor(), 0xFFFFFF);
}

TEST_F(MainWindow, ADamagedSettingsFileGivesTheDefaults) {
  w.reset();
  QFile file(platform::SettingsStore().location());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[General\n\x01\xff=\n\"pnlColor.Color\"=-7\ncbxDisplay.ItemIndex=99\nuppercase=perhaps\n"
             "AlphaMode=\nStayinSystemTray1.Checked=2\n[pnlColor.Font]\nHeight=-3\nName=\n");
  file.close();
  open();
  EXPECT_EQ(colour(), 0xE16941);
  EXPECT_EQ(find<QComboBox>("cbxDisplay")->currentIndex(), 0);
  EXPECT_TRUE(w->UseUpperCase);
  EXPECT_TRUE(action("UseAlphaChannels1")->isChecked());
  EXPECT_TRUE(action("StayinSystemTray1")->isChecked());
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("#4169E1"));
}

TEST_F(MainWindow, CommandLineColourAppliesAtShowWithoutUndo) {
  w.reset();
  open(QStringLiteral("FF8000"));
  EXPECT_EQ(colour(), RGBToColor(255, 128, 0));
  EXPECT_FALSE(w->history().canUndo());
  w.reset();
  open(QStringLiteral("12"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], QStringLiteral("Incorrect Color Parameter Format"));
  EXPECT_EQ(colour(), 0xE16941);
}

TEST_F(MainWindow, ClosingHidesToTheTrayOnlyWhereThereIsOne) {
  w->setTrayUsable(true);
  EXPECT_FALSE(w->close());  // "Stay in System Tray": hidden, not closed
  EXPECT_FALSE(w->isVisible());
  w->bringToFront();
  EXPECT_TRUE(w->isVisible());
  w->setTrayUsable(false);  // no notification area: closing must end the program
  EXPECT_TRUE(w->close());
  open();
  w->setTrayUsable(true);
  action("Exit1")->trigger();  // Exit always ends it
  EXPECT_FALSE(w->isVisible());
}

}  // namespace

namespace {

TEST(SystemColours, ReferencesResolveFromTheDesktopPalette) {
  platform::InstallSystemColorResolver();
  const QColor face = QGuiApplication::palette().color(QPalette::Button);
  const QColor text = QGuiApplication::palette().color(QPalette::WindowText);
  EXPECT_EQ(ColorToRGB(static_cast<TColor>(0x8000000Fu)), RGBToColor(face.red(), face.green(), face.blue()));
  EXPECT_EQ(ColorToRGB(static_cast<TColor>(0x80000008u)), RGBToColor(text.red(), text.green(), text.blue()));
  EXPECT_EQ(ColorToRGB(0x123456), 0x123456);  // plain colours pass unchanged
  EXPECT_EQ(InvertColor(static_cast<TColor>(0x8000000Fu)) & ~0xFFFFFF, 0);
}

}  // namespace

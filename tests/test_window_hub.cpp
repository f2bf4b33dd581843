// The hub and the channel controls: sliders, boxes, alpha, brightness, buttons, undo.
#include "tests/WindowFixture.h"

namespace {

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
  EXPECT_EQ(edit("edtHue")->text(), QStringLiteral("400"));
  leave("edtHue");
  EXPECT_EQ(edit("edtHue")->text(), QStringLiteral("360"));

  type("edtSaturation", "007");
  EXPECT_EQ(bar("ScrollBarSaturation")->value(), 7);
  EXPECT_EQ(edit("edtSaturation")->text(), QStringLiteral("007"));
  leave("edtSaturation");
  EXPECT_EQ(edit("edtSaturation")->text(), QStringLiteral("7"));

  type("edtGreen", "x7");  // letters never enter a channel box
  EXPECT_EQ(edit("edtGreen")->text(), QStringLiteral("7"));
  edit("edtGreen")->clear();
  EXPECT_EQ(GetGValue(colour()), 0);
  leave("edtGreen");
  EXPECT_EQ(edit("edtGreen")->text(), QStringLiteral("0"));
}

TEST_F(MainWindow, PastedTextThatIsNoNumberIsReportedAndChangesNothing) {
  const TColor before = colour();
  focus("edtBlue");
  edit("edtBlue")->setText(QStringLiteral("abc"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], QStringLiteral("'abc' is not a valid integer value."));
  EXPECT_EQ(colour(), before);
  EXPECT_EQ(edit("edtBlue")->text(), QStringLiteral("abc"));  // the message box opening is no leaving
  leave("edtBlue");
  EXPECT_EQ(edit("edtBlue")->text(), QStringLiteral("0"));
}

TEST_F(MainWindow, SlidersAreReachedWithTabAndMovedWithKeys) {
  focus("edtRed");
  QTest::keyClick(edit("edtRed"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), bar("ScrollBarRed"));
  struct Row {
    const char* name;
    Qt::Key key;
    int moved;
  } rows[] = {
      {"right", Qt::Key_Right, 1},
      {"left", Qt::Key_Left, -1},
      {"page up", Qt::Key_PageUp, 10},
      {"page down", Qt::Key_PageDown, -10},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const int before = bar("ScrollBarRed")->value();
    QTest::keyClick(bar("ScrollBarRed"), r.key);
    EXPECT_EQ(bar("ScrollBarRed")->value(), before + r.moved);
    EXPECT_EQ(GetRValue(colour()), before + r.moved);
  }
  for (const char* name : {"ScrollBarGreen", "ScrollBarAlpha", "ScrollBarHue", "ScrollBarValue"})
    EXPECT_TRUE(bar(name)->focusPolicy() & Qt::TabFocus) << name;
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

}  // namespace

// The colour-code panel: notations, Set and Enter, Copy, the case switch.
#include "tests/WindowFixture.h"

namespace {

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
  edit("edtColor")->setText(QStringLiteral("#102030"));
  QTest::keyClick(edit("edtColor"), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(colour(), RGBToColor(0x10, 0x20, 0x30));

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
  EXPECT_TRUE(w->history().canUndo());                             // the record made first stays
}

TEST_F(MainWindow, FormatsFromListMenuAndShortcutsAndTheCaseSwitch) {
  auto* combo = find<QComboBox>("cbxDisplay");
  QTest::keyClick(edit("edtRed"), Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(combo->currentIndex(), 9);
  action("CHex1")->trigger();
  EXPECT_EQ(combo->currentIndex(), 3);
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("0x00E16941"));
  action("UpperCaseColorCodes1")->trigger();  // off: the box's text is lowered as it stands
  EXPECT_FALSE(w->UseUpperCase());
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("0x00e16941"));
  action("UpperCaseColorCodes1")->trigger();
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("0X00E16941"));
  find<QPushButton>("btnInvert")->click();  // the next update formats anew
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("0x001E96BE"));
  combo->showPopup();
  EXPECT_EQ(combo->view()->minimumWidth(), 129);  // Round(92 * 1.4)
  combo->hidePopup();
}

TEST_F(MainWindow, ALongPastedTextEndingInACodeIsRead) {
  const QString pasted = QString(40000, QLatin1Char(' ')) + QStringLiteral("#1E90FF");
  edit("edtColor")->setText(pasted);
  EXPECT_EQ(edit("edtColor")->text().size(), pasted.size());
  find<QPushButton>("btnSet")->click();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(colour(), RGBToColor(0x1E, 0x90, 0xFF));
}

TEST_F(MainWindow, CopyPutsTheBoxTextOnTheClipboard) {
  edit("edtColor")->setText(QStringLiteral("typed, not applied"));
  find<QPushButton>("btnCopy")->click();
  EXPECT_EQ(platform::ClipboardText(), QStringLiteral("typed, not applied"));
}

}  // namespace

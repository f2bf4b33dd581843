// Creation, settings between runs, the command-line colour, closing.
#include <QDir>
#include <QFileInfo>

#include "tests/WindowFixture.h"

namespace {

TEST_F(MainWindow, FirstStartShowsTheDesignState) {
  EXPECT_EQ(colour(), 0xE16941);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Tintwright ") + w->version);
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("#4169E1"));
  EXPECT_EQ(edit("edtRed")->text(), QStringLiteral("65"));
  EXPECT_EQ(bar("ScrollBarBlue")->value(), 225);
  EXPECT_EQ(edit("edtAlpha")->text(), QStringLiteral("255"));
  EXPECT_TRUE(w->UseUpperCase());
  EXPECT_TRUE(action("UseAlphaChannels1")->isChecked());
  EXPECT_TRUE(action("StayinSystemTray1")->isChecked());
  EXPECT_FALSE(w->AllowClose);
  EXPECT_FALSE(find<QToolButton>("btnUndo")->isEnabled());
  EXPECT_FALSE(find<QToolButton>("btnRedo")->isEnabled());
  EXPECT_EQ(find<QWidget>("pnlColor")->geometry(), QRect(5, 5, 91, 101));
  EXPECT_EQ(find<QWidget>("pnlMagnifier")->geometry(), QRect(311, 111, 172, 168));
  EXPECT_EQ(w->size(), QSize(486, 282));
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
  EXPECT_FALSE(w->UseUpperCase());
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("0x001e90ff"));
  EXPECT_FALSE(action("UseAlphaChannels1")->isChecked());
  EXPECT_FALSE(action("StayinSystemTray1")->isChecked());
  EXPECT_TRUE(w->AllowClose);
  EXPECT_EQ(w->displayText(), QStringLiteral("Hello"));
  EXPECT_EQ(w->textColor(), 0xFFFFFF);
}

TEST_F(MainWindow, SlotColoursSurviveARestartWithAllTheirBits) {
  w.reset();
  struct Row {
    const char* name;
    int slot;
    TColor stored;
  } rows[] = {
      {"no colour", 3, 0x1FFFFFFF},
      {"system colour", 9, static_cast<TColor>(0x8000000Fu)},
      {"plain colour", 16, 0x00123456},
  };
  {
    platform::SettingsStore store;
    for (const Row& r : rows) store.writeInteger(QStringLiteral("mempan%1.Color").arg(r.slot), r.stored);
    store.flush();
  }
  open();
  restart();
  w.reset();
  platform::SettingsStore store;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(store.readInteger(QStringLiteral("mempan%1.Color").arg(r.slot), 0), r.stored);
  }
  EXPECT_EQ(store.readInteger(QStringLiteral("mempan1.Color"), 0), 0x00424200);  // design colour
}

TEST_F(MainWindow, SettingsThatCannotBeSavedAreReportedOnceAndTheWindowStillCloses) {
  const QString file = platform::SettingsStore().location();
  QFile::remove(file);               // the fixture's start settings, already read
  ASSERT_TRUE(QDir().mkpath(file));  // a folder where the file belongs: not even root can write it
  action("Exit1")->trigger();
  EXPECT_FALSE(w->isVisible());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(
      dialogs.messages[0].startsWith(QStringLiteral("The settings could not be saved to ") + file + ": "))
      << dialogs.messages[0].toStdString();
  EXPECT_GT(dialogs.messages[0].size(),
            QString(QStringLiteral("The settings could not be saved to ") + file).size() + 3);
  w.reset();
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(QDir(file).removeRecursively());
}

TEST_F(MainWindow, TheSwatchFontKeepsItsDesignFamilyUntilTheUserPicksAnother) {
  restart();
  w.reset();
  EXPECT_EQ(platform::SettingsStore().readString(QStringLiteral("pnlColor.Font/Name"), {}),
            QStringLiteral("Segoe UI"));
  open();
  QFont chosen(QStringLiteral("DejaVu Serif"));
  chosen.setPixelSize(20);
  dialogs.fonts.push_back(chosen);
  action("ChangeFont1")->trigger();
  restart();
  w.reset();
  EXPECT_EQ(platform::SettingsStore().readString(QStringLiteral("pnlColor.Font/Name"), {}),
            QStringLiteral("DejaVu Serif"));
}

TEST_F(MainWindow, ADamagedSettingsFileGivesTheDefaults) {
  w.reset();
  QFile file(platform::SettingsStore().location());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "[General\n\x01\xff=\n\"pnlColor.Color\"=-7\ncbxDisplay.ItemIndex=99\nuppercase=perhaps\n"
      "AlphaMode=\nStayinSystemTray1.Checked=2\n[pnlColor.Font]\nHeight=-3\nName=\n");
  file.close();
  open();
  EXPECT_EQ(colour(), 0xE16941);
  EXPECT_EQ(find<QComboBox>("cbxDisplay")->currentIndex(), 0);
  EXPECT_TRUE(w->UseUpperCase());
  EXPECT_TRUE(action("UseAlphaChannels1")->isChecked());
  EXPECT_TRUE(action("StayinSystemTray1")->isChecked());
  EXPECT_EQ(edit("edtColor")->text(), QStringLiteral("#4169E1"));
}

TEST_F(MainWindow, AnOversizedSettingsFileIsSetAsideWithOneMessage) {
  w.reset();
  const QString file = platform::SettingsStore().location();
  const QString aside = file + QStringLiteral(".damaged");
  QFile big(file);
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  big.write("[General]\nlayout=0\nuppercase=FALSE\n");
  big.write(QByteArray(2 << 20, ';'));
  big.close();
  open();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].contains(file) && dialogs.messages[0].contains(aside))
      << dialogs.messages[0].toStdString();
  EXPECT_TRUE(action("Large1")->isChecked());  // the defaults, not the file's Small layout
  EXPECT_TRUE(w->UseUpperCase());
  EXPECT_GT(QFileInfo(aside).size(), 2 << 20);
  restart();  // the next start finds a small file of its own and says nothing
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_LT(QFileInfo(file).size(), 4096);
  QFile::remove(aside);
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

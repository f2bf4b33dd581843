// The swatch: transparency preview, text, font, system colours.
#include "tests/WindowFixture.h"

namespace {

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
  EXPECT_EQ(pixel(0, 0), RGBToColor(148, 98, 73));     // grey 96 square blended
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
  EXPECT_NE(withFont, before);       // redrawn in the new font
  action("ChangeFont1")->trigger();  // cancelled: the font stays
  EXPECT_EQ(find<QWidget>("imgPanel")->grab().toImage(), withFont);
}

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

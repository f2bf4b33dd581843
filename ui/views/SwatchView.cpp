/*
 * Paints the current colour into imgPanel, a picture laid over pnlColor, with the sample text on
 * top and a checkerboard showing through when the colour is not opaque. The shared Settings hold
 * the text, font and text colour; the menu commands change them and then repaint, and every paint
 * also refreshes the contrast tooltip and menu line. build() must run before paint, render or
 * formShow, because it fetches the UseText, UseTextinColorFrame1 and ContrastRatio1 actions they
 * use.
 */
#include "ui/views/SwatchView.h"

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QMenu>
#include <QPainter>
#include <map>

#include "app/SettingsTable.h"
#include "color/Contrast.h"
#include "pictures/SwatchRender.h"
#include "platform/Dialogs.h"
#include "ui/ImageView.h"
#include "ui/WindowHelpers.h"

namespace {

// Sources that change the colour while a slider or the mouse is being
// dragged: the swatch is painted at once, not when the drag pauses.
bool Dragged(ColorSource source) {
  switch (source) {
    case ColorSource::RgbSliders:
    case ColorSource::HsvSliders:
    case ColorSource::AlphaSlider:
    case ColorSource::Brightness:
    case ColorSource::WheelPress:
    case ColorSource::WheelDrag:
    case ColorSource::MagnifierPress:
    case ColorSource::MagnifierDrag:
    case ColorSource::GrabStep:
      return true;
    default:
      return false;
  }
}

}  // namespace

SwatchView::SwatchView(const ViewContext& context) : ctx_(context) {
  // The QFont gets the family through DesktopFamily, while fontFamily keeps the name as given, so
  // the settings store it unchanged.
  settings_.displayText = QString::fromLatin1(kDefaultDisplayText);
  settings_.fontFamily = QString::fromLatin1(kDefaultFontName);
  settings_.textFont = QFont(DesktopFamily(settings_.fontFamily));
  settings_.textFont.setPixelSize(kDefaultFontHeight);
  settings_.textFont.setBold(kDefaultFontBold);
  pnlColor = ctx_.makeControl<QFrame>("pnlColor");
  pnlColor->setContextMenuPolicy(Qt::CustomContextMenu);
  imgPanel = ctx_.makeControl<ImageView>("imgPanel");
  // Mouse events pass through the picture to pnlColor, so a right click there reaches the custom
  // context menu connected in build().
  imgPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SwatchView::build() {
  UseText = ctx_.menuItem("UseText");
  ctx_.bindMenu("UseText", [this] { UseTextClick(UseText->isChecked()); });
  ctx_.bindMenu("ChangeFont1", [this] { ChangeFont1Click(); });

  // Reads the model when a command runs, so each command works on the colour current at that
  // moment, not at build time.
  const auto colour = [this] { return ctx_.model.state().colour; };
  const std::map<QString, ViewContext::Command> commands = {
      {QStringLiteral("setTextcolortoWhite1"), [this] { setTextColor(0xFFFFFF); }},
      {QStringLiteral("setTextcolortoBlack1"), [this] { setTextColor(0); }},
      {QStringLiteral("setTextColortoContrastColor1"),
       [this, colour] { setTextColor(ContrastColor(colour())); }},
      {QStringLiteral("setTextcolortotheinverseoftheBGcolor1"),
       [this, colour] { setTextColor(InvertColor(colour())); }},
      {QStringLiteral("FindAATextColor1"),
       [this, colour] {
         setTextColor(FindAATextColor(ColorToRGB(settings_.textColor), ColorToRGB(colour())));
       }},
      {QStringLiteral("UseTextinColorFrame1"), [this] { UseTextClick(UseTextinColorFrame1->isChecked()); }},
      {QStringLiteral("ChangeFont2"), [this] { ChangeFont1Click(); }},
      {QStringLiteral("ChangeText1"), [this] { ChangeText1Click(); }},
      // The contrast of the text on the swatch, kept up to date by paint();
      // it reports and does nothing when chosen.
      {QStringLiteral("ContrastRatio1"), [] {}},
  };
  // An item whose object name is not in the map gets an empty Command; known items get a copy of
  // the map's command.
  pupColorPanel = ctx_.popupMenu("pupColorPanel", [&commands](QAction* item) -> ViewContext::Command {
    const auto command = commands.find(item->objectName());
    return command == commands.end() ? ViewContext::Command() : command->second;
  });
  UseTextinColorFrame1 = ctx_.window.findChild<QAction*>(QStringLiteral("UseTextinColorFrame1"));
  ContrastRatio1 = ctx_.window.findChild<QAction*>(QStringLiteral("ContrastRatio1"));
  // Disabled, so the item only displays the ratio that showContrast writes into its text.
  ContrastRatio1->setEnabled(false);
  QObject::connect(pnlColor, &QWidget::customContextMenuRequested, pnlColor,
                   [this](const QPoint& at) { pupColorPanel->popup(pnlColor->mapToGlobal(at)); });
}

void SwatchView::formShow() {
  UseTextinColorFrame1->setChecked(UseText->isChecked());
  repaint();
}

void SwatchView::render(const ColorState& state, ColorSource source) {
  paint(state.alpha);
  // The forced repaint happens only for drag sources; other sources leave the picture to be
  // updated in the usual way.
  if (Dragged(source)) imgPanel->repaint();
}

void SwatchView::paint(int alpha) {
  const int w = pnlColor->width(), h = pnlColor->height();
  // Keeps the picture the same size as the panel, so the w×h buffer covers it exactly.
  if (imgPanel->size() != pnlColor->size()) imgPanel->resize(pnlColor->size());
  PixelBuffer work(w, h);
  FillBuffer(work, ColorToRGB(ctx_.model.state().colour));
  const bool withText = UseText->isChecked();
  const Settings& s = settings_;
  auto drawText = [&](PixelBuffer& target, bool onCheckerboard) {
    QImage canvas = ImageOf(target);
    QPainter p(&canvas);
    p.setFont(s.textFont);
    p.setPen(ToQColor(s.textColor));
    const QFontMetrics metrics(s.textFont);
    const int tw = metrics.horizontalAdvance(s.displayText);
    const QPoint at(SwatchTextX(w, tw), SwatchTextY(w, onCheckerboard));
    // The box is at least 5 pixels wide (1 + 4) even for empty text, and TextDontClip lets longer
    // text run past it.
    p.drawText(QRect(at, QSize(std::max(tw, 1) + 4, metrics.height())),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, s.displayText);
  };
  // For example, alpha 200 blends a checkerboard of CheckerDarkLevel(200) into the fill with
  // weight 55. Alpha 255 skips the checkerboard entirely. The text is drawn on the checkerboard at
  // its own position and then again on the blended result.
  if (alpha < 255) {
    PixelBuffer overlay(w, h);
    PaintCheckerboard(overlay, CheckerDarkLevel(alpha));
    if (withText) drawText(overlay, true);
    BlendConstant(work, overlay, 255 - alpha);
  }
  if (withText) drawText(work, false);
  imgPanel->setPixels(work);
  showContrast();
}

// The WCAG contrast of the text on the swatch: tooltip and menu item.
void SwatchView::showContrast() {
  const ContrastVerdict verdict =
      JudgeContrast(ColorToRGB(settings_.textColor), ColorToRGB(ctx_.model.state().colour));
  pnlColor->setToolTip(QString::fromStdString(ContrastReport(verdict)));
  ContrastRatio1->setText(QString::fromStdString(ContrastLine(verdict)));
}

void SwatchView::repaint() { paint(ctx_.model.state().alpha); }

void SwatchView::setTextColor(TColor colour) {
  settings_.textColor = colour;
  repaint();
}

bool SwatchView::textShown() const { return UseText->isChecked(); }

void SwatchView::onTextShownChanged(const std::function<void()>& changed) {
  // UseTextClick sets both actions, so one click that flips one of them also flips the other, and
  // `changed` can run twice for a single switch.
  for (QAction* option : {UseText, UseTextinColorFrame1})
    QObject::connect(option, &QAction::toggled, option, changed);
}

void SwatchView::UseTextClick(bool checked) {
  UseText->setChecked(checked);
  UseTextinColorFrame1->setChecked(checked);
  // Turning the text off clears it, and turning it on restores the default, so a custom text typed
  // earlier is lost.
  settings_.displayText = checked ? QString::fromLatin1(kDefaultDisplayText) : QString();
  repaint();
}

void SwatchView::ChangeText1Click() {
  settings_.displayText =
      platform::Dialogs().inputBox(&ctx_.window, QStringLiteral("Tintwright"),
                                   QStringLiteral("Please type your display text"), settings_.displayText);
  repaint();
}

void SwatchView::ChangeFont1Click() {
  // If the dialog gives no font, the font stays as it was, but the swatch is still repainted.
  if (const std::optional<QFont> chosen = platform::Dialogs().chooseFont(&ctx_.window, settings_.textFont)) {
    settings_.textFont = *chosen;
    settings_.fontFamily = chosen->family();
  }
  repaint();
}

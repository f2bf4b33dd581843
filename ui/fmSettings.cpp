// Settings: the named values read at creation and written at close, and the
// stored properties restored at the first showing and saved at close. Every
// name comes from app/SettingsTable.h.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <climits>
#include <cstring>

#include "app/SettingsTable.h"
#include "app/WindowPlacement.h"
#include "color/ColorCode.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "ui/WindowHelpers.h"
#include "ui/fmColor.h"
#include "ui/views/ChannelsView.h"
#include "ui/views/CodePanelView.h"
#include "ui/views/PaletteView.h"
#include "ui/views/SwatchView.h"
#include "ui/views/WindowBehaviour.h"

namespace {

QString Name(const char* name) { return QString::fromLatin1(name); }

bool ReadBool(const platform::SettingsStore& store, const char* name) {
  return store.readBool(Name(name), NamedSetting(name).defaultInt != 0);
}

// The action a stored "<item>.Checked" property belongs to, if the window has it.
QAction* CheckedItem(const QObject* window, const SettingDef& def) {
  const std::string_view name(def.name);
  const std::string_view suffix(prop::kCheckedSuffix);
  if (def.kind != SettingKind::Boolean || !name.ends_with(suffix)) return nullptr;
  const QString item = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size() - suffix.size()));
  return window->findChild<QAction*>(item);
}

}  // namespace

void TfrmColorPick::readNamedSettings() {
  code->setUpperCase(ReadBool(*mStore, setting::kUpperCase));
  channels->setAlphaMode(ReadBool(*mStore, setting::kAlphaMode));
  life.storedLayout = mStore->readInteger(Name(setting::kLayout), NamedSetting(setting::kLayout).defaultInt);
  oCheckNewVersion = ReadBool(*mStore, setting::kCheckNewVersion);
  menus->menuItem("CheckforNewVersiononStartup1")->setChecked(oCheckNewVersion);
  behaviour->showtitle = ReadBool(*mStore, setting::kShowTitle);
  TPaletteSlots& slotsKept = paletteView->paletteSlots();
  slotsKept.restore(slotsKept.colors(),
                    mStore->readString(Name(setting::kPaletteName), QString()).toStdString());
  paletteView->setFolder(mStore->readString(Name(setting::kPaletteFolder), QString()));
  channels->ChangeAlphaMode(channels->alphaMode());
}

void TfrmColorPick::FormClose() {
  mStore->writeString(Name(setting::kPaletteName),
                      QString::fromStdString(paletteView->paletteSlots().nameToKeep()));
  mStore->writeString(Name(setting::kPaletteFolder), paletteView->folder());
  mStore->writeBool(Name(setting::kShowTitle), behaviour->showtitle);
  mStore->writeBool(Name(setting::kUpperCase), code->upperCase());
  mStore->writeBool(Name(setting::kAlphaMode), channels->alphaMode());
  mStore->writeBool(Name(setting::kCheckNewVersion), oCheckNewVersion);
  mStore->writeInteger(Name(setting::kLayout), oLayout);
  if (!mStore->flush()) {
    // The window still closes; the user learns once what was not kept.
    platform::ShowMessage(this,
                          QStringLiteral("The settings could not be saved to %1: %2.")
                              .arg(QDir::toNativeSeparators(mStore->location()), mStore->lastError()),
                          platform::MessageKind::Warning);
  }
}

QVariant TfrmColorPick::storedProperty(const char* name) const {
  const auto it = life.stored.find(Name(name));
  if (it == life.stored.end()) throw std::logic_error(std::string("no stored property ") + name);
  return it->second;
}

void TfrmColorPick::setStoredProperty(const char* name, const QVariant& value) {
  if (!FindStoredProperty(name)) throw std::logic_error(std::string("no stored property ") + name);
  life.stored[Name(name)] = value;
}

// ---------------------------------------------------------------------------
// Stored properties: restored once before the first showing, saved when the
// window closes for good. Check marks of menu items are restored into the
// items themselves; the other properties, of features not built yet, are
// carried through unchanged.

void TfrmColorPick::restoreStoredProperties() {
  life.restored = true;
  for (const SettingDef& def : kStoredProperties) {
    const QString name = Name(def.name);
    switch (def.kind) {
      case SettingKind::Boolean:
        life.stored[name] = mStore->readBool(name, def.defaultInt != 0);
        if (QAction* item = CheckedItem(this, def)) item->setChecked(life.stored[name].toBool());
        break;
      case SettingKind::Integer:
        life.stored[name] = mStore->readInteger(name, def.defaultInt);
        break;
      case SettingKind::String:
        life.stored[name] = mStore->readString(name, Name(def.defaultText));
        break;
    }
  }
  // All 32 bits: a system colour or "no colour" must come back as itself.
  TPaletteColors slotColors{};
  for (std::size_t i = 0; i < slotColors.size(); ++i)
    slotColors[i] = storedProperty(SlotColorProperty(static_cast<int>(i + 1)).c_str()).toInt();
  TPaletteSlots& slotsKept = paletteView->paletteSlots();
  slotsKept.restore(slotColors, slotsKept.mpalette());
  const int format = storedProperty(prop::kDisplayIndex).toInt();
  code->setFormat(format >= 0 && format < kNotationCount ? format : 0);
  swatch->settings().displayText = storedProperty(prop::kSwatchCaption).toString();
  // Only a plain colour or a system-colour reference is a swatch colour; a
  // reference is resolved once so that every view shows the same colour.
  const int stored = storedProperty(prop::kSwatchColor).toInt();
  model.setColor((stored >= 0 && stored <= 0xFFFFFF) || (static_cast<unsigned>(stored) >> 24) == 0x80u
                     ? ColorToRGB(stored)
                     : kDefaultSwatchColor,
                 ColorSource::Start);

  SwatchView::Settings& text = swatch->settings();
  text.fontFamily = mStore->readString(Name(fontkey::kName), Name(kDefaultFontName));
  if (text.fontFamily.isEmpty()) text.fontFamily = Name(kDefaultFontName);
  text.textFont = QFont(DesktopFamily(text.fontFamily));
  const int pixels = mStore->readInteger(Name(fontkey::kHeight), kDefaultFontHeight);
  text.textFont.setPixelSize(pixels > 0 && pixels <= 500 ? pixels : kDefaultFontHeight);
  text.textFont.setBold(mStore->readBool(Name(fontkey::kBold), kDefaultFontBold));
  text.textFont.setItalic(mStore->readBool(Name(fontkey::kItalic), false));
  text.textFont.setUnderline(mStore->readBool(Name(fontkey::kUnderline), false));
  text.textFont.setStrikeOut(mStore->readBool(Name(fontkey::kStrikeOut), false));
  text.textColor = mStore->readInteger(Name(fontkey::kColor), 0);
  restorePlacement();
}

// Left and Top are the outer top-left corner in the desktop's logical
// pixels; monitors and their scaling change between runs, so the window is
// kept on screen wherever it was saved.
void TfrmColorPick::restorePlacement() {
  const int left = mStore->readInteger(Name(kPlacementLeft), INT_MIN);
  const int top = mStore->readInteger(Name(kPlacementTop), INT_MIN);
  if (left != INT_MIN && top != INT_MIN) {
    move(left, top);
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  behaviour->placeOnScreen();
}

// The outer rectangle: the window manager's frame once the window is on
// screen (as the window system reports it now: the widget's own copy of the
// frame is renewed only when the window moves), before that the design's
// frame (a thin border without the title bar).
QRect TfrmColorPick::outerRect() const {
  if (isVisible() && windowHandle() != nullptr && windowHandle()->isExposed())
    return windowHandle()->frameGeometry();
  const QSize frame = behaviour->titleShown() ? QSize(kDesignFrameWidth, kDesignFrameHeight) : QSize(2, 2);
  return QRect(pos(), size() + frame);
}

// The whole window inside the available area of the screen that holds most
// of it.
void TfrmColorPick::keepOnScreen() {
  std::vector<LayoutRect> areas;
  QScreen* primary = QGuiApplication::primaryScreen();
  auto add = [&areas](const QScreen* screen) {
    const QRect a = screen->availableGeometry();
    areas.push_back({a.x(), a.y(), a.width(), a.height()});
  };
  if (primary != nullptr) add(primary);
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen != primary) add(screen);
  const QRect outer = outerRect();
  const LayoutRect placed = KeepOnScreen({outer.x(), outer.y(), outer.width(), outer.height()}, areas);
  if (placed.left == outer.x() && placed.top == outer.y()) return;
  const QPoint by(placed.left - outer.x(), placed.top - outer.y());
  if (isVisible() && windowHandle() != nullptr && windowHandle()->isExposed())
    windowHandle()->setFramePosition(outer.topLeft() + by);
  else
    move(pos() + by);
}

void TfrmColorPick::saveStoredProperties() {
  const TPaletteSlots& slotsKept = paletteView->paletteSlots();
  for (int i = 0; i < kPaletteSlotCount; ++i)
    setStoredProperty(SlotColorProperty(i + 1).c_str(), slotsKept.color(i));
  setStoredProperty(prop::kDisplayIndex, code->format());
  setStoredProperty(prop::kSwatchCaption, swatch->settings().displayText);
  setStoredProperty(prop::kSwatchColor, currentColor());
  for (const SettingDef& def : kStoredProperties) {
    const QString name = Name(def.name);
    if (QAction* item = CheckedItem(this, def)) life.stored[name] = item->isChecked();
    const QVariant& value = life.stored[name];
    switch (def.kind) {
      case SettingKind::Boolean:
        mStore->writeBool(name, value.toBool());
        break;
      case SettingKind::Integer:
        mStore->writeInteger(name, value.toInt());
        break;
      case SettingKind::String:
        mStore->writeString(name, value.toString());
        break;
    }
  }
  const SwatchView::Settings& text = swatch->settings();
  mStore->writeString(Name(fontkey::kName), text.fontFamily);
  mStore->writeInteger(Name(fontkey::kHeight), QFontInfo(text.textFont).pixelSize());
  mStore->writeBool(Name(fontkey::kBold), text.textFont.bold());
  mStore->writeBool(Name(fontkey::kItalic), text.textFont.italic());
  mStore->writeBool(Name(fontkey::kUnderline), text.textFont.underline());
  mStore->writeBool(Name(fontkey::kStrikeOut), text.textFont.strikeOut());
  mStore->writeInteger(Name(fontkey::kColor), text.textColor);
  mStore->writeInteger(Name(kPlacementLeft), x());
  mStore->writeInteger(Name(kPlacementTop), y());
  mStore->writeString(Name(setting::kPaletteName),
                      QString::fromStdString(paletteView->paletteSlots().nameToKeep()));
}

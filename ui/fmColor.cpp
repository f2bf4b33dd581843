#include "ui/fmColor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <climits>
#include <functional>

#include "app/Version.h"
#include "color/ColorCode.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "state/ChannelRules.h"
#include "ui/SettingsTable.h"
#include "widgets/SwatchRender.h"

// ---------------------------------------------------------------------------
// Small widgets used only by the main window.

// Shows a picture drawn off-screen; the picture is replaced in one step.
class SwatchImage : public QWidget {
 public:
  using QWidget::QWidget;
  void setImage(QImage image) {
    image_ = std::move(image);
    update();
  }
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (image_.isNull()) return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), image_);
  }

 private:
  QImage image_;
};

// The format list; tells the window each time its list is about to open.
class DisplayCombo : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> onDropDown;

 protected:
  void showPopup() override {
    if (onDropDown) onDropDown();
    QComboBox::showPopup();
  }
};

namespace {

constexpr int kClientWidth = 486;
constexpr int kClientHeight = 282;

QColor ToQColor(TColor c) {
  const TColor rgb = ColorToRGB(c);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& c) { return RGBToColor(c.red(), c.green(), c.blue()); }

// Latin text for the core parsers, one byte per character; anything outside
// ASCII becomes DEL, which no notation accepts.
std::string ToCodeText(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) out.push_back(ch.unicode() < 0x80 ? static_cast<char>(ch.unicode()) : '\x7f');
  return out;
}

QString AsciiCase(const QString& text, bool upper) {
  QString out = text;
  for (QChar& ch : out) {
    const char16_t u = ch.unicode();
    if (upper && u >= u'a' && u <= u'z') ch = QChar(static_cast<char16_t>(u - 32));
    if (!upper && u >= u'A' && u <= u'Z') ch = QChar(static_cast<char16_t>(u + 32));
  }
  return out;
}

QFrame* MakePanel(QWidget* parent, const char* name, QRect rect) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QLatin1String(name));
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setGeometry(rect);
  return panel;
}

// The design names a font the desktop may lack; fall back to the desktop's own.
QString DesktopFamily(const QString& family) {
  if (family.isEmpty() || !QFontDatabase::hasFamily(family))
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  return family;
}

enum class Glyph { Undo, Redo, Close, Settings };

QIcon DrawGlyph(Glyph glyph, const QColor& ink) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(ink, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  switch (glyph) {
    case Glyph::Undo:
    case Glyph::Redo: {
      if (glyph == Glyph::Redo) p.translate(32, 0), p.scale(-1, 1);
      QPainterPath arc;
      arc.moveTo(9, 13);
      arc.lineTo(20, 13);
      arc.cubicTo(28, 13, 28, 26, 20, 26);
      arc.lineTo(13, 26);
      p.drawPath(arc);
      QPainterPath head;
      head.moveTo(14, 7);
      head.lineTo(8, 13);
      head.lineTo(14, 19);
      p.drawPath(head);
      break;
    }
    case Glyph::Close:
      p.drawLine(QPointF(9, 9), QPointF(23, 23));
      p.drawLine(QPointF(23, 9), QPointF(9, 23));
      break;
    case Glyph::Settings:
      for (int y : {9, 16, 23}) p.drawLine(QPointF(8, y), QPointF(24, y));
      break;
  }
  return QIcon(pm);
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation.

TfrmColorPick::TfrmColorPick(QWidget* parent)
    : QWidget(parent),
      mColor(kDefaultSwatchColor),
      mDisplayText(QString::fromLatin1(kDefaultDisplayText)),
      mRandom(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())),
      mSlotColors(kDesignSlotColors),
      mStore(std::make_unique<platform::SettingsStore>()) {
  setObjectName(QStringLiteral("frmColorPick"));
  setAttribute(Qt::WA_QuitOnClose, false);
  QFont ui = font();
  ui.setPointSizeF(9);
  setFont(ui);
  mTextFont = QFont(DesktopFamily(QString::fromLatin1(kDefaultFontName)));
  mTextFont.setPixelSize(kDefaultFontHeight);
  mTextFont.setBold(true);

  buildControls();
  buildMenus();
  setFixedSize(kClientWidth, kClientHeight);

  version = QString::fromStdString(GetVersionString());
  setWindowTitle(QStringLiteral("Tintwright ") + version);
  readNamedSettings();

  qApp->installEventFilter(this);
  enablechanges();
}

TfrmColorPick::~TfrmColorPick() {
  qApp->removeEventFilter(this);
}

void TfrmColorPick::buildControls() {
  // Swatch.
  pnlColor = new QFrame(this);
  pnlColor->setObjectName(QStringLiteral("pnlColor"));
  pnlColor->setGeometry(5, 5, 91, 101);
  pnlColor->setContextMenuPolicy(Qt::CustomContextMenu);
  imgPanel = new SwatchImage(pnlColor);
  imgPanel->setObjectName(QStringLiteral("imgPanel"));
  imgPanel->setGeometry(0, 0, 91, 101);
  imgPanel->setAttribute(Qt::WA_TransparentForMouseEvents);

  // Colour code.
  pnlColorCode = MakePanel(this, "pnlColorCode", {3, 111, 96, 81});
  cbxDisplay = new DisplayCombo(pnlColorCode);
  cbxDisplay->setObjectName(QStringLiteral("cbxDisplay"));
  cbxDisplay->setGeometry(2, 3, 92, 23);
  for (const DisplayFormat& f : kDisplayFormats) cbxDisplay->addItem(QString::fromLatin1(f.listText));
  cbxDisplay->setMaxVisibleItems(15);
  cbxDisplay->setCurrentIndex(0);
  cbxDisplay->onDropDown = [this] { cbxDisplayDropDown(); };
  connect(cbxDisplay, &QComboBox::activated, this, [this] { cbxDisplayChange(); });
  edtColor = new QLineEdit(pnlColorCode);
  edtColor->setObjectName(QStringLiteral("edtColor"));
  edtColor->setGeometry(2, 29, 92, 23);
  edtColor->installEventFilter(this);
  btnCopy = new QPushButton(QStringLiteral("Copy"), pnlColorCode);
  btnCopy->setObjectName(QStringLiteral("btnCopy"));
  btnCopy->setGeometry(2, 55, 45, 24);
  btnCopy->setToolTip(QStringLiteral("Copy Color String to Clipboard"));
  connect(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
  btnSet = new QPushButton(QStringLiteral("Set"), pnlColorCode);
  btnSet->setObjectName(QStringLiteral("btnSet"));
  btnSet->setGeometry(49, 55, 45, 24);
  btnSet->setToolTip(QStringLiteral("Set Color to Color String"));
  connect(btnSet, &QPushButton::clicked, this, [this] { btnSetClick(); });

  // Channel rows: label, edit box, gradient bar over the slider.
  pnlRGB = MakePanel(this, "pnlRGB", {101, 3, 208, 106});
  pnlHSV = MakePanel(this, "pnlHSV", {101, 111, 208, 81});
  struct Row {
    QFrame* panel;
    int row;
    const char* label;
    const char* caption;
    QLabel** lbl;
    const char* edit;
    const char* editHint;
    QLineEdit** edt;
    const char* bar;
    const char* barHint;
    int max;
    int start;
    QScrollBar** sb;
    const char* image;
  };
  const Row rows[] = {
      {pnlRGB, 0, "lblRed", "Red", &lblRed, "edtRed", "Red Value", &edtRed, "ScrollBarRed", "Adjust Red Value", 255, 0,
       &ScrollBarRed, "imgRed"},
      {pnlRGB, 1, "lblGreen", "Green", &lblGreen, "edtGreen", "Green Value", &edtGreen, "ScrollBarGreen",
       "Adjust Green Value", 255, 0, &ScrollBarGreen, "imgGreen"},
      {pnlRGB, 2, "lblBlue", "Blue", &lblBlue, "edtBlue", "Blue Value", &edtBlue, "ScrollBarBlue", "Adjust Blue Value",
       255, 0, &ScrollBarBlue, "imgBlue"},
      {pnlRGB, 3, "lblAlpha", "Alpha", &lblAlpha, "edtAlpha", "Alpha Value (Transparency)", &edtAlpha, "ScrollBarAlpha",
       "Adjust Alpha Channel (Transparency)", 255, 255, &ScrollBarAlpha, "imgBrightness"},
      {pnlHSV, 0, "lblHue", "Hue", &lblHue, "edtHue", "Hue Value", &edtHue, "ScrollBarHue", "Adjust Hue", 360, 0,
       &ScrollBarHue, "imgHue"},
      {pnlHSV, 1, "lblSaturation", "Sat", &lblSaturation, "edtSaturation", "Saturation Value", &edtSaturation,
       "ScrollBarSaturation", "Adjust Saturation", 255, 0, &ScrollBarSaturation, "imgSatur"},
      {pnlHSV, 2, "lblValue", "Value", &lblValue, "edtValue", "Value", &edtValue, "ScrollBarValue",
       "Adjust Brightness Value", 255, 0, &ScrollBarValue, "imgValue"},
  };
  for (const Row& r : rows) {
    const int y0 = 1 + r.row * 26;
    auto* label = new QLabel(QString::fromLatin1(r.caption), r.panel);
    label->setObjectName(QLatin1String(r.label));
    label->setGeometry(3, y0 + 4, 37, 18);
    QFont small = label->font();
    small.setPointSizeF(8.5);
    label->setFont(small);
    *r.lbl = label;
    auto* edit = new QLineEdit(QString::number(r.start), r.panel);
    edit->setObjectName(QLatin1String(r.edit));
    edit->setGeometry(40, y0 + 3, 28, 21);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMaxLength(3);
    edit->setToolTip(QString::fromLatin1(r.editHint));
    edit->installEventFilter(this);
    *r.edt = edit;
    auto* image = new SwatchImage(r.panel);
    image->setObjectName(QLatin1String(r.image));
    image->setGeometry(86, y0 + 1, 105, 5);
    if (r.edt == &edtAlpha) imgBrightness = image;
    auto* bar = new QScrollBar(Qt::Horizontal, r.panel);
    bar->setObjectName(QLatin1String(r.bar));
    bar->setGeometry(70, y0 + 7, 137, 17);
    bar->setRange(0, r.max);
    bar->setPageStep(10);
    bar->setSingleStep(1);
    bar->setValue(r.start);
    bar->setToolTip(QString::fromLatin1(r.barHint));
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    *r.sb = bar;
  }
  ScrollBarBrightness = new QScrollBar(Qt::Horizontal, pnlRGB);
  ScrollBarBrightness->setObjectName(QStringLiteral("ScrollBarBrightness"));
  ScrollBarBrightness->setGeometry(ScrollBarAlpha->geometry());
  ScrollBarBrightness->setRange(0, 255);
  ScrollBarBrightness->setPageStep(10);
  ScrollBarBrightness->setValue(255);
  ScrollBarBrightness->setToolTip(QStringLiteral("Adjust Brightness"));
  ScrollBarBrightness->setContextMenuPolicy(Qt::NoContextMenu);
  ScrollBarBrightness->hide();
  // The alpha box keeps its handler at all times.
  connect(edtAlpha, &QLineEdit::textChanged, this, [this] { guarded([this] { edtAlphaChange(); }); });

  // Buttons.
  pnlButtons = MakePanel(this, "pnlButtons", {311, 3, 65, 106});
  auto makeButton = [this](const char* name, const char* caption, const char* hint, QRect rect,
                           void (TfrmColorPick::*handler)()) {
    auto* b = new QPushButton(QString::fromLatin1(caption), pnlButtons);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(rect);
    b->setToolTip(QString::fromLatin1(hint));
    connect(b, &QPushButton::clicked, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    return b;
  };
  btnInvert = makeButton("btnInvert", "Invert", "Invert Color", {2, 2, 61, 24}, &TfrmColorPick::btnInvertClick);
  btnRandom = makeButton("btnRandom", "Random", "Pick Random Color", {2, 28, 61, 24}, &TfrmColorPick::btnRandomClick);
  btnDialog = makeButton("btnDialog", "Dialog", "Show Color Dialog", {2, 54, 61, 24}, &TfrmColorPick::btnDialogClick);
  const QColor ink = palette().color(QPalette::ButtonText);
  auto makeTool = [this](QWidget* parent, const char* name, const char* hint, QRect rect, QIcon icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(rect);
    b->setToolTip(QString::fromLatin1(hint));
    b->setIcon(icon);
    b->setIconSize(QSize(16, 16));
    b->setAutoRaise(true);
    return b;
  };
  btnUndo = makeTool(pnlButtons, "btnUndo", "Undo Color Change", {2, 80, 30, 24}, DrawGlyph(Glyph::Undo, ink));
  btnRedo = makeTool(pnlButtons, "btnRedo", "Redo Color Change", {33, 80, 30, 24}, DrawGlyph(Glyph::Redo, ink));
  btnUndo->setEnabled(false);
  btnRedo->setEnabled(false);
  connect(btnUndo, &QToolButton::clicked, this, [this] { guarded([this] { UndoColorChange1Click(); }); });
  connect(btnRedo, &QToolButton::clicked, this, [this] { guarded([this] { RedoColorchange1Click(); }); });

  // Wheel and magnifier areas.
  pnlCircle = MakePanel(this, "pnlCircle", {378, 3, 105, 106});
  auto* wheel = new SwatchImage(pnlCircle);
  wheel->setObjectName(QStringLiteral("imgColorWheel"));
  wheel->setGeometry(1, 1, 103, 103);
  pnlMagnifier = MakePanel(this, "pnlMagnifier", {311, 111, 172, 168});
  pnlMagnifierArea = new QFrame(pnlMagnifier);
  pnlMagnifierArea->setObjectName(QStringLiteral("pnlMagnifierArea"));
  pnlMagnifierArea->setGeometry(3, 32, 167, 134);
  pnlMagnifierArea->setFrameShape(QFrame::StyledPanel);
  pnlMagnifierArea->setFrameShadow(QFrame::Sunken);

  // Palette strip.
  pnlPalette = MakePanel(this, "pnlPalette", {3, 194, 306, 53});
  auto* lblPalette = new QLabel(QStringLiteral("Palette"), pnlPalette);
  lblPalette->setObjectName(QStringLiteral("lblPalette"));
  lblPalette->move(6, 2);
  static constexpr QPoint kSlotPlaces[16] = {{98, 2},  {123, 2},  {149, 2},  {175, 2},  {201, 2},  {227, 2},
                                             {253, 2}, {279, 2},  {98, 27},  {124, 27}, {149, 27}, {175, 27},
                                             {201, 27}, {227, 27}, {253, 27}, {279, 27}};
  for (std::size_t i = 0; i < mempan.size(); ++i) {
    auto* slot = new QFrame(pnlPalette);
    slot->setObjectName(QStringLiteral("mempan%1").arg(i + 1));
    slot->setGeometry(QRect(kSlotPlaces[i], QSize(23, 23)));
    slot->setFrameShape(QFrame::Panel);
    slot->setFrameShadow(QFrame::Sunken);
    slot->setAutoFillBackground(true);
    mempan[i] = slot;
  }

  pnlHTMLColor = MakePanel(this, "pnlHTMLColor", {3, 249, 252, 30});
  pnlButtonsBottom = MakePanel(this, "pnlButtonsBottom", {257, 249, 52, 30});
  btnOptions = makeTool(pnlButtonsBottom, "btnOptions", "Settings", {2, 4, 23, 23}, DrawGlyph(Glyph::Settings, ink));
  btnClose = makeTool(pnlButtonsBottom, "btnClose", "Close", {27, 4, 23, 23}, DrawGlyph(Glyph::Close, ink));
  connect(btnOptions, &QToolButton::clicked, this, [this] { btnOptionsClick(); });
  connect(btnClose, &QToolButton::clicked, this, [this] { btnCloseClick(); });
}

void TfrmColorPick::buildMenus() {
  auto item = [this](QMenu* menu, const char* name, const QString& caption, const char* shortcut = nullptr) {
    auto* a = new QAction(caption, this);
    a->setObjectName(QLatin1String(name));
    if (shortcut && *shortcut) {
      a->setShortcut(QKeySequence(QLatin1String(shortcut)));
      // Dispatched by the window itself, in menu order (see eventFilter).
      a->setShortcutContext(Qt::WidgetShortcut);
    }
    menu->addAction(a);
    return a;
  };
  auto submenu = [this](QMenu* menu, const char* name, const QString& caption) {
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(QLatin1String(name));
    sub->menuAction()->setObjectName(QLatin1String(name));
    return sub;
  };
  auto check = [](QAction* a, bool checked) {
    a->setCheckable(true);
    a->setChecked(checked);
  };

  pupMain = new QMenu(this);
  pupMain->setObjectName(QStringLiteral("pupMain"));
  UseAlphaChannels1 = item(pupMain, "UseAlphaChannels1", QStringLiteral("Use Alpha Channels"));
  check(UseAlphaChannels1, true);
  connect(UseAlphaChannels1, &QAction::triggered, this, [this] { guarded([this] { UseAlphaChannels1Click(); }); });
  pupMain->addSeparator()->setObjectName(QStringLiteral("N4"));
  QMenu* formats = submenu(pupMain, "Colordisplay1", QStringLiteral("Color Code Display"));
  for (int tag = 0; tag < kDisplayFormatCount; ++tag) {
    const DisplayFormat& f = kDisplayFormats[static_cast<std::size_t>(tag)];
    QAction* a = item(formats, f.menuItem, QString::fromLatin1(f.menuCaption), f.shortcut);
    a->setData(tag);
    connect(a, &QAction::triggered, this, [this, tag] { guarded([this, tag] { HTMLHex1Click(tag); }); });
    mFormatItems[static_cast<std::size_t>(tag)] = a;
  }
  UpperCaseColorCodes1 = item(pupMain, "UpperCaseColorCodes1", QStringLiteral("UpperCase Color Codes"));
  check(UpperCaseColorCodes1, true);
  connect(UpperCaseColorCodes1, &QAction::triggered, this, [this] { UpperCaseColorCodes1Click(); });
  QMenu* textDisplay = submenu(pupMain, "extDisplay1", QStringLiteral("Text Display"));
  UseText = item(textDisplay, "UseText", QStringLiteral("Use Text in Color Frame"));
  check(UseText, true);
  connect(UseText, &QAction::triggered, this, [this](bool on) { guarded([this, on] { UseTextClick(on); }); });
  ChangeFont1 = item(textDisplay, "ChangeFont1", QStringLiteral("Change Font"));
  connect(ChangeFont1, &QAction::triggered, this, [this] { guarded([this] { ChangeFont1Click(); }); });
  pupMain->addSeparator()->setObjectName(QStringLiteral("N3"));
  UndoColorChange1 = item(pupMain, "UndoColorChange1", QStringLiteral("Undo Colorchange"), "Ctrl+Z");
  connect(UndoColorChange1, &QAction::triggered, this, [this] { guarded([this] { UndoColorChange1Click(); }); });
  RedoColorchange1 = item(pupMain, "RedoColorchange1", QStringLiteral("Redo Colorchange"), "Ctrl+Alt+Z");
  connect(RedoColorchange1, &QAction::triggered, this, [this] { guarded([this] { RedoColorchange1Click(); }); });
  pupMain->addSeparator()->setObjectName(QStringLiteral("N7"));
  StayinSystemTray1 = item(pupMain, "StayinSystemTray1", QStringLiteral("Stay in System Tray"));
  check(StayinSystemTray1, true);
  connect(StayinSystemTray1, &QAction::triggered, this, [this] { StayinSystemTray1Click(); });
  pupMain->addSeparator()->setObjectName(QStringLiteral("N6"));
  Exit1 = item(pupMain, "Exit1", QStringLiteral("Exit"), "Alt+F4");
  connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(); });

  pupColorPanel = new QMenu(this);
  pupColorPanel->setObjectName(QStringLiteral("pupColorPanel"));
  const struct {
    const char* name;
    const char* caption;
    std::function<TColor()> colour;
  } textColours[] = {
      {"setTextcolortoWhite1", "set Text Color to White", [] { return TColor{0xFFFFFF}; }},
      {"setTextcolortoBlack1", "set Text Color to Black", [] { return TColor{0}; }},
      {"setTextColortoContrastColor1", "set Text Color to Contrast Color", [this] { return ContrastColor(mColor); }},
      {"setTextcolortotheinverseoftheBGcolor1", "set Text Color to the inverse of the BG Color",
       [this] { return InvertColor(mColor); }},
  };
  for (const auto& t : textColours) {
    QAction* a = item(pupColorPanel, t.name, QString::fromLatin1(t.caption));
    connect(a, &QAction::triggered, this, [this, pick = t.colour] { setTextColor(pick()); });
  }
  pupColorPanel->addSeparator()->setObjectName(QStringLiteral("N13"));
  UseTextinColorFrame1 = item(pupColorPanel, "UseTextinColorFrame1", QStringLiteral("Use Text in Color Frame"));
  check(UseTextinColorFrame1, true);
  connect(UseTextinColorFrame1, &QAction::triggered, this, [this](bool on) { guarded([this, on] { UseTextClick(on); }); });
  QAction* changeFont2 = item(pupColorPanel, "ChangeFont2", QStringLiteral("Change Font"));
  connect(changeFont2, &QAction::triggered, this, [this] { guarded([this] { ChangeFont1Click(); }); });
  QAction* changeText1 = item(pupColorPanel, "ChangeText1", QStringLiteral("Change Text"));
  connect(changeText1, &QAction::triggered, this, [this] { guarded([this] { ChangeText1Click(); }); });
  connect(pnlColor, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { pupColorPanel->popup(pnlColor->mapToGlobal(at)); });
}

void TfrmColorPick::readNamedSettings() {
  UseUpperCase = mStore->readBool(setting::kUpperCase, true);
  UpperCaseColorCodes1->setChecked(UseUpperCase);
  alphamode = mStore->readBool(setting::kAlphaMode, true);
  UseAlphaChannels1->setChecked(alphamode);
  oLayout = mStore->readInteger(setting::kLayout, 2);
  oCheckNewVersion = mStore->readBool(setting::kCheckNewVersion, true);
  showtitle = mStore->readBool(setting::kShowTitle, true);
  mpalette = mStore->readString(setting::kPaletteName, QString());
  ChangeAlphaMode(alphamode);
}

// ---------------------------------------------------------------------------
// Stored properties: restored once before the first showing, saved when the
// window closes for good. Properties of features this window does not show
// yet are carried through unchanged.

void TfrmColorPick::restoreStoredProperties() {
  mRestored = true;
  for (const SettingDef& def : kStoredProperties) {
    const QString name = QString::fromLatin1(def.name);
    switch (def.kind) {
      case SettingKind::Boolean:
        mStored[name] = mStore->readBool(name, def.defaultInt != 0);
        break;
      case SettingKind::Integer:
        mStored[name] = mStore->readInteger(name, def.defaultInt);
        break;
      case SettingKind::String:
        mStored[name] = mStore->readString(name, QString::fromLatin1(def.defaultText));
        break;
    }
  }
  for (std::size_t i = 0; i < mempan.size(); ++i) {
    mSlotColors[i] = mStored[QStringLiteral("mempan%1.Color").arg(i + 1)].toInt() & 0xFFFFFF;
    QPalette pal = mempan[i]->palette();
    pal.setColor(QPalette::Window, ToQColor(mSlotColors[i]));
    mempan[i]->setPalette(pal);
  }
  UseText->setChecked(mStored[QStringLiteral("UseText.Checked")].toBool());
  StayinSystemTray1->setChecked(mStored[QStringLiteral("StayinSystemTray1.Checked")].toBool());
  const int format = mStored[QStringLiteral("cbxDisplay.ItemIndex")].toInt();
  cbxDisplay->setCurrentIndex(format >= 0 && format < kDisplayFormatCount ? format : 0);
  mDisplayText = mStored[QStringLiteral("pnlColor.Caption")].toString();
  // Only a plain colour or a system-colour reference is a swatch colour; a
  // reference is resolved once so that every view shows the same colour.
  const int stored = mStored[QStringLiteral("pnlColor.Color")].toInt();
  mColor = (stored >= 0 && stored <= 0xFFFFFF) || (static_cast<unsigned>(stored) >> 24) == 0x80u
               ? ColorToRGB(stored)
               : kDefaultSwatchColor;

  const QString family = mStore->readString(fontkey::kName, QString::fromLatin1(kDefaultFontName));
  mTextFont = QFont(DesktopFamily(family));
  const int pixels = mStore->readInteger(fontkey::kHeight, kDefaultFontHeight);
  mTextFont.setPixelSize(pixels > 0 && pixels <= 500 ? pixels : kDefaultFontHeight);
  mTextFont.setBold(mStore->readBool(fontkey::kBold, true));
  mTextFont.setItalic(mStore->readBool(fontkey::kItalic, false));
  mTextFont.setUnderline(mStore->readBool(fontkey::kUnderline, false));
  mTextFont.setStrikeOut(mStore->readBool(fontkey::kStrikeOut, false));
  mTextColor = mStore->readInteger(fontkey::kColor, 0);

  const int left = mStore->readInteger(kPlacementLeft, INT_MIN);
  const int top = mStore->readInteger(kPlacementTop, INT_MIN);
  bool placed = false;
  if (left != INT_MIN && top != INT_MIN) {
    // Only where the window would still be seen: monitors come and go.
    const QRect wanted(QPoint(left, top), frameGeometry().size());
    for (QScreen* screen : QGuiApplication::screens())
      if (screen->availableGeometry().intersects(wanted)) placed = true;
    if (placed) move(left, top);
  }
  if (!placed) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
}

void TfrmColorPick::saveStoredProperties() {
  for (std::size_t i = 0; i < mempan.size(); ++i) mStored[QStringLiteral("mempan%1.Color").arg(i + 1)] = mSlotColors[i];
  mStored[QStringLiteral("UseText.Checked")] = UseText->isChecked();
  mStored[QStringLiteral("StayinSystemTray1.Checked")] = StayinSystemTray1->isChecked();
  mStored[QStringLiteral("cbxDisplay.ItemIndex")] = cbxDisplay->currentIndex();
  mStored[QStringLiteral("pnlColor.Caption")] = mDisplayText;
  mStored[QStringLiteral("pnlColor.Color")] = mColor;
  for (const SettingDef& def : kStoredProperties) {
    const QString name = QString::fromLatin1(def.name);
    const QVariant& value = mStored[name];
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
  mStore->writeString(fontkey::kName, mTextFont.family());
  mStore->writeInteger(fontkey::kHeight, QFontInfo(mTextFont).pixelSize());
  mStore->writeBool(fontkey::kBold, mTextFont.bold());
  mStore->writeBool(fontkey::kItalic, mTextFont.italic());
  mStore->writeBool(fontkey::kUnderline, mTextFont.underline());
  mStore->writeBool(fontkey::kStrikeOut, mTextFont.strikeOut());
  mStore->writeInteger(fontkey::kColor, mTextColor);
  mStore->writeInteger(kPlacementLeft, x());
  mStore->writeInteger(kPlacementTop, y());
  mStore->writeString(QStringLiteral("palettename"), mpalette);
}

// ---------------------------------------------------------------------------
// Showing and closing.

void TfrmColorPick::setVisible(bool visible) {
  if (visible && !mRestored) restoreStoredProperties();
  QWidget::setVisible(visible);
  if (visible && !mShownOnce) {
    mShownOnce = true;
    FormShow();
  }
}

void TfrmColorPick::FormShow() {
  AllowClose = !StayinSystemTray1->isChecked() || mForcedAllowClose;
  disablechanges();
  updatevalues(kOutside);
  enablechanges();
  if (!paramcolor.isEmpty()) applyParamColor();
  UseTextinColorFrame1->setChecked(UseText->isChecked());
  repaintSwatch();
}

void TfrmColorPick::applyParamColor() {
  TColor colour = 0;
  if (!ParseParamColor(paramcolor.toStdString(), colour)) {
    platform::ShowMessage(this, QStringLiteral("Incorrect Color Parameter Format"), platform::MessageKind::Error);
    return;
  }
  setColorFromOutside(colour);
}

bool TfrmColorPick::FormCloseQuery() {
  // Without a notification-area icon a hidden window could not be reached again.
  if (AllowClose || !mTrayUsable) return true;
  hideToTray();
  return false;
}

void TfrmColorPick::FormClose() {
  mStore->writeString(setting::kPaletteName, mpalette);
  mStore->writeBool(setting::kShowTitle, showtitle);
  mStore->writeBool(setting::kUpperCase, UseUpperCase);
  mStore->writeBool(setting::kAlphaMode, alphamode);
  mStore->writeBool(setting::kCheckNewVersion, oCheckNewVersion);
  mStore->writeInteger(setting::kLayout, oLayout);
  mStore->flush();
}

void TfrmColorPick::closeEvent(QCloseEvent* event) {
  if (mClosing) {
    event->accept();
    return;
  }
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  mClosing = true;
  if (mRestored) saveStoredProperties();
  FormClose();
  event->accept();
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TfrmColorPick::hideToTray() { hide(); }

void TfrmColorPick::setTrayUsable(bool usable) { mTrayUsable = usable; }

void TfrmColorPick::setForcedAllowClose(bool forced) {
  mForcedAllowClose = forced;
  if (forced) AllowClose = true;
}

void TfrmColorPick::bringToFront() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TfrmColorPick::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Minimised with an icon in the notification area: leave the task bar.
  if (event->type() == QEvent::WindowStateChange && isMinimized() && mTrayUsable)
    QTimer::singleShot(0, this, [this] {
      if (isMinimized()) {
        hide();
        setWindowState(windowState() & ~Qt::WindowMinimized);
      }
    });
}

void TfrmColorPick::Exit1Click() {
  AllowClose = true;
  close();
}

void TfrmColorPick::btnCloseClick() {
  if (AllowClose || !mTrayUsable)
    close();
  else
    hideToTray();
}

void TfrmColorPick::StayinSystemTray1Click() { AllowClose = !StayinSystemTray1->isChecked() || mForcedAllowClose; }

void TfrmColorPick::btnOptionsClick() { pupMain->popup(QCursor::pos()); }

void TfrmColorPick::contextMenuEvent(QContextMenuEvent* event) { pupMain->popup(event->globalPos()); }

// ---------------------------------------------------------------------------
// Keys: menu shortcuts first, then the edit boxes' own rules.

QAction* TfrmColorPick::findMenuShortcut(const QKeySequence& keys) const {
  // Depth first in menu order; the first item with the combination wins.
  std::function<QAction*(const QMenu*)> walk = [&](const QMenu* menu) -> QAction* {
    for (QAction* a : menu->actions()) {
      if (a->menu()) {
        if (QAction* found = walk(a->menu())) return found;
      } else if (!a->isSeparator() && !a->shortcut().isEmpty() && a->shortcut() == keys) {
        return a;
      }
    }
    return nullptr;
  };
  return walk(pupMain);
}

bool TfrmColorPick::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this) {
      auto* key = static_cast<QKeyEvent*>(event);
      const Qt::KeyboardModifiers mods =
          key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
      if (key->key() != Qt::Key_unknown && key->key() != 0) {
        if (QAction* action = findMenuShortcut(QKeySequence(QKeyCombination(mods, Qt::Key(key->key()))))) {
          if (type == QEvent::ShortcutOverride) {
            event->accept();  // keep the key from the focused control's own bindings
          } else {
            action->trigger();
          }
          return true;
        }
      }
      if (type == QEvent::KeyPress && watched == edtColor &&
          (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        btnSetClick();
        return true;
      }
      if (type == QEvent::KeyPress && watched != edtColor && qobject_cast<QLineEdit*>(watched)) {
        const QString text = key->text();
        if (text.size() == 1 && text.at(0).unicode() >= 0x20 && !IsChannelKey(text.at(0).unicode()))
          return true;  // only digits (and backspace) enter a channel box
      }
    }
  } else if (event->type() == QEvent::FocusOut) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && edit != edtColor && edit->window() == this)
      guarded([this, edit] { edtRedExit(edit); });
  }
  return QWidget::eventFilter(watched, event);
}

template <typename F>
void TfrmColorPick::guarded(F&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    platform::ShowErrorReport(this, QString::fromStdString(e.what()));
  }
}

// ---------------------------------------------------------------------------
// The hub.

int TfrmColorPick::alphaValue() const { return ScrollBarAlpha->value(); }

int TfrmColorPick::channelBox(const QLineEdit* edit, int max) const {
  return ReadChannelBox(edit->text().toStdString(), max);
}

void TfrmColorPick::disablechanges() {
  if (!mChangesEnabled) return;
  for (auto& c : mChangeConnections) disconnect(c);
  mChangesEnabled = false;
}

void TfrmColorPick::enablechanges() {
  if (mChangesEnabled) return;
  std::size_t i = 0;
  auto on = [this, &i](auto* sender, auto signal, void (TfrmColorPick::*handler)()) {
    mChangeConnections[i++] =
        connect(sender, signal, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
  };
  for (QLineEdit* e : {edtRed, edtGreen, edtBlue}) on(e, &QLineEdit::textChanged, &TfrmColorPick::CurrencyEdit13Change);
  for (QScrollBar* s : {ScrollBarRed, ScrollBarGreen, ScrollBarBlue})
    on(s, &QScrollBar::valueChanged, &TfrmColorPick::ScrollBarBlueChange);
  on(ScrollBarBrightness, &QScrollBar::valueChanged, &TfrmColorPick::ScrollBarBrightnessChange);
  on(ScrollBarAlpha, &QScrollBar::valueChanged, &TfrmColorPick::ScrollBarAlphaChange);
  for (QLineEdit* e : {edtHue, edtSaturation, edtValue}) on(e, &QLineEdit::textChanged, &TfrmColorPick::CurrencyEdit4Change);
  for (QScrollBar* s : {ScrollBarHue, ScrollBarSaturation, ScrollBarValue})
    on(s, &QScrollBar::valueChanged, &TfrmColorPick::ScrollBarHueChange);
  mChangesEnabled = true;
}

void TfrmColorPick::UpdateColor(int source) {
  lastcolor = mColor;
  int R = 0, G = 0, B = 0;
  switch (source) {
    case kRgbEdits:
      R = channelBox(edtRed, 255), G = channelBox(edtGreen, 255), B = channelBox(edtBlue, 255);
      break;
    case kRgbSliders:
      R = ScrollBarRed->value(), G = ScrollBarGreen->value(), B = ScrollBarBlue->value();
      break;
    case kHsvEdits:
      HSVToRGB(channelBox(edtHue, 360), channelBox(edtSaturation, 255), channelBox(edtValue, 255), R, G, B);
      break;
    case kHsvSliders:
      HSVToRGB(ScrollBarHue->value(), ScrollBarSaturation->value(), ScrollBarValue->value(), R, G, B);
      break;
    case kMagnifier:
      R = GetRValue(mPickedColor), G = GetGValue(mPickedColor), B = GetBValue(mPickedColor);
      break;
    default:
      return;
  }
  mColor = RGBToColor(R, G, B);
  UpdatePanel(R, G, B, alphaValue());
  // Lets the swatch repaint while a slider is dragged.
  QCoreApplication::processEvents();
  disablechanges();
  updatevalues(source);
  enablechanges();
}

void TfrmColorPick::updatevalues(int source) {
  const TColor c = ColorToRGB(mColor);
  if (source != kRgbEdits) {
    edtRed->setText(QString::number(GetRValue(c)));
    edtGreen->setText(QString::number(GetGValue(c)));
    edtBlue->setText(QString::number(GetBValue(c)));
  }
  const int r = channelBox(edtRed, 255), g = channelBox(edtGreen, 255), b = channelBox(edtBlue, 255);
  if (source != kRgbSliders) {
    ScrollBarRed->setValue(r);
    ScrollBarGreen->setValue(g);
    ScrollBarBlue->setValue(b);
  }
  ScrollBarBrightness->setValue(BrightnessOf(r, g, b));
  double H = 0, S = 0, V = 0;
  if (source == kHsvEdits) {
    H = channelBox(edtHue, 360), S = channelBox(edtSaturation, 255), V = channelBox(edtValue, 255);
  } else if (source == kHsvSliders) {
    H = ScrollBarHue->value(), S = ScrollBarSaturation->value(), V = ScrollBarValue->value();
  } else {
    RGBToHSV(r, g, b, H, S, V);
  }
  const int h = static_cast<int>(RoundHalfEven(H)), s = static_cast<int>(RoundHalfEven(S)),
            v = static_cast<int>(RoundHalfEven(V));
  if (source != kHsvEdits) {
    edtHue->setText(QString::number(h));
    edtSaturation->setText(QString::number(s));
    edtValue->setText(QString::number(v));
  }
  if (source != kHsvSliders) {
    ScrollBarHue->setValue(h);
    ScrollBarSaturation->setValue(s);
    ScrollBarValue->setValue(v);
  }
  edtColor->setText(getcolorstring(mColor));
}

void TfrmColorPick::setColorFromOutside(TColor colour) {
  mColor = colour;
  UpdatePanel(GetRValue(colour), GetGValue(colour), GetBValue(colour), alphaValue());
  disablechanges();
  updatevalues(kOutside);
  enablechanges();
}

// ---------------------------------------------------------------------------
// Channel handlers.

void TfrmColorPick::CurrencyEdit13Change() { UpdateColor(kRgbEdits); }
void TfrmColorPick::CurrencyEdit4Change() { UpdateColor(kHsvEdits); }
void TfrmColorPick::ScrollBarBlueChange() { UpdateColor(kRgbSliders); }
void TfrmColorPick::ScrollBarHueChange() { UpdateColor(kHsvSliders); }

void TfrmColorPick::ScrollBarAlphaChange() {
  const QString text = QString::number(ScrollBarAlpha->value());
  if (edtAlpha->text() != text) edtAlpha->setText(text);
  UpdateColor(kRgbSliders);
}

void TfrmColorPick::edtAlphaChange() {
  UpdateColor(kRgbEdits);
  ScrollBarAlpha->setValue(TextToInt(edtAlpha->text().toStdString()));
}

void TfrmColorPick::ScrollBarBrightnessChange() {
  int r = ScrollBarRed->value(), g = ScrollBarGreen->value(), b = ScrollBarBlue->value();
  disablechanges();
  ApplyBrightness(r, g, b, ScrollBarBrightness->value());
  ScrollBarRed->setValue(r);
  ScrollBarGreen->setValue(g);
  ScrollBarBlue->setValue(b);
  enablechanges();
  UpdateColor(kRgbSliders);
}

void TfrmColorPick::edtRedExit(QLineEdit* edit) {
  const int max = edit == edtHue ? 360 : 255;
  const QString normal = QString::fromStdString(NormalizeChannelText(edit->text().toStdString(), max));
  if (edit->text() != normal) edit->setText(normal);
}

void TfrmColorPick::ChangeAlphaMode(bool isAlpha) {
  ScrollBarBrightness->setVisible(!isAlpha);
  ScrollBarAlpha->setVisible(isAlpha);
  edtAlpha->setVisible(isAlpha);
  const QString caption = isAlpha ? QStringLiteral("Alpha") : QStringLiteral("Brightness");
  lblAlpha->setText(caption);
  // "Brightness" is wider than the label's column; shrink it to fit rather than clip.
  QFont f = lblRed->font();
  const int room = 37 + (isAlpha ? 0 : 27);
  lblAlpha->resize(room, lblAlpha->height());
  while (QFontMetrics(f).horizontalAdvance(caption) > room && f.pointSizeF() > 6) f.setPointSizeF(f.pointSizeF() - 0.5);
  lblAlpha->setFont(f);
  lblAlpha->raise();
  if (isAlpha) {
    lblAlpha->resize(37, lblAlpha->height());
    imgBrightness->setImage(QImage());
    return;
  }
  const int w = imgBrightness->width(), h = imgBrightness->height();
  QImage ramp(w, h, QImage::Format_RGB32);
  for (int x = 0; x < w; ++x) {
    const int level = BrightnessRampLevel(x, w);
    for (int y = 0; y < h; ++y) ramp.setPixel(x, y, qRgb(level, level, level));
  }
  imgBrightness->setImage(std::move(ramp));
}

void TfrmColorPick::UseAlphaChannels1Click() {
  alphamode = UseAlphaChannels1->isChecked();
  ChangeAlphaMode(alphamode);
  if (!alphamode) {
    ScrollBarAlpha->setValue(255);
    UpdateColor(kHsvSliders);
  }
}

// ---------------------------------------------------------------------------
// Buttons.

void TfrmColorPick::btnInvertClick() {
  setnewcolor();
  if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) mTextColor = InvertColor(mTextColor);
  setColorFromOutside(InvertColor(mColor));
}

void TfrmColorPick::btnRandomClick() {
  setnewcolor();
  std::uniform_int_distribution<int> channel(0, 254);
  const int r = channel(mRandom);
  const int g = channel(mRandom);
  const int b = channel(mRandom);
  setColorFromOutside(RGBToColor(r, g, b));
}

void TfrmColorPick::btnDialogClick() {
  const std::optional<QColor> chosen = platform::Dialogs().chooseColor(this, ToQColor(mColor));
  if (!chosen) return;
  setnewcolor();
  setColorFromOutside(FromQColor(*chosen));
}

// ---------------------------------------------------------------------------
// Colour code.

QString TfrmColorPick::getcolorstring(TColor colour) const {
  return QString::fromStdString(::getcolorstring(colour, cbxDisplay->currentIndex(), alphaValue(), UseUpperCase));
}

TColor TfrmColorPick::translatecolor(const QString& text) {
  int alpha = alphaValue();
  const TColor colour = ::translatecolor(ToCodeText(text), cbxDisplay->currentIndex(), alpha);
  if (alpha != alphaValue()) ScrollBarAlpha->setValue(alpha);
  return colour;
}

void TfrmColorPick::cbxDisplayChange() { edtColor->setText(getcolorstring(mColor)); }

void TfrmColorPick::cbxDisplayDropDown() {
  const int width = static_cast<int>(RoundHalfEven(static_cast<long double>(cbxDisplay->width()) * 1.4L));
  cbxDisplay->view()->setMinimumWidth(width);
}

void TfrmColorPick::HTMLHex1Click(int tag) {
  cbxDisplay->setCurrentIndex(tag);
  edtColor->setText(getcolorstring(mColor));
}

void TfrmColorPick::UpperCaseColorCodes1Click() {
  UseUpperCase = UpperCaseColorCodes1->isChecked();
  edtColor->setText(AsciiCase(edtColor->text(), UseUpperCase));
}

void TfrmColorPick::btnCopyClick() {
  edtColor->selectAll();
  platform::SetClipboardText(edtColor->text());
}

void TfrmColorPick::btnSetClick() {
  try {
    setnewcolor();
    setColorFromOutside(translatecolor(edtColor->text()));
  } catch (const std::exception&) {
    platform::ShowMessage(this, QStringLiteral("Unable to convert color values."));
  }
}

// ---------------------------------------------------------------------------
// Undo and redo.

void TfrmColorPick::setnewcolor() {
  mHistory.setnewcolor(mColor);
  btnUndo->setEnabled(mHistory.canUndo());
}

void TfrmColorPick::updateUndoButtons() {
  btnUndo->setEnabled(mHistory.canUndo());
  btnRedo->setEnabled(mHistory.canRedo());
}

void TfrmColorPick::UndoColorChange1Click() {
  const std::optional<TColor> previous = mHistory.undo(mColor);  // records the colour for redo
  if (!previous) return;
  updateUndoButtons();
  setColorFromOutside(*previous);
}

void TfrmColorPick::RedoColorchange1Click() {
  const std::optional<TColor> next = mHistory.redo(mColor);  // records the colour for undo
  if (!next) return;
  updateUndoButtons();
  setColorFromOutside(*next);
}

// ---------------------------------------------------------------------------
// Swatch.

void TfrmColorPick::UpdatePanel(int, int, int, int Alpha) {
  const int w = pnlColor->width(), h = pnlColor->height();
  if (imgPanel->size() != pnlColor->size()) imgPanel->resize(pnlColor->size());
  PixelBuffer work(w, h);
  FillBuffer(work, ColorToRGB(mColor));
  const bool withText = UseText->isChecked();
  auto drawText = [&](PixelBuffer& target, bool onCheckerboard) {
    QImage canvas(reinterpret_cast<uchar*>(target.pixels.data()), target.width, target.height,
                  target.width * 4, QImage::Format_RGB32);
    QPainter p(&canvas);
    p.setFont(mTextFont);
    p.setPen(ToQColor(mTextColor));
    const QFontMetrics metrics(mTextFont);
    const int tw = metrics.horizontalAdvance(mDisplayText);
    const QPoint at(SwatchTextX(w, tw), SwatchTextY(w, onCheckerboard));
    p.drawText(QRect(at, QSize(std::max(tw, 1) + 4, metrics.height())),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, mDisplayText);
  };
  if (Alpha < 255) {
    PixelBuffer overlay(w, h);
    PaintCheckerboard(overlay, CheckerDarkLevel(Alpha));
    if (withText) drawText(overlay, true);
    BlendConstant(work, overlay, 255 - Alpha);
  }
  if (withText) drawText(work, false);
  imgPanel->setImage(QImage(reinterpret_cast<const uchar*>(work.pixels.data()), w, h, w * 4, QImage::Format_RGB32).copy());
}

void TfrmColorPick::repaintSwatch() {
  UpdatePanel(GetRValue(mColor), GetGValue(mColor), GetBValue(mColor), alphaValue());
}

void TfrmColorPick::setTextColor(TColor colour) {
  mTextColor = colour;
  repaintSwatch();
}

void TfrmColorPick::UseTextClick(bool checked) {
  UseText->setChecked(checked);
  UseTextinColorFrame1->setChecked(checked);
  mDisplayText = checked ? QString::fromLatin1(kDefaultDisplayText) : QString();
  repaintSwatch();
}

void TfrmColorPick::ChangeText1Click() {
  mDisplayText = platform::Dialogs().inputBox(this, QStringLiteral("Tintwright"),
                                              QStringLiteral("Please type your display text"), mDisplayText);
  repaintSwatch();
}

void TfrmColorPick::ChangeFont1Click() {
  if (const std::optional<QFont> chosen = platform::Dialogs().chooseFont(this, mTextFont)) mTextFont = *chosen;
  repaintSwatch();
}

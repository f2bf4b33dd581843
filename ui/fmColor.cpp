// Construction and lifecycle of the main window: creation, the first
// showing, closing and the notification area.
#include "ui/fmColor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include "app/DesignGeometry.h"
#include "app/SettingsTable.h"
#include "app/Version.h"
#include "color/ColorCode.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "ui/WindowHelpers.h"
#include "ui/views/BarsWheelView.h"
#include "ui/views/ChannelsView.h"
#include "ui/views/CodePanelView.h"
#include "ui/views/NameListView.h"
#include "ui/views/PaletteView.h"
#include "ui/views/SwatchView.h"

// ---------------------------------------------------------------------------
// Creation.

TfrmColorPick::TfrmColorPick(QWidget* parent)
    : QWidget(parent), mStore(std::make_unique<platform::SettingsStore>()) {
  setObjectName(QStringLiteral("frmColorPick"));
  setAttribute(Qt::WA_QuitOnClose, false);
  QFont ui = font();
  ui.setPointSizeF(9);
  setFont(ui);
  mContext = std::make_unique<ViewContext>(ViewContext{
      .window = *this,
      .model = model,
      .designParent = [this](const char* name) { return designParent(name); },
      .placeControl = [this](QWidget* control, const char* name) { placeControl(control, name); },
      .bindMenu = [this](const char* name,
                         ViewContext::Command command) { bindMenu(name, std::move(command)); },
      .menuItem = [this](const char* name) { return menuItem(name); },
      .submenu = [this](const char* name) { return submenu(name); },
      .refreshMenu = [this] { refreshMenu(); },
      .popupMenu =
          [this](const char* name, const ViewContext::PopupCommands& commandOf) {
            return buildPopupMenu(name, commandOf);
          },
      .routeInput = [this](QObject* target,
                           std::function<bool(QEvent*)> route) { routeInput(target, std::move(route)); },
      .guarded = [this](const ViewContext::Command& command) { guarded(command); },
      .storedProperty = [this](const char* name) { return storedProperty(name); },
      .setStoredProperty = [this](const char* name,
                                  const QVariant& value) { setStoredProperty(name, value); },
  });

  buildControls();
  buildMenus();
  channels = std::make_unique<ChannelsView>(*mContext, *swatch, *bars);
  code = std::make_unique<CodePanelView>(*mContext);
  swatch->build();
  bindMenu("StayinSystemTray1", [this] { StayinSystemTray1Click(); });
  bindMenu("Exit1", [this] { Exit1Click(); });
  buildNamesGroup();
  buildGrabGroup();
  buildViewsGroup();
  buildCommandsGroup();
  setFixedSize(kDesignClientWidth, kDesignClientHeight);

  model.addListener([this](const ColorState& state, ColorSource source) { render(state, source); });
  FormCreate();
  installShortcutRouter();
}

TfrmColorPick::~TfrmColorPick() {
  // Children outlive this part of the window while they are torn down; they
  // must not reach its input rules any more.
  for (const auto& route : mInputRoutes) const_cast<QObject*>(route.first)->removeEventFilter(this);
  mInputRoutes.clear();
  mShortcutRouter.reset();
}

// The panels in the design's order, the views that own a panel among them:
// the order of making is the stacking and the focus chain.
void TfrmColorPick::buildControls() {
  auto panel = [this](const char* name, QFrame::Shadow shadow = QFrame::Raised) {
    return mContext->makePanel(name, shadow);
  };
  swatch = std::make_unique<SwatchView>(*mContext);
  pnlColorCode = panel("pnlColorCode");
  pnlRGB = panel("pnlRGB");
  pnlHSV = panel("pnlHSV");
  pnlButtons = panel("pnlButtons");
  bars = std::make_unique<BarsWheelView>(*mContext);
  pnlMagnifier = panel("pnlMagnifier");
  pnlMagnifierArea = panel("pnlMagnifierArea", QFrame::Sunken);
  paletteView = std::make_unique<PaletteView>(*mContext);
  pnlHTMLColor = panel("pnlHTMLColor");
  pnlButtonsBottom = panel("pnlButtonsBottom");
  const QColor ink = palette().color(QPalette::ButtonText);
  auto tool = [this](const char* name, const char* hint, Glyph glyph, const QColor& ink) {
    auto* b = makeControl<QToolButton>(name);
    b->setToolTip(QString::fromLatin1(hint));
    b->setIcon(DrawGlyph(glyph, ink));
    b->setIconSize(QSize(16, 16));
    b->setAutoRaise(true);
    return b;
  };
  btnOptions = tool("btnOptions", "Settings", Glyph::Settings, ink);
  btnClose = tool("btnClose", "Close", Glyph::Close, ink);
  connect(btnOptions, &QToolButton::clicked, this, [this] { btnOptionsClick(); });
  connect(btnClose, &QToolButton::clicked, this, [this] { btnCloseClick(); });
}

QWidget* TfrmColorPick::designParent(const char* name) const {
  const DesignRect& place = DesignPlace(name);
  if (*place.parent == '\0') return const_cast<TfrmColorPick*>(this);
  auto* parent = findChild<QWidget*>(QLatin1String(place.parent));
  if (!parent) throw std::logic_error(std::string(place.parent) + " is built after " + name);
  return parent;
}

TColor TfrmColorPick::textColor() const { return swatch->settings().textColor; }

const QString& TfrmColorPick::displayText() const { return swatch->settings().displayText; }

bool TfrmColorPick::UseUpperCase() const { return code->upperCase(); }

void TfrmColorPick::UpdatePanel(int, int, int, int Alpha) { swatch->paint(Alpha); }

void TfrmColorPick::placeControl(QWidget* widget, const char* name) const {
  const DesignRect& place = DesignPlace(name);
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(place.left, place.top, place.width, place.height);
}

void TfrmColorPick::guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    platform::ShowErrorReport(this, QString::fromStdString(e.what()));
  }
}

void TfrmColorPick::routeInput(QObject* target, std::function<bool(QEvent*)> route) {
  if (mInputRoutes.find(target) == mInputRoutes.end()) target->installEventFilter(this);
  mInputRoutes.emplace(target, std::move(route));
}

bool TfrmColorPick::eventFilter(QObject* watched, QEvent* event) {
  const auto [first, last] = mInputRoutes.equal_range(watched);
  for (auto it = first; it != last; ++it)
    if (it->second(event)) return true;
  return QWidget::eventFilter(watched, event);
}

void TfrmColorPick::FormCreate() {
  AllowClose = false;
  paramcolor.clear();
  version = QString::fromStdString(GetVersionString());
  setWindowTitle(QStringLiteral("Tintwright ") + version);
  readNamedSettings();
  oLayout = 2;
  viewsFormCreate();     // design sizes, the stored layout, title bar, gradient bars' start pictures
  namesFormCreate();     // name-list item height, palette name, the "Color List" copies
  grabFormCreate();      // eyedropper cursor
  commandsFormCreate();  // "Run on Startup" mark
}

void TfrmColorPick::buildViewsGroup() {
  buildLayouts();
  buildWindowBehaviour();
}

void TfrmColorPick::viewsFormCreate() {
  recordCreationSizes();
  applyStoredLayout(life.storedLayout);
  if (!showtitle) HideTitlebar();
  bars->PaintInitialBars();
}

void TfrmColorPick::viewsFormShow() {
  if (QAction* onTop = menuItem("AlwaysonTop1")) SetStayOnTop(onTop->isChecked());
}

// ---------------------------------------------------------------------------
// Showing and closing.

void TfrmColorPick::setVisible(bool visible) {
  if (visible && !life.restored) restoreStoredProperties();
  if (visible && !titleShown()) {
    create();
    askForFrame();
  }
  QWidget::setVisible(visible);
  if (visible) askForFrame();
  if (visible && !life.shownOnce) {
    life.shownOnce = true;
    FormShow();
  }
}

void TfrmColorPick::FormShow() {
  AllowClose = !StayinSystemTray1->isChecked() || life.forcedAllowClose;
  namesFormShow();  // fills the name list before the first render selects in it
  render(model.state(), ColorSource::Start);
  grabFormShow();   // crosshair and averaging from their marks, grab button picture
  viewsFormShow();  // stay on top
  if (!paramcolor.isEmpty()) applyParamColor();
  swatch->formShow();
  if (const QString notice = mStore->startNotice(); !notice.isEmpty())
    platform::ShowMessage(this, notice, platform::MessageKind::Warning);
  commandsFormShow();  // the version check at start
}

void TfrmColorPick::applyParamColor() {
  TColor colour = 0;
  if (!ParseParamColor(paramcolor.toStdString(), colour)) {
    platform::ShowMessage(this, QStringLiteral("Incorrect Color Parameter Format"),
                          platform::MessageKind::Error);
    return;
  }
  model.setColor(colour, ColorSource::CommandLine);
}

bool TfrmColorPick::FormCloseQuery() {
  // Without a notification-area icon a hidden window could not be reached again.
  if (AllowClose || !life.trayUsable) return true;
  hideToTray();
  return false;
}

void TfrmColorPick::closeEvent(QCloseEvent* event) {
  if (life.closing) {
    event->accept();
    return;
  }
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  life.closing = true;
  if (life.restored) saveStoredProperties();
  FormClose();
  endVersionCheck();
  event->accept();
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TfrmColorPick::hideToTray() { hide(); }

void TfrmColorPick::setTrayUsable(bool usable) { life.trayUsable = usable; }

void TfrmColorPick::setForcedAllowClose(bool forced) {
  life.forcedAllowClose = forced;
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
  // The minimised state stays until bringToFront clears it: clearing it maps
  // an X11 window again, hidden or not.
  if (event->type() == QEvent::WindowStateChange && isMinimized() && life.trayUsable)
    QTimer::singleShot(0, this, [this] {
      if (isMinimized()) hide();
    });
}

void TfrmColorPick::Exit1Click() {
  AllowClose = true;
  close();
}

void TfrmColorPick::btnCloseClick() {
  if (AllowClose || !life.trayUsable)
    close();
  else
    hideToTray();
}

void TfrmColorPick::StayinSystemTray1Click() {
  AllowClose = !StayinSystemTray1->isChecked() || life.forcedAllowClose;
}

void TfrmColorPick::btnOptionsClick() { pupMain->popup(QCursor::pos()); }

void TfrmColorPick::contextMenuEvent(QContextMenuEvent* event) { pupMain->popup(event->globalPos()); }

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
#include "ui/views/Commands.h"
#include "ui/views/GrabView.h"
#include "ui/views/LayoutView.h"
#include "ui/views/NameListView.h"
#include "ui/views/PaletteView.h"
#include "ui/views/SwatchView.h"
#include "ui/views/WindowBehaviour.h"

// ---------------------------------------------------------------------------
// Creation.

TfrmColorPick::TfrmColorPick(QWidget* parent)
    : QWidget(parent), mStore(std::make_unique<platform::SettingsStore>()) {
  setObjectName(QStringLiteral("frmColorPick"));
  // Closing the window does not quit by itself: closeEvent queues the quit, and hiding to the tray
  // keeps the program alive.
  setAttribute(Qt::WA_QuitOnClose, false);
  QFont ui = font();
  ui.setPointSizeF(9);
  setFont(ui);
  // The lambdas read menus when called, so views built in buildControls can hold the context
  // before menus exists.
  mContext = std::make_unique<ViewContext>(ViewContext{
      .window = *this,
      .model = model,
      .designParent = [this](const char* name) { return designParent(name); },
      .placeControl = [this](QWidget* control, const char* name) { placeControl(control, name); },
      .bindMenu = [this](const char* name,
                         ViewContext::Command command) { menus->bindMenu(name, std::move(command)); },
      .menuItem = [this](const char* name) { return menus->menuItem(name); },
      .submenu = [this](const char* name) { return menus->submenu(name); },
      .refreshMenu = [this] { menus->refreshMenu(); },
      .popupMenu =
          [this](const char* name, const ViewContext::PopupCommands& commandOf) {
            return menus->buildPopupMenu(name, commandOf);
          },
      .routeInput = [this](QObject* target,
                           std::function<bool(QEvent*)> route) { routeInput(target, std::move(route)); },
      .guarded = [this](const ViewContext::Command& command) { guarded(command); },
      .storedProperty = [this](const char* name) { return storedProperty(name); },
      .setStoredProperty = [this](const char* name,
                                  const QVariant& value) { setStoredProperty(name, value); },
  });

  buildControls();
  menus = std::make_unique<MainMenuView>(
      MainMenuView::Context{*this, [this](const std::function<void()>& handler) { guarded(handler); }});
  menus->build();
  StayinSystemTray1 = menus->menuItem("StayinSystemTray1");
  // ChannelsView takes swatch and bars by reference, so both must be built before it.
  channels = std::make_unique<ChannelsView>(*mContext, *swatch, *bars);
  code = std::make_unique<CodePanelView>(*mContext);
  swatch->build();
  menus->bindMenu("StayinSystemTray1", [this] { StayinSystemTray1Click(); });
  menus->bindMenu("Exit1", [this] { Exit1Click(); });
  buildNamesGroup();
  buildGrabGroup();
  // Last: layouts, behaviour and commands need menus and the views built above.
  buildWindowViews();
  setFixedSize(kDesignClientWidth, kDesignClientHeight);

  // Added once all views exist; each model change then renders.
  model.addListener([this](const ColorState& state, ColorSource source) { render(state, source); });
  FormCreate();
  menus->installShortcutRouter();
}

TfrmColorPick::~TfrmColorPick() {
  // Children outlive this part of the window while they are torn down; they
  // must not reach its input rules any more.
  for (const auto& route : mInputRoutes) const_cast<QObject*>(route.first)->removeEventFilter(this);
  mInputRoutes.clear();
  menus->removeShortcutRouter();
}

void TfrmColorPick::buildWindowViews() {
  // The behaviour lambda reads behaviour when called, since it is made only after the layouts.
  layouts = std::make_unique<LayoutView>(
      LayoutView::Context{*this, *menus, model, oLayout, [this] { bars->resizeWheel(); },
                          [this] { bars->UpdateCircle(); }, [this] { behaviour->placeOnScreen(); }});
  layouts->build();
  behaviour = std::make_unique<WindowBehaviour>(WindowBehaviour::Context{
      *this, *menus,
      [this](QObject* target, std::function<bool(QEvent*)> route) { routeInput(target, std::move(route)); },
      [this] { create(); }, [this] { keepOnScreen(); }, [this] { screenScaleChanged(); }});
  behaviour->build();
  commands = std::make_unique<Commands>(Commands::Context{*this, *menus, *mStore, version, oCheckNewVersion});
  commands->build();
}

void TfrmColorPick::screenScaleChanged() {
  swatch->repaint();
  bars->rescale();
}

// The panels in the design's order, the views that own a panel among them:
// the order of making is the stacking and the focus chain.
void TfrmColorPick::buildControls() {
  auto panel = [this](const char* name, QFrame::Shadow shadow = QFrame::Raised) {
    return mContext->makePanel(name, shadow);
  };
  swatch = std::make_unique<SwatchView>(*mContext);
  panel("pnlColorCode");
  panel("pnlRGB");
  panel("pnlHSV");
  panel("pnlButtons");
  bars = std::make_unique<BarsWheelView>(*mContext);
  panel("pnlMagnifier");
  panel("pnlMagnifierArea", QFrame::Sunken);
  paletteView = std::make_unique<PaletteView>(*mContext);
  panel("pnlHTMLColor");
  panel("pnlButtonsBottom");
  const QColor ink = palette().color(QPalette::ButtonText);
  auto tool = [this](const char* name, const char* hint, Glyph glyph, const QColor& ink) {
    auto* b = mContext->makeControl<QToolButton>(name);
    b->setToolTip(QString::fromLatin1(hint));
    b->setIcon(DrawGlyph(glyph, ink));
    b->setIconSize(QSize(16, 16));
    b->setAutoRaise(true);
    return b;
  };
  // Not connected here; MainMenuView opens the main menu from it.
  tool("btnOptions", "Settings", Glyph::Settings, ink);  // opens the main menu (MainMenuView)
  QToolButton* btnClose = tool("btnClose", "Close", Glyph::Close, ink);
  connect(btnClose, &QToolButton::clicked, this, [this] { btnCloseClick(); });
}

QWidget* TfrmColorPick::designParent(const char* name) const {
  const DesignRect& place = DesignPlace(name);
  // An empty parent name means the window itself.
  if (*place.parent == '\0') return const_cast<TfrmColorPick*>(this);
  auto* parent = findChild<QWidget*>(QLatin1String(place.parent));
  // A parent must be built before its children, so the order of making in buildControls matters.
  if (!parent) throw std::logic_error(std::string(place.parent) + " is built after " + name);
  return parent;
}

TColor TfrmColorPick::textColor() const { return swatch->settings().textColor; }

const QString& TfrmColorPick::displayText() const { return swatch->settings().displayText; }

bool TfrmColorPick::UseUpperCase() const { return code->upperCase(); }

// Only Alpha is used; R, G and B are ignored.
void TfrmColorPick::UpdatePanel(int, int, int, int Alpha) { swatch->paint(Alpha); }

void TfrmColorPick::placeControl(QWidget* widget, const char* name) const {
  const DesignRect& place = DesignPlace(name);
  widget->setObjectName(QLatin1String(name));
  // Geometry is relative to the parent chosen by designParent.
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
  // The filter is installed only for a target's first route; a second route for edtColor adds a
  // map entry but no second filter.
  if (mInputRoutes.find(target) == mInputRoutes.end()) target->installEventFilter(this);
  mInputRoutes.emplace(target, std::move(route));
}

bool TfrmColorPick::eventFilter(QObject* watched, QEvent* event) {
  const auto [first, last] = mInputRoutes.equal_range(watched);
  // Routes run in the order they were added; the first that returns true consumes the event and
  // the rest do not see it.
  for (auto it = first; it != last; ++it)
    if (it->second(event)) return true;
  return QWidget::eventFilter(watched, event);
}

void TfrmColorPick::FormCreate() {
  // Closing hides the window until FormShow reads the tray menu mark.
  AllowClose = false;
  paramcolor.clear();
  version = QString::fromStdString(GetVersionString());
  setWindowTitle(QStringLiteral("Tintwright ") + version);
  readNamedSettings();
  // Reset before formCreate, which applies life.storedLayout as read by readNamedSettings.
  oLayout = 2;
  layouts->formCreate(life.storedLayout);  // design sizes, the stored layout
  behaviour->formCreate();                 // title bar
  bars->PaintInitialBars();                // gradient bars' start pictures
  namesFormCreate();                       // name-list item height, palette name, the "Color List" copies
  commands->formCreate();                  // "Run on Startup" mark
}

// ---------------------------------------------------------------------------
// Showing and closing.

void TfrmColorPick::setVisible(bool visible) {
  // Stored properties are restored before the window first appears, while life.restored is false.
  if (visible && !life.restored) restoreStoredProperties();
  if (visible && !behaviour->titleShown()) {
    // The native window is made first, so behaviour can ask for the frame before showing and again
    // after.
    create();
    behaviour->askForFrame();
  }
  QWidget::setVisible(visible);
  if (visible) behaviour->askForFrame();
  // FormShow runs only at the first showing.
  if (visible && !life.shownOnce) {
    life.shownOnce = true;
    FormShow();
  }
}

void TfrmColorPick::FormShow() {
  AllowClose = !StayinSystemTray1->isChecked() || life.forcedAllowClose;
  namesFormShow();  // fills the name list before the first render selects in it
  render(model.state(), ColorSource::Start);
  grabFormShow();         // crosshair and averaging from their marks, grab button picture
  behaviour->formShow();  // stay on top
  // Applied after the first render, so a command-line colour replaces the stored one.
  if (!paramcolor.isEmpty()) applyParamColor();
  swatch->formShow();
  if (const QString notice = mStore->startNotice(); !notice.isEmpty())
    platform::ShowMessage(this, notice, platform::MessageKind::Warning);
  commands->formShow();  // the version check at start
}

void TfrmColorPick::applyParamColor() {
  TColor colour = 0;
  // A malformed parameter shows an error and leaves the colour as it is.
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
  // A close that was already accepted is accepted again at once.
  if (life.closing) {
    event->accept();
    return;
  }
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  life.closing = true;
  // Saved only once stored properties were restored.
  if (life.restored) saveStoredProperties();
  FormClose();
  // Ends the version check so its finished does not run later.
  commands->endVersionCheck();
  event->accept();
  // The quit is queued, so this close event completes first.
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TfrmColorPick::hideToTray() { hide(); }

void TfrmColorPick::setTrayUsable(bool usable) { life.trayUsable = usable; }

void TfrmColorPick::setForcedAllowClose(bool forced) {
  life.forcedAllowClose = forced;
  // Forced closing holds for the whole run; FormShow and StayinSystemTray1Click both keep it when
  // recomputing AllowClose.
  if (forced) AllowClose = true;
}

void TfrmColorPick::bringToFront() {
  // The minimised flag is cleared before show, as the changeEvent comment requires.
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
      // Checked again in the queued call: a window restored in between stays on the screen.
      if (isMinimized()) hide();
    });
}

void TfrmColorPick::Exit1Click() {
  // Forces AllowClose so FormCloseQuery lets the close through instead of hiding to the tray.
  AllowClose = true;
  close();
}

void TfrmColorPick::btnCloseClick() {
  // The same rule as FormCloseQuery: without a usable tray icon the window closes rather than
  // hides.
  if (AllowClose || !life.trayUsable)
    close();
  else
    hideToTray();
}

void TfrmColorPick::StayinSystemTray1Click() {
  AllowClose = !StayinSystemTray1->isChecked() || life.forcedAllowClose;
}

void TfrmColorPick::contextMenuEvent(QContextMenuEvent* event) { menus->popup(event->globalPos()); }

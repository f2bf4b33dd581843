// The main menu pupMain and the popup menus, built from their tables, and
// the window's shortcut dispatch.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "app/MainMenu.h"
#include "app/PopupMenus.h"
#include "ui/fmColor.h"

// Sees every key of the program first; only keys for the main window go on
// to its shortcut dispatch.
class ShortcutRouter : public QObject {
 public:
  explicit ShortcutRouter(TfrmColorPick* window) : window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride)
      return window_->dispatchShortcut(watched, event);
    return false;
  }

 private:
  TfrmColorPick* window_;
};

void TfrmColorPick::buildMenus() {
  pupMain = new QMenu(this);
  pupMain->setObjectName(QStringLiteral("pupMain"));
  mSubmenus[""] = pupMain;
  for (const MenuRow& row : MainMenuRows()) {
    QMenu* menu = mSubmenus.at(row.parent);
    const QString name = QString::fromStdString(row.name);
    QAction* action = nullptr;
    if (row.isSeparator()) {
      action = menu->addSeparator();
    } else if (row.submenu) {
      QMenu* sub = menu->addMenu(QString::fromStdString(row.caption));
      sub->setObjectName(name);
      mSubmenus[row.name] = sub;
      action = sub->menuAction();
    } else {
      action = new QAction(QString::fromStdString(row.caption), this);
      if (!row.shortcut.empty()) {
        action->setShortcut(QKeySequence(QString::fromStdString(row.shortcut)));
        // Dispatched by the window itself, in menu order (dispatchShortcut).
        action->setShortcutContext(Qt::WidgetShortcut);
      }
      action->setCheckable(row.checkable);
      action->setChecked(row.checked);
      action->setVisible(false);  // until a command is bound to it
      menu->addAction(action);
    }
    action->setObjectName(name);
    action->setData(row.tag);
    mMenuItems[row.name] = action;
  }
  StayinSystemTray1 = menuItem("StayinSystemTray1");
  refreshMenu();
}

QAction* TfrmColorPick::menuItem(const char* name) const {
  const auto it = mMenuItems.find(name);
  if (it == mMenuItems.end()) throw std::logic_error(std::string("no menu item ") + name);
  return it->second;
}

QMenu* TfrmColorPick::submenu(const char* name) const {
  const auto it = mSubmenus.find(name);
  if (it == mSubmenus.end()) throw std::logic_error(std::string("no submenu ") + name);
  return it->second;
}

void TfrmColorPick::bindMenu(const char* name, std::function<void()> handler) {
  QAction* action = menuItem(name);
  connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] { guarded(handler); });
  action->setVisible(true);
  refreshMenu();
}

void TfrmColorPick::refreshMenu() {
  // Returns whether `menu` shows anything.
  std::function<bool(QMenu*)> refresh = [&](QMenu* menu) {
    const QList<QAction*> actions = menu->actions();
    for (QAction* a : actions)
      if (a->menu()) a->setVisible(refresh(a->menu()));
    bool any = false;
    QAction* pending = nullptr;  // a separator waiting for a visible item below it
    bool itemAbove = false;
    for (QAction* a : actions) {
      if (a->isSeparator()) {
        a->setVisible(false);
        if (itemAbove && !pending) pending = a;
      } else if (a->isVisible()) {
        if (pending) pending->setVisible(true);
        pending = nullptr;
        itemAbove = true;
        any = true;
      }
    }
    return any;
  };
  refresh(pupMain);
}

QAction* TfrmColorPick::findMenuShortcut(const QKeySequence& keys) const {
  std::function<QAction*(const QMenu*)> walk = [&](const QMenu* menu) -> QAction* {
    for (QAction* a : menu->actions()) {
      if (!a->isVisible() || a->isSeparator()) continue;
      if (a->menu()) {
        if (QAction* found = walk(a->menu())) return found;
      } else if (!a->shortcut().isEmpty() && a->shortcut() == keys) {
        return a;
      }
    }
    return nullptr;
  };
  return walk(pupMain);
}

bool TfrmColorPick::dispatchShortcut(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_unknown || key->key() == 0) return false;
  const Qt::KeyboardModifiers mods =
      key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  QAction* action = findMenuShortcut(QKeySequence(QKeyCombination(mods, Qt::Key(key->key()))));
  if (!action) return false;
  if (event->type() == QEvent::ShortcutOverride)
    event->accept();  // keep the key from the focused control's own bindings
  else
    action->trigger();
  return true;
}

void TfrmColorPick::installShortcutRouter() {
  mShortcutRouter = std::make_unique<ShortcutRouter>(this);
  qApp->installEventFilter(mShortcutRouter.get());
}

QMenu* TfrmColorPick::buildPopupMenu(const char* name,
                                     const std::function<std::function<void()>(QAction* item)>& commandOf) {
  auto* menu = new QMenu(this);
  menu->setObjectName(QLatin1String(name));
  for (const MenuRow& row : FindPopupMenu(name).rows) {
    QAction* item = nullptr;
    if (row.isSeparator()) {
      item = menu->addSeparator();
    } else {
      item = new QAction(QString::fromStdString(row.caption), this);
      item->setCheckable(row.checkable);
      item->setChecked(row.checked);
      menu->addAction(item);
    }
    item->setObjectName(QString::fromStdString(row.name));
    item->setData(row.tag);
    if (row.isSeparator()) continue;
    std::function<void()> command = commandOf(item);
    if (!command) throw std::logic_error("no command for " + row.name);
    connect(item, &QAction::triggered, this, [this, command = std::move(command)] { guarded(command); });
  }
  return menu;
}

/*
 * Builds the main popup menu from its row table and keeps every item, submenu and exclusive group
 * by name in three maps, which later lookups, bindings and popups read. Items start hidden.
 * Binding a command shows an item, and refreshMenu then works out again which submenus and
 * separators show. An application-wide event filter passes the window's keys to dispatchShortcut,
 * which finds a shown item with the same key combination and triggers it. build throws if
 * btnOptions does not exist yet.
 */
#include "ui/views/MainMenuView.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <stdexcept>

#include "app/MainMenu.h"
#include "app/PopupMenus.h"

namespace {

// Sees every key of the program first; only keys for the main window go on
// to its shortcut dispatch.
class ShortcutRouter : public QObject {
 public:
  explicit ShortcutRouter(MainMenuView* menus) : menus_(menus) {}

 protected:
  // Only these two key events are looked at; every other event goes on untouched because false is
  // returned.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride)
      return menus_->dispatchShortcut(watched, event);
    return false;
  }

 private:
  MainMenuView* menus_;
};

}  // namespace

MainMenuView::MainMenuView(Context context) : ctx(std::move(context)) {}

MainMenuView::~MainMenuView() = default;

// Rows with the same non-empty group share one QActionGroup, created on that group's first row
// through the reference into mGroups; three rows grouped alike give one group of three actions.
QAction* MainMenuView::makeItem(const MenuRow& row) {
  auto* action = new QAction(QString::fromStdString(row.caption), &ctx.window);
  action->setCheckable(row.checkable);
  action->setChecked(row.checked);
  if (!row.group.empty()) {
    QActionGroup*& group = mGroups[row.group];
    if (!group) {
      group = new QActionGroup(&ctx.window);
      group->setObjectName(QString::fromStdString(row.group));
      group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    }
    group->addAction(action);
  }
  return action;
}

void MainMenuView::build() {
  pupMain = new QMenu(&ctx.window);
  pupMain->setObjectName(QStringLiteral("pupMain"));
  // The empty name stands for the top level, so mSubmenus.at(row.parent) finds pupMain for
  // top-level rows.
  mSubmenus[""] = pupMain;
  for (const MenuRow& row : MainMenuRows()) {
    // at() throws std::out_of_range for a parent not built yet, so a submenu's row must come
    // before its children's rows.
    QMenu* menu = mSubmenus.at(row.parent);
    const QString name = QString::fromStdString(row.name);
    QAction* action = nullptr;
    if (row.isSeparator()) {
      action = menu->addSeparator();
    } else if (row.submenu) {
      QMenu* sub = menu->addMenu(QString::fromStdString(row.caption));
      sub->setObjectName(name);
      mSubmenus[row.name] = sub;
      // The submenu's own action is named and tagged like any row, so menuItem also finds submenu
      // rows.
      action = sub->menuAction();
    } else {
      action = makeItem(row);
      if (!row.shortcut.empty()) {
        action->setShortcut(QKeySequence(QString::fromStdString(row.shortcut)));
        // Dispatched by the window itself, in menu order (dispatchShortcut).
        action->setShortcutContext(Qt::WidgetShortcut);
      }
      action->setVisible(false);  // until a command is bound to it
      menu->addAction(action);
    }
    action->setObjectName(name);
    action->setData(row.tag);
    mMenuItems[row.name] = action;
  }
  // Every item is still hidden at this point, so every submenu and separator is hidden too until
  // bindMenu shows items.
  refreshMenu();
  auto* options = ctx.window.findChild<QToolButton*>(QStringLiteral("btnOptions"));
  if (!options) throw std::logic_error("btnOptions is built after the main menu");
  // The menu opens at the pointer, not under the button.
  QObject::connect(options, &QToolButton::clicked, pupMain, [this] { popup(QCursor::pos()); });
}

void MainMenuView::popup(const QPoint& where) { pupMain->popup(where); }

QAction* MainMenuView::menuItem(const char* name) const {
  const auto it = mMenuItems.find(name);
  if (it == mMenuItems.end()) throw std::logic_error(std::string("no menu item ") + name);
  return it->second;
}

QMenu* MainMenuView::submenu(const char* name) const {
  const auto it = mSubmenus.find(name);
  if (it == mSubmenus.end()) throw std::logic_error(std::string("no submenu ") + name);
  return it->second;
}

QActionGroup* MainMenuView::group(const std::string& group) const {
  const auto it = mGroups.find(group);
  return it == mGroups.end() ? nullptr : it->second;
}

void MainMenuView::bindMenu(const char* name, std::function<void()> handler) {
  QAction* action = menuItem(name);
  // The window is the connection's context, so the command stops running once the window is gone.
  QObject::connect(action, &QAction::triggered, &ctx.window,
                   [this, handler = std::move(handler)] { ctx.guarded(handler); });
  action->setVisible(true);
  // This runs again on every binding, so a submenu's first bound item makes the submenu visible.
  refreshMenu();
}

void MainMenuView::refreshMenu() {
  // Returns whether `menu` shows anything.
  std::function<bool(QMenu*)> refresh = [&](QMenu* menu) {
    const QList<QAction*> actions = menu->actions();
    // Child menus are refreshed first, so a submenu row's visibility is known before the
    // separators around it are decided.
    for (QAction* a : actions)
      if (a->menu()) a->setVisible(refresh(a->menu()));
    bool any = false;
    QAction* pending = nullptr;  // a separator waiting for a visible item below it
    bool itemAbove = false;
    for (QAction* a : actions) {
      if (a->isSeparator()) {
        a->setVisible(false);
        // A separator waits only after a visible item, and only the first one of a run does. For
        // item, separator, separator, item, just the first separator shows; a trailing separator
        // stays hidden.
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

// Hidden items and hidden submenus are skipped, so the shortcut of an unbound row never fires.
QAction* MainMenuView::findMenuShortcut(const QKeySequence& keys) const {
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

bool MainMenuView::dispatchShortcut(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // Only keys for widgets of the main window are matched; other windows keep their keys.
  if (!widget || widget->window() != &ctx.window) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_unknown || key->key() == 0) return false;
  // Keypad and other modifiers are dropped, so Ctrl with keypad 1 matches an item bound to Ctrl+1.
  const Qt::KeyboardModifiers mods =
      key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  QAction* action = findMenuShortcut(QKeySequence(QKeyCombination(mods, Qt::Key(key->key()))));
  if (!action) return false;
  // The override is only accepted here. The item fires on the KeyPress that follows, so it runs
  // once per key.
  if (event->type() == QEvent::ShortcutOverride)
    event->accept();  // keep the key from the focused control's own bindings
  else
    action->trigger();
  return true;
}

void MainMenuView::installShortcutRouter() {
  mShortcutRouter = std::make_unique<ShortcutRouter>(this);
  qApp->installEventFilter(mShortcutRouter.get());
}

void MainMenuView::removeShortcutRouter() { mShortcutRouter.reset(); }

// Separators are named and tagged but get no command. These items keep the visibility makeItem
// gives them, unlike main-menu items, which start hidden.
QMenu* MainMenuView::buildPopupMenu(const char* name,
                                    const std::function<std::function<void()>(QAction* item)>& commandOf) {
  auto* menu = new QMenu(&ctx.window);
  menu->setObjectName(QLatin1String(name));
  for (const MenuRow& row : FindPopupMenu(name).rows) {
    QAction* item = nullptr;
    if (row.isSeparator()) {
      item = menu->addSeparator();
    } else {
      item = makeItem(row);
      menu->addAction(item);
    }
    item->setObjectName(QString::fromStdString(row.name));
    item->setData(row.tag);
    if (row.isSeparator()) continue;
    std::function<void()> command = commandOf(item);
    if (!command) throw std::logic_error("no command for " + row.name);
    QObject::connect(item, &QAction::triggered, &ctx.window,
                     [this, command = std::move(command)] { ctx.guarded(command); });
  }
  return menu;
}

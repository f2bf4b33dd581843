// The main menu pupMain and the popup menus, built from their tables
// (app/MainMenu.h, app/PopupMenus.h), the window's shortcut dispatch and the
// two ways the main menu opens: the Settings button and the context menu.
// Rows that share a group name become one exclusive QActionGroup, so
// checking one row unchecks the others.
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QAction;
class QActionGroup;
class QEvent;
class QKeySequence;
class QMenu;
class QPoint;
class QWidget;
struct MenuRow;

class MainMenuView {
 public:
  struct Context {
    QWidget& window;  // owns the menus and their items; its keys are dispatched
    // Runs a command inside the general error report.
    std::function<void(const std::function<void()>&)> guarded;
  };

  explicit MainMenuView(Context context);
  ~MainMenuView();

  // pupMain from its rows, every item hidden until a command is bound to it;
  // the Settings button opens it.
  void build();
  // Keys of the window reach the menu's shortcuts before the focused control.
  void installShortcutRouter();
  void removeShortcutRouter();

  QMenu* menu() const { return pupMain; }
  // Attaches a command to a row, always inside the general error report, and
  // shows the row.
  void bindMenu(const char* name, std::function<void()> handler);
  // Throw std::logic_error for a name the menu does not have.
  QAction* menuItem(const char* name) const;
  QMenu* submenu(const char* name) const;
  // The exclusive group of the rows named `group`; nullptr when there is none.
  QActionGroup* group(const std::string& group) const;
  // A popup menu built from its rows in app/PopupMenus: every item named,
  // captioned, checkable, grouped and tagged as its row says, and bound to the
  // command `commandOf` gives for it (run inside the general error report). A
  // row without a command throws.
  QMenu* buildPopupMenu(const char* name,
                        const std::function<std::function<void()>(QAction* item)>& commandOf);
  // Shows a submenu when it holds a visible item and a separator when visible
  // items lie on both sides of it.
  void refreshMenu();
  // Depth first in menu order over the items shown; the first one with the
  // combination wins.
  QAction* findMenuShortcut(const QKeySequence& keys) const;
  bool dispatchShortcut(QObject* watched, QEvent* event);
  // pupMain at `where` (global): the context menu and the Settings button.
  void popup(const QPoint& where);

 private:
  QAction* makeItem(const MenuRow& row);

  Context ctx;
  QMenu* pupMain = nullptr;
  std::map<std::string, QAction*> mMenuItems;
  std::map<std::string, QMenu*> mSubmenus;
  std::map<std::string, QActionGroup*> mGroups;
  std::unique_ptr<QObject> mShortcutRouter;
};

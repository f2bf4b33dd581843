// The main menu, the popup menus and the design geometry as the window
// builds them.
#include <QActionGroup>
#include <map>

#include "app/DesignGeometry.h"
#include "app/MainMenu.h"
#include "app/PopupMenus.h"
#include "tests/WindowFixture.h"

namespace {

// Holds for every set of bound rows: the shown items keep the table's
// order, a submenu shows only with something in it, and a separator shows
// only between shown items, never two in a row.
TEST_F(MainWindow, MenuShowsItsBoundRowsInTableOrderWithTidySeparators) {
  std::vector<std::string> shown;
  std::function<void(QMenu*)> walk = [&](QMenu* menu) {
    SCOPED_TRACE(menu->objectName().toStdString());
    bool itemBefore = false;
    QAction* lastShown = nullptr;
    bool anyItem = false;
    for (QAction* a : menu->actions()) {
      if (!a->isVisible()) continue;
      shown.push_back(a->objectName().toStdString());
      if (a->isSeparator()) {
        EXPECT_TRUE(itemBefore) << a->objectName().toStdString() << " has no item above it";
        itemBefore = false;
      } else {
        itemBefore = true;
        anyItem = true;
        if (a->menu()) walk(a->menu());
      }
      lastShown = a;
    }
    if (lastShown) {
      EXPECT_FALSE(lastShown->isSeparator()) << "separator at the end";
    }
    EXPECT_TRUE(anyItem || !lastShown);
  };
  walk(w->mainMenu());
  std::size_t next = 0;
  const auto& rows = MainMenuRows();
  for (const std::string& name : shown) {
    if (name.ends_with("_copy")) continue;  // the name list's menu, copied under "Color List"
    while (next < rows.size() && rows[next].name != name) ++next;
    ASSERT_LT(next, rows.size()) << name << " out of order";
  }
  for (const char* name : {"UseAlphaChannels1", "Colordisplay1", "CMYKValues1", "UndoColorChange1", "Exit1"})
    EXPECT_TRUE(action(name)->isVisible()) << name;
  for (const MenuRow& row : rows) {
    QAction* item = action(row.name.c_str());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->data().toInt(), row.tag) << row.name;
  }
}

// Each popup menu holds exactly its table's rows, in order, as the rows say.
TEST_F(MainWindow, PopupMenusShowTheirTablesRows) {
  for (const PopupMenu& table : PopupMenus()) {
    SCOPED_TRACE(table.name);
    const QList<QAction*> items = find<QMenu>(table.name)->actions();
    ASSERT_EQ(static_cast<std::size_t>(items.size()), table.rows.size());
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      const MenuRow& row = table.rows[i];
      const QAction* item = items[static_cast<qsizetype>(i)];
      SCOPED_TRACE(row.name);
      EXPECT_EQ(item->objectName().toStdString(), row.name);
      EXPECT_EQ(item->isSeparator(), row.isSeparator());
      if (row.isSeparator()) continue;
      // A row without a caption is a line the window writes itself.
      if (!row.caption.empty()) {
        EXPECT_EQ(item->text().toStdString(), row.caption);
      }
      EXPECT_EQ(item->isCheckable(), row.checkable);
      EXPECT_EQ(item->data().toInt(), row.tag);
      EXPECT_TRUE(item->isVisible());
    }
  }
}

// The rows of a radio group are one exclusive QActionGroup: choosing a
// checkable row, again or for the first time, leaves it the group's only mark.
TEST_F(MainWindow, CheckingOneRowOfAGroupUnchecksTheOthers) {
  std::map<std::string, std::vector<QAction*>> groups;
  auto collect = [&](const std::vector<MenuRow>& rows) {
    for (const MenuRow& r : rows)
      if (!r.group.empty()) groups[r.group].push_back(action(r.name.c_str()));
  };
  collect(MainMenuRows());
  for (const PopupMenu& menu : PopupMenus()) collect(menu.rows);
  ASSERT_FALSE(groups.empty());
  for (const auto& [name, items] : groups) {
    SCOPED_TRACE(name);
    QActionGroup* group = items.front()->actionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isExclusive());
    EXPECT_EQ(group->actions().size(), static_cast<qsizetype>(items.size()));
    for (QAction* item : items) {
      EXPECT_EQ(item->actionGroup(), group) << item->objectName().toStdString();
    }
    if (!items.front()->isCheckable()) continue;  // a choice without marks
    for (int pass = 0; pass < 2; ++pass)
      for (QAction* chosen : items) {
        SCOPED_TRACE(chosen->objectName().toStdString());
        chosen->trigger();
        for (QAction* item : items)
          EXPECT_EQ(item->isChecked(), item == chosen) << item->objectName().toStdString();
      }
  }
}

TEST_F(MainWindow, EveryBuiltControlSitsAtItsDesignPlace) {
  int placed = 0;
  for (const DesignRect& r : DesignGeometry()) {
    auto* widget = w->findChild<QWidget*>(QLatin1String(r.name));
    if (!widget) continue;  // built with its feature
    SCOPED_TRACE(r.name);
    ++placed;
    EXPECT_EQ(widget->geometry(), QRect(r.left, r.top, r.width, r.height));
    const QString parent = *r.parent ? QLatin1String(r.parent) : QStringLiteral("frmColorPick");
    EXPECT_EQ(widget->parentWidget()->objectName(), parent);
  }
  EXPECT_GT(placed, 50);
}

}  // namespace

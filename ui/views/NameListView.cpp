/*
 * Builds the colour-name list and its menu (sorting, table switch, closest colour), copies that
 * menu into the main menu's "Color List" submenu, and keeps the list and the current colour in
 * step. Choosing an entry sets the model's colour, while render only selects the model's colour in
 * the list. The sort key lives in FindClosestColor1's data and in the stored settings, and every
 * refill goes through SortbyHue1Click with that key. formCreate relies on handlers, which the
 * constructor fills.
 */
#include "ui/views/NameListView.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "app/SettingsTable.h"
#include "catalog/NameList.h"
#include "ui/NameListBox.h"

NameListView::NameListView(const ViewContext& context, const QWidget* swatchWidthSource) : ctx_(context) {
  lblHTMLColor = ctx_.makeControl<QLabel>("lblHTMLColor", QStringLiteral("Names"));
  cbxColors = ctx_.makeControl<TNameListBox>("cbxColors");
  cbxColors->setSwatchWidthSource(swatchWidthSource);
  ctx_.on(cbxColors, &QComboBox::activated, [this] { cbxColorsChange(); });

  // The sort items carry their key as the tag.
  mnuClosestColor = ctx_.popupMenu("mnuClosestColor", [this](QAction* item) {
    const QString name = item->objectName();
    std::function<void()> handler;
    if (name == QLatin1String("FindClosestColor1")) {
      handler = [this] { FindClosestColor1Click(); };
    } else if (name == QLatin1String("Showonlyhtmlcolors")) {
      handler = [this] { ShowonlyhtmlcolorsClick(); };
    } else if (name.startsWith(QLatin1String("Sortby"))) {
      // The item itself is captured, because its tag is the sort key read on each click.
      handler = [this, item] { SortbyHue1Click(item); };
      sortItems.push_back(item);
    }
    handlers[name] = handler;  // the "Color List" copies run the same
    return handler;
  });
  // These are taken by position: the menu's first and last rows.
  FindClosestColor1 = mnuClosestColor->actions().at(0);
  Showonlyhtmlcolors = mnuClosestColor->actions().last();
  cbxColors->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(cbxColors, &QWidget::customContextMenuRequested, cbxColors,
                   [this](const QPoint& at) { mnuClosestColor->popup(cbxColors->mapToGlobal(at)); });
}

void NameListView::formCreate() {
  // The "Color List" submenu repeats the list's own menu.
  for (QAction* item : mnuClosestColor->actions()) copymenuitem(item, ctx_.submenu("ColorList1"));
  ctx_.refreshMenu();
}

void NameListView::formShow() {
  // The stored key goes into this item's data, and ShowonlyhtmlcolorsClick passes the item on to
  // SortbyHue1Click.
  FindClosestColor1->setData(ctx_.storedProperty(prop::kFindClosestTag).toInt());
  // The flag starts as the opposite of the check, because the call below flips it: checked gives
  // false here, then true after the flip.
  bHTMLList = !Showonlyhtmlcolors->isChecked();
  ShowonlyhtmlcolorsClick();  // turns the flag back and fills the list
}

void NameListView::render(const ColorState& state) {
  const int current = cbxColors->currentIndex();
  const int found = SyncListSelection(cbxColors->items(), current, state.colour);
  // If the colour is not in the list, found is -1: the selection is cleared and the hint emptied.
  if (found >= 0 && found == current) return;  // already there: the hint stays
  cbxColors->setCurrentIndex(found);
  cbxColors->setToolTip(found >= 0 ? QStringView(cbxColors->items()[found].Name).toString() : QString());
}

QAction* NameListView::copymenuitem(QAction* source, QMenu* parent) {
  auto* copy = new QAction(source->text(), &ctx_.window);
  copy->setSeparator(source->isSeparator());
  copy->setCheckable(source->isCheckable());
  copy->setChecked(source->isChecked());
  copy->setIcon(source->icon());
  copy->setEnabled(source->isEnabled());
  copy->setShortcut(source->shortcut());
  copy->setShortcutContext(Qt::WidgetShortcut);  // the window dispatches shortcuts itself
  copy->setData(source->data());
  copy->setVisible(source->isVisible());
  copy->setObjectName(source->objectName() + QStringLiteral("_copy"));
  // A copy runs the handler stored under its source's name; separators and submenu rows have none.
  const auto handler = handlers.find(source->objectName());
  if (handler != handlers.end()) ctx_.on(copy, &QAction::triggered, handler->second);
  if (parent) parent->addAction(copy);
  // Submenus are copied recursively, each child named with the "_copy" suffix.
  if (QMenu* children = source->menu()) {
    auto* sub = new QMenu(copy->text(), &ctx_.window);
    copy->setMenu(sub);
    for (QAction* child : children->actions()) copymenuitem(child, sub);
  }
  return copy;
}

void NameListView::SortbyHue1Click(QAction* item) {
  const int key = item->data().toInt();
  const int selected = cbxColors->currentIndex();
  // The selected entry's value is remembered, not its index, so after re-sorting the same colour
  // is selected again at its new position.
  const bool remembered = selected >= 0;
  const TColor value = remembered ? cbxColors->items()[selected].Value : 0;
  TRColorArray list = SortedNameList(ShownColors(bHTMLList), key);
  FindClosestColor1->setData(key);
  // The key is kept in the data and in the settings, so the table switch and the next formShow
  // sort the same way.
  ctx_.setStoredProperty(prop::kFindClosestTag, key);
  Setsortmenuitems(key);
  cbxColors->setItems(std::move(list));
  // Carried over by value, without applying it: the current colour stays.
  if (remembered) cbxColors->setCurrentIndex(FindColorIndex(cbxColors->items(), value));
}

void NameListView::Setsortmenuitems(int key) {
  // Exactly the items whose tag equals the key are checked; their copies are then found by name
  // and follow.
  for (QAction* item : sortItems) item->setChecked(item->data().toInt() == key);
  for (QAction* item : sortItems)
    if (auto* copy = ctx_.window.findChild<QAction*>(item->objectName() + QStringLiteral("_copy")))
      copy->setChecked(item->isChecked());
}

void NameListView::ShowonlyhtmlcolorsClick() {
  bHTMLList = !bHTMLList;
  Showonlyhtmlcolors->setChecked(bHTMLList);
  if (auto* copy = ctx_.window.findChild<QAction*>(QStringLiteral("Showonlyhtmlcolors_copy")))
    copy->setChecked(bHTMLList);
  colorcount = bHTMLList ? kHTMLColorCount : kDescriptiveColorCount;
  lblHTMLColor->setText(bHTMLList ? QStringLiteral("HTML") : QStringLiteral("Names"));
  // The list is refilled for the new table, sorted by the key held in FindClosestColor1's data.
  SortbyHue1Click(FindClosestColor1);
}

// The entry nearest the current colour's channels becomes current.
void NameListView::FindClosestColor1Click() {
  const ColorState& s = ctx_.model.state();
  const int found =
      FindClosestColorIndex(cbxColors->items(), s.red(), s.green(), s.blue(), cbxColors->currentIndex());
  cbxColors->setCurrentIndex(found);
  // setCurrentIndex does not emit activated, so the chosen entry is applied to the model here.
  cbxColorsChange();
}

void NameListView::cbxColorsChange() {
  const int selected = cbxColors->currentIndex();
  // -1 means no entry is selected, and the colour stays as it is.
  if (selected < 0) return;
  ctx_.model.setColor(cbxColors->items()[selected].Value, ColorSource::NameList);
}

// The colour name list: the owner-drawn list `cbxColors`, its menu
// `mnuClosestColor` (sorting, table switch, closest colour) and the copies of
// that menu under "Color List". The group's hooks live here too; the palette
// is in fmPalette.cpp and the mouse wheel in fmMouseWheel.cpp.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "app/SettingsTable.h"
#include "catalog/NameList.h"
#include "ui/NameListBox.h"
#include "ui/fmColor.h"

namespace {

int BoxValue(const QLineEdit* box) { return box->text().isEmpty() ? 0 : box->text().toInt(); }

}  // namespace

// ---------------------------------------------------------------------------
// Hooks.

void TfrmColorPick::buildNamesGroup() {
  buildNameList();
  buildPalette();
  buildMouseWheel();
}

void TfrmColorPick::namesFormCreate() {
  // The "Color List" submenu repeats the list's own menu.
  for (QAction* item : mnuClosestColor->actions()) copymenuitem(item, submenu("ColorList1"));
  refreshMenu();
  restorePalette();
  orderPaletteFocus();
}

void TfrmColorPick::namesFormShow() {
  FindClosestColor1->setData(storedProperty(prop::kFindClosestTag).toInt());
  names.bHTMLList = !Showonlyhtmlcolors->isChecked();
  ShowonlyhtmlcolorsClick();  // turns the flag back and fills the list
  restorePalette();           // the slot colours as restored from the store
}

void TfrmColorPick::synclistselection() {
  const int current = cbxColors->currentIndex();
  const int found = SyncListSelection(cbxColors->items(), current, currentColor());
  if (found >= 0 && found == current) return;  // already there: the hint stays
  cbxColors->setCurrentIndex(found);
  cbxColors->setToolTip(found >= 0 ? QStringView(cbxColors->items()[found].Name).toString() : QString());
}

// ---------------------------------------------------------------------------
// The list and its menu.

void TfrmColorPick::buildNameList() {
  lblHTMLColor = makeControl<QLabel>("lblHTMLColor", QStringLiteral("Names"));
  cbxColors = makeControl<TNameListBox>("cbxColors");
  cbxColors->setSwatchWidthSource(btnUndo);
  connect(cbxColors, &QComboBox::activated, this, [this] { guarded([this] { cbxColorsChange(); }); });

  // The sort items carry their key as the tag.
  mnuClosestColor = buildPopupMenu("mnuClosestColor", [this](QAction* item) {
    const QString name = item->objectName();
    std::function<void()> handler;
    if (name == QLatin1String("FindClosestColor1")) {
      handler = [this] { FindClosestColor1Click(); };
    } else if (name == QLatin1String("Showonlyhtmlcolors")) {
      handler = [this] { ShowonlyhtmlcolorsClick(); };
    } else if (name.startsWith(QLatin1String("Sortby"))) {
      handler = [this, item] { SortbyHue1Click(item); };
      names.sortItems.push_back(item);
    }
    names.handlers[name] = handler;  // the "Color List" copies run the same
    return handler;
  });
  FindClosestColor1 = mnuClosestColor->actions().at(0);
  Showonlyhtmlcolors = mnuClosestColor->actions().last();
  cbxColors->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(cbxColors, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { mnuClosestColor->popup(cbxColors->mapToGlobal(at)); });
}

QAction* TfrmColorPick::copymenuitem(QAction* source, QMenu* parent) {
  auto* copy = new QAction(source->text(), this);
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
  const auto handler = names.handlers.find(source->objectName());
  if (handler != names.handlers.end())
    connect(copy, &QAction::triggered, this, [this, h = handler->second] { guarded(h); });
  if (parent) parent->addAction(copy);
  if (QMenu* children = source->menu()) {
    auto* sub = new QMenu(copy->text(), this);
    copy->setMenu(sub);
    for (QAction* child : children->actions()) copymenuitem(child, sub);
  }
  return copy;
}

void TfrmColorPick::SortbyHue1Click(QAction* item) {
  const int key = item->data().toInt();
  const int selected = cbxColors->currentIndex();
  const bool remembered = selected >= 0;
  const TColor value = remembered ? cbxColors->items()[selected].Value : 0;
  TRColorArray list = SortedNameList(ShownColors(names.bHTMLList), key);
  FindClosestColor1->setData(key);
  setStoredProperty(prop::kFindClosestTag, key);
  Setsortmenuitems(key);
  cbxColors->setItems(std::move(list));
  // Carried over by value, without applying it: the current colour stays.
  if (remembered) cbxColors->setCurrentIndex(FindColorIndex(cbxColors->items(), value));
}

void TfrmColorPick::Setsortmenuitems(int key) {
  for (QAction* item : names.sortItems) item->setChecked(item->data().toInt() == key);
  for (QAction* item : names.sortItems)
    if (auto* copy = findChild<QAction*>(item->objectName() + QStringLiteral("_copy")))
      copy->setChecked(item->isChecked());
}

void TfrmColorPick::ShowonlyhtmlcolorsClick() {
  names.bHTMLList = !names.bHTMLList;
  Showonlyhtmlcolors->setChecked(names.bHTMLList);
  if (auto* copy = findChild<QAction*>(QStringLiteral("Showonlyhtmlcolors_copy")))
    copy->setChecked(names.bHTMLList);
  names.colorcount = names.bHTMLList ? kHTMLColorCount : kDescriptiveColorCount;
  lblHTMLColor->setText(names.bHTMLList ? QStringLiteral("HTML") : QStringLiteral("Names"));
  SortbyHue1Click(FindClosestColor1);
}

void TfrmColorPick::FindClosestColor1Click() {
  const int found = FindClosestColorIndex(cbxColors->items(), BoxValue(edtRed), BoxValue(edtGreen),
                                          BoxValue(edtBlue), cbxColors->currentIndex());
  cbxColors->setCurrentIndex(found);
  cbxColorsChange();
}

void TfrmColorPick::cbxColorsChange() {
  const int selected = cbxColors->currentIndex();
  if (selected < 0) return;
  model.setColor(cbxColors->items()[selected].Value, ColorSource::NameList);
}

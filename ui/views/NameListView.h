// The colour name list: the owner-drawn list `cbxColors`, its menu
// `mnuClosestColor` (sorting, table switch, closest colour) and the copies
// of that menu under the main menu's "Color List".
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "state/ColorModel.h"
#include "ui/views/ViewContext.h"

class QLabel;
class TNameListBox;

class NameListView {
 public:
  // `swatchWidthSource`: the control whose width the list's item swatches take.
  NameListView(const ViewContext& context, const QWidget* swatchWidthSource);
  void formCreate();  // the "Color List" copies of the list's menu
  void formShow();    // the stored sort key and table; fills the list

  // Selects the current colour's entry when the list has it.
  void render(const ColorState& state);

  TNameListBox* list() const { return cbxColors; }
  // The entry selected becomes the current colour (also when it already is).
  void cbxColorsChange();

 private:
  void SortbyHue1Click(QAction* item);
  void Setsortmenuitems(int key);
  void ShowonlyhtmlcolorsClick();
  void FindClosestColor1Click();
  QAction* copymenuitem(QAction* source, QMenu* parent);

  const ViewContext& ctx_;
  bool bHTMLList = false;                             // the list shows the HTML table
  int colorcount = 0;                                 // items in the list; 0 until it is first built
  std::map<QString, std::function<void()>> handlers;  // click handler of each mnuClosestColor item
  std::vector<QAction*> sortItems;                    // the eight sort items in menu order
  QLabel* lblHTMLColor = nullptr;
  TNameListBox* cbxColors = nullptr;
  QMenu* mnuClosestColor = nullptr;
  QAction* FindClosestColor1 = nullptr;
  QAction* Showonlyhtmlcolors = nullptr;
};

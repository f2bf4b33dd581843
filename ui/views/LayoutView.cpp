#include "ui/views/LayoutView.h"

#include <QAction>
#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "state/ColorModel.h"
#include "ui/views/MainMenuView.h"

namespace {

LayoutRect RectOf(const QWidget* w) { return {w->x(), w->y(), w->width(), w->height()}; }

void Place(QWidget* w, const LayoutRect& r) { w->setGeometry(r.left, r.top, r.width, r.height); }

const char* const kLayoutItems[3] = {"Small1", "Medium1", "Large1"};

}  // namespace

LayoutView::LayoutView(Context context) : ctx(std::move(context)) {}

QWidget* LayoutView::part(const char* name) const {
  auto* widget = ctx.window.findChild<QWidget*>(QLatin1String(name));
  if (!widget) throw std::logic_error(std::string("the layouts need ") + name);
  return widget;
}

QSize LayoutView::outerSize() const {
  return {ctx.window.width() + kDesignFrameWidth, ctx.window.height() + kDesignFrameHeight};
}

void LayoutView::setOuterSize(int outerWidth, int outerHeight) {
  ctx.window.setFixedSize(std::max(outerWidth - kDesignFrameWidth, 1),
                          std::max(outerHeight - kDesignFrameHeight, 1));
}

void LayoutView::build() {
  for (int tag = 0; tag < 3; ++tag) ctx.menus.bindMenu(kLayoutItems[tag], [this, tag] { Small1Click(tag); });
}

void LayoutView::formCreate(int storedLayout) {
  recordCreationSizes();
  applyStoredLayout(storedLayout);
}

void LayoutView::recordCreationSizes() {
  const QSize outer = outerSize();
  creation =
      RecordCreation(outer.width(), outer.height(), RectOf(part("pnlRGB")), RectOf(part("pnlMagnifier")),
                     RectOf(part("pnlCircle")), RectOf(part("pnlMagnifierArea")));
  layout.myscalefactor = creation.scale;
  layout.oLayout = ctx.oLayout;
}

void LayoutView::applyStoredLayout(int stored) {
  if (stored == kLayoutLarge)
    layout.checked[kLayoutLarge] = true;
  else
    ChangeLayout(stored);
  showLayoutChecks();
}

void LayoutView::showLayoutChecks() {
  for (int i = 0; i < 3; ++i) ctx.menus.menuItem(kLayoutItems[i])->setChecked(layout.checked[i]);
}

void LayoutView::ChangeLayout(int mLayout) {
  QWidget* const pnlRGB = part("pnlRGB");
  QWidget* const pnlHSV = part("pnlHSV");
  QWidget* const pnlButtons = part("pnlButtons");
  QWidget* const pnlMagnifier = part("pnlMagnifier");
  QWidget* const pnlMagnifierArea = part("pnlMagnifierArea");
  QWidget* const pnlCircle = part("pnlCircle");
  QWidget* const pnlPalette = part("pnlPalette");
  QWidget* const imgColorWheel = part("imgColorWheel");
  LayoutState& st = layout;
  const QSize outer = outerSize();
  st.windowWidth = outer.width();
  st.windowHeight = outer.height();
  st.oLayout = ctx.oLayout;
  st.pnlRGB = RectOf(pnlRGB);
  st.pnlHSV = RectOf(pnlHSV);
  st.pnlButtons = RectOf(pnlButtons);
  st.pnlMagnifier = RectOf(pnlMagnifier);
  st.pnlMagnifierArea = RectOf(pnlMagnifierArea);
  st.pnlCircle = RectOf(pnlCircle);
  st.pnlColorCode = RectOf(part("pnlColorCode"));
  st.pnlPalette = RectOf(pnlPalette);
  st.wheelWidth = imgColorWheel->width();
  st.wheelHeight = imgColorWheel->height();
  ::ChangeLayout(st, creation, mLayout);

  if (mLayout >= kLayoutSmall && mLayout <= kLayoutLarge) {
    setOuterSize(st.windowWidth, st.windowHeight);
    for (const char* name : kSliderRowControls) part(name)->setVisible(st.slidersShown);
    Place(pnlRGB, st.pnlRGB);
    Place(pnlHSV, st.pnlHSV);
    Place(pnlButtons, st.pnlButtons);
    pnlButtons->setVisible(st.buttonsShown);
    Place(pnlMagnifier, st.pnlMagnifier);
    Place(pnlMagnifierArea, st.pnlMagnifierArea);
    Place(pnlCircle, st.pnlCircle);
    pnlCircle->setVisible(st.circleShown);
    pnlPalette->setVisible(st.paletteShown);
    imgColorWheel->resize(st.wheelWidth, st.wheelHeight);
    ctx.wheelResized();
    if (st.rowMove != 0)
      for (const char* name : kRowMoveControls) {
        QWidget* c = part(name);
        c->move(c->x(), c->y() + st.rowMove);
      }
  }
  ctx.drawWheel();
  ctx.oLayout = mLayout;
  if (ctx.window.isVisible()) ctx.placeOnScreen();  // a larger layout may reach past the screen's edge
}

void LayoutView::Small1Click(int tag) {
  ChangeLayout(tag);
  // The colour anew from the HSV values, fully opaque.
  if (ctx.model.state().alpha != 255) ctx.model.makeOpaque();
  SelectLayoutItem(layout, tag);  // the item's exclusive group has already moved the mark
}

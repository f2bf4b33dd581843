/*
 * Lays out the window's design controls in the Small, Medium or Large layout. `formCreate` must
 * come first: it finds each placed control by name, then records the sizes at creation, then
 * applies the stored layout. `ChangeLayout` copies the current geometry into `layout` and lets the
 * free `::ChangeLayout` work out the new one from it and `creation`. It then writes that result
 * back to the controls, redraws the wheel and stores the layout in `ctx.oLayout`.
 */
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

// A control missing from the window throws `logic_error` and names it, instead of leaving a null
// to be dereferenced later.
QWidget* LayoutView::control(const char* name) const {
  auto* widget = ctx.window.findChild<QWidget*>(QLatin1String(name));
  if (!widget) throw std::logic_error(std::string("the layouts need ") + name);
  return widget;
}

// The client size plus the design's frame; `setOuterSize` takes the frame off again, so the two
// make a round trip.
QSize LayoutView::outerSize() const {
  return {ctx.window.width() + kDesignFrameWidth, ctx.window.height() + kDesignFrameHeight};
}

void LayoutView::setOuterSize(int outerWidth, int outerHeight) {
  // Each side is clamped to at least 1 px. `setFixedSize` also keeps the user from resizing the
  // window.
  ctx.window.setFixedSize(std::max(outerWidth - kDesignFrameWidth, 1),
                          std::max(outerHeight - kDesignFrameHeight, 1));
}

void LayoutView::build() {
  for (int tag = 0; tag < 3; ++tag) ctx.menus.bindMenu(kLayoutItems[tag], [this, tag] { Small1Click(tag); });
}

void LayoutView::findPlaced() {
  placed.pnlRGB = control("pnlRGB");
  placed.pnlHSV = control("pnlHSV");
  placed.pnlButtons = control("pnlButtons");
  placed.pnlMagnifier = control("pnlMagnifier");
  placed.pnlMagnifierArea = control("pnlMagnifierArea");
  placed.pnlCircle = control("pnlCircle");
  placed.pnlColorCode = control("pnlColorCode");
  placed.pnlPalette = control("pnlPalette");
  placed.imgColorWheel = control("imgColorWheel");
  for (std::size_t i = 0; i < kSliderRowControls.size(); ++i)
    placed.sliderRows[i] = control(kSliderRowControls[i]);
  for (std::size_t i = 0; i < kRowMoveControls.size(); ++i)
    placed.movedRows[i] = control(kRowMoveControls[i]);
}

void LayoutView::formCreate(int storedLayout) {
  findPlaced();
  recordCreationSizes();
  applyStoredLayout(storedLayout);
}

// These sizes must be taken before any `ChangeLayout`, because every later layout is computed
// against `creation`.
void LayoutView::recordCreationSizes() {
  const QSize outer = outerSize();
  creation = RecordCreation(outer.width(), outer.height(), RectOf(placed.pnlRGB), RectOf(placed.pnlMagnifier),
                            RectOf(placed.pnlCircle), RectOf(placed.pnlMagnifierArea));
  layout.myscalefactor = creation.scale;
  layout.oLayout = ctx.oLayout;
}

void LayoutView::applyStoredLayout(int stored) {
  // A stored Large leaves the geometry as created and only marks its item. Any other value,
  // out-of-range ones included, goes through `ChangeLayout`.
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
  const Placed& p = placed;
  LayoutState& st = layout;
  const QSize outer = outerSize();
  st.windowWidth = outer.width();
  st.windowHeight = outer.height();
  st.oLayout = ctx.oLayout;
  st.pnlRGB = RectOf(p.pnlRGB);
  st.pnlHSV = RectOf(p.pnlHSV);
  st.pnlButtons = RectOf(p.pnlButtons);
  st.pnlMagnifier = RectOf(p.pnlMagnifier);
  st.pnlMagnifierArea = RectOf(p.pnlMagnifierArea);
  st.pnlCircle = RectOf(p.pnlCircle);
  st.pnlColorCode = RectOf(p.pnlColorCode);
  st.pnlPalette = RectOf(p.pnlPalette);
  st.wheelWidth = p.imgColorWheel->width();
  st.wheelHeight = p.imgColorWheel->height();
  ::ChangeLayout(st, creation, mLayout);

  // An out-of-range layout moves nothing, but the wheel is still redrawn and `oLayout` still takes
  // the value.
  if (mLayout >= kLayoutSmall && mLayout <= kLayoutLarge) {
    setOuterSize(st.windowWidth, st.windowHeight);
    for (QWidget* c : p.sliderRows) c->setVisible(st.slidersShown);
    Place(p.pnlRGB, st.pnlRGB);
    Place(p.pnlHSV, st.pnlHSV);
    Place(p.pnlButtons, st.pnlButtons);
    p.pnlButtons->setVisible(st.buttonsShown);
    Place(p.pnlMagnifier, st.pnlMagnifier);
    Place(p.pnlMagnifierArea, st.pnlMagnifierArea);
    Place(p.pnlCircle, st.pnlCircle);
    p.pnlCircle->setVisible(st.circleShown);
    p.pnlPalette->setVisible(st.paletteShown);
    p.imgColorWheel->resize(st.wheelWidth, st.wheelHeight);
    // This runs after the wheel is resized and before `drawWheel`, so the redraw uses the new
    // size.
    ctx.wheelResized();
    // The shift is relative to where the rows stand now, so it adds to any earlier move.
    if (st.rowMove != 0)
      for (QWidget* c : p.movedRows) c->move(c->x(), c->y() + st.rowMove);
  }
  ctx.drawWheel();
  ctx.oLayout = mLayout;
  if (ctx.window.isVisible()) ctx.placeOnScreen();  // a larger layout may reach past the screen's edge
}

void LayoutView::Small1Click(int tag) {
  // The tag indexes `kLayoutItems` in the order Small, Medium, Large.
  ChangeLayout(tag);
  // The colour anew from the HSV values, fully opaque.
  if (ctx.model.state().alpha != 255) ctx.model.makeOpaque();
  SelectLayoutItem(layout, tag);  // the item's exclusive group has already moved the mark
}

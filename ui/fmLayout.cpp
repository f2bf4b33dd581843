// The three window layouts, Small, Medium and Large, chosen from the
// "Change Layout" submenu. The geometry is core arithmetic
// (app/WindowLayout.h); this file reads the panels into it and applies the
// result to the real controls.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "app/WindowLayout.h"
#include "ui/ImageView.h"
#include "ui/fmColor.h"
#include "ui/views/BarsWheelView.h"
#include "ui/views/ChannelsView.h"
#include "ui/views/PaletteView.h"

namespace {

LayoutRect RectOf(const QWidget* w) { return {w->x(), w->y(), w->width(), w->height()}; }

void Place(QWidget* w, const LayoutRect& r) { w->setGeometry(r.left, r.top, r.width, r.height); }

const char* const kLayoutItems[3] = {"Small1", "Medium1", "Large1"};

}  // namespace

QSize TfrmColorPick::outerSize() const {
  return {width() + kDesignFrameWidth, height() + kDesignFrameHeight};
}

void TfrmColorPick::setOuterSize(int outerWidth, int outerHeight) {
  setFixedSize(std::max(outerWidth - kDesignFrameWidth, 1), std::max(outerHeight - kDesignFrameHeight, 1));
}

void TfrmColorPick::buildLayouts() {
  for (int tag = 0; tag < 3; ++tag) bindMenu(kLayoutItems[tag], [this, tag] { Small1Click(tag); });
}

void TfrmColorPick::recordCreationSizes() {
  const QSize outer = outerSize();
  views.creation = RecordCreation(outer.width(), outer.height(), RectOf(pnlRGB), RectOf(pnlMagnifier),
                                  RectOf(bars->circlePanel()), RectOf(pnlMagnifierArea));
  views.layout.myscalefactor = views.creation.scale;
  views.layout.oLayout = oLayout;
}

void TfrmColorPick::applyStoredLayout(int stored) {
  if (stored == kLayoutLarge)
    views.layout.checked[kLayoutLarge] = true;
  else
    ChangeLayout(stored);
  showLayoutChecks();
}

void TfrmColorPick::showLayoutChecks() {
  for (int i = 0; i < 3; ++i)
    if (QAction* item = menuItem(kLayoutItems[i])) item->setChecked(views.layout.checked[i]);
}

void TfrmColorPick::ChangeLayout(int mLayout) {
  LayoutState& st = views.layout;
  const QSize outer = outerSize();
  st.windowWidth = outer.width();
  st.windowHeight = outer.height();
  st.oLayout = oLayout;
  st.pnlRGB = RectOf(pnlRGB);
  st.pnlHSV = RectOf(pnlHSV);
  st.pnlButtons = RectOf(pnlButtons);
  st.pnlMagnifier = RectOf(pnlMagnifier);
  st.pnlMagnifierArea = RectOf(pnlMagnifierArea);
  st.pnlCircle = RectOf(bars->circlePanel());
  st.pnlColorCode = RectOf(pnlColorCode);
  st.pnlPalette = RectOf(paletteView->panel());
  st.wheelWidth = bars->wheelImage()->width();
  st.wheelHeight = bars->wheelImage()->height();
  ::ChangeLayout(st, views.creation, mLayout);

  if (mLayout >= kLayoutSmall && mLayout <= kLayoutLarge) {
    setOuterSize(st.windowWidth, st.windowHeight);
    for (const char* name : {"lblX", "lblY", "lblXPos", "lblYPos"})
      if (auto* label = findChild<QWidget*>(QLatin1String(name))) label->setVisible(st.slidersShown);
    for (QScrollBar* bar : channels->channelSliders()) bar->setVisible(st.slidersShown);
    Place(pnlRGB, st.pnlRGB);
    Place(pnlHSV, st.pnlHSV);
    Place(pnlButtons, st.pnlButtons);
    pnlButtons->setVisible(st.buttonsShown);
    Place(pnlMagnifier, st.pnlMagnifier);
    Place(pnlMagnifierArea, st.pnlMagnifierArea);
    Place(bars->circlePanel(), st.pnlCircle);
    bars->circlePanel()->setVisible(st.circleShown);
    paletteView->panel()->setVisible(st.paletteShown);
    bars->wheelImage()->resize(st.wheelWidth, st.wheelHeight);
    bars->resizeWheel();
    if (st.rowMove != 0)
      for (QWidget* c : channels->rowHeads()) c->move(c->x(), c->y() + st.rowMove);
  }
  bars->UpdateCircle();
  oLayout = mLayout;
  if (isVisible()) {  // a larger layout may reach past the screen's edge
    views.placing = true;
    keepOnScreen();
  }
}

void TfrmColorPick::Small1Click(int tag) {
  ChangeLayout(tag);
  if (alphaValue() != 255) model.makeOpaque();  // the colour anew from the HSV values, fully opaque
  SelectLayoutItem(views.layout, tag);
  showLayoutChecks();
}

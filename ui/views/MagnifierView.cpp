#include "ui/views/MagnifierView.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "app/SettingsTable.h"
#include "platform/Screen.h"
#include "sampling/Magnifier.h"
#include "ui/ImageView.h"
#include "ui/WindowHelpers.h"
#include "ui/ZoomList.h"

MagnifierView::MagnifierView(GrabContext context, GrabSettings& settings)
    : ctx_(std::move(context)), settings_(settings) {}

void MagnifierView::build() {
  pnlMagnifierArea_ = ctx_.window.findChild<QFrame*>(QStringLiteral("pnlMagnifierArea"));
  lblX_ = ctx_.make<QLabel>("lblX", QStringLiteral("x :"));
  lblY_ = ctx_.make<QLabel>("lblY", QStringLiteral("y :"));
  lblXPos_ = ctx_.make<QLabel>("lblXPos");
  lblYPos_ = ctx_.make<QLabel>("lblYPos");
  for (QLabel* value : {lblXPos_, lblYPos_}) value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  cbxZoom_ = ctx_.make<ZoomList>("cbxZoom");
  for (int z = 1; z <= kZoomCount; ++z) cbxZoom_->addItem(QStringLiteral("Zoom x %1").arg(z));
  cbxZoom_->setCurrentIndex(3);
  settings_.zoom = ZoomFromIndex(3);
  // The design's narrow list: "Zoom x 20" fits in a slightly smaller face.
  QFont zoomFont = cbxZoom_->font();
  zoomFont.setPointSizeF(zoomFont.pointSizeF() * 0.85);
  cbxZoom_->setFont(zoomFont);
  // The next grab step uses it; the settings remember it.
  connect(cbxZoom_, &QComboBox::currentIndexChanged, this, [this](int index) {
    settings_.zoom = ZoomFromIndex(index);
    ctx_.setStoredProperty(prop::kZoomIndex, index);
  });

  // The caption shows until the first picture covers it; the picture view
  // is transparent while it has no picture.
  lblMagnifierCaption_ =
      new QLabel(QStringLiteral("drag grabber over\nany area to magnify\n"), pnlMagnifierArea_);
  lblMagnifierCaption_->setAlignment(Qt::AlignCenter);
  // Centred in the area whatever size the layouts give it.
  auto* captionLayout = new QVBoxLayout(pnlMagnifierArea_);
  captionLayout->setContentsMargins(0, 0, 0, 0);
  captionLayout->addWidget(lblMagnifierCaption_);
  imgMagnifier_ = ctx_.make<ImageView>("imgMagnifier");
  imgMagnifier_->raise();
  ctx_.routeInput(imgMagnifier_, [this](QEvent* event) { return pickInput(event); });

  for (int z = 1; z <= kZoomCount; ++z)
    ctx_.bindMenu(QStringLiteral("Zoom%1X1").arg(z).toLatin1().constData(),
                  [this, z] { cbxZoom_->setCurrentIndex(ClampZoomIndex(z - 1)); });
  ctx_.bindMenu("Cross1", [this] { setCrosshair(kCrosshairCross); });
  ctx_.bindMenu("Rectangle1", [this] { setCrosshair(kCrosshairRectangle); });
  ctx_.bindMenu("None1", [this] { setCrosshair(kCrosshairNone); });
  ctx_.bindMenu("SetCoordinates1", [this] { setCoordinates(); });
  ctx_.bindMenu("ResetCoordinates2", [this] { resetCoordinates(); });
  ctx_.bindMenu("ClearZoomWindow1", [this] { clear(); });
}

void MagnifierView::formShow() {
  // A damaged settings file may hold an index outside the list.
  cbxZoom_->setCurrentIndex(ClampZoomIndex(ctx_.storedProperty(prop::kZoomIndex).toInt()));
  settings_.crosshair = ctx_.menuItem("Cross1")->isChecked()       ? kCrosshairCross
                        : ctx_.menuItem("Rectangle1")->isChecked() ? kCrosshairRectangle
                                                                   : kCrosshairNone;
}

bool MagnifierView::fitPicture() {
  // One picture pixel per device pixel: at zoom 1 the screen 1 : 1 at any scaling.
  const QSize device = imgMagnifier_->deviceSize();
  if (device.width() == settings_.pictureWidth && device.height() == settings_.pictureHeight) return false;
  settings_.pictureWidth = device.width();
  settings_.pictureHeight = device.height();
  return true;
}

void MagnifierView::show(const GrabStep& step) {
  lblXPos_->setText(QString::fromStdString(step.readoutX));
  lblYPos_->setText(QString::fromStdString(step.readoutY));
  picture_ = step.picture;
  showPicture();
}

void MagnifierView::showPicture() {
  lblMagnifierCaption_->hide();
  imgMagnifier_->setDevicePixels(picture_);
  imgMagnifier_->repaint();
}

void MagnifierView::setCrosshair(int mode) {
  // One exclusive group: checking the item clears the others.
  ctx_.menuItem(mode == kCrosshairCross       ? "Cross1"
                : mode == kCrosshairRectangle ? "Rectangle1"
                                              : "None1")
      ->setChecked(true);
  settings_.crosshair = mode;
}

void MagnifierView::setCoordinates() {
  const QPoint p = platform::Screen().cursorPos();
  settings_.rootx = p.x();
  settings_.rooty = p.y();
}

void MagnifierView::resetCoordinates() { settings_.rootx = settings_.rooty = 0; }

void MagnifierView::clear() {
  if (!picture_.pixels.empty())
    FillBuffer(picture_, FromQColor(ctx_.window.palette().color(ctx_.window.backgroundRole())));
  lblXPos_->clear();
  lblYPos_->clear();
  if (!picture_.pixels.empty()) showPicture();
}

// The colour under a pixel of the picture on display, crosshair included.
TColor MagnifierView::colorAt(QPoint pixel) const {
  return PickFromPicture(picture_, pixel.x(), pixel.y(),
                         FromQColor(pnlMagnifierArea_->palette().color(QPalette::Window)));
}

// A left press picks, a drag follows, the release of any button records
// the colour for undo.
bool MagnifierView::pickInput(QEvent* event) {
  // The picture pixel the pointer is on (positions may fall between pixels).
  auto pixel = [this, event] {
    return imgMagnifier_->devicePixelAt(static_cast<QMouseEvent*>(event)->position());
  };
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        ctx_.guarded([this, p = pixel()] {
          dragging_ = true;
          ctx_.model.setColor(colorAt(p), ColorSource::MagnifierPress);
        });
      return true;
    case QEvent::MouseMove:
      ctx_.guarded([this, p = pixel()] {
        if (dragging_) ctx_.model.setColor(colorAt(p), ColorSource::MagnifierDrag);
      });
      return true;
    case QEvent::MouseButtonRelease:
      ctx_.guarded([this] {
        ctx_.model.record();
        dragging_ = false;
      });
      return true;
    default:
      return false;
  }
}

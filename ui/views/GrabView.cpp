#include "ui/views/GrabView.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

#include "platform/ColorPortal.h"
#include "platform/Dialogs.h"
#include "platform/Screen.h"
#include "sampling/BlockAverage.h"
#include "sampling/Eyedropper.h"
#include "ui/views/MagnifierView.h"

namespace {

QPixmap PixmapOf(const PixelBuffer& pixels) {
  const QImage view(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                    QImage::Format_ARGB32);
  return QPixmap::fromImage(view.copy());
}

const QCursor& EyedropperCursor() {
  static const QCursor cursor(PixmapOf(EyedropperCursorImage()), kEyedropperHotSpotX, kEyedropperHotSpotY);
  return cursor;
}

QTimer* NamedTimer(QObject* parent) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(QStringLiteral("Timer1"));
  timer->setInterval(GrabSession::kIntervalMs);
  return timer;
}

}  // namespace

GrabView::GrabView(GrabContext context, std::vector<QWidget*> quiet, std::function<void()> copyCode)
    : ctx_(std::move(context)),
      quiet_(std::move(quiet)),
      copyCode_(std::move(copyCode)),
      Timer1_(NamedTimer(&ctx_.window)),
      clock_(*Timer1_, ctx_.guarded),
      session_(screen_, clock_),
      magnifier_(std::make_unique<MagnifierView>(ctx_, session_.settings)) {}

GrabView::~GrabView() = default;

void GrabView::build() {
  btnGrab_ = ctx_.make<QToolButton>("btnGrab");
  btnGrab_->setToolTip(QStringLiteral("Grab Color"));
  btnGrab_->setAutoRaise(true);
  btnGrab_->setIconSize(QSize(kGrabGlyphSize, kGrabGlyphSize));
  // A press with any button starts the grab and its release, wherever on the
  // desktop it happens, ends it: the pressed button keeps the mouse. No menu
  // opens from the button, as a menu would take the release. Escape ends the
  // grab as if it never happened.
  ctx_.routeInput(btnGrab_, [this](QEvent* event) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        ctx_.guarded([this] { press(); });
        btnGrab_->setDown(true);
        return true;
      case QEvent::MouseButtonRelease:
        btnGrab_->setDown(false);
        ctx_.guarded([this] { release(); });
        return true;
      case QEvent::ContextMenu:
        return true;
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape || !grabbing()) return false;
        ctx_.guarded([this] { cancel(); });
        return true;
      default:
        return false;
    }
  });

  // While a grab runs no palette slot shows its hint.
  for (QWidget* widget : quiet_)
    ctx_.routeInput(widget, [this](QEvent* event) { return event->type() == QEvent::ToolTip && grabbing(); });

  ctx_.bindMenu("Off1", [this] { setAverage(kAverageOff); });
  ctx_.bindMenu("N3x3Average1", [this] { setAverage(kAverage3x3); });
  ctx_.bindMenu("N5x5Average1", [this] { setAverage(kAverage5x5); });
  // The item's check mark is the option; the menu toggles it.
  ctx_.bindMenu("AutoColorCopyafterGrab1", [] {});

  magnifier_->build();

  // Wayland: one colour from the desktop's picker, as an outside change.
  portal_ = new platform::ColorPortal(&ctx_.window);
  connect(portal_, &platform::ColorPortal::colorPicked, this, [this](TColor colour) {
    ctx_.guarded([this, colour] {
      ctx_.model.setColor(colour, ColorSource::Portal);
      if (ctx_.menuItem("AutoColorCopyafterGrab1")->isChecked()) copyCode_();
    });
  });
  connect(portal_, &platform::ColorPortal::failed, this, [this](platform::ColorPortal::Failure why) {
    platform::ShowMessage(&ctx_.window,
                          why == platform::ColorPortal::Failure::Missing
                              ? QStringLiteral("This desktop does not let programs read the screen, and "
                                               "its colour picker (the desktop portal) is not available.")
                              : QStringLiteral("The desktop refused to pick a colour from the screen."));
  });
}

void GrabView::formShow() {
  session_.settings.average = ctx_.menuItem("N5x5Average1")->isChecked()   ? kAverage5x5
                              : ctx_.menuItem("N3x3Average1")->isChecked() ? kAverage3x3
                                                                           : kAverageOff;
  setGlyph();
  magnifier_->formShow();
}

void GrabView::setGlyph() {
  const PixelBuffer glyph = GrabButtonGlyph(session_.settings.average);
  btnGrab_->setIcon(QIcon(PixmapOf(glyph)));
  btnGrab_->setProperty("ImageIndex", session_.settings.average);
}

void GrabView::press() {
  if (platform::ScreenGrabNeedsPortal()) {
    pickWithPortal();
    return;
  }
  if (grabbing()) return;  // a second button pressed while the first is held
  colourBefore_ = ctx_.model.state().colour;
  historyBefore_ = ctx_.model.history();
  ctx_.model.record();
  platform::Screen().setApplicationCursor(&EyedropperCursor());
  // Escape reaches the button wherever the keyboard focus was.
  btnGrab_->grabKeyboard();
  magnifier_->fitPicture();
  session_.start([this](const GrabStep& step) { onStep(step); });
}

void GrabView::onStep(const GrabStep& sampled) {
  // A release that never reached the button (another window took the
  // mouse) still ends the grab: no grab outlives its button.
  if (platform::Screen().buttons() == Qt::NoButton) {
    release();
    return;
  }
  // The layout or the screen's scaling changed since the last step: the
  // step is taken again for the magnifier's new size.
  std::optional<GrabStep> resized;
  if (magnifier_->fitPicture()) resized = session_.step();
  const GrabStep& step = resized ? *resized : sampled;
  ctx_.model.setColor(step.colour, ColorSource::GrabStep);  // every view, the swatch painted at once
  magnifier_->show(step);
}

void GrabView::release() {
  if (platform::ScreenGrabNeedsPortal()) return;  // the press asked the desktop's picker
  if (!grabbing()) return;                        // already ended by another button or Escape
  end();
  if (ctx_.menuItem("AutoColorCopyafterGrab1")->isChecked()) copyCode_();
}

void GrabView::end() {
  platform::Screen().setApplicationCursor(nullptr);
  session_.stop();
  btnGrab_->releaseKeyboard();
  btnGrab_->setDown(false);
}

// Escape: the colour from before the grab comes back and the grab leaves no
// undo entry behind.
void GrabView::cancel() {
  end();
  ctx_.model.cancelTo(colourBefore_, historyBefore_);
}

void GrabView::setAverage(int mode) {
  // One exclusive group: checking the item clears the others.
  ctx_.menuItem(mode == kAverage5x5   ? "N5x5Average1"
                : mode == kAverage3x3 ? "N3x3Average1"
                                      : "Off1")
      ->setChecked(true);
  session_.settings.average = mode;
  setGlyph();
}

void GrabView::pickWithPortal() { portal_->pickColor(&ctx_.window); }

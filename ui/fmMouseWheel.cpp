// Mouse-wheel stepping: every wheel event of the window is handled here and
// consumed. Over a channel slider or edit box, or over the name list, it
// steps that control by one; the control's own change handling does the rest.
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include "ui/NameListBox.h"
#include "ui/fmColor.h"
#include "ui/views/ChannelsView.h"
#include "ui/views/CodePanelView.h"
#include "ui/views/NameListView.h"

namespace {

// Hands the window every wheel event meant for one of its widgets, before
// the widget sees it.
class WheelRouter : public QObject {
 public:
  WheelRouter(QWidget* window, std::function<bool(QObject*, QWheelEvent*)> handler)
      : window_(window), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return false;
    return handler_(watched, static_cast<QWheelEvent*>(event));
  }

 private:
  QWidget* window_;
  std::function<bool(QObject*, QWheelEvent*)> handler_;
};

}  // namespace

void TfrmColorPick::buildMouseWheel() {
  wheel.router = std::make_unique<WheelRouter>(
      this, [this](QObject* target, QWheelEvent* event) { return FormMouseWheel(target, event); });
  qApp->installEventFilter(wheel.router.get());
}

bool TfrmColorPick::FormMouseWheel(QObject* target, QWheelEvent* event) {
  event->accept();
  // The event goes to the widget under the pointer; the control is that
  // widget or the nearest of its parents.
  const QObject* control = target;
  const std::array<QScrollBar*, 8> bars = channels->sliders();
  const std::array<QLineEdit*, 7> boxes = channels->boxes();
  auto isControl = [&](const QObject* o) {
    return o == names->list() || o == code->codeBox() ||
           std::find(bars.begin(), bars.end(), o) != bars.end() ||
           std::find(boxes.begin(), boxes.end(), o) != boxes.end();
  };
  while (control && control != this && !isControl(control)) control = control->parent();
  if (!control || control == this) return true;

  if (control != wheel.lastTarget) wheel.notches.reset();
  wheel.lastTarget = control;
  // With Alt held Qt reports the wheel as turned sideways; it steps alike.
  const QPoint angle = event->angleDelta();
  const bool sideways = angle.y() == 0 && event->modifiers().testFlag(Qt::AltModifier);
  const int step = wheel.notches.step(sideways ? angle.x() : angle.y());
  if (step == 0) return true;

  guarded([&] {
    if (auto* bar = qobject_cast<QScrollBar*>(const_cast<QObject*>(control))) {
      bar->setValue(bar->value() + step);  // clamped to the bar's range
    } else if (auto* box = qobject_cast<QLineEdit*>(const_cast<QObject*>(control))) {
      if (const std::optional<std::string> text = StepEditText(box->text().toStdString(), step))
        box->setText(QString::fromStdString(*text));
    } else {
      TNameListBox* list = names->list();
      const int index = StepListIndex(list->currentIndex(), list->count(), step);
      if (index < 0) return;
      list->setCurrentIndex(index);
      names->cbxColorsChange();  // also when it did not move: re-applies the named colour
    }
  });
  return true;
}

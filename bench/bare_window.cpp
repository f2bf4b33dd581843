// Baseline for the start-up benchmark (bench/startup.sh): a plain Qt Widgets
// window of the program's size with none of its logic, so the program's own
// start-up cost can be read as the difference. By default 41 common widgets;
// with --census as many of each kind as the program's window holds at start
// (120 widgets, 134 menu items in 12 menus), so what remains of the
// difference is the program's own work rather than Qt's cost per widget.
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(492, 311);

  // Six channels, each a label, an edit box and a slider: 18 widgets.
  const char* const channels[] = {"R", "G", "B", "H", "S", "V"};
  for (int i = 0; i < 6; ++i) {
    const int y = 8 + i * 26;
    auto* label = new QLabel(QString::fromLatin1(channels[i]), &window);
    label->setGeometry(8, y, 16, 22);
    auto* edit = new QLineEdit(QStringLiteral("128"), &window);
    edit->setGeometry(28, y, 44, 22);
    auto* bar = new QScrollBar(Qt::Horizontal, &window);
    bar->setRange(0, i == 3 ? 359 : 255);
    bar->setValue(128);
    bar->setGeometry(78, y + 3, 180, 16);
  }

  // Alpha slider: 2 widgets.
  auto* alphaLabel = new QLabel(QStringLiteral("A"), &window);
  alphaLabel->setGeometry(8, 166, 16, 22);
  auto* alpha = new QScrollBar(Qt::Horizontal, &window);
  alpha->setRange(0, 255);
  alpha->setValue(255);
  alpha->setGeometry(78, 169, 180, 16);

  // Colour swatch: 1 widget.
  auto* swatch = new QFrame(&window);
  swatch->setFrameShape(QFrame::Box);
  swatch->setAutoFillBackground(true);
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  swatch->setPalette(palette);
  swatch->setGeometry(268, 8, 216, 100);

  // Ten command buttons.
  const char* const buttons[] = {"Grab",   "Copy", "Paste", "Invert", "Random",
                                 "Dialog", "Undo", "Redo",  "Apply",  "Nearest"};
  for (int i = 0; i < 10; ++i) {
    auto* button = new QPushButton(QString::fromLatin1(buttons[i]), &window);
    button->setGeometry(268 + (i % 5) * 44, 116 + (i / 5) * 28, 42, 26);
  }

  // Colour code: a format list and the code: 2 widgets.
  auto* format = new QComboBox(&window);
  format->addItems({QStringLiteral("HTML hex"), QStringLiteral("Delphi hex"), QStringLiteral("VB hex"),
                    QStringLiteral("C++ hex"), QStringLiteral("RGB values"), QStringLiteral("HSL")});
  format->setGeometry(8, 200, 120, 24);
  auto* code = new QLineEdit(QStringLiteral("#808080"), &window);
  code->setGeometry(134, 200, 124, 24);

  // Four palette slots and three readouts: 7 widgets.
  for (int i = 0; i < 4; ++i) {
    auto* slot = new QFrame(&window);
    slot->setFrameShape(QFrame::Panel);
    slot->setGeometry(268 + i * 30, 176, 26, 26);
  }
  auto* position = new QLabel(QStringLiteral("X: 0  Y: 0"), &window);
  position->setGeometry(8, 236, 120, 20);
  auto* zoom = new QLabel(QStringLiteral("Zoom 4x"), &window);
  zoom->setGeometry(134, 236, 80, 20);
  auto* status = new QLabel(QStringLiteral("Ready"), &window);
  status->setGeometry(8, 285, 476, 20);

  if (argc > 1 && std::strcmp(argv[1], "--census") == 0) {
    // What the program's window has beyond the above, kind by kind.
    for (int i = 0; i < 8; ++i) (new QLabel(QStringLiteral("Label"), &window))->setGeometry(300, 250, 40, 16);
    (new QLineEdit(&window))->setGeometry(300, 250, 40, 20);
    for (int i = 0; i < 5; ++i) (new QScrollBar(Qt::Horizontal, &window))->setGeometry(300, 270, 100, 16);
    for (int i = 0; i < 22; ++i) {
      auto* frame = new QFrame(&window);
      frame->setFrameShape(QFrame::Panel);
      frame->setGeometry(268 + (i % 11) * 20, 230 + (i / 11) * 20, 18, 18);
    }
    for (int i = 0; i < 2; ++i) {
      auto* list = new QComboBox(&window);
      for (int item = 0; item < 20; ++item) list->addItem(QStringLiteral("Item %1").arg(item));
      list->setGeometry(8, 260 + i * 24, 120, 22);
    }
    for (int i = 0; i < 5; ++i) (new QToolButton(&window))->setGeometry(440, 250 + i * 10, 16, 16);
    for (int i = 0; i < 16; ++i) (new QWidget(&window))->setGeometry(200, 250, 10, 10);
    // 12 menus, 134 items, some checkable, as the main menu and its popups.
    for (int m = 0; m < 12; ++m) {
      auto* menu = new QMenu(&window);
      for (int item = 0; item < (m < 2 ? 12 : 11); ++item) {
        QAction* action = menu->addAction(QStringLiteral("Menu item %1").arg(item));
        action->setCheckable(item % 3 == 0);
      }
    }
  }

  window.show();
  return app.exec();
}

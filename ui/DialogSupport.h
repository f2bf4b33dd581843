// Small pieces the program's two dialogs share.
#pragma once

#include <QString>

class QFont;
class QLabel;
class QWidget;

namespace dialogsupport {

// `family` when the desktop has it, else the desktop's own face.
QString FamilyOrDesktop(const QString& family);

// A fixed-size dialog of `width` x `height` with a title bar holding only
// the system menu and the close box.
void MakeFixedDialog(QWidget* dialog, const QString& caption, int width, int height);

// Places a top-level window in the middle of the screen it is on.
void CentreOnScreen(QWidget* window);

// A label showing `text` as one bold link in `linkColour`; clicking it emits
// the label's linkActivated with `address`.
QLabel* MakeLinkLabel(QWidget* parent, const char* name, const QString& text, const QString& address,
                      const QString& linkColour);

}  // namespace dialogsupport

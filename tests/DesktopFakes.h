// Stand-ins for the desktop in the dialog tests: message boxes that only
// record their text, and a shell that records what it would have opened.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Shell.h"

class RecordingDialogs : public platform::DialogProvider {
 public:
  std::vector<QString> messages;
  void message(QWidget*, const QString&, const QString& text, platform::MessageKind) override {
    messages.push_back(text);
  }
  std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
  std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return std::nullopt; }
  QString inputBox(QWidget*, const QString&, const QString&, const QString& def) override { return def; }
  QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
  QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

class RecordingShell : public platform::ShellProvider {
 public:
  std::vector<QUrl> opened;
  bool answer = true;
  bool open(const QUrl& url) override {
    opened.push_back(url);
    return answer;
  }
};

// Installs both for the lifetime of a test.
struct FakeDesktop {
  RecordingDialogs dialogs;
  RecordingShell shell;
  FakeDesktop() {
    platform::SetDialogProvider(&dialogs);
    platform::SetShellProvider(&shell);
  }
  ~FakeDesktop() {
    platform::SetDialogProvider(nullptr);
    platform::SetShellProvider(nullptr);
  }
};

// Runs `inspect` on the next modal dialog of type T once it is on screen,
// then closes it with `close` (by default its OK button's accept).
template <typename T>
void WhenModalShown(std::function<void(T&)> inspect) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, inspect] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    inspect(*dialog);
    if (dialog->isVisible()) dialog->accept();
  });
  poll->start();
}

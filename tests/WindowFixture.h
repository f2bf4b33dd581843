// The main window driven through its real widgets, found by their names:
// the fixture every window test source shares. A test source per feature
// group, all built into the one program test_mainwindow.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "DesktopFakes.h"
#include "app/SettingsTable.h"
#include "color/ColorCode.h"
#include "pictures/SwatchRender.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Http.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/SystemColors.h"
#include "ui/fmColor.h"

namespace window_test {

// Answers every dialog from a script and remembers the messages shown.
class ScriptedDialogs : public platform::DialogProvider {
 public:
  std::vector<QString> messages;
  std::deque<std::optional<QColor>> colours;
  std::deque<QString> inputs;
  std::deque<std::optional<QFont>> fonts;
  std::deque<QString> openFiles, saveFiles;  // file names the open and save dialogs answer with
  // The filters chosen in them; when none is scripted, the first one offered,
  // as a real dialog preselects it.
  std::deque<QString> openFilters, saveFilters;
  std::vector<QString> fileDialogFolders;  // the folder each file dialog was asked to start in
  std::function<void()> whileMessageShown;

  void message(QWidget*, const QString& title, const QString& text, platform::MessageKind) override {
    EXPECT_EQ(title, QStringLiteral("Tintwright"));
    if (whileMessageShown) whileMessageShown();
    // A modal box takes the focus from the window while it is shown.
    if (QWidget* focused = QApplication::focusWidget()) {
      QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
      QApplication::sendEvent(focused, &out);
    }
    messages.push_back(text);
  }
  std::optional<QColor> chooseColor(QWidget*, const QColor&) override {
    return take(colours, std::optional<QColor>());
  }
  std::optional<QFont> chooseFont(QWidget*, const QFont&) override {
    return take(fonts, std::optional<QFont>());
  }
  QString inputBox(QWidget*, const QString&, const QString&, const QString& def) override {
    return take(inputs, def);
  }
  QString openFileName(QWidget*, const QString&, const QString& filter, const QString& suffix,
                       const QString& folder, QString* chosen) override {
    EXPECT_EQ(suffix, QStringLiteral("plt"));
    fileDialogFolders.push_back(folder);
    if (chosen) *chosen = take(openFilters, filter.section(QStringLiteral(";;"), 0, 0));
    return take(openFiles, QString());
  }
  QString saveFileName(QWidget*, const QString&, const QString& filter, const QString& suffix,
                       const QString& folder, QString* chosen) override {
    EXPECT_EQ(suffix, QStringLiteral("plt"));
    fileDialogFolders.push_back(folder);
    if (chosen) *chosen = take(saveFilters, filter.section(QStringLiteral(";;"), 0, 0));
    return take(saveFiles, QString());
  }

 private:
  template <typename T>
  static T take(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T v = queue.front();
    queue.pop_front();
    return v;
  }
};

inline void ForgetSettings() {
  const QString file = platform::SettingsStore().location();
  QFile::remove(file);
}

// A window test never reaches the network and never starts a browser: the
// check at start is off in the store, every fetch is answered from a script
// (by default it fails, once the event loop runs), and what the shell would
// open is only recorded.
class ScriptedNetwork : public platform::HttpClient {
 public:
  std::vector<QString> urls;
  std::optional<QByteArray> answer;  // the body served; none: the fetch fails
  std::function<void()> whileFetching;
  bool hold = false;  // fetches wait for answerWaiting()
  int abandoned = 0;  // fetches ended before their answer

  std::unique_ptr<platform::HttpFetch> get(const QString& url, Done done) override {
    urls.push_back(url);
    if (whileFetching) whileFetching();
    auto fetch = std::make_unique<Fetch>(*this, std::move(done));
    if (hold)
      waiting_.push_back(fetch.get());
    else
      QTimer::singleShot(0, &fetch->context, [f = fetch.get()] { f->reply(); });
    return fetch;
  }
  std::size_t waiting() const { return waiting_.size(); }
  void answerWaiting() {
    while (!waiting_.empty()) {
      Fetch* next = waiting_.front();
      waiting_.erase(waiting_.begin());
      next->reply();
    }
  }

 private:
  struct Fetch : platform::HttpFetch {
    Fetch(ScriptedNetwork& n, Done d) : net(n), done(std::move(d)) {}
    ~Fetch() override {
      if (replied) return;
      ++net.abandoned;
      std::erase(net.waiting_, this);
    }
    void reply() {
      replied = true;
      platform::HttpResult result;
      result.ok = net.answer.has_value();
      if (net.answer) result.body = *net.answer;
      if (!net.answer) result.error = QStringLiteral("no network in window tests");
      const Done take = std::move(done);
      take(result);
    }
    ScriptedNetwork& net;
    Done done;
    bool replied = false;
    QObject context;
  };
  std::vector<Fetch*> waiting_;
};

inline void StartWithoutVersionCheck() {
  platform::SettingsStore store;
  store.writeBool(QString::fromLatin1(setting::kCheckNewVersion), false);
  store.flush();
}

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ForgetSettings();
    StartWithoutVersionCheck();
    platform::SetDialogProvider(&dialogs);
    platform::SetHttpClient(&network);
    platform::SetShellProvider(&shell);
    open();
  }
  void TearDown() override {
    w.reset();
    platform::SetDialogProvider(nullptr);
    platform::SetHttpClient(nullptr);
    platform::SetShellProvider(nullptr);
  }

  void open(const QString& param = {}) {
    w = std::make_unique<TfrmColorPick>();
    w->paramcolor = param;
    w->show();
  }
  // Closes for good (as "Exit" does) and opens a fresh window on the same store.
  void restart() {
    action("Exit1")->trigger();
    open();
  }

  template <typename T = QWidget>
  T* find(const char* name) const {
    T* found = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QAction* action(const char* name) const { return find<QAction>(name); }
  QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
  QScrollBar* bar(const char* name) const { return find<QScrollBar>(name); }

  void type(const char* box, const char* text) {
    QLineEdit* e = edit(box);
    e->selectAll();
    QTest::keyClicks(e, QLatin1String(text));
  }
  // Gives the window and `box` the keyboard focus, as a click would.
  void focus(const char* box) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    edit(box)->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), edit(box));
  }
  void leave(const char* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit(box), &out);
  }
  void setCode(int format, const char* code) {
    find<QComboBox>("cbxDisplay")->setCurrentIndex(format);
    edit("edtColor")->setText(QLatin1String(code));
    find<QPushButton>("btnSet")->click();
  }
  TColor colour() const { return w->currentColor(); }
  std::array<int, 3> sliders() const {
    return {bar("ScrollBarRed")->value(), bar("ScrollBarGreen")->value(), bar("ScrollBarBlue")->value()};
  }

  ScriptedDialogs dialogs;
  ScriptedNetwork network;
  RecordingShell shell;
  std::unique_ptr<TfrmColorPick> w;
};

}  // namespace window_test

using window_test::MainWindow;
using window_test::ScriptedDialogs;

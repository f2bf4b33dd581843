// The version check against HTTP servers the test starts on 127.0.0.1, through
// the real HTTP module: the verdicts, the dialog, failures, a server that
// never answers, one that sends far too much, and a fetch given up midway.
// Every wait here has its own bound, so a fetch that never ends fails its
// test within seconds.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWindow>
#include <memory>
#include <optional>

#include "DesktopFakes.h"
#include "app/DialogGeometry.h"
#include "platform/Http.h"
#include "ui/fmCheckUpdate.h"

namespace {

// Builds a whole HTTP/1.1 response whose Content-Length is the body's byte count and which says
// the connection closes, so the client knows where the body ends.
QByteArray HttpAnswer(const QByteArray& status, const QByteArray& body) {
  return "HTTP/1.1 " + status +
         "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// Each meta line ends with CRLF, so several can be joined into one body.
QByteArray Meta(const char* key, const char* value) {
  return QByteArray("<meta name=\"") + key + "\" content=\"" + value + "\">\r\n";
}

// HTTP server: answers each connection's request with `answer` and closes
// it, or never answers (silent).
class LocalServer {
 public:
  explicit LocalServer(QByteArray answer, bool silent = false) : answer_(std::move(answer)), silent_(silent) {
    // Port 0 lets the system choose a free port, and base() reads back the port it chose.
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      // One newConnection signal can stand for several connections, so every pending connection is
      // taken.
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          const QByteArray bytes = socket->readAll();
          request += bytes;
          // request gathers the bytes of every connection; the answer goes out once per socket,
          // only after the blank line that ends the headers, and never when the server is silent.
          if (silent_ || socket->property("answered").toBool() || !request.contains("\r\n\r\n")) return;
          socket->setProperty("answered", true);
          socket->write(answer_);
          // Qt writes out pending data before closing, so the client receives the whole answer and
          // then the close.
          socket->disconnectFromHost();
        });
        // This counts each closed socket; the test that gives up a fetch waits for it to reach 1.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { ++disconnects; });
      }
    });
  }
  QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort()); }
  QByteArray request;
  int disconnects = 0;

 private:
  QTcpServer server_;
  QByteArray answer_;
  bool silent_;
};

// Holds what the update dialog showed, filled in by check() while the dialog is up.
struct Shown {
  bool dialog = false;
  QString caption, current, version, text, features;
  bool linkVisible = false, newsVisible = false;
  int height = 0, outerHeight = 0, okBottomGap = 0;
};

const QString kModule = QStringLiteral(TINTWRIGHT_HTTP_MODULE);
// Longer than the program's own deadline for a fetch.
constexpr int kCheckEndsWithinMs = platform::HttpLimits::kDefaultTimeoutMs + 3000;

// One fetch of `client`, waited for.
std::optional<platform::HttpResult> Fetch(platform::HttpClient& client, const QString& url) {
  std::optional<platform::HttpResult> result;
  // The handle that get returns is held in fetch for the whole wait: the last test shows that
  // dropping it gives the fetch up, and then the callback never runs.
  const auto fetch = client.get(url, [&](const platform::HttpResult& r) { result = r; });
  // qWaitFor runs the event loop until the result arrives or the bound passes; on a time-out the
  // result stays empty, and callers check for that.
  if (!QTest::qWaitFor([&] { return result.has_value(); }, kCheckEndsWithinMs))
    ADD_FAILURE() << "the fetch did not end";
  return result;
}

class UpdateCheck : public ::testing::Test {
 protected:
  // Each test installs its own client as the program's HTTP client and removes it in TearDown,
  // before the member client is destroyed.
  void SetUp() override { platform::SetHttpClient(client.get()); }
  void TearDown() override { platform::SetHttpClient(nullptr); }

  // Runs one check to its end; true when it found a newer version.
  bool run(VersionCheckRequest request) {
    std::optional<bool> newer;
    // finished counts calls, so tests can check that each check reports exactly once.
    request.finished = [&](bool found) {
      ++finished;
      newer = found;
    };
    // The check lives until run returns, so it exists for the whole wait.
    const VersionCheck check(std::move(request));
    if (!QTest::qWaitFor([&] { return newer.has_value(); }, kCheckEndsWithinMs)) {
      ADD_FAILURE() << "the check did not end";
      return false;
    }
    return *newer;
  }

  // Runs one check as the menu does and records what the dialog showed.
  bool check(const QString& base, const QString& running = QStringLiteral("3.4")) {
    const auto watch = WhenModalShown<TfrmCheckUpdate>([this](TfrmCheckUpdate& d) {
      shown.dialog = true;
      shown.caption = d.windowTitle();
      shown.current = d.findChild<QLabel*>(QStringLiteral("lblCurrent"))->text();
      shown.version = d.findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
      shown.text = d.findChild<QLabel*>(QStringLiteral("lblText"))->text();
      shown.features = d.findChild<QLabel*>(QStringLiteral("lblFeatures"))->text();
      shown.linkVisible = d.findChild<QLabel*>(QStringLiteral("lnkDownload"))->isVisible();
      shown.newsVisible = d.findChild<QLabel*>(QStringLiteral("lblFeatures"))->isVisible() &&
                          d.findChild<QLabel*>(QStringLiteral("lblnewfeatures"))->isVisible();
      shown.height = d.height();
      // Unlike height(), this includes the frame the platform draws around the window.
      shown.outerHeight = d.windowHandle()->frameGeometry().height();  // as the platform frames it
      auto* ok = d.findChild<QPushButton*>(QStringLiteral("btnOK"));
      // Qt's bottom() is top + height - 1, hence the extra 1: a dialog 200 pixels high whose
      // button's bottom row is at 187 gives a gap of 12.
      shown.okBottomGap = d.height() - ok->geometry().bottom() - 1;
      QTest::mouseClick(ok, Qt::LeftButton);
    });
    VersionCheckRequest request;
    request.running = running;
    request.base = base;
    request.website = QStringLiteral("https://maker.test/");
    return run(std::move(request));
  }

  FakeDesktop desktop;
  // This client uses the default limits; the time-out test builds a second client with 200 in
  // their place.
  std::unique_ptr<platform::HttpClient> client = platform::MakeNetworkHttpClient({}, kModule);
  Shown shown;
  int finished = 0;
};

TEST_F(UpdateCheck, VerdictsAndDialog) {
  struct Row {
    const char* name;
    QByteArray status, body;
    const char* verdict;
    bool newer;
  };
  const QByteArray news = Meta("whatsnew2", "Faster grab");
  // Versions compare by number: 3.10 beats 3.4 because minor 10 is greater than 4, while 3.4.1
  // reads as minor 0 and 4 reads as major 0, so neither is newer. The status code is ignored, and
  // an error page's text is searched like any other.
  const Row rows[] = {
      {"major", "200 OK", Meta("Version", "4.0") + news, "Major upgrade found", true},
      {"minor by number, not text", "200 OK", Meta("Version", "3.10") + news, "Minor upgrade found", true},
      {"same", "200 OK", Meta("Version", "3.4") + news, "You are already using the latest version.", false},
      {"older", "200 OK", Meta("Version", "2.9"), "You are already using the latest version.", false},
      {"three parts count minor 0", "200 OK", Meta("Version", "3.4.1"),
       "You are already using the latest version.", false},
      {"no dot", "200 OK", Meta("Version", "4"), "You are already using the latest version.", false},
      {"error page read like any text", "404 Not Found", Meta("Version", "9.0"), "Major upgrade found", true},
      {"server error page read like any text", "503 Service Unavailable", Meta("Version", "3.4"),
       "You are already using the latest version.", false},
      {"server error page with a newer version", "500 Internal Server Error", Meta("Version", "3.5"),
       "Minor upgrade found", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    shown = {};
    finished = 0;
    LocalServer server(HttpAnswer(row.status, row.body));
    EXPECT_EQ(check(server.base()), row.newer);
    ASSERT_TRUE(shown.dialog);
    EXPECT_EQ(shown.caption, QStringLiteral("Check For Tintwright Update"));
    EXPECT_EQ(shown.current, QStringLiteral("You are currently using version 3.4"));
    EXPECT_EQ(shown.text, QString::fromLatin1(row.verdict));
    EXPECT_EQ(shown.linkVisible, row.newer);
    EXPECT_EQ(shown.newsVisible, row.newer);
    // A newer version keeps the design height; otherwise only the framed height is pinned, to
    // kUpToDateOuterHeight.
    if (row.newer)
      EXPECT_EQ(shown.height, UpdateDialogDesign().height);
    else
      EXPECT_EQ(shown.outerHeight, kUpToDateOuterHeight);
    EXPECT_EQ(shown.okBottomGap, 12);  // the OK button keeps to the bottom edge
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(desktop.dialogs.messages.empty());
  }
}

TEST_F(UpdateCheck, RequestAndNewsLines) {
  LocalServer server(HttpAnswer("200 OK", Meta("Version", "3.10") + Meta("whatsnew2", "Faster grab")));
  EXPECT_TRUE(check(server.base()));
  EXPECT_EQ(shown.version, QStringLiteral("3.10"));
  // The dialog shows the news with bare line feeds: one empty line for the absent whatsnew1, then
  // Faster grab, then three more breaks.
  EXPECT_EQ(shown.features, QStringLiteral("\nFaster grab\n\n\n"));
  const QByteArray request = server.request;
  // The file's path is appended to the base address, and the request names the program and asks
  // for no cached copy.
  EXPECT_TRUE(request.startsWith("GET /version/tintwright.txt HTTP/1.1\r\n")) << request.toStdString();
  EXPECT_TRUE(request.contains("\r\nUser-Agent: Tintwright\r\n")) << request.toStdString();
  EXPECT_TRUE(request.contains("\r\nCache-Control: no-cache\r\n")) << request.toStdString();
}

TEST_F(UpdateCheck, DownloadLinkOpensTheWebSite) {
  TfrmCheckUpdate dialog(nullptr, QStringLiteral("https://maker.test/"));
  auto* link = dialog.findChild<QLabel*>(QStringLiteral("lnkDownload"));
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->text().contains(QStringLiteral("Download new Version")));
  // Emitting the signal directly stands for a click on the link; the fake shell records the
  // address it was asked to open.
  emit link->linkActivated(QStringLiteral("https://maker.test/"));
  ASSERT_EQ(desktop.shell.opened.size(), 1u);
  EXPECT_EQ(desktop.shell.opened[0], QUrl(QStringLiteral("https://maker.test/")));
}

TEST_F(UpdateCheck, FailuresWarnAndEnableTheMenuItem) {
  struct Row {
    const char* name;
    QByteArray answer;
  };
  // Each failure, including a status page without a version and a connection closed with nothing
  // sent, shows no dialog and exactly one message.
  const Row rows[] = {
      {"no Version value", HttpAnswer("200 OK", "<html>nothing here</html>")},
      {"empty Version value", HttpAnswer("200 OK", Meta("Version", ""))},
      {"error page without a version", HttpAnswer("500 Internal Server Error", "oops")},
      {"empty body", HttpAnswer("200 OK", "")},
      {"connection closed without an answer", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    desktop.dialogs.messages.clear();
    finished = 0;
    LocalServer server(row.answer);
    EXPECT_FALSE(check(server.base()));
    EXPECT_FALSE(shown.dialog);
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0],
              QStringLiteral("Cannot connect to the internet.  Please check your connection."));
    EXPECT_EQ(finished, 1);
  }

  // Nobody listening; an address that is no web address.
  QTcpServer closed;
  // A port that was just listened on and then closed has nobody behind it, so connecting there
  // fails.
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
  closed.close();
  // A file address and text that is not an address count as failures too.
  for (const QString& base : {refused, QStringLiteral("file:///etc"), QStringLiteral("not an address")}) {
    SCOPED_TRACE(base.toStdString());
    desktop.dialogs.messages.clear();
    EXPECT_FALSE(check(base));
    EXPECT_EQ(desktop.dialogs.messages.size(), 1u);
  }
}

TEST_F(UpdateCheck, SilentAndFormlessChecks) {
  LocalServer server(HttpAnswer("200 OK", Meta("Version", "3.4")));
  VersionCheckRequest request;
  request.running = QStringLiteral("3.4");
  request.base = server.base();
  request.silent = true;
  // run takes the request by value, so the same request is reused and each run sets the callback
  // on its own copy.
  EXPECT_FALSE(run(request));  // up to date: no dialog, nothing said
  request.base = QStringLiteral("http://127.0.0.1:1");
  EXPECT_FALSE(run(request));  // failure: nothing said
  EXPECT_TRUE(desktop.dialogs.messages.empty());
  EXPECT_EQ(finished, 2);

  LocalServer newer(HttpAnswer("200 OK", Meta("Version", "5.0")));
  request.base = newer.base();
  request.showForm = false;
  // With no form, a newer version is still reported as found.
  EXPECT_TRUE(run(request));
}

TEST_F(UpdateCheck, ServerThatNeverAnswersTimesOut) {
  LocalServer server(QByteArray(), /*silent=*/true);
  // This client is limited to 200 ms, so the silent server's time-out shows in well under a second
  // and the error names that limit.
  const auto quick = platform::MakeNetworkHttpClient({200}, kModule);
  const auto result = Fetch(*quick, server.base());
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
  EXPECT_TRUE(result->error.contains(QStringLiteral("no answer within 200 ms")))
      << result->error.toStdString();

  // The check itself, with the program's own time-out.
  EXPECT_FALSE(check(server.base()));
  EXPECT_TRUE(server.request.startsWith("GET "));
  ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
  EXPECT_EQ(finished, 1);
}

TEST_F(UpdateCheck, HugeBodyIsNotReadPastTheCap) {
  QByteArray body = Meta("Version", "7.0");
  // Pads the body to exactly 10 MiB, far past the default cap.
  body += QByteArray(10 * 1024 * 1024 - body.size(), 'x');
  LocalServer server(HttpAnswer("200 OK", body));

  const auto result = Fetch(*client, server.base() + QStringLiteral("version/tintwright.txt"));
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->ok) << result->error.toStdString();
  EXPECT_TRUE(result->truncated);
  // The body is cut at exactly the cap, and the fetch still counts as ok with truncated set; the
  // version at the start survives the cut.
  EXPECT_EQ(result->body.size(), platform::HttpLimits::kDefaultBodyCap);
  EXPECT_TRUE(result->body.startsWith(Meta("Version", "7.0")));

  // The check goes on with what was read.
  LocalServer again(HttpAnswer("200 OK", body));
  EXPECT_TRUE(check(again.base()));
  EXPECT_EQ(shown.text, QStringLiteral("Major upgrade found"));
}

// Giving a fetch up (the program closing during a check) drops the
// connection at once, and its callback never runs.
TEST_F(UpdateCheck, FetchGivenUpEndsAtOnce) {
  LocalServer server(QByteArray(), /*silent=*/true);
  bool called = false;
  auto fetch = client->get(server.base(), [&](const platform::HttpResult&) { called = true; });
  // Waiting for the end of the headers puts the fetch in flight before it is given up.
  WAIT_FOR(server.request.contains("\r\n\r\n"));
  fetch.reset();
  WAIT_FOR(server.disconnects == 1);
  // HttpSettled waits up to 2000 ms; sending posted events afterwards would run any queued
  // callback before called is checked.
  EXPECT_TRUE(platform::HttpSettled(2000));
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(called);
}

}  // namespace

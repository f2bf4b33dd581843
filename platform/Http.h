// HTTP GET, behind one replaceable client so that tests can stand in for the
// network. Only the version check uses it.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

struct HttpResult {
  bool ok = false;         // a server answered (any status: an error page is a body too)
  QByteArray body;         // at most the client's cap
  bool truncated = false;  // the body went on past the cap and was not read further
  QString error;           // why it failed, when !ok; never shown to the user
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpResult get(const QString& url) = 0;
};

// The real client: a plain GET with the agent "Tintwright", the system's
// proxy settings and no cache. It waits on the calling thread, letting
// paint and network events run but no user input, and gives up after
// `timeoutMs` or once `bodyCap` bytes are read.
class NetworkHttpClient final : public HttpClient {
 public:
  static constexpr int kDefaultTimeoutMs = 5000;
  static constexpr qint64 kDefaultBodyCap = 64 * 1024;

  explicit NetworkHttpClient(int timeoutMs = kDefaultTimeoutMs, qint64 bodyCap = kDefaultBodyCap)
      : timeoutMs_(timeoutMs), bodyCap_(bodyCap) {}
  HttpResult get(const QString& url) override;

 private:
  int timeoutMs_;
  qint64 bodyCap_;
};

// The client in use: the real one unless a test replaced it.
HttpClient& Http();
// nullptr restores the real client. The caller keeps ownership.
void SetHttpClient(HttpClient* client);

}  // namespace platform

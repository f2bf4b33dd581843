#include "platform/Http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {

// Asks the desktop's proxy settings for every request of one manager,
// without changing the application-wide proxy.
class SystemProxyFactory final : public QNetworkProxyFactory {
 public:
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    return systemProxyForQuery(query);
  }
};

HttpClient* gClient = nullptr;

// A server's answer with an error status is still a whole answer; a lost or
// refused connection is not.
bool AnsweredInFull(QNetworkReply::NetworkError error) {
  const int code = static_cast<int>(error);
  return error == QNetworkReply::NoError ||
         (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
         (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

}  // namespace

HttpResult NetworkHttpClient::get(const QString& address) {
  HttpResult result;
  const QUrl url(address, QUrl::StrictMode);
  // Only web addresses: the manager would also read local files.
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
      url.host().isEmpty()) {
    result.error = QStringLiteral("Cannot open URL %1").arg(address);
    return result;
  }

  QNetworkAccessManager manager;
  manager.setProxyFactory(new SystemProxyFactory);  // the manager owns it
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tintwright"));
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

  QNetworkReply* reply = manager.get(request);
  // Keeps a large body from piling up in the reply's own buffer.
  reply->setReadBufferSize(16 * 1024);
  QEventLoop loop;
  bool timedOut = false;

  const auto take = [&] {
    while (result.body.size() < bodyCap_ && reply->bytesAvailable() > 0)
      result.body += reply->read(bodyCap_ - result.body.size());
    if (result.body.size() >= bodyCap_ && !result.truncated && !reply->atEnd()) {
      result.truncated = true;
      reply->abort();
    }
  };
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // The whole exchange, not only a silence, is bounded.
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setTimerType(Qt::PreciseTimer);
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    reply->abort();
  });
  deadline.start(timeoutMs_);
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  deadline.stop();
  if (!result.truncated) take();

  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (result.truncated) {
    result.ok = true;
  } else if (timedOut) {
    result.error = QStringLiteral("Cannot open URL %1: no answer within %2 ms").arg(address).arg(timeoutMs_);
  } else if (status.isValid() && AnsweredInFull(reply->error())) {
    result.ok = true;
  } else {
    result.error = QStringLiteral("Cannot open URL %1: %2").arg(address, reply->errorString());
  }
  if (!result.ok) result.body.clear();
  delete reply;
  return result;
}

HttpClient& Http() {
  static NetworkHttpClient real;
  return gClient ? *gClient : real;
}

void SetHttpClient(HttpClient* client) { gClient = client; }

}  // namespace platform

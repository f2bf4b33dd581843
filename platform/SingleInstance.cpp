#include "platform/SingleInstance.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

namespace {

// How long a later copy keeps trying to reach a copy that holds the lock but
// does not answer yet (it may be between taking the lock and listening).
constexpr int kHandOverBudgetMs = 3000;
constexpr int kConnectTimeoutMs = 1000;
constexpr int kRetryPauseMs = 100;

QString UserId() {
#ifdef Q_OS_UNIX
  return QString::number(::getuid());
#else
  return qEnvironmentVariable("USERNAME");
#endif
}

// The user's private runtime folder keeps the lock and the socket out of
// reach of other users; the temp folder is the last resort.
QString RuntimeFolder() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty() || !QDir().mkpath(dir)) dir = QDir::tempPath();
  return dir;
}

bool AskRunningCopyToComeForward(const QString& serverName, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(serverName);
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write("activate\n");
  socket.flush();
  const bool sent = socket.bytesToWrite() == 0 || socket.waitForBytesWritten(timeoutMs);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
  return sent;
}

}  // namespace

SingleInstance::SingleInstance(const QString& executablePath, QObject* parent)
    : QObject(parent), key_(keyFor(executablePath)) {}

SingleInstance::~SingleInstance() {
  // Stop answering before the lock goes, so a copy that takes the lock next
  // never finds a listener that is about to vanish.
  if (server_) server_->close();
}

QString SingleInstance::keyFor(const QString& executablePath) {
  const QFileInfo info(executablePath);
  QString path = info.canonicalFilePath();  // one key for every link to the file
  if (path.isEmpty()) path = info.absoluteFilePath();
  const QByteArray identity = (path.toLower() + QLatin1Char('\n') + UserId()).toUtf8();
  const QByteArray digest = QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex();
  return QStringLiteral("tintwright-") + QString::fromLatin1(digest.left(16));
}

bool SingleInstance::acquire() {
  if (lock_ && lock_->isLocked()) return true;

  const QString folder = RuntimeFolder();
  const QString serverName = folder + QLatin1Char('/') + key_;
  lock_ = std::make_unique<QLockFile>(serverName + QStringLiteral(".lock"));
  // Only the holder's process decides staleness: a lock whose process is gone
  // is taken over at once, and a long-running copy's lock never ages out.
  lock_->setStaleLockTime(0);

  const QDeadlineTimer deadline(kHandOverBudgetMs);
  bool triedStaleRemoval = false;
  for (;;) {
    if (lock_->tryLock(0)) break;
    if (lock_->error() != QLockFile::LockFailedError) {
      // The folder cannot hold a lock at all: running is better than never
      // starting, though no later copy can find this one.
      return true;
    }
    const int remaining = static_cast<int>(deadline.remainingTime());
    if (AskRunningCopyToComeForward(serverName, qBound(1, remaining, kConnectTimeoutMs))) return false;
    if (deadline.hasExpired()) {
      if (triedStaleRemoval) return false;
      // Nobody answered for the whole budget. removeStaleLockFile() succeeds
      // only when no process holds the native lock, so a living holder that
      // is merely slow keeps its lock and this copy ends.
      triedStaleRemoval = true;
      if (!lock_->removeStaleLockFile()) return false;
      continue;
    }
    QThread::msleep(kRetryPauseMs);
  }

  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // We hold the lock, so a socket file left here belongs to a dead copy.
  QLocalServer::removeServer(serverName);
  if (!server_->listen(serverName)) {
    // This copy still runs as the only one; it just cannot be brought forward.
    delete server_;
    server_ = nullptr;
    return true;
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      // The content of the message does not matter: any connection from
      // this user is a request to come forward.
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QTimer::singleShot(5000, socket, &QObject::deleteLater);
      emit activationRequested();
    }
  });
  return true;
}

}  // namespace platform

#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// How long a later copy keeps trying to reach a copy that holds the lock but
// does not answer yet (it may be between taking the lock and listening).
constexpr int kHandOverBudgetMs = 3000;
constexpr int kConnectTimeoutMs = 1000;
constexpr int kRetryPauseMs = 100;

QString UserId() { return QString::number(::getuid()); }

// The socket address of `path`; false when the path is too long for one.
bool SocketAddress(const QString& path, sockaddr_un& address) {
  const QByteArray native = QFile::encodeName(path);
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (native.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
  return true;
}

// The user's private runtime folder keeps the lock and the socket out of
// reach of other users; the temp folder is the last resort.
QString RuntimeFolder() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty() || !QDir().mkpath(dir)) dir = QDir::tempPath();
  return dir;
}

bool AskRunningCopyToComeForward(const QString& serverName, int timeoutMs) {
  sockaddr_un address;
  if (!SocketAddress(serverName, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  bool sent = false;
  int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  if (rc != 0 && (errno == EAGAIN || errno == EINPROGRESS)) {
    // The listener's queue is full for the moment: wait for room.
    pollfd wait{fd, POLLOUT, 0};
    int error = 0;
    socklen_t length = sizeof error;
    if (::poll(&wait, 1, timeoutMs) == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
        error == 0)
      rc = 0;
  }
  if (rc == 0) {
    // The content does not matter: any connection is a request to come forward.
    static const char kMessage[] = "activate\n";
    sent =
        ::send(fd, kMessage, sizeof kMessage - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kMessage - 1);
  }
  ::close(fd);
  return sent;
}

}  // namespace

SingleInstance::SingleInstance(const QString& executablePath, QObject* parent)
    : QObject(parent), key_(keyFor(executablePath)) {}

SingleInstance::~SingleInstance() {
  // Stop answering before the lock goes, so a copy that takes the lock next
  // never finds a listener that is about to vanish.
  stopListening();
}

void SingleInstance::stopListening() {
  delete notifier_;
  notifier_ = nullptr;
  if (listener_ >= 0) {
    ::close(listener_);
    listener_ = -1;
    ::unlink(QFile::encodeName(socketPath_).constData());
  }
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

  // We hold the lock, so a socket file left here belongs to a dead copy.
  // When this copy cannot listen it still runs as the only one; it just
  // cannot be brought forward.
  sockaddr_un address;
  if (!SocketAddress(serverName, address)) return true;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return true;
  ::unlink(address.sun_path);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0) {
    ::close(fd);
    return true;
  }
  listener_ = fd;
  socketPath_ = serverName;
  notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    bool asked = false;
    for (int client; (client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      // Any connection from this user is a request to come forward; what it
      // says does not matter.
      ::close(client);
      asked = true;
    }
    if (asked) emit activationRequested();
  });
  return true;
}

}  // namespace platform

// One running copy per executable path (letter case ignored). The first copy
// holds a lock and listens on a local socket; a later copy asks it to come
// forward and then ends. A lock left by a crashed copy does not block.
// Plain Unix-domain sockets: nothing of the network stack is loaded at start.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLockFile;
class QSocketNotifier;

namespace platform {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(const QString& executablePath, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True: no other copy runs; this one now answers later starts.
  // False: another copy runs and has been asked to come to the front.
  bool acquire();

  // The key both copies derive from the executable path.
  static QString keyFor(const QString& executablePath);

 signals:
  void activationRequested();

 private:
  void stopListening();

  QString key_;
  std::unique_ptr<QLockFile> lock_;
  int listener_ = -1;  // the local socket later copies connect to
  QString socketPath_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace platform

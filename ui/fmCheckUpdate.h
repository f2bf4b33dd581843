// The result of a version check: the running and the online version, the
// verdict, the news and, when a newer version exists, a link to the web site.
// Caption, size and places come from app/DialogGeometry.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "app/VersionCheck.h"
#include "platform/Http.h"

class QLabel;
class QPushButton;

class TfrmCheckUpdate : public QDialog {
  Q_OBJECT

 public:
  TfrmCheckUpdate(QWidget* owner, const QString& website);

  // Shows the outcome of a check for the running version `running`.
  void fill(const QString& running, const versioncheck::CheckOutcome& outcome);

  // FormClose: run once when the dialog closes (OK or the close box).
  std::function<void()> onFormClose;

 protected:
  void done(int result) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void fitUpToDateHeight();
  void FormClose();
  void lnkDownloadLinkClick();

  QString mWebsite;
  bool mClosed = false;
  bool mUpToDate = false;

  QLabel* lblCurrent = nullptr;
  QLabel* lblLatestVersion = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblText = nullptr;
  QLabel* lblnewfeatures = nullptr;
  QLabel* lblFeatures = nullptr;
  QLabel* lnkDownload = nullptr;
  QLabel* Imageicon = nullptr;
  QPushButton* btnOK = nullptr;
};

// One version check (the main window's CheckNewVersion): fetches the version
// file below `base`, compares it with `running` and shows the result.
// Silent: no message on failure, the dialog only when a newer version
// exists. showForm false: no dialog at all.
struct VersionCheckRequest {
  QWidget* owner = nullptr;
  QString running;
  QString base;
  QString website;
  bool silent = false;
  bool showForm = true;
  // Runs once, as the check's last act, when it has ended: its dialog or
  // warning closed, or at once when it shows neither. `newer`: a newer
  // version exists.
  std::function<void(bool newer)> finished;
};

// A check under way. The fetch runs while the window goes on taking input;
// the dialog is modal like any other. Destroying the check ends it at once:
// the fetch is dropped, an open dialog goes, and `finished` never runs.
class VersionCheck : public QObject {
 public:
  explicit VersionCheck(VersionCheckRequest request);
  ~VersionCheck() override;

 private:
  void fetched(const platform::HttpResult& result);
  void end(bool newer);

  VersionCheckRequest mRequest;
  std::unique_ptr<platform::HttpFetch> mFetch;
  QPointer<TfrmCheckUpdate> mDialog;
};

inline constexpr const char* kCannotConnectText =
    "Cannot connect to the internet.  Please check your connection.";

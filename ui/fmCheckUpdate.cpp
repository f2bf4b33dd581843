/*
 * The update dialog places its labels, link, picture and OK button from the design table. fill
 * then writes a check's outcome into them and hides the download parts when the verdict is
 * UpToDate. VersionCheck starts the HTTP fetch of the version file in its constructor. fetched
 * evaluates the body against the running version, warns on failure unless silent, and then either
 * ends at once or opens the dialog, whose onFormClose calls end. end hands the verdict to the
 * request's finished callback. QPointer guards let the queued callbacks notice that the check was
 * destroyed meanwhile.
 */
#include "ui/fmCheckUpdate.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <exception>
#include <stdexcept>

#include "app/DialogGeometry.h"
#include "platform/Dialogs.h"
#include "platform/Http.h"
#include "platform/ProgramIcon.h"
#include "platform/Shell.h"
#include "ui/DialogSupport.h"

namespace {

// A control's place in the dialog's design.
QRect Place(const char* name) {
  const DialogRect& r = DialogPlace(UpdateDialogDesign(), name);
  return {r.left, r.top, r.width, r.height};
}

// A label sized to its text at its design place.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  // Version and news text come from the fetched file and are shown literally, never as rich text.
  label->setTextFormat(Qt::PlainText);
  // Only the design's top-left is used; adjustSize then sizes the label to its text.
  label->move(Place(name).topLeft());
  label->adjustSize();
  return label;
}

void KeepRightOf(QLabel* value, const QLabel* caption) {
  // right() is left + width - 1, so +1 is the first free pixel and 6 the gap: a caption at x 10,
  // width 150 gives right 159 and left 166.
  const int left = caption->geometry().right() + 1 + 6;
  // Moves the value only rightwards; a value already far enough right keeps its design place.
  if (value->x() < left) value->move(left, value->y());
}

}  // namespace

TfrmCheckUpdate::TfrmCheckUpdate(QWidget* owner, const QString& website) : QDialog(owner), mWebsite(website) {
  const DialogDesign& design = UpdateDialogDesign();
  setObjectName(QLatin1String(design.name));
  // Registered before ProgramPicture below asks for the 48-pixel picture.
  platform::RegisterProgramPictures();
  dialogsupport::MakeFixedDialog(this, QString::fromLatin1(design.caption), design.width, design.height);
  QFont face = font();
  face.setFamily(dialogsupport::FamilyOrDesktop(QStringLiteral("Segoe UI")));
  face.setPointSizeF(9);
  setFont(face);

  lblCurrent = MakeLabel(this, "lblCurrent", QStringLiteral("You are currently using version"));
  lblLatestVersion = MakeLabel(this, "lblLatestVersion", QStringLiteral("Latest version found online :"));
  lblVersion = MakeLabel(this, "lblVersion", QString());
  lblText = MakeLabel(this, "lblText", QString());
  lblnewfeatures = MakeLabel(this, "lblnewfeatures", QStringLiteral("New Features"));
  lblFeatures = MakeLabel(this, "lblFeatures", QString());

  lnkDownload = dialogsupport::MakeLinkLabel(this, "lnkDownload", QStringLiteral("Download new Version"),
                                             website, palette().color(QPalette::Highlight).name());
  lnkDownload->move(Place("lnkDownload").topLeft());
  lnkDownload->adjustSize();
  // The activated link text is ignored; the click always opens mWebsite.
  connect(lnkDownload, &QLabel::linkActivated, this, [this] { lnkDownloadLinkClick(); });

  Imageicon = new QLabel(this);
  Imageicon->setObjectName(QStringLiteral("Imageicon"));
  Imageicon->setGeometry(Place("Imageicon"));
  Imageicon->setPixmap(platform::ProgramPicture(48, devicePixelRatioF()));

  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(Place("btnOK"));
  // As the default button, Enter presses OK, and accept reaches done and so FormClose.
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmCheckUpdate::fill(const QString& running, const versioncheck::CheckOutcome& outcome) {
  lblVersion->setText(QString::fromLocal8Bit(outcome.onlineVersion));
  lblVersion->adjustSize();
  // Appends to the caption set in the constructor, giving for example "You are currently using
  // version 1.2".
  lblCurrent->setText(lblCurrent->text() + QLatin1Char(' ') + running);
  lblCurrent->adjustSize();
  lblText->setText(QString::fromLocal8Bit(versioncheck::VerdictText(outcome.verdict)));
  lblText->adjustSize();
  // Four lines, each ending in CR LF; the label breaks at the LF.
  QString news = QString::fromLocal8Bit(outcome.news);
  news.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lblFeatures->setText(news);
  lblFeatures->adjustSize();
  // A face wider than the design's pushes the values right rather than
  // over their captions.
  KeepRightOf(lblVersion, lblLatestVersion);
  KeepRightOf(lblFeatures, lblnewfeatures);

  // Every verdict other than UpToDate counts as newer and shows the link and the news.
  const bool newer = outcome.verdict != versioncheck::Verdict::UpToDate;
  lnkDownload->setVisible(newer);
  lblnewfeatures->setVisible(newer);
  lblFeatures->setVisible(newer);
  mUpToDate = !newer;
  // Called again from showEvent and moveEvent, because frame margins are only known once the
  // dialog is framed.
  fitUpToDateHeight();
}

// A fixed outer height when up to date; the title bar and borders come off
// it once the window manager has framed the dialog (it moves it then), and
// the OK button keeps to the bottom edge.
void TfrmCheckUpdate::fitUpToDateHeight() {
  if (!mUpToDate) return;
  // Before the native window exists windowHandle is null; with zero margins the client height is
  // the whole outer height.
  const QMargins margins = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  const int frame = margins.top() + margins.bottom();
  // With an outer height of 200 and margins of 30 and 8, client is 162; from a height of 180 the
  // OK button moves up 18.
  const int client = kUpToDateOuterHeight - frame;
  // Already fitted: later move events leave the button where it is.
  if (client == height()) return;
  btnOK->move(btnOK->x(), btnOK->y() + client - height());
  setFixedSize(width(), client);
}

void TfrmCheckUpdate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  fitUpToDateHeight();
}

void TfrmCheckUpdate::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  fitUpToDateHeight();
}

void TfrmCheckUpdate::done(int result) {
  // Runs onFormClose before the base class hides and finishes the dialog.
  FormClose();
  QDialog::done(result);
}

void TfrmCheckUpdate::FormClose() {
  // mClosed makes onFormClose run only once, however often done is reached.
  if (mClosed) return;
  mClosed = true;
  if (onFormClose) onFormClose();
}

// The outcome of the shell is not reported.
void TfrmCheckUpdate::lnkDownloadLinkClick() { platform::OpenAddress(mWebsite); }

VersionCheck::VersionCheck(VersionCheckRequest request) : mRequest(std::move(request)) {
  const QString url = QString::fromStdString(versioncheck::VersionFileUrl(mRequest.base.toStdString()));
  // The callback uses this, so mFetch is owned here and reset first in the destructor.
  mFetch = platform::Http().get(url, [this](const platform::HttpResult& result) { fetched(result); });
}

VersionCheck::~VersionCheck() {
  mFetch.reset();
  if (mDialog) {
    mDialog->hide();
    // hide removes it at once; deleteLater leaves the deletion to the event loop.
    mDialog->deleteLater();
  }
}

void VersionCheck::fetched(const platform::HttpResult& fetched) {
  versioncheck::CheckOutcome outcome;
  try {
    // A failed fetch becomes an exception, so one catch serves both it and a throwing Evaluate.
    if (!fetched.ok) throw std::runtime_error(fetched.error.toStdString());
    outcome = versioncheck::Evaluate(std::string_view(fetched.body.constData(), fetched.body.size()),
                                     mRequest.running.toStdString());
  } catch (const std::exception&) {
    if (!mRequest.silent) {
      // alive turns null if the check is destroyed while the message is open; the check must then
      // not be touched.
      const QPointer<VersionCheck> alive(this);
      platform::ShowMessage(nullptr, QString::fromLatin1(kCannotConnectText), platform::MessageKind::Warning);
      if (!alive) return;
    }
    end(false);
    return;
  }
  const bool newer = outcome.verdict != versioncheck::Verdict::UpToDate;
  // No dialog when showForm is false, or when silent and up to date: the check ends at once with
  // its verdict.
  if (!mRequest.showForm || (mRequest.silent && !newer)) {
    end(newer);
    return;
  }
  mDialog = new TfrmCheckUpdate(mRequest.owner, mRequest.website);
  // Deleted on close; mDialog is a QPointer and so turns null afterwards.
  mDialog->setAttribute(Qt::WA_DeleteOnClose);
  mDialog->setWindowModality(Qt::ApplicationModal);
  mDialog->fill(mRequest.running, outcome);
  // The guard skips end when the check was destroyed before the dialog closed.
  mDialog->onFormClose = [alive = QPointer<VersionCheck>(this), newer] {
    if (alive) alive->end(newer);
  };
  dialogsupport::CentreOnScreen(mDialog);
  mDialog->show();
}

void VersionCheck::end(bool newer) {
  // finished is moved out before the call, so it may destroy this check while it runs.
  if (const auto finished = std::move(mRequest.finished)) finished(newer);
}

#include "ui/fmabout.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/ProgramIcon.h"
#include "platform/Shell.h"
#include "ui/DialogSupport.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, QRect rect, const QString& text, Qt::Alignment align) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(rect);
  label->setAlignment(align | Qt::AlignTop);
  return label;
}

void SetFace(QLabel* label, const char* family, int pixelHeight, bool bold) {
  QFont face = label->font();
  if (pixelHeight > 0) face.setPixelSize(pixelHeight);
  face.setBold(bold);
  if (family != nullptr) {
    const QString wanted = QLatin1String(family);
    face.setFamily(dialogsupport::FamilyOrDesktop(wanted));
    // Without the heavy face itself, the heaviest weight of the desktop's.
    if (face.family() != wanted) face.setWeight(QFont::Black);
  }
  label->setFont(face);
}

}  // namespace

TfrmAbout::TfrmAbout(QWidget* owner, const QString& version, const QString& website, const QString& email)
    : QDialog(owner) {
  setObjectName(QStringLiteral("frmAbout"));
  platform::RegisterProgramPictures();
  dialogsupport::MakeFixedDialog(this, QStringLiteral("About Tintwright"), kWidth, kHeight);
  QPalette background = palette();
  background.setColor(QPalette::Window, QColor(255, 245, 133));
  setPalette(background);
  setAutoFillBackground(true);
  QFont face = font();
  face.setFamily(dialogsupport::FamilyOrDesktop(QStringLiteral("Segoe UI")));
  face.setPointSizeF(9);
  setFont(face);

  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setGeometry(8, 8, 201, 200);
  imgLogo->setAlignment(Qt::AlignCenter);
  imgLogo->setPixmap(QPixmap(QStringLiteral(":/icons/256.png"))
                         .scaled(imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

  Imageicon = new QLabel(this);
  Imageicon->setObjectName(QStringLiteral("Imageicon"));
  Imageicon->setGeometry(338, 7, 48, 48);
  Imageicon->setPixmap(platform::ProgramIcon().pixmap(48, 48));

  lblAppName = MakeLabel(this, "lblAppName", {215, 52, 291, 35}, QString(), Qt::AlignHCenter);
  SetFace(lblAppName, "Arial Black", 27, false);
  lblDate = MakeLabel(this, "lblDate", {215, 88, 291, 15},
                      QStringLiteral("A colour picker by Duskmoor Software"), Qt::AlignHCenter);
  lblFreeware =
      MakeLabel(this, "lblFreeware", {215, 104, 291, 33}, QStringLiteral("freeware"), Qt::AlignHCenter);
  SetFace(lblFreeware, "Arial Black", 24, false);

  lblEmail = MakeLabel(this, "lblEmail", {199, 138, 100, 15}, QStringLiteral("email :"), Qt::AlignRight);
  SetFace(lblEmail, nullptr, 0, true);
  const QString linkColour = palette().color(QPalette::Link).name();
  JvLinkLabel2 = dialogsupport::MakeLinkLabel(this, "JvLinkLabel2", email, QStringLiteral("mailto:") + email,
                                              linkColour);
  // A longer address than the design's runs on to the dialog's edge.
  JvLinkLabel2->setGeometry(305, 138, std::clamp(JvLinkLabel2->sizeHint().width(), 179, kWidth - 305 - 4),
                            15);
  JvLinkLabel2->setToolTip(QStringLiteral("mailto:") + email);

  lblWebsite =
      MakeLabel(this, "lblWebsite", {198, 154, 100, 15}, QStringLiteral("website :"), Qt::AlignRight);
  SetFace(lblWebsite, nullptr, 0, true);
  JvLinkLabel3 = dialogsupport::MakeLinkLabel(this, "JvLinkLabel3", website, website, linkColour);
  JvLinkLabel3->setGeometry(304, 155, 228, 15);
  JvLinkLabel3->setToolTip(website);
  // Both links open their hint.
  for (QLabel* link : {JvLinkLabel2, JvLinkLabel3})
    connect(link, &QLabel::linkActivated, this, [this, link] { JvLinkLabel2LinkClick(link); });

  btnReadme = new QPushButton(QStringLiteral("View Readme.txt"), this);
  btnReadme->setObjectName(QStringLiteral("btnReadme"));
  btnReadme->setGeometry(234, 181, 111, 25);
  connect(btnReadme, &QPushButton::clicked, this, [this] { btnReadmeClick(); });

  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(416, 181, 75, 25);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  FormCreate(version);
}

void TfrmAbout::FormCreate(const QString& version) {
  lblAppName->setText(QStringLiteral("Tintwright ") + version);
}

QString TfrmAbout::ReadmePath() { return platform::ProgramDataFile(QStringLiteral("readme.txt")); }

void TfrmAbout::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TfrmAbout::FormClose() {
  if (mClosed) return;
  mClosed = true;
  if (onFormClose) onFormClose();
}

// A link that cannot be opened is not reported.
void TfrmAbout::JvLinkLabel2LinkClick(const QLabel* link) { platform::OpenAddress(link->toolTip()); }

void TfrmAbout::btnReadmeClick() {
  const QString path = ReadmePath();
  if (!platform::OpenFile(path))
    platform::ShowMessage(this, QString::fromLatin1(kLinkInvalidText) + path, platform::MessageKind::Warning);
}

#include "ui/fmabout.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "app/DialogGeometry.h"
#include "platform/Dialogs.h"
#include "platform/ProgramIcon.h"
#include "platform/Shell.h"
#include "ui/DialogSupport.h"

namespace {

// A control's place in the box's design.
QRect Place(const char* name) {
  const DialogRect& r = DialogPlace(AboutDialogDesign(), name);
  return {r.left, r.top, r.width, r.height};
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, Qt::Alignment align) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(Place(name));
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
  const DialogDesign& design = AboutDialogDesign();
  dialogsupport::MakeFixedDialog(this, QString::fromLatin1(design.caption), design.width, design.height);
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
  imgLogo->setGeometry(Place("imgLogo"));
  imgLogo->setAlignment(Qt::AlignCenter);
  imgLogo->setPixmap(QPixmap::fromImage(platform::ReadBuiltInPng(QStringLiteral(":/icons/256.png")))
                         .scaled(imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

  Imageicon = new QLabel(this);
  Imageicon->setObjectName(QStringLiteral("Imageicon"));
  Imageicon->setGeometry(Place("Imageicon"));
  Imageicon->setPixmap(platform::ProgramPicture(48, devicePixelRatioF()));

  lblAppName = MakeLabel(this, "lblAppName", QString(), Qt::AlignHCenter);
  SetFace(lblAppName, "Arial Black", 27, false);
  lblDate =
      MakeLabel(this, "lblDate", QStringLiteral("A colour picker by Duskmoor Software"), Qt::AlignHCenter);
  lblFreeware = MakeLabel(this, "lblFreeware", QStringLiteral("freeware"), Qt::AlignHCenter);
  SetFace(lblFreeware, "Arial Black", 24, false);

  lblEmail = MakeLabel(this, "lblEmail", QStringLiteral("email :"), Qt::AlignRight);
  SetFace(lblEmail, nullptr, 0, true);
  const QString linkColour = palette().color(QPalette::Link).name();
  JvLinkLabel2 = dialogsupport::MakeLinkLabel(this, "JvLinkLabel2", email, QStringLiteral("mailto:") + email,
                                              linkColour);
  // A longer address than the design's runs on to the dialog's edge.
  QRect emailPlace = Place("JvLinkLabel2");
  emailPlace.setWidth(
      std::clamp(JvLinkLabel2->sizeHint().width(), emailPlace.width(), design.width - emailPlace.left() - 4));
  JvLinkLabel2->setGeometry(emailPlace);
  JvLinkLabel2->setToolTip(QStringLiteral("mailto:") + email);

  lblWebsite = MakeLabel(this, "lblWebsite", QStringLiteral("website :"), Qt::AlignRight);
  SetFace(lblWebsite, nullptr, 0, true);
  JvLinkLabel3 = dialogsupport::MakeLinkLabel(this, "JvLinkLabel3", website, website, linkColour);
  JvLinkLabel3->setGeometry(Place("JvLinkLabel3"));
  JvLinkLabel3->setToolTip(website);
  // Both links open their hint.
  for (QLabel* link : {JvLinkLabel2, JvLinkLabel3})
    connect(link, &QLabel::linkActivated, this, [this, link] { JvLinkLabel2LinkClick(link); });

  btnReadme = new QPushButton(QStringLiteral("View Readme.txt"), this);
  btnReadme->setObjectName(QStringLiteral("btnReadme"));
  btnReadme->setGeometry(Place("btnReadme"));
  connect(btnReadme, &QPushButton::clicked, this, [this] { btnReadmeClick(); });

  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(Place("btnOK"));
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

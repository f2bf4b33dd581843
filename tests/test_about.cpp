// The about box through its real widgets.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "DesktopFakes.h"
#include "app/DialogGeometry.h"
#include "platform/ProgramIcon.h"
#include "ui/fmabout.h"

namespace {

template <typename T>
T* Find(QWidget& parent, const char* name) {
  T* widget = parent.findChild<T*>(QLatin1String(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

TEST(AboutBox, TextsAndLinks) {
  FakeDesktop desktop;
  TfrmAbout box(nullptr, QStringLiteral("12.1"), QStringLiteral("https://maker.test/"),
                QStringLiteral("help@maker.test"));
  EXPECT_EQ(box.windowTitle(), QStringLiteral("About Tintwright"));
  EXPECT_EQ(box.size(), QSize(514, 216));
  EXPECT_EQ(box.palette().color(QPalette::Window), QColor(255, 245, 133));
  EXPECT_EQ(Find<QLabel>(box, "lblAppName")->text(), QStringLiteral("Tintwright 12.1"));
  EXPECT_EQ(Find<QLabel>(box, "lblFreeware")->text(), QStringLiteral("freeware"));
  EXPECT_EQ(Find<QLabel>(box, "lblEmail")->text(), QStringLiteral("email :"));
  EXPECT_EQ(Find<QLabel>(box, "lblWebsite")->text(), QStringLiteral("website :"));
  EXPECT_EQ(Find<QPushButton>(box, "btnReadme")->text(), QStringLiteral("View Readme.txt"));
  EXPECT_FALSE(Find<QLabel>(box, "imgLogo")->pixmap().isNull());

  // Each link opens its hint: a new mail and the web site.
  QLabel* mail = Find<QLabel>(box, "JvLinkLabel2");
  QLabel* web = Find<QLabel>(box, "JvLinkLabel3");
  EXPECT_TRUE(mail->text().contains(QStringLiteral("help@maker.test")));
  EXPECT_EQ(mail->toolTip(), QStringLiteral("mailto:help@maker.test"));
  EXPECT_EQ(web->toolTip(), QStringLiteral("https://maker.test/"));
  emit mail->linkActivated(mail->toolTip());
  emit web->linkActivated(web->toolTip());
  ASSERT_EQ(desktop.shell.opened.size(), 2u);
  EXPECT_EQ(desktop.shell.opened[0], QUrl(QStringLiteral("mailto:help@maker.test")));
  EXPECT_EQ(desktop.shell.opened[1], QUrl(QStringLiteral("https://maker.test/")));
  EXPECT_TRUE(desktop.dialogs.messages.empty());
}

// Every control at its place in the design; the mail link grows with a
// longer address, up to 4 pixels before the box's edge.
TEST(AboutBox, ControlsAtTheirDesignPlaces) {
  FakeDesktop desktop;
  const DialogDesign& design = AboutDialogDesign();
  struct Row {
    const char* email;
    bool longerThanTheDesign;
  } rows[] = {
      {"a@b.test", false},
      {"a.very.long.support.address.for.the.maker@maker.example.test", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.email);
    TfrmAbout box(nullptr, QStringLiteral("1.0"), QStringLiteral("https://maker.test/"),
                  QLatin1String(row.email));
    EXPECT_EQ(box.size(), QSize(design.width, design.height));
    for (const DialogRect& r : design.controls) {
      SCOPED_TRACE(r.name);
      QRect place(r.left, r.top, r.width, r.height);
      if (std::string_view(r.name) == "JvLinkLabel2" && row.longerThanTheDesign)
        place.setRight(design.width - 4 - 1);
      EXPECT_EQ(Find<QWidget>(box, r.name)->geometry(), place);
    }
  }
}

TEST(AboutBox, MissingReadmeNamesTheFullPath) {
  FakeDesktop desktop;
  TfrmAbout box(nullptr, QStringLiteral("1.0"), QStringLiteral("https://maker.test/"),
                QStringLiteral("a@maker.test"));
  const QString path = TfrmAbout::ReadmePath();
  ASSERT_FALSE(QFile::exists(path));
  EXPECT_TRUE(QFileInfo(path).isAbsolute());
  EXPECT_TRUE(path.endsWith(QStringLiteral("/share/tintwright/readme.txt"))) << path.toStdString();

  QTest::mouseClick(Find<QPushButton>(box, "btnReadme"), Qt::LeftButton);
  ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
  EXPECT_EQ(desktop.dialogs.messages[0], QStringLiteral("The following link is invalid :\n\r") + path);
  EXPECT_TRUE(desktop.shell.opened.empty());
}

TEST(AboutBox, ReadmeBesideTheProgramOpensInTheViewer) {
  FakeDesktop desktop;
  const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/readme.txt");
  {
    QFile file(beside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("read me\n");
  }
  TfrmAbout box(nullptr, QStringLiteral("1.0"), QStringLiteral("https://maker.test/"),
                QStringLiteral("a@maker.test"));
  QTest::mouseClick(Find<QPushButton>(box, "btnReadme"), Qt::LeftButton);
  QFile::remove(beside);
  ASSERT_EQ(desktop.shell.opened.size(), 1u);
  EXPECT_EQ(desktop.shell.opened[0], QUrl::fromLocalFile(beside));
  EXPECT_TRUE(desktop.dialogs.messages.empty());
}

TEST(AboutBox, ClosingRunsFormCloseOnce) {
  FakeDesktop desktop;
  int closed = 0;
  const auto watch = WhenModalShown<TfrmAbout>(
      [](TfrmAbout& box) { QTest::mouseClick(Find<QPushButton>(box, "btnOK"), Qt::LeftButton); });
  TfrmAbout box(nullptr, QStringLiteral("1.0"), QStringLiteral("https://maker.test/"),
                QStringLiteral("a@maker.test"));
  box.onFormClose = [&closed] { ++closed; };
  EXPECT_EQ(box.exec(), QDialog::Accepted);
  EXPECT_EQ(closed, 1);
}

}  // namespace

namespace {

// The notification area and the dialogs draw the icon without an SVG plugin,
// the window manager gets it in the sizes up to 64, and a dialog's picture
// is sharp on a scaled screen.
TEST(ProgramIcon, EverySizeDraws) {
  const QIcon icon = platform::ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes().size(), 6);
  for (const QSize& size : icon.availableSizes()) EXPECT_LE(size.width(), 64);
  for (int size : {16, 22, 32, 48, 64}) {
    SCOPED_TRACE(size);
    const QPixmap pixmap = icon.pixmap(size, size);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.size(), QSize(size, size));
    EXPECT_GT(qAlpha(pixmap.toImage().pixel(size / 2, size / 2)), 0);
  }
  for (const qreal ratio : {1.0, 1.5, 2.0, 6.0}) {
    SCOPED_TRACE(ratio);
    const QPixmap picture = platform::ProgramPicture(48, ratio);
    const int pixels = qRound(48 * ratio);
    EXPECT_EQ(picture.size(), QSize(pixels, pixels));
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    EXPECT_GT(qAlpha(picture.toImage().pixel(pixels / 2, pixels / 2)), 0);
  }
}

}  // namespace

#include "ui/views/Commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QWindow>

#include "app/SettingsTable.h"
#include "app/VersionCheck.h"
#include "platform/Autostart.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "ui/DialogSupport.h"
#include "ui/WindowHelpers.h"
#include "ui/fmCheckUpdate.h"
#include "ui/fmabout.h"
#include "ui/views/MainMenuView.h"

namespace {

const QString kAutostartName = QStringLiteral("Tintwright");

void WarnLinkInvalid(const QString& address) {
  platform::ShowMessage(nullptr, QString::fromLatin1(kLinkInvalidText) + address,
                        platform::MessageKind::Warning);
}

}  // namespace

Commands::Commands(Context context) : ctx(context) {}

Commands::~Commands() = default;

void Commands::build() {
  MainMenuView& menus = ctx.menus;
  menus.bindMenu("RunonStartup1", [this] { RunonStartup1Click(); });
  menus.bindMenu("CheckforNewVersiononStartup1", [this] { CheckforNewVersiononStartup1Click(); });
  menus.bindMenu("VisitDuskmoorSoftwareWebsite1", [this] { VisitDuskmoorSoftwareWebsite1Click(); });
  menus.bindMenu("mnuCheckUpdate", [this] { mnuCheckUpdateClick(); });
  menus.bindMenu("ShowHelpfile1", [this] { ShowHelpfile1Click(); });
  menus.bindMenu("AboutTintwright1", [this] { AboutTintwright1Click(); });
}

void Commands::formCreate() {
  ctx.menus.menuItem("RunonStartup1")->setChecked(platform::IsRunOnStartup(kAutostartName));
  const auto text = [this](const char* name) {
    return ctx.store
        .readString(QString::fromLatin1(name), QString::fromLatin1(NamedSetting(name).defaultText))
        .trimmed();
  };
  state.website = text(setting::kWebsite);
  state.updateBase = text(setting::kUpdateBase);
  if (state.updateBase.isEmpty()) state.updateBase = state.website;
}

// The check at start waits until the window is on screen, so the network
// never delays the window's first appearance.
void Commands::formShow() {
  if (!ctx.checkAtStart) return;
  QWindow* handle = ctx.window.windowHandle();
  if (handle == nullptr) return;
  state.firstExposure = AfterFirstPaint(handle, [this] {
    CheckNewVersion(false, true);
    state.firstExposure.release()->deleteLater();
  });
}

// The action has already toggled its mark: it shows the state asked for.
// A write that fails leaves the mark as it was.
void Commands::RunonStartup1Click() {
  QAction* item = ctx.menus.menuItem("RunonStartup1");
  const bool on = item->isChecked();
  try {
    platform::SetRunOnStartup(
        kAutostartName,
        on ? platform::RunOnStartupCommand(QCoreApplication::applicationFilePath()) : QString(), !on);
  } catch (...) {
    item->setChecked(!on);
    throw;
  }
}

void Commands::CheckforNewVersiononStartup1Click() {
  ctx.checkAtStart = ctx.menus.menuItem("CheckforNewVersiononStartup1")->isChecked();
}

void Commands::VisitDuskmoorSoftwareWebsite1Click() {
  if (!platform::OpenAddress(state.website)) WarnLinkInvalid(state.website);
}

void Commands::mnuCheckUpdateClick() { CheckNewVersion(false, true); }

// The check runs while the window goes on. Its menu item stays off until
// the check's dialog or warning has ended, so two checks never overlap.
void Commands::CheckNewVersion(bool Silent, bool Showform) {
  QAction* item = ctx.menus.menuItem("mnuCheckUpdate");
  item->setEnabled(false);
  VersionCheckRequest request;
  request.owner = &ctx.window;
  request.running = ctx.version;
  request.base = state.updateBase;
  request.website = state.website;
  request.silent = Silent;
  request.showForm = Showform;
  request.finished = [item](bool) { item->setEnabled(true); };
  state.check = std::make_unique<VersionCheck>(std::move(request));
}

void Commands::endVersionCheck() { state.check.reset(); }

// The desktop opens the help page; a page that is not there is named.
void Commands::ShowHelpfile1Click() {
  const QString page = platform::ProgramDataFile(QStringLiteral("Tintwright.html"));
  if (!platform::OpenFile(page)) WarnLinkInvalid(page);
}

void Commands::AboutTintwright1Click() {
  auto* box = new TfrmAbout(&ctx.window, ctx.version, state.website,
                            QString::fromLatin1(versioncheck::kSupportEmail));
  box->setAttribute(Qt::WA_DeleteOnClose);
  QAction* item = ctx.menus.menuItem("AboutTintwright1");
  item->setEnabled(false);
  box->onFormClose = [item] { item->setEnabled(true); };
  dialogsupport::CentreOnScreen(box);
  box->exec();
}

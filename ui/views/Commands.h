// Menu commands of their own: Run on Startup, the version check at start,
// the web site, the update check, the help page and the about box.
#pragma once

#include <QString>
#include <memory>

class MainMenuView;
class QObject;
class QWidget;

namespace platform {
class SettingsStore;
}  // namespace platform

class Commands {
 public:
  struct Context {
    QWidget& window;  // owner of the dialogs; the check at start waits for it to be on screen
    MainMenuView& menus;
    platform::SettingsStore& store;
    const QString& version;  // major.minor of the build
    bool& checkAtStart;      // "Check for New Version on Startup"
  };

  explicit Commands(Context context);
  ~Commands();

  void build();       // binds the menu rows
  void formCreate();  // "Run on Startup" mark, web site and update addresses
  void formShow();    // the check at start, once the window is on screen

  // Starts one version check (ui/fmCheckUpdate.h).
  void CheckNewVersion(bool Silent, bool Showform);
  // Ends a check under way at once, without a word (closing for good).
  void endVersionCheck();

 private:
  void RunonStartup1Click();
  void CheckforNewVersiononStartup1Click();
  void VisitDuskmoorSoftwareWebsite1Click();
  void mnuCheckUpdateClick();
  void ShowHelpfile1Click();
  void AboutTintwright1Click();

  Context ctx;
  struct CommandsState {
    QString website;                         // the maker's web site
    QString updateBase;                      // where the version file lies below
    std::unique_ptr<QObject> firstExposure;  // starts the check at start once the window is on screen
    std::unique_ptr<QObject> check;          // the last version check, until the next one or the end
  };
  CommandsState state;
};

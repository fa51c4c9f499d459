#pragma once
// The program's one window. It owns the program's state (menu model, plugin
// engine, translation table, context-menu previews), carries the main-menu
// preview as its menu bar and offers the commands. The operations keep their
// familiar names but forward to the subsystems that do the work.
#include <QMainWindow>
#include <QMessageBox>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "definitions/menu_model.h"
#include "definitions/plugin_engine.h"
#include "preview/live_update.h"
#include "preview/menu_images.h"
#include "preview/popups.h"
#include "preview/preview_hooks.h"
#include "preview/shortcut_binder.h"
#include "translations/translation_table.h"

class QAction;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QPushButton;

namespace glossmith {

class TDebugMemo;
class TAnchorLayout;

class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Components, named as in the window's design.
  QFrame* Bevel1;
  QLabel* Label1;
  QFrame* Bevel2;
  QLabel* Label2;
  QFrame* Panel1;
  QLabel* Label3;
  QLabel* Label4;
  QPushButton* LoadButton;
  QPushButton* RefreshButton;
  QPushButton* SaveButton;
  QPushButton* AboutButton;
  QLineEdit* MenusFileEdit;
  QLineEdit* LanguageFileEdit;
  QPushButton* SelectMenuButton;
  QPushButton* SelectLanguageButton;
  TDebugMemo* DebugMemo;
  QListWidget* PluginCheckList;
  QMenuBar* TestMainMenu;
  QAction* vesprelmenucomeshere1;
  TMenuImages MenuImageList;
  QFileDialog* OpenDialog;

  // State.
  std::unique_ptr<TVPMenu> Menus;
  std::unique_ptr<TTranslationTable> Translations;
  std::unique_ptr<TVPPopups> Popups;
  std::unique_ptr<TPluginEngine> PluginEngine;
  std::string LastHint;

  // Commands and handlers.
  void FormCreate();
  void FormDestroy();
  void LoadButtonClick();
  void RefreshButtonClick();
  void SaveButtonClick();
  void SelectMenuButtonClick();
  void SelectLanguageButtonClick();
  void AboutButtonClick();
  void ApplicationHint(const std::string& hint);
  void menuClick(TPreviewItem* item);
  void TranslateSubmenu(TPreviewItem* highlighted);
  void PluginCheckListClickCheck();

  // Forwarders to the subsystems, under the names the window has always used.
  void LoadMenuFile(const std::string& fileName, TVPMenu& menus, TPluginEngine& engine);
  std::string GetTranslation(const std::string& original) const;
  void DebugLog(std::string_view line);

  // The About box text: "Glossmith[, version X]\r\n\r\n" + our notice.
  std::string AboutText() const;
  TPreviewRoots Roots();

  // Seams for tests and for the desktop's own dialogs.
  TAskTranslation AskTranslation;
  std::function<std::optional<QString>(const QString& current)> ChooseFile;
  std::function<QMessageBox::StandardButton()> AskSaveOnClose;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateComponents();
  void CreatePanel1Components();
  void SetTabOrder();
  void ConnectHandlers();
  TPreviewContext Context();
  void ShowBox(const std::string& text, const std::string& caption, QMessageBox::Icon icon);
  // Runs a command; a file error ends it and shows the general error box.
  void Guarded(const std::function<void()>& command);
  void ReplaceModel(std::unique_ptr<TVPMenu> menus, std::unique_ptr<TPluginEngine> engine);
  void FillPluginCheckList();
  void UpdateTitle();
  bool SaveBeforeClosing();
  std::optional<QString> RunOpenDialog(const QString& current);
  void PickFileInto(QLineEdit* edit);

  TPreviewHooks hooks_;
  TShortcutBinder shortcuts_;
  TAnchorLayout* anchors_ = nullptr;
  TAnchorLayout* panelAnchors_ = nullptr;
  // The model a new load replaced; kept until the next refresh because the
  // previews still refer to its entries.
  std::unique_ptr<TVPMenu> retiredMenus_;
  bool fillingPluginList_ = false;
};

// The window, from the moment it exists.
extern TMainForm* MainForm;

// File names as typed, in the bytes the file system expects.
std::string FileNameBytes(const QString& typed);

}  // namespace glossmith

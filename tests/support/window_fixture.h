#pragma once
// A main window in a scratch folder, with its message boxes, translate box
// and file dialog answered by the test instead of a person.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "app/debug_memo.h"
#include "app/interface_language.h"
#include "app/main_form.h"
#include "app/message_box.h"
#include "app/release_changes.h"
#include "preview/preview_item.h"

namespace glossmith {

// The window's part whose object name is `name`, e.g.
// Part<QMenuBar>(form, "TestMainMenu"); a part missing or of another type
// stops the run with its name, since no check after it could mean anything.
template <typename T>
T* Part(const QObject& window, const char* name) {
  T* part = window.findChild<T*>(QString::fromLatin1(name));
  if (!part) qFatal("The window has no %s named %s", T::staticMetaObject.className(), name);
  return part;
}

// Points the window's remembered state at `folder`, never the user's own.
inline bool IsolateSettings(const QString& folder) {
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder + QStringLiteral("/settings"));
  // Recovery journals go to the test's own data folder, never the user's.
  QStandardPaths::setTestModeEnabled(true);
  // The English of the sources, with its plural forms, whatever the system speaks.
  ChooseInterfaceLanguage(QStringLiteral("en"));
  return true;
}

struct WindowFixture {
  QTemporaryDir Dir;
  QString OldCurrent = QDir::currentPath();
  // Before the window exists: it reads what it remembers when it is made.
  bool SettingsIsolated = IsolateSettings(Dir.path());
  std::vector<TMessageBox> Boxes;
  std::deque<std::string> Answers;  // for the translate box; empty: cancel
  std::vector<std::pair<std::string, std::string>> Asked;
  // The window's other questions, answered without a dialog; each counts its calls.
  std::deque<QString> SaveNames;  // for Save as...; empty: cancelled
  bool ReplaceFiles = false;
  TDiskChoice DiskChoice = TDiskChoice::Cancel;
  bool Restore = true;
  int SaveNamesAsked = 0, ReplaceAsked = 0, DiskAsked = 0, RestoreAsked = 0;
  TMainForm Form;

  WindowFixture() {
    QDir::setCurrent(Dir.path());
    SetMessageBoxHook([this](const TMessageBox& box) { Boxes.push_back(box); });
    Form.Questions().ChooseSaveFile = [this](const QString&) -> std::optional<QString> {
      ++SaveNamesAsked;
      if (SaveNames.empty()) return std::nullopt;
      QString name = SaveNames.front();
      SaveNames.pop_front();
      return name;
    };
    Form.Questions().AskReplaceFile = [this](const QString&) { return ++ReplaceAsked, ReplaceFiles; };
    Form.Questions().AskChangedOnDisk = [this](const QString&) { return ++DiskAsked, DiskChoice; };
    Form.Questions().AskRestore = [this](const QString&, int) { return ++RestoreAsked, Restore; };
    Form.Questions().AskTranslation = [this](const std::string& prompt, const std::string& caption) {
      Asked.emplace_back(prompt, caption);
      if (Answers.empty()) return caption;
      std::string answer = Answers.front();
      Answers.pop_front();
      return answer;
    };
  }
  ~WindowFixture() {
    // No snapshot of a save and no journal left behind in the test's data folder.
    const std::string saved = Form.Document().FileName();
    if (!saved.empty()) QFile::remove(QString::fromStdString(TReleaseChanges::SnapshotFile(saved)));
    Form.Document().Close();
    SetMessageBoxHook({});
    QDir::setCurrent(OldCurrent);
  }

  void Write(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }
  std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Load(const std::string& menus, const std::string& language = "language.cfg") {
    Part<QLineEdit>(Form, "MenusFileEdit")->setText(QString::fromStdString(menus));
    Part<QLineEdit>(Form, "LanguageFileEdit")->setText(QString::fromStdString(language));
    Form.LoadButtonClick();
  }
  std::string LastBoxText() const { return Boxes.empty() ? std::string() : Boxes.back().Text.toStdString(); }
  QString Status() const { return Form.statusBar()->currentMessage(); }
};

// Every line of the debug pane, as shown.
inline QStringList DebugLines(TMainForm& form) {
  Part<TDebugMemo>(form, "DebugMemo")->Flush();
  return Part<TDebugMemo>(form, "DebugMemo")->toPlainText().split(QLatin1Char('\n'));
}

inline std::vector<TPreviewItem*> PreviewItems(const QWidget* menu) {
  std::vector<TPreviewItem*> items;
  for (QAction* action : menu->actions()) {
    if (TPreviewItem* item = AsPreviewItem(action)) items.push_back(item);
  }
  return items;
}

// The item reached by captions, e.g. {"&Datei", "&Open"}.
inline TPreviewItem* ItemAt(const QWidget* menu, const std::vector<std::string>& path) {
  TPreviewItem* found = nullptr;
  for (const std::string& caption : path) {
    if (!menu) return nullptr;
    found = nullptr;
    for (TPreviewItem* item : PreviewItems(menu)) {
      if (item->Caption() == caption) {
        found = item;
        break;
      }
    }
    if (!found) return nullptr;
    menu = found->menu();
  }
  return found;
}

}  // namespace glossmith

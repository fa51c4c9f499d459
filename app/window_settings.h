#pragma once
// What the window remembers between runs: its geometry, the splitter
// positions, the two file names and values kept per file (the ticked plugins
// of each menu file). Stored as an INI file in the user's settings folder;
// tests move that folder with QSettings::setPath(QSettings::IniFormat,
// QSettings::UserScope, folder).
#include <QSettings>
#include <QString>
#include <QVariant>
#include <set>
#include <string>

namespace glossmith {

class TWindowSettings {
 public:
  TWindowSettings();

  QByteArray Geometry() const;
  void SetGeometry(const QByteArray& geometry);
  QByteArray PaneState() const;
  void SetPaneState(const QByteArray& state);
  // A pane's remembered value (a splitter's state, the list's columns and
  // filter, the panes hidden) under `key`; invalid when never stored.
  QVariant PaneValue(const QString& key) const;
  void SetPaneValue(const QString& key, const QVariant& value);
  // Empty when never stored.
  QString MenusFile() const;
  QString LanguageFile() const;
  void SetFiles(const QString& menusFile, const QString& languageFile);
  // Whether an answer in an open menu opens that menu again (on unless turned off).
  bool StayInMenu() const;
  void SetStayInMenu(bool stay);

  // The interface language chosen in the window: a language code, or empty
  // for the system's (interface_language.h).
  QString InterfaceLanguage() const;
  void SetInterfaceLanguage(const QString& code);

  // A value kept for one file, under `group` ("plugins", "codepages", ...);
  // the file is known by its absolute path.
  QVariant FileValue(const QString& group, const QString& fileName) const;
  void SetFileValue(const QString& group, const QString& fileName, const QVariant& value);

  // Plugin names are bytes; they are kept one byte a character.
  std::set<std::string> TickedPlugins(const QString& menusFile) const;
  void SetTickedPlugins(const QString& menusFile, const std::set<std::string>& names);

 private:
  mutable QSettings settings_;
};

}  // namespace glossmith

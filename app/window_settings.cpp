/*
 * Keeps the window's state between runs in one per-user INI file. Getters ask QSettings at each
 * call and setters hand values straight to it, so no second copy can go stale. Values that belong
 * to a particular file go through FileKey, which turns the file's path into part of the key.
 */
#include "window_settings.h"

#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace glossmith {

namespace {

// A path holds '/', which the settings take for groups, so it is escaped.
QString FileKey(const QString& group, const QString& fileName) {
  // Made absolute so that a relative name and the full path share one entry. Group "plugins" and
  // "/data/menus.cfg" give "plugins/%2Fdata%2Fmenus.cfg". The escaped text is pure ASCII, so
  // Latin-1 loses nothing.
  const QString path = QFileInfo(fileName).absoluteFilePath();
  return group + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(path));
}

}  // namespace

TWindowSettings::TWindowSettings()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Glossmith"), QStringLiteral("Glossmith")) {}

QByteArray TWindowSettings::Geometry() const {
  return settings_.value(QStringLiteral("window/geometry")).toByteArray();
}
void TWindowSettings::SetGeometry(const QByteArray& geometry) {
  settings_.setValue(QStringLiteral("window/geometry"), geometry);
}

QByteArray TWindowSettings::PaneState() const { return settings_.value(QStringLiteral("window/panes")).toByteArray(); }
void TWindowSettings::SetPaneState(const QByteArray& state) {
  settings_.setValue(QStringLiteral("window/panes"), state);
}

// A key never stored gives an invalid QVariant, which leaves the default to the caller.
QVariant TWindowSettings::PaneValue(const QString& key) const {
  return settings_.value(QStringLiteral("panes/") + key);
}
void TWindowSettings::SetPaneValue(const QString& key, const QVariant& value) {
  settings_.setValue(QStringLiteral("panes/") + key, value);
}

QString TWindowSettings::InterfaceLanguage() const {
  return settings_.value(QStringLiteral("interface/language")).toString();
}
void TWindowSettings::SetInterfaceLanguage(const QString& code) {
  settings_.setValue(QStringLiteral("interface/language"), code);
}

QString TWindowSettings::MenusFile() const { return settings_.value(QStringLiteral("files/menus")).toString(); }
QString TWindowSettings::LanguageFile() const { return settings_.value(QStringLiteral("files/language")).toString(); }
void TWindowSettings::SetFiles(const QString& menusFile, const QString& languageFile) {
  settings_.setValue(QStringLiteral("files/menus"), menusFile);
  settings_.setValue(QStringLiteral("files/language"), languageFile);
}

QVariant TWindowSettings::FileValue(const QString& group, const QString& fileName) const {
  return settings_.value(FileKey(group, fileName));
}
void TWindowSettings::SetFileValue(const QString& group, const QString& fileName, const QVariant& value) {
  settings_.setValue(FileKey(group, fileName), value);
}

// The set is empty both when nothing was stored for this file and when no plugin was ticked. A
// single name may come back from the INI file as a plain string; toStringList makes it a list of
// one.
std::set<std::string> TWindowSettings::TickedPlugins(const QString& menusFile) const {
  std::set<std::string> names;
  for (const QString& name : FileValue(QStringLiteral("plugins"), menusFile).toStringList()) {
    names.insert(name.toLatin1().toStdString());
  }
  return names;
}

void TWindowSettings::SetTickedPlugins(const QString& menusFile, const std::set<std::string>& names) {
  QStringList list;
  // Latin-1 maps each byte to one character and back, so names survive unchanged whatever their
  // code page: byte 0xE9 becomes U+00E9 and is read as 0xE9 again.
  for (const std::string& name : names) list << QString::fromLatin1(name);
  // An empty list is kept as such, not as "no value": it still means "none ticked".
  SetFileValue(QStringLiteral("plugins"), menusFile, list.isEmpty() ? QVariant(QStringList()) : QVariant(list));
}

// True until a choice has been stored.
bool TWindowSettings::StayInMenu() const { return settings_.value(QStringLiteral("stayInMenu"), true).toBool(); }

void TWindowSettings::SetStayInMenu(bool stay) { settings_.setValue(QStringLiteral("stayInMenu"), stay); }

}  // namespace glossmith

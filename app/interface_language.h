#pragma once
// The language of the window's own texts and of Qt's dialogs and buttons.
// It follows the system (LANGUAGE first, also when LANG is unset or C, then
// QLocale::system().uiLanguages()) unless the user chose one in the window,
// which the settings remember. Changing it installs other translators, so
// every widget receives QEvent::LanguageChange and words itself anew.
#include <QString>
#include <QStringList>
#include <vector>

class QMenu;

namespace glossmith {

struct TInterfaceLanguage {
  QString Code;        // "de"; "en" is the texts of the source
  QString NativeName;  // "Deutsch", as speakers of the language write it
};

// Every language the program speaks, English first.
const std::vector<TInterfaceLanguage>& ShippedLanguages();

// The system's preferred languages, most wanted first: LANGUAGE's list
// ("de_DE:en"), then the locale's user interface languages.
QStringList SystemLanguages();
// The shipped language to show for `choice` (a code, or empty for the
// system's): the choice when shipped, else the first of `systemLanguages`
// that is shipped (English among them counts), else English.
QString ResolveInterfaceLanguage(const QString& choice, const QStringList& systemLanguages);

// Installs the translations of the language the settings choose (or the
// system's), ours and Qt's. Needs the application object; call it before the
// window or the --help text is made.
void InstallInterfaceLanguage();
// Remembers `choice` (a code, or empty for the system's) and installs it at
// once: open windows receive QEvent::LanguageChange.
void ChooseInterfaceLanguage(const QString& choice);
// The shipped language installed now, and the choice it came from.
QString CurrentInterfaceLanguage();
QString InterfaceLanguageChoice();

// Fills `menu` with "System default" and the shipped languages by their
// native names, the current choice checked; choosing one applies it. The
// menu words itself anew each time it opens.
void FillInterfaceLanguageMenu(QMenu* menu);

}  // namespace glossmith

/*
 * Decides which shipped language the interface speaks and swaps the translators to match. A start
 * with the remembered choice and a new choice from the menu both end in Install, which resolves
 * the choice, replaces the translators and records the outcome in the one Installed() state. The
 * getters and the menu's check mark read from that state.
 */
#include "interface_language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QTranslator>
#include <memory>

#include "window_settings.h"

namespace glossmith {

namespace {

const QString kEnglish = QStringLiteral("en");

// "de_DE.UTF-8", "de-DE" and "de" are all German.
QString LanguageOf(const QString& name) {
  qsizetype end = 0;
  while (end < name.size() && name[end].isLetter()) ++end;
  // "C" becomes "c", which is not shipped, so the search moves on to the next name.
  return name.left(end).toLower();
}

bool IsShipped(const QString& code) {
  for (const TInterfaceLanguage& language : ShippedLanguages()) {
    if (language.Code == code) return true;
  }
  return false;
}

struct TInstalled {
  QString Language = kEnglish;
  // Kept apart from Language: following a German system, this is empty while Language is "de", so
  // the menu checks the system entry and not German.
  QString Choice;
  std::unique_ptr<QTranslator> Ours;
  std::unique_ptr<QTranslator> Qts;
};

TInstalled& Installed() {
  static TInstalled installed;
  return installed;
}

// Embedded: ":/i18n/glossmith_de.qm" and Qt's ":/i18n/qtbase_de.qm".
std::unique_ptr<QTranslator> LoadedTranslator(const QString& file) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral(":/i18n/") + file)) return nullptr;
  return translator;
}

void Install(const QString& choice) {
  TInstalled& installed = Installed();
  // Stored before the early return: picking German on a German system changes the choice but not
  // the language.
  installed.Choice = choice;
  const QString language = ResolveInterfaceLanguage(choice, SystemLanguages());
  // Language starts as English with nothing loaded; without the test on Ours a first start in
  // English would return here and miss its plural forms.
  if (language == installed.Language && installed.Ours) return;
  // Removing and installing each post a LanguageChange; widgets word themselves once per event loop turn.
  for (auto* translator : {&installed.Ours, &installed.Qts}) {
    if (*translator) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
  installed.Language = language;
  QLocale::setDefault(QLocale(language));
  // English has no Qt translation, and ours gives only its plural forms.
  if (language != kEnglish) {
    installed.Qts = LoadedTranslator(QStringLiteral("qtbase_") + language + QStringLiteral(".qm"));
  }
  installed.Ours = LoadedTranslator(QStringLiteral("glossmith_") + language + QStringLiteral(".qm"));
  // Installed last, ours are asked first.
  for (const auto& translator : {installed.Qts.get(), installed.Ours.get()}) {
    if (translator) QCoreApplication::installTranslator(translator);
  }
}

}  // namespace

const std::vector<TInterfaceLanguage>& ShippedLanguages() {
  static const std::vector<TInterfaceLanguage> languages = {
      {kEnglish, QStringLiteral("English")},
      {QStringLiteral("de"), QStringLiteral("Deutsch")},
      {QStringLiteral("ru"), QString::fromUtf8("Русский")},
      {QStringLiteral("ja"), QString::fromUtf8("日本語")},
  };
  return languages;
}

QStringList SystemLanguages() {
  QStringList languages;
  const QString list = qEnvironmentVariable("LANGUAGE");
  for (const QString& name : list.split(u':', Qt::SkipEmptyParts)) languages << name;
  languages << QLocale::system().uiLanguages();
  return languages;
}

QString ResolveInterfaceLanguage(const QString& choice, const QStringList& systemLanguages) {
  // The choice must be an exact code: "de_DE" fails here and the system's list decides. From
  // "fr_FR", "de_AT", "en" that gives "de", as French is not shipped.
  if (IsShipped(choice)) return choice;
  for (const QString& name : systemLanguages) {
    const QString language = LanguageOf(name);
    if (IsShipped(language)) return language;
  }
  return kEnglish;
}

void InstallInterfaceLanguage() { Install(TWindowSettings().InterfaceLanguage()); }

void ChooseInterfaceLanguage(const QString& choice) {
  // Stores the choice as made, not the resolved language, so an empty one still follows the system
  // at the next start.
  TWindowSettings().SetInterfaceLanguage(choice);
  Install(choice);
}

QString CurrentInterfaceLanguage() { return Installed().Language; }
QString InterfaceLanguageChoice() { return Installed().Choice; }

void FillInterfaceLanguageMenu(QMenu* menu) {
  const auto fill = [menu] {
    menu->clear();
    // clear() removes the actions but not their group; without this, another group would pile up
    // at each opening.
    for (QActionGroup* old : menu->findChildren<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly)) delete old;
    auto* group = new QActionGroup(menu);
    const auto add = [&](const QString& text, const QString& code) {
      QAction* action = menu->addAction(text);
      action->setCheckable(true);
      action->setChecked(code == InterfaceLanguageChoice());
      action->setData(code);
      group->addAction(action);
      // The code is captured by value, as the references passed to `add` may be gone by the time
      // of a click.
      QObject::connect(action, &QAction::triggered, menu, [code] { ChooseInterfaceLanguage(code); });
    };
    add(QCoreApplication::translate("InterfaceLanguage", "System default"), QString());
    menu->addSeparator();
    for (const TInterfaceLanguage& language : ShippedLanguages()) add(language.NativeName, language.Code);
  };
  fill();
  QObject::connect(menu, &QMenu::aboutToShow, menu, fill);
}

}  // namespace glossmith

#pragma once
// The spelling dictionary and the glossary of the language file in the
// window: chosen per file and remembered at once, the dictionary offered
// from the translation's language when none was chosen yet. Their checks
// join the window's (spelling_check.h, terminology_check.h).
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "checks/glossary.h"
#include "checks/menu_checks.h"
#include "checks/spell_dictionaries.h"
#include "checks/speller.h"
#include "translations/translation_table.h"

class QMenu;
class QAction;
class QWidget;

namespace glossmith {

// The language a translation is in, as far as the language file's name
// tells ("de.cfg", "ru_RU.lng", "German.cfg"); else the system's.
QString TranslationLanguageOf(const QString& languageFile);

class TWordingAids : public QObject {
  Q_OBJECT
 public:
  explicit TWordingAids(QWidget* window);
  ~TWordingAids() override;

  // Opens what was chosen for this language file (its absolute name); with
  // no dictionary chosen, offers the one for the translation's `language`
  // (a BCP 47 tag, "" when not known), else as the file's name tells.
  void FollowLanguageFile(const QString& languageFile, const QString& language);
  // "" for none; remembered for the file at once.
  void ChooseDictionary(const QString& name);
  // Reads the glossary and remembers it; "" for none. False, with the
  // reason in `why`, when the file cannot be used: the old glossary stays.
  bool ChooseGlossary(const QString& fileName, QString& why);

  TSpeller* Speller() const { return speller_.get(); }
  QString DictionaryName() const;
  const TGlossary& Glossary() const { return glossary_; }
  const QString& GlossaryFile() const { return glossaryFile_; }

  // Spelling and terminology problems of the translations of `texts`.
  std::vector<TMenuProblem> Check(const std::vector<std::string>& texts, const TTranslationTable& table, int codePage);
  // "link → Verknüpfung" for each glossary term `original` holds.
  QStringList TermLines(const QString& original) const;

  // The "Spelling dictionary" submenu and "Glossary..." for the Edit menu.
  void AddToMenu(QMenu* edit);
  // Words the menu entries in the interface language.
  void Retranslate();

 signals:
  // A dictionary or glossary was chosen, or a word added: the checks change.
  void Changed();
  // A glossary chosen in the window could not be used; the sentence says why.
  void GlossaryRefused(const QString& message);

 private:
  void OpenDictionary(const QString& name);
  void OpenChosenOrOfferedDictionary();
  void OpenGlossary();
  void FillDictionaryMenu();
  void AskGlossary();

  QWidget* window_;
  QString languageFile_;
  QString language_;
  std::unique_ptr<TSpeller> speller_;
  TGlossary glossary_;
  QString glossaryFile_;
  QMenu* dictionaryMenu_ = nullptr;
  QAction* glossaryAction_ = nullptr;
};

}  // namespace glossmith

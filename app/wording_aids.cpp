/*
 * Keeps a spelling dictionary and a glossary in step with the language file in the window.
 * FollowLanguageFile is the entry point: it records the file and language, reopens what the
 * settings hold for that file, or falls back to a dictionary matched to the language. The menu
 * handlers end in ChooseDictionary and ChooseGlossary, which store the new choice under the file's
 * absolute path and emit Changed. Check and TermLines only read the speller and glossary opened
 * that way. A null speller means no spelling check, and an empty glossary file name means no
 * glossary.
 */
#include "wording_aids.h"

#include <QActionGroup>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <map>

#include "checks/glossary_tbx.h"
#include "checks/spelling_check.h"
#include "checks/terminology_check.h"
#include "platform/code_page_display.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "window_settings.h"

namespace glossmith {

namespace {

// These group names are part of the settings keys; renaming one orphans the choices already stored
// under it.
const QString kDictionaries = QStringLiteral("dictionaries");
const QString kGlossaries = QStringLiteral("glossaries");

// QChar and char16_t are both one 16-bit unit, so the cast changes no data. The length is passed
// along, so the view needs no terminator, and the QString holds its own copy.
QString FromU16(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
std::u16string ToU16(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

// Language names a file may be called by, in English and in the language.
const std::map<QString, QString>& LanguageNames() {
  // Keys must be lower case and use only a to z: TranslationLanguageOf lowers the file name and
  // splits it at every other character, so a key with an accent would never be found.
  static const std::map<QString, QString> names = {
      {QStringLiteral("german"), QStringLiteral("de")},     {QStringLiteral("deutsch"), QStringLiteral("de")},
      {QStringLiteral("russian"), QStringLiteral("ru")},    {QStringLiteral("french"), QStringLiteral("fr")},
      {QStringLiteral("francais"), QStringLiteral("fr")},   {QStringLiteral("spanish"), QStringLiteral("es")},
      {QStringLiteral("italian"), QStringLiteral("it")},    {QStringLiteral("polish"), QStringLiteral("pl")},
      {QStringLiteral("czech"), QStringLiteral("cs")},      {QStringLiteral("dutch"), QStringLiteral("nl")},
      {QStringLiteral("portuguese"), QStringLiteral("pt")}, {QStringLiteral("ukrainian"), QStringLiteral("uk")},
      {QStringLiteral("english"), QStringLiteral("en")},    {QStringLiteral("japanese"), QStringLiteral("ja")},
  };
  return names;
}

// Why a glossary cannot be used, in the interface language.
QString GlossaryFaultText(TGlossaryFault fault) {
  switch (fault) {
    case TGlossaryFault::NotUtf8:
      return TWordingAids::tr("the file is not UTF-8");
    case TGlossaryFault::UnclosedQuote:
      return TWordingAids::tr("a quoted field is never closed");
    case TGlossaryFault::StrayQuote:
      return TWordingAids::tr("a quote stands inside a field");
    case TGlossaryFault::MissingColumn:
      return TWordingAids::tr("a row has a term but no translation");
    case TGlossaryFault::NotXml:
      return TWordingAids::tr("the XML is broken");
    case TGlossaryFault::NotTbx:
      return TWordingAids::tr("the file is no TBX glossary");
    case TGlossaryFault::NoTerms:
      return TWordingAids::tr("the glossary approves no translation");
    case TGlossaryFault::None:
      break;
  }
  return {};
}

}  // namespace

// A full language name wins over a two-letter code, and the system locale comes last.
// "Menu_German.cfg" splits into "menu" and "german" and gives "de"; "ru_RU.lng" has no such name,
// so the pattern gives "ru_ru". Codes from the file name are therefore lower case, while the
// system's look like "de_DE".
QString TranslationLanguageOf(const QString& languageFile) {
  const QString base = QFileInfo(languageFile).completeBaseName().toLower();
  // The code must be bounded by non-letters or the ends of the name, so "menu_de" gives "de" but
  // "deck" gives nothing.
  static const QRegularExpression code(QStringLiteral("(?:^|[^a-z])([a-z]{2}(?:[_-][a-z]{2})?)(?:$|[^a-z])"));
  for (const QString& part : base.split(QRegularExpression(QStringLiteral("[^a-z]+")), Qt::SkipEmptyParts)) {
    const auto named = LanguageNames().find(part);
    if (named != LanguageNames().end()) return named->second;
  }
  if (const QRegularExpressionMatch match = code.match(base); match.hasMatch()) return match.captured(1);
  return QLocale::system().name();
}

// The window is also the QObject parent, so it deletes this object along with itself.
TWordingAids::TWordingAids(QWidget* window) : QObject(window), window_(window) {
  setObjectName(QStringLiteral("WordingAids"));
}

TWordingAids::~TWordingAids() = default;

void TWordingAids::FollowLanguageFile(const QString& languageFile, const QString& language) {
  const QString file = QFileInfo(languageFile).absoluteFilePath();
  if (file == languageFile_ && language == language_) return;
  // Has to be worked out before languageFile_ is overwritten. A change of language alone can alter
  // the offered dictionary but not the glossary, which is then left as it is.
  const bool otherFile = file != languageFile_;
  languageFile_ = file;
  language_ = language;
  OpenChosenOrOfferedDictionary();
  if (otherFile) OpenGlossary();
  emit Changed();
}

void TWordingAids::OpenChosenOrOfferedDictionary() {
  const QVariant chosen = TWindowSettings().FileValue(kDictionaries, languageFile_);
  // Validity is tested, not emptiness: an empty name is the choice "None" and must not bring the
  // offer back.
  if (chosen.isValid()) {
    OpenDictionary(chosen.toString());
    return;
  }
  const std::optional<TDictionaryFiles> offered =
      OfferedDictionary(FindDictionaries(DictionaryFolders()), language_.toStdString(),
                        TranslationLanguageOf(languageFile_).toStdString());
  // An offer is not stored, so it is worked out afresh each time until the user chooses.
  OpenDictionary(offered ? QString::fromStdString(offered->Name) : QString());
}

void TWordingAids::OpenGlossary() {
  // Cleared first because ChooseGlossary keeps the current glossary when it fails, and that one
  // belongs to the previous language file.
  glossary_ = {};
  glossaryFile_.clear();
  const QString glossary = TWindowSettings().FileValue(kGlossaries, languageFile_).toString();
  QString why;
  if (!glossary.isEmpty() && !ChooseGlossary(glossary, why)) {
    emit GlossaryRefused(tr("The glossary %1 cannot be used: %2").arg(QFileInfo(glossary).fileName(), why));
  }
}

void TWordingAids::OpenDictionary(const QString& name) {
  // Dropping the old speller first means each early exit below leaves none in use. Pointers
  // obtained earlier from Speller() dangle from here on.
  speller_.reset();
  if (name.isEmpty()) return;
  const std::optional<TDictionaryFiles> files =
      DictionaryNamed(FindDictionaries(DictionaryFolders()), name.toStdString());
  if (!files) return;
  try {
    speller_ = std::make_unique<TSpeller>(*files, PersonalWordsFile(files->Name));
  } catch (const EFileError&) {
    speller_.reset();  // a dictionary that cannot be read checks nothing
  }
}

QString TWordingAids::DictionaryName() const { return speller_ ? QString::fromStdString(speller_->Name()) : QString(); }

void TWordingAids::ChooseDictionary(const QString& name) {
  OpenDictionary(name);
  // Stores the name of what actually opened, so a dictionary that failed to open is remembered as
  // none.
  if (!languageFile_.isEmpty()) TWindowSettings().SetFileValue(kDictionaries, languageFile_, DictionaryName());
  emit Changed();
}

bool TWordingAids::ChooseGlossary(const QString& fileName, QString& why) {
  if (fileName.isEmpty()) {
    glossary_ = {};
    glossaryFile_.clear();
  } else {
    const std::string name = QFile::encodeName(fileName).toStdString();
    std::string bytes;
    try {
      bytes = ReadFileBytes(name);
    } catch (const EFileError&) {
      why = tr("it cannot be read");
      return false;
    }
    // Reading and parsing work on locals; the members change only after both succeed, which is
    // what keeps the old glossary on failure.
    TGlossaryRead read = ReadGlossary(bytes);
    if (read.Fault != TGlossaryFault::None) {
      why = read.Line > 0 ? tr("line %1: %2").arg(read.Line).arg(GlossaryFaultText(read.Fault))
                          : GlossaryFaultText(read.Fault);
      return false;
    }
    glossary_ = std::move(read.Glossary);
    glossaryFile_ = QFileInfo(fileName).absoluteFilePath();
  }
  // With no language file open the glossary still takes effect but is not remembered.
  if (!languageFile_.isEmpty()) TWindowSettings().SetFileValue(kGlossaries, languageFile_, glossaryFile_);
  emit Changed();
  return true;
}

std::vector<TMenuProblem> TWordingAids::Check(const std::vector<std::string>& texts, const TTranslationTable& table,
                                              int codePage) {
  std::vector<TMenuProblem> problems;
  if (speller_) problems = CheckSpelling(texts, table, codePage, *speller_, kGivenPlugins);
  // Runs with or without a speller; spelling problems come first in the result.
  for (TMenuProblem& problem : CheckTerminology(texts, table, codePage, glossary_, kGivenPlugins)) {
    problems.push_back(std::move(problem));
  }
  return problems;
}

QStringList TWordingAids::TermLines(const QString& original) const {
  QStringList lines;
  for (const TGlossaryEntry* entry : TermsIn(ToU16(original), glossary_)) {
    QStringList approved;
    for (const std::u16string& translation : entry->Translations) approved.append(FromU16(translation));
    // The two-argument arg() fills both places in one pass, so a "%2" inside a term is not
    // replaced. Term "link" with translations "Verknüpfung" and "Link" and note "noun" gives "link
    // → Verknüpfung, Link (noun)".
    QString line = tr("%1 → %2").arg(FromU16(entry->Term), approved.join(QStringLiteral(", ")));
    if (!entry->Note.empty()) line += tr(" (%1)").arg(FromU16(entry->Note));
    lines.append(line);
  }
  return lines;
}

void TWordingAids::AddToMenu(QMenu* edit) {
  dictionaryMenu_ = edit->addMenu(QString());
  dictionaryMenu_->setObjectName(QStringLiteral("DictionaryMenu"));
  // Filled at each opening, so dictionaries installed meanwhile show up.
  connect(dictionaryMenu_, &QMenu::aboutToShow, this, &TWordingAids::FillDictionaryMenu);
  glossaryAction_ = edit->addAction(QString());
  glossaryAction_->setObjectName(QStringLiteral("GlossaryAction"));
  connect(glossaryAction_, &QAction::triggered, this, &TWordingAids::AskGlossary);
  Retranslate();
}

void TWordingAids::Retranslate() {
  // Both pointers are null until AddToMenu has run, so a language change before that does nothing.
  if (dictionaryMenu_) dictionaryMenu_->setTitle(tr("Spelling &dictionary"));
  if (dictionaryMenu_ && !dictionaryMenu_->isEmpty()) FillDictionaryMenu();  // "None" in the new language
  if (glossaryAction_) glossaryAction_->setText(tr("&Glossary..."));
}

// The dictionaries found now, the one in use ticked; "None" first.
void TWordingAids::FillDictionaryMenu() {
  dictionaryMenu_->clear();
  auto* group = new QActionGroup(dictionaryMenu_);
  const auto add = [this, group](const QString& text, const QString& name) {
    QAction* entry = dictionaryMenu_->addAction(text);
    entry->setObjectName(QStringLiteral("DictionaryAction_") + (name.isEmpty() ? QStringLiteral("none") : name));
    entry->setCheckable(true);
    // Without a speller DictionaryName() is empty, which equals the name given to "None" and ticks
    // it.
    entry->setChecked(name == DictionaryName());
    group->addAction(entry);
    // The name is captured by value because the click comes long after this function has returned.
    connect(entry, &QAction::triggered, this, [this, name] { ChooseDictionary(name); });
  };
  add(tr("None"), QString());
  for (const TDictionaryFiles& files : FindDictionaries(DictionaryFolders())) {
    add(QString::fromStdString(files.Name), QString::fromStdString(files.Name));
  }
}

void TWordingAids::AskGlossary() {
  QFileDialog dialog(window_, tr("Glossary"));
  dialog.setObjectName(QStringLiteral("GlossaryDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({tr("Glossaries (*.tbx *.csv)"), tr("All files (*.*)")});
  if (!glossaryFile_.isEmpty()) dialog.selectFile(glossaryFile_);
  // Cancelling leaves the glossary and the stored choice untouched.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  QString why;
  const QString chosen = dialog.selectedFiles().first();
  if (!ChooseGlossary(chosen, why)) {
    emit GlossaryRefused(tr("The glossary %1 cannot be used: %2").arg(QFileInfo(chosen).fileName(), why));
  }
}

}  // namespace glossmith

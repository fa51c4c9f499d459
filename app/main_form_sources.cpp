// What the translator tells the window about a language file beyond its
// code page: the language of the translation (written on export), the files
// of its translation memory and its reference translation, each kept per
// language file.
#include <QAction>
#include <QFileInfo>
#include <QInputDialog>
#include <QLocale>
#include <QStatusBar>

#include "main_form.h"
#include "memory_dialog.h"
#include "message_box.h"
#include "platform/errors.h"
#include "reference_dialog.h"
#include "texts_model.h"
#include "translations/language_tag.h"
#include "window_settings.h"
#include "wording_aids.h"

namespace glossmith {

namespace {

const QString kLanguages = QStringLiteral("languages");
const QString kMemories = QStringLiteral("memories");
const QString kReferences = QStringLiteral("references");

QString SourceNote(const TMemorySource& source) {
  const QString detail = QString::fromStdString(source.Detail);
  switch (source.Problem) {
    case TMemoryProblem::Unreadable:
      return TMainForm::tr("not used: it cannot be read (%1)").arg(detail);
    case TMemoryProblem::LanguageMismatch:
      return TMainForm::tr("not used: it translates into %1").arg(detail);
    case TMemoryProblem::LanguageUnknown:
      return TMainForm::tr("not used: it holds %1; choose the language of this translation").arg(detail);
    case TMemoryProblem::None:
      break;
  }
  QString note = TMainForm::tr("%n unit(s)", nullptr, static_cast<int>(source.Units.size()));
  if (!source.Language.empty()) note = TMainForm::tr("%1 in %2").arg(note, QString::fromStdString(source.Language));
  if (source.SkippedInline > 0) {
    note += TMainForm::tr(", %n skipped for inline codes", nullptr, source.SkippedInline);
  }
  return note;
}

std::optional<QString> AskLanguageBox(QWidget* parent, const QString& offered) {
  bool accepted = false;
  const QString typed = QInputDialog::getText(
      parent, TMainForm::tr("Language of this translation"),
      TMainForm::tr("The language this file translates into, as a BCP 47 tag (uk, pt-BR, zh-Hant):"), QLineEdit::Normal,
      offered, &accepted);
  if (!accepted) return std::nullopt;
  return typed;
}

}  // namespace

void TMainForm::CreateSourceCommands() {
  actions_.TranslationLanguageAction = new QAction(this);
  actions_.TranslationLanguageAction->setObjectName(QStringLiteral("TranslationLanguageAction"));
  questions_.AskLanguage = [this](const QString& offered) { return AskLanguageBox(this, offered); };
  connect(actions_.TranslationLanguageAction, &QAction::triggered, this, &TMainForm::AskTranslationLanguage);
  actions_.TranslationMemoryAction = new QAction(this);
  actions_.TranslationMemoryAction->setObjectName(QStringLiteral("TranslationMemoryAction"));
  questions_.ChooseMemoryFiles = [this](const QStringList& files, const QStringList& notes) {
    return AskMemoryFiles(this, files, notes);
  };
  connect(actions_.TranslationMemoryAction, &QAction::triggered, this, &TMainForm::ChooseTranslationMemory);
  actions_.ReferenceAction = new QAction(this);
  actions_.ReferenceAction->setObjectName(QStringLiteral("ReferenceAction"));
  questions_.ChooseReference = [this](const QString& file, int codePage) { return AskReference(this, file, codePage); };
  connect(actions_.ReferenceAction, &QAction::triggered, this, &TMainForm::ChooseReference);
}

void TMainForm::RetranslateSourceCommands() {
  actions_.TranslationLanguageAction->setText(tr("Language of this translation..."));
  actions_.TranslationLanguageAction->setToolTip(tr("The language export writes into PO and XLIFF files."));
  actions_.TranslationMemoryAction->setText(tr("Translation memory..."));
  actions_.TranslationMemoryAction->setToolTip(tr("Files whose translations the Translate box suggests too."));
  actions_.ReferenceAction->setText(tr("Reference translation..."));
  actions_.ReferenceAction->setToolTip(tr("Another language file shown beside the translation, read-only."));
}

std::string TMainForm::TranslationLanguage() const {
  const std::string& file = document_->FileName();
  if (file.empty()) return std::string();
  const QString remembered = TWindowSettings().FileValue(kLanguages, FileNameText(file)).toString();
  if (!remembered.isEmpty()) return remembered.toStdString();
  return OfferedLanguageTag(CodePage(), file);
}

void TMainForm::AskTranslationLanguage() {
  if (document_->FileName().empty()) {
    statusBar()->showMessage(tr("No language file is loaded."), 5000);
    return;
  }
  const auto typed = questions_.AskLanguage(QString::fromStdString(TranslationLanguage()));
  if (typed) SetTranslationLanguage(*typed);
}

bool TMainForm::SetTranslationLanguage(const QString& typed) {
  if (document_->FileName().empty()) {
    statusBar()->showMessage(tr("No language file is loaded."), 5000);
    return false;
  }
  const std::optional<std::string> tag = NormalLanguageTag(typed.toStdString());
  if (!tag) {
    ShowBox(tr("\u201C%1\u201D is not a BCP 47 language tag; one such as uk, pt-BR or zh-Hant names a language.")
                .arg(typed),
            QStringLiteral("Glossmith"), QMessageBox::Warning);
    return false;
  }
  const QString file = FileNameText(document_->FileName());
  TWindowSettings().SetFileValue(kLanguages, file, QString::fromStdString(*tag));
  // A dictionary not chosen for the file follows the language.
  if (wordingAids_) wordingAids_->FollowLanguageFile(file, QString::fromStdString(*tag));
  statusBar()->showMessage(tr("This translation is in %1.").arg(QString::fromStdString(*tag)), 5000);
  return true;
}

QStringList TMainForm::MemoryFiles() const {
  const std::string& file = document_->FileName();
  if (file.empty()) return {};
  return TWindowSettings().FileValue(kMemories, FileNameText(file)).toStringList();
}

// Made again when the language file, its page or its language changed.
TMemoryLibrary* TMainForm::MemoryLibrary() {
  const QStringList files = MemoryFiles();
  if (files.isEmpty()) {
    sources_.Memory.reset();
    return nullptr;
  }
  const std::string key = document_->FileName() + '\n' + std::to_string(CodePage()) + '\n' + TranslationLanguage();
  if (!sources_.Memory || key != sources_.MemoryKey) {
    sources_.Memory = std::make_unique<TMemoryLibrary>(TranslationLanguage(), CodePage());
    sources_.MemoryKey = key;
  }
  std::vector<std::string> names;
  for (const QString& name : files) names.push_back(FileNameBytes(name));
  sources_.Memory->SetFiles(names);
  return sources_.Memory.get();
}

void TMainForm::ChooseTranslationMemory() {
  if (document_->FileName().empty()) {
    statusBar()->showMessage(tr("No language file is loaded."), 5000);
    return;
  }
  QStringList notes;
  if (TMemoryLibrary* memory = MemoryLibrary()) {
    for (const TMemorySource& source : memory->Sources()) notes.append(SourceNote(source));
  }
  const auto chosen = questions_.ChooseMemoryFiles(MemoryFiles(), notes);
  if (!chosen) return;
  TWindowSettings().SetFileValue(kMemories, FileNameText(document_->FileName()), *chosen);
  QStringList unused;
  if (TMemoryLibrary* memory = MemoryLibrary()) {
    for (const TMemorySource& source : memory->Sources()) {
      if (source.Problem != TMemoryProblem::None) {
        unused.append(QFileInfo(FileNameText(source.Name)).fileName() + QStringLiteral(": ") + SourceNote(source));
      }
    }
  }
  if (!unused.isEmpty()) {
    ShowBox(tr("Some files of the translation memory are not used:") + u'\n' + unused.join(u'\n'),
            QStringLiteral("Glossmith"), QMessageBox::Warning);
  }
}

// Read once per language file and again after the setting changed (the
// list asks for every cell it paints); a file that cannot be read shows
// nothing and says so once in the debug pane.
const TReferenceTranslation* TMainForm::Reference() {
  const std::string& file = document_->FileName();
  if (sources_.ReferenceReadFor && *sources_.ReferenceReadFor == file) return sources_.Reference.get();
  sources_.ReferenceReadFor = file;
  const QStringList setting =
      file.empty() ? QStringList() : TWindowSettings().FileValue(kReferences, FileNameText(file)).toStringList();
  if (setting.size() != 2 || setting[0].isEmpty()) {
    sources_.Reference.reset();
    sources_.ReferenceKey.clear();
    return nullptr;
  }
  const std::string key = file + '\n' + setting.join(u'\n').toStdString();
  if (key != sources_.ReferenceKey) {
    sources_.ReferenceKey = key;
    sources_.Reference = std::make_unique<TReferenceTranslation>();
    try {
      if (!sources_.Reference->Load(FileNameBytes(setting[0]), setting[1].toInt())) sources_.Reference.reset();
    } catch (const EFileError& error) {
      DebugLog(std::string("Reference translation: ") + error.what());
      sources_.Reference.reset();
    }
  }
  return sources_.Reference.get();
}

QString TMainForm::ReferenceText(const std::string& original) {
  const TReferenceTranslation* reference = Reference();
  return reference ? QString::fromStdString(reference->TranslationOf(original, CodePage())) : QString();
}

QString TMainForm::ReferenceLine(const std::string& original) {
  const QString text = ReferenceText(original);
  if (text.isEmpty()) return QString();
  const std::string& tag = sources_.Reference->Language();
  const QString language = tag.empty() ? QFileInfo(FileNameText(sources_.Reference->FileName())).fileName()
                                       : QLocale::languageToString(QLocale(QString::fromStdString(tag)).language());
  return tr("%1: \u201C%2\u201D").arg(language, text);
}

void TMainForm::ChooseReference() {
  if (document_->FileName().empty()) {
    statusBar()->showMessage(tr("No language file is loaded."), 5000);
    return;
  }
  const QString languageFile = FileNameText(document_->FileName());
  const QStringList setting = TWindowSettings().FileValue(kReferences, languageFile).toStringList();
  const auto chosen =
      questions_.ChooseReference(setting.value(0), setting.size() == 2 ? setting[1].toInt() : CodePage());
  if (!chosen) return;
  TWindowSettings().SetFileValue(
      kReferences, languageFile,
      chosen->first.isEmpty() ? QStringList() : QStringList{chosen->first, QString::number(chosen->second)});
  sources_.ReferenceReadFor.reset();
  if (!chosen->first.isEmpty() && !Reference()) {
    ShowBox(tr("The reference translation %1 cannot be read.").arg(chosen->first), QStringLiteral("Glossmith"),
            QMessageBox::Warning);
  }
  TextsModel->SetReference([this](const std::string& original) { return ReferenceText(original); });
  ShowReferenceColumn();
}

}  // namespace glossmith

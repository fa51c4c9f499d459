// What the translator tells the window about a language file beyond its
// code page: the language of the translation (written on export), each kept
// per language file.
#include <QAction>
#include <QInputDialog>
#include <QStatusBar>

#include "main_form.h"
#include "message_box.h"
#include "translations/language_tag.h"
#include "window_settings.h"

namespace glossmith {

namespace {

const QString kLanguages = QStringLiteral("languages");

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
  TranslationLanguageAction = new QAction(this);
  TranslationLanguageAction->setObjectName(QStringLiteral("TranslationLanguageAction"));
  questions_.AskLanguage = [this](const QString& offered) { return AskLanguageBox(this, offered); };
  connect(TranslationLanguageAction, &QAction::triggered, this, &TMainForm::AskTranslationLanguage);
}

void TMainForm::RetranslateSourceCommands() {
  TranslationLanguageAction->setText(tr("Language of this translation..."));
  TranslationLanguageAction->setToolTip(tr("The language export writes into PO and XLIFF files."));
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
  if (!typed) return;
  const std::optional<std::string> tag = NormalLanguageTag(typed->toStdString());
  if (!tag) {
    ShowBox(tr("\u201C%1\u201D is not a BCP 47 language tag; one such as uk, pt-BR or zh-Hant names a language.")
                .arg(*typed),
            QStringLiteral("Glossmith"), QMessageBox::Warning);
    return;
  }
  TWindowSettings().SetFileValue(kLanguages, FileNameText(document_->FileName()), QString::fromStdString(*tag));
  statusBar()->showMessage(tr("This translation is in %1.").arg(QString::fromStdString(*tag)), 5000);
}

}  // namespace glossmith

// Export... and Import...: the translation as it stands in the window out to
// a PO or XLIFF file for translation tools, and their translations back in
// as one undoable step. The files are written and read, and the import
// planned, by the same code as glossmith-cli's export and import.
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/message_box.h"
#include "platform/code_pages.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/safe_save.h"
#include "preview/codepage.h"
#include "preview/exchange_export.h"
#include "preview/exchange_files.h"
#include "preview/reachable_texts.h"
#include "translations/import_plan.h"

namespace glossmith {

namespace {

const QString kPoFilter = QStringLiteral("PO files (*.po)");
const QString kXliffFilter = QStringLiteral("XLIFF files (*.xlf *.xliff)");

// A name typed without an extension gets the one of the filter chosen.
std::optional<QString> AskExportName(QWidget* parent, const QString& current) {
  QString filter = kPoFilter;
  QString chosen = QFileDialog::getSaveFileName(parent, QStringLiteral("Export translation"), current,
                                                kPoFilter + QStringLiteral(";;") + kXliffFilter, &filter);
  if (chosen.isEmpty()) return std::nullopt;
  if (QFileInfo(chosen).suffix().isEmpty())
    chosen += filter == kXliffFilter ? QStringLiteral(".xlf") : QStringLiteral(".po");
  return chosen;
}

std::optional<QString> AskImportName(QWidget* parent) {
  const QString chosen = QFileDialog::getOpenFileName(
      parent, QStringLiteral("Import translations"), QString(),
      QStringLiteral("PO or XLIFF files (*.po *.xlf *.xliff);;") + kPoFilter + QStringLiteral(";;") + kXliffFilter);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

// Text shown in a box goes through the display page; a character it lacks shows as '?'.
std::string DisplayBytes(const QString& text) {
  std::string bytes;
  for (const char32_t character : text.toUcs4()) {
    const QString one = QString::fromUcs4(&character, 1);
    const TEncoded encoded = EncodeText(DisplayCodePage(), one.toStdU16String());
    bytes += encoded.Unwritable ? std::string("?") : encoded.Bytes;
  }
  return bytes;
}

QString CodeOf(char32_t character) {
  return QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper();
}

QString PageName(int codePage) {
  const TCodePageInfo* info = FindCodePage(codePage);
  return info ? QString::fromLatin1(info->Label) : QString::number(codePage);
}

QString WhyRefused(const TImportRefusal& refusal, int codePage) {
  switch (refusal.Fault) {
    case TImportFault::LineBreak:
      return QStringLiteral("The translation has a line break.");
    case TImportFault::ControlCharacter:
      return QStringLiteral("The translation has a control character.");
    case TImportFault::Unwritable:
      return QStringLiteral("%1 cannot be written in %2.").arg(CodeOf(refusal.Character), PageName(codePage));
    case TImportFault::OuterBlank:
      return QStringLiteral("The translation begins or ends with a blank.");
    case TImportFault::TooLong:
      return QStringLiteral("The translation is longer than %1 characters.").arg(kMaxTypedTranslation);
    case TImportFault::OriginalUnwritable:
      return QStringLiteral("The original's %1 cannot be written in %2.")
          .arg(CodeOf(refusal.Character), PageName(codePage));
    case TImportFault::OriginalNotStorable:
      return QStringLiteral("No language file line can name this original.");
    case TImportFault::Conflict:
      return QStringLiteral("Line %1 gives this text another translation.").arg(refusal.OtherLine);
  }
  return QStringLiteral("Refused.");
}

QString UnreadableText(const EExchangeFormatError& error) {
  switch (error.Fault) {
    case TExchangeFault::PluralForms:
      return QStringLiteral("Line %1 has plural forms, which menus do not use.").arg(error.Line);
    case TExchangeFault::NotUtf8:
      return QStringLiteral("Line %1 is not UTF-8 text.").arg(error.Line);
    case TExchangeFault::UnsupportedCharset:
      return QStringLiteral("The file is in %1. Convert it to UTF-8 first.").arg(QString::fromStdString(error.Detail));
    default:
      return QStringLiteral("Line %1 is not valid PO or XLIFF.").arg(error.Line);
  }
}

void ThrowIfNotRegular(const std::string& fileName) {
  if (FileKindOf(fileName) == TFileKind::NotRegular) throw ENotRegularFileError(fileName);
}

}  // namespace

void TMainForm::CreateExchangeCommands() {
  ExportAction = new QAction(QStringLiteral("Export..."), this);
  ExportAction->setObjectName(QStringLiteral("ExportAction"));
  ExportAction->setToolTip(QStringLiteral("Write the translation to a PO or XLIFF file."));
  ImportAction = new QAction(QStringLiteral("Import..."), this);
  ImportAction->setObjectName(QStringLiteral("ImportAction"));
  ImportAction->setToolTip(QStringLiteral("Take translations from a PO or XLIFF file."));
  ChooseExportFile = [this](const QString& current) { return AskExportName(this, current); };
  ChooseImportFile = [this] { return AskImportName(this); };
  connect(ExportAction, &QAction::triggered, this, &TMainForm::ExportClick);
  connect(ImportAction, &QAction::triggered, this, &TMainForm::ImportClick);
}

void TMainForm::ExportClick() {
  if (!Document->IsOpen() || loadedMenusFile_.isEmpty()) {
    statusBar()->showMessage(QStringLiteral("Nothing to export: no files are loaded."), 5000);
    return;
  }
  const QString suggested = QFileInfo(FileNameText(Document->FileName())).completeBaseName() + QStringLiteral(".po");
  const auto chosen = ChooseExportFile(suggested);
  if (!chosen) return;
  const std::string fileName = FileNameBytes(*chosen);
  const std::vector<TExchangeMessage> messages = ExportMessages(*Menus, Document->Table(), CodePage());
  const std::string menuName = FileNameBytes(QFileInfo(loadedMenusFile_).fileName());
  try {
    ThrowIfNotRegular(fileName);
    SaveFileSafely(fileName, ExchangeFileText(ExchangeFormatOf(fileName, {}), menuName, CodePage(), messages));
  } catch (const EFileError& error) {
    ShowBox(FailureText(error), "Glossmith", QMessageBox::Critical);
    return;
  }
  statusBar()->showMessage(QStringLiteral("Texts exported to %1: %2.").arg(*chosen).arg(messages.size()), 5000);
}

void TMainForm::ImportClick() {
  if (!Document->IsOpen() || loadedMenusFile_.isEmpty()) {
    statusBar()->showMessage(QStringLiteral("Nothing to import into: no files are loaded."), 5000);
    return;
  }
  const auto chosen = ChooseImportFile();
  if (!chosen) return;
  const std::string fileName = FileNameBytes(*chosen);
  std::vector<TExchangeMessage> messages;
  try {
    ThrowIfNotRegular(fileName);
    messages = ReadExchangeFile(fileName, ReadFileBytes(fileName));
  } catch (const EFileError& error) {
    ShowBox(FailureText(error), "Glossmith", QMessageBox::Critical);
    return;
  } catch (const EExchangeFormatError& error) {
    ShowBox(DisplayBytes(QStringLiteral("%1 cannot be imported. %2").arg(*chosen, UnreadableText(error))), "Glossmith",
            QMessageBox::Critical);
    return;
  }
  const int page = CodePage();
  const TImportPlan plan = PlanImport(Document->Table(), messages, {page, false, false, ReachableTexts(*Menus)});
  if (!plan.Refusals.empty()) {
    QString text =
        QStringLiteral("Nothing was imported from %1. These messages are refused:").arg(QFileInfo(*chosen).fileName());
    for (const TImportRefusal& refusal : plan.Refusals) {
      text += QStringLiteral("\r\nLine %1: \"%2\". %3")
                  .arg(refusal.Line)
                  .arg(QString::fromStdString(refusal.Original), WhyRefused(refusal, page));
    }
    ShowBox(DisplayBytes(text), "Glossmith", QMessageBox::Warning);
    return;
  }
  std::vector<TNetChange> changes;
  for (const TImportChange& change : plan.Changes) {
    changes.push_back({change.Original, change.Translation.value_or(std::string())});
  }
  if (!Document->ApplyChanges(QStringLiteral("Import %1").arg(QFileInfo(*chosen).fileName()), changes)) {
    statusBar()->showMessage(QStringLiteral("Import changed nothing: the translation already agrees."), 5000);
    return;
  }
  statusBar()->showMessage(QStringLiteral("Lines changed by the import: %1.").arg(changes.size()), 5000);
}

}  // namespace glossmith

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

#include "definitions/reachable_texts.h"
#include "exchange/exchange_export.h"
#include "exchange/exchange_files.h"
#include "exchange/import_plan.h"
#include "main_form.h"
#include "message_box.h"
#include "messages/error_texts.h"
#include "platform/code_pages.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/safe_save.h"

namespace glossmith {

namespace {

// Runs both directions between the open translation and an exchange file, each as one straight
// pass that stops at the first obstacle. CreateExchangeCommands must come first, because the click
// handlers call the file choosers in questions_ without checking them. An export turns the menus
// and the document's table into messages, builds the file text from them and saves it; an import
// reads messages, plans them against that same table and applies the plan only if nothing is
// refused. Failures and refusals open a message box, while results and the nothing-loaded case
// show in the status bar for five seconds.
QString PoFilter() { return TMainForm::tr("PO files (*.po)"); }
QString XliffFilter() { return TMainForm::tr("XLIFF files (*.xlf *.xliff)"); }
QString Xliff2Filter() { return TMainForm::tr("XLIFF 2.0 files (*.xlf *.xliff)"); }

// A name typed without an extension gets the one of the filter chosen; an
// XLIFF name is written in the version of the filter chosen, 1.2 unless 2.0.
std::optional<TExportTarget> AskExportName(QWidget* parent, const QString& current) {
  // Works in both directions: it preselects the PO filter, and the dialog writes the filter in use
  // back into it. The comparisons below rely on that text being exactly what the filter functions
  // return.
  QString filter = PoFilter();
  QString chosen = QFileDialog::getSaveFileName(
      parent, TMainForm::tr("Export translation"), current,
      PoFilter() + QStringLiteral(";;") + XliffFilter() + QStringLiteral(";;") + Xliff2Filter(), &filter);
  if (chosen.isEmpty()) return std::nullopt;
  // Any suffix counts, so "german" under an XLIFF filter becomes "german.xlf", while "german.v2"
  // already has the suffix "v2" and stays as typed.
  if (QFileInfo(chosen).suffix().isEmpty())
    chosen += filter == PoFilter() ? QStringLiteral(".po") : QStringLiteral(".xlf");
  // The name decides the format, with no content to go by; the filter only raises XLIFF to 2.0. A
  // name not recognised as XLIFF keeps its format under any filter.
  TExchangeFormat format = ExchangeFormatOf(FileNameBytes(chosen), {});
  if (format == TExchangeFormat::Xliff && filter == Xliff2Filter()) format = TExchangeFormat::Xliff2;
  return TExportTarget{chosen, format};
}

std::optional<QString> AskImportName(QWidget* parent) {
  // Only the name is returned, not the filter picked, so the reader has to tell the format from
  // the name and the bytes. A cancelled dialog gives an empty name, which becomes nullopt.
  const QString chosen =
      QFileDialog::getOpenFileName(parent, TMainForm::tr("Import translations"), QString(),
                                   TMainForm::tr("PO or XLIFF files (*.po *.xlf *.xliff)") + QStringLiteral(";;") +
                                       PoFilter() + QStringLiteral(";;") + XliffFilter());
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

// Called inside the try blocks before the file is read or written. Only the NotRegular kind is
// stopped here; other kinds go on to the read or save that follows.
void ThrowIfNotRegular(const std::string& fileName) {
  if (FileKindOf(fileName) == TFileKind::NotRegular) throw ENotRegularFileError(fileName);
}

}  // namespace

void TMainForm::CreateExchangeCommands() {
  actions_.ExportAction = new QAction(this);
  actions_.ExportAction->setObjectName(QStringLiteral("ExportAction"));
  actions_.ImportAction = new QAction(this);
  actions_.ImportAction->setObjectName(QStringLiteral("ImportAction"));
  questions_.ChooseExportFile = [this](const QString& current) { return AskExportName(this, current); };
  questions_.ChooseImportFile = [this] { return AskImportName(this); };
  connect(actions_.ExportAction, &QAction::triggered, this, &TMainForm::ExportClick);
  connect(actions_.ImportAction, &QAction::triggered, this, &TMainForm::ImportClick);
}

void TMainForm::ExportClick() {
  if (!document_->IsOpen() || load_.MenusFile.isEmpty()) {
    statusBar()->showMessage(tr("Nothing to export: no files are loaded."), 5000);
    return;
  }
  // Only the last extension is dropped: "german.v2.txt" suggests "german.v2.po". The suggestion
  // carries no folder.
  const QString suggested = QFileInfo(FileNameText(document_->FileName())).completeBaseName() + QStringLiteral(".po");
  const std::optional<TExportTarget> target = questions_.ChooseExportFile(suggested);
  if (!target) return;
  const std::string fileName = FileNameBytes(target->File);
  const std::vector<TExchangeMessage> messages = ExportMessages(*menus_, document_->Table(), CodePage());
  const std::string menuName = FileNameBytes(QFileInfo(load_.MenusFile).fileName());
  try {
    ThrowIfNotRegular(fileName);
    // The whole text is built before the save is entered, so a text that cannot be written throws
    // while the target file is still untouched.
    SaveFileSafely(fileName, ExchangeFileText(target->Format, menuName, CodePage(), messages, TranslationLanguage()));
  } catch (const EFileError& error) {
    ShowBox(FailureMessage(error), QStringLiteral("Glossmith"), QMessageBox::Critical);
    return;
  } catch (const EUnwritableTextError& error) {
    ShowBox(tr("Nothing was exported to %1: the text \u201C%2\u201D holds the control character %3, which an XLIFF "
               "file cannot hold.")
                .arg(target->File, QString::fromStdString(EUnwritableTextError::Visible(error.Text)),
                     QString::fromStdString(EUnwritableTextError::CodePointName(error.Character))),
            QStringLiteral("Glossmith"), QMessageBox::Critical);
    return;
  }
  statusBar()->showMessage(
      tr("%n text(s) exported to %1.", nullptr, static_cast<int>(messages.size())).arg(target->File), 5000);
}

void TMainForm::ImportClick() {
  if (!document_->IsOpen() || load_.MenusFile.isEmpty()) {
    statusBar()->showMessage(tr("Nothing to import into: no files are loaded."), 5000);
    return;
  }
  const auto chosen = questions_.ChooseImportFile();
  if (!chosen) return;
  const std::string fileName = FileNameBytes(*chosen);
  std::vector<TExchangeMessage> messages;
  try {
    ThrowIfNotRegular(fileName);
    messages = ReadExchangeFile(fileName, ReadFileBytes(fileName));
  } catch (const EFileError& error) {
    ShowBox(FailureMessage(error), QStringLiteral("Glossmith"), QMessageBox::Critical);
    return;
  } catch (const EExchangeFormatError& error) {
    ShowBox(tr("%1 cannot be imported. %2").arg(*chosen, ExchangeFaultText(error)), QStringLiteral("Glossmith"),
            QMessageBox::Critical);
    return;
  }
  const int page = CodePage();
  // Planning only compares the messages with the table as it is now; the document stays unchanged
  // until ApplyChanges, so returning on refusals needs no rollback.
  const TImportPlan plan = PlanImport(document_->Table(), messages, {page, false, false, ReachableTexts(*menus_)});
  // All or nothing: a single refused message among 200 keeps the other 199 out too, and the box
  // lists every refusal.
  if (!plan.Refusals.empty()) {
    QString text = tr("Nothing was imported from %1. These messages are refused:").arg(QFileInfo(*chosen).fileName());
    for (const TImportRefusal& refusal : plan.Refusals) {
      // The line number is filled in first, then both texts in one call, so a "%1" inside an
      // original is shown as it is and not taken for a placeholder.
      text += u'\n' + tr("Line %1: \u201C%2\u201D. %3")
                          .arg(refusal.Line)
                          .arg(QString::fromStdString(refusal.Original), ImportRefusalText(refusal, page));
    }
    ShowBox(text, QStringLiteral("Glossmith"), QMessageBox::Warning);
    return;
  }
  std::vector<TNetChange> changes;
  for (const TImportChange& change : plan.Changes) {
    // A change without a translation is handed on as an empty string.
    changes.push_back({change.Original, change.Translation.value_or(std::string())});
  }
  // One call for the whole list keeps the import a single undo step, labelled with the file name.
  // False means that no change came of it.
  if (!document_->ApplyChanges(tr("Import %1").arg(QFileInfo(*chosen).fileName()), changes)) {
    statusBar()->showMessage(tr("Import changed nothing: the translation already agrees."), 5000);
    return;
  }
  statusBar()->showMessage(tr("%n line(s) changed by the import.", nullptr, static_cast<int>(changes.size())), 5000);
}

}  // namespace glossmith

// The window's side of the recovery journal: the banner that stays while
// answers are not being kept, the restore of a run that ended unsaved, and
// the questions asked before work or a waiting journal could be lost.
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include "document/document_journal.h"
#include "main_form.h"
#include "message_box.h"
#include "platform/code_page_display.h"

namespace glossmith {

namespace {

// Connects the document's recovery journal with the user through questions, warnings and the
// restore itself. RecoverUnsavedWork lets the user pick a waiting journal, puts its file names
// into the edits and leaves its path in load_.PendingJournal while LoadFiles runs. OfferRecovery
// hands that path to the document when it has no recoverable changes of its own, asks whether to
// restore, and passes the outcome to ReportRestore. The questions go through questions_, which has
// to be filled before they are asked. The yes/no box here takes No for Enter, Escape and closing,
// so going ahead needs a deliberate Yes.
bool AskYesNo(QWidget* parent, const QString& text, const QString& detail) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Glossmith"), text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setInformativeText(detail);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace

void TMainForm::CreateJournalQuestions() {
  questions_.AskSaveDespiteNul = [this](const QString& fileName, int line, qulonglong bytes) {
    return AskYesNo(this, tr("Reading %1 stopped at a NUL byte in line %2. Save anyway?").arg(fileName).arg(line),
                    tr("Saving writes the lines read alone: the %n byte(s) from the NUL byte on are lost.", nullptr,
                       static_cast<int>(bytes)));
  };
  questions_.AskReplaceWaitingJournal = [this](const QString& fileName, int count) {
    return AskYesNo(this,
                    tr("%n unsaved answer(s) kept after a crash are waiting for %1. Replace the file and delete them?",
                       nullptr, count)
                        .arg(fileName),
                    tr("Load the file to restore them instead."));
  };
  // Returns an index into the rows it was given, which the caller uses as an index into its own
  // journal list.
  questions_.ChooseJournal = [this](const QStringList& journals) -> std::optional<int> {
    bool ok = false;
    const QString chosen = QInputDialog::getItem(
        this, tr("Recover unsaved work"), tr("Unsaved work waiting in the recovery folder:"), journals, 0, false, &ok);
    // Cancelling has to be told by this flag: the dialog still returns a text then, the initial
    // row, which would otherwise pick journal 0.
    if (!ok) return std::nullopt;
    return static_cast<int>(journals.indexOf(chosen));
  };
  questions_.AskMergeIntoEmpty = [this](const QString& fileName) {
    // Cancel is the default button, and any result other than Yes counts as a refusal to merge.
    return QMessageBox::warning(this, QStringLiteral("Glossmith"),
                                tr("%1 is empty on disk now. Merge your changes into the empty file?").arg(fileName),
                                QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Yes;
  };
}

// Stays until the journal holds every answer again; no status message can
// cover it.
void TMainForm::ShowJournalState() {
  const QString problem = document_->JournalProblem();
  status_.JournalBanner->setText(problem.isEmpty()
                                     ? QString()
                                     : tr("Answers are not being kept for recovery: %1 Glossmith keeps trying; save to "
                                          "be safe.")
                                           .arg(problem));
  // Text, visibility and title all follow from whether the problem is empty, so this has to run
  // again whenever the journal's state changes, also to take the banner away.
  status_.JournalBanner->setVisible(!problem.isEmpty());
  UpdateTitle();
}

// Begins with a space so that it can be appended directly to a title; it is empty while the
// journal has no problem.
QString TMainForm::JournalTitleMark() const {
  return document_->JournalProblem().isEmpty() ? QString() : tr(" (answers not kept for recovery)");
}

// The two conditions are independent: a file that was cut short and also has hard links brings up
// both boxes, one after the other.
void TMainForm::WarnAboutLoadedFile() {
  const QString name = Files->LanguageFileEdit->text();
  if (const auto& cut = document_->CutAtNul()) {
    ShowBox(tr("Reading %1 stopped at a NUL byte in line %2: the %n byte(s) from it on were not read.", nullptr,
               static_cast<int>(cut->BytesNotRead))
                .arg(name)
                .arg(cut->Line),
            tr("Warning"), QMessageBox::Warning);
  }
  // The count includes the name being loaded, so 1 means there is no other name and nothing to
  // warn about.
  if (document_->FileLinks() > 1) {
    ShowBox(tr("%1 has %2 names (hard links). Saving gives this name a file of its own; the other names keep the "
               "file as it is now.")
                .arg(name)
                .arg(document_->FileLinks()),
            tr("Warning"), QMessageBox::Warning);
  }
}

// True at once for a file that was read to its end; otherwise the user's answer decides, and false
// means the save must not go ahead.
bool TMainForm::MaySaveDespiteNul() {
  const auto& cut = document_->CutAtNul();
  if (!cut) return true;
  return questions_.AskSaveDespiteNul(QFileInfo(FileNameText(document_->FileName())).fileName(), cut->Line,
                                      cut->BytesNotRead);
}

void TMainForm::OfferRecovery() {
  // No journal of its own: one left under another name may belong here.
  if (document_->RecoverableChanges() == 0) document_->AdoptWaitingJournal(load_.PendingJournal);
  const QString fileName =
      document_->FileName().empty() ? tr("the translation without a file") : FileNameText(document_->FileName());
  // Reported before the count is looked at, since an unreadable journal may leave nothing to
  // restore and the return below would then hide where it was put.
  if (const QString& aside = document_->UnreadableJournalKeptAt(); !aside.isEmpty()) {
    ShowBox(
        tr("The answers kept for %1 after a crash could not be read. They were put aside as %2.").arg(fileName, aside),
        QStringLiteral("Glossmith"), QMessageBox::Warning);
  }
  // Taken after the adoption above, so it includes answers from an adopted journal, and before the
  // restore, so the report can state how many there were.
  const size_t count = document_->RecoverableChanges();
  if (count == 0) return;
  // Declining is final for these answers: they are discarded, not kept for a later offer.
  if (!questions_.AskRestore(fileName, static_cast<int>(count))) {
    document_->DiscardRecoverable();
    return;
  }
  ReportRestore(document_->RestoreChanges(), count);
}

void TMainForm::RecoverUnsavedWork() {
  const std::vector<TWaitingJournal> journals = WaitingJournals();
  if (journals.empty()) {
    ShowBox(tr("No unsaved work is waiting in the recovery folder."), QStringLiteral("Glossmith"),
            QMessageBox::Information);
    return;
  }
  QStringList rows;
  // Rows are added in the order of the journals, one for each, so that a row's index finds its
  // journal again.
  for (const TWaitingJournal& journal : journals) {
    const QString file = journal.Header.LanguageFile.empty()
                             ? tr("(no file yet; menus: %1)").arg(FileNameText(journal.Header.MenuFile))
                             : FileNameText(journal.Header.LanguageFile);
    rows << tr("%1 — %2 — %n answer(s)", nullptr, static_cast<int>(journal.Records))
                .arg(file, QLocale().toString(journal.Modified, QLocale::ShortFormat));
  }
  const std::optional<int> chosen = questions_.ChooseJournal(rows);
  // The range check also covers the -1 that a text not found in the list gives, before the value
  // is cast to an unsigned index.
  if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(journals.size())) return;
  const TWaitingJournal& journal = journals[static_cast<size_t>(*chosen)];
  // Comes before the edits are touched, so backing out here leaves the file names in the window as
  // they were.
  if (!ResolveUnsavedChanges(questions_.AskSaveBeforeLoad)) return;
  if (!journal.Header.MenuFile.empty()) Files->MenusFileEdit->setText(FileNameText(journal.Header.MenuFile));
  // Set even when empty, unlike the menu file: a journal of a translation without a file must not
  // be loaded against the language file named before.
  Files->LanguageFileEdit->setText(FileNameText(journal.Header.LanguageFile));
  // Has to be set before the load, as it is how OfferRecovery learns which journal was chosen, and
  // is cleared afterwards so that a later ordinary load does not adopt it.
  load_.PendingJournal = journal.Path;
  Guarded([this] { LoadFiles(); });
  load_.PendingJournal.clear();
}

void TMainForm::ReportRestore(const TRestoreResult& result, size_t count) {
  const QString fileName = QFileInfo(FileNameText(document_->FileName())).fileName();
  if (!result.Failure.isEmpty()) {
    ShowBox(tr("The restore stopped: %1 What was restored stays; nothing was saved.").arg(result.Failure),
            QStringLiteral("Glossmith"), QMessageBox::Critical);
  }
  // Nothing merged means no text needs naming, so a short status message is enough; any merge gets
  // a box that lists the texts.
  if (result.Merged.empty()) {
    statusBar()->showMessage(tr("%n answer(s) restored.", nullptr, static_cast<int>(count)), 5000);
    return;
  }
  QStringList merged;
  for (const std::string& original : result.Merged) merged << ToDisplay(original);
  // A changed file takes precedence as the reason. Otherwise FirstUnfit names where line-for-line
  // replay ended: with 9 the text reads "From answer 9 on".
  const QString why =
      result.FileChanged
          ? tr("%1 changed since the answers were made, so they were merged with it original by original.")
                .arg(fileName)
          : tr("From answer %1 on, the lines the answers name are not what they were, so those answers were merged "
               "original by original.")
                .arg(result.FirstUnfit);
  // The arguments are filled into the first sentence alone; the reason is appended already
  // complete, so a percent sign in its file name is not read as a placeholder.
  ShowBox(
      tr("%n answer(s) restored line for line; these texts were merged: %1", nullptr, static_cast<int>(result.Replayed))
              .arg(merged.join(QStringLiteral(", "))) +
          QStringLiteral("\n\n") + why + QLatin1Char(' ') + tr("Undo takes the merge back."),
      QStringLiteral("Glossmith"), QMessageBox::Information);
}

}  // namespace glossmith

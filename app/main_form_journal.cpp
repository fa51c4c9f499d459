// The window's side of the recovery journal: the banner that stays while
// answers are not being kept, the restore of a run that ended unsaved, and
// the questions asked before work or a waiting journal could be lost.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include "main_form.h"
#include "message_box.h"
#include "preview/codepage.h"

namespace glossmith {

namespace {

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
  questions_.AskMergeIntoEmpty = [this](const QString& fileName) {
    return QMessageBox::warning(this, QStringLiteral("Glossmith"),
                                tr("%1 is empty on disk now. Merge your changes into the empty file?").arg(fileName),
                                QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Yes;
  };
}

// Stays until the journal holds every answer again; no status message can
// cover it.
void TMainForm::ShowJournalState() {
  const QString problem = document_->JournalProblem();
  JournalBanner->setText(problem.isEmpty()
                             ? QString()
                             : tr("Answers are not being kept for recovery: %1 Glossmith keeps trying; save to "
                                  "be safe.")
                                   .arg(problem));
  JournalBanner->setVisible(!problem.isEmpty());
  UpdateTitle();
}

QString TMainForm::JournalTitleMark() const {
  return document_->JournalProblem().isEmpty() ? QString() : tr(" (answers not kept for recovery)");
}

void TMainForm::WarnAboutLoadedFile() {
  const QString name = LanguageFileEdit->text();
  if (const auto& cut = document_->CutAtNul()) {
    ShowBox(tr("Reading %1 stopped at a NUL byte in line %2: the %n byte(s) from it on were not read.", nullptr,
               static_cast<int>(cut->BytesNotRead))
                .arg(name)
                .arg(cut->Line),
            tr("Warning"), QMessageBox::Warning);
  }
  if (document_->FileLinks() > 1) {
    ShowBox(tr("%1 has %2 names (hard links). Saving gives this name a file of its own; the other names keep the "
               "file as it is now.")
                .arg(name)
                .arg(document_->FileLinks()),
            tr("Warning"), QMessageBox::Warning);
  }
}

bool TMainForm::MaySaveDespiteNul() {
  const auto& cut = document_->CutAtNul();
  if (!cut) return true;
  return questions_.AskSaveDespiteNul(QFileInfo(FileNameText(document_->FileName())).fileName(), cut->Line,
                                      cut->BytesNotRead);
}

void TMainForm::OfferRecovery() {
  const QString fileName = FileNameText(document_->FileName());
  if (const QString& aside = document_->UnreadableJournalKeptAt(); !aside.isEmpty()) {
    ShowBox(
        tr("The answers kept for %1 after a crash could not be read. They were put aside as %2.").arg(fileName, aside),
        QStringLiteral("Glossmith"), QMessageBox::Warning);
  }
  const size_t count = document_->RecoverableChanges();
  if (count == 0) return;
  if (!questions_.AskRestore(fileName, static_cast<int>(count))) {
    document_->DiscardRecoverable();
    return;
  }
  ReportRestore(document_->RestoreChanges(), count);
}

void TMainForm::ReportRestore(const TRestoreResult& result, size_t count) {
  const QString fileName = QFileInfo(FileNameText(document_->FileName())).fileName();
  if (!result.Failure.isEmpty()) {
    ShowBox(tr("The restore stopped: %1 What was restored stays; nothing was saved.").arg(result.Failure),
            QStringLiteral("Glossmith"), QMessageBox::Critical);
  }
  if (result.Merged.empty()) {
    statusBar()->showMessage(tr("%n answer(s) restored.", nullptr, static_cast<int>(count)), 5000);
    return;
  }
  QStringList merged;
  for (const std::string& original : result.Merged) merged << ToDisplay(original);
  const QString why =
      result.FileChanged
          ? tr("%1 changed since the answers were made, so they were merged with it original by original.")
                .arg(fileName)
          : tr("From answer %1 on, the lines the answers name are not what they were, so those answers were merged "
               "original by original.")
                .arg(result.FirstUnfit);
  ShowBox(
      tr("%n answer(s) restored line for line; these texts were merged: %1", nullptr, static_cast<int>(result.Replayed))
              .arg(merged.join(QStringLiteral(", "))) +
          QStringLiteral("\n\n") + why + QLatin1Char(' ') + tr("Undo takes the merge back."),
      QStringLiteral("Glossmith"), QMessageBox::Information);
}

}  // namespace glossmith

#include "translation_document.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <functional>

#include "document_journal.h"
#include "messages/error_texts.h"
#include "platform/code_page_display.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "translations/content_hash.h"

namespace glossmith {

// One step of the history: redo() puts its lines in, the first time too,
// undo() takes them out; each is journaled, then announced.
class TTableCommand : public QUndoCommand {
 public:
  TTableCommand(TTranslationDocument& document, const QString& text, std::vector<TTableEdit> edits,
                std::optional<std::string> original, std::string shownBefore)
      : QUndoCommand(text),
        document_(document),
        original_(std::move(original)),
        shownBefore_(std::move(shownBefore)),
        edits_(std::move(edits)) {}

  // The first redo() is the step being pushed: its edits are in the table already.
  void redo() override {
    if (redone_ > 0) {
      for (const TTableEdit& edit : edits_) document_.table_.ReapplyEdit(edit);
    }
    document_.Commit(redone_++ ? "redo" : kind_, edits_, original_, shownAfter_);
  }

  void undo() override {
    std::vector<TTableEdit> reversed;
    for (auto edit = edits_.rbegin(); edit != edits_.rend(); ++edit) {
      document_.table_.RevertEdit(*edit);
      reversed.push_back({edit->Index, edit->After, edit->Before});
    }
    document_.Commit("undo", reversed, original_, shownBefore_);
  }

  void SetKind(const char* kind) { kind_ = kind; }
  // What the original's items show after the step: the answer itself, so a
  // removal shows the original even where a later line for it remains (it
  // shows from the next refresh on).
  void SetShownAfter(std::string shown) { shownAfter_ = std::move(shown); }

 private:
  TTranslationDocument& document_;
  std::optional<std::string> original_;  // the menu text to show anew; none: any may change
  std::string shownBefore_;
  std::string shownAfter_;
  std::vector<TTableEdit> edits_;
  const char* kind_ = "answer";
  int redone_ = 0;
};

namespace {
constexpr int kJournalRetryMs = 5000;
}

TTranslationDocument::TTranslationDocument(QObject* parent) : QObject(parent), history_(new QUndoStack(this)) {
  connect(&watch_, &TDiskWatch::Changed, this, &TTranslationDocument::ChangedOnDisk);
  journalRetry_.setInterval(kJournalRetryMs);
  connect(&journalRetry_, &QTimer::timeout, this, &TTranslationDocument::RetryJournal);
  // Back at the saved state (by undo): nothing is left to recover.
  connect(history_, &QUndoStack::cleanChanged, this, [this](bool clean) {
    if (clean && journal_ && !replaying_ && !startingOver_) {
      const bool wasKept = journal_->Problem().isEmpty();
      journal_->Remove();
      NoteJournalState(wasKept);
    }
  });
  connect(history_, &QUndoStack::canUndoChanged, this, &TTranslationDocument::CanUndoChanged);
  connect(history_, &QUndoStack::canRedoChanged, this, &TTranslationDocument::CanRedoChanged);
  connect(history_, &QUndoStack::cleanChanged, this, &TTranslationDocument::SavedChanged);
}

TTranslationDocument::~TTranslationDocument() {
  // The steps refer to this document; they go before it does.
  history_->disconnect(this);
  history_->clear();
}

bool TTranslationDocument::IsModified() const { return !history_->isClean(); }

void TTranslationDocument::SetCodePage(int number) {
  table_.SetCodePage(number);
  asRead_.SetCodePage(number);
}

// Our own inode lock steps aside meanwhile: another name of our own file
// (a hard link) is ours too, not another window's.
std::unique_ptr<TDocumentJournal> TTranslationDocument::LockOther(const std::string& canonical) {
  if (journal_) journal_->ReleaseIdentity();
  try {
    auto journal = std::make_unique<TDocumentJournal>(canonical, menuFile_);
    if (journal_) journal_->FileReplaced();
    return journal;
  } catch (...) {
    if (journal_) journal_->FileReplaced();
    throw;
  }
}

void TTranslationDocument::SetMenuFile(const std::string& menuFile) {
  menuFile_ = menuFile;
  if (journal_) journal_->SetMenuFile(menuFile);
}

void TTranslationDocument::Open(const std::string& fileName) {
  // Known by its canonical name, read by the name given, which errors repeat.
  const std::string canonical = CanonicalFileName(fileName);
  // Locked first: another window working on the file keeps it to itself.
  // Reading our own file again keeps our lock and journal.
  std::unique_ptr<TDocumentJournal> journal;
  if (!journal_ || canonical != fileName_) journal = LockOther(canonical);
  try {
    ReadFile(fileName);
  } catch (...) {
    // The document stays as it was, its locks too.
    journal.reset();
    if (journal_) journal_->FileReplaced();
    throw;
  }
  const bool wasKept = JournalProblem().isEmpty();
  if (journal_) journal_->Remove();  // the work before was saved or given up
  if (journal) journal_ = std::move(journal);
  fileName_ = canonical;
  open_ = true;
  StartHistory();
  NoteJournalState(wasKept);
  emit TableReplaced();
}

void TTranslationDocument::ReadFile(const std::string& fileName) {
  TTranslationTable read;
  read.SetCodePage(CodePage());
  const bool exists = read.LoadTranslations(fileName);
  const std::string bytes = exists ? ReadFileBytes(fileName) : std::string();
  read.NormalizeTranslations();
  table_ = read;
  asRead_ = std::move(read);
  watch_.Watch(CanonicalFileName(fileName), bytes, exists);
  asReadHash_ = Sha256Hex(bytes);
}

void TTranslationDocument::StartNameless() {
  Close();
  journal_ = TDocumentJournal::ForNameless(menuFile_);
  open_ = true;
  NoteJournalState(true);
  emit TableReplaced();
}

void TTranslationDocument::Close() {
  const bool wasKept = JournalProblem().isEmpty();
  if (journal_) journal_->Remove();
  journal_.reset();
  NoteJournalState(wasKept);
  watch_.Stop();
  const int page = CodePage();
  table_ = TTranslationTable();
  asRead_ = TTranslationTable();
  SetCodePage(page);
  fileName_.clear();
  asReadHash_ = Sha256Hex(std::string());  // a nameless translation starts from no file
  open_ = false;
  StartHistory();
  emit TableReplaced();
}

void TTranslationDocument::Undo() { history_->undo(); }
void TTranslationDocument::Redo() { history_->redo(); }

TAnswerOutcome TTranslationDocument::Answer(const std::string& original, const std::string& shown,
                                            const TAnswer& answer) {
  const TAnswerOutcome outcome = OutcomeOf(answer, shown);
  if (outcome != TAnswerOutcome::Answered) return outcome;
  if (!IsOpen()) StartNameless();
  Answer(original, answer);
  return outcome;
}

bool TTranslationDocument::Answer(const std::string& original, const TAnswer& answer) {
  const std::optional<std::string> given = TranslationOf(answer, original);
  if (!given) return false;
  const std::string translation = *given;
  return Push(
      ToDisplay(original), "answer",
      [original, translation](TTranslationTable& table) {
        TTableEdit edit = table.ChangeTranslation(original, translation);
        if (edit.ChangesNothing()) return std::vector<TTableEdit>{};
        return std::vector<TTableEdit>{edit};
      },
      original, translation);
}

bool TTranslationDocument::Push(const QString& text, const char* kind, TTableChange change,
                                std::optional<std::string> original, std::string shown) {
  std::string shownBefore = original ? table_.GetTranslation(*original) : std::string();
  // Made once, on the table: a step that changes nothing is no step (pushed,
  // it would drop the steps undone before it, which Redo still offers); one
  // that does is pushed as made, and its first redo() only commits it.
  std::vector<TTableEdit> edits = change(table_);
  if (edits.empty()) return false;
  auto* command = new TTableCommand(*this, text, std::move(edits), std::move(original), std::move(shownBefore));
  command->SetKind(kind);
  command->SetShownAfter(std::move(shown));
  history_->push(command);
  return true;
}

// An empty history left unsaved stays unsaved through clear(): it counts as
// saved again here. What the journal holds is not this history's to remove.
void TTranslationDocument::StartHistory() {
  startingOver_ = true;
  history_->clear();
  history_->setClean();
  startingOver_ = false;
}

void TTranslationDocument::AddLines(const std::vector<std::string>& lines) {
  Push(
      tr("Keep translations"), "keep",
      [lines](TTranslationTable& table) {
        std::vector<TTableEdit> edits;
        for (const std::string& line : lines) {
          TTableEdit edit{table.Translations().Count(), std::nullopt, line};
          table.ReapplyEdit(edit);
          edits.push_back(std::move(edit));
        }
        return edits;
      },
      std::nullopt);
}

bool TTranslationDocument::ApplyChanges(const QString& what, const std::vector<TNetChange>& changes) {
  return Push(
      what, "bulk", [changes](TTranslationTable& table) { return ApplyNetChanges(table, changes); }, std::nullopt);
}

bool TTranslationDocument::RemoveLines(const QString& what, std::vector<int> lines) {
  // From the last line up, so that each index still names its line; undo
  // puts them back in the reverse order, from the first line down.
  std::sort(lines.begin(), lines.end(), std::greater<>());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return Push(
      what, "remove",
      [lines](TTranslationTable& table) {
        std::vector<TTableEdit> edits;
        for (const int line : lines) {
          if (line < 0 || line >= table.Translations().Count()) continue;
          TTableEdit edit{line, table.Translations()[line], std::nullopt};
          table.ReapplyEdit(edit);
          edits.push_back(std::move(edit));
        }
        return edits;
      },
      std::nullopt);
}

void TTranslationDocument::Commit(const char* kind, const std::vector<TTableEdit>& edits,
                                  const std::optional<std::string>& original, const std::string& shown) {
  if (edits.empty()) return;
  if (journal_ && !replaying_) {
    const bool wasKept = journal_->Problem().isEmpty();
    journal_->Record(kind, edits, asReadHash_);
    NoteJournalState(wasKept);
  }
  if (original) {
    emit TranslationChanged(*original, shown);
  } else {
    emit TableReplaced();
  }
}

// Under the name it was opened by, even should that have become a link
// since: the safe save keeps the link and replaces the file it names.
void TTranslationDocument::Save() {
  table_.SaveTranslations(fileName_);
  BecomeSaved();
}

void TTranslationDocument::SaveAs(const std::string& name) {
  if (name == fileName_) return Save();
  const std::string fileName = CanonicalFileName(name);
  const bool renamed = fileName != fileName_;
  // A new name is locked before anything is written there.
  std::unique_ptr<TDocumentJournal> journal = renamed ? LockOther(fileName) : nullptr;
  try {
    table_.SaveTranslations(fileName);
  } catch (...) {
    journal.reset();
    if (journal_ && renamed) journal_->FileReplaced();
    throw;
  }
  if (renamed) {
    if (journal_) journal_->Remove();
    journal_ = std::move(journal);
    fileName_ = fileName;
  }
  BecomeSaved();
}

// What was written is now what the file holds: the base of the next merge.
void TTranslationDocument::BecomeSaved() {
  const std::string bytes = table_.FileText();
  asRead_ = table_;
  asReadHash_ = Sha256Hex(bytes);
  watch_.Watch(fileName_, bytes);
  const bool wasKept = JournalProblem().isEmpty();
  if (journal_) {
    journal_->Remove();
    journal_->FileReplaced();  // a safe save gives the file a new inode
  }
  history_->setClean();
  NoteJournalState(wasKept);
}

size_t TTranslationDocument::MergeWithDisk() {
  const std::vector<TNetChange> mine = NetChanges(asRead_, table_);
  ReadFile(fileName_);
  const std::vector<TTableEdit> edits = ApplyNetChanges(table_, mine);
  StartHistoryUnsaved("merge", edits);
  return mine.size();
}

// The history begins at the state just reached, which is not on disk yet.
void TTranslationDocument::StartHistoryUnsaved(const char* kind, const std::vector<TTableEdit>& edits) {
  StartHistory();
  // A new journal, from the file as just read; the old one stays until the
  // new one replaces it whole.
  if (journal_) {
    const bool wasKept = journal_->Problem().isEmpty();
    std::vector<TJournalRecord> records;
    if (!edits.empty()) records.push_back(TJournalRecord{kind, edits});
    journal_->Restart(asReadHash_, std::move(records));
    NoteJournalState(wasKept);
  }
  if (!edits.empty()) history_->resetClean();
  emit TableReplaced();
}

QString TTranslationDocument::JournalProblem() const { return journal_ ? journal_->Problem() : QString(); }

void TTranslationDocument::RetryJournal() {
  if (!journal_) return;
  const bool wasKept = journal_->Problem().isEmpty();
  journal_->Retry();
  NoteJournalState(wasKept);
}

void TTranslationDocument::NoteJournalState(bool wasKept) {
  const bool kept = JournalProblem().isEmpty();
  if (kept) {
    journalRetry_.stop();
  } else if (!journalRetry_.isActive()) {
    journalRetry_.start();
  }
  if (kept != wasKept || !kept) emit JournalStateChanged();
}

std::uint64_t TTranslationDocument::FileLinks() const { return journal_ ? journal_->Links() : 1; }

std::string TTranslationDocument::JournalPath() const { return journal_ ? journal_->Path() : std::string(); }

void TTranslationDocument::FailJournalWritesForTesting(int count) {
  if (journal_) journal_->FailWritesForTesting(count);
}

size_t TTranslationDocument::RecoverableChanges() const { return journal_ ? journal_->Left().size() : 0; }

const QString& TTranslationDocument::UnreadableJournalKeptAt() const {
  static const QString none;
  return journal_ ? journal_->KeptAsideAt() : none;
}

TRestoreResult TTranslationDocument::RestoreChanges() {
  TRestoreResult result;
  if (!journal_ || journal_->Left().empty()) return result;
  const std::vector<TJournalRecord> left = journal_->Left();
  // When the file changed since, the journal's line numbers no longer hold;
  // its net effect per original does.
  result.FileChanged = journal_->LeftFromHash() != asReadHash_;
  std::vector<TJournalRecord> kept;  // what the journal holds afterwards
  std::vector<TTableEdit> unfit;
  // The journal holds these steps already; replaying them adds nothing to it.
  replaying_ = true;
  try {
    for (size_t i = 0; i < left.size(); ++i) {
      const TJournalRecord& record = left[i];
      // Once one record does not fit, those after it were made on a table
      // this one is not: they go by original too.
      bool fits = !result.FileChanged && unfit.empty();
      if (fits) {
        try {
          Push(
              tr("Restored change"), "restore",
              [&record](TTranslationTable& table) {
                ReplayRecord(table, record);  // checked: the line before is what the record says
                std::vector<TTableEdit> applied;
                for (const TTableEdit& edit : record.Edits) {
                  if (!edit.ChangesNothing()) applied.push_back(edit);
                }
                return applied;
              },
              std::nullopt);
          kept.push_back(record);
          ++result.Replayed;
        } catch (const EJournalUnreadable&) {
          fits = false;
        }
      }
      if (!fits) {
        if (result.FirstUnfit == 0 && !result.FileChanged) result.FirstUnfit = i + 1;
        unfit.insert(unfit.end(), record.Edits.begin(), record.Edits.end());
      }
    }
    MergeUnfit(unfit, result, kept);
  } catch (const std::exception& error) {
    result.Failure = UnexpectedFailureText(error);
  }
  replaying_ = false;
  const bool wasKept = journal_->Problem().isEmpty();
  journal_->Restart(asReadHash_, std::move(kept));
  NoteJournalState(wasKept);
  return result;
}

// The records that did not fit, original by original, as one step.
void TTranslationDocument::MergeUnfit(const std::vector<TTableEdit>& unfit, TRestoreResult& result,
                                      std::vector<TJournalRecord>& kept) {
  if (unfit.empty()) return;
  const std::vector<TNetChange> changes = NetChangesOfEdits(unfit, CodePage());
  // Named only where the merge changes something.
  for (const TNetChange& change : changes) {
    if (table_.GetTranslation(change.Original) != change.Translation) result.Merged.push_back(change.Original);
  }
  std::vector<TTableEdit> made;
  Push(
      tr("Restored by original"), "restore-merge",
      [&changes, &made](TTranslationTable& table) {
        made = ApplyNetChanges(table, changes);
        return made;
      },
      std::nullopt);
  if (!made.empty()) kept.push_back(TJournalRecord{"restore-merge", made});
}

bool TTranslationDocument::AdoptWaitingJournal(const std::string& path) {
  if (!journal_ || !journal_->Left().empty()) return false;
  for (const TWaitingJournal& waiting : WaitingJournals()) {
    if (waiting.Path == journal_->Path()) continue;
    const TJournalHeader& header = waiting.Header;
    const bool belongs = !path.empty() ? waiting.Path == path
                         : fileName_.empty()
                             ? header.LanguageFile.empty() && !menuFile_.empty() && header.MenuFile == menuFile_
                             : !header.LanguageFile.empty() && header.ContentHash == asReadHash_ &&
                                   asReadHash_ != Sha256Hex(std::string()) &&
                                   FileKindOf(header.LanguageFile) == TFileKind::Missing;
    if (!belongs) continue;
    try {
      journal_->Adopt(waiting);
      return true;
    } catch (const EFileError&) {
      return false;  // gone or damaged meanwhile
    }
  }
  return false;
}

void TTranslationDocument::DiscardRecoverable() {
  if (!journal_) return;
  const bool wasKept = journal_->Problem().isEmpty();
  journal_->Remove();
  NoteJournalState(wasKept);
}

}  // namespace glossmith

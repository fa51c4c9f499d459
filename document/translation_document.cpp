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

  void redo() override {
    for (const TTableEdit& edit : edits_) document_.table_.ReapplyEdit(edit);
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

TTranslationDocument::TTranslationDocument(QObject* parent) : QObject(parent), history_(new QUndoStack(this)) {
  connect(&watch_, &TDiskWatch::Changed, this, &TTranslationDocument::ChangedOnDisk);
  // Back at the saved state (by undo): nothing is left to recover.
  connect(history_, &QUndoStack::cleanChanged, this, [this](bool clean) {
    if (clean && journal_ && !replaying_ && !startingOver_) journal_->Remove();
  });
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

void TTranslationDocument::Open(const std::string& fileName) {
  // Known by its canonical name, read by the name given, which errors repeat.
  const std::string canonical = CanonicalFileName(fileName);
  // Locked first: another window working on the file keeps it to itself.
  if (canonical == fileName_) journal_.reset();  // reading our own file again
  auto journal = std::make_unique<TDocumentJournal>(canonical);
  ReadFile(fileName);
  journal_ = std::move(journal);
  fileName_ = canonical;
  open_ = true;
  StartHistory();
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
  open_ = true;
  emit TableReplaced();
}

void TTranslationDocument::Close() {
  if (journal_) journal_->Remove();
  journal_.reset();
  watch_.Stop();
  const int page = CodePage();
  table_ = TTranslationTable();
  asRead_ = TTranslationTable();
  SetCodePage(page);
  fileName_.clear();
  open_ = false;
  StartHistory();
  emit TableReplaced();
}

bool TTranslationDocument::Answer(const std::string& original, const TAnswer& answer) {
  if (!answer.SameAsOriginal && answer.Text == original) return false;
  const std::string translation = answer.SameAsOriginal ? original : answer.Text;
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
  // Tried first, and taken back: a step that changes nothing is no step
  // (pushed, it would drop the steps undone before it, which Redo still
  // offers); one that does is made by the history's redo().
  std::vector<TTableEdit> edits = change(table_);
  if (edits.empty()) return false;
  for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) table_.RevertEdit(*edit);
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
    try {
      journal_->Record(kind, edits, asReadHash_);
    } catch (const std::exception& error) {
      emit JournalFailed(FailureMessage(error));
    }
  }
  if (original) {
    emit TranslationChanged(*original, shown);
  } else {
    emit TableReplaced();
  }
}

void TTranslationDocument::Save() { SaveAs(fileName_); }

void TTranslationDocument::SaveAs(const std::string& name) {
  const std::string fileName = CanonicalFileName(name);
  const bool renamed = fileName != fileName_;
  // A new name is locked before anything is written there.
  std::unique_ptr<TDocumentJournal> journal = renamed ? std::make_unique<TDocumentJournal>(fileName) : nullptr;
  table_.SaveTranslations(fileName);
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
  if (journal_) journal_->Remove();
  history_->setClean();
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
  if (journal_) journal_->Remove();  // a new journal, from the file as just read
  Commit(kind, edits, std::nullopt, {});
  if (!edits.empty()) history_->resetClean();
  emit TableReplaced();
}

size_t TTranslationDocument::RecoverableChanges() const { return journal_ ? journal_->Left().size() : 0; }

const QString& TTranslationDocument::UnreadableJournalKeptAt() const {
  static const QString none;
  return journal_ ? journal_->KeptAsideAt() : none;
}

bool TTranslationDocument::RestoreChanges() {
  if (!journal_) return false;
  const std::vector<TJournalRecord> left = journal_->Left();
  if (journal_->LeftFromHash() != asReadHash_) {
    // The file changed since: the journal's line numbers no longer hold,
    // its net effect per original does.
    std::vector<TTableEdit> all;
    for (const TJournalRecord& record : left) all.insert(all.end(), record.Edits.begin(), record.Edits.end());
    const std::vector<TTableEdit> edits = ApplyNetChanges(table_, NetChangesOfEdits(all, CodePage()));
    StartHistoryUnsaved("merge", edits);
    return true;
  }
  // The journal holds these steps already; replaying them adds nothing to it.
  replaying_ = true;
  for (const TJournalRecord& record : left) {
    Push(
        tr("Restored change"), "restore",
        [edits = record.Edits](TTranslationTable& table) {
          for (const TTableEdit& edit : edits) table.ReapplyEdit(edit);
          return edits;
        },
        std::nullopt);
  }
  replaying_ = false;
  journal_->Continue();
  return false;
}

void TTranslationDocument::DiscardRecoverable() {
  if (journal_) journal_->Remove();
}

}  // namespace glossmith

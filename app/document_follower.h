#pragma once
// What the window shows of the work besides the previews (the counts, the
// checks, the texts list, the find index) follows the document here, in one
// place: the document's changes and the window's own (plugin ticks, a
// refresh, a new code page) mark what went stale, and the work runs once the
// window is idle again, in one order. A burst of changes (undoing many
// answers, a refresh) costs one run, and an answer still shows at once.
// The checks run in an idle turn of their own, after the counts and the
// texts list: those are on screen while the checks of a large file run.
#include <QObject>
#include <functional>

namespace glossmith {

class TFindIndex;
class TTranslationDocument;

class TDocumentFollower : public QObject {
  Q_OBJECT
 public:
  // The idle work, in the order it runs: counts first, then a new texts
  // list (which has no problems marked yet), then the checks.
  struct TIdleWork {
    std::function<void()> Recount;      // counts the translated texts again and shows the counts
    std::function<void()> RefillTexts;  // fills the texts list anew from the previews
    std::function<void()> Check;        // runs the checks and shows the problems
  };

  TDocumentFollower(TTranslationDocument& document, TFindIndex& findIndex, TIdleWork work, QObject* parent);

  // Every text may show otherwise (a new code page): as a change of the table.
  void TextsRedisplayed();
  // The plugin ticks changed what the previews show, not what they count.
  void PluginsTicked();
  // The previews were built anew from the table as last counted.
  void PreviewsRebuilt();
  // Only the checks are stale (a new model, before its previews are built).
  void ChecksStale();
  // Runs the idle work now if any is waiting, the checks included (the
  // benchmarks time it with what scheduled it); the window being idle later
  // finds none.
  void RunPendingWork();
  // The same up to the checks, which stay scheduled.
  void RunPendingWorkBeforeChecks();

 private:
  void TableChanged();
  void Schedule();
  void ScheduleChecks();
  void RunPendingChecks();

  TFindIndex& findIndex_;
  TIdleWork work_;
  bool scheduled_ = false;
  bool checksScheduled_ = false;
  bool recount_ = false;
  bool refillTexts_ = false;
};

}  // namespace glossmith

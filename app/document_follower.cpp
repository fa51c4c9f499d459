#include "document_follower.h"

#include <QTimer>

#include "document/translation_document.h"
#include "preview/navigation.h"

namespace glossmith {

TDocumentFollower::TDocumentFollower(TTranslationDocument& document, TFindIndex& findIndex, TIdleWork work,
                                     QObject* parent)
    : QObject(parent), findIndex_(findIndex), work_(std::move(work)) {
  connect(&document, &TTranslationDocument::TranslationChanged, this, &TDocumentFollower::TableChanged);
  connect(&document, &TTranslationDocument::TableReplaced, this, &TDocumentFollower::TableChanged);
}

void TDocumentFollower::TextsRedisplayed() { TableChanged(); }

void TDocumentFollower::PluginsTicked() {
  findIndex_.Invalidate();  // the find lists only items the user can reach now
  // The count takes hidden items too, so only the checks and the texts list
  // change; ticking several plugins in a row fills the list once.
  refillTexts_ = true;
  Schedule();
}

void TDocumentFollower::PreviewsRebuilt() {
  findIndex_.Invalidate();
  Schedule();
}

void TDocumentFollower::ChecksStale() { Schedule(); }

void TDocumentFollower::TableChanged() {
  findIndex_.Invalidate();
  recount_ = true;
  Schedule();
}

void TDocumentFollower::Schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, &TDocumentFollower::RunPendingWorkBeforeChecks);
}

void TDocumentFollower::ScheduleChecks() {
  if (checksScheduled_) return;
  checksScheduled_ = true;
  QTimer::singleShot(0, this, &TDocumentFollower::RunPendingChecks);
}

void TDocumentFollower::RunPendingWork() {
  RunPendingWorkBeforeChecks();
  RunPendingChecks();
}

void TDocumentFollower::RunPendingWorkBeforeChecks() {
  if (!scheduled_) return;
  scheduled_ = false;
  if (recount_) {
    recount_ = false;
    work_.Recount();
  }
  if (refillTexts_) {
    refillTexts_ = false;
    work_.RefillTexts();
  }
  ScheduleChecks();
}

void TDocumentFollower::RunPendingChecks() {
  if (!checksScheduled_) return;
  checksScheduled_ = false;
  work_.Check();
}

}  // namespace glossmith

#pragma once
// What the window asks the person in front of it, one function per question.
// The window fills them with its own dialogs; a test replaces them with
// answers of its own.
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "exchange/exchange_files.h"
#include "translations/answer.h"

namespace glossmith {

// Where Export... writes, and in which format (XLIFF 1.2 and 2.0 share
// their extensions).
struct TExportTarget {
  QString File;
  TExchangeFormat Format = TExchangeFormat::Po;
};

// The file changed on disk since it was read: what Save does about it.
enum class TDiskChoice { Merge, Overwrite, Cancel };

struct TWindowQuestions {
  // An empty AskTranslation opens the Translate box beside the item.
  std::function<TAnswer(const std::string& prompt, const std::string& caption)> AskTranslation;
  std::function<std::optional<QString>(const QString& current)> ChooseFile;
  // The name to save under (Save as...); none: cancelled.
  std::function<std::optional<QString>(const QString& current)> ChooseSaveFile;
  // The exchange file to export to, with its format, or to import from
  // (either XLIFF version, told by its content); none: cancelled.
  std::function<std::optional<TExportTarget>(const QString& current)> ChooseExportFile;
  std::function<std::optional<QString>()> ChooseImportFile;
  // Asked before a file is replaced by Save as...: true replaces it.
  std::function<bool(const QString& fileName)> AskReplaceFile;
  std::function<TDiskChoice(const QString& fileName)> AskChangedOnDisk;
  // Answers a former run left unsaved were found: true restores them.
  std::function<bool(const QString& fileName, int count)> AskRestore;
  std::function<QMessageBox::StandardButton()> AskSaveOnClose;
  std::function<QMessageBox::StandardButton()> AskSaveBeforeLoad;
  // The language file named does not exist but translations are in memory:
  // true keeps them (to be saved there), false starts an empty translation.
  std::function<bool(const QString& fileName, int count)> AskKeepTranslations;
  // Shows the language file's lines that Remove unused translations would
  // remove, as displayed: true removes them.
  std::function<bool(const QStringList& lines)> AskRemoveLines;
  // The language of the translation, offered as `offered`; none: cancelled.
  std::function<std::optional<QString>(const QString& offered)> AskLanguage;
  // The translation memory's files, shown with what each gave (`notes`, one
  // a file); none: cancelled.
  std::function<std::optional<QStringList>(const QStringList& files, const QStringList& notes)> ChooseMemoryFiles;
  // The reference translation and its code page (an empty name: none);
  // none: cancelled.
  std::function<std::optional<std::pair<QString, int>>(const QString& file, int codePage)> ChooseReference;
  // Reading the file stopped at a NUL byte in `line`: true writes the lines
  // read alone, dropping `bytes` bytes (default no).
  std::function<bool(const QString& fileName, int line, qulonglong bytes)> AskSaveDespiteNul;
  // Save as onto a file whose journal of `count` unsaved answers waits:
  // true replaces the file and deletes that journal (default no).
  std::function<bool(const QString& fileName, int count)> AskReplaceWaitingJournal;
  // The file another program changed is empty now: true merges into the
  // empty file (default cancel).
  std::function<bool(const QString& fileName)> AskMergeIntoEmpty;
  // Recover unsaved work...: one of the journals listed (file, time, count);
  // none: cancelled.
  std::function<std::optional<int>(const QStringList& journals)> ChooseJournal;
};

}  // namespace glossmith

#pragma once
// The debug pane. Messages are appended as new last lines; the pane starts
// with one empty line. A refresh of a large file can append hundreds of
// thousands of lines, so they are collected and inserted in one batch when
// the event loop next runs (or on Flush), never one re-layout per line.
#include <QPlainTextEdit>
#include <QStringList>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace glossmith {

class TDebugMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TDebugMemo(QWidget* parent);

  // A line of the reader or the previews: data, shown as logged.
  void Append(std::string_view line);
  // A note of the window's own, worded anew at each redisplay, so it
  // follows the interface language.
  void AppendNote(std::function<QString()> wording);
  void Flush();
  // Shows every line again, through the code page and in the interface language chosen now.
  void Redisplay();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void ShowLastLine();
  void Queue(const QString& shown);
  QString Shown(size_t line) const;

  std::vector<std::string> lines_;                    // as logged, bytes; a note's is empty
  std::map<size_t, std::function<QString()>> notes_;  // by line: the few notes among many log lines
  QStringList pending_;
  bool flushQueued_ = false;
};

}  // namespace glossmith

#pragma once
// The debug pane. Messages are appended as new last lines; the pane starts
// with one empty line. A refresh of a large file can append hundreds of
// thousands of lines, so they are collected and inserted in one batch when
// the event loop next runs (or on Flush), never one re-layout per line.
#include <QPlainTextEdit>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace glossmith {

class TDebugMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TDebugMemo(QWidget* parent);

  void Append(std::string_view line);
  void Flush();
  // Shows every line again, through the code page chosen now.
  void Redisplay();

 private:
  void ShowLastLine();

  std::vector<std::string> lines_;  // as logged, bytes
  QStringList pending_;
  bool flushQueued_ = false;
};

}  // namespace glossmith

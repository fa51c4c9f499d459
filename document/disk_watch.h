#pragma once
// Whether another program changed a file since we last read or wrote it.
// The system's watcher tells at once, but it forgets a file replaced by a
// rename (as every safe save does), so it is set again after each event and
// each of our own writes; comparing size, time and content just before
// writing is what guarantees nothing is overwritten unseen.
#include <QFileSystemWatcher>
#include <QObject>
#include <string>
#include <string_view>

namespace glossmith {

enum class TDiskChange {
  None,     // as we left it
  Changed,  // other content (or a file where there was none)
  Removed,  // gone
};

class TDiskWatch : public QObject {
  Q_OBJECT
 public:
  explicit TDiskWatch(QObject* parent = nullptr);

  // `bytes` is what the file holds now, as we read or wrote it; a file that
  // does not exist is watched for appearing.
  void Watch(const std::string& fileName, std::string_view bytes, bool exists = true);
  void Stop();
  TDiskChange Check() const;

 signals:
  // Another program changed or removed the file; our own writes are not told.
  void Changed();

 private:
  void Rewatch();

  QFileSystemWatcher watcher_;
  QString fileName_;
  bool exists_ = false;
  std::string hash_;  // of the content we left
};

}  // namespace glossmith

/*
 * Filters an upper-cased caption character by character against the taken keys: "File" with "fl"
 * taken gives "IE".
 */
#include "text_facts.h"

namespace glossmith {

QString FreeKeyLetters(const QString& caption, const QString& taken) {
  const QString busy = taken.toUpper();
  QString free;
  for (const QChar c : caption.toUpper()) {
    if (c.isLetterOrNumber() && !busy.contains(c) && !free.contains(c)) free.append(c);
  }
  return free;
}

}  // namespace glossmith

/*
 * Gives a code page's name in the interface language by finding its number in a fixed table of
 * English labels and passing the label through Qt's translator.
 */
#include "code_page_labels.h"

#include <QCoreApplication>
#include <iterator>

#include "platform/code_pages.h"

namespace glossmith {

namespace {

struct TPageLabel {
  int Number;
  const char* Label;
};

// The same labels as KnownCodePages(), where lupdate finds them.
constexpr TPageLabel kLabels[] = {
    {1252, QT_TRANSLATE_NOOP("CodePage", "Western (Windows-1252)")},
    {1251, QT_TRANSLATE_NOOP("CodePage", "Cyrillic (Windows-1251)")},
    {1250, QT_TRANSLATE_NOOP("CodePage", "Central European (Windows-1250)")},
    {1253, QT_TRANSLATE_NOOP("CodePage", "Greek (Windows-1253)")},
    {1254, QT_TRANSLATE_NOOP("CodePage", "Turkish (Windows-1254)")},
    {1255, QT_TRANSLATE_NOOP("CodePage", "Hebrew (Windows-1255)")},
    {1256, QT_TRANSLATE_NOOP("CodePage", "Arabic (Windows-1256)")},
    {1257, QT_TRANSLATE_NOOP("CodePage", "Baltic (Windows-1257)")},
    {1258, QT_TRANSLATE_NOOP("CodePage", "Vietnamese (Windows-1258)")},
    {874, QT_TRANSLATE_NOOP("CodePage", "Thai (Windows-874)")},
    {932, QT_TRANSLATE_NOOP("CodePage", "Japanese (Shift_JIS, 932)")},
    {936, QT_TRANSLATE_NOOP("CodePage", "Simplified Chinese (GBK, 936)")},
    {949, QT_TRANSLATE_NOOP("CodePage", "Korean (949)")},
    {950, QT_TRANSLATE_NOOP("CodePage", "Traditional Chinese (Big5, 950)")},
    {kUtf8CodePage, QT_TRANSLATE_NOOP("CodePage", "Unicode (UTF-8)")},
};

}  // namespace

QString CodePageLabel(int number) {
  for (const TPageLabel& page : kLabels) {
    // Translated on each call, because the table holds only the marked English text; a change of
    // language shows the next time a label is asked for. The label is also the lookup key, so
    // rewording it loses the translations made for it.
    if (page.Number == number) return QCoreApplication::translate("CodePage", page.Label);
  }
  // Page 437, for instance, is not in the table and gives "437".
  return QString::number(number);
}

}  // namespace glossmith

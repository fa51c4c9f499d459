/*
 * Converts between stored bytes and the text on screen, and words the faults of typed
 * translations. One display page is shared by the whole process: SetDisplayCodePage changes it for
 * later calls of the one-argument ToDisplay, while text already converted stays as it is.
 * TypedToBytes does not use that page; its caller passes one.
 */
#include "preview/codepage.h"

#include "platform/code_pages.h"
#include "translations/typed_translation.h"

namespace glossmith {

namespace {

int& DisplayPage() {
  static int page = DefaultCodePageFor("");
  return page;
}

QString PageLabel(int page) {
  const TCodePageInfo* info = FindCodePage(page);
  // A page not in the table is shown under the western page's label, so that entry has to exist.
  return QString::fromUtf8(info ? info->Label : FindCodePage(kWesternCodePage)->Label);
}

TTypedBytes Refused(QString why) { return {std::string(), std::move(why)}; }

}  // namespace

void SetDisplayCodePage(int number) { DisplayPage() = number; }
int DisplayCodePage() { return DisplayPage(); }

QString ToDisplay(std::string_view bytes) { return ToDisplay(bytes, DisplayPage()); }

QString ToDisplay(std::string_view bytes, int page) {
  // Room for one UTF-16 unit per byte. A two-byte character yields fewer units than bytes, so the
  // unwritten tail is cut off by the count the decoder returns.
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  const size_t units = DecodeTextTo(page, bytes, reinterpret_cast<char16_t*>(text.data()));
  text.truncate(static_cast<qsizetype>(units));
  return text;
}

TTypedBytes TypedToBytes(const QString& typed, int page) {
  TCheckedTranslation checked = CheckTypedTranslation(typed.toStdU16String(), page);
  switch (checked.Fault) {
    case TTypedFault::None:
      break;
    case TTypedFault::LineBreak:
      return Refused(QStringLiteral("A translation cannot contain a line break."));
    case TTypedFault::ControlCharacter:
      return Refused(QStringLiteral("A translation cannot contain control characters."));
    case TTypedFault::Unwritable:
      // Built from UCS-4 because a character above U+FFFF takes two UTF-16 units.
      return Refused(QString::fromUcs4(&checked.Character, 1) + QStringLiteral(" cannot be written in ") +
                     PageLabel(page) + u'.');
    case TTypedFault::OuterBlank:
      return Refused(
          QStringLiteral("A translation cannot begin or end with a blank; the language file would lose it."));
  }
  return {std::move(checked.Bytes), QString()};
}

}  // namespace glossmith

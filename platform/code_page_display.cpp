/*
 * Keeps the list of display page owners and converts between page bytes and QString. An owner
 * registers its address when built and takes it out when destroyed; DisplayCodePage asks the last
 * one left, and the one-argument ToDisplay uses that answer. TypedToBytes goes the other way and
 * words each fault of the check as a refusal. The list has no lock, so its users belong on one
 * thread.
 */
#include "code_page_display.h"

#include <QCoreApplication>
#include <vector>

#include "code_page_labels.h"
#include "platform/code_pages.h"
#include "platform/typed_translation.h"

namespace glossmith {

namespace {

// The owners alive, latest last: one going leaves the others in place,
// whatever the order they go in.
std::vector<const TDisplayPageOwner*>& Owners() {
  static std::vector<const TDisplayPageOwner*> owners;
  return owners;
}

TTypedBytes Refused(QString why) { return {std::string(), std::move(why)}; }

}  // namespace

TDisplayPageOwner::TDisplayPageOwner(std::function<int()> page) : page_(std::move(page)) { Owners().push_back(this); }

TDisplayPageOwner::~TDisplayPageOwner() { std::erase(Owners(), this); }

int DisplayCodePage() {
  // Worked out once, on the first call, then reused whenever no owner is alive.
  static const int fallback = DefaultCodePageFor("");
  return Owners().empty() ? fallback : Owners().back()->Page();
}

QString ToDisplay(std::string_view bytes) { return ToDisplay(bytes, DisplayCodePage()); }

QString ToDisplay(std::string_view bytes, int page) {
  // Sized for the most units decoding can give, one per byte, and cut afterwards: the pair 0x82
  // 0xA0 in page 932 has room for two units and keeps one.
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
      return Refused(QCoreApplication::translate("TypedText", "A translation cannot contain a line break."));
    case TTypedFault::ControlCharacter:
      return Refused(QCoreApplication::translate("TypedText", "A translation cannot contain control characters."));
    case TTypedFault::Unwritable:
      // The character is a full code point, so one beyond U+FFFF still shows whole. A page that is
      // not offered is named as Windows-1252.
      return Refused(QCoreApplication::translate("TypedText", "%1 cannot be written in %2.")
                         .arg(QString::fromUcs4(&checked.Character, 1),
                              CodePageLabel(FindCodePage(page) ? page : kWesternCodePage)));
    case TTypedFault::OuterBlank:
      return Refused(QCoreApplication::translate(
          "TypedText", "A translation cannot begin or end with a blank; the language file would lose it."));
  }
  return {std::move(checked.Bytes), QString()};
}

}  // namespace glossmith

#include "preview/codepage.h"

#include <algorithm>

#include "platform/code_pages.h"
#include "platform/text.h"

namespace glossmith {

namespace {

int& DisplayPage() {
  static int page = DefaultCodePageFor("");
  return page;
}

bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// C0 and C1 controls and DEL: a NUL would end the file's text, the others
// come from pasting and cannot be seen.
bool IsControl(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); }

QString PageLabel(int page) {
  const TCodePageInfo* info = FindCodePage(page);
  return QString::fromUtf8(info ? info->Label : FindCodePage(kWesternCodePage)->Label);
}

TTypedBytes Refused(QString why) { return {std::string(), std::move(why)}; }

}  // namespace

void SetDisplayCodePage(int number) { DisplayPage() = number; }
int DisplayCodePage() { return DisplayPage(); }

QString ToDisplay(std::string_view bytes) { return ToDisplay(bytes, DisplayPage()); }

QString ToDisplay(std::string_view bytes, int page) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  const size_t units = DecodeTextTo(page, bytes, reinterpret_cast<char16_t*>(text.data()));
  text.truncate(static_cast<qsizetype>(units));
  return text;
}

TTypedBytes TypedToBytes(const QString& typed, int page) {
  if (std::any_of(typed.begin(), typed.end(), IsLineBreak)) {
    return Refused(QStringLiteral("A translation cannot contain a line break."));
  }
  if (std::any_of(typed.begin(), typed.end(), IsControl)) {
    return Refused(QStringLiteral("A translation cannot contain control characters."));
  }
  TEncoded encoded = EncodeText(page, typed.toStdU16String());
  if (encoded.Unwritable) {
    const char32_t character = *encoded.Unwritable;
    return Refused(QString::fromUcs4(&character, 1) + QStringLiteral(" cannot be written in ") + PageLabel(page) +
                   u'.');
  }
  const std::string& bytes = encoded.Bytes;
  if (!bytes.empty() && (IsTrimmable(bytes.front()) || IsTrimmable(bytes.back()))) {
    return Refused(QStringLiteral("A translation cannot begin or end with a blank; the language file would lose it."));
  }
  return {std::move(encoded.Bytes), QString()};
}

}  // namespace glossmith

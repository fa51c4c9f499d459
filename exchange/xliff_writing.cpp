/*
 * Builds a whole XLIFF document in memory, leaving to its callers only the head and the shape of a
 * unit. WriteDocument calls writeHead once, then writeUnit for each message that is not obsolete.
 * Text that XML cannot hold throws on the way, so no partial document is returned.
 */
#include "xliff_writing.h"

#include <QStringList>

#include "exchange/exchange_message.h"
#include "xliff_file.h"

namespace glossmith::xliff {

namespace {

// XML 1.0 holds TAB, LF, CR and everything from U+0020 up, less U+FFFE,
// U+FFFF and the surrogates; no reference can stand for the rest.
bool XmlCanHold(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

QString Checked(const std::string& text) {
  const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Going by code points lets a surrogate pair count as one character; its halves alone would be
  // refused.
  for (const char32_t c : q.toUcs4()) {
    if (!XmlCanHold(c)) throw EUnwritableTextError(text, c);
  }
  return q;
}

void WriteText(QXmlStreamWriter& xml, const std::string& text) {
  const QStringList parts = Checked(text).split(u'\r');
  // A reference goes between parts: "a\rb" becomes a&#xD;b, and a lone CR gives two empty parts
  // and one reference.
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) xml.writeEntityReference(QStringLiteral("#xD"));
    if (!parts[i].isEmpty()) xml.writeCharacters(parts[i]);
  }
}

std::string UniqueId(const std::string& original, std::unordered_set<std::string>& used) {
  std::string id = XliffId(original);
  // The insert both tests and records the id; a second taker gets "-2", a third "-3".
  for (int n = 2; !used.insert(id).second; ++n) id = XliffId(original) + "-" + std::to_string(n);
  return id;
}

std::string WriteDocument(const char* space, const QString& version,
                          const std::function<void(QXmlStreamWriter&)>& writeHead,
                          const std::vector<TExchangeMessage>& messages, const TUnitWriter& writeUnit) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  xml.writeDefaultNamespace(QString::fromLatin1(space));
  xml.writeStartElement(QStringLiteral("xliff"));
  xml.writeAttribute(QStringLiteral("version"), version);
  writeHead(xml);
  std::unordered_set<std::string> ids;
  for (const TExchangeMessage& message : messages) {
    if (message.Obsolete) continue;
    writeUnit(xml, UniqueId(message.Original, ids), message);
  }
  // Also closes the elements writeHead left open.
  xml.writeEndDocument();
  return bytes.toStdString();
}

}  // namespace glossmith::xliff

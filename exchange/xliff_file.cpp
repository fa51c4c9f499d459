#include "xliff_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdint>
#include <unordered_set>

namespace glossmith {

namespace {

constexpr char kNamespace[] = "urn:oasis:names:tc:xliff:document:1.2";

QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string Utf8(const QString& text) { return text.toStdString(); }

// XML 1.0 holds TAB, LF, CR and everything from U+0020 up, less U+FFFE,
// U+FFFF and the surrogates; no reference can stand for the rest.
bool XmlCanHold(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

QString Checked(const std::string& text) {
  const QString q = Q(text);
  for (const char32_t c : q.toUcs4()) {
    if (!XmlCanHold(c)) throw EUnwritableTextError(text, c);
  }
  return q;
}

// Readers turn a raw CR (and CR LF) in text into LF, so a CR is written as a
// reference. Attribute values need nothing here: the writer already writes
// their TAB, LF and CR as references.
void WriteText(QXmlStreamWriter& xml, const std::string& text) {
  const QStringList parts = Checked(text).split(u'\r');
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) xml.writeEntityReference(QStringLiteral("#xD"));
    if (!parts[i].isEmpty()) xml.writeCharacters(parts[i]);
  }
}

void WriteTextElement(QXmlStreamWriter& xml, const QString& name, const std::string& text) {
  xml.writeStartElement(name);
  WriteText(xml, text);
  xml.writeEndElement();
}

void WriteNote(QXmlStreamWriter& xml, const char* from, const std::string& text) {
  xml.writeStartElement(QStringLiteral("note"));
  xml.writeAttribute(QStringLiteral("from"), QString::fromLatin1(from));
  WriteText(xml, text);
  xml.writeEndElement();
}

void WriteUnit(QXmlStreamWriter& xml, const std::string& id, const TExchangeMessage& message) {
  xml.writeStartElement(QStringLiteral("trans-unit"));
  xml.writeAttribute(QStringLiteral("id"), Q(id));
  xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
  WriteTextElement(xml, QStringLiteral("source"), message.Original);
  if (!message.Translation.empty()) {
    xml.writeStartElement(QStringLiteral("target"));
    xml.writeAttribute(QStringLiteral("state"),
                       message.Fuzzy ? QStringLiteral("needs-review-translation") : QStringLiteral("translated"));
    WriteText(xml, message.Translation);
    xml.writeEndElement();
  }
  for (const std::string& path : message.MenuPaths) WriteNote(xml, "menu", path);
  for (const std::string& shortCut : message.ShortCuts) WriteNote(xml, "shortcut", shortCut);
  if (message.SameAsOriginal) WriteNote(xml, "translator", "same as original");
  if (!message.Previous.empty()) WriteNote(xml, "previous", message.Previous);
  xml.writeEndElement();
}

// ---------------------------------------------------------------- reading

int LineOf(const QXmlStreamReader& xml) { return static_cast<int>(xml.lineNumber()); }

[[noreturn]] void Fail(const QXmlStreamReader& xml) {
  throw EExchangeFormatError(TExchangeFault::BadXml, LineOf(xml), Utf8(xml.errorString()));
}

// Text only: inline markup (<g>, <x/>, ...) has no place in a menu text.
std::string ElementText(QXmlStreamReader& xml) {
  const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
  if (xml.hasError()) Fail(xml);
  return Utf8(text);
}

bool NeedsReview(const QStringView state) {
  return !state.isEmpty() && state != u"translated" && state != u"final" && state != u"signed-off";
}

TExchangeMessage ReadUnit(QXmlStreamReader& xml) {
  TExchangeMessage message;
  message.Line = LineOf(xml);
  bool hasSource = false;
  while (xml.readNextStartElement()) {
    if (xml.name() == u"source") {
      message.Original = ElementText(xml);
      hasSource = true;
    } else if (xml.name() == u"target") {
      message.Fuzzy = NeedsReview(xml.attributes().value(QStringLiteral("state")));
      message.Translation = ElementText(xml);
    } else {
      xml.skipCurrentElement();
    }
  }
  if (xml.hasError()) Fail(xml);
  if (!hasSource) throw EExchangeFormatError(TExchangeFault::NotXliff, message.Line, "trans-unit without source");
  return message;
}

// Every trans-unit below the current element, in document order.
void ReadUnits(QXmlStreamReader& xml, std::vector<TExchangeMessage>& messages) {
  while (xml.readNextStartElement()) {
    if (xml.name() == u"trans-unit") {
      messages.push_back(ReadUnit(xml));
    } else {
      ReadUnits(xml, messages);
    }
  }
}

}  // namespace

std::string XliffId(std::string_view original) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
  for (const char c : original) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  static const char kHex[] = "0123456789abcdef";
  std::string id = "m";
  for (int shift = 60; shift >= 0; shift -= 4) id += kHex[(hash >> shift) & 0xF];
  return id;
}

std::string WriteXliffFile(const TXliffHeader& header, const std::vector<TExchangeMessage>& messages) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  xml.writeDefaultNamespace(QString::fromLatin1(kNamespace));
  xml.writeStartElement(QStringLiteral("xliff"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
  xml.writeStartElement(QStringLiteral("file"));
  xml.writeAttribute(QStringLiteral("original"), Checked(header.Original));
  xml.writeAttribute(QStringLiteral("source-language"), QStringLiteral("en"));
  if (!header.TargetLanguage.empty())
    xml.writeAttribute(QStringLiteral("target-language"), Checked(header.TargetLanguage));
  xml.writeAttribute(QStringLiteral("datatype"), QStringLiteral("plaintext"));
  xml.writeStartElement(QStringLiteral("header"));
  xml.writeEmptyElement(QStringLiteral("tool"));
  xml.writeAttribute(QStringLiteral("tool-id"), QStringLiteral("glossmith"));
  xml.writeAttribute(QStringLiteral("tool-name"), QStringLiteral("Glossmith"));
  xml.writeAttribute(QStringLiteral("tool-version"), Q(header.ToolVersion));
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("body"));
  std::unordered_set<std::string> ids;
  for (const TExchangeMessage& message : messages) {
    if (message.Obsolete) continue;
    // Distinct originals practically never share a hash; should two, the
    // later one is told apart by a suffix.
    std::string id = XliffId(message.Original);
    for (int n = 2; !ids.insert(id).second; ++n) id = XliffId(message.Original) + "-" + std::to_string(n);
    WriteUnit(xml, id, message);
  }
  xml.writeEndDocument();
  return bytes.toStdString();
}

std::vector<TExchangeMessage> ReadXliffFile(std::string_view bytes) {
  QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  std::vector<TExchangeMessage> messages;
  if (!xml.readNextStartElement()) {
    if (xml.hasError()) Fail(xml);
    throw EExchangeFormatError(TExchangeFault::NotXliff, LineOf(xml), "no xliff element");
  }
  if (xml.name() != u"xliff") throw EExchangeFormatError(TExchangeFault::NotXliff, LineOf(xml), "no xliff element");
  ReadUnits(xml, messages);
  if (xml.hasError()) Fail(xml);
  // The rest of the document must be well-formed too.
  while (!xml.atEnd()) xml.readNext();
  if (xml.hasError()) Fail(xml);
  return messages;
}

}  // namespace glossmith

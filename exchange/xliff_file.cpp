/*
 * Turns messages into an XLIFF 1.2 document and reads XLIFF 1.2 or 2.0 back into messages, as a
 * single pass over a Qt XML stream. Writing passes xliff::WriteDocument a callback for the head
 * and one per unit, and that function supplies the frame and the ids. Reading checks the root
 * element, chooses the reader by version and, for 1.2, descends until it meets trans-units. Each
 * reading helper must leave the stream at the end of the element it was given, because the
 * caller's readNextStartElement loop continues from there. Faults are thrown, so a partial list is
 * never returned.
 */
#include "xliff_file.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdint>
#include <optional>

#include "xliff_reading.h"
#include "xliff_writing.h"

namespace glossmith {

namespace {

constexpr char kNamespace[] = "urn:oasis:names:tc:xliff:document:1.2";

using xliff::Utf8;

// Converts without the character check that Checked makes; an id from XliffId is plain ASCII and
// needs none.
QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

using xliff::Checked;
using xliff::WriteText;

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
  // A message without a translation gets no <target>, so its Fuzzy flag is not written; ReadUnit
  // clears the flag in the same case.
  if (!message.Translation.empty()) {
    xml.writeStartElement(QStringLiteral("target"));
    xml.writeAttribute(QStringLiteral("state"),
                       message.Fuzzy ? QStringLiteral("needs-review-translation") : QStringLiteral("translated"));
    WriteText(xml, message.Translation);
    xml.writeEndElement();
  }
  // ReadUnit skips every <note>, so nothing written from here on comes back when the file is read.
  for (const std::string& path : message.MenuPaths) WriteNote(xml, "menu", path);
  for (const std::string& shortCut : message.ShortCuts) WriteNote(xml, "shortcut", shortCut);
  if (message.SameAsOriginal) WriteNote(xml, "translator", "same as original");
  if (!message.Previous.empty()) WriteNote(xml, "previous", message.Previous);
  xml.writeEndElement();
}

// ---------------------------------------------------------------- reading

using xliff::Fail;
using xliff::LineOf;

// <mrk mtype="seg">: a CAT tool's segment, joined into the unit's text.
bool IsSegmentMark(const QXmlStreamReader& xml) {
  return xml.name() == u"mrk" && xml.attributes().value(QStringLiteral("mtype")) == u"seg";
}

// Text between segment marks is kept: <mrk>Save</mrk> <mrk>as</mrk>, both of mtype "seg", gives
// "Save as".
std::string ElementText(QXmlStreamReader& xml) { return xliff::ReadPlainText(xml, IsSegmentMark); }

// A missing state counts as reviewed, while a state not listed here, even an unknown one, asks for
// review.
bool NeedsReview(const QStringView state) {
  return !state.isEmpty() && state != u"translated" && state != u"final" && state != u"signed-off";
}

std::optional<TSkipReason> SkipReason(const QXmlStreamAttributes& unit) {
  if (unit.value(QStringLiteral("restype")) == u"x-gettext-domain-header") return TSkipReason::Header;
  if (unit.value(QStringLiteral("translate")) == u"no") return TSkipReason::NotTranslatable;
  return std::nullopt;
}

// The unit's message, none for a unit that is no message (said in `skipped`).
std::optional<TExchangeMessage> ReadUnit(QXmlStreamReader& xml, std::vector<TSkippedUnit>* skipped) {
  TExchangeMessage message;
  // Line and attributes are taken now because the reader moves on to the children; SkipReason
  // needs the unit's attributes after the loop.
  message.Line = LineOf(xml);
  const QXmlStreamAttributes attributes = xml.attributes();
  const bool approved = attributes.value(QStringLiteral("approved")) == u"yes";
  // Optionals tell a missing element from an empty one: <source/> is a source with empty text, not
  // a reason to skip the unit.
  std::optional<std::string> source, segmentedSource;
  while (xml.readNextStartElement()) {
    if (xliff::IsForeign(xml)) {
      xml.skipCurrentElement();
    } else if (xml.name() == u"source") {
      source = ElementText(xml);
    } else if (xml.name() == u"seg-source") {
      segmentedSource = ElementText(xml);
    } else if (xml.name() == u"target") {
      // The state has to be read before ElementText moves the reader past the start tag.
      message.Fuzzy = !approved && NeedsReview(xml.attributes().value(QStringLiteral("state")));
      message.Translation = ElementText(xml);
    } else {
      // Skipping the whole element matters for <alt-trans>: it holds a <target> of its own, which
      // must not replace the unit's.
      xml.skipCurrentElement();  // notes, context groups, <alt-trans>
    }
  }
  // The loop ends the same way at the unit's end and on a parser error; without this check a
  // cut-off unit could be reported as NoSource.
  if (xml.hasError()) Fail(xml);
  std::optional<TSkipReason> skip = SkipReason(attributes);
  if (!skip && !source && !segmentedSource) skip = TSkipReason::NoSource;
  if (skip) {
    if (skipped) skipped->push_back({message.Line, *skip});
    return std::nullopt;
  }
  message.Original = source ? *source : *segmentedSource;
  message.Fuzzy = message.Fuzzy && !message.Translation.empty();  // an empty target is no translation to review
  return message;
}

// Every trans-unit below the current element, in document order.
void ReadUnits(QXmlStreamReader& xml, std::vector<TExchangeMessage>& messages, std::vector<TSkippedUnit>* skipped) {
  while (xml.readNextStartElement()) {
    if (xliff::IsForeign(xml)) {
      xml.skipCurrentElement();
    } else if (xml.name() == u"trans-unit") {
      std::optional<TExchangeMessage> message = ReadUnit(xml, skipped);
      if (message) messages.push_back(std::move(*message));
    } else {
      ReadUnits(xml, messages, skipped);
    }
  }
}

// Either sign is enough, so version="2.1" or the 2.0 namespace alone selects the 2.0 reader; a
// root with neither is read as 1.2.
bool IsXliff2(const QXmlStreamReader& xml) {
  return xml.attributes().value(QStringLiteral("version")).startsWith(u'2') ||
         xml.namespaceUri() == u"urn:oasis:names:tc:xliff:document:2.0";
}

}  // namespace

std::string XliffId(std::string_view original) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
  for (const char c : original) {
    // Where char is signed, a byte such as 0xC3 would otherwise widen to 0xFFFFFFFFFFFFFFC3 and
    // change the upper bits, giving other ids on other platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  static const char kHex[] = "0123456789abcdef";
  std::string id = "m";
  // Takes four bits at a time from the top and keeps leading zeros, so the id has a fixed length:
  // "a" gives "maf63dc4c8601ec8c".
  for (int shift = 60; shift >= 0; shift -= 4) id += kHex[(hash >> shift) & 0xF];
  return id;
}

std::string WriteXliffFile(const TXliffHeader& header, const std::vector<TExchangeMessage>& messages) {
  const auto writeHead = [&header](QXmlStreamWriter& xml) {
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
    // Closes <header>; <tool> was written as an empty element and needs no end of its own.
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("body"));
  };
  return xliff::WriteDocument(kNamespace, QStringLiteral("1.2"), writeHead, messages, WriteUnit);
}

std::vector<TExchangeMessage> ReadXliffFile(std::string_view bytes, std::vector<TSkippedUnit>* skipped) {
  // Wraps the caller's bytes without copying them, which works because the reader does not outlive
  // this call.
  QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  std::vector<TExchangeMessage> messages;
  if (!xml.readNextStartElement()) {
    // A parser error goes first, so broken XML is reported as BadXml and not as NotXliff.
    if (xml.hasError()) Fail(xml);
    throw EExchangeFormatError(TExchangeFault::NotXliff, LineOf(xml), "no xliff element");
  }
  if (xml.name() != u"xliff") throw EExchangeFormatError(TExchangeFault::NotXliff, LineOf(xml), "no xliff element");
  if (IsXliff2(xml)) {
    xliff::ReadXliff2Units(xml, messages, skipped);
  } else {
    ReadUnits(xml, messages, skipped);
  }
  if (xml.hasError()) Fail(xml);
  // The rest of the document must be well-formed too.
  while (!xml.atEnd()) xml.readNext();
  // A second root element after </xliff>, for example, is refused here although all units were
  // read.
  if (xml.hasError()) Fail(xml);
  return messages;
}

}  // namespace glossmith

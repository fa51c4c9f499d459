/*
 * Reads a TMX document in one forward pass into units of language and text pairs. Each nested
 * reader starts on its element's start tag and leaves the stream at the matching end tag, which
 * lets the loops above it go on with the next sibling. Units with inline codes are counted instead
 * of stored, and XML errors end in an exception.
 */
#include "tmx_file.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <optional>

#include "exchange_message.h"
#include "xliff_reading.h"

namespace glossmith {

namespace {

using xliff::Fail;
using xliff::LineOf;
using xliff::Utf8;

// The text of a <seg>, or none when it holds inline codes (skipped whole).
std::optional<std::string> ReadSegment(QXmlStreamReader& xml) {
  QString text;
  bool inlineCodes = false;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::Characters:
      case QXmlStreamReader::EntityReference:
        text += xml.text();
        break;
      case QXmlStreamReader::StartElement:
        // The nested element's text is skipped, but reading goes on to the end of the segment so
        // that the caller finds the stream where it expects it.
        inlineCodes = true;
        xml.skipCurrentElement();
        break;
      case QXmlStreamReader::EndElement:
        if (inlineCodes) return std::nullopt;
        return Utf8(text);
      default:
        break;
    }
  }
  Fail(xml);
}

QString LanguageOf(const QXmlStreamAttributes& attributes) {
  const QStringView lang = attributes.value(QStringLiteral("xml:lang"));
  return (lang.isEmpty() ? attributes.value(QStringLiteral("lang")) : lang).toString();
}

// A <tuv>: its language and segment; none for inline codes.
std::optional<std::pair<std::string, std::string>> ReadVariant(QXmlStreamReader& xml, bool& inlineCodes) {
  const std::string language = Utf8(LanguageOf(xml.attributes()));
  std::optional<std::string> segment;
  while (xml.readNextStartElement()) {
    if (xml.name() == u"seg") {
      segment = ReadSegment(xml);
      if (!segment) inlineCodes = true;
    } else {
      xml.skipCurrentElement();  // <note>, <prop>
    }
  }
  // A variant without a segment is dropped alone; only inline codes make ReadUnit leave out the
  // whole unit, its other languages included.
  if (!segment) return std::nullopt;
  return std::make_pair(language, *segment);
}

void ReadUnit(QXmlStreamReader& xml, TTmxFile& file) {
  TTmxUnit unit;
  unit.Line = LineOf(xml);
  bool inlineCodes = false;
  while (xml.readNextStartElement()) {
    if (xml.name() == u"tuv") {
      if (auto variant = ReadVariant(xml, inlineCodes)) unit.Variants.push_back(std::move(*variant));
    } else {
      xml.skipCurrentElement();
    }
  }
  if (inlineCodes) {
    ++file.SkippedInline;
  } else {
    file.Units.push_back(std::move(unit));
  }
}

}  // namespace

TTmxFile ReadTmxFile(std::string_view bytes) {
  // fromRawData does not copy, so the caller's bytes must stay valid until reading ends.
  QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (!xml.readNextStartElement()) {
    if (xml.hasError()) Fail(xml);
    throw EExchangeFormatError(TExchangeFault::NotXliff, LineOf(xml), "no tmx element");
  }
  if (xml.name() != u"tmx") throw EExchangeFormatError(TExchangeFault::NotXliff, LineOf(xml), "no tmx element");
  TTmxFile file;
  while (xml.readNextStartElement()) {
    if (xml.name() == u"header") {
      file.SourceLanguage = Utf8(xml.attributes().value(QStringLiteral("srclang")).toString());
      xml.skipCurrentElement();
    } else if (xml.name() == u"body") {
      while (xml.readNextStartElement()) {
        if (xml.name() == u"tu") {
          ReadUnit(xml, file);
        } else {
          xml.skipCurrentElement();
        }
      }
    } else {
      xml.skipCurrentElement();
    }
  }
  // The loops stop at an XML error just as at an end tag, so a unit cut short may already be in
  // file.Units; throwing here discards it.
  if (xml.hasError()) Fail(xml);
  while (!xml.atEnd()) xml.readNext();
  // Reading on past the root element brings out faults that follow it, such as a second root.
  if (xml.hasError()) Fail(xml);
  return file;
}

}  // namespace glossmith

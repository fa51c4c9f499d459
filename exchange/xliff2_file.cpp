/*
 * Writes messages as an XLIFF 2.0 document and reads the units of one back from an XML stream. On
 * writing, each message becomes a unit with one segment, with its menu details as notes; on
 * reading, the segments of a unit are joined into one message and the notes are skipped. The fuzzy
 * flag travels as the segment state: a target in state initial is read as fuzzy. Document framing,
 * text and error handling come from the shared xliff helpers.
 */
#include "xliff2_file.h"

#include <QXmlStreamWriter>
#include <optional>

#include "xliff_reading.h"
#include "xliff_writing.h"

namespace glossmith {

namespace {

constexpr char kNamespace2[] = "urn:oasis:names:tc:xliff:document:2.0";

void WriteNotes(QXmlStreamWriter& xml, const TExchangeMessage& message) {
  // XLIFF 2.0 wants at least one note inside a notes element, so the element is left out when
  // there is nothing to say.
  if (message.MenuPaths.empty() && message.ShortCuts.empty() && !message.SameAsOriginal) return;
  xml.writeStartElement(QStringLiteral("notes"));
  const auto note = [&xml](const char* category, const std::string& text) {
    xml.writeStartElement(QStringLiteral("note"));
    xml.writeAttribute(QStringLiteral("category"), QString::fromLatin1(category));
    xliff::WriteText(xml, text);
    xml.writeEndElement();
  };
  for (const std::string& path : message.MenuPaths) note("menu", path);
  for (const std::string& shortCut : message.ShortCuts) note("shortcut", shortCut);
  if (message.SameAsOriginal) note("translator", "same as original");
  xml.writeEndElement();
}

void WriteTextElement(QXmlStreamWriter& xml, const QString& name, const std::string& text) {
  xml.writeStartElement(name);
  // Without this, a tool may trim or fold blanks, and the text would no longer match the original
  // exactly.
  xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
  xliff::WriteText(xml, text);
  xml.writeEndElement();
}

void WriteUnit(QXmlStreamWriter& xml, const std::string& id, const TExchangeMessage& message) {
  xml.writeStartElement(QStringLiteral("unit"));
  xml.writeAttribute(QStringLiteral("id"), QString::fromStdString(id));
  WriteNotes(xml, message);
  xml.writeStartElement(QStringLiteral("segment"));
  // An empty translation writes no target and state initial. A fuzzy one also gets initial but
  // keeps its target, and that pair is what ReadPart turns back into Fuzzy.
  const bool translated = !message.Translation.empty();
  xml.writeAttribute(QStringLiteral("state"),
                     translated && !message.Fuzzy ? QStringLiteral("translated") : QStringLiteral("initial"));
  WriteTextElement(xml, QStringLiteral("source"), message.Original);
  if (translated) WriteTextElement(xml, QStringLiteral("target"), message.Translation);
  xml.writeEndElement();
  xml.writeEndElement();
}

// ---------------------------------------------------------------- reading

using xliff::LineOf;

// What the parts of one unit add up to. HasSegment tells a unit with an empty source from one that
// has no segment at all.
struct TUnitText {
  std::string Source, Target;
  bool HasSegment = false;
  bool Fuzzy = false;
};

// A <segment> or <ignorable>: its texts join the unit's.
void ReadPart(QXmlStreamReader& xml, TUnitText& unit) {
  // The element's name and state are taken before the loop, since the reader then moves on to the
  // children.
  const bool segment = xml.name() == u"segment";
  const QStringView state = xml.attributes().value(QStringLiteral("state"));
  const bool initial = state == u"initial";
  unit.HasSegment = unit.HasSegment || segment;
  while (xml.readNextStartElement()) {
    if (xml.name() == u"source" && !xliff::IsForeign(xml)) {
      unit.Source += xliff::ReadPlainText(xml);
    } else if (xml.name() == u"target" && !xliff::IsForeign(xml)) {
      const std::string target = xliff::ReadPlainText(xml);
      // One such segment makes the whole unit fuzzy. The state must be written out: a segment
      // without the attribute does not count, nor does an ignorable.
      if (segment && initial && !target.empty()) unit.Fuzzy = true;
      // Parts are joined as they stand, with no separator: segments "Save" and "as" with an
      // ignorable " " between them give "Save as".
      unit.Target += target;
    } else {
      xml.skipCurrentElement();
    }
  }
}

std::optional<TExchangeMessage> ReadUnit(QXmlStreamReader& xml, std::vector<TSkippedUnit>* skipped) {
  const int line = LineOf(xml);
  const bool translatable = xml.attributes().value(QStringLiteral("translate")) != u"no";
  TUnitText unit;
  // The children are read even when the unit is not translatable, so that the stream ends up at
  // the unit's end tag.
  while (xml.readNextStartElement()) {
    if (!xliff::IsForeign(xml) && (xml.name() == u"segment" || xml.name() == u"ignorable")) {
      ReadPart(xml, unit);
    } else {
      xml.skipCurrentElement();  // notes, originalData, modules' elements
    }
  }
  // Checked before the unit is judged, or one broken off by an XML error could be reported as
  // skipped for having no segment.
  if (xml.hasError()) xliff::Fail(xml);
  if (!translatable || !unit.HasSegment) {
    // The caller may pass null when it does not want the list. A unit that fails both tests is
    // listed as NotTranslatable.
    if (skipped) skipped->push_back({line, translatable ? TSkipReason::NoSource : TSkipReason::NotTranslatable});
    return std::nullopt;
  }
  TExchangeMessage message;
  message.Line = line;
  message.Original = std::move(unit.Source);
  message.Translation = std::move(unit.Target);
  message.Fuzzy = unit.Fuzzy;
  return message;
}

}  // namespace

namespace xliff {

// Units below <file> and <group>s, in document order; a group marked
// translate="no" leaves out its units.
void ReadXliff2Units(QXmlStreamReader& xml, std::vector<TExchangeMessage>& messages,
                     std::vector<TSkippedUnit>* skipped) {
  // Each call reads up to the end tag of the element it was entered on, so the recursion handles
  // groups at any depth. An XML error between units also ends the loop, without a throw here;
  // xml.hasError() tells the two apart.
  while (xml.readNextStartElement()) {
    if (IsForeign(xml)) {
      xml.skipCurrentElement();
    } else if (xml.name() == u"unit") {
      std::optional<TExchangeMessage> message = ReadUnit(xml, skipped);
      if (message) messages.push_back(std::move(*message));
    } else if (xml.name() == u"file" || xml.name() == u"group") {
      ReadXliff2Units(xml, messages, skipped);
    } else {
      xml.skipCurrentElement();  // <notes>, <skeleton>, modules
    }
  }
}

}  // namespace xliff

std::string WriteXliff2File(const TXliffHeader& header, const std::vector<TExchangeMessage>& messages) {
  const auto writeHead = [&header](QXmlStreamWriter& xml) {
    xml.writeAttribute(QStringLiteral("srcLang"), QStringLiteral("en"));
    // The target language is optional in XLIFF 2.0, so an unknown one is left out rather than
    // written as an empty attribute.
    if (!header.TargetLanguage.empty()) {
      xml.writeAttribute(QStringLiteral("trgLang"), xliff::Checked(header.TargetLanguage));
    }
    xml.writeStartElement(QStringLiteral("file"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("f1"));
    xml.writeAttribute(QStringLiteral("original"), xliff::Checked(header.Original));
  };
  return xliff::WriteDocument(kNamespace2, QStringLiteral("2.0"), writeHead, messages, WriteUnit);
}

}  // namespace glossmith

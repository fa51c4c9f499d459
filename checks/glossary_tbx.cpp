/*
 * Reads a TBX glossary by streaming through its XML once. Each termEntry is first collected whole
 * into a TEntry, because the flag not to translate and the note may come after the terms they
 * apply to; AddEntry then pairs its terms through AddApproved. The source language, once known,
 * holds for all later entries. ReadGlossary chooses between this reader and the CSV one by the
 * first characters.
 */
#include "glossary_tbx.h"

#include <QString>
#include <QXmlStreamReader>
#include <vector>

namespace glossmith {

namespace {

std::u16string Text(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

// The xml:lang of an element; older files write lang.
QString LanguageOf(const QXmlStreamAttributes& attributes) {
  const QStringView language = attributes.value(QLatin1String("xml:lang"));
  return (language.isEmpty() ? attributes.value(QLatin1String("lang")) : language).toString().toLower();
}

// What one termEntry says.
struct TEntry {
  std::vector<std::pair<QString, QString>> Terms;  // language, term
  QString Note;
  bool KeepAsIs = false;
};

class TTbxReader {
 public:
  // fromRawData copies nothing, so `bytes` have to outlive the reader.
  explicit TTbxReader(std::string_view bytes)
      : xml_(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))) {}

  TGlossaryRead Read() {
    TGlossaryRead read;
    if (!xml_.readNextStartElement() || xml_.name() != u"martif") {
      read.Fault = xml_.hasError() ? TGlossaryFault::NotXml : TGlossaryFault::NotTbx;
      read.Line = static_cast<int>(xml_.lineNumber());
      return read;
    }
    source_ = LanguageOf(xml_.attributes());
    while (xml_.readNext() != QXmlStreamReader::Invalid && !xml_.atEnd()) {
      if (xml_.isStartElement() && xml_.name() == u"termEntry") AddEntry(read.Glossary, ReadEntry());
    }
    if (xml_.hasError()) {
      // Entries read before the XML broke are dropped, so a fault never comes with half a
      // glossary.
      read.Glossary = {};
      read.Fault = TGlossaryFault::NotXml;
      read.Line = static_cast<int>(xml_.lineNumber());
    } else if (read.Glossary.Entries.empty()) {
      read.Fault = TGlossaryFault::NoTerms;
    }
    return read;
  }

 private:
  TEntry ReadEntry() {
    TEntry entry;
    QString language;
    // Counts open elements, the termEntry itself being the first; at 0 its end tag has been read
    // and Read goes on behind it.
    int depth = 1;
    while (depth > 0 && !xml_.atEnd()) {
      const QXmlStreamReader::TokenType token = xml_.readNext();
      if (token == QXmlStreamReader::EndElement) {
        --depth;
        continue;
      }
      if (token != QXmlStreamReader::StartElement) continue;
      ++depth;
      const QStringView name = xml_.name();
      if (name == u"langSet") {
        // Holds for the terms that follow, until the next langSet.
        language = LanguageOf(xml_.attributes());
      } else if (name == u"term") {
        entry.Terms.emplace_back(language, xml_.readElementText(QXmlStreamReader::IncludeChildElements));
        // readElementText has consumed the end tag, so the loop won't see it. Without this the
        // depth would stay too high and the reading would run on into the next entry.
        --depth;
      } else if (name == u"termNote" && xml_.attributes().value(QLatin1String("type")) == u"translationNote") {
        entry.KeepAsIs = xml_.readElementText(QXmlStreamReader::IncludeChildElements).trimmed() == u"no";
        --depth;
      } else if ((name == u"descrip" || name == u"note") && entry.Note.isEmpty()) {
        entry.Note = xml_.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        --depth;
      }
    }
    return entry;
  }

  void AddEntry(TGlossary& glossary, const TEntry& entry) {
    if (entry.Terms.empty()) return;
    // Without a language on martif, the first entry with terms settles it for the whole file.
    if (source_.isEmpty()) source_ = entry.Terms.front().first;
    // Each source term gets every translation: "Open" and "Launch" in the source with "Start" in
    // another language make two entries, both approving "Start".
    for (const auto& [termLanguage, term] : entry.Terms) {
      if (termLanguage != source_) continue;
      if (entry.KeepAsIs) AddApproved(glossary, Text(term), Text(term), Text(entry.Note));
      for (const auto& [language, translation] : entry.Terms) {
        if (language != source_) AddApproved(glossary, Text(term), Text(translation), Text(entry.Note));
      }
    }
  }

  QXmlStreamReader xml_;
  QString source_;
};

}  // namespace

TGlossaryRead ReadTbxGlossary(std::string_view bytes) { return TTbxReader(bytes).Read(); }

TGlossaryRead ReadGlossary(std::string_view bytes) {
  return LooksLikeXml(bytes) ? ReadTbxGlossary(bytes) : ReadCsvGlossary(bytes);
}

}  // namespace glossmith

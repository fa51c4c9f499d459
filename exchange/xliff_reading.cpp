/*
 * Gives the XLIFF readers their shared handling of parser errors, extension elements and element
 * text, where unexpected markup throws instead of being dropped.
 */
#include "xliff_reading.h"

namespace glossmith::xliff {

void Fail(const QXmlStreamReader& xml) {
  throw EExchangeFormatError(TExchangeFault::BadXml, LineOf(xml), Utf8(xml.errorString()));
}

bool IsForeign(const QXmlStreamReader& xml) {
  const QStringView uri = xml.namespaceUri();
  // An element without a namespace counts as XLIFF's own, so files that declare none are still
  // read.
  return !uri.isEmpty() && !uri.startsWith(u"urn:oasis:names:tc:xliff:");
}

std::string ReadPlainText(QXmlStreamReader& xml, TJoinsElement joins) {
  QString text;
  int depth = 0;  // of joined elements open
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::Characters:
      case QXmlStreamReader::EntityReference:
        text += xml.text();
        break;
      case QXmlStreamReader::StartElement:
        if (IsForeign(xml)) {
          xml.skipCurrentElement();
        } else if (joins && joins(xml)) {
          ++depth;
        } else {
          throw EExchangeFormatError(TExchangeFault::InlineElement, LineOf(xml), Utf8(xml.qualifiedName().toString()));
        }
        break;
      case QXmlStreamReader::EndElement:
        // At depth 0 this end tag belongs to the caller's element, and the stream stays on it.
        if (depth == 0) return Utf8(text);
        --depth;
        break;
      default:  // comments, processing instructions
        break;
    }
  }
  Fail(xml);
}

}  // namespace glossmith::xliff

#pragma once
// What the XLIFF 1.2 and 2.0 readers share: where the reader stands, its
// faults as EExchangeFormatError, and the plain text of an element, which
// refuses inline markup by name (menu texts hold none).
#include <QString>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "exchange_message.h"

namespace glossmith::xliff {

inline int LineOf(const QXmlStreamReader& xml) { return static_cast<int>(xml.lineNumber()); }

inline std::string Utf8(const QString& text) { return text.toStdString(); }

[[noreturn]] void Fail(const QXmlStreamReader& xml);

// An element of a namespace other than XLIFF's (lconvert's trolltech:, a
// tool's own extensions): ignored wherever it stands.
bool IsForeign(const QXmlStreamReader& xml);

// The text of the element just started, up to its end; `joins` tells the
// elements whose content joins the text (XLIFF 1.2's <mrk mtype="seg">), any
// other element but a foreign one is refused as TExchangeFault::InlineElement.
using TJoinsElement = bool (*)(const QXmlStreamReader&);
std::string ReadPlainText(QXmlStreamReader& xml, TJoinsElement joins = nullptr);

// XLIFF 2.0 from its <xliff> element, as ReadXliffFile reads 1.2.
void ReadXliff2Units(QXmlStreamReader& xml, std::vector<TExchangeMessage>& messages,
                     std::vector<TSkippedUnit>* skipped);

}  // namespace glossmith::xliff

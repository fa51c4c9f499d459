#pragma once
// What the XLIFF 1.2 and 2.0 writers share.
#include <QString>
#include <QXmlStreamWriter>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "exchange/exchange_message.h"

namespace glossmith::xliff {

// The UTF-8 text as Qt's, or EUnwritableTextError for a character XML 1.0
// cannot hold at all.
QString Checked(const std::string& text);

// Readers turn a raw CR (and CR LF) in text into LF, so a CR is written as a
// reference. Attribute values need nothing here: the writer already writes
// their TAB, LF and CR as references.
void WriteText(QXmlStreamWriter& xml, const std::string& text);

// XliffId(original), told apart by a suffix should two originals share a
// hash (practically never); `used` holds the ids given so far.
std::string UniqueId(const std::string& original, std::unordered_set<std::string>& used);

// One XLIFF document: the <xliff> element of `version` in namespace
// `space`, what `writeHead` writes into it (its attributes, the <file>
// element and what stands before the units), then a unit per message in use
// by `writeUnit`, each with an id of its own, every element closed.
using TUnitWriter = std::function<void(QXmlStreamWriter&, const std::string& id, const TExchangeMessage&)>;
std::string WriteDocument(const char* space, const QString& version,
                          const std::function<void(QXmlStreamWriter&)>& writeHead,
                          const std::vector<TExchangeMessage>& messages, const TUnitWriter& writeUnit);

}  // namespace glossmith::xliff

#pragma once
// What the XLIFF 1.2 and 2.0 writers share.
#include <QString>
#include <QXmlStreamWriter>
#include <string>
#include <string_view>
#include <unordered_set>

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

}  // namespace glossmith::xliff

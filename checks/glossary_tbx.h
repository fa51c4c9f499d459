#pragma once
// TBX glossaries in the martif form Weblate and translate-toolkit write: one
// termEntry per concept, a langSet per language, terms in tig (or
// ntig/termGrp) elements. Through Qt's XML stream reader (Qt Core alone).
#include <string_view>

#include "glossary.h"

namespace glossmith {

// The terms of the source language (martif's xml:lang, else the first
// langSet's) with those of every other langSet as approved translations.
// A term marked not to be translated (termNote translationNote "no")
// approves itself. Notes come from descrip and note elements.
TGlossaryRead ReadTbxGlossary(std::string_view bytes);

// TBX when the bytes look like XML, else CSV.
TGlossaryRead ReadGlossary(std::string_view bytes);

}  // namespace glossmith

#pragma once
// TMX 1.4 translation memories (1.1 to 1.3 read alike), through Qt's XML
// stream reader (Qt Core only), for the Translate box's memory.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glossmith {

struct TTmxUnit {
  int Line = 0;  // of its <tu>, from 1
  // Each <tuv>'s language (xml:lang, or lang in TMX 1.1) and its <seg> as UTF-8.
  std::vector<std::pair<std::string, std::string>> Variants;
};

struct TTmxFile {
  std::string SourceLanguage;  // the header's srclang; "*all*" or "" when any
  std::vector<TTmxUnit> Units;
  // Units a segment of which holds inline codes (<bpt>, <ept>, <it>, <ph>,
  // <hi>, <ut>, <sub>): menu captions have none, so these are left out.
  int SkippedInline = 0;
};

// Throws EExchangeFormatError (exchange_message.h) with the line at fault:
// BadXml, or NotXliff with "no tmx element" for another document.
TTmxFile ReadTmxFile(std::string_view bytes);

}  // namespace glossmith

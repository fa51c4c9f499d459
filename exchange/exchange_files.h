#pragma once
// The exchange files as both programs write and read them: the format a
// file's name or bytes show, the header an export writes for the menu file
// and code page, and the messages of a file whatever its format. The
// window's Export and Import and glossmith-cli's export and import go
// through these alone.
#include <string>
#include <string_view>
#include <vector>

#include "exchange_message.h"
#include "po_file.h"
#include "xliff2_file.h"
#include "xliff_file.h"

namespace glossmith {

enum class TExchangeFormat { Po, Xliff, Xliff2 };

// By the file's extension (.po, .pot; .xlf, .xliff), else by its first bytes
// (XML starts with '<'). Xliff stands for both versions: the reader tells
// them apart.
TExchangeFormat ExchangeFormatOf(const std::string& fileName, std::string_view bytes);

// `menuName` is the menu file's name without its folder; `language` the
// translation's BCP 47 tag, "" when not named (then the code page's own
// language, if it has one beyond doubt).
TPoHeader ExportPoHeader(const std::string& menuName, int codePage, const std::string& language = std::string());
TXliffHeader ExportXliffHeader(const std::string& menuName, int codePage, const std::string& language = std::string());

// Inline, so that each program links the XLIFF code it has: a build without
// Qt has its own stand-in that refuses XLIFF.
inline std::string ExchangeFileText(TExchangeFormat format, const std::string& menuName, int codePage,
                                    const std::vector<TExchangeMessage>& messages,
                                    const std::string& language = std::string()) {
  if (format == TExchangeFormat::Po) {
    return WritePoFile(ExportPoHeader(menuName, codePage, language), menuName, messages);
  }
  const TXliffHeader header = ExportXliffHeader(menuName, codePage, language);
  return format == TExchangeFormat::Xliff2 ? WriteXliff2File(header, messages) : WriteXliffFile(header, messages);
}

// Throws EExchangeFormatError with the line at fault. Units that are no
// messages (an XLIFF file's header unit, ...) go to `skipped`.
inline std::vector<TExchangeMessage> ReadExchangeFile(const std::string& fileName, std::string_view bytes,
                                                      std::vector<TSkippedUnit>* skipped = nullptr) {
  return ExchangeFormatOf(fileName, bytes) == TExchangeFormat::Po ? ReadPoFile(bytes) : ReadXliffFile(bytes, skipped);
}

}  // namespace glossmith

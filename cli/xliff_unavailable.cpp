// A build without Qt reads and writes no XLIFF; PO needs no Qt.
#include "cli/exit_status.h"
#include "exchange/xliff2_file.h"
#include "exchange/xliff_file.h"

namespace glossmith {

namespace {

[[noreturn]] void RefuseWithoutQt() { throw cli::EUsageError("glossmith-cli: XLIFF needs the build with Qt"); }

}  // namespace

std::string WriteXliffFile(const TXliffHeader&, const std::vector<TExchangeMessage>&) { RefuseWithoutQt(); }

std::string WriteXliff2File(const TXliffHeader&, const std::vector<TExchangeMessage>&) { RefuseWithoutQt(); }

std::vector<TExchangeMessage> ReadXliffFile(std::string_view, std::vector<TSkippedUnit>*) { RefuseWithoutQt(); }

}  // namespace glossmith

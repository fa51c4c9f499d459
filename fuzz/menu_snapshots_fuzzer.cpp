// The snapshot file a language file's save leaves, on any bytes: it is
// refused or read, and what is read writes back to a file that reads the
// same. The menu texts inside it likewise, read on their own.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "releases/menu_snapshots.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  using fuzz::Require;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const std::optional<TMenuTexts> texts = ReadMenuTexts(bytes)) {
    Require(ReadMenuTexts(MenuTextsFileText(*texts)) == texts, "menu texts read back as written");
  }
  const std::optional<std::vector<TMenuTexts>> snapshots = ReadSnapshots(bytes);
  if (!snapshots) return 0;
  Require(snapshots->size() <= kKeptSnapshots, "no more snapshots than are kept");
  Require(ReadSnapshots(SnapshotsFileText(*snapshots)) == snapshots, "snapshots read back as written");
  return 0;
}

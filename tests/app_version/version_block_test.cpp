// The stand-ins for the Windows version calls: query paths, and blocks that
// are broken in every way a file can break them.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/version/version_api.h"
#include "app/version/version_info.h"
#include "version_test_files.h"

namespace glossmith {
namespace {

using testing::ScratchFiles;
using testing::StandardSpec;
using version_block::TNodeSpec;
using Bytes = std::vector<unsigned char>;

// Builds version blocks from a specification, damages them in one chosen place and checks that
// reading them gives an answer or none, but never data from outside the block. Damage is done
// either to the node tree before it is written or to single bytes afterwards. The results go to
// scratch files and are read back through TVersionInfo, which decides on fallbacks, or through the
// winver calls directly. The parameterized table covers chosen faults with their exact outcome,
// and the later tests cover truncation and damage at every byte.
std::vector<unsigned char> Utf16(const std::string& text) {
  Bytes out;
  for (char c : text) out.insert(out.end(), {static_cast<unsigned char>(c), 0});
  out.insert(out.end(), {0, 0});
  return out;
}

// Offset of the node whose key is `key` (its header stands before the key).
std::size_t NodeOffset(const Bytes& block, const std::string& key) {
  // The pattern includes the terminating NUL, so a longer key that merely begins with this text is
  // not a match.
  const Bytes pattern = Utf16(key);
  const auto hit = std::search(block.begin(), block.end(), pattern.begin(), pattern.end());
  EXPECT_NE(hit, block.end()) << key;
  // Steps back over the three 16-bit header words, 6 bytes in all.
  return static_cast<std::size_t>(hit - block.begin()) - 6;
}

// Words are stored low byte first: 0xFFF0 becomes F0 FF.
void PutWord(Bytes& block, std::size_t at, std::uint16_t word) {
  block[at] = static_cast<unsigned char>(word & 0xFF);
  block[at + 1] = static_cast<unsigned char>(word >> 8);
}

Bytes StandardBlock(const std::string& fileVersion = "7.7") {
  return version_block::WriteVersionBlock(StandardSpec(fileVersion));
}

// A word of the header (0 wLength, 2 wValueLength, 4 wType) of a node set.
Bytes WithHeaderWord(const std::string& key, std::size_t field, std::uint16_t value) {
  // Only this one word changes. The lengths of the nodes around it stay as written, so the node
  // contradicts its parent or its own content.
  Bytes block = StandardBlock();
  PutWord(block, NodeOffset(block, key) + field, value);
  return block;
}

Bytes WithTree(const std::function<void(TNodeSpec& root)>& change) {
  TNodeSpec root = version_block::VersionInfoNode(StandardSpec("7.7"));
  change(root);
  return version_block::WriteNode(root);
}

// The path is by position: the string tables, the first table, its second string. It depends on
// the order in which StandardSpec lists its entries.
TNodeSpec& FileVersionNode(TNodeSpec& root) { return root.children[0].children[0].children[1]; }

struct MalformedCase {
  const char* name;
  std::function<Bytes()> block;
  bool loaded;
  const char* key;
  const char* fileVersion;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of its raw
// bytes.
void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }

// In the first case the string itself is intact, but a pair needs 4 bytes and only 2 are there:
// without a key no string table can be chosen, so the version comes from the fixed part.
const MalformedCase kMalformedCases[] = {
    {"translation shorter than one pair",
     [] { return WithTree([](TNodeSpec& r) { r.children[1].children[0].value = {0x09, 0x04}; }); }, true, "",
     "1.0.0.13"},
    {"text value claims more than its node: cut at the node",
     [] { return WithTree([](TNodeSpec& r) { FileVersionNode(r).valueLength = 500; }); }, true, "040904E4",
     "7.7"},
    {"binary value longer than its node",
     [] {
       return WithTree([](TNodeSpec& r) {
         // Marked as binary, an overlong value is refused, while the text above is cut at its node
         // and still read.
         FileVersionNode(r).type = 0;
         FileVersionNode(r).valueLength = 5000;
       });
     },
     true, "040904E4", "1.0.0.13"},
    {"string of length 0", [] { return WithHeaderWord("FileVersion", 0, 0); }, true, "040904E4", "1.0.0.13"},
    {"string longer than its table", [] { return WithHeaderWord("FileVersion", 0, 0xFFFF); }, true,
     "040904E4", "1.0.0.13"},
    {"table shorter than a header", [] { return WithHeaderWord("040904E4", 0, 3); }, true, "040904E4",
     "1.0.0.13"},
    {"VarFileInfo without room for its key", [] { return WithHeaderWord("VarFileInfo", 0, 6); }, true, "",
     "1.0.0.13"},
    {"string with an empty value", [] { return WithHeaderWord("FileVersion", 2, 0); }, true, "040904E4",
     "1.0.0.13"},
    {"fixed part without its signature",
     [] {
       Bytes block = StandardBlock();
       // The header takes 6 bytes and the key 32 with its NUL, which makes 38; aligned to 4 the
       // value starts at 40, with the signature first.
       block[NodeOffset(block, "VS_VERSION_INFO") + 40] ^= 0xFF;
       return block;
     },
     false, "", ""},
    {"fixed part of the wrong size", [] { return WithHeaderWord("VS_VERSION_INFO", 2, 40); }, false, "", ""},
    {"root longer than the file", [] { return WithHeaderWord("VS_VERSION_INFO", 0, 0xFFF0); }, false, "",
     ""},
    {"root of text type", [] { return WithHeaderWord("VS_VERSION_INFO", 4, 1); }, false, "", ""},
};

class MalformedBlocks : public ScratchFiles, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedBlocks, AnswerNotThereInsteadOfReadingOn) {
  const TVersionInfo info(WriteEmbedded(GetParam().block()));
  EXPECT_EQ(info.IsLoaded(), GetParam().loaded);
  EXPECT_EQ(info.TranslationKey(), GetParam().key);
  EXPECT_EQ(info.FileVersionText(), GetParam().fileVersion);
}

INSTANTIATE_TEST_SUITE_P(Blocks, MalformedBlocks, ::testing::ValuesIn(kMalformedCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    // GoogleTest allows only letters, digits and underscores here, so "string of length 0" becomes
    // string_of_length_0. Names must still differ after this.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
});

class VersionCalls : public ScratchFiles {
 protected:
  // The file's block as GetFileVersionInfoA fills it, or empty.
  Bytes Fill(const std::string& file) {
    // Starts at 1 so that the check below proves the call set it to 0.
    winver::DWORD handle = 1;
    const winver::DWORD size = winver::GetFileVersionInfoSizeA(file.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    if (size == 0) return {};
    Bytes buffer(size);
    EXPECT_NE(winver::GetFileVersionInfoA(file.c_str(), handle, size, buffer.data()), 0);
    return buffer;
  }

  // Every answer must lie inside the buffer; returns the text or the size.
  std::optional<std::string> Query(const Bytes& buffer, const char* path) {
    void* value = nullptr;
    winver::UINT size = 0;
    // A refused path gives nullopt, which keeps it apart from a value that is found but empty.
    if (!winver::VerQueryValueA(buffer.data(), path, &value, &size)) return std::nullopt;
    const auto* begin = static_cast<const unsigned char*>(value);
    EXPECT_TRUE(begin >= buffer.data() && begin + size <= buffer.data() + buffer.size()) << path;
    return std::string(static_cast<const char*>(value), size);
  }
};

TEST_F(VersionCalls, QueryPaths) {
  version_block::TVersionBlockSpec spec = StandardSpec("1.0.0.13");
  spec.stringTables[0].strings.push_back({"Comments", "Men\xFC" "s"});
  // This second pair has no string table of its own, so it appears in the translation list while a
  // query below 040704E4 finds nothing.
  spec.translations.push_back({0x0407, 0x04E4});
  const Bytes buffer = Fill(WriteEmbedded(version_block::WriteVersionBlock(spec)));
  ASSERT_FALSE(buffer.empty());

  const auto fixed = Query(buffer, "\\");
  ASSERT_TRUE(fixed);
  ASSERT_EQ(fixed->size(), sizeof(winver::VS_FIXEDFILEINFO));
  winver::VS_FIXEDFILEINFO info;
  std::memcpy(&info, fixed->data(), sizeof info);
  EXPECT_EQ(info.dwSignature, winver::kFixedInfoSignature);
  EXPECT_EQ(info.dwFileVersionLS, 13u);

  // Two pairs of 4 bytes, each word low byte first: 0x0409 reads as 09 04.
  EXPECT_EQ(Query(buffer, "\\VarFileInfo\\Translation"), std::string("\x09\x04\xE4\x04\x07\x04\xE4\x04", 8));
  // Texts come back NUL-terminated, the size counting the NUL.
  EXPECT_EQ(Query(buffer, "\\StringFileInfo\\040904E4\\FileVersion"), std::string("1.0.0.13\0", 9));
  EXPECT_EQ(Query(buffer, "\\stringfileinfo\\040904e4\\fileversion"), std::string("1.0.0.13\0", 9));
  // The character outside ASCII comes back as a question mark; 5 characters and the NUL make 6.
  EXPECT_EQ(Query(buffer, "\\StringFileInfo\\040904E4\\Comments"), std::string("Men?s\0", 6));
  // Paths must match whole: a missing name, an empty step, a step beyond a value, a shortened key
  // and a skipped level all find nothing.
  for (const char* missing : {"\\StringFileInfo\\040904E4\\Nothing", "\\StringFileInfo\\\\FileVersion",
                              "\\StringFileInfo\\040704E4\\FileVersion", "\\VarFileInfo\\Translation\\More",
                              "\\StringFileInfo\\040904E4\\FileVersio", "\\Translation"}) {
    EXPECT_FALSE(Query(buffer, missing)) << missing;
  }
}

TEST_F(VersionCalls, ReadFailsWhenTheBufferIsTooSmall) {
  const std::string file = WriteEmbedded(StandardBlock());
  winver::DWORD handle = 0;
  const winver::DWORD size = winver::GetFileVersionInfoSizeA(file.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  Bytes buffer(size);
  EXPECT_EQ(winver::GetFileVersionInfoA(file.c_str(), handle, size - 1, buffer.data()), 0);
  EXPECT_EQ(winver::GetFileVersionInfoA(file.c_str(), handle, size, nullptr), 0);
  EXPECT_EQ(winver::GetFileVersionInfoSizeA(nullptr, &handle), 0u);
}

TEST_F(VersionCalls, ScanSkipsKeysWithoutAValidBlockAroundThem) {
  // These six bytes stand where the header of the first key would be and make no valid one, so the
  // search has to go on to the real block behind it.
  Bytes bytes = {1, 2, 3, 4, 5, 6};
  const Bytes key = Utf16("VS_VERSION_INFO");
  bytes.insert(bytes.end(), key.begin(), key.end());
  const Bytes block = StandardBlock("found");
  bytes.insert(bytes.end(), block.begin(), block.end());
  const TVersionInfo info(WriteBytes(bytes));
  EXPECT_EQ(info.FileVersionText(), "found");
}

TEST_F(VersionCalls, TruncatedBlocksAreNotLoaded) {
  const Bytes block = StandardBlock();
  // Stops one byte short of the whole block, since the complete one would load.
  for (std::size_t length = 0; length < block.size(); ++length) {
    const TVersionInfo info(WriteBytes(Bytes(block.begin(), block.begin() + length)));
    EXPECT_FALSE(info.IsLoaded()) << length;
    EXPECT_EQ(info.FileVersionText(), "") << length;
  }
}

// Any one damaged byte: every answer stays inside the buffer, and the reader
// gives some text or none, never more than the block holds.
TEST_F(VersionCalls, DamagedBytesNeverLeadOutsideTheBlock) {
  const Bytes block = StandardBlock();
  const char* const paths[] = {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\040904E4\\FileVersion",
                               "\\StringFileInfo\\040904E4\\ProductName", "\\StringFileInfo"};
  for (std::size_t at = 0; at < block.size(); ++at) {
    for (unsigned char damage : {0x00, 0x01, 0x80, 0xFF}) {
      Bytes broken = block;
      broken[at] = damage;
      const std::string file = WriteEmbedded(broken);
      const Bytes buffer = Fill(file);
      if (!buffer.empty()) {
        // The results are dropped on purpose: Query itself checks that each answer lies inside the
        // buffer.
        for (const char* path : paths) Query(buffer, path);
      }
      const TVersionInfo info(file);
      EXPECT_LE(info.FileVersionText().size(), block.size()) << at;
    }
  }
}

}  // namespace
}  // namespace glossmith

#endif  // _WIN32

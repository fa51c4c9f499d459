// SHA-256 against the published test vectors and digests of runs of 'a' whose
// lengths straddle the one-block and two-block padding edges.
#include "translations/content_hash.h"

#include <gtest/gtest.h>

#include <string>

namespace glossmith {
namespace {

TEST(ContentHash, MatchesKnownDigests) {
  // SHA-256 works in 64-byte blocks and adds at least nine bytes, a marker and an eight-byte
  // length. 55 + 9 = 64 still fits one block and 56 spills into a second; 119 + 9 = 128 fills two
  // and 120 needs a third.
  const struct {
    std::string Bytes;
    const char* Digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrst"
       "u",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
      {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
      {std::string(120, 'a'), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) {
    // The length is enough to name a failing case, as no two cases share one.
    SCOPED_TRACE(c.Bytes.size());
    // Digests are compared letter for letter, so upper-case hex digits would fail here.
    EXPECT_EQ(Sha256Hex(c.Bytes), c.Digest);
  }
}

// The explicit length 3 below keeps the NUL and the 'b'; built from the literal alone, the string
// would end at the NUL and equal "a".
TEST(ContentHash, HashesBytesNotText) {
  // NUL and high bytes count like any other: "a\0b" is not "a".
  EXPECT_NE(Sha256Hex(std::string("a\0b", 3)), Sha256Hex("a"));
  // é as one Windows-1252 byte and as two UTF-8 bytes: the same character, but two digests.
  EXPECT_NE(Sha256Hex("\xe9"), Sha256Hex("\xc3\xa9"));
}

}  // namespace
}  // namespace glossmith

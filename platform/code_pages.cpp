#include "platform/code_pages.h"

#include <algorithm>

#include "platform/case_folding.h"
#include "platform/system_codec.h"
#include "platform/text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace glossmith {

namespace {

struct TPageName {
  const char* Name;
  int Number;
};

// Every name --encoding takes; a page's first name is the one it prints.
constexpr TPageName kNames[] = {
    {"windows-874", 874},   {"cp874", 874},   {"windows-1250", 1250}, {"cp1250", 1250},
    {"windows-1251", 1251}, {"cp1251", 1251}, {"windows-1252", 1252}, {"cp1252", 1252},
    {"windows-1253", 1253}, {"cp1253", 1253}, {"windows-1254", 1254}, {"cp1254", 1254},
    {"windows-1255", 1255}, {"cp1255", 1255}, {"windows-1256", 1256}, {"cp1256", 1256},
    {"windows-1257", 1257}, {"cp1257", 1257}, {"windows-1258", 1258}, {"cp1258", 1258},
    {"shift_jis", 932},     {"cp932", 932},   {"gbk", 936},           {"cp936", 936},
    {"cp949", 949},         {"big5", 950},    {"cp950", 950},         {"utf-8", kUtf8CodePage},
};

// Whatever the user's locale (a Turkish one lowers "I" to a dotless i).
bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return FoldCase(static_cast<unsigned char>(x)) == FoldCase(static_cast<unsigned char>(y));
  });
}

}  // namespace

const std::vector<TCodePageInfo>& KnownCodePages() {
  static const std::vector<TCodePageInfo> pages = {
      {1252, "Western (Windows-1252)", "windows-1252"},
      {1251, "Cyrillic (Windows-1251)", "windows-1251"},
      {1250, "Central European (Windows-1250)", "windows-1250"},
      {1253, "Greek (Windows-1253)", "windows-1253"},
      {1254, "Turkish (Windows-1254)", "windows-1254"},
      {1255, "Hebrew (Windows-1255)", "windows-1255"},
      {1256, "Arabic (Windows-1256)", "windows-1256"},
      {1257, "Baltic (Windows-1257)", "windows-1257"},
      {1258, "Vietnamese (Windows-1258)", "windows-1258"},
      {874, "Thai (Windows-874)", "windows-874"},
      {932, "Japanese (Shift_JIS, 932)", "shift_jis"},
      {936, "Simplified Chinese (GBK, 936)", "gbk"},
      {949, "Korean (949)", "cp949"},
      {950, "Traditional Chinese (Big5, 950)", "big5"},
      {kUtf8CodePage, "Unicode (UTF-8)", "utf-8"},
  };
  return pages;
}

const TCodePageInfo* FindCodePage(int number) {
  const auto& pages = KnownCodePages();
  const auto found =
      std::find_if(pages.begin(), pages.end(), [number](const TCodePageInfo& page) { return page.Number == number; });
  return found == pages.end() ? nullptr : &*found;
}

std::optional<int> CodePageByName(std::string_view name) {
  for (const TPageName& known : kNames) {
    if (SameLetters(name, known.Name)) return known.Number;
  }
  return std::nullopt;
}

std::string AcceptedCodePageNames() {
  std::string names;
  for (const TPageName& known : kNames) {
    if (!names.empty()) names += ", ";
    names += known.Name;
  }
  return names;
}

bool IsDoubleByte(int number) { return number == 932 || number == 936 || number == 949 || number == 950; }

int GuessCodePage(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return kUtf8CodePage;
  std::u16string text;
  if (!IsAscii(bytes) && SystemDecode(kUtf8CodePage, bytes, text)) return kUtf8CodePage;
  return kWesternCodePage;
}

// UTF-8 shows itself in the bytes; a single-byte page does not, so the
// system's own page is the best guess where there is one.
int DefaultCodePageFor(std::string_view languageFileBytes) {
  const int guessed = GuessCodePage(languageFileBytes);
#ifdef _WIN32
  // A file that is UTF-8 by its bytes reads as UTF-8 there too; any other
  // was most likely written by a Windows program in the system's page.
  if (guessed == kUtf8CodePage) return guessed;
  const int ansi = static_cast<int>(GetACP());
  return FindCodePage(ansi) ? ansi : kWesternCodePage;
#else
  return guessed;
#endif
}

}  // namespace glossmith

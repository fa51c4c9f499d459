#include "platform/system_codec.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>

#include <cerrno>
#include <map>
#include <mutex>
#endif

namespace glossmith {

#ifdef _WIN32

bool SystemDecode(int codePage, std::string_view bytes, std::u16string& text) {
  text.clear();
  if (bytes.empty()) return true;
  const int size = static_cast<int>(bytes.size());
  const auto page = static_cast<UINT>(codePage);
  const int units = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (units <= 0) return false;
  text.resize(static_cast<size_t>(units));
  return MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data(), size, reinterpret_cast<wchar_t*>(text.data()),
                             units) == units;
}

bool SystemEncode(int codePage, std::u16string_view text, std::string& bytes) {
  bytes.clear();
  if (text.empty()) return true;
  const int size = static_cast<int>(text.size());
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const auto page = static_cast<UINT>(codePage);
  // UTF-8 takes neither the best-fit flag nor a default character.
  const bool utf8 = page == CP_UTF8;
  const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* defaultUsed = utf8 ? nullptr : &usedDefault;
  const int count = WideCharToMultiByte(page, flags, wide, size, nullptr, 0, nullptr, defaultUsed);
  if (count <= 0 || usedDefault) return false;
  bytes.resize(static_cast<size_t>(count));
  return WideCharToMultiByte(page, flags, wide, size, bytes.data(), count, nullptr, defaultUsed) == count &&
         !usedDefault;
}

#else

namespace {

// One pair of converters per page, opened on first use and kept: opening one
// loads a module and costs far more than a conversion.
// Opened once per page and closed at exit, so nothing is left for a leak check.
struct TIconvPair {
  iconv_t Decoder = reinterpret_cast<iconv_t>(-1);
  iconv_t Encoder = reinterpret_cast<iconv_t>(-1);

  TIconvPair() = default;
  TIconvPair(const TIconvPair&) = delete;
  TIconvPair& operator=(const TIconvPair&) = delete;
  ~TIconvPair() {
    for (const iconv_t converter : {Decoder, Encoder}) {
      if (converter != reinterpret_cast<iconv_t>(-1)) iconv_close(converter);
    }
  }
};

// iconv's names of the pages Windows numbers: ISO 8859 (28591..28606) and KOI8
// (20866, 21866) go by their own names, the rest as CPnnnn.
std::string IconvName(int codePage) {
  if (codePage == 65001) return "UTF-8";
  if (codePage == 20866) return "KOI8-R";
  if (codePage == 21866) return "KOI8-U";
  if (codePage > 28590 && codePage <= 28606) return "ISO-8859-" + std::to_string(codePage - 28590);
  return "CP" + std::to_string(codePage);
}

std::mutex& ConverterLock() {
  static std::mutex lock;
  return lock;
}

// Callers hold ConverterLock(): an iconv_t keeps state between calls.
const TIconvPair& ConvertersFor(int codePage) {
  static std::map<int, TIconvPair> opened;
  auto [found, added] = opened.try_emplace(codePage);
  if (added) {
    const std::string name = IconvName(codePage);
    found->second.Decoder = iconv_open("UTF-16LE", name.c_str());
    found->second.Encoder = iconv_open(name.c_str(), "UTF-16LE");
  }
  return found->second;
}

// All of `in` through the converter, from its initial state.
bool Convert(iconv_t converter, std::string_view in, std::string& out) {
  out.clear();
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  out.resize(in.size() * 2 + 16);
  char* from = const_cast<char*>(in.data());
  size_t fromLeft = in.size();
  size_t written = 0;
  bool flushing = false;
  for (;;) {
    char* to = out.data() + written;
    size_t toLeft = out.size() - written;
    // After the input, a call without any writes what a page that combines
    // characters (1258) still holds back.
    const size_t result =
        flushing ? iconv(converter, nullptr, nullptr, &to, &toLeft) : iconv(converter, &from, &fromLeft, &to, &toLeft);
    written = static_cast<size_t>(to - out.data());
    if (result == static_cast<size_t>(-1)) {
      if (errno != E2BIG) return false;  // an undefined byte or character, or a cut sequence
      out.resize(out.size() * 2);
    } else if (!flushing) {
      flushing = true;
    } else {
      break;
    }
  }
  out.resize(written);
  return true;
}

}  // namespace

bool SystemDecode(int codePage, std::string_view bytes, std::u16string& text) {
  std::string raw;
  {
    std::lock_guard<std::mutex> hold(ConverterLock());
    if (!Convert(ConvertersFor(codePage).Decoder, bytes, raw)) return false;
  }
  text.resize(raw.size() / 2);
  for (size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(raw[2 * i]) |
                                    (static_cast<unsigned char>(raw[2 * i + 1]) << 8));
  }
  return true;
}

bool SystemEncode(int codePage, std::u16string_view text, std::string& bytes) {
  std::string raw;
  raw.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    raw += static_cast<char>(unit & 0xFF);
    raw += static_cast<char>(unit >> 8);
  }
  std::lock_guard<std::mutex> hold(ConverterLock());
  return Convert(ConvertersFor(codePage).Encoder, raw, bytes);
}

#endif

}  // namespace glossmith

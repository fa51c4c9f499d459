#pragma once
// Menu and language files are 8-bit text in a code page. They are shown on
// screen through one page at a time, the display page, and what the user
// types is stored back in a page's bytes. Showing never changes the bytes: a
// byte the page leaves undefined shows as U+FFFD and stays as it is.
#include <QString>
#include <functional>
#include <string>
#include <string_view>

namespace glossmith {

// The page every preview, list and pane shows text in: that of the document
// shown, asked of its owner each time rather than copied, so the two never
// differ. While an owner lives it is asked (the latest when several do);
// without one: DefaultCodePageFor("").
class TDisplayPageOwner {
 public:
  explicit TDisplayPageOwner(std::function<int()> page);
  ~TDisplayPageOwner();
  TDisplayPageOwner(const TDisplayPageOwner&) = delete;
  TDisplayPageOwner& operator=(const TDisplayPageOwner&) = delete;
  int Page() const { return page_(); }

 private:
  std::function<int()> page_;
};

// A Windows code page number from KnownCodePages().
int DisplayCodePage();

QString ToDisplay(std::string_view bytes);  // through the display page
QString ToDisplay(std::string_view bytes, int page);

struct TTypedBytes {
  std::string Bytes;
  QString Refusal;  // empty when the text can be stored
};

// Typed text as the page's bytes, provided it reads back from the language
// file exactly as typed. Otherwise Bytes is empty and Refusal says why: the
// first character the page cannot hold, a line break, a control character,
// or a blank at either end (reading the file trims those).
TTypedBytes TypedToBytes(const QString& typed, int page);

}  // namespace glossmith

/*
 * Reads translation files of several kinds into memory sources and keeps a translation memory
 * built from them. ReadMemorySource picks a reader by extension, and problems with the content are
 * recorded in the source instead of thrown. TMemoryLibrary holds three things that must agree: the
 * sources, a file stamp for each at the same index, and the memory indexed from them. SetFiles
 * changes the list of files, RefreshChanged rereads those whose stamp has moved, and both build a
 * new memory instead of altering the old one.
 */
#include "memory_sources.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>
#include <unordered_map>

#include "exchange_files.h"
#include "platform/code_pages.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tmx_file.h"
#include "translations/language_tag.h"
#include "xliff_file.h"

namespace glossmith {

namespace {

bool EndsWith(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  const std::string_view end = name.substr(name.size() - suffix.size());
  // Only the name's letters are lowered, so the suffix has to be in lower case.
  return std::equal(end.begin(), end.end(), suffix.begin(),
                    [](char a, char b) { return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b; });
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
  return out;
}

// A file that names its language: used unless it is another than the
// translation's.
void CheckLanguage(TMemorySource& source, const std::string& language) {
  // If either side names no language there is nothing to contradict, and the units stay.
  if (!source.Language.empty() && !language.empty() && !SameLanguage(language, source.Language)) {
    source.Problem = TMemoryProblem::LanguageMismatch;
    source.Detail = source.Language;
    source.Units.clear();
  }
}

// Whether each language a file spells serves as `tag`, asked once per spelling.
class TLanguageMatch {
 public:
  explicit TLanguageMatch(std::string tag) : tag_(std::move(tag)) {}
  bool operator()(const std::string& language) {
    // The false is a placeholder, replaced at once when the spelling is new; a repeated spelling
    // costs only the lookup. This pays off in ReadTmx, which asks for each variant of each unit.
    const auto [found, added] = known_.try_emplace(language, false);
    if (added) found->second = SameLanguage(tag_, language);
    return found->second;
  }

 private:
  std::string tag_;
  std::unordered_map<std::string, bool> known_;
};

// Works in two passes: the first collects the target languages to choose one, the second takes the
// units in that language. On failure Problem is set and no units are added.
void ReadTmx(TMemorySource& source, std::string_view bytes, const std::string& language) {
  const TTmxFile file = ReadTmxFile(bytes);
  source.SkippedInline = file.SkippedInline;
  // TMX's "*all*" lets any language be the source, so it names none; English is then assumed, as
  // when the header gives no language.
  TLanguageMatch isSource(file.SourceLanguage.empty() || file.SourceLanguage == "*all*" ? std::string("en")
                                                                                        : file.SourceLanguage);
  std::vector<std::string> targets;  // the other languages, as the file spells them
  for (const TTmxUnit& unit : file.Units) {
    for (const auto& [lang, text] : unit.Variants) {
      if (!isSource(lang) && std::find(targets.begin(), targets.end(), lang) == targets.end()) targets.push_back(lang);
    }
  }
  std::string chosen;
  for (const std::string& target : targets) {
    // The first match in file order is taken, so with both "de-DE" and "de-AT" present the order
    // may decide.
    if (!language.empty() && SameLanguage(language, target)) {
      chosen = target;
      break;
    }
  }
  // Without a wanted language a lone target leaves no doubt and is accepted.
  if (language.empty() && targets.size() == 1) chosen = targets[0];
  if (chosen.empty()) {
    source.Problem =
        language.empty() && targets.size() > 1 ? TMemoryProblem::LanguageUnknown : TMemoryProblem::LanguageMismatch;
    source.Detail = Joined(targets);
    return;
  }
  source.Language = chosen;
  TLanguageMatch isTarget(chosen);
  source.Units.reserve(file.Units.size());
  for (const TTmxUnit& unit : file.Units) {
    TMemoryUnit read;
    for (const auto& [lang, text] : unit.Variants) {
      // The first non-empty variant wins on each side; a unit lacking either side is dropped
      // below.
      if (read.Source.empty() && isSource(lang)) read.Source = text;
      if (read.Translation.empty() && isTarget(lang)) read.Translation = text;
    }
    if (!read.Source.empty() && !read.Translation.empty()) source.Units.push_back(std::move(read));
  }
}

// The PO header's Language, "" when it has none.
std::string PoHeaderLanguage(std::string_view bytes) {
  const size_t at = bytes.find("\"Language: ");
  if (at == std::string_view::npos) return std::string();
  // 11 is the length of the searched text, its opening quote and trailing space included.
  const size_t start = at + 11;
  // The value ends at the backslash of the header's written \n escape, at the closing quote or at
  // the line's end: "Language: de\n" gives "de".
  const size_t end = bytes.find_first_of("\\\"\n", start);
  return std::string(TrimView(bytes.substr(start, end == std::string_view::npos ? end : end - start)));
}

// XLIFF 2.0's trgLang, else the first <file>'s target-language.
std::string XliffLanguage(std::string_view bytes) {
  // fromRawData does not copy, so `bytes` must stay alive as long as the reader.
  QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes attributes = xml.attributes();
    if (xml.name() == u"xliff" && attributes.hasAttribute(QStringLiteral("trgLang"))) {
      return attributes.value(QStringLiteral("trgLang")).toString().toStdString();
    }
    if (xml.name() == u"file") return attributes.value(QStringLiteral("target-language")).toString().toStdString();
  }
  return std::string();
}

void ReadExchange(TMemorySource& source, std::string_view bytes) {
  const bool po = ExchangeFormatOf(source.Name, bytes) == TExchangeFormat::Po;
  source.Language = po ? PoHeaderLanguage(bytes) : XliffLanguage(bytes);
  for (const TExchangeMessage& message : po ? ReadPoFile(bytes) : ReadXliffFile(bytes)) {
    // Fuzzy translations are unconfirmed and would be offered as if they were good. Obsolete
    // messages are kept, as their texts may still match.
    if (!message.Fuzzy && !message.Translation.empty()) {
      source.Units.push_back({message.Original, message.Translation});
    }
  }
}

void ReadLanguageFile(TMemorySource& source, std::string_view bytes, int codePage) {
  // Bytes recognised as UTF-8 override the caller's page; for everything else that page is used.
  const int page = GuessCodePage(bytes) == kUtf8CodePage ? kUtf8CodePage : codePage;
  source.Language = OfferedLanguageTag(page, source.Name);
  for (size_t start = 0; start < bytes.size();) {
    // A CR LF pair ends two lines, the second of them empty; it has no '=' and adds nothing.
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(start, end - start);
    // The first '=' divides the line, so "A=b=c" gives the source "A" and the translation "b=c".
    const size_t eq = line.find('=');
    if (eq != std::string_view::npos) {
      source.Units.push_back(
          {DecodeToUtf8(page, TrimView(line.substr(0, eq))), DecodeToUtf8(page, TrimView(line.substr(eq + 1)))});
    }
    start = end + 1;
  }
}

}  // namespace

TMemorySource ReadMemorySource(const std::string& fileName, std::string_view bytes, const std::string& language,
                               int codePage) {
  TMemorySource source;
  source.Name = fileName;
  try {
    if (EndsWith(fileName, ".tmx")) {
      ReadTmx(source, bytes, language);
      // Returns before CheckLanguage because ReadTmx has already matched the language.
      return source;
    }
    if (EndsWith(fileName, ".po") || EndsWith(fileName, ".pot") || EndsWith(fileName, ".xlf") ||
        EndsWith(fileName, ".xliff")) {
      ReadExchange(source, bytes);
    } else {
      ReadLanguageFile(source, bytes, codePage);
    }
  } catch (const EExchangeFormatError& error) {
    // A reader may fail after some units were added; part of a file must not pass for the whole.
    source.Units.clear();
    source.Problem = TMemoryProblem::Unreadable;
    source.Detail = "line " + std::to_string(error.Line) + (error.Detail.empty() ? "" : ": " + error.Detail);
    return source;
  }
  CheckLanguage(source, language);
  return source;
}

TMemoryLibrary::TStamp TMemoryLibrary::StampOf(const std::string& fileName) {
  const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(fileName)));
  // A missing file has the default stamp, so its disappearance and its return both show as
  // changes.
  if (!info.exists()) return {};
  return {info.size(), info.lastModified()};
}

TMemorySource TMemoryLibrary::Read(const std::string& fileName) const {
  std::string bytes;
  try {
    bytes = ReadFileBytes(fileName);
  } catch (const EFileError& error) {
    TMemorySource source;
    // The name is set on failure too, because SetFiles and RefreshChanged identify a source by it.
    source.Name = fileName;
    source.Problem = TMemoryProblem::Unreadable;
    source.Detail = error.what();
    return source;
  }
  return ReadMemorySource(fileName, bytes, language_, codePage_);
}

void TMemoryLibrary::SetFiles(const std::vector<std::string>& fileNames) {
  // Order counts: the same files in another order are not the same list, and the memory is
  // rebuilt.
  const bool same =
      std::equal(fileNames.begin(), fileNames.end(), sources_.begin(), sources_.end(),
                 [](const std::string& name, const TMemorySource& source) { return name == source.Name; });
  if (same) return;  // each file is indexed once
  std::vector<TMemorySource> sources;
  std::vector<TStamp> stamps;
  TTranslationMemory memory;
  for (const std::string& name : fileNames) {
    const auto known =
        std::find_if(sources_.begin(), sources_.end(), [&](const TMemorySource& s) { return s.Name == name; });
    if (known != sources_.end()) {
      // A file already listed is reused without looking at the disk. Its old stamp goes with it,
      // so RefreshChanged can still notice a newer version.
      sources.push_back(*known);
      stamps.push_back(stamps_[static_cast<size_t>(known - sources_.begin())]);
    } else {
      // The stamp is taken before reading. If the file is written in between, the stored stamp is
      // the older one and the next refresh reads it again; the other order could miss that write.
      stamps.push_back(StampOf(name));
      sources.push_back(Read(name));
    }
    memory.Add(sources.back());
  }
  // The members are replaced only after the loop, so an exception while reading or indexing leaves
  // the previous state whole.
  sources_ = std::move(sources);
  stamps_ = std::move(stamps);
  memory_ = std::move(memory);
}

bool TMemoryLibrary::RefreshChanged() {
  bool changed = false;
  for (size_t i = 0; i < sources_.size(); ++i) {
    const TStamp now = StampOf(sources_[i].Name);
    if (now == stamps_[i]) continue;
    // An unreadable file gets its new stamp as well, so it is not tried again until it changes
    // once more.
    stamps_[i] = now;
    sources_[i] = Read(sources_[i].Name);
    changed = true;
  }
  if (!changed) return false;
  // One changed file means indexing all sources again, but the unchanged ones come from sources_
  // and are not read from disk.
  TTranslationMemory memory;
  for (const TMemorySource& source : sources_) memory.Add(source);
  memory_ = std::move(memory);
  return true;
}

}  // namespace glossmith

#include "cli/input_files.h"

#include <cstdio>

#include "platform/code_pages.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace glossmith::cli {

bool RefuseNotRegularFiles(const std::vector<std::string>& fileNames) {
  for (const std::string& name : fileNames) {
    if (FileKindOf(name) == TFileKind::NotRegular) {
      std::fprintf(stderr, "%s\n", NotRegularFileMessage(name).c_str());
      return true;
    }
  }
  return false;
}

std::optional<int> OutputCodePage(const std::optional<std::string>& encodingName, const std::string& languageFile) {
  if (encodingName) {
    const std::optional<int> page = CodePageByName(*encodingName);
    if (!page) {
      std::fprintf(stderr, "glossmith-cli: unknown encoding '%s'; accepted: %s\n", encodingName->c_str(),
                   AcceptedCodePageNames().c_str());
    }
    return page;
  }
  return GuessCodePage(FileExists(languageFile) ? ReadFileBytes(languageFile) : std::string());
}

}  // namespace glossmith::cli

// A language file name that is a folder, a device or a pipe is refused before
// anything is read, and the table keeps what it had, unsaved edits included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "tests/support/file_sandbox.h"
#include "translations/translation_table.h"

namespace glossmith {
namespace {

TEST(NotRegularLanguageFile, IsRefusedAndTheTableStaysAsItWas) {
  test::TFileSandbox sandbox;
  for (const std::string& name : test::NotRegularFiles(sandbox)) {
    SCOPED_TRACE(name);
    TTranslationTable table;
    table.LoadLines({"Open=Ouvrir"});
    table.SetTranslation("Close", "Fermer");
    try {
      table.LoadTranslations(name);
      ADD_FAILURE() << "loaded";
    } catch (const ENotRegularFileError& error) {
      EXPECT_EQ(std::string(error.what()), name + " is not a regular file.");
    }
    EXPECT_EQ(table.Translations().Lines(), (std::vector<std::string>{"Open=Ouvrir", "Close=Fermer"}));
    EXPECT_TRUE(table.Modified());
  }
}

}  // namespace
}  // namespace glossmith

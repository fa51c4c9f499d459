#pragma once
// The texts list's model over previews built from a translation document,
// as the window holds them.
#include <QAbstractItemModelTester>
#include <string>
#include <string_view>
#include <vector>

#include "app/texts_model.h"
#include "document/translation_document.h"
#include "platform/code_page_display.h"
#include "tests/support/preview_fixture.h"

namespace glossmith {

// "Open" stands three times (once in a submenu), "Write &mail" only with the
// mailer plugin on, ""Old text" of the tests' lines in no menu at all.
inline constexpr std::string_view kTextsMenus =
    "Main {\n:&File\n}\n"
    "&File {\n&Open...\\tCtrl+O = a\nOpen\n%ifplugin mailer\nWrite &mail = b\n%endif\n:&Recent\n}\n"
    "&Recent {\nOpen\n}\n"
    "DocumentPopup {\nOpen\nOpen &link = c\n}\n";

// Previews built from the document's table, kept current by its answers as
// the window keeps them, and the model over both, checked by Qt's tester.
struct TextsFixture {
  PreviewFixture Previews{kTextsMenus};
  TTranslationDocument Document;
  TDisplayPageOwner DisplayPage{[this] { return Document.CodePage(); }};  // shown as the window shows it
  TTextsModel Model{Document, [this] { return TTextSources{&Previews.Menus, Previews.Roots()}; }};
  QAbstractItemModelTester Tester{&Model, QAbstractItemModelTester::FailureReportingMode::QtTest};

  explicit TextsFixture(const std::vector<std::string>& lines = {}) {
    QObject::connect(&Document, &TTranslationDocument::TranslationChanged,
                     [this](const std::string& original, const std::string& shown) {
                       ShowTranslation(Previews.Roots(), original, shown);
                     });
    Document.StartNameless();
    if (!lines.empty()) Document.AddLines(lines);
    Refresh();
  }

  void Refresh() {
    const TPreviewContext context{Previews.Menus,  Document.Table(), Previews.Engine,
                                  Previews.Images, Previews.Hooks,   {}};
    RefreshPreviews(context, &Previews.Bar, Previews.Popups);
    Model.Reset();
  }
  void Tick(const std::string& plugin, bool on) {
    SwitchPlugins(Previews.Engine, {{plugin, on}}, Previews.Roots());
    Model.Reset();
  }

  std::vector<std::string> Originals() const {
    std::vector<std::string> texts;
    for (int row = 0; row < Model.rowCount(); ++row) texts.push_back(Model.OriginalAt(row));
    return texts;
  }
  QString Cell(const std::string& original, int column, int role = Qt::DisplayRole) const {
    const int row = Model.RowOf(original);
    return row < 0 ? QStringLiteral("(no row)") : Model.data(Model.index(row, column), role).toString();
  }
  // The state's words, which the cell shows as an icon.
  QString State(const std::string& original) const { return Cell(original, TTextsModel::StateColumn, Qt::ToolTipRole); }
};

}  // namespace glossmith

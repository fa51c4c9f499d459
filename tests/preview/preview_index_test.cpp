// The previews' flat list of items must give exactly what walking Qt's menus
// gives: the same reachable items with the same places, the same visibility
// after every plugin switch, the same log lines in the same order.
#include "preview/preview_index.h"

#include <QtTest>

#include "preview/menu_check_levels.h"
#include "preview/reachable_items.h"
#include "tests/support/preview_fixture.h"

using namespace glossmith;

namespace {

// Conditions that log (both operators, no operator), nested conditional
// submenus, an include spliced in twice, separators, and an item of a
// context menu that depends on a plugin.
constexpr const char* kMenus = R"(Main {
  :&File
  %ifplugin notes
    :&Notes
  %endif
  %ifplugin a|b&c
    Never = never.shown
  %else
    Always = always.shown
  %endif
}
&File {
  &Open = file.open
  -
  !Shared
  %ifplugin mailer
    :&Mail
  %endif
  %ifplugin x y
    Odd = odd.shown
  %endif
}
&Notes {
  Note &one = notes.one
  %ifplugin mailer
    Mail &note = notes.mail
  %endif
  :&Deeper
}
&Deeper {
  Deep &item = deep.item
}
&Mail {
  &Send = mail.send
  !Shared
}
Shared {
  &Shared item = shared.item
  %ifplugin notes
    Shared &note = shared.note
  %endif
}
DocumentPopup {
  &Back = go.back
  %ifplugin notes
    :&Notes
  %endif
}
)";

struct IndexedFixture : PreviewFixture {
  TPreviewIndex Index;
  explicit IndexedFixture(const std::vector<std::string>& translations = {}) : PreviewFixture(kMenus, translations) {
    RefreshPreviews(Context(), &Bar, Popups, TPreviewBuilder::kDefaultItemLimit, &Index);
  }
  TPreviewRoots Roots() {
    TPreviewRoots roots = PreviewFixture::Roots();
    roots.Index = &Index;
    return roots;
  }
  void Answer(const std::string& original, const std::string& translation) {
    Table.ChangeTranslation(original, translation);
    ShowTranslation(Roots(), original, translation);
  }
};

// Each reachable item as root, the captions above it, and its own caption.
QStringList Reached(const TPreviewRoots& roots) {
  QStringList lines;
  WalkReachablePreviews(roots, [&](const TPreviewItem& item, const TPreviewPlace& place) {
    QString line = QString::number(place.Root);
    for (const TPreviewItem* above : place.Trail)
      line += QStringLiteral(" > ") + QString::fromStdString(above->Caption());
    lines << line + QStringLiteral(" : ") + QString::fromStdString(item.Caption());
    return true;
  });
  return lines;
}

QList<bool> Visibility(const TPreviewRoots& roots) {
  QList<bool> shown;
  roots.ForEach([&](QWidget* root) {
    ForEachPreviewItem(root, [&](const TPreviewItem& item) { shown << item.Visible() << item.isVisible(); });
  });
  return shown;
}

QStringList Problems(const TPreviewRoots& roots, const TVPMenu& menus) {
  QStringList found;
  for (const TMenuProblem& problem : CheckPreviews(roots, menus, kWesternCodePage).Problems) {
    found << QString::fromUtf8(problem.Check.data(), static_cast<qsizetype>(problem.Check.size())) +
                 QString::fromStdString(problem.Key) + QString::number(problem.Refs.size());
  }
  return found;
}

}  // namespace

class PreviewIndexTest : public QObject {
  Q_OBJECT
 private slots:
  void walksAndSwitchesAsTheMenusDo();
  void followsCaptionsThatShowAsSeparators();
};

// Both fixtures go through the same switches; one walks its index, the
// other Qt's menus.
void PreviewIndexTest::walksAndSwitchesAsTheMenusDo() {
  IndexedFixture indexed;
  PreviewFixture plain(kMenus);
  plain.Refresh();
  const std::vector<std::vector<std::pair<std::string, bool>>> switches = {
      {},
      {{"notes", true}},
      {{"mailer", true}},
      {{"notes", false}},
      {{"a", true}, {"b", true}, {"x", true}},
      {{"notes", true}, {"mailer", false}},
      {{"notes", true}},  // nothing changes
  };
  for (const auto& lines : switches) {
    indexed.Log.clear();
    plain.Log.clear();
    SwitchPlugins(indexed.Engine, lines, indexed.Roots());
    SwitchPlugins(plain.Engine, lines, plain.Roots());
    QCOMPARE(Reached(indexed.Roots()), Reached(plain.Roots()));
    QCOMPARE(Visibility(indexed.Roots()), Visibility(plain.Roots()));
    QCOMPARE(indexed.Log, plain.Log);
    QCOMPARE(Problems(indexed.Roots(), indexed.Menus), Problems(plain.Roots(), plain.Menus));
  }
  // The logging conditions were met on every switch, once per item.
  QVERIFY(!indexed.Log.empty());
  QVERIFY(Reached(indexed.Roots()).contains(QStringLiteral("0 > &Notes > &Deeper : Deep &item")));
}

// A translation of "-" shows as a separator line, which no walk reaches.
void PreviewIndexTest::followsCaptionsThatShowAsSeparators() {
  IndexedFixture f;
  SwitchPlugins(f.Engine, {{"notes", true}}, f.Roots());
  f.Answer("&Deeper", "-");
  QVERIFY(!Reached(f.Roots()).join(QLatin1Char('\n')).contains(QStringLiteral("Deep &item")));
  QCOMPARE(Reached(f.Roots()), Reached(f.PreviewFixture::Roots()));
  // Built so from the start.
  IndexedFixture built({"&Deeper=-"});
  SwitchPlugins(built.Engine, {{"notes", true}}, built.Roots());
  QCOMPARE(Reached(built.Roots()), Reached(f.Roots()));
}

QTEST_MAIN(PreviewIndexTest)
#include "preview_index_test.moc"

#pragma once
// The set-up the window tests share: a window with its menus and language
// file loaded, shown and active where a test needs keys to reach it.
#include <QMenuBar>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/window_fixture.h"

namespace glossmith {

// How a loaded window starts besides its files.
struct TWindowStart {
  std::optional<int> CodePage;  // shown through this page from the start (Linux guesses UTF-8, Windows not)
  bool Active = false;          // shown and active: window shortcuts reach an active window only
};

// The set-up the window tests share: `menus` and `language` written as
// menus.cfg and language.cfg in the scratch folder, then loaded.
struct LoadedWindow : WindowFixture {
  LoadedWindow(const std::string& menus, const std::string& language, TWindowStart start = {}) {
    Write("menus.cfg", menus);
    Write("language.cfg", language);
    Load("menus.cfg");
    if (start.CodePage) Form.SetCodePage(*start.CodePage);
    if (start.Active) {
      Form.show();
      QVERIFY(QTest::qWaitForWindowActive(&Form));
    }
  }
  // The item of the menu bar preview reached by captions, e.g. {"File", "Open"}.
  TPreviewItem* MenuItem(const std::vector<std::string>& path) {
    return ItemAt(Part<QMenuBar>(Form, "TestMainMenu"), path);
  }
};

}  // namespace glossmith

#pragma once
// The thirteen previews built without a window, as Load files builds them,
// for the commands that print or check them. Needs a QApplication (see
// TOffscreenApplication), which must outlive the previews.
#include <QApplication>
#include <QMenuBar>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "definitions/menu_model.h"
#include "definitions/plugin_engine.h"
#include "platform/debug_log.h"
#include "preview/live_update.h"
#include "preview/menu_images.h"
#include "preview/popups.h"
#include "preview/preview_hooks.h"
#include "translations/translation_table.h"

namespace glossmith::cli {

// A QApplication on the offscreen platform unless another one is asked for,
// quiet about XDG_RUNTIME_DIR while it lives (see the .cpp).
class TOffscreenApplication {
 public:
  TOffscreenApplication();
  ~TOffscreenApplication();
  TOffscreenApplication(const TOffscreenApplication&) = delete;
  TOffscreenApplication& operator=(const TOffscreenApplication&) = delete;

 private:
  int argc_ = 1;
  char name_[14] = "glossmith-cli";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

struct TOffscreenPreviews {
  // Reads both files (no language file: an empty table), switches on exactly
  // the plugins named and builds every preview; `log` gets the debug lines.
  TOffscreenPreviews(const std::string& menuFile, const std::string& languageFile,
                     const std::vector<std::string>& plugins, int codePage, const TDebugLog& log = {});

  TVPMenu Menus;
  TPluginEngine Engine;
  TTranslationTable Table;
  QWidget Host;
  TMenuImages Images;
  TPreviewHooks Hooks;
  QMenuBar MainMenu{&Host};
  TVPPopups Popups{&Host, Hooks};

  TPreviewRoots Roots() { return TPreviewRoots{&MainMenu, &Popups}; }
};

}  // namespace glossmith::cli

#include "cli/offscreen_previews.h"

#include "definitions/menu_reader.h"
#include "preview/preview_builder.h"

namespace glossmith::cli {

TOffscreenApplication::TOffscreenApplication() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  application_ = std::make_unique<QApplication>(argc_, argv_);
}

TOffscreenPreviews::TOffscreenPreviews(const std::string& menuFile, const std::string& languageFile,
                                       const std::vector<std::string>& plugins, int codePage, const TDebugLog& log)
    : Engine(log) {
  LoadMenuFile(menuFile, Menus, Engine);
  Table.SetCodePage(codePage);
  if (!languageFile.empty()) Table.LoadTranslations(languageFile);
  Table.NormalizeTranslations();
  for (int i = 0; i < Engine.Plugins.Count(); ++i) Engine.SetPluginEnabled(Engine.Plugins.Names(i), false);
  for (const std::string& name : plugins) Engine.SetPluginEnabled(name, true);
  for (const std::string& name : ContextMenuNames()) Popups.AddPopup(name);
  RefreshPreviews(TPreviewContext{Menus, Table, Engine, Images, Hooks, log}, &MainMenu, Popups);
}

}  // namespace glossmith::cli

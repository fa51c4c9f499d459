#include "cli/offscreen_previews.h"

#include "definitions/menu_reader.h"
#include "preview/preview_builder.h"

namespace glossmith::cli {

namespace {

QtMessageHandler qtMessageHandler = nullptr;  // the one in place before ours

// Without XDG_RUNTIME_DIR, starting Qt warns and falls back to a folder of its
// own. Nothing here needs that folder, and the warning would stand among a
// command's output and errors, so that one message is dropped; all others go
// on as Qt would print them.
void DropRuntimeDirWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set")) return;
  qtMessageHandler(type, context, message);
}

}  // namespace

TOffscreenApplication::TOffscreenApplication() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qtMessageHandler = qInstallMessageHandler(DropRuntimeDirWarning);
  application_ = std::make_unique<QApplication>(argc_, argv_);
}

TOffscreenApplication::~TOffscreenApplication() {
  application_.reset();
  qInstallMessageHandler(qtMessageHandler);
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

#pragma once
// What building and updating the previews reads: the model, the translation
// table, the plugin engine, the status pictures, the host's hooks and the
// debug log. The host fills it from its current objects for each operation.
#include "definitions/menu_model.h"
#include "definitions/plugin_engine.h"
#include "platform/debug_log.h"
#include "translations/translation_table.h"

namespace glossmith {

class TMenuImages;
class TPreviewHooks;

struct TPreviewContext {
  const TVPMenu& Menus;
  const TTranslationTable& Translations;
  TPluginEngine& PluginEngine;
  const TMenuImages& Images;
  TPreviewHooks& Hooks;
  TDebugLog Log;
};

}  // namespace glossmith

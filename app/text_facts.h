#pragma once
// What the window knows about one text: where it stands, its shortcut, its
// problems and the suggestions for it. Gathered once by the window; the
// Translate box and the Details pane are two views of it.
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "translations/suggestion_index.h"

namespace glossmith {

class TSpeller;

struct TTextFacts {
  std::vector<TSuggestion> Suggestions;  // best first; five are shown at most
  QStringList Places;                    // menu paths showing the text, as a reader sees them
  std::string ShortCut;                  // of the item asked about; empty: none
  QString Reference;                     // the reference translation's line; empty: none
  QStringList Problems;                  // one sentence each, in the interface language
  // For an access-key clash in the item's menu: the letters of its caption
  // that no other item of that menu takes. Empty: no clash.
  QString FreeKeys;
  // A changed text: its previous English, and the new one with the changed
  // words marked (rich text); empty otherwise.
  QString PreviousEnglish, MarkedEnglish;
  QStringList Terms;                   // glossary terms of the original with their approved translations
  std::function<TSpeller*()> Speller;  // the dictionary, if any: misspelled words are underlined
  std::function<void()> WordsChanged;  // a word was added to the dictionary or ignored
};

// The letters (and digits) of `caption` as a reader sees it that none of
// `taken` is, each once, in the caption's order, upper case.
QString FreeKeyLetters(const QString& caption, const QString& taken);

}  // namespace glossmith

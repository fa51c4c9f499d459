#pragma once
// The problems' sentences (problem_sentences.h) in the interface language,
// for the Checks pane and the items' tooltips.
#include <QString>

#include "problem_sentences.h"

namespace glossmith {

// The phrase with each template translated; arguments are filled in after
// translation, so a "%1" in a menu text stays as it is.
QString TranslatedText(const TPhrase& phrase);
QString ProblemText(const TMenuProblem& problem, const TTranslationLookup& translationOf, int codePage);

}  // namespace glossmith

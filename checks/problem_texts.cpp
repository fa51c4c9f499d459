/*
 * Turns a menu problem into a sentence in the interface language: the phrase tree that
 * ProblemSentence() gives is translated from the inside out, each template through Qt and each
 * argument before the phrase that holds it.
 */
#include "problem_texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace glossmith {

namespace {

// %1..%9 in one pass, as FillTemplate does for the English text.
QString Filled(const QString& text, const QStringList& arguments) {
  QString filled;
  filled.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    const qsizetype index = next.unicode() - u'1';
    // A placeholder without an argument stays as written: with two arguments "%3" is copied, and
    // so is a "%" at the end, where the null `next` makes the index -49.
    if (text[i] == u'%' && index >= 0 && index < 9 && index < arguments.size()) {
      filled += arguments[index];
      ++i;
      continue;
    }
    filled += text[i];
  }
  return filled;
}

}  // namespace

QString TranslatedText(const TPhrase& phrase) {
  if (phrase.Id == TPhraseId::Text) return QString::fromStdString(phrase.Text);
  QStringList arguments;
  for (const TPhrase& argument : phrase.Arguments) arguments << TranslatedText(argument);
  const TPhraseTemplate& pattern = PhraseTemplate(phrase.Id);
  // translate() puts the number in for %n itself.
  return Filled(QCoreApplication::translate(kProblemSentenceContext, pattern.Source, pattern.Comment, phrase.Count),
                arguments);
}

QString ProblemText(const TMenuProblem& problem, const TTranslationLookup& translationOf, int codePage) {
  return TranslatedText(ProblemSentence(problem, translationOf, codePage));
}

}  // namespace glossmith

// The shipped .ts files: lupdate run over the sources finds every text
// translated (none unfinished, none new) and writes the files as they are;
// each language's glossary terms are translated alike everywhere.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The build passes the path in as a macro, so the tests read the source tree itself and do not
// depend on the working directory.
const QString kSource = QStringLiteral(GLOSSMITH_SOURCE_DIR);
// English is missing because it has no glossary test; the lupdate test adds it as a row of its
// own.
const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("ru"), QStringLiteral("ja")};
// The folders whose files show window texts, as i18n/CMakeLists.txt lists them.
const QStringList kTranslatedFolders = {
    QStringLiteral("platform"), QStringLiteral("checks"),  QStringLiteral("exchange"), QStringLiteral("messages"),
    QStringLiteral("document"), QStringLiteral("preview"), QStringLiteral("app")};

// One message element of a .ts file together with the name of the context it stands in.
struct TMessage {
  QString Context;
  QString Source;
  QStringList Translations;  // one, or a numerus form each
  bool Unfinished = false;
};

// Returns the messages in file order, or an empty list if the file cannot be opened; a caller that
// must tell that from a file without messages has to check for it.
std::vector<TMessage> ReadTs(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  std::vector<TMessage> messages;
  QString context;
  while (!xml.atEnd()) {
    // False also means that an end tag was reached. Going on from there climbs back out of the
    // element; the loop ends with the document or at the first XML error.
    if (!xml.readNextStartElement()) continue;
    // The name comes once, ahead of its messages, so it is kept for all that follow until the next
    // context replaces it.
    if (xml.name() == u"name") context = xml.readElementText();
    // The entry is added as soon as its start tag is seen, so that source and translation, which
    // come later, can fill in the last one.
    if (xml.name() == u"message") messages.push_back({context, {}, {}, false});
    if (xml.name() == u"source") messages.back().Source = xml.readElementText();
    if (xml.name() == u"translation") {
      const QString type = xml.attributes().value(QStringLiteral("type")).toString();
      // Whatever the type says, its presence counts as unfinished: a finished translation has no
      // type attribute.
      messages.back().Unfinished = !type.isEmpty();
      const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      messages.back().Translations << text;
    }
    if (xml.name() == u"numerusform") messages.back().Translations << xml.readElementText();
  }
  return messages;
}

// The files the build hands lupdate (i18n/CMakeLists.txt), with its options,
// but no include path: lupdate run by hand over the folders must find each
// text in the same class, so every source includes its folder's headers by
// their plain names.
QStringList LupdateArguments(const QString& tsFile) {
  // Without locations the .ts files hold no line numbers, so moving code does not change them;
  // without obsolete entries, a text removed from the sources disappears from the file. Both show
  // up in the byte comparison of the test below.
  QStringList arguments = {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                           QStringLiteral("-silent")};
  for (const QString& folder : kTranslatedFolders) {
    const QDir dir(kSource + u'/' + folder);
    // Looks only at files directly in the folder, sorted by name, and does not go into subfolders.
    for (const QString& name : dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
      arguments << dir.filePath(name);
    }
  }
  return arguments << QStringLiteral("-ts") << tsFile;
}

// "Speichern &unter...", "保存(&S)..." and "Save &as…" as plain words.
QString Plain(QString text) {
  // Has to go before the single "&" is removed, or "保存(&S)..." would keep a stray "(S)". In this
  // order it becomes "保存...", then "保存".
  static const QRegularExpression japaneseKey(QStringLiteral("\\(&.\\)"));
  text.remove(japaneseKey);
  text.remove(QLatin1Char('&'));
  if (text.endsWith(QStringLiteral("..."))) text.chop(3);
  if (text.endsWith(QChar(0x2026))) text.chop(1);
  return text.trimmed();
}

// A command of a menu or button: an access key marked by a single "&".
bool IsMenuCommand(const QString& source) {
  // Matches "&Open" and "Save &as", but not "A&&B", where the doubled "&" stands for a literal
  // one: the first is followed by "&" and the second has one before it.
  static const QRegularExpression key(QStringLiteral("(^|[^&])&[\\w]"));
  return key.match(source).hasMatch();
}

bool HasWord(const QString& text, const QString& word) {
  // The word boundaries keep "open" from being found in "reopen"; escaping lets a term contain
  // characters that mean something in a pattern.
  const QRegularExpression pattern(QStringLiteral("\\b") + QRegularExpression::escape(word) + QStringLiteral("\\b"),
                                   QRegularExpression::CaseInsensitiveOption);
  return pattern.match(text).hasMatch();
}

}  // namespace

// Each test runs once per language, from the rows its _data slot adds.
class TranslationFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void lupdateFindsEveryTextTranslated_data();
  void lupdateFindsEveryTextTranslated();
  void glossaryTermsAreTranslatedAlike_data();
  void glossaryTermsAreTranslatedAlike();
};

void TranslationFilesTest::lupdateFindsEveryTextTranslated_data() {
  QTest::addColumn<QString>("language");
  for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
  QTest::newRow("en") << QStringLiteral("en");  // the sources' own words, with their plural forms
}

void TranslationFilesTest::lupdateFindsEveryTextTranslated() {
  QFETCH(QString, language);
  const QString shipped = kSource + QStringLiteral("/i18n/glossmith_") + language + QStringLiteral(".ts");
  QTemporaryDir scratch;
  // lupdate works on a copy in a temporary folder, so the source tree stays as it is. The copy has
  // to be complete before the start, because lupdate keeps the translations it finds in it.
  const QString updated = scratch.filePath(QFileInfo(shipped).fileName());
  QVERIFY(QFile::copy(shipped, updated));
  QProcess lupdate;
  lupdate.start(QStringLiteral(GLOSSMITH_LUPDATE), LupdateArguments(updated));
  // Also false if lupdate could not be started at all, so a wrong path ends the test here and not
  // after two minutes.
  QVERIFY(lupdate.waitForFinished(120000));
  QCOMPARE(lupdate.exitCode(), 0);

  QStringList untranslated;
  for (const TMessage& message : ReadTs(updated)) {
    // A message with no translation at all counts as empty too, since all_of is true for an empty
    // list.
    const bool empty = std::all_of(message.Translations.begin(), message.Translations.end(),
                                   [](const QString& text) { return text.trimmed().isEmpty(); });
    if (message.Unfinished || empty) untranslated << message.Context + QStringLiteral(": ") + message.Source;
  }
  // Comes before the byte comparison because it can name the texts; a new text would otherwise
  // only show as a file that differs. All of them are collected first, so one run lists everything
  // there is to translate.
  QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("Not translated in %1 (build the target "
                                                             "glossmith_app_lupdate, then translate):\n  %2")
                                                  .arg(QFileInfo(shipped).fileName(), untranslated.join(u"\n  "))));
  QFile before(shipped);
  QFile after(updated);
  QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
  QVERIFY2(
      before.readAll() == after.readAll(),
      qPrintable(shipped + QStringLiteral(" is not as lupdate writes it: build the target glossmith_app_lupdate")));
}

void TranslationFilesTest::glossaryTermsAreTranslatedAlike_data() {
  QTest::addColumn<QString>("language");
  for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
}

void TranslationFilesTest::glossaryTermsAreTranslatedAlike() {
  QFETCH(QString, language);
  QFile glossary(kSource + QStringLiteral("/i18n/glossary_") + language + QStringLiteral(".tsv"));
  // Text mode turns CR LF into LF; otherwise the second field of each line would end in a CR and
  // match no translation.
  QVERIFY(glossary.open(QIODevice::ReadOnly | QIODevice::Text));
  QList<std::pair<QString, QString>> terms;
  for (const QString& line : QString::fromUtf8(glossary.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
    if (line.startsWith(u'#')) continue;
    const QStringList fields = line.split(u'\t');
    // Checked before the fields are used: a line without a tab, or with two, stops the test
    // instead of giving a wrong term.
    QCOMPARE(fields.size(), 2);
    terms.append({fields[0], fields[1]});
  }
  // An empty glossary would let the test pass without comparing anything.
  QVERIFY(!terms.isEmpty());

  QStringList wrong;
  const auto messages = ReadTs(kSource + QStringLiteral("/i18n/glossmith_") + language + QStringLiteral(".ts"));
  for (const TMessage& message : messages) {
    const QString source = Plain(message.Source);
    for (const auto& [term, expected] : terms) {
      const bool whole = source.compare(term, Qt::CaseInsensitive) == 0;
      // A term binds a text in two cases: it is the whole text, or it is a word in a menu command.
      // With a term "save", both "Save..." and "&Save as..." are checked, but a sentence such as
      // "Save the file first" is not, as it may need other wording.
      if (!whole && !(IsMenuCommand(message.Source) && HasWord(source, term))) continue;
      for (const QString& translation : message.Translations) {
        const QString plain = Plain(translation);
        // A whole text must equal the glossary's translation, while a longer command need only
        // contain it. That is a plain search without word boundaries, so it also works for
        // Japanese, which puts no blanks between words, and for German compounds.
        const bool used =
            whole ? plain.compare(expected, Qt::CaseInsensitive) == 0 : plain.contains(expected, Qt::CaseInsensitive);
        if (!used)
          wrong << QStringLiteral("%1 -> %2 (glossary: %3 -> %4)").arg(message.Source, translation, term, expected);
      }
    }
  }
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// No widgets are used, so the core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "translation_files_test.moc"

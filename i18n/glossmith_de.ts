<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CodePage</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>Westeuropäisch (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Kyrillisch (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Mitteleuropäisch (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griechisch (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Türkisch (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebräisch (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabisch (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Baltisch (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamesisch (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thailändisch (Windows-874)</translation>
    </message>
    <message>
        <source>Japanese (Shift_JIS, 932)</source>
        <translation>Japanisch (Shift_JIS, 932)</translation>
    </message>
    <message>
        <source>Simplified Chinese (GBK, 936)</source>
        <translation>Chinesisch vereinfacht (GBK, 936)</translation>
    </message>
    <message>
        <source>Korean (949)</source>
        <translation>Koreanisch (949)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Big5, 950)</source>
        <translation>Chinesisch traditionell (Big5, 950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Die Datei %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>%1 is open in another Glossmith window.</source>
        <translation>%1 ist in einem anderen Glossmith-Fenster geöffnet.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Die Datei konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>The recovery journal is no journal this version can read.</source>
        <translation>Das Wiederherstellungsjournal hat ein Format, das diese Version nicht lesen kann.</translation>
    </message>
    <message>
        <source>The recovery journal holds a damaged record.</source>
        <translation>Das Wiederherstellungsjournal enthält einen beschädigten Eintrag.</translation>
    </message>
    <message>
        <source>The recovery journal does not match the language file.</source>
        <translation>Das Wiederherstellungsjournal passt nicht zur Sprachdatei.</translation>
    </message>
    <message>
        <source>Record %1.</source>
        <translation>Eintrag %1.</translation>
    </message>
    <message>
        <source>Line %1 of the journal.</source>
        <translation>Zeile %1 des Journals.</translation>
    </message>
    <message>
        <source>Line %1 has plural forms, which menus do not use.</source>
        <translation>Zeile %1 enthält Pluralformen, die in Menüs nicht vorkommen.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text.</source>
        <translation>Zeile %1 ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The file is in %1. Convert it to UTF-8 first.</source>
        <translation>Die Datei ist in %1 kodiert. Wandeln Sie sie zuerst in UTF-8 um.</translation>
    </message>
    <message>
        <source>Line %1 is not valid PO or XLIFF.</source>
        <translation>Zeile %1 ist kein gültiges PO oder XLIFF.</translation>
    </message>
    <message>
        <source>The translation has a line break.</source>
        <translation>Die Übersetzung enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>The translation has a control character.</source>
        <translation>Die Übersetzung enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>%1 cannot be written in %2.</source>
        <translation>%1 lässt sich in %2 nicht darstellen.</translation>
    </message>
    <message>
        <source>The translation begins or ends with a blank.</source>
        <translation>Die Übersetzung beginnt oder endet mit einem Leerzeichen.</translation>
    </message>
    <message>
        <source>The original&apos;s %1 cannot be written in %2.</source>
        <translation>Das Zeichen %1 des Originals lässt sich in %2 nicht darstellen.</translation>
    </message>
    <message>
        <source>No language file line can name this original.</source>
        <translation>Dieses Original lässt sich in keiner Zeile einer Sprachdatei angeben.</translation>
    </message>
    <message>
        <source>Line %1 gives this text another translation.</source>
        <translation>Zeile %1 übersetzt diesen Text anders.</translation>
    </message>
    <message>
        <source>Refused.</source>
        <translation>Abgelehnt.</translation>
    </message>
    <message numerus="yes">
        <source>The translation is longer than %n characters.</source>
        <translation>
            <numerusform>Die Übersetzung ist länger als %n Zeichen.</numerusform>
            <numerusform>Die Übersetzung ist länger als %n Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>Ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>The file exists already</source>
        <translation>Die Datei ist bereits vorhanden</translation>
    </message>
    <message>
        <source>The file is in use</source>
        <translation>Die Datei wird gerade verwendet</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele geöffnete Dateien</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Das Speicherkontingent ist überschritten</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Für diesen Befehl ist nicht genügend Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <source>The command stopped on an unexpected error: %1</source>
        <translation>Der Befehl wurde wegen eines unerwarteten Fehlers abgebrochen: %1</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text, as the file&apos;s header says.</source>
        <translation>Zeile %1 ist kein %2-Text, wie der Kopf der Datei angibt.</translation>
    </message>
    <message>
        <source>Line %1 holds the inline element &lt;%2&gt;; menu texts are plain text.</source>
        <translation>Zeile %1 enthält das Inline-Element &lt;%2&gt;; Menütexte sind reiner Text.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
</context>
<context>
    <name>MemoryDialog</name>
    <message>
        <source>Translation memory</source>
        <translation>Translation Memory</translation>
    </message>
    <message>
        <source>Suggestions also come from these files (TMX, PO, XLIFF or other language files):</source>
        <translation>Vorschläge kommen auch aus diesen Dateien (TMX, PO, XLIFF oder andere Sprachdateien):</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add to the translation memory</source>
        <translation>Zum Translation Memory hinzufügen</translation>
    </message>
    <message>
        <source>Translation memories (*.tmx *.po *.xlf *.xliff *.cfg *.lng);;All files (*)</source>
        <translation>Translation Memorys (*.tmx *.po *.xlf *.xliff *.cfg *.lng);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Your changes are not saved yet. Save them under another name?</source>
        <translation>Ihre Änderungen sind noch nicht gespeichert. Unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
</context>
<context>
    <name>ProblemSentence</name>
    <message>
        <source>“%1”</source>
        <comment>a menu text as the translator sees it</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>“%1” (not yet translated)</source>
        <comment>a menu text shown in the original</comment>
        <translation>„%1“ (noch nicht übersetzt)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of menu texts</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two neighbours in a list of texts</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <comment>where a problem is: the main menu bar</comment>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>“%1” menu</source>
        <comment>where a problem is: a submenu, by its caption</comment>
        <translation>Menü „%1“</translation>
    </message>
    <message>
        <source>“%1” context menu</source>
        <comment>where a problem is: a context menu, by its name</comment>
        <translation>Kontextmenü „%1“</translation>
    </message>
    <message>
        <source>Menu file, definition “%1”</source>
        <comment>where a problem is: in the menu file</comment>
        <translation>Menüdatei, Definition „%1“</translation>
    </message>
    <message>
        <source>Language file</source>
        <comment>where a problem is: the language file as a whole</comment>
        <translation>Sprachdatei</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>%1 where the problem is, %2 the problem</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>With all plugins on: %1</source>
        <comment>a problem seen only with every plugin on</comment>
        <translation>Mit allen Plug-ins: %1</translation>
    </message>
    <message>
        <source>%1 both use the access key %2 (%3). Give one of them another key.</source>
        <comment>%1 two menu texts, %2 a letter, %3 their originals</comment>
        <translation>%1 verwenden beide die Zugriffstaste %2 (%3). Geben Sie einem der beiden eine andere Taste.</translation>
    </message>
    <message>
        <source>%1 all use the access key %2 (%3). Give each of them its own key.</source>
        <comment>%1 three or more menu texts, %2 a letter, %3 their originals</comment>
        <translation>%1 verwenden alle die Zugriffstaste %2 (%3). Geben Sie jedem eine eigene Taste.</translation>
    </message>
    <message>
        <source>%1 both have the shortcut %2 (%3). Only one of them can answer to it; tell the menu file&apos;s authors.</source>
        <comment>%1 two menu texts, %2 a key combination such as Ctrl+O, %3 their originals</comment>
        <translation>%1 haben beide die Tastenkombination %2 (%3). Nur einer der beiden kann darauf reagieren; teilen Sie das den Autoren der Menüdatei mit.</translation>
    </message>
    <message>
        <source>%1 all have the shortcut %2 (%3). Only one of them can answer to it; tell the menu file&apos;s authors.</source>
        <comment>%1 three or more menu texts, %2 a key combination such as Ctrl+O, %3 their originals</comment>
        <translation>%1 haben alle die Tastenkombination %2 (%3). Nur einer davon kann darauf reagieren; teilen Sie das den Autoren der Menüdatei mit.</translation>
    </message>
    <message>
        <source>%1 has no access key, though its original %2 has one. Mark a letter with &amp;.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1 hat keine Zugriffstaste, das Original %2 aber schon. Markieren Sie einen Buchstaben mit &amp;.</translation>
    </message>
    <message>
        <source>%1 marks more than one access key (%2). Keep one &amp; and write &amp;&amp; for an ampersand.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1 markiert mehr als eine Zugriffstaste (%2). Lassen Sie nur ein &amp; stehen und schreiben Sie &amp;&amp; für ein kaufmännisches Und.</translation>
    </message>
    <message>
        <source>%1 lacks the ellipsis (...) its original %2 ends with. Add it: the command opens a dialog.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1 fehlen die Auslassungspunkte (...), mit denen das Original %2 endet. Fügen Sie sie hinzu: Der Befehl öffnet einen Dialog.</translation>
    </message>
    <message>
        <source>%1 ends with an ellipsis (...), its original %2 does not. Remove it: the command opens no dialog.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1 endet mit Auslassungspunkten (...), das Original %2 nicht. Entfernen Sie sie: Der Befehl öffnet keinen Dialog.</translation>
    </message>
    <message>
        <source>%1 has an &amp; before a blank or at its end, which marks no key (%2). Put it before a letter, or write &amp;&amp; for an ampersand.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1 hat ein &amp; vor einem Leerzeichen oder am Ende, das keine Taste markiert (%2). Setzen Sie es vor einen Buchstaben oder schreiben Sie &amp;&amp; für ein kaufmännisches Und.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n characters long (%2); the Translate box takes at most %3. Shorten it.</source>
        <comment>%1 the translation, %2 the original, %3 the most characters a translation may have</comment>
        <translation>
            <numerusform>%1 ist %n Zeichen lang (%2); das Übersetzungsfenster nimmt höchstens %3 auf. Kürzen Sie den Text.</numerusform>
            <numerusform>%1 ist %n Zeichen lang (%2); das Übersetzungsfenster nimmt höchstens %3 auf. Kürzen Sie den Text.</numerusform>
        </translation>
    </message>
    <message>
        <source>The menu “%1” is named but never defined. Define it in the menu file or correct the name.</source>
        <comment>%1 the name of a submenu or include</comment>
        <translation>Das Menü „%1“ wird verwendet, aber nirgends definiert. Definieren Sie es in der Menüdatei oder korrigieren Sie den Namen.</translation>
    </message>
    <message>
        <source>The same text is translated differently: %1 (%2). Give them one translation.</source>
        <comment>%1 the translations, %2 their originals</comment>
        <translation>Derselbe Text ist unterschiedlich übersetzt: %1 (%2). Verwenden Sie eine einheitliche Übersetzung.</translation>
    </message>
    <message>
        <source>No menu shows %1, so its translation %2 is never used. Remove the line unless another version of the menus needs it.</source>
        <comment>%1 the original, %2 its translation</comment>
        <translation>Kein Menü zeigt %1, die Übersetzung %2 wird also nie verwendet. Entfernen Sie die Zeile, sofern keine andere Version der Menüs sie braucht.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a check&apos;s name, then the menu texts</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the dictionary does not know “%2” (%3). Correct it, or add it to the dictionary.</source>
        <comment>%1 the translation, %2 one of its words, %3 the original</comment>
        <translation>%1: Das Wörterbuch kennt „%2“ nicht (%3). Korrigieren Sie es oder nehmen Sie es ins Wörterbuch auf.</translation>
    </message>
    <message>
        <source>%1 does not translate the glossary term “%2” as the glossary approves (%3).</source>
        <comment>%1 the translation, %2 a term of the original, %3 the original</comment>
        <translation>%1 übersetzt den Glossarbegriff „%2“ nicht so, wie das Glossar es vorgibt (%3).</translation>
    </message>
</context>
<context>
    <name>ReferenceDialog</name>
    <message>
        <source>Reference translation</source>
        <translation>Referenzübersetzung</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Language file shown beside the translation:</source>
        <translation>Sprachdatei neben der Übersetzung:</translation>
    </message>
    <message>
        <source>Its code page:</source>
        <translation>Ihre Codepage:</translation>
    </message>
</context>
<context>
    <name>TDocumentJournal</name>
    <message>
        <source>The recovery folder %1 cannot be used (%2).</source>
        <translation>Der Wiederherstellungsordner %1 kann nicht verwendet werden (%2).</translation>
    </message>
    <message>
        <source>The recovery journal in %1 could not be written (%2).</source>
        <translation>Das Wiederherstellungsjournal in %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
</context>
<context>
    <name>TPopupPanel</name>
    <message>
        <source>Click (left or right), Space, Enter, the Menu key or Shift+F10 opens this context menu</source>
        <translation>Ein Klick (links oder rechts), die Leertaste, die Eingabetaste, die Menütaste oder Umschalt+F10 öffnet dieses Kontextmenü</translation>
    </message>
</context>
<context>
    <name>TPreviewItem</name>
    <message>
        <source>F2 translates this title</source>
        <translation>F2 übersetzt diesen Titel</translation>
    </message>
</context>
<context>
    <name>TShortcutBinder</name>
    <message>
        <source>NOTE: shortcut %1 of “%2” is not bound: Glossmith uses it for a command of its own</source>
        <translation>HINWEIS: Das Tastenkürzel %1 von „%2“ ist nicht belegt, weil Glossmith es für einen eigenen Befehl verwendet</translation>
    </message>
</context>
<context>
    <name>TStartParser</name>
    <message>
        <source>The code page of the language file for this run: %1.</source>
        <translation>Die Codepage der Sprachdatei für diesen Aufruf: %1.</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>the value of --encoding</comment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Translate the menus of the Vesprel web browser.</source>
        <translation>Übersetzt die Menüs des Webbrowsers Vesprel.</translation>
    </message>
    <message>
        <source>The menu file to load at start.</source>
        <translation>Die Menüdatei, die beim Start geladen wird.</translation>
    </message>
    <message>
        <source>The language file to load with it.</source>
        <translation>Die Sprachdatei, die dazu geladen wird.</translation>
    </message>
    <message>
        <source>at most two files: MENUFILE [LANGFILE]</source>
        <translation>höchstens zwei Dateien: MENUFILE [LANGFILE]</translation>
    </message>
    <message>
        <source>unknown encoding &apos;%1&apos;. Accepted: %2</source>
        <translation>unbekannte Kodierung „%1“. Möglich sind: %2</translation>
    </message>
    <message>
        <source>Show what changed since this older menu file.</source>
        <translation>Zeigen, was sich seit dieser älteren Menüdatei geändert hat.</translation>
    </message>
    <message>
        <source>OLD_MENUFILE</source>
        <comment>the value of --previous</comment>
        <translation>ALTE_MENÜDATEI</translation>
    </message>
    <message>
        <source>The language of the translation in LANGFILE, as a BCP 47 tag (uk, pt-BR); remembered for the file.</source>
        <translation>Die Sprache der Übersetzung in LANGFILE als BCP-47-Tag (uk, pt-BR); für die Datei gemerkt.</translation>
    </message>
    <message>
        <source>TAG</source>
        <comment>the value of --language</comment>
        <translation>TAG</translation>
    </message>
    <message>
        <source>--language names the language of LANGFILE: name MENUFILE and LANGFILE</source>
        <translation>--language nennt die Sprache von LANGFILE: nennen Sie MENUFILE und LANGFILE</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a BCP 47 language tag (such as uk, pt-BR or zh-Hant)</source>
        <translation>„%1“ ist kein BCP-47-Sprach-Tag (wie uk, pt-BR oder zh-Hant)</translation>
    </message>
</context>
<context>
    <name>TypedAnswer</name>
    <message>
        <source>A translation cannot contain a line break: remove the %1 marks.</source>
        <translation>Eine Übersetzung darf keinen Zeilenumbruch enthalten: Entfernen Sie die Zeichen %1.</translation>
    </message>
</context>
<context>
    <name>TypedText</name>
    <message>
        <source>A translation cannot contain a line break.</source>
        <translation>Eine Übersetzung darf keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>A translation cannot contain control characters.</source>
        <translation>Eine Übersetzung darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>%1 cannot be written in %2.</source>
        <translation>%1 lässt sich in %2 nicht darstellen.</translation>
    </message>
    <message>
        <source>A translation cannot begin or end with a blank; the language file would lose it.</source>
        <translation>Eine Übersetzung darf nicht mit einem Leerzeichen beginnen oder enden; die Sprachdatei würde es verlieren.</translation>
    </message>
</context>
<context>
    <name>glossmith::TChecksPane</name>
    <message>
        <source>Checks</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Gefundene Probleme</translation>
    </message>
    <message>
        <source>One sentence per problem; Enter or a double click opens its item</source>
        <translation>Ein Satz je Problem; Enter oder ein Doppelklick öffnet seinen Eintrag</translation>
    </message>
</context>
<context>
    <name>glossmith::TDetailsPane</name>
    <message>
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
    <message>
        <source>Translation:</source>
        <translation>Übersetzung:</translation>
    </message>
    <message>
        <source>Same as original</source>
        <translation>Wie im Original</translation>
    </message>
    <message>
        <source>Keep the original text as the translation (%1)</source>
        <translation>Den Originaltext als Übersetzung übernehmen (%1)</translation>
    </message>
    <message>
        <source>What is known about the chosen text</source>
        <translation>Was über den gewählten Text bekannt ist</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Enter stores the translation, Ctrl+Enter the original, Alt+1 to Alt+5 put a suggestion in</source>
        <translation>Enter speichert die Übersetzung, Strg+Enter das Original, Alt+1 bis Alt+5 setzen einen Vorschlag ein</translation>
    </message>
    <message>
        <source>Menu paths</source>
        <translation>Menüpfade</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>No text chosen</source>
        <translation>Kein Text gewählt</translation>
    </message>
    <message>
        <source>Menu paths:</source>
        <translation>Menüpfade:</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Probleme:</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Vorschläge:</translation>
    </message>
</context>
<context>
    <name>glossmith::TMainForm</name>
    <message>
        <source>%1 was changed by another program since you opened it.</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Merge keeps the other program&apos;s lines and puts your changes on top of them; Overwrite replaces the file with your translation.</source>
        <translation>„Zusammenführen“ behält die Zeilen des anderen Programms und übernimmt Ihre Änderungen darüber; „Überschreiben“ ersetzt die Datei durch Ihre Übersetzung.</translation>
    </message>
    <message numerus="yes">
        <source>Glossmith was not closed properly. %n answer(s) made after the last save of %1 can be restored.</source>
        <translation>
            <numerusform>Glossmith wurde nicht ordnungsgemäß beendet. %n Übersetzung, die nach dem letzten Speichern von %1 eingegeben wurde, kann wiederhergestellt werden.</numerusform>
            <numerusform>Glossmith wurde nicht ordnungsgemäß beendet. %n Übersetzungen, die nach dem letzten Speichern von %1 eingegeben wurden, können wiederhergestellt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not exist. Start an empty translation, or keep the %n translation(s) in memory to save them there?</source>
        <translation>
            <numerusform>%1 existiert nicht. Mit einer leeren Übersetzung beginnen oder die %n Übersetzung im Speicher behalten, um sie dort zu speichern?</numerusform>
            <numerusform>%1 existiert nicht. Mit einer leeren Übersetzung beginnen oder die %n Übersetzungen im Speicher behalten, um sie dort zu speichern?</numerusform>
        </translation>
    </message>
    <message>
        <source>Start empty</source>
        <translation>Leer beginnen</translation>
    </message>
    <message>
        <source>Keep translations</source>
        <translation>Übersetzungen behalten</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n translation line(s) that no menu text uses?</source>
        <translation>
            <numerusform>%n Übersetzungszeile entfernen, die kein Menütext verwendet?</numerusform>
            <numerusform>%n Übersetzungszeilen entfernen, die kein Menütext verwendet?</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines are listed under Show Details. Undo puts them back.</source>
        <translation>Die Zeilen stehen unter „Details einblenden“. „Rückgängig“ stellt sie wieder her.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Save translation as</source>
        <translation>Übersetzung speichern unter</translation>
    </message>
    <message>
        <source>The translation has unsaved changes. Save them before closing?</source>
        <translation>Die Übersetzung enthält ungespeicherte Änderungen. Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>The translation has unsaved changes. Save them before loading the files?</source>
        <translation>Die Übersetzung enthält ungespeicherte Änderungen. Vor dem Laden der Dateien speichern?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Saving will ask what to do.</source>
        <translation>%1 wurde von einem anderen Programm geändert. Beim Speichern werden Sie gefragt, was geschehen soll.</translation>
    </message>
    <message>
        <source>Menus file does not exist. Check the file name and try again.</source>
        <translation>Die Menüdatei existiert nicht. Prüfen Sie den Dateinamen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Language file does not exist. It will be created when you save translation.</source>
        <translation>Die Sprachdatei existiert nicht. Sie wird beim Speichern der Übersetzung angelegt.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Nothing to save: no translation is loaded.</source>
        <translation>Nichts zu speichern: Es ist keine Übersetzung geladen.</translation>
    </message>
    <message>
        <source>Merged with the changes another program made to %1, and saved. Undo starts from here.</source>
        <translation>Mit den Änderungen eines anderen Programms an %1 zusammengeführt und gespeichert. „Rückgängig“ beginnt ab hier.</translation>
    </message>
    <message>
        <source>Translation saved.</source>
        <translation>Übersetzung gespeichert.</translation>
    </message>
    <message>
        <source>Glossmith, version %1</source>
        <translation>Glossmith, Version %1</translation>
    </message>
    <message>
        <source>A translator&apos;s workbench for the menus of the Vesprel web browser.</source>
        <translation>Eine Werkbank zum Übersetzen der Menüs des Webbrowsers Vesprel.</translation>
    </message>
    <message>
        <source>Made by the Glossmith developers. Free to use, share and change.</source>
        <translation>Entwickelt von den Glossmith-Entwicklern. Frei zu verwenden, weiterzugeben und zu verändern.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>No change.</source>
        <translation>Keine Änderung.</translation>
    </message>
    <message>
        <source>The answers kept for %1 after a crash could not be read. They were put aside as %2.</source>
        <translation>Die nach einem Absturz für %1 gesicherten Übersetzungen konnten nicht gelesen werden. Sie wurden als %2 beiseitegelegt.</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) restored.</source>
        <translation>
            <numerusform>%n Übersetzung wiederhergestellt.</numerusform>
            <numerusform>%n Übersetzungen wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No unused translations: every line is used by a menu text.</source>
        <translation>Keine unbenutzten Übersetzungen: Jede Zeile wird von einem Menütext verwendet.</translation>
    </message>
    <message>
        <source>Remove unused translations</source>
        <translation>Unbenutzte Übersetzungen entfernen</translation>
    </message>
    <message numerus="yes">
        <source>%n unused translation line(s) removed.</source>
        <translation>
            <numerusform>%n unbenutzte Übersetzungszeile entfernt.</numerusform>
            <numerusform>%n unbenutzte Übersetzungszeilen entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate all same-text matches</source>
        <translation>Alle Treffer mit gleichem Text übersetzen</translation>
    </message>
    <message numerus="yes">
        <source>%n text(s) translated from the same text elsewhere.</source>
        <translation>
            <numerusform>%n Text nach dem gleichen Text an anderer Stelle übersetzt.</numerusform>
            <numerusform>%n Texte nach dem gleichen Text an anderer Stelle übersetzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left because the translations of their same text disagree.</source>
        <translation>
            <numerusform>%n ausgelassen, weil sich die Übersetzungen des gleichen Textes widersprechen.</numerusform>
            <numerusform>%n ausgelassen, weil sich die Übersetzungen des gleichen Textes widersprechen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n Problem</numerusform>
            <numerusform>%n Probleme</numerusform>
        </translation>
    </message>
    <message>
        <source>The menu file of the last run is gone: %1</source>
        <translation>Die Menüdatei der letzten Sitzung ist nicht mehr vorhanden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n text(s) translated (%2%)</source>
        <translation>
            <numerusform>%1 von %n Text übersetzt (%2 %)</numerusform>
            <numerusform>%1 von %n Texten übersetzt (%2 %)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n left</source>
        <translation>
            <numerusform>%1 — %n offen</numerusform>
            <numerusform>%1 — %n offen</numerusform>
        </translation>
    </message>
    <message>
        <source>PO files (*.po)</source>
        <translation>PO-Dateien (*.po)</translation>
    </message>
    <message>
        <source>XLIFF files (*.xlf *.xliff)</source>
        <translation>XLIFF-Dateien (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>Export translation</source>
        <translation>Übersetzung exportieren</translation>
    </message>
    <message>
        <source>Import translations</source>
        <translation>Übersetzungen importieren</translation>
    </message>
    <message>
        <source>PO or XLIFF files (*.po *.xlf *.xliff)</source>
        <translation>PO- oder XLIFF-Dateien (*.po *.xlf *.xliff)</translation>
    </message>
    <message>
        <source>Nothing to export: no files are loaded.</source>
        <translation>Nichts zu exportieren: Es sind keine Dateien geladen.</translation>
    </message>
    <message numerus="yes">
        <source>%n text(s) exported to %1.</source>
        <translation>
            <numerusform>%n Text nach %1 exportiert.</numerusform>
            <numerusform>%n Texte nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to import into: no files are loaded.</source>
        <translation>Kein Ziel für den Import: Es sind keine Dateien geladen.</translation>
    </message>
    <message>
        <source>%1 cannot be imported. %2</source>
        <translation>%1 kann nicht importiert werden. %2</translation>
    </message>
    <message>
        <source>Nothing was imported from %1. These messages are refused:</source>
        <translation>Aus %1 wurde nichts importiert. Diese Einträge werden abgelehnt:</translation>
    </message>
    <message>
        <source>Line %1: “%2”. %3</source>
        <translation>Zeile %1: „%2“. %3</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Import changed nothing: the translation already agrees.</source>
        <translation>Der Import hat nichts geändert: Die Übersetzung stimmt bereits überein.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) changed by the import.</source>
        <translation>
            <numerusform>%n Zeile durch den Import geändert.</numerusform>
            <numerusform>%n Zeilen durch den Import geändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a command and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Load files</source>
        <translation>Dateien laden</translation>
    </message>
    <message>
        <source>Save translation</source>
        <translation>Übersetzung speichern</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Refresh menus</source>
        <translation>Menüs aktualisieren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Next untranslated</source>
        <translation>Nächster unübersetzter Text</translation>
    </message>
    <message>
        <source>Previous untranslated</source>
        <translation>Vorheriger unübersetzter Text</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Remove unused translations...</source>
        <translation>Unbenutzte Übersetzungen entfernen...</translation>
    </message>
    <message>
        <source>Next problem</source>
        <translation>Nächstes Problem</translation>
    </message>
    <message>
        <source>Previous problem</source>
        <translation>Vorheriges Problem</translation>
    </message>
    <message>
        <source>About Glossmith</source>
        <translation>Über Glossmith</translation>
    </message>
    <message>
        <source>Stay in the menu after an answer</source>
        <translation>Nach einer Übersetzung im Menü bleiben</translation>
    </message>
    <message>
        <source>Take translations from a PO or XLIFF file.</source>
        <translation>Übernimmt Übersetzungen aus einer PO- oder XLIFF-Datei.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>&amp;Oberflächensprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Glossmith&apos;s own commands</source>
        <translation>Die Befehle von Glossmith</translation>
    </message>
    <message>
        <source>Find (%1)</source>
        <translation>Suchen (%1)</translation>
    </message>
    <message>
        <source>&lt;vesprel menu comes here&gt;</source>
        <translation>&lt;hier erscheint das Vesprel-Menü&gt;</translation>
    </message>
    <message>
        <source>Context menus</source>
        <translation>Kontextmenüs</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Plugins:</source>
        <translation>Plug-ins:</translation>
    </message>
    <message>
        <source>Debug:</source>
        <translation>Debug-Ausgabe:</translation>
    </message>
    <message>
        <source>Menu file:</source>
        <translation>Menüdatei:</translation>
    </message>
    <message>
        <source>Language file:</source>
        <translation>Sprachdatei:</translation>
    </message>
    <message>
        <source>&amp;Load files</source>
        <translation>Dateien &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Refresh menus</source>
        <translation>Menüs &amp;aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Save translation</source>
        <translation>Übersetzung &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Choose the file, or drop a .cfg file on the box</source>
        <translation>Datei auswählen oder eine .cfg-Datei auf das Feld ziehen</translation>
    </message>
    <message>
        <source>Config files (*.cfg)</source>
        <translation>Konfigurationsdateien (*.cfg)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Every text you can see is translated.</source>
        <translation>Alle sichtbaren Texte sind übersetzt.</translation>
    </message>
    <message>
        <source>Reached the end; went on from the start.</source>
        <translation>Ende erreicht; weiter am Anfang.</translation>
    </message>
    <message>
        <source>Reached the start; went on from the end.</source>
        <translation>Anfang erreicht; weiter am Ende.</translation>
    </message>
    <message>
        <source>Nothing found.</source>
        <translation>Nichts gefunden.</translation>
    </message>
    <message>
        <source>Nothing was exported to %1: the text “%2” holds the control character %3, which an XLIFF file cannot hold.</source>
        <translation>Nichts wurde nach %1 exportiert: Der Text „%2“ enthält das Steuerzeichen %3, das eine XLIFF-Datei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>Reading %1 stopped at a NUL byte in line %2. Save anyway?</source>
        <translation>Das Lesen von %1 endete an einem NUL-Byte in Zeile %2. Trotzdem speichern?</translation>
    </message>
    <message numerus="yes">
        <source>Saving writes the lines read alone: the %n byte(s) from the NUL byte on are lost.</source>
        <translation>
            <numerusform>Beim Speichern werden nur die gelesenen Zeilen geschrieben: Das %n Byte ab dem NUL-Byte geht verloren.</numerusform>
            <numerusform>Beim Speichern werden nur die gelesenen Zeilen geschrieben: Die %n Bytes ab dem NUL-Byte gehen verloren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsaved answer(s) kept after a crash are waiting for %1. Replace the file and delete them?</source>
        <translation>
            <numerusform>Für %1 wartet %n nach einem Absturz gesicherte, nicht gespeicherte Übersetzung. Die Datei ersetzen und sie löschen?</numerusform>
            <numerusform>Für %1 warten %n nach einem Absturz gesicherte, nicht gespeicherte Übersetzungen. Die Datei ersetzen und sie löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Load the file to restore them instead.</source>
        <translation>Laden Sie stattdessen die Datei, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>%1 is empty on disk now. Merge your changes into the empty file?</source>
        <translation>%1 ist auf dem Datenträger jetzt leer. Ihre Änderungen mit der leeren Datei zusammenführen?</translation>
    </message>
    <message>
        <source>Answers are not being kept for recovery: %1 Glossmith keeps trying; save to be safe.</source>
        <translation>Übersetzungen werden nicht für eine Wiederherstellung gesichert: %1 Glossmith versucht es weiter; speichern Sie, um sicherzugehen.</translation>
    </message>
    <message>
        <source> (answers not kept for recovery)</source>
        <translation> (Übersetzungen nicht für Wiederherstellung gesichert)</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 stopped at a NUL byte in line %2: the %n byte(s) from it on were not read.</source>
        <translation>
            <numerusform>Das Lesen von %1 endete an einem NUL-Byte in Zeile %2: Das %n Byte ab dort wurde nicht gelesen.</numerusform>
            <numerusform>Das Lesen von %1 endete an einem NUL-Byte in Zeile %2: Die %n Bytes ab dort wurden nicht gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has %2 names (hard links). Saving gives this name a file of its own; the other names keep the file as it is now.</source>
        <translation>%1 hat %2 Namen (harte Links). Beim Speichern erhält dieser Name eine eigene Datei; die anderen Namen behalten die Datei, wie sie jetzt ist.</translation>
    </message>
    <message>
        <source>The restore stopped: %1 What was restored stays; nothing was saved.</source>
        <translation>Die Wiederherstellung wurde abgebrochen: %1 Was wiederhergestellt wurde, bleibt; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1 changed since the answers were made, so they were merged with it original by original.</source>
        <translation>%1 wurde seit diesen Übersetzungen geändert; sie wurden deshalb Original für Original damit zusammengeführt.</translation>
    </message>
    <message>
        <source>From answer %1 on, the lines the answers name are not what they were, so those answers were merged original by original.</source>
        <translation>Ab Übersetzung %1 sind die genannten Zeilen nicht mehr, was sie waren; diese Übersetzungen wurden deshalb Original für Original zusammengeführt.</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) restored line for line; these texts were merged: %1</source>
        <translation>
            <numerusform>%n Übersetzung Zeile für Zeile wiederhergestellt; diese Texte wurden zusammengeführt: %1</numerusform>
            <numerusform>%n Übersetzungen Zeile für Zeile wiederhergestellt; diese Texte wurden zusammengeführt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo takes the merge back.</source>
        <translation>Rückgängig nimmt die Zusammenführung zurück.</translation>
    </message>
    <message>
        <source>Recover unsaved work</source>
        <translation>Nicht gespeicherte Arbeit wiederherstellen</translation>
    </message>
    <message>
        <source>Unsaved work waiting in the recovery folder:</source>
        <translation>Im Wiederherstellungsordner wartende, nicht gespeicherte Arbeit:</translation>
    </message>
    <message>
        <source>the translation without a file</source>
        <translation>die Übersetzung ohne Datei</translation>
    </message>
    <message>
        <source>No unsaved work is waiting in the recovery folder.</source>
        <translation>Im Wiederherstellungsordner wartet keine nicht gespeicherte Arbeit.</translation>
    </message>
    <message>
        <source>(no file yet; menus: %1)</source>
        <translation>(noch keine Datei; Menüs: %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %2 — %n answer(s)</source>
        <translation>
            <numerusform>%1 — %2 — %n Übersetzung</numerusform>
            <numerusform>%1 — %2 — %n Übersetzungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover unsaved work...</source>
        <translation>Nicht gespeicherte Arbeit wiederherstellen...</translation>
    </message>
    <message>
        <source>Compare with menu file...</source>
        <translation>Mit Menüdatei vergleichen...</translation>
    </message>
    <message>
        <source>Show what changed since an older menu file</source>
        <translation>Zeigen, was sich seit einer älteren Menüdatei geändert hat</translation>
    </message>
    <message>
        <source>Carry over unchanged wording</source>
        <translation>Unveränderten Wortlaut übernehmen</translation>
    </message>
    <message>
        <source>Fill every changed text whose change is only the access key, letter case, blanks or the ellipsis</source>
        <translation>Jeden geänderten Text füllen, dessen Änderung nur die Zugriffstaste, die Groß- und Kleinschreibung, Leerzeichen oder die Auslassungspunkte betrifft</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>%n neu</numerusform>
            <numerusform>%n neu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n changed</source>
        <translation>
            <numerusform>, %n geändert</numerusform>
            <numerusform>, %n geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 since the last save</source>
        <translation>%1 seit dem letzten Speichern</translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation>%1 seit %2</translation>
    </message>
    <message numerus="yes">
        <source>%n changed text(s) filled with their previous translation.</source>
        <translation>
            <numerusform>%n geänderter Text mit seiner bisherigen Übersetzung gefüllt.</numerusform>
            <numerusform>%n geänderte Texte mit ihrer bisherigen Übersetzung gefüllt.</numerusform>
        </translation>
    </message>
    <message>
        <source>not used: it cannot be read (%1)</source>
        <translation>nicht verwendet: nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>not used: it translates into %1</source>
        <translation>nicht verwendet: übersetzt in %1</translation>
    </message>
    <message>
        <source>not used: it holds %1; choose the language of this translation</source>
        <translation>nicht verwendet: enthält %1; wählen Sie die Sprache dieser Übersetzung</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s)</source>
        <translation>
            <numerusform>%n Einheit</numerusform>
            <numerusform>%n Einheiten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped for inline codes</source>
        <translation>
            <numerusform>, %n wegen Inline-Codes übersprungen</numerusform>
            <numerusform>, %n wegen Inline-Codes übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Language of this translation</source>
        <translation>Sprache dieser Übersetzung</translation>
    </message>
    <message>
        <source>The language this file translates into, as a BCP 47 tag (uk, pt-BR, zh-Hant):</source>
        <translation>Die Sprache, in die diese Datei übersetzt, als BCP-47-Kennung (uk, pt-BR, zh-Hant):</translation>
    </message>
    <message>
        <source>Language of this translation...</source>
        <translation>Sprache dieser Übersetzung...</translation>
    </message>
    <message>
        <source>The language export writes into PO and XLIFF files.</source>
        <translation>Die Sprache, die der Export in PO- und XLIFF-Dateien schreibt.</translation>
    </message>
    <message>
        <source>Translation memory...</source>
        <translation>Translation Memory...</translation>
    </message>
    <message>
        <source>Files whose translations the Translate box suggests too.</source>
        <translation>Dateien, deren Übersetzungen das Übersetzungsfeld ebenfalls vorschlägt.</translation>
    </message>
    <message>
        <source>Reference translation...</source>
        <translation>Referenzübersetzung...</translation>
    </message>
    <message>
        <source>Another language file shown beside the translation, read-only.</source>
        <translation>Eine weitere Sprachdatei, schreibgeschützt neben der Übersetzung angezeigt.</translation>
    </message>
    <message>
        <source>No language file is loaded.</source>
        <translation>Es ist keine Sprachdatei geladen.</translation>
    </message>
    <message>
        <source>“%1” is not a BCP 47 language tag; one such as uk, pt-BR or zh-Hant names a language.</source>
        <translation>„%1“ ist keine BCP-47-Sprachkennung; eine Kennung wie uk, pt-BR oder zh-Hant benennt eine Sprache.</translation>
    </message>
    <message>
        <source>This translation is in %1.</source>
        <translation>Diese Übersetzung ist in %1.</translation>
    </message>
    <message>
        <source>Some files of the translation memory are not used:</source>
        <translation>Einige Dateien des Translation Memorys werden nicht verwendet:</translation>
    </message>
    <message>
        <source>%1: “%2”</source>
        <translation>%1: „%2“</translation>
    </message>
    <message>
        <source>The reference translation %1 cannot be read.</source>
        <translation>Die Referenzübersetzung %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Debug log</source>
        <translation>Debug-Protokoll</translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation>Codepage:</translation>
    </message>
    <message>
        <source>Menu file</source>
        <translation>Menüdatei</translation>
    </message>
    <message>
        <source>Language file</source>
        <translation>Sprachdatei</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>Codepage</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Ticked plugins show their menu texts</source>
        <translation>Angehakte Plugins zeigen ihre Menütexte</translation>
    </message>
    <message>
        <source>Finds the items whose original or translation holds the text typed</source>
        <translation>Findet die Einträge, deren Original oder Übersetzung den eingegebenen Text enthält</translation>
    </message>
    <message>
        <source>XLIFF 2.0 files (*.xlf *.xliff)</source>
        <translation>XLIFF-2.0-Dateien (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>Write the translation to a PO, XLIFF 1.2 or XLIFF 2.0 file.</source>
        <translation>Schreibt die Übersetzung in eine PO-, XLIFF-1.2- oder XLIFF-2.0-Datei.</translation>
    </message>
</context>
<context>
    <name>glossmith::TSpellUnderline</name>
    <message>
        <source>No suggestions</source>
        <translation>Keine Vorschläge</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>“%1” could not be added to your word list: %2</source>
        <translation>„%1“ konnte nicht in Ihre Wortliste aufgenommen werden: %2</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>glossmith::TTextsModel</name>
    <message>
        <source>has problems</source>
        <translation>hat Probleme</translation>
    </message>
    <message>
        <source>untranslated</source>
        <translation>unübersetzt</translation>
    </message>
    <message>
        <source>same as original</source>
        <translation>wie im Original</translation>
    </message>
    <message>
        <source>translated</source>
        <translation>übersetzt</translation>
    </message>
    <message>
        <source>No menu text uses this translation.</source>
        <translation>Kein Menütext verwendet diese Übersetzung.</translation>
    </message>
    <message>
        <source>Hidden under the plugin ticks.</source>
        <translation>Bei den gewählten Plug-ins ausgeblendet.</translation>
    </message>
    <message numerus="yes">
        <source>+ %n hidden under the plugin ticks</source>
        <translation>
            <numerusform>+ %n bei den gewählten Plug-ins ausgeblendet</numerusform>
            <numerusform>+ %n bei den gewählten Plug-ins ausgeblendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>replaced by “%1”</source>
        <translation>ersetzt durch „%1“</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
</context>
<context>
    <name>glossmith::TTextsPane</name>
    <message>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Untranslated</source>
        <translation>Unübersetzt</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>Mit Problemen</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Unbenutzt</translation>
    </message>
    <message>
        <source>Filter texts</source>
        <translation>Texte filtern</translation>
    </message>
    <message>
        <source>Ignore plugin conditions</source>
        <translation>Plug-in-Bedingungen ignorieren</translation>
    </message>
    <message>
        <source>List every text of the menus, as glossmith-cli check counts them</source>
        <translation>Alle Texte der Menüs auflisten, wie glossmith-cli check sie zählt</translation>
    </message>
    <message>
        <source>Translate all same-text matches</source>
        <translation>Alle Treffer mit gleichem Text übersetzen</translation>
    </message>
    <message>
        <source>New and changed</source>
        <translation>Neu und geändert</translation>
    </message>
    <message>
        <source>Glossary: %1</source>
        <translation>Glossar: %1</translation>
    </message>
    <message>
        <source>Every text of the menus; F2 or Enter edits the translation, Ctrl+Enter opens the item in its menu</source>
        <translation>Jeder Text der Menüs; F2 oder Enter bearbeitet die Übersetzung, Strg+Enter öffnet den Eintrag in seinem Menü</translation>
    </message>
    <message>
        <source>Show texts</source>
        <translation>Texte anzeigen</translation>
    </message>
    <message>
        <source>Why the translation was refused</source>
        <translation>Warum die Übersetzung abgelehnt wurde</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Anzeigen:</translation>
    </message>
</context>
<context>
    <name>glossmith::TTranslateBox</name>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Same as original</source>
        <translation>Wie im Original</translation>
    </message>
    <message>
        <source>Keep the original text as the translation (%1)</source>
        <translation>Den Originaltext als Übersetzung übernehmen (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%1  + %n more place(s)</source>
        <translation>
            <numerusform>%1  + %n weitere Stelle</numerusform>
            <numerusform>%1  + %n weitere Stellen</numerusform>
        </translation>
    </message>
    <message>
        <source>same text: %1</source>
        <translation>gleicher Text: %1</translation>
    </message>
    <message>
        <source>similar: %1</source>
        <translation>ähnlich: %1</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Vorschläge:</translation>
    </message>
    <message>
        <source>previous: %1</source>
        <translation>bisher: %1</translation>
    </message>
    <message>
        <source>Previously: %1</source>
        <translation>Bisher: %1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Jetzt: %1</translation>
    </message>
    <message>
        <source>Glossary:</source>
        <translation>Glossar:</translation>
    </message>
    <message>
        <source>memory %1, same text: %2</source>
        <translation>Memory %1, gleicher Text: %2</translation>
    </message>
    <message>
        <source>memory %1, similar: %2</source>
        <translation>Memory %1, ähnlich: %2</translation>
    </message>
    <message>
        <source>memory %1: U+%2 cannot be written in %3</source>
        <translation>Memory %1: U+%2 kann in %3 nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Letters of this text still free in its menu: %1</source>
        <translation>Noch freie Buchstaben dieses Textes in seinem Menü: %1</translation>
    </message>
</context>
<context>
    <name>glossmith::TTranslationDocument</name>
    <message>
        <source>Keep translations</source>
        <translation>Übersetzungen behalten</translation>
    </message>
    <message>
        <source>Restored change</source>
        <translation>Wiederhergestellte Änderung</translation>
    </message>
    <message>
        <source>Restored by original</source>
        <translation>Nach Original wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>glossmith::TWordingAids</name>
    <message>
        <source>the file is not UTF-8</source>
        <translation>die Datei ist nicht in UTF-8</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>ein Feld in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>a quote stands inside a field</source>
        <translation>ein Anführungszeichen steht mitten in einem Feld</translation>
    </message>
    <message>
        <source>a row has a term but no translation</source>
        <translation>eine Zeile hat einen Begriff, aber keine Übersetzung</translation>
    </message>
    <message>
        <source>the XML is broken</source>
        <translation>das XML ist fehlerhaft</translation>
    </message>
    <message>
        <source>the file is no TBX glossary</source>
        <translation>die Datei ist kein TBX-Glossar</translation>
    </message>
    <message>
        <source>the glossary approves no translation</source>
        <translation>das Glossar gibt keine Übersetzung vor</translation>
    </message>
    <message>
        <source>The glossary %1 cannot be used: %2</source>
        <translation>Das Glossar %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>es kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Spelling &amp;dictionary</source>
        <translation>Recht&amp;schreibwörterbuch</translation>
    </message>
    <message>
        <source>&amp;Glossary...</source>
        <translation>&amp;Glossar...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Glossar</translation>
    </message>
    <message>
        <source>Glossaries (*.tbx *.csv)</source>
        <translation>Glossare (*.tbx *.csv)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
</TS>

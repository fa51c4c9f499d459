<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CodePage</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>Western (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrillic (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Central European (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Greek (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turkish (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebrew (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabic (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Baltic (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamese (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thai (Windows-874)</translation>
    </message>
    <message>
        <source>Japanese (Shift_JIS, 932)</source>
        <translation>Japanese (Shift_JIS, 932)</translation>
    </message>
    <message>
        <source>Simplified Chinese (GBK, 936)</source>
        <translation>Simplified Chinese (GBK, 936)</translation>
    </message>
    <message>
        <source>Korean (949)</source>
        <translation>Korean (949)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Big5, 950)</source>
        <translation>Traditional Chinese (Big5, 950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message numerus="yes">
        <source>The translation is longer than %n characters.</source>
        <translation>
            <numerusform>The translation is longer than %n character.</numerusform>
            <numerusform>The translation is longer than %n characters.</numerusform>
        </translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Cannot open file %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Cannot create file %1.</translation>
    </message>
    <message>
        <source>%1 is open in another Glossmith window.</source>
        <translation>%1 is open in another Glossmith window.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>The file could not be written completely.</translation>
    </message>
    <message>
        <source>The recovery journal is no journal this version can read.</source>
        <translation>The recovery journal is no journal this version can read.</translation>
    </message>
    <message>
        <source>The recovery journal holds a damaged record.</source>
        <translation>The recovery journal holds a damaged record.</translation>
    </message>
    <message>
        <source>The recovery journal does not match the language file.</source>
        <translation>The recovery journal does not match the language file.</translation>
    </message>
    <message>
        <source>Record %1.</source>
        <translation>Record %1.</translation>
    </message>
    <message>
        <source>Line %1 of the journal.</source>
        <translation>Line %1 of the journal.</translation>
    </message>
    <message>
        <source>Line %1 has plural forms, which menus do not use.</source>
        <translation>Line %1 has plural forms, which menus do not use.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text.</source>
        <translation>Line %1 is not UTF-8 text.</translation>
    </message>
    <message>
        <source>The file is in %1. Convert it to UTF-8 first.</source>
        <translation>The file is in %1. Convert it to UTF-8 first.</translation>
    </message>
    <message>
        <source>Line %1 is not valid PO or XLIFF.</source>
        <translation>Line %1 is not valid PO or XLIFF.</translation>
    </message>
    <message>
        <source>The translation has a line break.</source>
        <translation>The translation has a line break.</translation>
    </message>
    <message>
        <source>The translation has a control character.</source>
        <translation>The translation has a control character.</translation>
    </message>
    <message>
        <source>%1 cannot be written in %2.</source>
        <translation>%1 cannot be written in %2.</translation>
    </message>
    <message>
        <source>The translation begins or ends with a blank.</source>
        <translation>The translation begins or ends with a blank.</translation>
    </message>
    <message>
        <source>The original&apos;s %1 cannot be written in %2.</source>
        <translation>The original&apos;s %1 cannot be written in %2.</translation>
    </message>
    <message>
        <source>No language file line can name this original.</source>
        <translation>No language file line can name this original.</translation>
    </message>
    <message>
        <source>Line %1 gives this text another translation.</source>
        <translation>Line %1 gives this text another translation.</translation>
    </message>
    <message>
        <source>Refused.</source>
        <translation>Refused.</translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>The file exists already</source>
        <translation>The file exists already</translation>
    </message>
    <message>
        <source>The file is in use</source>
        <translation>The file is in use</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>There is not enough memory to finish this command.</translation>
    </message>
    <message>
        <source>The command stopped on an unexpected error: %1</source>
        <translation>The command stopped on an unexpected error: %1</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text, as the file&apos;s header says.</source>
        <translation>Line %1 is not %2 text, as the file&apos;s header says.</translation>
    </message>
    <message>
        <source>Line %1 holds the inline element &lt;%2&gt;; menu texts are plain text.</source>
        <translation>Line %1 holds the inline element &lt;%2&gt;; menu texts are plain text.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>System default</source>
        <translation>System default</translation>
    </message>
</context>
<context>
    <name>MemoryDialog</name>
    <message>
        <source>Translation memory</source>
        <translation>Translation memory</translation>
    </message>
    <message>
        <source>Suggestions also come from these files (TMX, PO, XLIFF or other language files):</source>
        <translation>Suggestions also come from these files (TMX, PO, XLIFF or other language files):</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Add to the translation memory</source>
        <translation>Add to the translation memory</translation>
    </message>
    <message>
        <source>Translation memories (*.tmx *.po *.xlf *.xliff *.cfg *.lng);;All files (*)</source>
        <translation>Translation memories (*.tmx *.po *.xlf *.xliff *.cfg *.lng);;All files (*)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Your changes are not saved yet. Save them under another name?</source>
        <translation>Your changes are not saved yet. Save them under another name?</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Save as...</translation>
    </message>
</context>
<context>
    <name>ProblemSentence</name>
    <message numerus="yes">
        <source>%1 is %n characters long (%2); the Translate box takes at most %3. Shorten it.</source>
        <comment>%1 the translation, %2 the original, %3 the most characters a translation may have</comment>
        <translation>
            <numerusform>%1 is %n character long (%2); the Translate box takes at most %3. Shorten it.</numerusform>
            <numerusform>%1 is %n characters long (%2); the Translate box takes at most %3. Shorten it.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a menu text as the translator sees it</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>“%1” (not yet translated)</source>
        <comment>a menu text shown in the original</comment>
        <translation>“%1” (not yet translated)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of menu texts</comment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two neighbours in a list of texts</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <comment>where a problem is: the main menu bar</comment>
        <translation>Menu bar</translation>
    </message>
    <message>
        <source>“%1” menu</source>
        <comment>where a problem is: a submenu, by its caption</comment>
        <translation>“%1” menu</translation>
    </message>
    <message>
        <source>“%1” context menu</source>
        <comment>where a problem is: a context menu, by its name</comment>
        <translation>“%1” context menu</translation>
    </message>
    <message>
        <source>Menu file, definition “%1”</source>
        <comment>where a problem is: in the menu file</comment>
        <translation>Menu file, definition “%1”</translation>
    </message>
    <message>
        <source>Language file</source>
        <comment>where a problem is: the language file as a whole</comment>
        <translation>Language file</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>%1 where the problem is, %2 the problem</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>With all plugins on: %1</source>
        <comment>a problem seen only with every plugin on</comment>
        <translation>With all plugins on: %1</translation>
    </message>
    <message>
        <source>%1 both use the access key %2 (%3). Give one of them another key.</source>
        <comment>%1 two menu texts, %2 a letter, %3 their originals</comment>
        <translation>%1 both use the access key %2 (%3). Give one of them another key.</translation>
    </message>
    <message>
        <source>%1 all use the access key %2 (%3). Give each of them its own key.</source>
        <comment>%1 three or more menu texts, %2 a letter, %3 their originals</comment>
        <translation>%1 all use the access key %2 (%3). Give each of them its own key.</translation>
    </message>
    <message>
        <source>%1 both have the shortcut %2 (%3). Only one of them can answer to it; tell the menu file&apos;s authors.</source>
        <comment>%1 two menu texts, %2 a key combination such as Ctrl+O, %3 their originals</comment>
        <translation>%1 both have the shortcut %2 (%3). Only one of them can answer to it; tell the menu file&apos;s authors.</translation>
    </message>
    <message>
        <source>%1 all have the shortcut %2 (%3). Only one of them can answer to it; tell the menu file&apos;s authors.</source>
        <comment>%1 three or more menu texts, %2 a key combination such as Ctrl+O, %3 their originals</comment>
        <translation>%1 all have the shortcut %2 (%3). Only one of them can answer to it; tell the menu file&apos;s authors.</translation>
    </message>
    <message>
        <source>%1 has no access key, though its original %2 has one. Mark a letter with &amp;.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1 has no access key, though its original %2 has one. Mark a letter with &amp;.</translation>
    </message>
    <message>
        <source>%1 marks more than one access key (%2). Keep one &amp; and write &amp;&amp; for an ampersand.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1 marks more than one access key (%2). Keep one &amp; and write &amp;&amp; for an ampersand.</translation>
    </message>
    <message>
        <source>%1 lacks the ellipsis (...) its original %2 ends with. Add it: the command opens a dialog.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1 lacks the ellipsis (...) its original %2 ends with. Add it: the command opens a dialog.</translation>
    </message>
    <message>
        <source>%1 ends with an ellipsis (...), its original %2 does not. Remove it: the command opens no dialog.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1 ends with an ellipsis (...), its original %2 does not. Remove it: the command opens no dialog.</translation>
    </message>
    <message>
        <source>%1 has an &amp; before a blank or at its end, which marks no key (%2). Put it before a letter, or write &amp;&amp; for an ampersand.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1 has an &amp; before a blank or at its end, which marks no key (%2). Put it before a letter, or write &amp;&amp; for an ampersand.</translation>
    </message>
    <message>
        <source>The menu “%1” is named but never defined. Define it in the menu file or correct the name.</source>
        <comment>%1 the name of a submenu or include</comment>
        <translation>The menu “%1” is named but never defined. Define it in the menu file or correct the name.</translation>
    </message>
    <message>
        <source>The same text is translated differently: %1 (%2). Give them one translation.</source>
        <comment>%1 the translations, %2 their originals</comment>
        <translation>The same text is translated differently: %1 (%2). Give them one translation.</translation>
    </message>
    <message>
        <source>No menu shows %1, so its translation %2 is never used. Remove the line unless another version of the menus needs it.</source>
        <comment>%1 the original, %2 its translation</comment>
        <translation>No menu shows %1, so its translation %2 is never used. Remove the line unless another version of the menus needs it.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a check&apos;s name, then the menu texts</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the dictionary does not know “%2” (%3). Correct it, or add it to the dictionary.</source>
        <comment>%1 the translation, %2 one of its words, %3 the original</comment>
        <translation>%1: the dictionary does not know “%2” (%3). Correct it, or add it to the dictionary.</translation>
    </message>
    <message>
        <source>%1 does not translate the glossary term “%2” as the glossary approves (%3).</source>
        <comment>%1 the translation, %2 a term of the original, %3 the original</comment>
        <translation>%1 does not translate the glossary term “%2” as the glossary approves (%3).</translation>
    </message>
</context>
<context>
    <name>ReferenceDialog</name>
    <message>
        <source>Reference translation</source>
        <translation>Reference translation</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Language file shown beside the translation:</source>
        <translation>Language file shown beside the translation:</translation>
    </message>
    <message>
        <source>Its code page:</source>
        <translation>Its code page:</translation>
    </message>
</context>
<context>
    <name>TDocumentJournal</name>
    <message>
        <source>The recovery folder %1 cannot be used (%2).</source>
        <translation>The recovery folder %1 cannot be used (%2).</translation>
    </message>
    <message>
        <source>The recovery journal in %1 could not be written (%2).</source>
        <translation>The recovery journal in %1 could not be written (%2).</translation>
    </message>
</context>
<context>
    <name>TPopupPanel</name>
    <message>
        <source>Click (left or right), Space, Enter, the Menu key or Shift+F10 opens this context menu</source>
        <translation>Click (left or right), Space, Enter, the Menu key or Shift+F10 opens this context menu</translation>
    </message>
</context>
<context>
    <name>TPreviewItem</name>
    <message>
        <source>F2 translates this title</source>
        <translation>F2 translates this title</translation>
    </message>
</context>
<context>
    <name>TShortcutBinder</name>
    <message>
        <source>NOTE: shortcut %1 of “%2” is not bound: Glossmith uses it for a command of its own</source>
        <translation>NOTE: shortcut %1 of “%2” is not bound: Glossmith uses it for a command of its own</translation>
    </message>
</context>
<context>
    <name>TStartParser</name>
    <message>
        <source>The code page of the language file for this run: %1.</source>
        <translation>The code page of the language file for this run: %1.</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>the value of --encoding</comment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Translate the menus of the Vesprel web browser.</source>
        <translation>Translate the menus of the Vesprel web browser.</translation>
    </message>
    <message>
        <source>The menu file to load at start.</source>
        <translation>The menu file to load at start.</translation>
    </message>
    <message>
        <source>The language file to load with it.</source>
        <translation>The language file to load with it.</translation>
    </message>
    <message>
        <source>at most two files: MENUFILE [LANGFILE]</source>
        <translation>at most two files: MENUFILE [LANGFILE]</translation>
    </message>
    <message>
        <source>unknown encoding &apos;%1&apos;. Accepted: %2</source>
        <translation>unknown encoding &apos;%1&apos;. Accepted: %2</translation>
    </message>
    <message>
        <source>Show what changed since this older menu file.</source>
        <translation>Show what changed since this older menu file.</translation>
    </message>
    <message>
        <source>OLD_MENUFILE</source>
        <comment>the value of --previous</comment>
        <translation>OLD_MENUFILE</translation>
    </message>
    <message>
        <source>The language of the translation in LANGFILE, as a BCP 47 tag (uk, pt-BR); remembered for the file.</source>
        <translation>The language of the translation in LANGFILE, as a BCP 47 tag (uk, pt-BR); remembered for the file.</translation>
    </message>
    <message>
        <source>TAG</source>
        <comment>the value of --language</comment>
        <translation>TAG</translation>
    </message>
    <message>
        <source>--language names the language of LANGFILE: name MENUFILE and LANGFILE</source>
        <translation>--language names the language of LANGFILE: name MENUFILE and LANGFILE</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a BCP 47 language tag (such as uk, pt-BR or zh-Hant)</source>
        <translation>&apos;%1&apos; is not a BCP 47 language tag (such as uk, pt-BR or zh-Hant)</translation>
    </message>
</context>
<context>
    <name>TypedAnswer</name>
    <message>
        <source>A translation cannot contain a line break: remove the %1 marks.</source>
        <translation>A translation cannot contain a line break: remove the %1 marks.</translation>
    </message>
</context>
<context>
    <name>TypedText</name>
    <message>
        <source>A translation cannot contain a line break.</source>
        <translation>A translation cannot contain a line break.</translation>
    </message>
    <message>
        <source>A translation cannot contain control characters.</source>
        <translation>A translation cannot contain control characters.</translation>
    </message>
    <message>
        <source>%1 cannot be written in %2.</source>
        <translation>%1 cannot be written in %2.</translation>
    </message>
    <message>
        <source>A translation cannot begin or end with a blank; the language file would lose it.</source>
        <translation>A translation cannot begin or end with a blank; the language file would lose it.</translation>
    </message>
</context>
<context>
    <name>glossmith::TChecksPane</name>
    <message>
        <source>Checks</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Problems found</translation>
    </message>
    <message>
        <source>One sentence per problem; Enter or a double click opens its item</source>
        <translation>One sentence per problem; Enter or a double click opens its item</translation>
    </message>
</context>
<context>
    <name>glossmith::TDetailsPane</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Translation:</source>
        <translation>Translation:</translation>
    </message>
    <message>
        <source>Same as original</source>
        <translation>Same as original</translation>
    </message>
    <message>
        <source>Keep the original text as the translation (%1)</source>
        <translation>Keep the original text as the translation (%1)</translation>
    </message>
    <message>
        <source>What is known about the chosen text</source>
        <translation>What is known about the chosen text</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Enter stores the translation, Ctrl+Enter the original, Alt+1 to Alt+5 put a suggestion in</source>
        <translation>Enter stores the translation, Ctrl+Enter the original, Alt+1 to Alt+5 put a suggestion in</translation>
    </message>
    <message>
        <source>Menu paths</source>
        <translation>Menu paths</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>No text chosen</source>
        <translation>No text chosen</translation>
    </message>
    <message>
        <source>Menu paths:</source>
        <translation>Menu paths:</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Shortcut: %1</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Problems:</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Suggestions:</translation>
    </message>
</context>
<context>
    <name>glossmith::TMainForm</name>
    <message numerus="yes">
        <source>Glossmith was not closed properly. %n answer(s) made after the last save of %1 can be restored.</source>
        <translation>
            <numerusform>Glossmith was not closed properly. %n answer made after the last save of %1 can be restored.</numerusform>
            <numerusform>Glossmith was not closed properly. %n answers made after the last save of %1 can be restored.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 does not exist. Start an empty translation, or keep the %n translation(s) in memory to save them there?</source>
        <translation>
            <numerusform>%1 does not exist. Start an empty translation, or keep the %n translation in memory to save it there?</numerusform>
            <numerusform>%1 does not exist. Start an empty translation, or keep the %n translations in memory to save them there?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n translation line(s) that no menu text uses?</source>
        <translation>
            <numerusform>Remove %n translation line that no menu text uses?</numerusform>
            <numerusform>Remove %n translation lines that no menu text uses?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) restored.</source>
        <translation>
            <numerusform>%n answer restored.</numerusform>
            <numerusform>%n answers restored.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unused translation line(s) removed.</source>
        <translation>
            <numerusform>%n unused translation line removed.</numerusform>
            <numerusform>%n unused translation lines removed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n text(s) translated from the same text elsewhere.</source>
        <translation>
            <numerusform>%n text translated from the same text elsewhere.</numerusform>
            <numerusform>%n texts translated from the same text elsewhere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left because the translations of their same text disagree.</source>
        <translation>
            <numerusform>%n left because the translations of their same text disagree.</numerusform>
            <numerusform>%n left because the translations of their same text disagree.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n text(s) translated (%2%)</source>
        <translation>
            <numerusform>%1 of %n text translated (%2%)</numerusform>
            <numerusform>%1 of %n texts translated (%2%)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n left</source>
        <translation>
            <numerusform>%1 — %n left</numerusform>
            <numerusform>%1 — %n left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n text(s) exported to %1.</source>
        <translation>
            <numerusform>%n text exported to %1.</numerusform>
            <numerusform>%n texts exported to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) changed by the import.</source>
        <translation>
            <numerusform>%n line changed by the import.</numerusform>
            <numerusform>%n lines changed by the import.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it.</source>
        <translation>%1 was changed by another program since you opened it.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Merge keeps the other program&apos;s lines and puts your changes on top of them; Overwrite replaces the file with your translation.</source>
        <translation>Merge keeps the other program&apos;s lines and puts your changes on top of them; Overwrite replaces the file with your translation.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 exists already. Replace it?</translation>
    </message>
    <message>
        <source>Start empty</source>
        <translation>Start empty</translation>
    </message>
    <message>
        <source>Keep translations</source>
        <translation>Keep translations</translation>
    </message>
    <message>
        <source>The lines are listed under Show Details. Undo puts them back.</source>
        <translation>The lines are listed under Show Details. Undo puts them back.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Save translation as</source>
        <translation>Save translation as</translation>
    </message>
    <message>
        <source>The translation has unsaved changes. Save them before closing?</source>
        <translation>The translation has unsaved changes. Save them before closing?</translation>
    </message>
    <message>
        <source>The translation has unsaved changes. Save them before loading the files?</source>
        <translation>The translation has unsaved changes. Save them before loading the files?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Saving will ask what to do.</source>
        <translation>%1 was changed by another program. Saving will ask what to do.</translation>
    </message>
    <message>
        <source>Menus file does not exist. Check the file name and try again.</source>
        <translation>Menus file does not exist. Check the file name and try again.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Language file does not exist. It will be created when you save translation.</source>
        <translation>Language file does not exist. It will be created when you save translation.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nothing to save: no translation is loaded.</source>
        <translation>Nothing to save: no translation is loaded.</translation>
    </message>
    <message>
        <source>Merged with the changes another program made to %1, and saved. Undo starts from here.</source>
        <translation>Merged with the changes another program made to %1, and saved. Undo starts from here.</translation>
    </message>
    <message>
        <source>Translation saved.</source>
        <translation>Translation saved.</translation>
    </message>
    <message>
        <source>Glossmith, version %1</source>
        <translation>Glossmith, version %1</translation>
    </message>
    <message>
        <source>A translator&apos;s workbench for the menus of the Vesprel web browser.</source>
        <translation>A translator&apos;s workbench for the menus of the Vesprel web browser.</translation>
    </message>
    <message>
        <source>Made by the Glossmith developers. Free to use, share and change.</source>
        <translation>Made by the Glossmith developers. Free to use, share and change.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>No change.</source>
        <translation>No change.</translation>
    </message>
    <message>
        <source>The answers kept for %1 after a crash could not be read. They were put aside as %2.</source>
        <translation>The answers kept for %1 after a crash could not be read. They were put aside as %2.</translation>
    </message>
    <message>
        <source>No unused translations: every line is used by a menu text.</source>
        <translation>No unused translations: every line is used by a menu text.</translation>
    </message>
    <message>
        <source>Remove unused translations</source>
        <translation>Remove unused translations</translation>
    </message>
    <message>
        <source>Translate all same-text matches</source>
        <translation>Translate all same-text matches</translation>
    </message>
    <message>
        <source>The menu file of the last run is gone: %1</source>
        <translation>The menu file of the last run is gone: %1</translation>
    </message>
    <message>
        <source>PO files (*.po)</source>
        <translation>PO files (*.po)</translation>
    </message>
    <message>
        <source>XLIFF files (*.xlf *.xliff)</source>
        <translation>XLIFF files (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>Export translation</source>
        <translation>Export translation</translation>
    </message>
    <message>
        <source>Import translations</source>
        <translation>Import translations</translation>
    </message>
    <message>
        <source>PO or XLIFF files (*.po *.xlf *.xliff)</source>
        <translation>PO or XLIFF files (*.po *.xlf *.xliff)</translation>
    </message>
    <message>
        <source>Nothing to export: no files are loaded.</source>
        <translation>Nothing to export: no files are loaded.</translation>
    </message>
    <message>
        <source>Nothing to import into: no files are loaded.</source>
        <translation>Nothing to import into: no files are loaded.</translation>
    </message>
    <message>
        <source>%1 cannot be imported. %2</source>
        <translation>%1 cannot be imported. %2</translation>
    </message>
    <message>
        <source>Nothing was imported from %1. These messages are refused:</source>
        <translation>Nothing was imported from %1. These messages are refused:</translation>
    </message>
    <message>
        <source>Line %1: “%2”. %3</source>
        <translation>Line %1: “%2”. %3</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Import %1</translation>
    </message>
    <message>
        <source>Import changed nothing: the translation already agrees.</source>
        <translation>Import changed nothing: the translation already agrees.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a command and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Load files</source>
        <translation>Load files</translation>
    </message>
    <message>
        <source>Save translation</source>
        <translation>Save translation</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Refresh menus</source>
        <translation>Refresh menus</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Next untranslated</source>
        <translation>Next untranslated</translation>
    </message>
    <message>
        <source>Previous untranslated</source>
        <translation>Previous untranslated</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Remove unused translations...</source>
        <translation>Remove unused translations...</translation>
    </message>
    <message>
        <source>Next problem</source>
        <translation>Next problem</translation>
    </message>
    <message>
        <source>Previous problem</source>
        <translation>Previous problem</translation>
    </message>
    <message>
        <source>About Glossmith</source>
        <translation>About Glossmith</translation>
    </message>
    <message>
        <source>Stay in the menu after an answer</source>
        <translation>Stay in the menu after an answer</translation>
    </message>
    <message>
        <source>Take translations from a PO or XLIFF file.</source>
        <translation>Take translations from a PO or XLIFF file.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Go</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>&amp;Interface language</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Glossmith&apos;s own commands</source>
        <translation>Glossmith&apos;s own commands</translation>
    </message>
    <message>
        <source>Find (%1)</source>
        <translation>Find (%1)</translation>
    </message>
    <message>
        <source>&lt;vesprel menu comes here&gt;</source>
        <translation>&lt;vesprel menu comes here&gt;</translation>
    </message>
    <message>
        <source>Context menus</source>
        <translation>Context menus</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Plugins:</source>
        <translation>Plugins:</translation>
    </message>
    <message>
        <source>Debug:</source>
        <translation>Debug:</translation>
    </message>
    <message>
        <source>Menu file:</source>
        <translation>Menu file:</translation>
    </message>
    <message>
        <source>Language file:</source>
        <translation>Language file:</translation>
    </message>
    <message>
        <source>&amp;Load files</source>
        <translation>&amp;Load files</translation>
    </message>
    <message>
        <source>&amp;Refresh menus</source>
        <translation>&amp;Refresh menus</translation>
    </message>
    <message>
        <source>&amp;Save translation</source>
        <translation>&amp;Save translation</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Choose the file, or drop a .cfg file on the box</source>
        <translation>Choose the file, or drop a .cfg file on the box</translation>
    </message>
    <message>
        <source>Config files (*.cfg)</source>
        <translation>Config files (*.cfg)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Every text you can see is translated.</source>
        <translation>Every text you can see is translated.</translation>
    </message>
    <message>
        <source>Reached the end; went on from the start.</source>
        <translation>Reached the end; went on from the start.</translation>
    </message>
    <message>
        <source>Reached the start; went on from the end.</source>
        <translation>Reached the start; went on from the end.</translation>
    </message>
    <message>
        <source>Nothing found.</source>
        <translation>Nothing found.</translation>
    </message>
    <message>
        <source>Nothing was exported to %1: the text “%2” holds the control character %3, which an XLIFF file cannot hold.</source>
        <translation>Nothing was exported to %1: the text “%2” holds the control character %3, which an XLIFF file cannot hold.</translation>
    </message>
    <message>
        <source>Reading %1 stopped at a NUL byte in line %2. Save anyway?</source>
        <translation>Reading %1 stopped at a NUL byte in line %2. Save anyway?</translation>
    </message>
    <message numerus="yes">
        <source>Saving writes the lines read alone: the %n byte(s) from the NUL byte on are lost.</source>
        <translation>
            <numerusform>Saving writes the lines read alone: the %n byte from the NUL byte on is lost.</numerusform>
            <numerusform>Saving writes the lines read alone: the %n bytes from the NUL byte on are lost.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsaved answer(s) kept after a crash are waiting for %1. Replace the file and delete them?</source>
        <translation>
            <numerusform>%n unsaved answer kept after a crash is waiting for %1. Replace the file and delete it?</numerusform>
            <numerusform>%n unsaved answers kept after a crash are waiting for %1. Replace the file and delete them?</numerusform>
        </translation>
    </message>
    <message>
        <source>Load the file to restore them instead.</source>
        <translation>Load the file to restore them instead.</translation>
    </message>
    <message>
        <source>%1 is empty on disk now. Merge your changes into the empty file?</source>
        <translation>%1 is empty on disk now. Merge your changes into the empty file?</translation>
    </message>
    <message>
        <source>Answers are not being kept for recovery: %1 Glossmith keeps trying; save to be safe.</source>
        <translation>Answers are not being kept for recovery: %1 Glossmith keeps trying; save to be safe.</translation>
    </message>
    <message>
        <source> (answers not kept for recovery)</source>
        <translation> (answers not kept for recovery)</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 stopped at a NUL byte in line %2: the %n byte(s) from it on were not read.</source>
        <translation>
            <numerusform>Reading %1 stopped at a NUL byte in line %2: the %n byte from it on was not read.</numerusform>
            <numerusform>Reading %1 stopped at a NUL byte in line %2: the %n bytes from it on were not read.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has %2 names (hard links). Saving gives this name a file of its own; the other names keep the file as it is now.</source>
        <translation>%1 has %2 names (hard links). Saving gives this name a file of its own; the other names keep the file as it is now.</translation>
    </message>
    <message>
        <source>The restore stopped: %1 What was restored stays; nothing was saved.</source>
        <translation>The restore stopped: %1 What was restored stays; nothing was saved.</translation>
    </message>
    <message>
        <source>%1 changed since the answers were made, so they were merged with it original by original.</source>
        <translation>%1 changed since the answers were made, so they were merged with it original by original.</translation>
    </message>
    <message>
        <source>From answer %1 on, the lines the answers name are not what they were, so those answers were merged original by original.</source>
        <translation>From answer %1 on, the lines the answers name are not what they were, so those answers were merged original by original.</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) restored line for line; these texts were merged: %1</source>
        <translation>
            <numerusform>%n answer restored line for line; these texts were merged: %1</numerusform>
            <numerusform>%n answers restored line for line; these texts were merged: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo takes the merge back.</source>
        <translation>Undo takes the merge back.</translation>
    </message>
    <message>
        <source>Recover unsaved work</source>
        <translation>Recover unsaved work</translation>
    </message>
    <message>
        <source>Unsaved work waiting in the recovery folder:</source>
        <translation>Unsaved work waiting in the recovery folder:</translation>
    </message>
    <message>
        <source>the translation without a file</source>
        <translation>the translation without a file</translation>
    </message>
    <message>
        <source>No unsaved work is waiting in the recovery folder.</source>
        <translation>No unsaved work is waiting in the recovery folder.</translation>
    </message>
    <message>
        <source>(no file yet; menus: %1)</source>
        <translation>(no file yet; menus: %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %2 — %n answer(s)</source>
        <translation>
            <numerusform>%1 — %2 — %n answer</numerusform>
            <numerusform>%1 — %2 — %n answers</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover unsaved work...</source>
        <translation>Recover unsaved work...</translation>
    </message>
    <message>
        <source>Compare with menu file...</source>
        <translation>Compare with menu file...</translation>
    </message>
    <message>
        <source>Show what changed since an older menu file</source>
        <translation>Show what changed since an older menu file</translation>
    </message>
    <message>
        <source>Carry over unchanged wording</source>
        <translation>Carry over unchanged wording</translation>
    </message>
    <message>
        <source>Fill every changed text whose change is only the access key, letter case, blanks or the ellipsis</source>
        <translation>Fill every changed text whose change is only the access key, letter case, blanks or the ellipsis</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>%n new</numerusform>
            <numerusform>%n new</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n changed</source>
        <translation>
            <numerusform>, %n changed</numerusform>
            <numerusform>, %n changed</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 since the last save</source>
        <translation>%1 since the last save</translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation>%1 since %2</translation>
    </message>
    <message numerus="yes">
        <source>%n changed text(s) filled with their previous translation.</source>
        <translation>
            <numerusform>%n changed text filled with its previous translation.</numerusform>
            <numerusform>%n changed texts filled with their previous translation.</numerusform>
        </translation>
    </message>
    <message>
        <source>not used: it cannot be read (%1)</source>
        <translation>not used: it cannot be read (%1)</translation>
    </message>
    <message>
        <source>not used: it translates into %1</source>
        <translation>not used: it translates into %1</translation>
    </message>
    <message>
        <source>not used: it holds %1; choose the language of this translation</source>
        <translation>not used: it holds %1; choose the language of this translation</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s)</source>
        <translation>
            <numerusform>%n unit</numerusform>
            <numerusform>%n units</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped for inline codes</source>
        <translation>
            <numerusform>, %n skipped for inline codes</numerusform>
            <numerusform>, %n skipped for inline codes</numerusform>
        </translation>
    </message>
    <message>
        <source>Language of this translation</source>
        <translation>Language of this translation</translation>
    </message>
    <message>
        <source>The language this file translates into, as a BCP 47 tag (uk, pt-BR, zh-Hant):</source>
        <translation>The language this file translates into, as a BCP 47 tag (uk, pt-BR, zh-Hant):</translation>
    </message>
    <message>
        <source>Language of this translation...</source>
        <translation>Language of this translation...</translation>
    </message>
    <message>
        <source>The language export writes into PO and XLIFF files.</source>
        <translation>The language export writes into PO and XLIFF files.</translation>
    </message>
    <message>
        <source>Translation memory...</source>
        <translation>Translation memory...</translation>
    </message>
    <message>
        <source>Files whose translations the Translate box suggests too.</source>
        <translation>Files whose translations the Translate box suggests too.</translation>
    </message>
    <message>
        <source>Reference translation...</source>
        <translation>Reference translation...</translation>
    </message>
    <message>
        <source>Another language file shown beside the translation, read-only.</source>
        <translation>Another language file shown beside the translation, read-only.</translation>
    </message>
    <message>
        <source>No language file is loaded.</source>
        <translation>No language file is loaded.</translation>
    </message>
    <message>
        <source>“%1” is not a BCP 47 language tag; one such as uk, pt-BR or zh-Hant names a language.</source>
        <translation>“%1” is not a BCP 47 language tag; one such as uk, pt-BR or zh-Hant names a language.</translation>
    </message>
    <message>
        <source>This translation is in %1.</source>
        <translation>This translation is in %1.</translation>
    </message>
    <message>
        <source>Some files of the translation memory are not used:</source>
        <translation>Some files of the translation memory are not used:</translation>
    </message>
    <message>
        <source>%1: “%2”</source>
        <translation>%1: “%2”</translation>
    </message>
    <message>
        <source>The reference translation %1 cannot be read.</source>
        <translation>The reference translation %1 cannot be read.</translation>
    </message>
    <message>
        <source>Debug log</source>
        <translation>Debug log</translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation>Code page:</translation>
    </message>
    <message>
        <source>Menu file</source>
        <translation>Menu file</translation>
    </message>
    <message>
        <source>Language file</source>
        <translation>Language file</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>Code page</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Ticked plugins show their menu texts</source>
        <translation>Ticked plugins show their menu texts</translation>
    </message>
    <message>
        <source>Finds the items whose original or translation holds the text typed</source>
        <translation>Finds the items whose original or translation holds the text typed</translation>
    </message>
    <message>
        <source>XLIFF 2.0 files (*.xlf *.xliff)</source>
        <translation>XLIFF 2.0 files (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>Write the translation to a PO, XLIFF 1.2 or XLIFF 2.0 file.</source>
        <translation>Write the translation to a PO, XLIFF 1.2 or XLIFF 2.0 file.</translation>
    </message>
</context>
<context>
    <name>glossmith::TSpellUnderline</name>
    <message>
        <source>No suggestions</source>
        <translation>No suggestions</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Add to dictionary</translation>
    </message>
    <message>
        <source>“%1” could not be added to your word list: %2</source>
        <translation>“%1” could not be added to your word list: %2</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
</context>
<context>
    <name>glossmith::TTextsModel</name>
    <message numerus="yes">
        <source>+ %n hidden under the plugin ticks</source>
        <translation>
            <numerusform>+ %n hidden under the plugin ticks</numerusform>
            <numerusform>+ %n hidden under the plugin ticks</numerusform>
        </translation>
    </message>
    <message>
        <source>has problems</source>
        <translation>has problems</translation>
    </message>
    <message>
        <source>untranslated</source>
        <translation>untranslated</translation>
    </message>
    <message>
        <source>same as original</source>
        <translation>same as original</translation>
    </message>
    <message>
        <source>translated</source>
        <translation>translated</translation>
    </message>
    <message>
        <source>No menu text uses this translation.</source>
        <translation>No menu text uses this translation.</translation>
    </message>
    <message>
        <source>Hidden under the plugin ticks.</source>
        <translation>Hidden under the plugin ticks.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>replaced by “%1”</source>
        <translation>replaced by “%1”</translation>
    </message>
    <message>
        <source>new</source>
        <translation>new</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>changed</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
</context>
<context>
    <name>glossmith::TTextsPane</name>
    <message>
        <source>Texts</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Untranslated</source>
        <translation>Untranslated</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>With problems</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>Filter texts</source>
        <translation>Filter texts</translation>
    </message>
    <message>
        <source>Ignore plugin conditions</source>
        <translation>Ignore plugin conditions</translation>
    </message>
    <message>
        <source>List every text of the menus, as glossmith-cli check counts them</source>
        <translation>List every text of the menus, as glossmith-cli check counts them</translation>
    </message>
    <message>
        <source>Translate all same-text matches</source>
        <translation>Translate all same-text matches</translation>
    </message>
    <message>
        <source>New and changed</source>
        <translation>New and changed</translation>
    </message>
    <message>
        <source>Glossary: %1</source>
        <translation>Glossary: %1</translation>
    </message>
    <message>
        <source>Every text of the menus; F2 or Enter edits the translation, Ctrl+Enter opens the item in its menu</source>
        <translation>Every text of the menus; F2 or Enter edits the translation, Ctrl+Enter opens the item in its menu</translation>
    </message>
    <message>
        <source>Show texts</source>
        <translation>Show texts</translation>
    </message>
    <message>
        <source>Why the translation was refused</source>
        <translation>Why the translation was refused</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Show:</translation>
    </message>
</context>
<context>
    <name>glossmith::TTranslateBox</name>
    <message numerus="yes">
        <source>%1  + %n more place(s)</source>
        <translation>
            <numerusform>%1  + %n more place</numerusform>
            <numerusform>%1  + %n more places</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Translate</translation>
    </message>
    <message>
        <source>Same as original</source>
        <translation>Same as original</translation>
    </message>
    <message>
        <source>Keep the original text as the translation (%1)</source>
        <translation>Keep the original text as the translation (%1)</translation>
    </message>
    <message>
        <source>same text: %1</source>
        <translation>same text: %1</translation>
    </message>
    <message>
        <source>similar: %1</source>
        <translation>similar: %1</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Shortcut: %1</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Suggestions:</translation>
    </message>
    <message>
        <source>previous: %1</source>
        <translation>previous: %1</translation>
    </message>
    <message>
        <source>Previously: %1</source>
        <translation>Previously: %1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Now: %1</translation>
    </message>
    <message>
        <source>Glossary:</source>
        <translation>Glossary:</translation>
    </message>
    <message>
        <source>memory %1, same text: %2</source>
        <translation>memory %1, same text: %2</translation>
    </message>
    <message>
        <source>memory %1, similar: %2</source>
        <translation>memory %1, similar: %2</translation>
    </message>
    <message>
        <source>memory %1: U+%2 cannot be written in %3</source>
        <translation>memory %1: U+%2 cannot be written in %3</translation>
    </message>
    <message>
        <source>Letters of this text still free in its menu: %1</source>
        <translation>Letters of this text still free in its menu: %1</translation>
    </message>
</context>
<context>
    <name>glossmith::TTranslationDocument</name>
    <message>
        <source>Keep translations</source>
        <translation>Keep translations</translation>
    </message>
    <message>
        <source>Restored change</source>
        <translation>Restored change</translation>
    </message>
    <message>
        <source>Restored by original</source>
        <translation>Restored by original</translation>
    </message>
</context>
<context>
    <name>glossmith::TWordingAids</name>
    <message>
        <source>the file is not UTF-8</source>
        <translation>the file is not UTF-8</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>a quoted field is never closed</translation>
    </message>
    <message>
        <source>a quote stands inside a field</source>
        <translation>a quote stands inside a field</translation>
    </message>
    <message>
        <source>a row has a term but no translation</source>
        <translation>a row has a term but no translation</translation>
    </message>
    <message>
        <source>the XML is broken</source>
        <translation>the XML is broken</translation>
    </message>
    <message>
        <source>the file is no TBX glossary</source>
        <translation>the file is no TBX glossary</translation>
    </message>
    <message>
        <source>the glossary approves no translation</source>
        <translation>the glossary approves no translation</translation>
    </message>
    <message>
        <source>The glossary %1 cannot be used: %2</source>
        <translation>The glossary %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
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
        <translation>Spelling &amp;dictionary</translation>
    </message>
    <message>
        <source>&amp;Glossary...</source>
        <translation>&amp;Glossary...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Glossary</translation>
    </message>
    <message>
        <source>Glossaries (*.tbx *.csv)</source>
        <translation>Glossaries (*.tbx *.csv)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CodePage</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>Западноевропейская (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Кириллица (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Центральноевропейская (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Греческая (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Турецкая (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Иврит (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Арабская (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Балтийская (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Вьетнамская (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Тайская (Windows-874)</translation>
    </message>
    <message>
        <source>Japanese (Shift_JIS, 932)</source>
        <translation>Японская (Shift_JIS, 932)</translation>
    </message>
    <message>
        <source>Simplified Chinese (GBK, 936)</source>
        <translation>Китайская упрощённая (GBK, 936)</translation>
    </message>
    <message>
        <source>Korean (949)</source>
        <translation>Корейская (949)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Big5, 950)</source>
        <translation>Китайская традиционная (Big5, 950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Юникод (UTF-8)</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось свободного места</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Не удаётся открыть файл %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 не является обычным файлом.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Не удаётся создать файл %1.</translation>
    </message>
    <message>
        <source>%1 is open in another Glossmith window.</source>
        <translation>Файл %1 открыт в другом окне Glossmith.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Не удалось полностью записать файл.</translation>
    </message>
    <message>
        <source>The recovery journal is no journal this version can read.</source>
        <translation>Журнал восстановления записан в формате, который эта версия программы не читает.</translation>
    </message>
    <message>
        <source>The recovery journal holds a damaged record.</source>
        <translation>Журнал восстановления содержит повреждённую запись.</translation>
    </message>
    <message>
        <source>The recovery journal does not match the language file.</source>
        <translation>Журнал восстановления не соответствует языковому файлу.</translation>
    </message>
    <message>
        <source>Record %1.</source>
        <translation>Запись %1.</translation>
    </message>
    <message>
        <source>Line %1 of the journal.</source>
        <translation>Строка журнала %1.</translation>
    </message>
    <message>
        <source>Line %1 has plural forms, which menus do not use.</source>
        <translation>В строке %1 есть формы множественного числа, а в меню они не используются.</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text.</source>
        <translation>Строка %1 — не текст в кодировке UTF-8.</translation>
    </message>
    <message>
        <source>The file is in %1. Convert it to UTF-8 first.</source>
        <translation>Файл записан в кодировке %1. Сначала преобразуйте его в UTF-8.</translation>
    </message>
    <message>
        <source>Line %1 is not valid PO or XLIFF.</source>
        <translation>Строка %1 не соответствует формату PO или XLIFF.</translation>
    </message>
    <message>
        <source>The translation has a line break.</source>
        <translation>В переводе есть разрыв строки.</translation>
    </message>
    <message>
        <source>The translation has a control character.</source>
        <translation>В переводе есть управляющий символ.</translation>
    </message>
    <message>
        <source>%1 cannot be written in %2.</source>
        <translation>Символ %1 нельзя записать в кодировке %2.</translation>
    </message>
    <message>
        <source>The translation begins or ends with a blank.</source>
        <translation>Перевод начинается или заканчивается пробелом.</translation>
    </message>
    <message>
        <source>The original&apos;s %1 cannot be written in %2.</source>
        <translation>Символ оригинала %1 нельзя записать в кодировке %2.</translation>
    </message>
    <message>
        <source>No language file line can name this original.</source>
        <translation>Этот оригинал нельзя записать ни в одной строке языкового файла.</translation>
    </message>
    <message>
        <source>Line %1 gives this text another translation.</source>
        <translation>В строке %1 этот текст переведён иначе.</translation>
    </message>
    <message>
        <source>Refused.</source>
        <translation>Отклонено.</translation>
    </message>
    <message numerus="yes">
        <source>The translation is longer than %n characters.</source>
        <translation>
            <numerusform>Перевод длиннее %n символа.</numerusform>
            <numerusform>Перевод длиннее %n символов.</numerusform>
            <numerusform>Перевод длиннее %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>Часть пути не является папкой</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>The file exists already</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>The file is in use</source>
        <translation>Файл используется</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Недостаточно памяти для выполнения этой команды.</translation>
    </message>
    <message>
        <source>The command stopped on an unexpected error: %1</source>
        <translation>Команда прервана из-за непредвиденной ошибки: %1</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text, as the file&apos;s header says.</source>
        <translation>Строка %1 — не текст в %2, как указано в заголовке файла.</translation>
    </message>
    <message>
        <source>Line %1 holds the inline element &lt;%2&gt;; menu texts are plain text.</source>
        <translation>Строка %1 содержит встроенный элемент &lt;%2&gt;; тексты меню — простой текст.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
</context>
<context>
    <name>MemoryDialog</name>
    <message>
        <source>Translation memory</source>
        <translation>Память переводов</translation>
    </message>
    <message>
        <source>Suggestions also come from these files (TMX, PO, XLIFF or other language files):</source>
        <translation>Варианты берутся также из этих файлов (TMX, PO, XLIFF или другие языковые файлы):</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Добавить...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Add to the translation memory</source>
        <translation>Добавить в память переводов</translation>
    </message>
    <message>
        <source>Translation memories (*.tmx *.po *.xlf *.xliff *.cfg *.lng);;All files (*)</source>
        <translation>Память переводов (*.tmx *.po *.xlf *.xliff *.cfg *.lng);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Your changes are not saved yet. Save them under another name?</source>
        <translation>Изменения ещё не сохранены. Сохранить их под другим именем?</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
</context>
<context>
    <name>ProblemSentence</name>
    <message>
        <source>“%1”</source>
        <comment>a menu text as the translator sees it</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>“%1” (not yet translated)</source>
        <comment>a menu text shown in the original</comment>
        <translation>«%1» (ещё не переведено)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of menu texts</comment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two neighbours in a list of texts</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <comment>where a problem is: the main menu bar</comment>
        <translation>Строка меню</translation>
    </message>
    <message>
        <source>“%1” menu</source>
        <comment>where a problem is: a submenu, by its caption</comment>
        <translation>Меню «%1»</translation>
    </message>
    <message>
        <source>“%1” context menu</source>
        <comment>where a problem is: a context menu, by its name</comment>
        <translation>Контекстное меню «%1»</translation>
    </message>
    <message>
        <source>Menu file, definition “%1”</source>
        <comment>where a problem is: in the menu file</comment>
        <translation>Файл меню, определение «%1»</translation>
    </message>
    <message>
        <source>Language file</source>
        <comment>where a problem is: the language file as a whole</comment>
        <translation>Языковой файл</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>%1 where the problem is, %2 the problem</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>With all plugins on: %1</source>
        <comment>a problem seen only with every plugin on</comment>
        <translation>Со всеми включёнными плагинами: %1</translation>
    </message>
    <message>
        <source>%1 both use the access key %2 (%3). Give one of them another key.</source>
        <comment>%1 two menu texts, %2 a letter, %3 their originals</comment>
        <translation>Клавиша доступа %2 используется сразу в двух пунктах: %1 (%3). Назначьте одному из них другую клавишу.</translation>
    </message>
    <message>
        <source>%1 all use the access key %2 (%3). Give each of them its own key.</source>
        <comment>%1 three or more menu texts, %2 a letter, %3 their originals</comment>
        <translation>Клавиша доступа %2 используется сразу в нескольких пунктах: %1 (%3). Назначьте каждому свою клавишу.</translation>
    </message>
    <message>
        <source>%1 both have the shortcut %2 (%3). Only one of them can answer to it; tell the menu file&apos;s authors.</source>
        <comment>%1 two menu texts, %2 a key combination such as Ctrl+O, %3 their originals</comment>
        <translation>Сочетание клавиш %2 назначено сразу двум командам: %1 (%3). Сработает только одна из них; сообщите об этом авторам файла меню.</translation>
    </message>
    <message>
        <source>%1 all have the shortcut %2 (%3). Only one of them can answer to it; tell the menu file&apos;s authors.</source>
        <comment>%1 three or more menu texts, %2 a key combination such as Ctrl+O, %3 their originals</comment>
        <translation>Сочетание клавиш %2 назначено сразу нескольким командам: %1 (%3). Сработает только одна из них; сообщите об этом авторам файла меню.</translation>
    </message>
    <message>
        <source>%1 has no access key, though its original %2 has one. Mark a letter with &amp;.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>У перевода %1 нет клавиши доступа, хотя у оригинала %2 она есть. Отметьте одну из букв знаком &amp;.</translation>
    </message>
    <message>
        <source>%1 marks more than one access key (%2). Keep one &amp; and write &amp;&amp; for an ampersand.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>В переводе %1 отмечено больше одной клавиши доступа (%2). Оставьте один знак &amp;, а сам амперсанд записывайте как &amp;&amp;.</translation>
    </message>
    <message>
        <source>%1 lacks the ellipsis (...) its original %2 ends with. Add it: the command opens a dialog.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>В переводе %1 нет многоточия (...), которым заканчивается оригинал %2. Добавьте его: команда открывает диалоговое окно.</translation>
    </message>
    <message>
        <source>%1 ends with an ellipsis (...), its original %2 does not. Remove it: the command opens no dialog.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>Перевод %1 заканчивается многоточием (...), а оригинал %2 — нет. Уберите его: команда не открывает диалоговое окно.</translation>
    </message>
    <message>
        <source>%1 has an &amp; before a blank or at its end, which marks no key (%2). Put it before a letter, or write &amp;&amp; for an ampersand.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>В переводе %1 знак &amp; стоит перед пробелом или в конце и не отмечает никакой клавиши (%2). Поставьте его перед буквой или запишите амперсанд как &amp;&amp;.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n characters long (%2); the Translate box takes at most %3. Shorten it.</source>
        <comment>%1 the translation, %2 the original, %3 the most characters a translation may have</comment>
        <translation>
            <numerusform>Перевод %1 длиной %n символ (%2), а окно перевода принимает не больше %3. Сократите его.</numerusform>
            <numerusform>Перевод %1 длиной %n символа (%2), а окно перевода принимает не больше %3. Сократите его.</numerusform>
            <numerusform>Перевод %1 длиной %n символов (%2), а окно перевода принимает не больше %3. Сократите его.</numerusform>
        </translation>
    </message>
    <message>
        <source>The menu “%1” is named but never defined. Define it in the menu file or correct the name.</source>
        <comment>%1 the name of a submenu or include</comment>
        <translation>Меню «%1» упоминается, но нигде не определено. Определите его в файле меню или исправьте имя.</translation>
    </message>
    <message>
        <source>The same text is translated differently: %1 (%2). Give them one translation.</source>
        <comment>%1 the translations, %2 their originals</comment>
        <translation>Один и тот же текст переведён по-разному: %1 (%2). Приведите переводы к одному варианту.</translation>
    </message>
    <message>
        <source>No menu shows %1, so its translation %2 is never used. Remove the line unless another version of the menus needs it.</source>
        <comment>%1 the original, %2 its translation</comment>
        <translation>Текст %1 не встречается ни в одном меню, поэтому его перевод %2 не используется. Удалите строку, если она не нужна для другой версии меню.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a check&apos;s name, then the menu texts</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the dictionary does not know “%2” (%3). Correct it, or add it to the dictionary.</source>
        <comment>%1 the translation, %2 one of its words, %3 the original</comment>
        <translation>%1: в словаре нет слова «%2» (%3). Исправьте его или добавьте в словарь.</translation>
    </message>
    <message>
        <source>%1 does not translate the glossary term “%2” as the glossary approves (%3).</source>
        <comment>%1 the translation, %2 a term of the original, %3 the original</comment>
        <translation>%1 переводит термин глоссария «%2» не так, как утверждено в глоссарии (%3).</translation>
    </message>
</context>
<context>
    <name>ReferenceDialog</name>
    <message>
        <source>Reference translation</source>
        <translation>Эталонный перевод</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Language file shown beside the translation:</source>
        <translation>Языковой файл рядом с переводом:</translation>
    </message>
    <message>
        <source>Its code page:</source>
        <translation>Его кодовая страница:</translation>
    </message>
</context>
<context>
    <name>TDocumentJournal</name>
    <message>
        <source>The recovery folder %1 cannot be used (%2).</source>
        <translation>Папку восстановления %1 нельзя использовать (%2).</translation>
    </message>
    <message>
        <source>The recovery journal in %1 could not be written (%2).</source>
        <translation>Не удалось записать журнал восстановления в %1 (%2).</translation>
    </message>
</context>
<context>
    <name>TPopupPanel</name>
    <message>
        <source>Click (left or right), Space, Enter, the Menu key or Shift+F10 opens this context menu</source>
        <translation>Это контекстное меню открывается щелчком (левой или правой кнопкой), клавишей «Пробел», Enter, клавишей меню или сочетанием Shift+F10</translation>
    </message>
</context>
<context>
    <name>TPreviewItem</name>
    <message>
        <source>F2 translates this title</source>
        <translation>F2 — перевести этот заголовок</translation>
    </message>
</context>
<context>
    <name>TShortcutBinder</name>
    <message>
        <source>NOTE: shortcut %1 of “%2” is not bound: Glossmith uses it for a command of its own</source>
        <translation>ПРИМЕЧАНИЕ: сочетание клавиш %1 пункта «%2» не назначено: Glossmith использует его для своей команды</translation>
    </message>
</context>
<context>
    <name>TStartParser</name>
    <message>
        <source>The code page of the language file for this run: %1.</source>
        <translation>Кодировка языкового файла для этого запуска: %1.</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>the value of --encoding</comment>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>Translate the menus of the Vesprel web browser.</source>
        <translation>Перевод меню веб-браузера Vesprel.</translation>
    </message>
    <message>
        <source>The menu file to load at start.</source>
        <translation>Файл меню, загружаемый при запуске.</translation>
    </message>
    <message>
        <source>The language file to load with it.</source>
        <translation>Языковой файл, загружаемый вместе с ним.</translation>
    </message>
    <message>
        <source>at most two files: MENUFILE [LANGFILE]</source>
        <translation>не больше двух файлов: MENUFILE [LANGFILE]</translation>
    </message>
    <message>
        <source>unknown encoding &apos;%1&apos;. Accepted: %2</source>
        <translation>неизвестная кодировка «%1». Допустимые: %2</translation>
    </message>
    <message>
        <source>Show what changed since this older menu file.</source>
        <translation>Показать, что изменилось со времени этого старого файла меню.</translation>
    </message>
    <message>
        <source>OLD_MENUFILE</source>
        <comment>the value of --previous</comment>
        <translation>СТАРЫЙ_ФАЙЛ_МЕНЮ</translation>
    </message>
    <message>
        <source>The language of the translation in LANGFILE, as a BCP 47 tag (uk, pt-BR); remembered for the file.</source>
        <translation>Язык перевода в LANGFILE в виде тега BCP 47 (uk, pt-BR); запоминается для файла.</translation>
    </message>
    <message>
        <source>TAG</source>
        <comment>the value of --language</comment>
        <translation>ТЕГ</translation>
    </message>
    <message>
        <source>--language names the language of LANGFILE: name MENUFILE and LANGFILE</source>
        <translation>--language задаёт язык LANGFILE: укажите MENUFILE и LANGFILE</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a BCP 47 language tag (such as uk, pt-BR or zh-Hant)</source>
        <translation>«%1» — не тег языка BCP 47 (как uk, pt-BR или zh-Hant)</translation>
    </message>
</context>
<context>
    <name>TypedAnswer</name>
    <message>
        <source>A translation cannot contain a line break: remove the %1 marks.</source>
        <translation>Перевод не может содержать перенос строки: удалите знаки %1.</translation>
    </message>
</context>
<context>
    <name>TypedText</name>
    <message>
        <source>A translation cannot contain a line break.</source>
        <translation>Перевод не может содержать разрыв строки.</translation>
    </message>
    <message>
        <source>A translation cannot contain control characters.</source>
        <translation>Перевод не может содержать управляющие символы.</translation>
    </message>
    <message>
        <source>%1 cannot be written in %2.</source>
        <translation>Символ %1 нельзя записать в кодировке %2.</translation>
    </message>
    <message>
        <source>A translation cannot begin or end with a blank; the language file would lose it.</source>
        <translation>Перевод не может начинаться или заканчиваться пробелом: в языковом файле он потеряется.</translation>
    </message>
</context>
<context>
    <name>glossmith::TChecksPane</name>
    <message>
        <source>Checks</source>
        <translation>Проверки</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Найденные проблемы</translation>
    </message>
    <message>
        <source>One sentence per problem; Enter or a double click opens its item</source>
        <translation>По предложению на проблему; Enter или двойной щелчок открывает её пункт</translation>
    </message>
</context>
<context>
    <name>glossmith::TDetailsPane</name>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Translation:</source>
        <translation>Перевод:</translation>
    </message>
    <message>
        <source>Same as original</source>
        <translation>Как в оригинале</translation>
    </message>
    <message>
        <source>Keep the original text as the translation (%1)</source>
        <translation>Оставить исходный текст в качестве перевода (%1)</translation>
    </message>
    <message>
        <source>What is known about the chosen text</source>
        <translation>Что известно о выбранном тексте</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Enter stores the translation, Ctrl+Enter the original, Alt+1 to Alt+5 put a suggestion in</source>
        <translation>Enter сохраняет перевод, Ctrl+Enter — оригинал, Alt+1…Alt+5 вставляют предложение</translation>
    </message>
    <message>
        <source>Menu paths</source>
        <translation>Пути в меню</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблемы</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Предложения</translation>
    </message>
    <message>
        <source>No text chosen</source>
        <translation>Текст не выбран</translation>
    </message>
    <message>
        <source>Menu paths:</source>
        <translation>Пути в меню:</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Сочетание клавиш: %1</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Проблемы:</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Предложения:</translation>
    </message>
</context>
<context>
    <name>glossmith::TMainForm</name>
    <message>
        <source>%1 was changed by another program since you opened it.</source>
        <translation>Файл %1 был изменён другой программой после того, как вы его открыли.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Merge keeps the other program&apos;s lines and puts your changes on top of them; Overwrite replaces the file with your translation.</source>
        <translation>«Объединить» сохранит строки другой программы и применит поверх них ваши изменения; «Перезаписать» заменит файл вашим переводом.</translation>
    </message>
    <message numerus="yes">
        <source>Glossmith was not closed properly. %n answer(s) made after the last save of %1 can be restored.</source>
        <translation>
            <numerusform>Glossmith был закрыт некорректно. Можно восстановить %n перевод, внесённый после последнего сохранения %1.</numerusform>
            <numerusform>Glossmith был закрыт некорректно. Можно восстановить %n перевода, внесённых после последнего сохранения %1.</numerusform>
            <numerusform>Glossmith был закрыт некорректно. Можно восстановить %n переводов, внесённых после последнего сохранения %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>Файл %1 уже существует. Заменить его?</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not exist. Start an empty translation, or keep the %n translation(s) in memory to save them there?</source>
        <translation>
            <numerusform>Файл %1 не существует. Начать пустой перевод или оставить в памяти %n перевод, чтобы сохранить его в этот файл?</numerusform>
            <numerusform>Файл %1 не существует. Начать пустой перевод или оставить в памяти %n перевода, чтобы сохранить их в этот файл?</numerusform>
            <numerusform>Файл %1 не существует. Начать пустой перевод или оставить в памяти %n переводов, чтобы сохранить их в этот файл?</numerusform>
        </translation>
    </message>
    <message>
        <source>Start empty</source>
        <translation>Начать с нуля</translation>
    </message>
    <message>
        <source>Keep translations</source>
        <translation>Оставить переводы</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n translation line(s) that no menu text uses?</source>
        <translation>
            <numerusform>Удалить %n строку перевода, которую не использует ни один текст меню?</numerusform>
            <numerusform>Удалить %n строки перевода, которые не использует ни один текст меню?</numerusform>
            <numerusform>Удалить %n строк перевода, которые не использует ни один текст меню?</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines are listed under Show Details. Undo puts them back.</source>
        <translation>Строки перечислены в разделе «Показать подробности». Команда «Отменить» вернёт их.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save translation as</source>
        <translation>Сохранить перевод как</translation>
    </message>
    <message>
        <source>The translation has unsaved changes. Save them before closing?</source>
        <translation>В переводе есть несохранённые изменения. Сохранить их перед закрытием?</translation>
    </message>
    <message>
        <source>The translation has unsaved changes. Save them before loading the files?</source>
        <translation>В переводе есть несохранённые изменения. Сохранить их перед загрузкой файлов?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Saving will ask what to do.</source>
        <translation>Файл %1 изменён другой программой. При сохранении программа спросит, что делать.</translation>
    </message>
    <message>
        <source>Menus file does not exist. Check the file name and try again.</source>
        <translation>Файл меню не существует. Проверьте имя файла и повторите попытку.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Language file does not exist. It will be created when you save translation.</source>
        <translation>Языковой файл не существует. Он будет создан при сохранении перевода.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Nothing to save: no translation is loaded.</source>
        <translation>Нечего сохранять: перевод не загружен.</translation>
    </message>
    <message>
        <source>Merged with the changes another program made to %1, and saved. Undo starts from here.</source>
        <translation>Объединено с изменениями, которые другая программа внесла в %1, и сохранено. Отмена действий начинается с этого места.</translation>
    </message>
    <message>
        <source>Translation saved.</source>
        <translation>Перевод сохранён.</translation>
    </message>
    <message>
        <source>Glossmith, version %1</source>
        <translation>Glossmith, версия %1</translation>
    </message>
    <message>
        <source>A translator&apos;s workbench for the menus of the Vesprel web browser.</source>
        <translation>Рабочее место переводчика для меню веб-браузера Vesprel.</translation>
    </message>
    <message>
        <source>Made by the Glossmith developers. Free to use, share and change.</source>
        <translation>Создано разработчиками Glossmith. Можно свободно использовать, распространять и изменять.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>No change.</source>
        <translation>Без изменений.</translation>
    </message>
    <message>
        <source>The answers kept for %1 after a crash could not be read. They were put aside as %2.</source>
        <translation>Не удалось прочитать переводы, сохранённые для %1 после сбоя. Они отложены в файл %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) restored.</source>
        <translation>
            <numerusform>Восстановлен %n перевод.</numerusform>
            <numerusform>Восстановлено %n перевода.</numerusform>
            <numerusform>Восстановлено %n переводов.</numerusform>
        </translation>
    </message>
    <message>
        <source>No unused translations: every line is used by a menu text.</source>
        <translation>Неиспользуемых переводов нет: каждая строка используется текстом меню.</translation>
    </message>
    <message>
        <source>Remove unused translations</source>
        <translation>Удалить неиспользуемые переводы</translation>
    </message>
    <message numerus="yes">
        <source>%n unused translation line(s) removed.</source>
        <translation>
            <numerusform>Удалена %n неиспользуемая строка перевода.</numerusform>
            <numerusform>Удалено %n неиспользуемые строки перевода.</numerusform>
            <numerusform>Удалено %n неиспользуемых строк перевода.</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate all same-text matches</source>
        <translation>Перевести все совпадения с тем же текстом</translation>
    </message>
    <message numerus="yes">
        <source>%n text(s) translated from the same text elsewhere.</source>
        <translation>
            <numerusform>%n текст переведён по такому же тексту в другом месте.</numerusform>
            <numerusform>%n текста переведено по такому же тексту в другом месте.</numerusform>
            <numerusform>%n текстов переведено по такому же тексту в другом месте.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left because the translations of their same text disagree.</source>
        <translation>
            <numerusform>%n пропущен, так как переводы того же текста расходятся.</numerusform>
            <numerusform>%n пропущено, так как переводы того же текста расходятся.</numerusform>
            <numerusform>%n пропущено, так как переводы того же текста расходятся.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n проблема</numerusform>
            <numerusform>%n проблемы</numerusform>
            <numerusform>%n проблем</numerusform>
        </translation>
    </message>
    <message>
        <source>The menu file of the last run is gone: %1</source>
        <translation>Файл меню из прошлого сеанса больше не существует: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n text(s) translated (%2%)</source>
        <translation>
            <numerusform>Переведено %1 из %n текста (%2 %)</numerusform>
            <numerusform>Переведено %1 из %n текстов (%2 %)</numerusform>
            <numerusform>Переведено %1 из %n текстов (%2 %)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n left</source>
        <translation>
            <numerusform>%1 — ещё %n</numerusform>
            <numerusform>%1 — ещё %n</numerusform>
            <numerusform>%1 — ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>PO files (*.po)</source>
        <translation>Файлы PO (*.po)</translation>
    </message>
    <message>
        <source>XLIFF files (*.xlf *.xliff)</source>
        <translation>Файлы XLIFF (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>Export translation</source>
        <translation>Экспорт перевода</translation>
    </message>
    <message>
        <source>Import translations</source>
        <translation>Импорт переводов</translation>
    </message>
    <message>
        <source>PO or XLIFF files (*.po *.xlf *.xliff)</source>
        <translation>Файлы PO или XLIFF (*.po *.xlf *.xliff)</translation>
    </message>
    <message>
        <source>Nothing to export: no files are loaded.</source>
        <translation>Нечего экспортировать: файлы не загружены.</translation>
    </message>
    <message numerus="yes">
        <source>%n text(s) exported to %1.</source>
        <translation>
            <numerusform>%n текст экспортирован в %1.</numerusform>
            <numerusform>%n текста экспортировано в %1.</numerusform>
            <numerusform>%n текстов экспортировано в %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to import into: no files are loaded.</source>
        <translation>Некуда импортировать: файлы не загружены.</translation>
    </message>
    <message>
        <source>%1 cannot be imported. %2</source>
        <translation>Не удаётся импортировать %1. %2</translation>
    </message>
    <message>
        <source>Nothing was imported from %1. These messages are refused:</source>
        <translation>Из %1 ничего не импортировано. Отклонены следующие сообщения:</translation>
    </message>
    <message>
        <source>Line %1: “%2”. %3</source>
        <translation>Строка %1: «%2». %3</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Импорт %1</translation>
    </message>
    <message>
        <source>Import changed nothing: the translation already agrees.</source>
        <translation>Импорт ничего не изменил: перевод уже совпадает.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) changed by the import.</source>
        <translation>
            <numerusform>Импорт изменил %n строку.</numerusform>
            <numerusform>Импорт изменил %n строки.</numerusform>
            <numerusform>Импорт изменил %n строк.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a command and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Load files</source>
        <translation>Загрузить файлы</translation>
    </message>
    <message>
        <source>Save translation</source>
        <translation>Сохранить перевод</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>Refresh menus</source>
        <translation>Обновить меню</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Next untranslated</source>
        <translation>Следующий непереведённый</translation>
    </message>
    <message>
        <source>Previous untranslated</source>
        <translation>Предыдущий непереведённый</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Remove unused translations...</source>
        <translation>Удалить неиспользуемые переводы...</translation>
    </message>
    <message>
        <source>Next problem</source>
        <translation>Следующая проблема</translation>
    </message>
    <message>
        <source>Previous problem</source>
        <translation>Предыдущая проблема</translation>
    </message>
    <message>
        <source>About Glossmith</source>
        <translation>О программе Glossmith</translation>
    </message>
    <message>
        <source>Stay in the menu after an answer</source>
        <translation>Оставаться в меню после перевода</translation>
    </message>
    <message>
        <source>Take translations from a PO or XLIFF file.</source>
        <translation>Взять переводы из файла PO или XLIFF.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>П&amp;ереход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>&amp;Язык интерфейса</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Glossmith&apos;s own commands</source>
        <translation>Команды Glossmith</translation>
    </message>
    <message>
        <source>Find (%1)</source>
        <translation>Найти (%1)</translation>
    </message>
    <message>
        <source>&lt;vesprel menu comes here&gt;</source>
        <translation>&lt;здесь появится меню Vesprel&gt;</translation>
    </message>
    <message>
        <source>Context menus</source>
        <translation>Контекстные меню</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Плагины</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Проверки</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Тексты</translation>
    </message>
    <message>
        <source>Plugins:</source>
        <translation>Плагины:</translation>
    </message>
    <message>
        <source>Debug:</source>
        <translation>Отладка:</translation>
    </message>
    <message>
        <source>Menu file:</source>
        <translation>Файл меню:</translation>
    </message>
    <message>
        <source>Language file:</source>
        <translation>Языковой файл:</translation>
    </message>
    <message>
        <source>&amp;Load files</source>
        <translation>&amp;Загрузить файлы</translation>
    </message>
    <message>
        <source>&amp;Refresh menus</source>
        <translation>&amp;Обновить меню</translation>
    </message>
    <message>
        <source>&amp;Save translation</source>
        <translation>&amp;Сохранить перевод</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О &amp;программе</translation>
    </message>
    <message>
        <source>Choose the file, or drop a .cfg file on the box</source>
        <translation>Выберите файл или перетащите файл .cfg в поле</translation>
    </message>
    <message>
        <source>Config files (*.cfg)</source>
        <translation>Файлы конфигурации (*.cfg)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Every text you can see is translated.</source>
        <translation>Все видимые тексты переведены.</translation>
    </message>
    <message>
        <source>Reached the end; went on from the start.</source>
        <translation>Достигнут конец; поиск продолжен с начала.</translation>
    </message>
    <message>
        <source>Reached the start; went on from the end.</source>
        <translation>Достигнуто начало; поиск продолжен с конца.</translation>
    </message>
    <message>
        <source>Nothing found.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message>
        <source>Nothing was exported to %1: the text “%2” holds the control character %3, which an XLIFF file cannot hold.</source>
        <translation>В %1 ничего не экспортировано: текст «%2» содержит управляющий символ %3, который не может храниться в файле XLIFF.</translation>
    </message>
    <message>
        <source>Reading %1 stopped at a NUL byte in line %2. Save anyway?</source>
        <translation>Чтение %1 остановилось на байте NUL в строке %2. Всё равно сохранить?</translation>
    </message>
    <message numerus="yes">
        <source>Saving writes the lines read alone: the %n byte(s) from the NUL byte on are lost.</source>
        <translation>
            <numerusform>При сохранении записываются только прочитанные строки: %n байт, начиная с байта NUL, будет потерян.</numerusform>
            <numerusform>При сохранении записываются только прочитанные строки: %n байта, начиная с байта NUL, будут потеряны.</numerusform>
            <numerusform>При сохранении записываются только прочитанные строки: %n байт, начиная с байта NUL, будут потеряны.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsaved answer(s) kept after a crash are waiting for %1. Replace the file and delete them?</source>
        <translation>
            <numerusform>Для %1 ждёт %n несохранённый перевод, сбережённый после сбоя. Заменить файл и удалить его?</numerusform>
            <numerusform>Для %1 ждут %n несохранённых перевода, сбережённых после сбоя. Заменить файл и удалить их?</numerusform>
            <numerusform>Для %1 ждут %n несохранённых переводов, сбережённых после сбоя. Заменить файл и удалить их?</numerusform>
        </translation>
    </message>
    <message>
        <source>Load the file to restore them instead.</source>
        <translation>Чтобы восстановить их, лучше загрузите этот файл.</translation>
    </message>
    <message>
        <source>%1 is empty on disk now. Merge your changes into the empty file?</source>
        <translation>Файл %1 на диске теперь пуст. Объединить ваши изменения с пустым файлом?</translation>
    </message>
    <message>
        <source>Answers are not being kept for recovery: %1 Glossmith keeps trying; save to be safe.</source>
        <translation>Переводы не сберегаются для восстановления: %1 Glossmith продолжает попытки; сохраните файл для надёжности.</translation>
    </message>
    <message>
        <source> (answers not kept for recovery)</source>
        <translation> (переводы не сберегаются для восстановления)</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 stopped at a NUL byte in line %2: the %n byte(s) from it on were not read.</source>
        <translation>
            <numerusform>Чтение %1 остановилось на байте NUL в строке %2: %n байт, начиная с него, не прочитан.</numerusform>
            <numerusform>Чтение %1 остановилось на байте NUL в строке %2: %n байта, начиная с него, не прочитаны.</numerusform>
            <numerusform>Чтение %1 остановилось на байте NUL в строке %2: %n байт, начиная с него, не прочитаны.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has %2 names (hard links). Saving gives this name a file of its own; the other names keep the file as it is now.</source>
        <translation>У файла %1 %2 имени (жёсткие ссылки). При сохранении этому имени достанется собственный файл; остальные имена сохранят файл в нынешнем виде.</translation>
    </message>
    <message>
        <source>The restore stopped: %1 What was restored stays; nothing was saved.</source>
        <translation>Восстановление прервалось: %1 Уже восстановленное остаётся; ничего не сохранено.</translation>
    </message>
    <message>
        <source>%1 changed since the answers were made, so they were merged with it original by original.</source>
        <translation>Файл %1 изменился с тех пор, как были сделаны переводы, поэтому они объединены с ним по исходным текстам.</translation>
    </message>
    <message>
        <source>From answer %1 on, the lines the answers name are not what they were, so those answers were merged original by original.</source>
        <translation>Начиная с перевода %1, указанные в переводах строки уже не те, что были, поэтому эти переводы объединены по исходным текстам.</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) restored line for line; these texts were merged: %1</source>
        <translation>
            <numerusform>%n перевод восстановлен построчно; эти тексты объединены: %1</numerusform>
            <numerusform>%n перевода восстановлены построчно; эти тексты объединены: %1</numerusform>
            <numerusform>%n переводов восстановлены построчно; эти тексты объединены: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo takes the merge back.</source>
        <translation>Отмена возвращает объединение назад.</translation>
    </message>
    <message>
        <source>Recover unsaved work</source>
        <translation>Восстановление несохранённой работы</translation>
    </message>
    <message>
        <source>Unsaved work waiting in the recovery folder:</source>
        <translation>Несохранённая работа в папке восстановления:</translation>
    </message>
    <message>
        <source>the translation without a file</source>
        <translation>перевода без файла</translation>
    </message>
    <message>
        <source>No unsaved work is waiting in the recovery folder.</source>
        <translation>В папке восстановления нет несохранённой работы.</translation>
    </message>
    <message>
        <source>(no file yet; menus: %1)</source>
        <translation>(файла ещё нет; меню: %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %2 — %n answer(s)</source>
        <translation>
            <numerusform>%1 — %2 — %n перевод</numerusform>
            <numerusform>%1 — %2 — %n перевода</numerusform>
            <numerusform>%1 — %2 — %n переводов</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover unsaved work...</source>
        <translation>Восстановить несохранённую работу...</translation>
    </message>
    <message>
        <source>Compare with menu file...</source>
        <translation>Сравнить с файлом меню...</translation>
    </message>
    <message>
        <source>Show what changed since an older menu file</source>
        <translation>Показать, что изменилось со времени старого файла меню</translation>
    </message>
    <message>
        <source>Carry over unchanged wording</source>
        <translation>Перенести неизменённые формулировки</translation>
    </message>
    <message>
        <source>Fill every changed text whose change is only the access key, letter case, blanks or the ellipsis</source>
        <translation>Заполнить каждый изменённый текст, у которого изменились только клавиша доступа, регистр букв, пробелы или многоточие</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>%n новый</numerusform>
            <numerusform>%n новых</numerusform>
            <numerusform>%n новых</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n changed</source>
        <translation>
            <numerusform>, %n изменён</numerusform>
            <numerusform>, %n изменено</numerusform>
            <numerusform>, %n изменено</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 since the last save</source>
        <translation>%1 с последнего сохранения</translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation>%1 со времени %2</translation>
    </message>
    <message numerus="yes">
        <source>%n changed text(s) filled with their previous translation.</source>
        <translation>
            <numerusform>%n изменённый текст заполнен прежним переводом.</numerusform>
            <numerusform>%n изменённых текста заполнены прежним переводом.</numerusform>
            <numerusform>%n изменённых текстов заполнены прежним переводом.</numerusform>
        </translation>
    </message>
    <message>
        <source>not used: it cannot be read (%1)</source>
        <translation>не используется: не читается (%1)</translation>
    </message>
    <message>
        <source>not used: it translates into %1</source>
        <translation>не используется: перевод на %1</translation>
    </message>
    <message>
        <source>not used: it holds %1; choose the language of this translation</source>
        <translation>не используется: содержит %1; выберите язык этого перевода</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s)</source>
        <translation>
            <numerusform>%n единица</numerusform>
            <numerusform>%n единицы</numerusform>
            <numerusform>%n единиц</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped for inline codes</source>
        <translation>
            <numerusform>, %n пропущена из-за встроенных кодов</numerusform>
            <numerusform>, %n пропущены из-за встроенных кодов</numerusform>
            <numerusform>, %n пропущено из-за встроенных кодов</numerusform>
        </translation>
    </message>
    <message>
        <source>Language of this translation</source>
        <translation>Язык этого перевода</translation>
    </message>
    <message>
        <source>The language this file translates into, as a BCP 47 tag (uk, pt-BR, zh-Hant):</source>
        <translation>Язык, на который переводит этот файл, в виде тега BCP 47 (uk, pt-BR, zh-Hant):</translation>
    </message>
    <message>
        <source>Language of this translation...</source>
        <translation>Язык этого перевода...</translation>
    </message>
    <message>
        <source>The language export writes into PO and XLIFF files.</source>
        <translation>Язык, который экспорт записывает в файлы PO и XLIFF.</translation>
    </message>
    <message>
        <source>Translation memory...</source>
        <translation>Память переводов...</translation>
    </message>
    <message>
        <source>Files whose translations the Translate box suggests too.</source>
        <translation>Файлы, переводы из которых тоже предлагает окно перевода.</translation>
    </message>
    <message>
        <source>Reference translation...</source>
        <translation>Эталонный перевод...</translation>
    </message>
    <message>
        <source>Another language file shown beside the translation, read-only.</source>
        <translation>Другой языковой файл, показанный рядом с переводом только для чтения.</translation>
    </message>
    <message>
        <source>No language file is loaded.</source>
        <translation>Языковой файл не загружен.</translation>
    </message>
    <message>
        <source>“%1” is not a BCP 47 language tag; one such as uk, pt-BR or zh-Hant names a language.</source>
        <translation>«%1» — не тег языка BCP 47; язык обозначает тег вида uk, pt-BR или zh-Hant.</translation>
    </message>
    <message>
        <source>This translation is in %1.</source>
        <translation>Этот перевод — на %1.</translation>
    </message>
    <message>
        <source>Some files of the translation memory are not used:</source>
        <translation>Некоторые файлы памяти переводов не используются:</translation>
    </message>
    <message>
        <source>%1: “%2”</source>
        <translation>%1: «%2»</translation>
    </message>
    <message>
        <source>The reference translation %1 cannot be read.</source>
        <translation>Эталонный перевод %1 не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Debug log</source>
        <translation>Журнал отладки</translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Menu file</source>
        <translation>Файл меню</translation>
    </message>
    <message>
        <source>Language file</source>
        <translation>Языковой файл</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>Кодировка</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Ticked plugins show their menu texts</source>
        <translation>Отмеченные плагины показывают свои тексты меню</translation>
    </message>
    <message>
        <source>Finds the items whose original or translation holds the text typed</source>
        <translation>Находит пункты, чей оригинал или перевод содержит введённый текст</translation>
    </message>
    <message>
        <source>XLIFF 2.0 files (*.xlf *.xliff)</source>
        <translation>Файлы XLIFF 2.0 (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>Write the translation to a PO, XLIFF 1.2 or XLIFF 2.0 file.</source>
        <translation>Записать перевод в файл PO, XLIFF 1.2 или XLIFF 2.0.</translation>
    </message>
</context>
<context>
    <name>glossmith::TSpellUnderline</name>
    <message>
        <source>No suggestions</source>
        <translation>Нет вариантов</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Добавить в словарь</translation>
    </message>
    <message>
        <source>“%1” could not be added to your word list: %2</source>
        <translation>Не удалось добавить «%1» в ваш список слов: %2</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
</context>
<context>
    <name>glossmith::TTextsModel</name>
    <message>
        <source>has problems</source>
        <translation>есть проблемы</translation>
    </message>
    <message>
        <source>untranslated</source>
        <translation>не переведено</translation>
    </message>
    <message>
        <source>same as original</source>
        <translation>как в оригинале</translation>
    </message>
    <message>
        <source>translated</source>
        <translation>переведено</translation>
    </message>
    <message>
        <source>No menu text uses this translation.</source>
        <translation>Ни один текст меню не использует этот перевод.</translation>
    </message>
    <message>
        <source>Hidden under the plugin ticks.</source>
        <translation>Скрыто при выбранных плагинах.</translation>
    </message>
    <message numerus="yes">
        <source>+ %n hidden under the plugin ticks</source>
        <translation>
            <numerusform>+ %n скрыто при выбранных плагинах</numerusform>
            <numerusform>+ %n скрыто при выбранных плагинах</numerusform>
            <numerusform>+ %n скрыто при выбранных плагинах</numerusform>
        </translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>replaced by “%1”</source>
        <translation>заменено на «%1»</translation>
    </message>
    <message>
        <source>new</source>
        <translation>новый</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>изменён</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Эталон</translation>
    </message>
</context>
<context>
    <name>glossmith::TTextsPane</name>
    <message>
        <source>Texts</source>
        <translation>Тексты</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Untranslated</source>
        <translation>Непереведённые</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>С проблемами</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Неиспользуемые</translation>
    </message>
    <message>
        <source>Filter texts</source>
        <translation>Фильтр текстов</translation>
    </message>
    <message>
        <source>Ignore plugin conditions</source>
        <translation>Не учитывать условия плагинов</translation>
    </message>
    <message>
        <source>List every text of the menus, as glossmith-cli check counts them</source>
        <translation>Показать все тексты меню так, как их считает glossmith-cli check</translation>
    </message>
    <message>
        <source>Translate all same-text matches</source>
        <translation>Перевести все совпадения с тем же текстом</translation>
    </message>
    <message>
        <source>New and changed</source>
        <translation>Новые и изменённые</translation>
    </message>
    <message>
        <source>Glossary: %1</source>
        <translation>Глоссарий: %1</translation>
    </message>
    <message>
        <source>Every text of the menus; F2 or Enter edits the translation, Ctrl+Enter opens the item in its menu</source>
        <translation>Все тексты меню; F2 или Enter изменяет перевод, Ctrl+Enter открывает пункт в его меню</translation>
    </message>
    <message>
        <source>Show texts</source>
        <translation>Показать тексты</translation>
    </message>
    <message>
        <source>Why the translation was refused</source>
        <translation>Почему перевод не принят</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Предложения</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Показать:</translation>
    </message>
</context>
<context>
    <name>glossmith::TTranslateBox</name>
    <message>
        <source>Translate</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>Same as original</source>
        <translation>Как в оригинале</translation>
    </message>
    <message>
        <source>Keep the original text as the translation (%1)</source>
        <translation>Оставить исходный текст в качестве перевода (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%1  + %n more place(s)</source>
        <translation>
            <numerusform>%1  + ещё %n место</numerusform>
            <numerusform>%1  + ещё %n места</numerusform>
            <numerusform>%1  + ещё %n мест</numerusform>
        </translation>
    </message>
    <message>
        <source>same text: %1</source>
        <translation>тот же текст: %1</translation>
    </message>
    <message>
        <source>similar: %1</source>
        <translation>похожий: %1</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Сочетание клавиш: %1</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Предложения:</translation>
    </message>
    <message>
        <source>previous: %1</source>
        <translation>прежний: %1</translation>
    </message>
    <message>
        <source>Previously: %1</source>
        <translation>Раньше: %1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Теперь: %1</translation>
    </message>
    <message>
        <source>Glossary:</source>
        <translation>Глоссарий:</translation>
    </message>
    <message>
        <source>memory %1, same text: %2</source>
        <translation>память %1, тот же текст: %2</translation>
    </message>
    <message>
        <source>memory %1, similar: %2</source>
        <translation>память %1, похожий: %2</translation>
    </message>
    <message>
        <source>memory %1: U+%2 cannot be written in %3</source>
        <translation>память %1: U+%2 нельзя записать в %3</translation>
    </message>
    <message>
        <source>Letters of this text still free in its menu: %1</source>
        <translation>Буквы этого текста, ещё свободные в его меню: %1</translation>
    </message>
</context>
<context>
    <name>glossmith::TTranslationDocument</name>
    <message>
        <source>Keep translations</source>
        <translation>сохранение переводов</translation>
    </message>
    <message>
        <source>Restored change</source>
        <translation>восстановленное изменение</translation>
    </message>
    <message>
        <source>Restored by original</source>
        <translation>Восстановлено по исходным текстам</translation>
    </message>
</context>
<context>
    <name>glossmith::TWordingAids</name>
    <message>
        <source>the file is not UTF-8</source>
        <translation>файл не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>поле в кавычках не закрыто</translation>
    </message>
    <message>
        <source>a quote stands inside a field</source>
        <translation>кавычка стоит внутри поля</translation>
    </message>
    <message>
        <source>a row has a term but no translation</source>
        <translation>в строке есть термин, но нет перевода</translation>
    </message>
    <message>
        <source>the XML is broken</source>
        <translation>XML повреждён</translation>
    </message>
    <message>
        <source>the file is no TBX glossary</source>
        <translation>файл не является глоссарием TBX</translation>
    </message>
    <message>
        <source>the glossary approves no translation</source>
        <translation>в глоссарии нет ни одного утверждённого перевода</translation>
    </message>
    <message>
        <source>The glossary %1 cannot be used: %2</source>
        <translation>Глоссарий %1 нельзя использовать: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>его не удаётся прочитать</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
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
        <translation>&amp;Словарь орфографии</translation>
    </message>
    <message>
        <source>&amp;Glossary...</source>
        <translation>&amp;Глоссарий...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Глоссарий</translation>
    </message>
    <message>
        <source>Glossaries (*.tbx *.csv)</source>
        <translation>Глоссарии (*.tbx *.csv)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
</TS>

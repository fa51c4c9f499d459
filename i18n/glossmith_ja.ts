<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CodePage</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>西ヨーロッパ言語 (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>キリル言語 (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>中央ヨーロッパ言語 (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>ギリシャ語 (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>トルコ語 (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>ヘブライ語 (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>アラビア語 (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>バルト言語 (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>ベトナム語 (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>タイ語 (Windows-874)</translation>
    </message>
    <message>
        <source>Japanese (Shift_JIS, 932)</source>
        <translation>日本語 (Shift_JIS, 932)</translation>
    </message>
    <message>
        <source>Simplified Chinese (GBK, 936)</source>
        <translation>簡体字中国語 (GBK, 936)</translation>
    </message>
    <message>
        <source>Korean (949)</source>
        <translation>韓国語 (949)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Big5, 950)</source>
        <translation>繁体字中国語 (Big5, 950)</translation>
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
        <translation>許可がありません</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み込み専用ファイルシステムです</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>デバイスに空き領域がありません</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやディレクトリはありません</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>ディレクトリです</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>ファイル %1 を開けません。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>ファイル %1 を作成できません。</translation>
    </message>
    <message>
        <source>%1 is open in another Glossmith window.</source>
        <translation>%1 は別の Glossmith ウィンドウで開かれています。</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>ファイルを最後まで書き込めませんでした。</translation>
    </message>
    <message>
        <source>The recovery journal is no journal this version can read.</source>
        <translation>この復元ジャーナルは、このバージョンでは読み取れない形式です。</translation>
    </message>
    <message>
        <source>The recovery journal holds a damaged record.</source>
        <translation>復元ジャーナルに破損したレコードがあります。</translation>
    </message>
    <message>
        <source>The recovery journal does not match the language file.</source>
        <translation>復元ジャーナルが言語ファイルと一致しません。</translation>
    </message>
    <message>
        <source>Record %1.</source>
        <translation>レコード %1。</translation>
    </message>
    <message>
        <source>Line %1 of the journal.</source>
        <translation>ジャーナルの %1 行目。</translation>
    </message>
    <message>
        <source>Line %1 has plural forms, which menus do not use.</source>
        <translation>%1 行目には複数形がありますが、メニューでは使われません。</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text.</source>
        <translation>%1 行目は UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <source>The file is in %1. Convert it to UTF-8 first.</source>
        <translation>このファイルは %1 でエンコードされています。先に UTF-8 に変換してください。</translation>
    </message>
    <message>
        <source>Line %1 is not valid PO or XLIFF.</source>
        <translation>%1 行目は有効な PO または XLIFF ではありません。</translation>
    </message>
    <message>
        <source>The translation has a line break.</source>
        <translation>訳に改行が含まれています。</translation>
    </message>
    <message>
        <source>The translation has a control character.</source>
        <translation>訳に制御文字が含まれています。</translation>
    </message>
    <message>
        <source>%1 cannot be written in %2.</source>
        <translation>%1 は %2 では書き込めません。</translation>
    </message>
    <message>
        <source>The translation begins or ends with a blank.</source>
        <translation>訳の先頭または末尾に空白があります。</translation>
    </message>
    <message>
        <source>The original&apos;s %1 cannot be written in %2.</source>
        <translation>原文の %1 は %2 では書き込めません。</translation>
    </message>
    <message>
        <source>No language file line can name this original.</source>
        <translation>この原文は言語ファイルの行に書けません。</translation>
    </message>
    <message>
        <source>Line %1 gives this text another translation.</source>
        <translation>%1 行目ではこのテキストが別の訳になっています。</translation>
    </message>
    <message>
        <source>Refused.</source>
        <translation>拒否されました。</translation>
    </message>
    <message numerus="yes">
        <source>The translation is longer than %n characters.</source>
        <translation>
            <numerusform>訳が %n 文字を超えています。</numerusform>
        </translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>パスの一部がフォルダーではありません</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>The file exists already</source>
        <translation>ファイルは既に存在します</translation>
    </message>
    <message>
        <source>The file is in use</source>
        <translation>ファイルは使用中です</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>入出力エラー</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスク クォータを超えました</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>このコマンドを完了するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>The command stopped on an unexpected error: %1</source>
        <translation>予期しないエラーのため、コマンドを中止しました: %1</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text, as the file&apos;s header says.</source>
        <translation>%1 行目は、ファイルのヘッダーが示す %2 のテキストではありません。</translation>
    </message>
    <message>
        <source>Line %1 holds the inline element &lt;%2&gt;; menu texts are plain text.</source>
        <translation>%1 行目にインライン要素 &lt;%2&gt; があります。メニューのテキストはプレーンテキストです。</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
</context>
<context>
    <name>MemoryDialog</name>
    <message>
        <source>Translation memory</source>
        <translation>翻訳メモリ</translation>
    </message>
    <message>
        <source>Suggestions also come from these files (TMX, PO, XLIFF or other language files):</source>
        <translation>これらのファイル（TMX、PO、XLIFF、他の言語ファイル）からも候補を出します:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add to the translation memory</source>
        <translation>翻訳メモリに追加</translation>
    </message>
    <message>
        <source>Translation memories (*.tmx *.po *.xlf *.xliff *.cfg *.lng);;All files (*)</source>
        <translation>翻訳メモリ (*.tmx *.po *.xlf *.xliff *.cfg *.lng);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Your changes are not saved yet. Save them under another name?</source>
        <translation>変更はまだ保存されていません。別の名前で保存しますか?</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>名前を付けて保存...</translation>
    </message>
</context>
<context>
    <name>ProblemSentence</name>
    <message>
        <source>“%1”</source>
        <comment>a menu text as the translator sees it</comment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>“%1” (not yet translated)</source>
        <comment>a menu text shown in the original</comment>
        <translation>「%1」(未翻訳)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of menu texts</comment>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two neighbours in a list of texts</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <comment>where a problem is: the main menu bar</comment>
        <translation>メニュー バー</translation>
    </message>
    <message>
        <source>“%1” menu</source>
        <comment>where a problem is: a submenu, by its caption</comment>
        <translation>「%1」メニュー</translation>
    </message>
    <message>
        <source>“%1” context menu</source>
        <comment>where a problem is: a context menu, by its name</comment>
        <translation>コンテキスト メニュー「%1」</translation>
    </message>
    <message>
        <source>Menu file, definition “%1”</source>
        <comment>where a problem is: in the menu file</comment>
        <translation>メニュー ファイル、定義「%1」</translation>
    </message>
    <message>
        <source>Language file</source>
        <comment>where a problem is: the language file as a whole</comment>
        <translation>言語ファイル</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>%1 where the problem is, %2 the problem</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>With all plugins on: %1</source>
        <comment>a problem seen only with every plugin on</comment>
        <translation>すべてのプラグインを有効にした場合: %1</translation>
    </message>
    <message>
        <source>%1 both use the access key %2 (%3). Give one of them another key.</source>
        <comment>%1 two menu texts, %2 a letter, %3 their originals</comment>
        <translation>%1が同じアクセス キー %2 を使っています（%3）。どちらかのキーを変えてください。</translation>
    </message>
    <message>
        <source>%1 all use the access key %2 (%3). Give each of them its own key.</source>
        <comment>%1 three or more menu texts, %2 a letter, %3 their originals</comment>
        <translation>%1がすべて同じアクセス キー %2 を使っています（%3）。それぞれ別のキーにしてください。</translation>
    </message>
    <message>
        <source>%1 both have the shortcut %2 (%3). Only one of them can answer to it; tell the menu file&apos;s authors.</source>
        <comment>%1 two menu texts, %2 a key combination such as Ctrl+O, %3 their originals</comment>
        <translation>%1に同じショートカット キー %2 が割り当てられています（%3）。反応するのはどちらか一方だけです。メニュー ファイルの作成者に知らせてください。</translation>
    </message>
    <message>
        <source>%1 all have the shortcut %2 (%3). Only one of them can answer to it; tell the menu file&apos;s authors.</source>
        <comment>%1 three or more menu texts, %2 a key combination such as Ctrl+O, %3 their originals</comment>
        <translation>%1のすべてに同じショートカット キー %2 が割り当てられています（%3）。反応するのはそのうち 1 つだけです。メニュー ファイルの作成者に知らせてください。</translation>
    </message>
    <message>
        <source>%1 has no access key, though its original %2 has one. Mark a letter with &amp;.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1にはアクセス キーがありませんが、原文 %2 にはあります。いずれかの文字の前に &amp; を付けてください。</translation>
    </message>
    <message>
        <source>%1 marks more than one access key (%2). Keep one &amp; and write &amp;&amp; for an ampersand.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1で複数のアクセス キーが指定されています（%2）。&amp; は 1 つだけにし、&amp; 記号そのものは &amp;&amp; と書いてください。</translation>
    </message>
    <message>
        <source>%1 lacks the ellipsis (...) its original %2 ends with. Add it: the command opens a dialog.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1には、原文 %2 の末尾にある省略記号 (...) がありません。このコマンドはダイアログを開くので、省略記号を付けてください。</translation>
    </message>
    <message>
        <source>%1 ends with an ellipsis (...), its original %2 does not. Remove it: the command opens no dialog.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1は省略記号 (...) で終わっていますが、原文 %2 はそうではありません。このコマンドはダイアログを開かないので、省略記号を削除してください。</translation>
    </message>
    <message>
        <source>%1 has an &amp; before a blank or at its end, which marks no key (%2). Put it before a letter, or write &amp;&amp; for an ampersand.</source>
        <comment>%1 the translation, %2 the original</comment>
        <translation>%1では &amp; が空白の前または末尾にあり、キーを指定していません（%2）。&amp; を文字の前に置くか、&amp; 記号そのものなら &amp;&amp; と書いてください。</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n characters long (%2); the Translate box takes at most %3. Shorten it.</source>
        <comment>%1 the translation, %2 the original, %3 the most characters a translation may have</comment>
        <translation>
            <numerusform>%1は %n 文字あります（%2）。翻訳ダイアログに入力できるのは %3 文字までです。短くしてください。</numerusform>
        </translation>
    </message>
    <message>
        <source>The menu “%1” is named but never defined. Define it in the menu file or correct the name.</source>
        <comment>%1 the name of a submenu or include</comment>
        <translation>メニュー「%1」は参照されていますが、定義されていません。メニュー ファイルで定義するか、名前を修正してください。</translation>
    </message>
    <message>
        <source>The same text is translated differently: %1 (%2). Give them one translation.</source>
        <comment>%1 the translations, %2 their originals</comment>
        <translation>同じテキストが異なる訳になっています: %1（%2）。訳を統一してください。</translation>
    </message>
    <message>
        <source>No menu shows %1, so its translation %2 is never used. Remove the line unless another version of the menus needs it.</source>
        <comment>%1 the original, %2 its translation</comment>
        <translation>%1はどのメニューにも表示されないため、その訳 %2 は使われません。他のバージョンのメニューで必要でなければ、この行を削除してください。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a check&apos;s name, then the menu texts</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the dictionary does not know “%2” (%3). Correct it, or add it to the dictionary.</source>
        <comment>%1 the translation, %2 one of its words, %3 the original</comment>
        <translation>%1: 辞書に「%2」がありません (%3)。修正するか、辞書に追加してください。</translation>
    </message>
    <message>
        <source>%1 does not translate the glossary term “%2” as the glossary approves (%3).</source>
        <comment>%1 the translation, %2 a term of the original, %3 the original</comment>
        <translation>%1 は用語集の用語「%2」を用語集で承認された訳で訳していません (%3)。</translation>
    </message>
</context>
<context>
    <name>ReferenceDialog</name>
    <message>
        <source>Reference translation</source>
        <translation>参照訳</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Language file shown beside the translation:</source>
        <translation>翻訳の横に表示する言語ファイル:</translation>
    </message>
    <message>
        <source>Its code page:</source>
        <translation>そのコードページ:</translation>
    </message>
</context>
<context>
    <name>TDocumentJournal</name>
    <message>
        <source>The recovery folder %1 cannot be used (%2).</source>
        <translation>回復用フォルダー %1 を使用できません (%2)。</translation>
    </message>
    <message>
        <source>The recovery journal in %1 could not be written (%2).</source>
        <translation>%1 の回復用ジャーナルを書き込めませんでした (%2)。</translation>
    </message>
</context>
<context>
    <name>TPopupPanel</name>
    <message>
        <source>Click (left or right), Space, Enter, the Menu key or Shift+F10 opens this context menu</source>
        <translation>クリック (左または右)、Space キー、Enter キー、アプリケーション キー、または Shift+F10 キーでこのコンテキスト メニューを開きます</translation>
    </message>
</context>
<context>
    <name>TPreviewItem</name>
    <message>
        <source>F2 translates this title</source>
        <translation>F2 キーでこのタイトルを翻訳します</translation>
    </message>
</context>
<context>
    <name>TShortcutBinder</name>
    <message>
        <source>NOTE: shortcut %1 of “%2” is not bound: Glossmith uses it for a command of its own</source>
        <translation>注意: 「%2」のショートカット %1 は割り当てられていません。Glossmith が自身のコマンドに使用しています</translation>
    </message>
</context>
<context>
    <name>TStartParser</name>
    <message>
        <source>The code page of the language file for this run: %1.</source>
        <translation>今回使う言語ファイルのコード ページ: %1。</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>the value of --encoding</comment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Translate the menus of the Vesprel web browser.</source>
        <translation>Web ブラウザー Vesprel のメニューを翻訳します。</translation>
    </message>
    <message>
        <source>The menu file to load at start.</source>
        <translation>起動時に読み込むメニュー ファイル。</translation>
    </message>
    <message>
        <source>The language file to load with it.</source>
        <translation>一緒に読み込む言語ファイル。</translation>
    </message>
    <message>
        <source>at most two files: MENUFILE [LANGFILE]</source>
        <translation>ファイルは 2 つまでです: MENUFILE [LANGFILE]</translation>
    </message>
    <message>
        <source>unknown encoding &apos;%1&apos;. Accepted: %2</source>
        <translation>不明なエンコーディング「%1」です。使用できるもの: %2</translation>
    </message>
    <message>
        <source>Show what changed since this older menu file.</source>
        <translation>この古いメニューファイルからの変更を表示します。</translation>
    </message>
    <message>
        <source>OLD_MENUFILE</source>
        <comment>the value of --previous</comment>
        <translation>古いメニューファイル</translation>
    </message>
    <message>
        <source>The language of the translation in LANGFILE, as a BCP 47 tag (uk, pt-BR); remembered for the file.</source>
        <translation>LANGFILE の翻訳の言語 (BCP 47 タグ: uk、pt-BR)。ファイルごとに記憶されます。</translation>
    </message>
    <message>
        <source>TAG</source>
        <comment>the value of --language</comment>
        <translation>タグ</translation>
    </message>
    <message>
        <source>--language names the language of LANGFILE: name MENUFILE and LANGFILE</source>
        <translation>--language は LANGFILE の言語を指定します: MENUFILE と LANGFILE を指定してください</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a BCP 47 language tag (such as uk, pt-BR or zh-Hant)</source>
        <translation>「%1」は BCP 47 の言語タグではありません (uk、pt-BR、zh-Hant など)</translation>
    </message>
</context>
<context>
    <name>TypedAnswer</name>
    <message>
        <source>A translation cannot contain a line break: remove the %1 marks.</source>
        <translation>翻訳に改行を含めることはできません。%1 記号を削除してください。</translation>
    </message>
</context>
<context>
    <name>TypedText</name>
    <message>
        <source>A translation cannot contain a line break.</source>
        <translation>訳に改行は入れられません。</translation>
    </message>
    <message>
        <source>A translation cannot contain control characters.</source>
        <translation>訳に制御文字は入れられません。</translation>
    </message>
    <message>
        <source>%1 cannot be written in %2.</source>
        <translation>%1 は %2 では書き込めません。</translation>
    </message>
    <message>
        <source>A translation cannot begin or end with a blank; the language file would lose it.</source>
        <translation>訳の先頭や末尾に空白は置けません。言語ファイルに保存すると失われます。</translation>
    </message>
</context>
<context>
    <name>glossmith::TChecksPane</name>
    <message>
        <source>Checks</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>見つかった問題</translation>
    </message>
    <message>
        <source>One sentence per problem; Enter or a double click opens its item</source>
        <translation>問題ごとに1文。Enter キーまたはダブルクリックで項目を開きます</translation>
    </message>
</context>
<context>
    <name>glossmith::TDetailsPane</name>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Translation:</source>
        <translation>翻訳:</translation>
    </message>
    <message>
        <source>Same as original</source>
        <translation>原文のまま</translation>
    </message>
    <message>
        <source>Keep the original text as the translation (%1)</source>
        <translation>原文をそのまま翻訳として使います (%1)</translation>
    </message>
    <message>
        <source>What is known about the chosen text</source>
        <translation>選んだテキストについて分かっていること</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Enter stores the translation, Ctrl+Enter the original, Alt+1 to Alt+5 put a suggestion in</source>
        <translation>Enter で訳を保存、Ctrl+Enter で原文のまま、Alt+1～Alt+5 で候補を入れます</translation>
    </message>
    <message>
        <source>Menu paths</source>
        <translation>メニューの位置</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>候補</translation>
    </message>
    <message>
        <source>No text chosen</source>
        <translation>テキストが選ばれていません</translation>
    </message>
    <message>
        <source>Menu paths:</source>
        <translation>メニューの位置:</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>ショートカット: %1</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>問題:</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>候補:</translation>
    </message>
</context>
<context>
    <name>glossmith::TMainForm</name>
    <message>
        <source>%1 was changed by another program since you opened it.</source>
        <translation>%1 は、開いた後に別のプログラムによって変更されました。</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>マージ</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Merge keeps the other program&apos;s lines and puts your changes on top of them; Overwrite replaces the file with your translation.</source>
        <translation>「マージ」は別のプログラムによる行を残し、その上にあなたの変更を適用します。「上書き」はファイルをあなたの翻訳で置き換えます。</translation>
    </message>
    <message numerus="yes">
        <source>Glossmith was not closed properly. %n answer(s) made after the last save of %1 can be restored.</source>
        <translation>
            <numerusform>Glossmith は正しく終了しませんでした。%1 の最後の保存以降に入力した翻訳 %n 件を復元できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 は既に存在します。置き換えますか?</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not exist. Start an empty translation, or keep the %n translation(s) in memory to save them there?</source>
        <translation>
            <numerusform>%1 は存在しません。空の翻訳から始めますか? それともメモリ上の翻訳 %n 件を残して、このファイルに保存しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Start empty</source>
        <translation>空で開始</translation>
    </message>
    <message>
        <source>Keep translations</source>
        <translation>翻訳を残す</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n translation line(s) that no menu text uses?</source>
        <translation>
            <numerusform>どのメニュー テキストにも使われていない翻訳行 %n 行を削除しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines are listed under Show Details. Undo puts them back.</source>
        <translation>行の一覧は「詳細を表示」にあります。「元に戻す」で元に戻せます。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save translation as</source>
        <translation>名前を付けて翻訳を保存</translation>
    </message>
    <message>
        <source>The translation has unsaved changes. Save them before closing?</source>
        <translation>翻訳に未保存の変更があります。閉じる前に保存しますか?</translation>
    </message>
    <message>
        <source>The translation has unsaved changes. Save them before loading the files?</source>
        <translation>翻訳に未保存の変更があります。ファイルを読み込む前に保存しますか?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Saving will ask what to do.</source>
        <translation>%1 は別のプログラムによって変更されました。保存時に処理方法を確認します。</translation>
    </message>
    <message>
        <source>Menus file does not exist. Check the file name and try again.</source>
        <translation>メニュー ファイルが存在しません。ファイル名を確認して、もう一度実行してください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Language file does not exist. It will be created when you save translation.</source>
        <translation>言語ファイルが存在しません。翻訳を保存するときに作成されます。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Nothing to save: no translation is loaded.</source>
        <translation>保存するものがありません。翻訳が読み込まれていません。</translation>
    </message>
    <message>
        <source>Merged with the changes another program made to %1, and saved. Undo starts from here.</source>
        <translation>別のプログラムによる %1 の変更とマージして保存しました。「元に戻す」はここから始まります。</translation>
    </message>
    <message>
        <source>Translation saved.</source>
        <translation>翻訳を保存しました。</translation>
    </message>
    <message>
        <source>Glossmith, version %1</source>
        <translation>Glossmith バージョン %1</translation>
    </message>
    <message>
        <source>A translator&apos;s workbench for the menus of the Vesprel web browser.</source>
        <translation>Web ブラウザー Vesprel のメニューを翻訳するための作業ツールです。</translation>
    </message>
    <message>
        <source>Made by the Glossmith developers. Free to use, share and change.</source>
        <translation>Glossmith の開発者が作成しました。自由に使用、共有、改変できます。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>No change.</source>
        <translation>変更はありません。</translation>
    </message>
    <message>
        <source>The answers kept for %1 after a crash could not be read. They were put aside as %2.</source>
        <translation>クラッシュ後に %1 用に保持されていた翻訳を読み込めませんでした。%2 として退避しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) restored.</source>
        <translation>
            <numerusform>翻訳 %n 件を復元しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>No unused translations: every line is used by a menu text.</source>
        <translation>未使用の翻訳はありません。すべての行がメニュー テキストで使われています。</translation>
    </message>
    <message>
        <source>Remove unused translations</source>
        <translation>未使用の翻訳を削除</translation>
    </message>
    <message numerus="yes">
        <source>%n unused translation line(s) removed.</source>
        <translation>
            <numerusform>未使用の翻訳行を %n 行削除しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate all same-text matches</source>
        <translation>同じテキストの一致をすべて翻訳</translation>
    </message>
    <message numerus="yes">
        <source>%n text(s) translated from the same text elsewhere.</source>
        <translation>
            <numerusform>%n 件のテキストを、他の場所の同じテキストから翻訳しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left because the translations of their same text disagree.</source>
        <translation>
            <numerusform>%n 件は、同じテキストの翻訳が一致しないため残しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>問題 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>The menu file of the last run is gone: %1</source>
        <translation>前回使用したメニュー ファイルが見つかりません: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n text(s) translated (%2%)</source>
        <translation>
            <numerusform>%n 件中 %1 件を翻訳済み (%2%)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n left</source>
        <translation>
            <numerusform>%1 — 残り %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>PO files (*.po)</source>
        <translation>PO ファイル (*.po)</translation>
    </message>
    <message>
        <source>XLIFF files (*.xlf *.xliff)</source>
        <translation>XLIFF ファイル (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>Export translation</source>
        <translation>翻訳のエクスポート</translation>
    </message>
    <message>
        <source>Import translations</source>
        <translation>翻訳のインポート</translation>
    </message>
    <message>
        <source>PO or XLIFF files (*.po *.xlf *.xliff)</source>
        <translation>PO または XLIFF ファイル (*.po *.xlf *.xliff)</translation>
    </message>
    <message>
        <source>Nothing to export: no files are loaded.</source>
        <translation>エクスポートするものがありません。ファイルが読み込まれていません。</translation>
    </message>
    <message numerus="yes">
        <source>%n text(s) exported to %1.</source>
        <translation>
            <numerusform>%n 件のテキストを %1 にエクスポートしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to import into: no files are loaded.</source>
        <translation>インポート先がありません。ファイルが読み込まれていません。</translation>
    </message>
    <message>
        <source>%1 cannot be imported. %2</source>
        <translation>%1 をインポートできません。%2</translation>
    </message>
    <message>
        <source>Nothing was imported from %1. These messages are refused:</source>
        <translation>%1 からは何もインポートされませんでした。次のメッセージは受け付けられません:</translation>
    </message>
    <message>
        <source>Line %1: “%2”. %3</source>
        <translation>%1 行目:「%2」。%3</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 のインポート</translation>
    </message>
    <message>
        <source>Import changed nothing: the translation already agrees.</source>
        <translation>インポートによる変更はありません。翻訳は既に一致しています。</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) changed by the import.</source>
        <translation>
            <numerusform>インポートで %n 行が変更されました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a command and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Load files</source>
        <translation>ファイルを読み込み</translation>
    </message>
    <message>
        <source>Save translation</source>
        <translation>翻訳を保存</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>エクスポート...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>インポート...</translation>
    </message>
    <message>
        <source>Refresh menus</source>
        <translation>メニューを更新</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Next untranslated</source>
        <translation>次の未翻訳</translation>
    </message>
    <message>
        <source>Previous untranslated</source>
        <translation>前の未翻訳</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Remove unused translations...</source>
        <translation>未使用の翻訳を削除...</translation>
    </message>
    <message>
        <source>Next problem</source>
        <translation>次の問題</translation>
    </message>
    <message>
        <source>Previous problem</source>
        <translation>前の問題</translation>
    </message>
    <message>
        <source>About Glossmith</source>
        <translation>Glossmith について</translation>
    </message>
    <message>
        <source>Stay in the menu after an answer</source>
        <translation>翻訳後もメニューを開いたままにする</translation>
    </message>
    <message>
        <source>Take translations from a PO or XLIFF file.</source>
        <translation>PO または XLIFF ファイルから翻訳を取り込みます。</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>移動(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>表示言語(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Glossmith&apos;s own commands</source>
        <translation>Glossmith のコマンド</translation>
    </message>
    <message>
        <source>Find (%1)</source>
        <translation>検索 (%1)</translation>
    </message>
    <message>
        <source>&lt;vesprel menu comes here&gt;</source>
        <translation>&lt;ここに Vesprel のメニューが表示されます&gt;</translation>
    </message>
    <message>
        <source>Context menus</source>
        <translation>コンテキスト メニュー</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Plugins:</source>
        <translation>プラグイン:</translation>
    </message>
    <message>
        <source>Debug:</source>
        <translation>デバッグ:</translation>
    </message>
    <message>
        <source>Menu file:</source>
        <translation>メニュー ファイル:</translation>
    </message>
    <message>
        <source>Language file:</source>
        <translation>言語ファイル:</translation>
    </message>
    <message>
        <source>&amp;Load files</source>
        <translation>ファイルを読み込み(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Refresh menus</source>
        <translation>メニューを更新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save translation</source>
        <translation>翻訳を保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Choose the file, or drop a .cfg file on the box</source>
        <translation>ファイルを選択するか、.cfg ファイルをボックスにドロップします</translation>
    </message>
    <message>
        <source>Config files (*.cfg)</source>
        <translation>設定ファイル (*.cfg)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Every text you can see is translated.</source>
        <translation>表示されているテキストはすべて翻訳済みです。</translation>
    </message>
    <message>
        <source>Reached the end; went on from the start.</source>
        <translation>末尾に達したため、先頭から続けました。</translation>
    </message>
    <message>
        <source>Reached the start; went on from the end.</source>
        <translation>先頭に達したため、末尾から続けました。</translation>
    </message>
    <message>
        <source>Nothing found.</source>
        <translation>見つかりませんでした。</translation>
    </message>
    <message>
        <source>Nothing was exported to %1: the text “%2” holds the control character %3, which an XLIFF file cannot hold.</source>
        <translation>%1 には何もエクスポートされませんでした: テキスト「%2」に XLIFF ファイルが保持できない制御文字 %3 が含まれています。</translation>
    </message>
    <message>
        <source>Reading %1 stopped at a NUL byte in line %2. Save anyway?</source>
        <translation>%1 の読み込みは %2 行目の NUL バイトで止まりました。それでも保存しますか?</translation>
    </message>
    <message numerus="yes">
        <source>Saving writes the lines read alone: the %n byte(s) from the NUL byte on are lost.</source>
        <translation>
            <numerusform>保存すると読み込んだ行だけが書き込まれます: NUL バイト以降の %n バイトは失われます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsaved answer(s) kept after a crash are waiting for %1. Replace the file and delete them?</source>
        <translation>
            <numerusform>%1 には、クラッシュ後に保管された未保存の訳が %n 件待っています。ファイルを置き換えて、それらを削除しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Load the file to restore them instead.</source>
        <translation>復元するには、代わりにそのファイルを読み込んでください。</translation>
    </message>
    <message>
        <source>%1 is empty on disk now. Merge your changes into the empty file?</source>
        <translation>ディスク上の %1 は現在空です。変更内容を空のファイルにマージしますか?</translation>
    </message>
    <message>
        <source>Answers are not being kept for recovery: %1 Glossmith keeps trying; save to be safe.</source>
        <translation>訳が回復用に保管されていません: %1 Glossmith は再試行を続けます。念のため保存してください。</translation>
    </message>
    <message>
        <source> (answers not kept for recovery)</source>
        <translation> (訳は回復用に保管されていません)</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 stopped at a NUL byte in line %2: the %n byte(s) from it on were not read.</source>
        <translation>
            <numerusform>%1 の読み込みは %2 行目の NUL バイトで止まりました: そこから先の %n バイトは読み込まれていません。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has %2 names (hard links). Saving gives this name a file of its own; the other names keep the file as it is now.</source>
        <translation>%1 には %2 個の名前 (ハードリンク) があります。保存すると、この名前は独自のファイルになり、他の名前は現在のファイルのまま残ります。</translation>
    </message>
    <message>
        <source>The restore stopped: %1 What was restored stays; nothing was saved.</source>
        <translation>復元が中断しました: %1 復元済みの内容は残ります。何も保存されていません。</translation>
    </message>
    <message>
        <source>%1 changed since the answers were made, so they were merged with it original by original.</source>
        <translation>訳を入力した後に %1 が変更されたため、原文ごとにマージしました。</translation>
    </message>
    <message>
        <source>From answer %1 on, the lines the answers name are not what they were, so those answers were merged original by original.</source>
        <translation>訳 %1 以降は、訳が指す行が元の内容と異なるため、それらの訳を原文ごとにマージしました。</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) restored line for line; these texts were merged: %1</source>
        <translation>
            <numerusform>%n 件の訳を行ごとに復元しました。次のテキストはマージしました: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo takes the merge back.</source>
        <translation>元に戻すとマージを取り消せます。</translation>
    </message>
    <message>
        <source>Recover unsaved work</source>
        <translation>未保存の作業を回復</translation>
    </message>
    <message>
        <source>Unsaved work waiting in the recovery folder:</source>
        <translation>回復用フォルダーにある未保存の作業:</translation>
    </message>
    <message>
        <source>the translation without a file</source>
        <translation>ファイルのない翻訳</translation>
    </message>
    <message>
        <source>No unsaved work is waiting in the recovery folder.</source>
        <translation>回復用フォルダーに未保存の作業はありません。</translation>
    </message>
    <message>
        <source>(no file yet; menus: %1)</source>
        <translation>(ファイルなし。メニュー: %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %2 — %n answer(s)</source>
        <translation>
            <numerusform>%1 — %2 — 訳 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover unsaved work...</source>
        <translation>未保存の作業を回復...</translation>
    </message>
    <message>
        <source>Compare with menu file...</source>
        <translation>メニューファイルと比較...</translation>
    </message>
    <message>
        <source>Show what changed since an older menu file</source>
        <translation>古いメニューファイルからの変更を表示します</translation>
    </message>
    <message>
        <source>Carry over unchanged wording</source>
        <translation>文言が変わらない訳を引き継ぐ</translation>
    </message>
    <message>
        <source>Fill every changed text whose change is only the access key, letter case, blanks or the ellipsis</source>
        <translation>アクセスキー、大文字と小文字、空白、省略記号だけが変わったテキストをすべて埋めます</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>新規 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n changed</source>
        <translation>
            <numerusform>、変更 %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 since the last save</source>
        <translation>前回の保存以降 %1</translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation>%2 以降 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n changed text(s) filled with their previous translation.</source>
        <translation>
            <numerusform>変更された %n 件のテキストに以前の訳を入れました。</numerusform>
        </translation>
    </message>
    <message>
        <source>not used: it cannot be read (%1)</source>
        <translation>未使用: 読み込めません (%1)</translation>
    </message>
    <message>
        <source>not used: it translates into %1</source>
        <translation>未使用: 翻訳先が %1 です</translation>
    </message>
    <message>
        <source>not used: it holds %1; choose the language of this translation</source>
        <translation>未使用: %1 を含みます。この翻訳の言語を選んでください</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s)</source>
        <translation>
            <numerusform>%n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1（%2）</translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped for inline codes</source>
        <translation>
            <numerusform>、インラインコードのため %n 件をスキップ</numerusform>
        </translation>
    </message>
    <message>
        <source>Language of this translation</source>
        <translation>この翻訳の言語</translation>
    </message>
    <message>
        <source>The language this file translates into, as a BCP 47 tag (uk, pt-BR, zh-Hant):</source>
        <translation>このファイルの翻訳先の言語（BCP 47 タグ。例: uk, pt-BR, zh-Hant）:</translation>
    </message>
    <message>
        <source>Language of this translation...</source>
        <translation>この翻訳の言語...</translation>
    </message>
    <message>
        <source>The language export writes into PO and XLIFF files.</source>
        <translation>エクスポートが PO と XLIFF ファイルに書き込む言語です。</translation>
    </message>
    <message>
        <source>Translation memory...</source>
        <translation>翻訳メモリ...</translation>
    </message>
    <message>
        <source>Files whose translations the Translate box suggests too.</source>
        <translation>翻訳ボックスがその訳も候補に出すファイルです。</translation>
    </message>
    <message>
        <source>Reference translation...</source>
        <translation>参照訳...</translation>
    </message>
    <message>
        <source>Another language file shown beside the translation, read-only.</source>
        <translation>翻訳の横に読み取り専用で表示する別の言語ファイルです。</translation>
    </message>
    <message>
        <source>No language file is loaded.</source>
        <translation>言語ファイルが読み込まれていません。</translation>
    </message>
    <message>
        <source>“%1” is not a BCP 47 language tag; one such as uk, pt-BR or zh-Hant names a language.</source>
        <translation>「%1」は BCP 47 の言語タグではありません。言語は uk、pt-BR、zh-Hant のようなタグで示します。</translation>
    </message>
    <message>
        <source>This translation is in %1.</source>
        <translation>この翻訳の言語は %1 です。</translation>
    </message>
    <message>
        <source>Some files of the translation memory are not used:</source>
        <translation>翻訳メモリの一部のファイルは使われません:</translation>
    </message>
    <message>
        <source>%1: “%2”</source>
        <translation>%1:「%2」</translation>
    </message>
    <message>
        <source>The reference translation %1 cannot be read.</source>
        <translation>参照訳 %1 を読み込めません。</translation>
    </message>
    <message>
        <source>Debug log</source>
        <translation>デバッグログ</translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation>コード ページ:</translation>
    </message>
    <message>
        <source>Menu file</source>
        <translation>メニュー ファイル</translation>
    </message>
    <message>
        <source>Language file</source>
        <translation>言語ファイル</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>コード ページ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Ticked plugins show their menu texts</source>
        <translation>チェックしたプラグインのメニューテキストが表示されます</translation>
    </message>
    <message>
        <source>Finds the items whose original or translation holds the text typed</source>
        <translation>原文または訳に入力したテキストを含む項目を探します</translation>
    </message>
    <message>
        <source>XLIFF 2.0 files (*.xlf *.xliff)</source>
        <translation>XLIFF 2.0 ファイル (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>Write the translation to a PO, XLIFF 1.2 or XLIFF 2.0 file.</source>
        <translation>翻訳を PO、XLIFF 1.2、XLIFF 2.0 のいずれかのファイルに書き出します。</translation>
    </message>
</context>
<context>
    <name>glossmith::TSpellUnderline</name>
    <message>
        <source>No suggestions</source>
        <translation>候補なし</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>辞書に追加</translation>
    </message>
    <message>
        <source>“%1” could not be added to your word list: %2</source>
        <translation>「%1」を単語リストに追加できませんでした: %2</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
</context>
<context>
    <name>glossmith::TTextsModel</name>
    <message>
        <source>has problems</source>
        <translation>問題あり</translation>
    </message>
    <message>
        <source>untranslated</source>
        <translation>未翻訳</translation>
    </message>
    <message>
        <source>same as original</source>
        <translation>原文のまま</translation>
    </message>
    <message>
        <source>translated</source>
        <translation>翻訳済み</translation>
    </message>
    <message>
        <source>No menu text uses this translation.</source>
        <translation>この翻訳を使うメニューのテキストはありません。</translation>
    </message>
    <message>
        <source>Hidden under the plugin ticks.</source>
        <translation>選択中のプラグインでは非表示です。</translation>
    </message>
    <message numerus="yes">
        <source>+ %n hidden under the plugin ticks</source>
        <translation>
            <numerusform>ほかに %n 件が選択中のプラグインでは非表示</numerusform>
        </translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>使用箇所</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>replaced by “%1”</source>
        <translation>「%1」に置き換え</translation>
    </message>
    <message>
        <source>new</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参照</translation>
    </message>
</context>
<context>
    <name>glossmith::TTextsPane</name>
    <message>
        <source>Texts</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Untranslated</source>
        <translation>未翻訳</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>問題あり</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Filter texts</source>
        <translation>テキストを絞り込み</translation>
    </message>
    <message>
        <source>Ignore plugin conditions</source>
        <translation>プラグインの条件を無視</translation>
    </message>
    <message>
        <source>List every text of the menus, as glossmith-cli check counts them</source>
        <translation>glossmith-cli check と同じ数え方で、メニューのすべてのテキストを表示します</translation>
    </message>
    <message>
        <source>Translate all same-text matches</source>
        <translation>同じテキストの一致をすべて翻訳</translation>
    </message>
    <message>
        <source>New and changed</source>
        <translation>新規と変更</translation>
    </message>
    <message>
        <source>Glossary: %1</source>
        <translation>用語集: %1</translation>
    </message>
    <message>
        <source>Every text of the menus; F2 or Enter edits the translation, Ctrl+Enter opens the item in its menu</source>
        <translation>メニューのすべてのテキスト。F2 または Enter で訳を編集、Ctrl+Enter で項目をメニューで開きます</translation>
    </message>
    <message>
        <source>Show texts</source>
        <translation>表示するテキスト</translation>
    </message>
    <message>
        <source>Why the translation was refused</source>
        <translation>訳が受け付けられなかった理由</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>候補</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>表示:</translation>
    </message>
</context>
<context>
    <name>glossmith::TTranslateBox</name>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Same as original</source>
        <translation>原文のまま</translation>
    </message>
    <message>
        <source>Keep the original text as the translation (%1)</source>
        <translation>原文をそのまま翻訳として使います (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%1  + %n more place(s)</source>
        <translation>
            <numerusform>%1  + 他 %n か所</numerusform>
        </translation>
    </message>
    <message>
        <source>same text: %1</source>
        <translation>同じテキスト: %1</translation>
    </message>
    <message>
        <source>similar: %1</source>
        <translation>類似: %1</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>ショートカット: %1</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>候補:</translation>
    </message>
    <message>
        <source>previous: %1</source>
        <translation>以前: %1</translation>
    </message>
    <message>
        <source>Previously: %1</source>
        <translation>以前: %1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>現在: %1</translation>
    </message>
    <message>
        <source>Glossary:</source>
        <translation>用語集:</translation>
    </message>
    <message>
        <source>memory %1, same text: %2</source>
        <translation>メモリ %1、同じテキスト: %2</translation>
    </message>
    <message>
        <source>memory %1, similar: %2</source>
        <translation>メモリ %1、類似: %2</translation>
    </message>
    <message>
        <source>memory %1: U+%2 cannot be written in %3</source>
        <translation>メモリ %1: U+%2 は %3 で書けません</translation>
    </message>
    <message>
        <source>Letters of this text still free in its menu: %1</source>
        <translation>このテキストの文字でメニュー内でまだ空いているもの: %1</translation>
    </message>
</context>
<context>
    <name>glossmith::TTranslationDocument</name>
    <message>
        <source>Keep translations</source>
        <translation>翻訳の保持</translation>
    </message>
    <message>
        <source>Restored change</source>
        <translation>復元された変更</translation>
    </message>
    <message>
        <source>Restored by original</source>
        <translation>原文ごとに復元</translation>
    </message>
</context>
<context>
    <name>glossmith::TWordingAids</name>
    <message>
        <source>the file is not UTF-8</source>
        <translation>ファイルが UTF-8 ではありません</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>引用符で囲まれたフィールドが閉じられていません</translation>
    </message>
    <message>
        <source>a quote stands inside a field</source>
        <translation>フィールドの途中に引用符があります</translation>
    </message>
    <message>
        <source>a row has a term but no translation</source>
        <translation>用語だけで訳語のない行があります</translation>
    </message>
    <message>
        <source>the XML is broken</source>
        <translation>XML が壊れています</translation>
    </message>
    <message>
        <source>the file is no TBX glossary</source>
        <translation>ファイルは TBX 用語集ではありません</translation>
    </message>
    <message>
        <source>the glossary approves no translation</source>
        <translation>用語集に承認された訳語がありません</translation>
    </message>
    <message>
        <source>The glossary %1 cannot be used: %2</source>
        <translation>用語集 %1 は使えません: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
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
        <translation>スペル辞書(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Glossary...</source>
        <translation>用語集(&amp;G)...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>用語集</translation>
    </message>
    <message>
        <source>Glossaries (*.tbx *.csv)</source>
        <translation>用語集 (*.tbx *.csv)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
</context>
</TS>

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
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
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
</context>
</TS>

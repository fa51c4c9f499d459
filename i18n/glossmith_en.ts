<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ErrorTexts</name>
    <message numerus="yes">
        <source>The translation is longer than %n characters.</source>
        <translation>
            <numerusform>The translation is longer than %n character.</numerusform>
            <numerusform>The translation is longer than %n characters.</numerusform>
        </translation>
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
</context>
</TS>

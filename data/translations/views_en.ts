<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Answers</name>
    <message>
        <source>Варианты ответов:</source>
        <translation>Answers:</translation>
    </message>
    <message>
        <source>Кратчайших ответов больше, чем можно перечислить. Ответы не получены.</source>
        <translation>There are more shortest answers than can be listed. No answers were obtained.</translation>
    </message>
</context>
<context>
    <name>CardGridModel</name>
    <message>
        <source>%1 — шаг %2: %3</source>
        <translation>%1 — step %2: %3</translation>
    </message>
</context>
<context>
    <name>CardPrinting</name>
    <message>
        <source>Функция № %1 %2</source>
        <translation>Function no. %1 %2</translation>
    </message>
    <message>
        <source>Функция %1, %2</source>
        <translation>Function %1, %2</translation>
    </message>
    <message>
        <source>Значения на строках 0–%1: %2</source>
        <translation>Values on rows 0–%1: %2</translation>
    </message>
    <message>
        <source>Значения на строках 0–%1: %2 (- — безразличная строка)</source>
        <translation>Values on rows 0–%1: %2 (- marks a don&apos;t-care row)</translation>
    </message>
    <message>
        <source>Ответы будут получены на шаге 10; сейчас шаг %1.</source>
        <translation>The answers come at step 10; this is step %1.</translation>
    </message>
    <message>
        <source>Варианты ответов (%1):</source>
        <translation>Answers (%1):</translation>
    </message>
    <message>
        <source>На карте выделен ответ %1.</source>
        <translation>Answer %1 is framed on the card.</translation>
    </message>
    <message>
        <source>Не удалось напечатать: принтер или файл недоступен.</source>
        <translation>Could not print: the printer or the file is not available.</translation>
    </message>
    <message>
        <source>Не удалось напечатать в файл: %1.</source>
        <translation>Could not print to the file: %1.</translation>
    </message>
</context>
<context>
    <name>CategoryCaptions</name>
    <message>
        <source>Конъюнкции, стоящие на &quot;нулевых&quot; строках</source>
        <translation>Conjunctions on &quot;zero&quot; rows</translation>
    </message>
    <message>
        <source>Конъюнкции, имеющиеся на &quot;нулевых&quot; строках</source>
        <translation>Conjunctions also found on &quot;zero&quot; rows</translation>
    </message>
    <message>
        <source>&quot;Длинные&quot; конъюнкции</source>
        <translation>&quot;Long&quot; conjunctions</translation>
    </message>
    <message>
        <source>Уникальные конъюнкции</source>
        <translation>Unique conjunctions</translation>
    </message>
    <message>
        <source>Уникальные конъюнкции (на других строках)</source>
        <translation>Unique conjunctions (on other rows)</translation>
    </message>
    <message>
        <source>Скрытые уникальными конъюнкциями</source>
        <translation>Hidden by unique conjunctions</translation>
    </message>
    <message>
        <source>Неуникальные конъюнкции  на других строках</source>
        <translation>Non-unique conjunctions (on other rows)</translation>
    </message>
    <message>
        <source>Неуникальные конъюнкции</source>
        <translation>Non-unique conjunctions</translation>
    </message>
    <message>
        <source>Безразличные строки</source>
        <translation>Don&apos;t-care rows</translation>
    </message>
    <message>
        <source>Дизъюнкции, стоящие на &quot;единичных&quot; строках</source>
        <translation>Disjunctions on &quot;one&quot; rows</translation>
    </message>
    <message>
        <source>Дизъюнкции, имеющиеся на &quot;единичных&quot; строках</source>
        <translation>Disjunctions also found on &quot;one&quot; rows</translation>
    </message>
    <message>
        <source>&quot;Длинные&quot; дизъюнкции</source>
        <translation>&quot;Long&quot; disjunctions</translation>
    </message>
    <message>
        <source>Уникальные дизъюнкции</source>
        <translation>Unique disjunctions</translation>
    </message>
    <message>
        <source>Уникальные дизъюнкции (на других строках)</source>
        <translation>Unique disjunctions (on other rows)</translation>
    </message>
    <message>
        <source>Скрытые уникальными дизъюнкциями</source>
        <translation>Hidden by unique disjunctions</translation>
    </message>
    <message>
        <source>Неуникальные дизъюнкции на других строках</source>
        <translation>Non-unique disjunctions (on other rows)</translation>
    </message>
    <message>
        <source>Неуникальные дизъюнкции</source>
        <translation>Non-unique disjunctions</translation>
    </message>
</context>
<context>
    <name>ExerciseSheetPrinting</name>
    <message>
        <source>Листок заданий</source>
        <translation>Exercise sheet</translation>
    </message>
    <message>
        <source>Печать листка заданий</source>
        <translation>Print the exercise sheet</translation>
    </message>
    <message>
        <source>Листок не напечатан: %1.</source>
        <translation>The sheet was not printed: %1.</translation>
    </message>
    <message>
        <source>принтер недоступен</source>
        <translation>the printer is not available</translation>
    </message>
</context>
<context>
    <name>FormTitle</name>
    <message>
        <source>Минимизация ДНФ</source>
        <translation>DNF Minimization</translation>
    </message>
    <message>
        <source>Минимизация КНФ</source>
        <translation>CNF Minimization</translation>
    </message>
</context>
<context>
    <name>MapPictureFiles</name>
    <message>
        <source>Карта Карно</source>
        <translation>Karnaugh map</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Строка %1: %2 = %3, F не определена</source>
        <translation>Row %1: %2 = %3, F not defined</translation>
    </message>
    <message>
        <source>Строка %1: %2 = %3, F = %4</source>
        <translation>Row %1: %2 = %3, F = %4</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>не удалось записать файл «%1»: %2</source>
        <translation>could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>рисунок сохраняется в формате PNG или SVG: имя файла «%1» должно кончаться на .png или .svg</source>
        <translation>a picture is saved as PNG or SVG: the file name “%1” must end in .png or .svg</translation>
    </message>
    <message>
        <source>Рисунок не сохранён: %1.</source>
        <translation>The picture was not saved: %1.</translation>
    </message>
    <message>
        <source>Сохранить карту как рисунок</source>
        <translation>Save the card as a picture</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>запись</source>
        <translation>writing</translation>
    </message>
    <message>
        <source>запись на диск</source>
        <translation>writing to the disk</translation>
    </message>
    <message>
        <source>закрытие файла</source>
        <translation>closing the file</translation>
    </message>
    <message>
        <source>сохранение</source>
        <translation>saving</translation>
    </message>
    <message>
        <source>создание временного файла</source>
        <translation>creating a temporary file</translation>
    </message>
    <message>
        <source>открытие файла</source>
        <translation>opening the file</translation>
    </message>
    <message>
        <source>права доступа</source>
        <translation>permissions</translation>
    </message>
    <message>
        <source>замена файла</source>
        <translation>replacing the file</translation>
    </message>
    <message>
        <source>это не обычный файл (папка, устройство или канал)</source>
        <translation>this is not a regular file (a folder, a device or a pipe)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>в записи %1 старший байт цвета равен %2, а не 0</source>
        <translation>in record %1 the highest byte of the colour is %2, not 0</translation>
    </message>
    <message>
        <source>в записи %1 байт фигур равен %2, а фигур всего %3 (до %4)</source>
        <translation>in record %1 the figure byte is %2, but there are only %3 figures (up to %4)</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>это не обычный файл (папка, устройство или канал)</source>
        <translation>this is not a regular file (a folder, a device or a pipe)</translation>
    </message>
    <message>
        <source>файл не удалось прочитать</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>в файле %1 байт, а в файле настроек их %2 (или %3 в прежнем виде)</source>
        <translation>the file has %1 bytes, but a settings file has %2 (or %3 in its older form)</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Настройки не сохранены в файле «%1»: %2. Выбор действует до конца работы программы.</source>
        <translation>The settings were not saved in the file “%1”: %2. Choices hold until the program ends.</translation>
    </message>
    <message>
        <source>это не обычный файл (папка, устройство или канал)</source>
        <translation>this is not a regular file (a folder, a device or a pipe)</translation>
    </message>
    <message>
        <source>файл не удалось прочитать</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>в нём больше %1 байт, а настройки занимают меньше</source>
        <translation>it holds more than %1 bytes, and the settings take fewer</translation>
    </message>
    <message>
        <source>в нём нет текста настроек</source>
        <translation>it holds no settings text</translation>
    </message>
    <message>
        <source>Настройки не прочитаны из файла «%1»: %2. Файл оставлен как есть, выбор действует до конца работы программы.</source>
        <translation>The settings were not read from the file “%1”: %2. The file is left as it is; choices hold until the program ends.</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>Задаём значения функции (это выполняется автоматически).</source>
        <translation>We set the values of the function (this is done automatically).</translation>
    </message>
    <message>
        <source>Заполняем таблицу.</source>
        <translation>We fill in the table.</translation>
    </message>
    <message>
        <source>Вычёркнем &quot;нулевую&quot; строку, а также все вхождения всех конъюнкций этой строки.</source>
        <translation>We strike out a &quot;zero&quot; row, and with it every occurrence of every conjunction of that row.</translation>
    </message>
    <message>
        <source>Вычёркиваем все &quot;нулевые&quot; строки и  все вхождения всех конъюнкций этих строк.</source>
        <translation>We strike out all the &quot;zero&quot; rows and every occurrence of every conjunction of those rows.</translation>
    </message>
    <message>
        <source>В таблице остались конъюнкции, которые могут входить в минимальную ДНФ.</source>
        <translation>The table now holds only the conjunctions that may enter a minimal DNF.</translation>
    </message>
    <message>
        <source>Ответ можно получить только перебором возможных вариантов.</source>
        <translation>The answer can be found only by trying the possible choices.</translation>
    </message>
    <message>
        <source>Следующие шаги позволят уменьшить количество вариантов.</source>
        <translation>The next steps cut down the number of choices.</translation>
    </message>
    <message>
        <source>В незачёркнутой строке оставим только самые короткие конъюнкции.</source>
        <translation>In a row that is not struck out we keep only the shortest conjunctions.</translation>
    </message>
    <message>
        <source>&quot;Длинная&quot; конъюнкция равна &quot;короткой&quot; конъюнкции, умноженной на что-то, например:  A·B·C = (A·C)·B</source>
        <translation>A &quot;long&quot; conjunction is a &quot;short&quot; conjunction multiplied by something, for example:  A·B·C = (A·C)·B</translation>
    </message>
    <message>
        <source>Во всех незачёркнутых строках вычеркнем &quot;длинные&quot; конъюнкции. </source>
        <translation>In every row that is not struck out we strike out the &quot;long&quot; conjunctions.</translation>
    </message>
    <message>
        <source>Пометим конъюнкции, оставшиеся единственными на своих строках.</source>
        <translation>We mark the conjunctions that are left alone in their rows.</translation>
    </message>
    <message>
        <source>Эти конъюнкции обязательно входят в любой вариант ответа.</source>
        <translation>These conjunctions are part of every answer.</translation>
    </message>
    <message>
        <source>Выбросим все конъюнкции, находящиеся на строках, в которых встречаются помеченные конъюнкции</source>
        <translation>We drop every conjunction that stands in a row holding a marked conjunction.</translation>
    </message>
    <message>
        <source>Теперь осталось выбрать конъюнкции так, чтобы на каждой незачёркнутой строке была по крайней мере одна выбранная конъюнкция.</source>
        <translation>Now it remains to choose conjunctions so that every row that is not struck out holds at least one chosen conjunction.</translation>
    </message>
    <message>
        <source>Заполняем таблицу. Для КНФ в клетках стоят дизъюнкции: буква с отрицанием там, где в номере строки 1, без отрицания — где 0.</source>
        <translation>We fill in the table. For a CNF the cells hold disjunctions: a letter is negated where the row number has 1, and plain where it has 0.</translation>
    </message>
    <message>
        <source>Вычёркнем &quot;единичную&quot; строку, а также все вхождения всех дизъюнкций этой строки.</source>
        <translation>We strike out a &quot;one&quot; row, and with it every occurrence of every disjunction of that row.</translation>
    </message>
    <message>
        <source>Вычёркиваем все &quot;единичные&quot; строки и все вхождения всех дизъюнкций этих строк.</source>
        <translation>We strike out all the &quot;one&quot; rows and every occurrence of every disjunction of those rows.</translation>
    </message>
    <message>
        <source>В таблице остались дизъюнкции, которые могут входить в минимальную КНФ.</source>
        <translation>The table now holds only the disjunctions that may enter a minimal CNF.</translation>
    </message>
    <message>
        <source>Каждая из них равна 0 на своей &quot;нулевой&quot; строке.</source>
        <translation>Each of them is 0 on its own &quot;zero&quot; row.</translation>
    </message>
    <message>
        <source>В незачёркнутой (&quot;нулевой&quot;) строке оставим только самые короткие дизъюнкции.</source>
        <translation>In a row that is not struck out (a &quot;zero&quot; row) we keep only the shortest disjunctions.</translation>
    </message>
    <message>
        <source>&quot;Длинная&quot; дизъюнкция равна &quot;короткой&quot; дизъюнкции, сложенной с чем-то, например:  A+B+C = (A+C)+B</source>
        <translation>A &quot;long&quot; disjunction is a &quot;short&quot; disjunction with something added, for example:  A+B+C = (A+C)+B</translation>
    </message>
    <message>
        <source>Во всех незачёркнутых (&quot;нулевых&quot;) строках вычеркнем &quot;длинные&quot; дизъюнкции.</source>
        <translation>In every row that is not struck out (every &quot;zero&quot; row) we strike out the &quot;long&quot; disjunctions.</translation>
    </message>
    <message>
        <source>Пометим дизъюнкции, оставшиеся единственными на своих строках.</source>
        <translation>We mark the disjunctions that are left alone in their rows.</translation>
    </message>
    <message>
        <source>Эти дизъюнкции обязательно входят в любой вариант ответа.</source>
        <translation>These disjunctions are part of every answer.</translation>
    </message>
    <message>
        <source>Выбросим все дизъюнкции, находящиеся на строках, в которых встречаются помеченные дизъюнкции</source>
        <translation>We drop every disjunction that stands in a row holding a marked disjunction.</translation>
    </message>
    <message>
        <source>Теперь осталось выбрать дизъюнкции так, чтобы на каждой незачёркнутой (&quot;нулевой&quot;) строке была по крайней мере одна выбранная дизъюнкция.</source>
        <translation>Now it remains to choose disjunctions so that every row that is not struck out (every &quot;zero&quot; row) holds at least one chosen disjunction.</translation>
    </message>
    <message>
        <source>Знак &quot;-&quot; отмечает безразличную строку: значение функции на ней не задано (его вводят знаком -, x или *).</source>
        <translation>The sign &quot;-&quot; marks a don&apos;t-care row: the function&apos;s value there is not given (it is typed as -, x or *).</translation>
    </message>
    <message>
        <source>Безразличные строки отмечены своим знаком. Покрывать их не нужно, но их конъюнкции могут войти в ответ.</source>
        <translation>The don&apos;t-care rows are marked with a sign of their own. They need not be covered, but their conjunctions may enter the answer.</translation>
    </message>
    <message>
        <source>Безразличные строки не вычёркиваются: их конъюнкции остаются, если их не вычеркнула &quot;нулевая&quot; строка, и через них могут расти конъюнкции строк, где функция равна 1.</source>
        <translation>The don&apos;t-care rows are not struck out: their conjunctions stay unless a &quot;zero&quot; row struck them out, and through them the conjunctions of the rows where the function is 1 can grow.</translation>
    </message>
    <message>
        <source>Безразличные строки уходят: их оставшиеся конъюнкции помечены знаком безразличных строк. Покрывать эти строки не нужно, и уникальных конъюнкций на них не ищут.</source>
        <translation>The don&apos;t-care rows drop out: their remaining conjunctions are marked with the sign of the don&apos;t-care rows. These rows need not be covered, and no unique conjunctions are looked for on them.</translation>
    </message>
</context>
</TS>

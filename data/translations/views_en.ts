<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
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
    <message>
        <source>Карта Карно рисуется для 1–6 переменных: у функции %1 переменных её карты 4×4 уже не показывают соседние клетки рядом. Каждый шаг метода виден на карточке.</source>
        <translation>The Karnaugh map is drawn for 1 to 6 variables: for a function of %1 variables its 4×4 maps no longer show neighbouring cells side by side. The card shows every step of the method.</translation>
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
    <name>PrintOutput</name>
    <message>
        <source>Сюда печатать нельзя: это не обычный файл (устройство или канал).</source>
        <translation>Cannot print here: this is not a regular file (a device or a pipe).</translation>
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
</TS>

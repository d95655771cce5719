<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>Сейчас используется %1.
</source>
        <translation>In use now: %1.
</translation>
    </message>
    <message>
        <source>Такого файла нет: используются встроенные тексты.
</source>
        <translation>There is no such file: the built-in texts are used.
</translation>
    </message>
    <message>
        <source>Использование: mincard [--help | --version | ФАЙЛ]
Показывает по шагам, как методом минимизирующей карты находятся все кратчайшие ДНФ
(или КНФ, меню «Алгоритм») булевой функции от одной до пяти переменных.

  --help      эта справка
  --version   версия программы
  ФАЙЛ        открыть функцию из файла (*.mincard или *.pla)

Тексты шагов берутся из первого найденного файла %1 в папках:
</source>
        <translation>Usage: mincard [--help | --version | FILE]
Shows step by step how the method of the minimizing card finds all the shortest DNFs
(or CNFs, the “Method” menu) of a Boolean function of one to five variables.

  --help      this help
  --version   the program&apos;s version
  FILE        opens the function of the file (*.mincard or *.pla)

The step texts are read from the first %1 file found in the folders:
</translation>
    </message>
</context>
<context>
    <name>FunctionNumberEntry</name>
    <message>
        <source>Введите номер: число от 0 до %1</source>
        <translation>Enter the number: a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>Номер не бывает отрицательным: нужно число от 0 до %1</source>
        <translation>A number is never negative: enter a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>Номер пишется одними цифрами: нужно число от 0 до %1</source>
        <translation>A number is written in digits alone: enter a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>Номер больше %1, наибольшего при этом числе переменных</source>
        <translation>The number is greater than %1, the largest for this number of variables</translation>
    </message>
    <message>
        <source>Введите номер булевой функции от %1
Диапазон значений от 0 до %2</source>
        <translation>Enter the number of a Boolean function of %1
Range of values: 0 to %2</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>П&amp;равка</source>
        <translation>E&amp;dit</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Вернуть функцию, какой она была до изменения</source>
        <translation>Take the function back to what it was before its last change</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Снова сделать отменённое изменение функции</source>
        <translation>Make the undone change to the function again</translation>
    </message>
</context>
<context>
    <name>LegendDialogs</name>
    <message>
        <source>Сохранить настройки отображения</source>
        <translation>Save Display Settings</translation>
    </message>
    <message>
        <source>Загрузить настройки отображения</source>
        <translation>Load Display Settings</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Минимизация ДНФ</source>
        <translation>DNF Minimization</translation>
    </message>
    <message>
        <source>Кол-во переменных:</source>
        <translation>Variables:</translation>
    </message>
    <message>
        <source>Пауза, сек:</source>
        <translation>Pause, s:</translation>
    </message>
    <message>
        <source>&lt; Назад</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Далее &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>С начала &lt;&lt;</source>
        <translation>Restart &lt;&lt;</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Fn № = </source>
        <translation>Fn No. = </translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Параметры</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Алгоритм</source>
        <translation>&amp;Method</translation>
    </message>
    <message>
        <source>&amp;Язык / Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;3 переменные</source>
        <translation>&amp;3 variables</translation>
    </message>
    <message>
        <source>&amp;4 переменные</source>
        <translation>&amp;4 variables</translation>
    </message>
    <message>
        <source>&amp;5 переменных</source>
        <translation>&amp;5 variables</translation>
    </message>
    <message>
        <source>&amp;6 переменных</source>
        <translation>&amp;6 variables</translation>
    </message>
    <message>
        <source>&amp;7 переменных</source>
        <translation>&amp;7 variables</translation>
    </message>
    <message>
        <source>ДН&amp;Ф</source>
        <translation>&amp;DNF</translation>
    </message>
    <message>
        <source>&amp;КНФ</source>
        <translation>&amp;CNF</translation>
    </message>
    <message>
        <source>&amp;Русский</source>
        <translation>&amp;Russian</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Пауза 5 сек</source>
        <translation>&amp;Pause 5 s</translation>
    </message>
    <message>
        <source>&amp;Случайная функция</source>
        <translation>&amp;Random function</translation>
    </message>
    <message>
        <source>Случайная функция с &amp;безразличными строками</source>
        <translation>Random function with &amp;don&apos;t-care rows</translation>
    </message>
    <message>
        <source>&amp;Номер функции</source>
        <translation>Function &amp;number</translation>
    </message>
    <message>
        <source>&amp;Задать формулой…</source>
        <translation>Enter a &amp;formula…</translation>
    </message>
    <message>
        <source>&amp;Сохранить карту как рисунок…</source>
        <translation>&amp;Save the card as a picture…</translation>
    </message>
    <message>
        <source>Сохранить карту &amp;Карно как рисунок…</source>
        <translation>Save the Karnaugh &amp;map as a picture…</translation>
    </message>
    <message>
        <source>&amp;Карта Карно</source>
        <translation>&amp;Karnaugh map</translation>
    </message>
    <message>
        <source>Копировать &amp;ответы</source>
        <translation>&amp;Copy the answers</translation>
    </message>
    <message>
        <source>&amp;Печать…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Настройки о&amp;тображения</source>
        <translation>Display &amp;settings</translation>
    </message>
    <message>
        <source>Вых&amp;од</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>&amp;В начало</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>&amp;Назад</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Далее</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Легенда</source>
        <translation>&amp;Legend</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Большие &amp;карты (6 и 7 переменных)</source>
        <translation>&amp;Large cards (6 and 7 variables)</translation>
    </message>
</context>
<context>
    <name>NotationMenu</name>
    <message>
        <source>&amp;Как на карте: ^A&amp;&amp; B v  A&amp;&amp; C</source>
        <translation>&amp;As on the card: ^A&amp;&amp; B v  A&amp;&amp; C</translation>
    </message>
    <message>
        <source>Со &amp;штрихами: A&apos;B + AC</source>
        <translation>With &amp;primes: A&apos;B + AC</translation>
    </message>
    <message>
        <source>С &amp;чертой: ĀB ∨ AC</source>
        <translation>With &amp;bars: ĀB ∨ AC</translation>
    </message>
    <message>
        <source>Знаками &amp;логики: ¬A∧B ∨ A∧C</source>
        <translation>In &amp;logic signs: ¬A∧B ∨ A∧C</translation>
    </message>
    <message>
        <source>Как в &amp;программах: !A&amp;&amp;B | A&amp;&amp;C</source>
        <translation>As in p&amp;rograms: !A&amp;&amp;B | A&amp;&amp;C</translation>
    </message>
    <message>
        <source>&amp;Запись ответов</source>
        <translation>&amp;Notation of the answers</translation>
    </message>
</context>
<context>
    <name>PracticeCommands</name>
    <message>
        <source>Проверить свою ДНФ (КНФ) этой функции</source>
        <translation>Check your own DNF (CNF) of this function</translation>
    </message>
    <message>
        <source>Напечатать функции для решения с ответами</source>
        <translation>Print functions to solve, with their answers</translation>
    </message>
    <message>
        <source>&amp;Проверить ответ…</source>
        <translation>Check an &amp;answer…</translation>
    </message>
    <message>
        <source>&amp;Листок заданий…</source>
        <translation>&amp;Exercise sheet…</translation>
    </message>
</context>
<context>
    <name>SearchLimits</name>
    <message>
        <source>Пределы по&amp;иска…</source>
        <translation>Search li&amp;mits…</translation>
    </message>
    <message>
        <source>Сколько может длиться поиск ответов и сколько ответов он перечисляет</source>
        <translation>How long the search for the answers may take, and how many answers it lists</translation>
    </message>
</context>
<context>
    <name>SearchLimitsDialog</name>
    <message>
        <source>Пределы поиска</source>
        <translation>Search limits</translation>
    </message>
    <message>
        <source>&amp;Время поиска, не больше:</source>
        <translation>&amp;Search time, at most:</translation>
    </message>
    <message>
        <source>без ограничения</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source> с</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Ответов в списке, не больше:</source>
        <translation>&amp;Answers in the list, at most:</translation>
    </message>
    <message>
        <source>Поиск, остановленный пределом или кнопкой «Отмена», показывает найденные ответы, а список отмечен как неполный. Новые пределы действуют со следующего поиска.</source>
        <translation>A search stopped by a limit or by the Cancel button shows the answers it found, and the list is marked as incomplete. New limits hold from the next search on.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Настройки отображения</source>
        <translation>Display Settings</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Фигурки</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Пример</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Настройки</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Настройки по &amp;умолчанию</source>
        <translation>&amp;Default settings</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Загрузить</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>&amp;Применить</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>mincard::AnswerCheckDialog</name>
    <message>
        <source>Проверить ответ</source>
        <translation>Check an Answer</translation>
    </message>
    <message>
        <source>Ваша КНФ этой функции, в любой записи формулы:
(A v ^B)&amp;(C v D), (A + B&apos;)(C + D), (¬A ∨ B) ∧ C</source>
        <translation>Your CNF of this function, in any notation of formulas:
(A v ^B)&amp;(C v D), (A + B&apos;)(C + D), (¬A ∨ B) ∧ C</translation>
    </message>
    <message>
        <source>Ваша ДНФ этой функции, в любой записи формулы:
^A&amp;B v C, A&apos;B + C, !A &amp; B | C, ¬A∧B ∨ C</source>
        <translation>Your DNF of this function, in any notation of formulas:
^A&amp;B v C, A&apos;B + C, !A &amp; B | C, ¬A∧B ∨ C</translation>
    </message>
    <message>
        <source>Знак %1: %2</source>
        <translation>Character %1: %2</translation>
    </message>
</context>
<context>
    <name>mincard::AnswerPanel</name>
    <message>
        <source>Всего вариантов: %1 (длина каждого — в буквах)</source>
        <translation>Answers in all: %1 (the length of each in letters)</translation>
    </message>
    <message>
        <source>Ответы не получены.</source>
        <translation>No answers were listed.</translation>
    </message>
    <message>
        <source>Ответ %1</source>
        <translation>Answer %1</translation>
    </message>
    <message>
        <source>F = 0: покрывать нечего</source>
        <translation>F = 0: nothing to cover</translation>
    </message>
    <message>
        <source>F = 1: покрывать нечего</source>
        <translation>F = 1: nothing to cover</translation>
    </message>
    <message>
        <source>Во всех ответах (сплошная рамка): %1</source>
        <translation>In every answer (solid frame): %1</translation>
    </message>
    <message>
        <source>Выберите ответ: его конъюнкции обводятся на карте, каждая своим цветом, там, где она покрывает строку функции. Сплошная рамка — конъюнкция, входящая во все ответы, штриховая — входящая не во все. Esc снимает выбор.</source>
        <translation>Choose an answer: each of its conjunctions is outlined on the card in a colour of its own, where it covers a row of the function. A solid frame is a conjunction found in every answer, a dashed one a conjunction not found in every answer. Esc clears the choice.</translation>
    </message>
    <message>
        <source>Выберите ответ: его дизъюнкции обводятся на карте, каждая своим цветом, на &quot;нулевых&quot; строках функции, где она равна 0. Сплошная рамка — дизъюнкция, входящая во все ответы, штриховая — входящая не во все. Esc снимает выбор.</source>
        <translation>Choose an answer: each of its disjunctions is outlined on the card in a colour of its own, on the function&apos;s “zero” rows, where it equals 0. A solid frame is a disjunction found in every answer, a dashed one a disjunction not found in every answer. Esc clears the choice.</translation>
    </message>
    <message>
        <source>Не во всех ответах (штриховая рамка): %1</source>
        <translation>Not in every answer (dashed frame): %1</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
</context>
<context>
    <name>mincard::ExerciseSheetDialog</name>
    <message>
        <source>Листок заданий</source>
        <translation>Exercise Sheet</translation>
    </message>
    <message>
        <source>есть строки, где значение не важно</source>
        <translation>with don&apos;t-care rows</translation>
    </message>
    <message>
        <source>кратчайшие ДНФ</source>
        <translation>shortest DNFs</translation>
    </message>
    <message>
        <source>кратчайшие КНФ</source>
        <translation>shortest CNFs</translation>
    </message>
    <message>
        <source>случайное</source>
        <translation>random</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Функций:</source>
        <translation>Functions:</translation>
    </message>
    <message>
        <source>Переменных:</source>
        <translation>Variables:</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Зерно:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Зерно — целое число от 0 до 4294967295 или ничего (случайное).</source>
        <translation>The seed is a whole number from 0 to 4294967295, or nothing (random).</translation>
    </message>
    <message>
        <source>Функций %1 переменных без безразличных строк, стоящих решения, всего %2.</source>
        <translation>Only %2 functions of %1 variables without don&apos;t-care rows are worth solving.</translation>
    </message>
    <message>
        <source>Зерно листка: %1.</source>
        <translation>The sheet&apos;s seed: %1.</translation>
    </message>
    <message>
        <source>Не удалось сохранить %1: %2</source>
        <translation>Could not save %1: %2</translation>
    </message>
    <message>
        <source>Сохранить листок заданий</source>
        <translation>Save the Exercise Sheet</translation>
    </message>
    <message>
        <source>Листок заданий.pdf</source>
        <translation>Exercise sheet.pdf</translation>
    </message>
</context>
<context>
    <name>mincard::FileCommands</name>
    <message>
        <source>Открыть функцию</source>
        <translation>Open a function</translation>
    </message>
    <message>
        <source>Сохранить функцию</source>
        <translation>Save the function</translation>
    </message>
    <message>
        <source>Функция mincard (*.mincard)</source>
        <translation>mincard function (*.mincard)</translation>
    </message>
    <message>
        <source>PLA логических программ (*.pla)</source>
        <translation>PLA of logic tools (*.pla)</translation>
    </message>
    <message>
        <source>Открыть функцию из файла</source>
        <translation>Open a function from a file</translation>
    </message>
    <message>
        <source>&amp;Недавние файлы</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить функцию в её файле</source>
        <translation>Save the function in its file</translation>
    </message>
    <message>
        <source>Сохранить функцию в другом файле</source>
        <translation>Save the function in another file</translation>
    </message>
    <message>
        <source>Функция изменилась после сохранения в файле «%1». Сохранить изменения?</source>
        <translation>The function has changed since it was saved in “%1”. Save the changes?</translation>
    </message>
    <message>
        <source>&amp;Не сохранять</source>
        <translation>&amp;Don&apos;t save</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Функции (*.mincard *.pla)</source>
        <translation>Functions (*.mincard *.pla)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Функция не открыта: %1.</source>
        <translation>The function was not opened: %1.</translation>
    </message>
    <message>
        <source>В файле «%1» выходов: %2. Какой открыть?</source>
        <translation>“%1” has %2 outputs. Which one is to be opened?</translation>
    </message>
    <message>
        <source>Функция не открыта: в файле «%1» функция %2 переменных, а окно показывает функции от 1 до %3 переменных.</source>
        <translation>The function was not opened: “%1” holds a function of %2 variables, and the window shows functions of 1 to %3 variables.</translation>
    </message>
    <message>
        <source>Функция не сохранена в файле «%1»: %2.</source>
        <translation>The function was not saved in “%1”: %2.</translation>
    </message>
    <message>
        <source>О&amp;ткрыть…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Со&amp;хранить</source>
        <translation>Sa&amp;ve</translation>
    </message>
    <message>
        <source>Сохранить к&amp;ак…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Функция изменена и не сохранена в файле. Сохранить её?</source>
        <translation>The function has changed and is not saved in a file. Save it?</translation>
    </message>
</context>
<context>
    <name>mincard::FormulaDialog</name>
    <message>
        <source>Формула из букв A–%2, как в ответах программы: ^A&amp;B v C
(^ перед буквой — «не», &amp; — «и», v — «или»),
или в привычной записи: A&apos;B + C, !A &amp; B | C, ~A*B + C, ¬A∧B ∨ C, A·B,
not A and B or C; AB — тоже «и»; скобки; 0 и 1;
⊕ или ^ между двумя операндами — исключающее «или».
Число переменных — по старшей букве формулы.

Или номера строк, где функция равна 1: m(1,3,5-7), Σm(1,3,5,7), 1, 3, 5-7,
или где она равна 0: M(0,2,4), ΠM(0,2,4), ∏M(0,2,4);
после них + d(…) — безразличные строки: m(1,3,5) + d(0,7), Σm(1,3) + Σd(0,7);
переменных столько же, сколько сейчас (%1), или больше, если нужно для номера.</source>
        <translation>A formula of the letters A–%2, as in the program&apos;s answers: ^A&amp;B v C
(^ before a letter is “not”, &amp; is “and”, v is “or”),
or in a familiar notation: A&apos;B + C, !A &amp; B | C, ~A*B + C, ¬A∧B ∨ C, A·B,
not A and B or C; AB is “and” too; brackets; 0 and 1;
⊕ or ^ between two operands is exclusive “or”.
The number of variables follows the formula&apos;s highest letter.

Or the numbers of the rows where the function is 1: m(1,3,5-7), Σm(1,3,5,7), 1, 3, 5-7,
or where it is 0: M(0,2,4), ΠM(0,2,4), ∏M(0,2,4);
after them, + d(…) gives the don&apos;t-care rows: m(1,3,5) + d(0,7), Σm(1,3) + Σd(0,7);
as many variables as now (%1), or more where a number needs them.</translation>
    </message>
    <message>
        <source>Задать формулой</source>
        <translation>Enter a Formula</translation>
    </message>
    <message>
        <source>Знак %1: %2</source>
        <translation>Character %1: %2</translation>
    </message>
</context>
<context>
    <name>mincard::FunctionNumberDialog</name>
    <message>
        <source>Введите номер функции</source>
        <translation>Enter the Function Number</translation>
    </message>
</context>
<context>
    <name>mincard::MainWindow</name>
    <message>
        <source>Карта</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Таблица истинности</source>
        <translation>Truth table</translation>
    </message>
    <message>
        <source>Сохранить карту Карно как рисунок</source>
        <translation>Save the Karnaugh Map as a Picture</translation>
    </message>
    <message>
        <source>Карта Карно</source>
        <translation>Karnaugh map</translation>
    </message>
    <message>
        <source>&amp;Пауза %1 сек</source>
        <translation>&amp;Pause %1 s</translation>
    </message>
    <message>
        <source>Поиск ответов: ветвей %1, ответов %2</source>
        <translation>Searching for answers: %1 branches, %2 answers</translation>
    </message>
    <message>
        <source>Таблица истинности или карта</source>
        <translation>The truth table or the card</translation>
    </message>
    <message>
        <source>Заголовок: конъюнкции столбцов</source>
        <translation>Header: the conjunctions of the columns</translation>
    </message>
    <message>
        <source>Строки: наборы значений переменных</source>
        <translation>Rows: the combinations of the variables&apos; values</translation>
    </message>
    <message>
        <source>Угол таблицы</source>
        <translation>The corner of the table</translation>
    </message>
    <message>
        <source>Пояснение шага</source>
        <translation>The step&apos;s explanation</translation>
    </message>
    <message>
        <source>Число переменных</source>
        <translation>Number of variables</translation>
    </message>
    <message>
        <source>Пауза, секунд</source>
        <translation>Pause, seconds</translation>
    </message>
    <message>
        <source>Кр&amp;упнее</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>&amp;Мельче</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Обычный размер</source>
        <translation>&amp;Actual size</translation>
    </message>
    <message>
        <source>Во весь &amp;экран</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <source>Список ответов</source>
        <translation>The list of answers</translation>
    </message>
</context>
<context>
    <name>mincard::MarkLegend</name>
    <message>
        <source>Обозначения</source>
        <translation>Legend</translation>
    </message>
</context>
<context>
    <name>mincard::SettingsDialog</name>
    <message>
        <source>Не удалось загрузить настройки из файла &quot;%1&quot;.
%2</source>
        <translation>Could not load the settings from the file “%1”.
%2</translation>
    </message>
    <message>
        <source>Не удалось сохранить настройки в файл &quot;%1&quot;.
%2</source>
        <translation>Could not save the settings to the file “%1”.
%2</translation>
    </message>
</context>
</TS>

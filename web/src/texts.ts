// The page's own captions: its controls, its headings and what it says of a link. The
// method's texts, the readers' messages and the answers come from the engine.
import type { Language } from './protocol';

type Texts = Record<Language, string>;

export const captions = {
  title: { ru: 'Минимизирующая карта', en: 'Minimizing card' },
  variables: { ru: 'Переменные', en: 'Variables' },
  function: { ru: 'Функция', en: 'Function' },
  functionHint: {
    ru: 'номер, столбец из 0, 1 и -, формула или список строк: m(1,3,5) + d(0)',
    en: 'a number, a column of 0, 1 and -, a formula or a row list: m(1,3,5) + d(0)',
  },
  next: { ru: 'Далее', en: 'Next' },
  back: { ru: 'Назад', en: 'Back' },
  restart: { ru: 'В начало', en: 'Restart' },
  auto: { ru: 'Шаги сами', en: 'Steps by themselves' },
  pause: { ru: 'Пауза, сек:', en: 'Pause, s:' },
  form: { ru: 'Форма', en: 'Form' },
  dnf: { ru: 'ДНФ', en: 'DNF' },
  cnf: { ru: 'КНФ', en: 'CNF' },
  language: { ru: 'Язык', en: 'Language' },
  step: { ru: 'Шаг', en: 'Step' },
  stepOf: { ru: 'Шаг %1 из %2', en: 'Step %1 of %2' },
  answers: { ru: 'Ответы', en: 'Answers' },
  card: { ru: 'Карта', en: 'Card' },
  legend: { ru: 'Легенда', en: 'Legend' },
  truthTable: { ru: 'Таблица истинности', en: 'Truth table' },
  rowValue: { ru: 'Строка %1: значение %2', en: 'Row %1: value %2' },
  starting: { ru: 'Загрузка…', en: 'Loading…' },
  engineFailed: {
    ru: 'Не удалось запустить расчёт: браузеру нужны WebAssembly и Web Worker.',
    en: 'The method could not start: the browser needs WebAssembly and Web Workers.',
  },
  working: { ru: 'Идёт поиск…', en: 'Working…' },
  largeCards: { ru: 'Большие карты (6 и 7 переменных)', en: 'Large cards (6 and 7 variables)' },
  cancel: { ru: 'Отмена', en: 'Cancel' },
  searchProgress: { ru: 'Поиск ответов: ветвей %1, ответов %2', en: 'Searching for answers: %1 branches, %2 answers' },
  searchLimits: {
    ru: 'Поиск длится не дольше %1 с и находит не больше %2 ответов; остановленный, он показывает найденное.',
    en: 'The search takes at most %1 s and finds at most %2 answers; stopped, it lists what it found.',
  },
  outOfMemory: {
    ru: 'Не хватило памяти, список ответов не составлен.',
    en: 'Out of memory, so no list of answers was made.',
  },
  badLink: { ru: 'Ссылка не открыта:', en: 'The link was not opened:' },
  badEscape: { ru: 'параметр %1=%2 записан с ошибкой в %-кодах', en: 'parameter %1=%2 has a broken %-escape' },
  unknownParameter: { ru: 'неизвестный параметр %1=%2', en: 'unknown parameter %1=%2' },
  repeatedParameter: { ru: 'параметр %1 указан дважды', en: 'parameter %1 is given twice' },
  badVars: {
    ru: 'число переменных %2 не подходит; допустимы целые от 1 до 7',
    en: 'the number of variables %2 does not fit; allowed are whole numbers from 1 to 7',
  },
  badForm: { ru: 'форма %2 неизвестна; допустимы dnf и cnf', en: 'the form %2 is unknown; allowed are dnf and cnf' },
  badStep: {
    ru: 'шаг %2 не подходит; допустимы целые от 0 до 10',
    en: 'the step %2 does not fit; allowed are whole numbers from 0 to 10',
  },
  badAnswer: {
    ru: 'номер ответа %2 не подходит; допустимы целые от 1',
    en: 'the answer number %2 does not fit; allowed are whole numbers from 1',
  },
  answerBeforeEnd: {
    ru: 'ответ %2 выбран раньше шага 10, где ответы появляются',
    en: 'answer %2 is chosen before step 10, where the answers appear',
  },
  missingAnswer: {
    ru: 'ответа %1 нет: ответы пронумерованы от 1 до %2',
    en: 'there is no answer %1: the answers are numbered 1 to %2',
  },
  badLanguage: { ru: 'язык %2 неизвестен; допустимы ru и en', en: 'the language %2 is unknown; allowed are ru and en' },
  badFunction: { ru: 'функция: %1', en: 'function: %1' },
  map: { ru: 'Карта Карно', en: 'Karnaugh map' },
  mapCell: { ru: 'Строка %1 (%2): %3', en: 'Row %1 (%2): %3' },
  yourAnswer: { ru: 'Ваш ответ', en: 'Your answer' },
  check: { ru: 'Проверить', en: 'Check' },
  verdict: { ru: 'Вердикт', en: 'Verdict' },
  sheetHeading: { ru: 'Лист заданий', en: 'Exercise sheet' },
  exercises: { ru: 'Заданий', en: 'Exercises' },
  seed: { ru: 'Зерно', en: 'Seed' },
  dontCares: { ru: 'Безразличные строки', en: "Don't-care rows" },
  makeSheet: { ru: 'Составить лист', en: 'Make the sheet' },
  printSheet: { ru: 'Напечатать лист', en: 'Print the sheet' },
  sheetLink: { ru: 'Ссылка на этот лист', en: 'Link to this sheet' },
  fewExercises: {
    ru: 'функций %1 переменных без безразличных строк, стоящих решения, всего %2',
    en: 'only %2 functions of %1 variables without don\'t-care rows are worth solving',
  },
  sheetVars: { ru: 'листу нужно от 3 до 5 переменных', en: 'a sheet takes 3 to 5 variables' },
  badSheet: {
    ru: 'число заданий %2 не подходит; допустимы целые от 1 до 100',
    en: 'the number of exercises %2 does not fit; allowed are whole numbers from 1 to 100',
  },
  badSeed: {
    ru: 'зерно %2 не подходит; допустимы целые от 0 до 4294967295',
    en: 'the seed %2 does not fit; allowed are whole numbers from 0 to 4294967295',
  },
  badSheetLink: {
    ru: 'листу %2 нужны зерно (seed) и от 3 до 5 переменных',
    en: 'sheet %2 needs a seed and 3 to 5 variables',
  },
  badDontCares: { ru: 'параметр dc=%2 не подходит; допустимы 0 и 1', en: 'the parameter dc=%2 does not fit; allowed are 0 and 1' },
  settingsHeading: { ru: 'Настройки отображения', en: 'Display settings' },
  loadSettings: { ru: 'Загрузить файл настроек', en: 'Load a settings file' },
  saveSettings: { ru: 'Сохранить файл настроек', en: 'Save the settings file' },
  defaultSettings: { ru: 'По умолчанию', en: 'Default settings' },
  colourOf: { ru: '%1: цвет', en: '%1: colour' },
  figureOf: { ru: '%1: %2', en: '%1: %2' },
  figureLine: { ru: 'линия', en: 'line' },
  figureDoubleLine: { ru: 'двойная линия', en: 'double line' },
  figureSlash: { ru: 'косая /', en: 'slash' },
  figureBackslash: { ru: 'косая \\', en: 'backslash' },
  figureCircle: { ru: 'круг', en: 'circle' },
  badSettingsFile: {
    ru: 'файл %1 не подходит: файл настроек — это 45 байт (или 40 из прежних версий) с цветами и фигурками',
    en: 'the file %1 does not fit: a settings file is 45 bytes (or 40 from earlier versions) of colours and figures',
  },
  copyText: { ru: 'Копировать ответы', en: 'Copy the answers' },
  copyLatex: { ru: 'Копировать в LaTeX', en: 'Copy as LaTeX' },
  copied: { ru: 'Скопировано', en: 'Copied' },
  cardSvg: { ru: 'Карта в SVG', en: 'Card as SVG' },
  cardPng: { ru: 'Карта в PNG', en: 'Card as PNG' },
  mapSvg: { ru: 'Карта Карно в SVG', en: 'Map as SVG' },
  mapPng: { ru: 'Карта Карно в PNG', en: 'Map as PNG' },
  printCard: { ru: 'Напечатать карту', en: 'Print the card' },
} satisfies Record<string, Texts>;

export type Caption = keyof typeof captions;

// The caption in the language with %1, %2, … replaced by the arguments, in one pass, so
// that an argument holding "%2" keeps it.
export function caption(key: Caption, lang: Language, ...args: (string | number)[]): string {
  return captions[key][lang].replace(/%(\d)/g, (place, k: string) => String(args[Number(k) - 1] ?? place));
}

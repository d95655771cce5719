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
  searchCancelled: {
    ru: 'Поиск прерван кнопкой «Отмена», ответы не перечислены.',
    en: 'The search was cancelled; no answers were listed.',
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
} satisfies Record<string, Texts>;

export type Caption = keyof typeof captions;

// The caption in the language with %1, %2, … replaced by the arguments, in one pass, so
// that an argument holding "%2" keeps it.
export function caption(key: Caption, lang: Language, ...args: (string | number)[]): string {
  return captions[key][lang].replace(/%(\d)/g, (place, k: string) => String(args[Number(k) - 1] ?? place));
}

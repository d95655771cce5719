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
  pause: { ru: 'Пауза 5 сек', en: 'Pause 5 s' },
  form: { ru: 'Форма', en: 'Form' },
  dnf: { ru: 'ДНФ', en: 'DNF' },
  cnf: { ru: 'КНФ', en: 'CNF' },
  language: { ru: 'Язык', en: 'Language' },
  step: { ru: 'Шаг', en: 'Step' },
  stepOf: { ru: 'Шаг %1 из %2', en: 'Step %1 of %2' },
  answers: { ru: 'Ответы', en: 'Answers' },
  card: { ru: 'Карта', en: 'Card' },
  truthTable: { ru: 'Таблица истинности', en: 'Truth table' },
  rowValue: { ru: 'Строка %1: значение %2', en: 'Row %1: value %2' },
  starting: { ru: 'Загрузка…', en: 'Loading…' },
  searching: { ru: 'Поиск ответов…', en: 'Searching for the answers…' },
  badLink: { ru: 'Ссылка не открыта:', en: 'The link was not opened:' },
  unknownParameter: { ru: 'неизвестный параметр %1=%2', en: 'unknown parameter %1=%2' },
  repeatedParameter: { ru: 'параметр %1 указан дважды', en: 'parameter %1 is given twice' },
  badVars: {
    ru: 'число переменных %2 не подходит; допустимы целые от 1 до 5',
    en: 'the number of variables %2 does not fit; allowed are whole numbers from 1 to 5',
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
    ru: 'ответа %1 нет: у функции ответов %2',
    en: 'there is no answer %1: the function has %2 answers',
  },
  badLanguage: { ru: 'язык %2 неизвестен; допустимы ru и en', en: 'the language %2 is unknown; allowed are ru and en' },
  badFunction: { ru: 'функция: %1', en: 'function: %1' },
} satisfies Record<string, Texts>;

export type Caption = keyof typeof captions;

export function caption(key: Caption, lang: Language, ...args: (string | number)[]): string {
  return args.reduce<string>((text, arg, k) => text.replace(`%${k + 1}`, String(arg)), captions[key][lang]);
}

// The page's state as its address holds it: ?vars=4&f=m(1,3,5)+d(0)&form=cnf&step=10&answer=2&lang=en.
// Each parameter may be left out; a parameter that cannot be read is refused with its
// reason, and then the link as a whole, so that a link opens as its author meant or not
// at all.
import { largeCardVars } from './large-cards';
import type { Language } from './protocol';
import { maxSeed, maxSheet, minSheetVars } from './sheet';
import { caption, type Caption } from './texts';

export const lastStep = 10;

export interface PageState {
  vars: number;
  // The function box's text as typed; empty for the sample function.
  f: string;
  cnf: boolean;
  step: number;
  // The chosen answer, 1 for the first; 0 for none.
  answer: number;
  lang: Language;
  // The exercise sheet shown: its number of functions (0 for none), its seed, and
  // whether its functions have don't-care rows (dc=1).
  sheet: number;
  seed: number;
  dontCares: boolean;
}

export function defaultState(lang: Language): PageState {
  return { vars: 4, f: '', cnf: false, step: 0, answer: 0, lang, sheet: 0, seed: 0, dontCares: false };
}

// The language of the browser: Russian where its first language is, English otherwise.
export function browserLanguage(languages: readonly string[]): Language {
  return languages.length > 0 && languages[0].toLowerCase().startsWith('ru') ? 'ru' : 'en';
}

// The language a link asks for, when it names one that the page speaks.
export function linkLanguage(search: string, browser: Language): Language {
  const lang = parameters(search).find((p) => p.name === 'lang')?.value;
  return lang === 'ru' || lang === 'en' ? lang : browser;
}

// A parameter that was refused: its caption's key and the value as given.
export interface LinkFault {
  caption: Caption;
  name: string;
  value: string;
}

export type LinkReading = { state: PageState; faults: [] } | { state: null; faults: LinkFault[] };

function wholeNumber(text: string, low: number, high: number): number | null {
  if (!/^\d{1,9}$/.test(text)) return null;
  const value = Number(text);
  return value >= low && value <= high ? value : null;
}

// The query's parameters in their order. A "+" is a plus, as the function box writes it
// (m(1,3) + d(0)), not a blank as a form's query would have it; a value whose escapes
// cannot be read is kept as it stands, with a fault.
function parameters(search: string): { name: string; value: string; readable: boolean }[] {
  const query = search.startsWith('?') ? search.slice(1) : search;
  return query
    .split('&')
    .filter((part) => part !== '')
    .map((part) => {
      const equals = part.indexOf('=');
      const name = equals < 0 ? part : part.slice(0, equals);
      const raw = equals < 0 ? '' : part.slice(equals + 1);
      try {
        return { name: decodeURIComponent(name), value: decodeURIComponent(raw), readable: true };
      } catch {
        return { name, value: raw, readable: false };
      }
    });
}

export function readLink(search: string, browser: Language): LinkReading {
  const params = parameters(search);
  const state = defaultState(browser);
  const faults: LinkFault[] = [];
  const known = new Set(['vars', 'f', 'form', 'step', 'answer', 'lang', 'sheet', 'seed', 'dc']);
  for (const { name, value, readable } of params) {
    if (!readable) {
      faults.push({ caption: 'badEscape', name, value });
      continue;
    }
    if (!known.has(name)) {
      faults.push({ caption: 'unknownParameter', name, value });
      continue;
    }
    if (params.filter((p) => p.name === name).length > 1) {
      if (!faults.some((fault) => fault.name === name)) faults.push({ caption: 'repeatedParameter', name, value });
      continue;
    }
    switch (name) {
      case 'vars': {
        const vars = wholeNumber(value, 1, largeCardVars);
        if (vars === null) faults.push({ caption: 'badVars', name, value });
        else state.vars = vars;
        break;
      }
      case 'f':
        state.f = value;
        break;
      case 'form':
        if (value === 'dnf' || value === 'cnf') state.cnf = value === 'cnf';
        else faults.push({ caption: 'badForm', name, value });
        break;
      case 'step': {
        const step = wholeNumber(value, 0, lastStep);
        if (step === null) faults.push({ caption: 'badStep', name, value });
        else state.step = step;
        break;
      }
      case 'answer': {
        const answer = wholeNumber(value, 1, 999999999);
        if (answer === null) faults.push({ caption: 'badAnswer', name, value });
        else state.answer = answer;
        break;
      }
      case 'lang':
        if (value === 'ru' || value === 'en') state.lang = value;
        else faults.push({ caption: 'badLanguage', name, value });
        break;
      case 'sheet': {
        const sheet = wholeNumber(value, 1, maxSheet);
        if (sheet === null) faults.push({ caption: 'badSheet', name, value });
        else state.sheet = sheet;
        break;
      }
      case 'dc':
        if (value === '1' || value === '0') state.dontCares = value === '1';
        else faults.push({ caption: 'badDontCares', name, value });
        break;
      case 'seed': {
        const seed = /^\d{1,10}$/.test(value) ? Number(value) : maxSeed + 1;
        if (seed > maxSeed) faults.push({ caption: 'badSeed', name, value });
        else state.seed = seed;
        break;
      }
    }
  }
  if (state.sheet > 0 && (state.vars < minSheetVars || !params.some((p) => p.name === 'seed'))) {
    faults.push({ caption: 'badSheetLink', name: 'sheet', value: String(state.sheet) });
  }
  if (state.answer > 0 && state.step !== lastStep && !faults.some((f) => f.name === 'step')) {
    faults.push({ caption: 'answerBeforeEnd', name: 'answer', value: String(state.answer) });
  }
  return faults.length === 0 ? { state, faults: [] } : { state: null, faults };
}

// A value as the address writes it: escaped where it must be, with the signs of a
// function (a plus, parentheses, commas) left as they are, so that a link stays readable.
function escaped(value: string): string {
  return encodeURIComponent(value).replace(/%2B|%2C/g, decodeURIComponent);
}

// The address's query for the state; the function is left out for the sample function.
export function linkOf(state: PageState): string {
  const params: [string, string][] = [['vars', String(state.vars)]];
  if (state.f !== '') params.push(['f', state.f]);
  params.push(['form', state.cnf ? 'cnf' : 'dnf'], ['step', String(state.step)]);
  if (state.answer > 0) params.push(['answer', String(state.answer)]);
  params.push(['lang', state.lang]);
  if (state.sheet > 0) params.push(['sheet', String(state.sheet)], ['seed', String(state.seed)]);
  if (state.sheet > 0 && state.dontCares) params.push(['dc', '1']);
  return '?' + params.map(([name, value]) => `${name}=${escaped(value)}`).join('&');
}

export function faultText(fault: LinkFault, lang: Language): string {
  return caption(fault.caption, lang, fault.name, fault.value);
}

// The address: what a link opens, what it refuses and why, and that every state the page
// writes reads back as itself.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserLanguage, defaultState, faultText, linkLanguage, linkOf, readLink, type PageState } from '../src/link';
import { caption } from '../src/texts';

describe('reading a link', () => {
  test('the example of a posted link', () => {
    assert.deepEqual(readLink('?vars=4&f=m(1,3,5)+d(0)&form=cnf&step=10&answer=2&lang=en', 'ru'), {
      state: { vars: 4, f: 'm(1,3,5)+d(0)', cnf: true, step: 10, answer: 2, lang: 'en', sheet: 0, seed: 0, dontCares: false },
      faults: [],
    });
  });

  test('a sheet for a class', () => {
    assert.deepEqual(readLink('?vars=3&sheet=8&seed=0042&form=cnf', 'en').state, {
      ...defaultState('en'),
      vars: 3,
      cnf: true,
      sheet: 8,
      seed: 42,
    });
  });

  test('left-out parameters keep a fresh page, in the browser language', () => {
    assert.deepEqual(readLink('', 'ru').state, defaultState('ru'));
    assert.deepEqual(readLink('?step=3', 'en').state, { ...defaultState('en'), step: 3 });
  });

  test('six and seven variables, of the large cards, are read', () => {
    assert.equal(readLink('?vars=6', 'en').state?.vars, 6);
    assert.equal(readLink('?vars=7&step=10', 'en').state?.vars, 7);
  });

  test('escapes are read, a plus is a plus', () => {
    assert.equal(readLink('?f=A%20%26%20B', 'en').state?.f, 'A & B');
    assert.equal(readLink('?f=%CE%A3m(1,3)', 'en').state?.f, 'Σm(1,3)');
    assert.equal(readLink('?f=1+2', 'en').state?.f, '1+2');
  });

  const refused: [string, string[]][] = [
    ['?vars=0', ['badVars']],
    ['?vars=8', ['badVars']],
    ['?vars=4.0', ['badVars']],
    ['?vars=', ['badVars']],
    ['?step=11', ['badStep']],
    ['?step=-1', ['badStep']],
    ['?form=DNF', ['badForm']],
    ['?lang=de', ['badLanguage']],
    ['?answer=0&step=10', ['badAnswer']],
    ['?answer=2', ['answerBeforeEnd']],
    ['?answer=2&step=9', ['answerBeforeEnd']],
    ['?f=%E0%A4', ['badEscape']],
    ['?vars=3&vars=4', ['repeatedParameter']],
    ['?colour=red&vars=9&step=x', ['unknownParameter', 'badVars', 'badStep']],
    ['?sheet=0&seed=1', ['badSheet']],
    ['?sheet=101&seed=1', ['badSheet']],
    ['?sheet=10&seed=4294967296', ['badSeed']],
    ['?sheet=10&seed=-1', ['badSeed']],
    ['?sheet=10', ['badSheetLink']],
    ['?sheet=10&seed=1&dc=yes', ['badDontCares']],
    ['?sheet=10&seed=5&vars=2', ['badSheetLink']],
  ];
  for (const [query, captions] of refused) {
    test(`${query} is refused as a whole`, () => {
      const reading = readLink(query, 'en');
      assert.equal(reading.state, null);
      assert.deepEqual(
        reading.faults.map((fault) => fault.caption),
        captions,
      );
    });
  }

  test('a refusal names the parameter and its value, a %2 in the value kept', () => {
    const [fault] = readLink('?form=%252', 'en').faults;
    assert.equal(faultText(fault, 'en'), 'the form %2 is unknown; allowed are dnf and cnf');
    assert.equal(caption('unknownParameter', 'ru', 'x', 'y'), 'неизвестный параметр x=y');
  });

  test("the link's language even when the rest is refused", () => {
    assert.equal(linkLanguage('?vars=9&lang=ru', 'en'), 'ru');
    assert.equal(linkLanguage('?lang=de', 'en'), 'en');
  });
});

describe('writing a link', () => {
  const states: PageState[] = [
    defaultState('ru'),
    { vars: 4, f: 'm(1,3,5)+d(0)', cnf: true, step: 10, answer: 2, lang: 'en', sheet: 0, seed: 0, dontCares: false },
    { vars: 5, f: 'A & B v ^C # 100%', cnf: false, step: 3, answer: 0, lang: 'ru', sheet: 0, seed: 0, dontCares: false },
    { vars: 2, f: 'Σm(0, 1) + ∑d(3)', cnf: false, step: 0, answer: 0, lang: 'en', sheet: 0, seed: 0, dontCares: false },
    { vars: 3, f: 'a=b?c&f=2', cnf: false, step: 1, answer: 0, lang: 'en', sheet: 0, seed: 0, dontCares: false },
    { vars: 5, f: '', cnf: true, step: 0, answer: 0, lang: 'en', sheet: 12, seed: 4294967295, dontCares: true },
    { vars: 3, f: '', cnf: false, step: 0, answer: 0, lang: 'ru', sheet: 1, seed: 0, dontCares: false },
  ];
  for (const state of states) {
    test(`reads back as itself: ${state.f || 'the sample'}`, () => {
      assert.deepEqual(readLink(linkOf(state), 'en'), { state, faults: [] });
    });
  }

  test('the signs of a function stay readable', () => {
    assert.equal(linkOf({ ...defaultState('en'), f: 'm(1,3)+d(0)' }), '?vars=4&f=m(1,3)+d(0)&form=dnf&step=0&lang=en');
  });
});

test('the browser language: Russian where the first language is', () => {
  assert.equal(browserLanguage(['ru-RU', 'en']), 'ru');
  assert.equal(browserLanguage(['RU']), 'ru');
  assert.equal(browserLanguage(['en-GB', 'ru']), 'en');
  assert.equal(browserLanguage([]), 'en');
});

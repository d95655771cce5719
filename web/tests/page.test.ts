// The real page in headless Chromium, opened from the disk: links to step 10 list
// mincard-cli's answers, a walk by Next and Back draws what the links to its steps draw,
// wrong input and wrong links are refused with their reasons, and the controls carry
// the names that screen readers read.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';


import { browserForTests, fileUrl, listedAnswers, open } from './browser';
import { cli } from './engine-harness';

const { page } = browserForTests();

interface Case {
  vars: number;
  f: string; // as the function box takes it; empty for the sample function
  cnf?: boolean;
}

// The same function as mincard-cli's arguments.
function cliArgs({ vars, f, cnf }: Case): string[] {
  const form = ['--form', cnf ? 'cnf' : 'dnf'];
  if (f === '') return ['--vars', String(vars), ...form];
  if (/^[01xX*-]+$/.test(f) && (f.length === 1 << vars || /[^0-9]/.test(f))) return ['--column', f, ...form];
  if (/^\d+$/.test(f)) return ['--vars', String(vars), '--number', f, ...form];
  return ['--vars', String(vars), '--expr', f, ...form];
}

// A blank is %20 in the page's links: a plus is the function's own sign.
function link({ vars, f, cnf }: Case, extra: Record<string, string> = {}): string {
  const params = { vars: String(vars), ...(f ? { f } : {}), form: cnf ? 'cnf' : 'dnf', ...extra };
  return '?' + Object.entries(params).map(([name, value]) => `${name}=${encodeURIComponent(value)}`).join('&');
}

// Forty functions of one to five variables: numbers, columns, formulas and row lists,
// with and without don't-care rows, the constants, in both forms.
const both = (c: Case): Case[] => [c, { ...c, cnf: true }];
const forty: Case[] = [
  { vars: 1, f: '01' },
  { vars: 1, f: '10', cnf: true },
  { vars: 1, f: '-1' },
  { vars: 1, f: '0-', cnf: true },
  ...both({ vars: 2, f: '6' }),
  ...both({ vars: 2, f: '0-11' }),
  { vars: 2, f: 'A v B' },
  { vars: 2, f: 'M(0)', cnf: true },
  ...both({ vars: 3, f: '150' }),
  ...both({ vars: 3, f: 'm(0,2,5,7)+d(1)' }),
  { vars: 3, f: '1-0-01-1' },
  { vars: 3, f: '0' },
  { vars: 3, f: 'M(0,3)', cnf: true },
  { vars: 3, f: '255', cnf: true },
  ...both({ vars: 4, f: '' }),
  ...both({ vars: 4, f: '27030' }),
  ...both({ vars: 4, f: 'm(1,3,5)+d(0)' }),
  ...both({ vars: 4, f: '(A xor B) & (C v ^D)' }),
  ...both({ vars: 4, f: '1-0110-1--01100-' }),
  { vars: 4, f: 'Σm(0,1,2,5,8,9,10)' },
  { vars: 4, f: '65535' },
  ...both({ vars: 5, f: '' }),
  ...both({ vars: 5, f: '858980599' }),
  ...both({ vars: 5, f: 'm(0,1,3,7,15,31)+d(2,4,8,16)' }),
  ...both({ vars: 5, f: 'A&B v C&D v ^E' }),
  ...both({ vars: 5, f: '01-10110-0011-011-0110100-110-10' }),
];

describe('links to step 10', () => {
  test('forty functions list exactly the answers of mincard-cli', async () => {
    assert.equal(forty.length, 40);
    for (const c of forty) {
      await open(page, fileUrl(link(c, { step: '10', lang: 'ru' })));
      const expected = cli(cliArgs(c)).split('\n').slice(0, -1);
      assert.deepEqual(await listedAnswers(page), expected, link(c));
    }
  });

  test('a link as a teacher writes it, its plus and parentheses as they are', async () => {
    await open(page, fileUrl('?vars=4&f=m(1,3,5,7,12)+d(0)&form=cnf&step=10&answer=2&lang=en'));
    const expected = cli(['--vars', '4', '--expr', 'm(1,3,5,7,12)+d(0)', '--form', 'cnf']).split('\n').slice(0, -1);
    assert.equal(expected.length, 4);
    assert.deepEqual(await listedAnswers(page), expected);
    const chosen = page.getByRole('listbox', { name: 'Answers' }).getByRole('option', { selected: true });
    assert.equal(await chosen.textContent(), expected[1]);
    assert.ok((await page.locator('#card td.framed').count()) > 0, 'its conjunctions are framed on the card');
    assert.equal(await page.getByRole('textbox', { name: 'Function' }).inputValue(), 'm(1,3,5,7,12)+d(0)');
  });

  test('the constants read in the page language, as the window shows them', async () => {
    await open(page, fileUrl('?vars=3&f=255&step=10&lang=en'));
    assert.deepEqual(await listedAnswers(page), ['F = 1 (identically true)']);
    await open(page, fileUrl('?vars=3&f=0&step=10&lang=ru'));
    assert.deepEqual(await listedAnswers(page), ['F = 0 (тождественная ложь)']);
  });

  test('a chosen answer is kept in the address and opens again', async () => {
    await open(page, fileUrl('?vars=4&f=6000&step=10&lang=en'));
    const answers = page.getByRole('listbox', { name: 'Answers' }).getByRole('option');
    assert.equal(await answers.count(), 2);
    await answers.nth(1).click();
    await page.waitForURL(/answer=2/);
    await open(page, page.url());
    assert.equal(await answers.nth(1).getAttribute('aria-selected'), 'true');
  });
});

// What a step shows: the step's text, the truth table or the card, and the answers.
async function snapshot(): Promise<string> {
  return page.evaluate(() => {
    const truth = document.getElementById('truth')!;
    const table = truth.hidden ? document.getElementById('card-box')! : truth;
    return ['step', 'answers'].map((id) => document.getElementById(id)!.outerHTML).join('\n') + table.outerHTML;
  });
}

async function stepShown(step: number) {
  await page.waitForFunction((k) => document.getElementById('step-heading')!.textContent!.startsWith(`Step ${k} `), step);
  await page.waitForSelector('#answers[aria-busy="false"]', { state: 'attached' });
}

describe('walking the method', () => {
  for (const c of [
    { vars: 5, f: 'm(0,1,3,7,15,31)+d(2,4,8,16)', cnf: true },
    { vars: 3, f: 'm(0,2,5,7)+d(1)' },
  ]) {
    test(`Next to step 10 and Back to 0 draw what the link to each step draws: ${link(c)}`, async () => {
      const byLink: string[] = [];
      for (let step = 0; step <= 10; ++step) {
        await open(page, fileUrl(link(c, { step: String(step), lang: 'en' })));
        byLink.push(await snapshot());
      }
      await open(page, fileUrl(link(c, { lang: 'en' })));
      const next = page.getByRole('button', { name: 'Next' });
      const back = page.getByRole('button', { name: 'Back' });
      for (let step = 1; step <= 10; ++step) {
        await next.click();
        await stepShown(step);
        assert.equal(await snapshot(), byLink[step], `step ${step} by Next`);
        assert.match(page.url(), new RegExp(`step=${step}&`));
      }
      assert.equal(await next.isDisabled(), true);
      for (let step = 9; step >= 0; --step) {
        await back.click();
        await stepShown(step);
        assert.equal(await snapshot(), byLink[step], `step ${step} by Back`);
      }
      assert.equal(await back.isDisabled(), true);
    });
  }

  test('Restart goes back to step 0 with the same function', async () => {
    await open(page, fileUrl('?vars=4&f=27030&step=7&lang=en'));
    await page.getByRole('button', { name: 'Restart' }).click();
    await stepShown(0);
    assert.match(page.url(), /f=27030&form=dnf&step=0&/);
  });

  test('DNF and CNF switch at the same step', async () => {
    await open(page, fileUrl('?vars=4&f=27030&step=10&lang=en'));
    await page.getByRole('radio', { name: 'CNF' }).check();
    await page.waitForURL(/form=cnf/);
    await stepShown(10);
    assert.deepEqual(await listedAnswers(page), cli(['--vars', '4', '--number', '27030', '--form', 'cnf']).split('\n').slice(0, -1));
  });
});

describe('the function and its table', () => {
  test('a click or a key cycles a row 0 → 1 → - and the address follows', async () => {
    await open(page, fileUrl('?vars=2&f=0110&lang=en'));
    const row = page.getByRole('button', { name: 'Row 00: value 0' });
    await row.click();
    await page.getByRole('button', { name: 'Row 00: value 1' }).press('Enter');
    await page.getByRole('button', { name: 'Row 00: value -' }).focus();
    await page.keyboard.press('Space');
    await page.getByRole('button', { name: 'Row 00: value 0' }).waitFor();
    await page.getByRole('button', { name: 'Row 11: value 0' }).press('Enter');
    await page.waitForURL(/f=0111/);
  });

  const refused = [
    { text: '(A v B', vars: 4, cli: ['--vars', '4', '--expr', '(A v B'] },
    { text: 'A # B', vars: 4, cli: ['--vars', '4', '--expr', 'A # B'] },
    { text: '70000', vars: 4, cli: ['--vars', '4', '--number', '70000'] },
    { text: '01-y', vars: 2, cli: ['--vars', '2', '--expr', '01-y'] },
    { text: 'm(1,3) + d(3)', vars: 3, cli: ['--vars', '3', '--expr', 'm(1,3) + d(3)'] },
  ];
  for (const c of refused) {
    test(`a function that cannot be read is refused in place with mincard-cli's reason: ${c.text}`, async () => {
      await open(page, fileUrl(`?vars=${c.vars}&f=1&step=3&lang=en`));
      const before = await snapshot();
      const box = page.getByRole('textbox', { name: 'Function' });
      await box.fill(c.text);
      await box.press('Enter');
      await page.waitForSelector('#function[aria-invalid="true"]');
      const reason = await page.locator('#function-error').textContent();
      const run = cliFailure(c.cli);
      assert.ok(reason && run.includes(reason), `"${reason}" in "${run}"`);
      assert.equal(await box.inputValue(), c.text, 'what was typed stays');
      assert.equal(await snapshot(), before, 'nothing else changed');
      assert.match(page.url(), /f=1&/);
    });
  }
});

// What mincard-cli says on standard error when it refuses its arguments.
function cliFailure(args: string[]): string {
  try {
    cli(args);
  } catch (error) {
    return String(error);
  }
  throw new Error(`mincard-cli ${args.join(' ')} did not refuse`);
}

describe('links that cannot be read', () => {
  const fresh = fileUrl('?lang=en');
  for (const [query, reasons] of [
    ['?vars=9&step=x&lang=en', ['the number of variables 9 does not fit', 'the step x does not fit']],
    ['?vars=4&f=A%26F&lang=en', ['function: variable “F” is not allowed: the letters are A to E']],
    ['?vars=4&f=m(1,3,5)+d(0)&form=cnf&step=10&answer=2&lang=en', ['there is no answer 2: the answers are numbered 1 to 1']],
    ['?vars=4&form=knf&lang=en', ['the form knf is unknown']],
    ['?vars=4&colour=red&lang=en', ['unknown parameter colour=red']],
  ] as const) {
    test(`${query} opens a fresh page with the reasons`, async () => {
      await open(page, fresh);
      const expected = await snapshot();
      await open(page, fileUrl(query));
      const alert = await page.getByRole('alert').textContent();
      for (const reason of reasons) assert.ok(alert?.includes(reason), `"${reason}" in "${alert}"`);
      assert.equal(await snapshot(), expected);
      await page.getByRole('button', { name: 'Next' }).click();
      await stepShown(1);
      assert.equal(await page.getByRole('alert').isHidden(), true, 'the reasons go once the page moves on');
    });
  }
});

describe('names that tests and screen readers share', () => {
  for (const [lang, names] of [
    ['en', ['Function', 'Variables', 'Next', 'Back', 'Restart', 'Step', 'Answers']],
    ['ru', ['Функция', 'Переменные', 'Далее', 'Назад', 'В начало', 'Шаг', 'Ответы']],
  ] as const) {
    test(`in ${lang}`, async () => {
      await open(page, fileUrl(`?vars=3&f=150&step=10&lang=${lang}`));
      const [box, spin, next, back, restart, step, answers] = names;
      await page.getByRole('textbox', { name: box, exact: true }).waitFor();
      await page.getByRole('spinbutton', { name: spin, exact: true }).waitFor();
      for (const button of [next, back, restart]) await page.getByRole('button', { name: button, exact: true }).waitFor();
      await page.getByRole('region', { name: step, exact: true }).waitFor();
      await page.getByRole('listbox', { name: answers, exact: true }).waitFor();
    });
  }
});

// The check of a student's answer in the real page: on a table of right, longer, wrong and
// unreadable answers the verdict reads as mincard-cli --check prints it, and the rows where
// the answer differs are marked on the card and on the map.
import { spawnSync } from 'node:child_process';

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, fileUrl, open } from './browser';

const { page } = browserForTests();

// mincard-cli --check's output, its status and its complaint, in the language.
function cliCheck(args: string[], answer: string, lang: 'en' | 'ru') {
  const run = spawnSync(process.env.MINCARD_CLI!, [...args, '--check', answer], {
    encoding: 'utf8',
    env: { ...process.env, LANG: lang === 'ru' ? 'ru_RU.UTF-8' : 'C', LC_ALL: '', LANGUAGE: '' },
  });
  return { stdout: run.stdout, stderr: run.stderr, status: run.status };
}

interface Case {
  vars: number;
  f: string;
  cnf?: boolean;
  answer: string;
  kind: 'shortest' | 'longer' | 'differs' | 'unreadable';
}

const cases: Case[] = [
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: '^A&^C v A&C', kind: 'shortest' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: 'A&C v ^A&^C', kind: 'shortest' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: "A'C' + AC + A'B'C'", kind: 'longer' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: '^A&^B&^C v ^A&B&^C v A&C', kind: 'longer' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: 'A v C', kind: 'differs' },
  { vars: 4, f: '27030', answer: 'A&B v ^C', kind: 'differs' },
  { vars: 4, f: 'm(1,3,5)+d(0)', cnf: true, answer: '^A & D & (^B v ^C)', kind: 'shortest' },
  { vars: 4, f: 'm(1,3,5)+d(0)', cnf: true, answer: '^A&(^B v ^C)&(D v A)', kind: 'longer' },
  { vars: 4, f: 'm(1,3,5)+d(0)', cnf: true, answer: '(A v B)', kind: 'differs' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: 'A&^', kind: 'unreadable' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: 'A v (B', kind: 'unreadable' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: 'A & Q', kind: 'unreadable' },
  // The other notations the formula box reads: bars (composed, or a combining macron or
  // overline after the letter), logic signs and C's operators.
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: 'ĀC̄ ∨ AC', kind: 'shortest' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: 'A\u0305C\u0305 ∨ AC', kind: 'shortest' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: 'ĀB̄C̄ ∨ ĀC̄ ∨ AC', kind: 'longer' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: 'ĀC̄ ∨ BC', kind: 'differs' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: 'Ā ∨ Ḡ', kind: 'unreadable' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: '¬A∧¬C ∨ A∧C', kind: 'shortest' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: '¬A∧¬C ∨ A∧C ∨ ¬A∧¬B∧¬C', kind: 'longer' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: '¬A ∨ C', kind: 'differs' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: 'A ∧', kind: 'unreadable' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: '!A&!C | A&C', kind: 'shortest' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: '!A&!C | A&C | !A&!B&!C', kind: 'longer' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: '!A | C', kind: 'differs' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: '!A &| C', kind: 'unreadable' },
  { vars: 4, f: 'm(1,3,5)+d(0)', cnf: true, answer: 'D(B̄ ∨ C̄)Ā', kind: 'shortest' },
  { vars: 4, f: 'm(1,3,5)+d(0)', cnf: true, answer: 'Ā(B̄ ∨ C̄)(D ∨ A)', kind: 'longer' },
  { vars: 4, f: 'm(1,3,5)+d(0)', cnf: true, answer: '(D) ∧ (¬B ∨ ¬C) ∧ (¬A)', kind: 'shortest' },
  { vars: 4, f: 'm(1,3,5)+d(0)', cnf: true, answer: '(¬A ∨ B)', kind: 'differs' },
  { vars: 4, f: 'm(1,3,5)+d(0)', cnf: true, answer: '¬A ∧ ∧ D', kind: 'unreadable' },
  { vars: 4, f: 'm(1,3,5)+d(0)', cnf: true, answer: '!A & (!B | !C) & (D | A)', kind: 'longer' },
  { vars: 4, f: 'm(1,3,5)+d(0)', cnf: true, answer: '(!A | D', kind: 'unreadable' },
  { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: '!A & (!B | !C)', kind: 'unreadable' },
];

const cliArgs = (c: Case) => [
  ...['--vars', String(c.vars), /^\d+$/.test(c.f) ? '--number' : '--expr', c.f],
  ...['--form', c.cnf ? 'cnf' : 'dnf'],
];
const link = (c: Case, lang: string) =>
  fileUrl(`?vars=${c.vars}&f=${encodeURIComponent(c.f)}&form=${c.cnf ? 'cnf' : 'dnf'}&step=10&lang=${lang}`);

async function check(answer: string, lang: 'en' | 'ru'): Promise<string[]> {
  const box = page.getByRole('textbox', { name: lang === 'en' ? 'Your answer' : 'Ваш ответ', exact: true });
  await box.fill(answer);
  const verdict = page.getByRole('region', { name: lang === 'en' ? 'Verdict' : 'Вердикт', exact: true });
  await verdict.evaluate((region) => region.replaceChildren());
  await page.getByRole('button', { name: lang === 'en' ? 'Check' : 'Проверить', exact: true }).click();
  await verdict.locator('p').first().waitFor();
  return verdict.locator('p').allTextContents();
}

describe('the verdict on a student answer', () => {
  test('the table holds every kind of verdict', () => {
    const kinds = new Set(cases.map((c) => cliCheck(cliArgs(c), c.answer, 'en').stdout.split(/[ \n]/)[0] || 'unreadable'));
    assert.deepEqual(kinds, new Set(['shortest', 'longer', 'differs', 'unreadable']));
  });

  for (const lang of ['en', 'ru'] as const) {
    for (const c of cases) {
      test(`${lang}: ${c.f} ${c.cnf ? 'CNF' : 'DNF'}, "${c.answer}" reads as mincard-cli's verdict`, async () => {
        await open(page, link(c, lang));
        const expected = cliCheck(cliArgs(c), c.answer, lang);
        const shown = await check(c.answer, lang);
        if (c.kind === 'unreadable') {
          assert.equal(expected.status, 2);
          // mincard-cli: --check, character 4: … (help: mincard-cli --help)
          const reason = expected.stderr.replace(/^mincard-cli: --check, /, '').replace(/ \([^()]*--help\)\n$/, '');
          assert.deepEqual(shown.map((line) => line.toLowerCase()), [reason.toLowerCase()]);
          return;
        }
        assert.equal(shown[0].split(' ')[0], c.kind);
        assert.deepEqual(shown, expected.stdout.split('\n').slice(0, -1));
      });
    }
  }

  test('the differing rows are marked on the card and the map, and the first is brought into view', async () => {
    const c = { vars: 5, f: '858980599', answer: 'A&B v ^E', kind: 'differs' } as Case;
    await open(page, fileUrl(`?vars=5&f=${c.f}&form=dnf&step=10&lang=en`));
    const line = cliCheck(['--vars', '5', '--number', c.f], c.answer, 'en').stdout.split('\n')[0];
    const rows = line.replace('differs ', '').split(',').map(Number);
    assert.deepEqual((await check(c.answer, 'en'))[0], line);
    const onCard = await page.evaluate(() =>
      Array.from(document.querySelectorAll('#card tbody th'), (th, row) => (th.classList.contains('differs') ? row : -1)).filter((r) => r >= 0),
    );
    const onMap = await page.evaluate(() =>
      Array.from(document.querySelectorAll('#map-pane g.cell.differs'), (g) => Number(g.getAttribute('data-row'))).sort((a, b) => a - b),
    );
    assert.deepEqual(onCard, rows);
    assert.deepEqual(onMap, rows);
    const inView = await page.evaluate((row) => {
      const pane = document.getElementById('card-pane')!.getBoundingClientRect();
      const cell = document.querySelectorAll('#card tbody th')[row].getBoundingClientRect();
      return cell.top >= pane.top - 1 && cell.bottom <= pane.bottom + 1;
    }, rows[0]);
    assert.ok(inView, 'the first differing row is in view in the card pane');
  });

  test('the verdict follows a change of function, and a blank answer clears it', async () => {
    await open(page, fileUrl('?vars=3&f=m(0,2,5,7)&form=dnf&step=10&lang=en'));
    assert.match((await check('^A&^C v A&C', 'en'))[0], /^shortest/);
    await page.getByRole('textbox', { name: 'Function' }).fill('m(0,2,5)');
    await page.getByRole('textbox', { name: 'Function' }).press('Enter');
    await page.locator('#verdict p', { hasText: /^differs 7$/ }).waitFor();
    await page.getByRole('textbox', { name: 'Your answer' }).fill('  ');
    await page.getByRole('button', { name: 'Check' }).click();
    await page.waitForFunction(() => document.querySelectorAll('#verdict p').length === 0);
  });
});

// Six and seven variables on the page: the option Large cards and the range it gives the
// number of variables, links to step 10 that list mincard-cli's answers, and Cancel of a
// search that would run for minutes.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, fileUrl, listedAnswers, open } from './browser';
import { cli, loadEngine } from './engine-harness';

const { page } = browserForTests();

const option = () => page.getByRole('checkbox', { name: 'Large cards (6 and 7 variables)' });
const spin = () => page.getByRole('spinbutton', { name: 'Variables' });

async function typeVars(vars: number) {
  await spin().fill(String(vars));
  await spin().press('Enter');
}

// The column of the symmetric function of seven variables that is 1 where as many of them
// as one of the counts are: of one or two, more than 200,000 shortest answers.
function symmetric(...counts: number[]): string {
  return Array.from({ length: 128 }, (_, row) => (counts.includes(row.toString(2).split('1').length - 1) ? '1' : '0')).join('');
}
// Its search runs for minutes.
const symmetric34 = symmetric(3, 4);

describe('the option Large cards', () => {
  test('off, the variables go from 1 to 5; on, to 7; off at seven goes back to five; kept', async () => {
    await open(page, fileUrl('?lang=en'));
    await page.evaluate(() => localStorage.clear());
    await open(page, fileUrl('?vars=4&lang=en'));
    assert.equal(await option().isChecked(), false);
    assert.equal(await spin().getAttribute('max'), '5');
    await typeVars(6);
    // The six is refused: the box shows the four of the page again.
    await page.waitForFunction(() => (document.getElementById('variables') as HTMLInputElement).value === '4');
    await typeVars(5);
    await page.waitForURL(/vars=5&/);

    await option().check();
    assert.equal(await spin().getAttribute('max'), '7');
    await typeVars(7);
    await page.waitForURL(/vars=7&/);
    assert.equal(await page.locator('#truth tbody tr').count(), 128);
    await typeVars(8);
    await page.waitForFunction(() => (document.getElementById('variables') as HTMLInputElement).value === '7');

    await open(page, fileUrl('?lang=en'));
    assert.equal(await option().isChecked(), true, 'the choice is kept');
    await typeVars(6);
    await page.waitForURL(/vars=6&/);
    await open(page, fileUrl('?vars=7&step=3&lang=en'));
    await option().uncheck();
    await page.waitForURL(/vars=5&form=dnf&step=0/);
    assert.equal(await spin().getAttribute('max'), '5');
    await open(page, fileUrl('?lang=en'));
    assert.equal(await option().isChecked(), false, 'off is kept too');
  });

  test('the function box takes six or seven variables with the option on alone', async () => {
    await page.evaluate(() => localStorage.clear());
    await open(page, fileUrl('?vars=4&lang=en'));
    const box = page.getByRole('textbox', { name: 'Function' });
    await box.fill('m(1,100)');
    await box.press('Enter');
    await page.waitForSelector('#function[aria-invalid="true"]');
    assert.match((await page.locator('#function-error').textContent())!, /there is no row 100: .*at most 5/);
    await option().check();
    await box.press('Enter');
    await page.waitForURL(/vars=7&f=m\(1,100\)&form=dnf&step=0/);
    assert.equal(await page.locator('#truth tbody tr').count(), 128);
  });

  test('a link to six or seven variables opens with the option on', async () => {
    for (const vars of [6, 7]) {
      await page.evaluate(() => localStorage.clear());
      await open(page, fileUrl(`?vars=${vars}&step=1&lang=en`));
      assert.equal(await option().isChecked(), true);
      assert.equal(await spin().inputValue(), String(vars));
      assert.equal(await page.locator('#card tbody tr').count(), 1 << vars);
    }
  });
});

interface Case {
  vars: number;
  f: string; // a column, or rows as m(…)+d(…)
  cnf: boolean;
}

const cases: Case[] = [
  { vars: 6, f: '1010001000011000100001000011001000100001111111000011111001010110', cnf: false },
  { vars: 6, f: '1010001000011000100001000011001000100001111111000011111001010110', cnf: true },
  { vars: 6, f: '10100110111-1001010011011-00-001001-0101100--0-11101-00-1-0---0-', cnf: false },
  { vars: 6, f: '10100110111-1001010011011-00-001001-0101100--0-11101-00-1-0---0-', cnf: true },
  { vars: 6, f: 'm(0,1,3,7,15,31,63,62,60,40,41,20,21)+d(2,4,8,16,32)', cnf: true },
  {
    vars: 7,
    f: '00000000000100000010001101000001000000000000100100101000100010000000010000101000100000100001000010000000000001100000100100001000',
    cnf: true,
  },
  {
    vars: 7,
    f: '0010000000011-000011-1--0101000-0-0-1000-00--000000-000--0-00-1-0-100-0010000-00-0000100---1001-000-0100011010000001000-0000---0',
    cnf: false,
  },
];

describe('links to step 10 of six and seven variables', () => {
  test('list exactly the answers of mincard-cli', async () => {
    for (const { vars, f, cnf } of cases) {
      const form = cnf ? 'cnf' : 'dnf';
      await open(page, fileUrl(`?vars=${vars}&f=${encodeURIComponent(f)}&form=${form}&step=10&lang=ru`));
      const given = f.startsWith('m(') ? ['--vars', String(vars), '--ones', f] : ['--column', f];
      const expected = cli([...given, '--form', form]).split('\n').slice(0, -1);
      assert.ok(expected.length > 1, 'a function with several answers');
      assert.deepEqual(await listedAnswers(page), expected, `${vars} variables, ${form}, ${f}`);
    }
  });
});

describe('a list cut short by the session\'s limits', () => {
  // The engine in node: the page lists the answers the view brings, with its notes.
  test('says so, in both languages', async () => {
    const session = new (await loadEngine()).PageSession();
    assert.equal(session.readFunction(symmetric(1, 2), 7, 7), null);
    session.goTo(10);
    const view = session.view();
    assert.equal(view.answerCount, 200000);
    assert.deepEqual(view.searchNotes, [
      {
        ru: 'Кратчайших ответов больше, чем список вмещает (200000).',
        en: 'There are more shortest answers than the list holds (200000).',
      },
      { ru: 'Найдено 200000 ответов, список неполный.', en: '200000 answers found; the list is incomplete.' },
    ]);
  });
});

describe('Cancel', () => {
  test('ends a long search of seven variables at once and leaves the page usable', async (t) => {
    await open(page, fileUrl(`?vars=7&f=${symmetric34}&step=9&lang=en`));
    await page.getByRole('button', { name: 'Next' }).click();
    const cancel = page.getByRole('button', { name: 'Cancel' });
    await cancel.waitFor();
    await page.getByRole('progressbar', { name: 'Working…' }).waitFor();
    await page.evaluate(() => window.addEventListener('click', () => performance.mark('cancel-clicked'), { capture: true, once: true }));
    await cancel.click();
    await page.getByText('The search was cancelled; no answers were listed.').waitFor();
    // How long the page took from the click to drawing step 9 again, for the notes.
    const took = await page.evaluate(
      () => performance.getEntriesByName('mincard-drawn').at(-1)!.startTime - performance.getEntriesByName('cancel-clicked')[0].startTime,
    );
    t.diagnostic(`from Cancel to step 9 drawn again: ${took.toFixed(0)} ms`);
    assert.equal(await page.locator('#step-heading').textContent(), 'Step 9 of 10');
    assert.equal(await cancel.isVisible(), false);
    assert.equal(await page.locator('#status').textContent(), '');
    assert.match(page.url(), new RegExp(`vars=7&f=${symmetric34}&form=dnf&step=9&lang=en$`));
    // The new worker answers: Back goes to step 8, and the note goes with the view.
    await page.getByRole('button', { name: 'Back' }).click();
    await page.waitForURL(/step=8/);
    assert.equal(await page.getByText('The search was cancelled; no answers were listed.').count(), 0);
    assert.equal(await page.locator('#card tbody tr').count(), 128);
  });
});

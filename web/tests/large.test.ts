// Six and seven variables on the page: the option Large cards and the range it gives the
// number of variables, links to step 10 that list mincard-cli's answers, and Cancel of a
// search that would run for minutes.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, fileUrl, listedAnswers, open } from './browser';
import { cli, loadEngine } from './engine-harness';
import { symmetric } from './functions';

const { page } = browserForTests();

const option = () => page.getByRole('checkbox', { name: 'Large cards (6 and 7 variables)' });
const spin = () => page.getByRole('spinbutton', { name: 'Variables' });

async function typeVars(vars: number) {
  await spin().fill(String(vars));
  await spin().press('Enter');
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

describe('the search in slices', () => {
  // The engine in node, as the worker runs it: between two slices the search reports how
  // far it got, and a cancel then ends it with what it found.
  const progress = globalThis as { mincardSearchProgress?: (nodes: number, found: number) => void };

  test('lists what the search in place lists; a cancel between slices, what it found', async () => {
    const engine = await loadEngine();
    const session = new engine.PageSession();
    let reports = 0;
    progress.mincardSearchProgress = () => ++reports;
    assert.equal(session.readFunction(symmetric(1, 2), 7, 7), null);
    session.goTo(10);
    const inPlace = session.answersText(false);
    session.goTo(9);
    assert.equal(session.startSearch(), true);
    await engine.ccall('mincard_run_search', null, [], [], { async: true });
    session.finishSearch();
    assert.equal(session.step(), 10);
    assert.equal(session.answersText(false), inPlace);
    assert.equal(session.startSearch(), false, 'only at the step before the last');

    assert.equal(session.readFunction(symmetric(3, 4), 7, 7), null);
    session.goTo(9);
    reports = 0;
    progress.mincardSearchProgress = (nodes, found) => {
      if (++reports === 3 && nodes > 0 && found > 0) setTimeout(() => engine._mincard_cancel_search());
    };
    assert.equal(session.startSearch(), true);
    await engine.ccall('mincard_run_search', null, [], [], { async: true });
    session.finishSearch();
    const view = session.view();
    assert.equal(view.step, 10);
    assert.ok(reports >= 3, `${reports} reports`);
    assert.deepEqual(
      view.searchNotes!.map((note) => note.en),
      ['The search was cancelled.', `${view.answerCount} answers found; the list is incomplete.`],
    );
    assert.ok(view.answerCount! > 0);
  });
});

describe('a long search of seven variables', () => {
  const branches = (text: string | null) => Number(/(\d+) branches/.exec(text ?? '')?.[1] ?? 0);

  test('shows how far it got against the limits; Cancel lists what it found, marked as incomplete', async () => {
    await open(page, fileUrl(`?vars=7&f=${symmetric34}&step=9&lang=en`));
    await page.getByRole('button', { name: 'Next' }).click();
    const cancel = page.getByRole('button', { name: 'Cancel' });
    await cancel.waitFor();
    const bar = page.getByRole('progressbar', { name: 'Working…' });
    await bar.waitFor();
    assert.equal(
      await page.locator('#search-limits').textContent(),
      'The search takes at most 60 s and finds at most 200000 answers; stopped, it lists what it found.',
    );
    // The branches tried and the bar's time grow while the search goes on.
    await page.waitForFunction(() => /: [1-9]\d* branches, \d+ answers$/.test(document.getElementById('search-text')!.textContent!));
    const before = branches(await page.locator('#search-text').textContent());
    await page.waitForFunction(
      (n) => Number(/(\d+) branches/.exec(document.getElementById('search-text')!.textContent!)![1]) > n,
      before,
    );
    assert.equal(await bar.getAttribute('max'), '60000');
    assert.ok(Number(await bar.evaluate((e: HTMLProgressElement) => e.value)) > 0);
    // A second Next leaves the search running.
    await page.getByRole('button', { name: 'Next' }).click();
    const later = branches(await page.locator('#search-text').textContent());
    await page.waitForFunction(
      (n) => Number(/(\d+) branches/.exec(document.getElementById('search-text')!.textContent!)![1]) > n,
      later,
    );
    assert.equal(await page.locator('#step-heading').textContent(), 'Step 9 of 10');
    // The page answers meanwhile: its language changes at once.
    await page.getByRole('combobox', { name: 'Language' }).selectOption('ru');
    await page.getByRole('button', { name: 'Отмена' }).waitFor();
    await page.getByRole('combobox', { name: 'Язык' }).selectOption('en');

    await cancel.click();
    await page.getByText('The search was cancelled.').waitFor();
    assert.equal(await page.locator('#step-heading').textContent(), 'Step 10 of 10');
    const found = Number(/(\d+) answers found; the list is incomplete\./.exec((await page.locator('#step-text').textContent())!)?.[1]);
    assert.ok(found > 0, 'the answers found are listed');
    const listed = await listedAnswers(page);
    assert.equal(listed.length, found);
    assert.equal(await cancel.isVisible(), false);
    assert.equal(await page.locator('#status').textContent(), '');
    // An answer found is chosen and framed as any other.
    await page.getByRole('option', { name: listed[1], exact: true }).click();
    await page.waitForURL(/answer=2/);
    assert.ok((await page.locator('#card td.framed').count()) > 0);
    await page.getByRole('button', { name: 'Back' }).click();
    await page.waitForURL(/step=9/);
    assert.equal(await page.getByText('The search was cancelled.').count(), 0);
    assert.equal(await page.locator('#card tbody tr').count(), 128);
  });

  test('Back while it runs ends it and stays at the step before', async () => {
    await open(page, fileUrl(`?vars=7&f=${symmetric34}&step=9&lang=en`));
    await page.getByRole('button', { name: 'Next' }).click();
    await page.waitForFunction(() => /[1-9]\d* branches/.test(document.getElementById('search-text')!.textContent!));
    await page.getByRole('button', { name: 'Back' }).click();
    // The search ends at once, not after its minute: the page is at step 9 and idle.
    await page.waitForFunction(() => document.getElementById('searching')!.hidden);
    assert.equal(await page.locator('#step-heading').textContent(), 'Step 9 of 10');
    assert.equal(await page.locator('#answers-pane').isVisible(), false);
  });
});

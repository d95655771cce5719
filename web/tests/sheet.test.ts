// The exercise sheet in the real page: the same text as mincard-cli --exercises for the
// same seed, its link opening it again, and its printout (Chromium's own PDF, read back
// by poppler's pdftotext) the problems on one page and the key from the next.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, fileUrl, open } from './browser';
import { cli } from './engine-harness';

const { page } = browserForTests();

async function shownSheet(): Promise<string> {
  await page.locator('#sheet-key:not(:empty)').waitFor();
  return page.evaluate(() => document.getElementById('sheet-problems')!.textContent! + document.getElementById('sheet-key')!.textContent!);
}

// The text of each page of a PDF, as pdftotext reads it in the page's layout, without
// its blanks (which the layout spaces its own way).
function pageTexts(pdf: Buffer): string[] {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'mincard-sheet-')), 'sheet.pdf');
  fs.writeFileSync(file, pdf);
  try {
    const run = spawnSync('pdftotext', ['-layout', '-enc', 'UTF-8', file, '-'], { encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    // pdftotext ends each page with a form feed.
    return run.stdout.split('\f').slice(0, -1).map(unspaced);
  } finally {
    fs.rmSync(path.dirname(file), { recursive: true, force: true });
  }
}

const unspaced = (text: string) => text.replace(/\s+/g, '');

describe('exercise sheets', () => {
  const cases = [
    { count: 10, vars: 4, seed: 7, cnf: false, dontCares: false },
    { count: 6, vars: 3, seed: 123456789, cnf: true, dontCares: true },
    { count: 12, vars: 5, seed: 4294967295, cnf: false, dontCares: false },
  ];
  for (const c of cases) {
    test(`${c.count} of ${c.vars} variables, seed ${c.seed}: the sheet of mincard-cli, by the controls and by its link`, async () => {
      const args = ['--exercises', String(c.count), '--vars', String(c.vars), '--seed', String(c.seed), '--form', c.cnf ? 'cnf' : 'dnf'];
      const expected = cli(c.dontCares ? [...args, '--dont-cares'] : args);
      await open(page, fileUrl(`?vars=${c.vars}&form=${c.cnf ? 'cnf' : 'dnf'}&lang=en`));
      await page.getByRole('spinbutton', { name: 'Exercises', exact: true }).fill(String(c.count));
      await page.getByRole('textbox', { name: 'Seed', exact: true }).fill(String(c.seed));
      await page.getByRole('checkbox', { name: "Don't-care rows", exact: true }).setChecked(c.dontCares);
      await page.getByRole('button', { name: 'Make the sheet' }).click();
      assert.equal(await shownSheet(), expected);
      const link = await page.getByRole('link', { name: 'Link to this sheet' }).getAttribute('href');
      assert.match(link!, new RegExp(`sheet=${c.count}&seed=${c.seed}`));
      await open(page, fileUrl(link!));
      assert.equal(await shownSheet(), expected);
      const pages = pageTexts(await page.pdf({ format: 'A4' }));
      assert.ok(pages.length >= 2 && pages.length <= 3, `the printout has ${pages.length} pages`);
      const [problems, key] = await page.evaluate(() => ['sheet-problems', 'sheet-key'].map((id) => document.getElementById(id)!.textContent!));
      assert.equal(pages[0], unspaced(problems), 'the problems fill the first page');
      assert.match(pages[1], /^Answers1\./, 'the key starts the second page');
      assert.equal(pages.slice(1).join(''), unspaced(key), 'the key fills the pages after it');
    });
  }

  test('a sheet link with a seed out of range is refused with its reason', async () => {
    await open(page, fileUrl('?vars=4&sheet=10&seed=4294967296&lang=en'));
    assert.match((await page.getByRole('alert').textContent())!, /seed 4294967296/);
    assert.equal(await page.locator('#sheet-key').textContent(), '');
  });
});

// The page for everyone: axe-core finds no serious or critical violation at steps 0, 7 and
// 10 in both languages and both colour schemes (a screenshot of each kept in the build
// folder); the card is a grid whose cells are named by their letters and marks; the
// keyboard alone reaches and walks the card with the focus in sight.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, fileUrl, open, site } from './browser';

const { page } = browserForTests();
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const shots = path.join(site, '..', 'screenshots');

interface Violation {
  id: string;
  impact: string | null;
  nodes: { target: string[] }[];
}

describe('axe-core', () => {
  fs.mkdirSync(shots, { recursive: true });
  for (const lang of ['en', 'ru'] as const) {
    for (const scheme of ['light', 'dark'] as const) {
      test(`${lang}, ${scheme}: no serious or critical violation at steps 0, 7 and 10`, async () => {
        await page.emulateMedia({ colorScheme: scheme });
        for (const step of [0, 7, 10]) {
          const answer = step === 10 ? '&answer=1' : '';
          await open(page, fileUrl(`?vars=4&f=m(0,2,3,5,7,8,10,13,15)%2Bd(1)&step=${step}${answer}&lang=${lang}`));
          await page.evaluate(axeSource);
          const violations = (await page.evaluate(async () => {
            const result = await (window as unknown as { axe: { run(): Promise<{ violations: unknown[] }> } }).axe.run();
            return result.violations;
          })) as Violation[];
          const grave = violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
          assert.deepEqual(
            grave.map((v) => `${v.id}: ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`),
            [],
            `step ${step}`,
          );
          if (step === 10) await page.screenshot({ path: path.join(shots, `page-${lang}-${scheme}.png`), fullPage: true });
        }
        await page.emulateMedia({ colorScheme: 'light' });
      });
    }
  }
});

describe('the card for a screen reader and the keyboard', () => {
  test('each cell is named by its letters, a bar over a negated one, and its mark', async () => {
    await open(page, fileUrl('?vars=2&f=0111&step=2&lang=en'));
    const grid = page.getByRole('grid', { name: 'Card' });
    // Row 00 is the zero row: its cells are struck.
    await grid.getByRole('gridcell', { name: 'Ā, Conjunctions on "zero" rows', exact: true }).waitFor();
    await grid.getByRole('gridcell', { name: 'ĀB̄, Conjunctions on "zero" rows', exact: true }).waitFor();
    await grid.getByRole('gridcell', { name: 'AB', exact: true }).waitFor();
    await open(page, fileUrl('?vars=2&f=0111&step=2&lang=ru'));
    await page
      .getByRole('grid', { name: 'Карта' })
      .getByRole('gridcell', { name: 'Ā, Конъюнкции, стоящие на "нулевых" строках', exact: true })
      .waitFor();
  });

  test('Tab reaches the card, the arrows walk it, and the focus is drawn', async () => {
    await open(page, fileUrl('?vars=3&f=m(0,2,5)&step=3&lang=en'));
    let focused = '';
    for (let presses = 0; presses < 40 && !focused.startsWith('TD'); ++presses) {
      await page.keyboard.press('Tab');
      focused = await page.evaluate(() => document.activeElement!.tagName + ' ' + document.activeElement!.getAttribute('aria-label'));
    }
    assert.ok(focused.startsWith('TD'), 'Tab reaches the card');
    const place = () =>
      page.evaluate(() => {
        const cell = document.activeElement as HTMLTableCellElement;
        return [(cell.parentElement as HTMLTableRowElement).sectionRowIndex, cell.cellIndex];
      });
    assert.deepEqual(await place(), [0, 1], 'the first cell of the card takes the focus');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    assert.deepEqual(await place(), [2, 2]);
    const outline = await page.evaluate(() => getComputedStyle(document.activeElement!).outlineStyle);
    assert.notEqual(outline, 'none');
    await page.keyboard.press('Home');
    assert.equal(await page.evaluate(() => document.activeElement!.tagName), 'TH');
  });
});

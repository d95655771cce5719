// The map beside the card in the real page: each loop goes round exactly the cells of its
// conjunction of the chosen answer, in the colour of that conjunction's frames on the
// card; a pointer over a cell marks its row on the card, and a click at step 0 cycles it.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import type { Page } from 'playwright-core';

import { browserForTests, fileUrl, open } from './browser';

const { page } = browserForTests();

// The rows of n variables where the term of an answer ("^A& B&^D") is 1.
function termRows(term: string, vars: number): number[] {
  const rows: number[] = [];
  const factors = term.split('&').map((factor) => factor.trim());
  for (let row = 0; row < 1 << vars; ++row) {
    const holds = factors.every((factor) => {
      const negated = factor.startsWith('^');
      const bit = (row >> (vars - 1 - (factor.at(-1)!.charCodeAt(0) - 65))) & 1;
      return negated ? bit === 0 : bit === 1;
    });
    if (holds) rows.push(row);
  }
  return rows;
}

// Each loop as the rows of the cells inside its blocks, and its colour.
async function drawnLoops(p: Page): Promise<{ rows: number[]; colour: string }[]> {
  return p.evaluate(() => {
    const cells = Array.from(document.querySelectorAll('#map-pane g.cell'), (g) => {
      const rect = g.querySelector('rect')!;
      return { row: Number(g.getAttribute('data-row')), x: Number(rect.getAttribute('x')), y: Number(rect.getAttribute('y')) };
    });
    return Array.from(document.querySelectorAll('#map-pane g.loop'), (loop) => {
      const rows = new Set<number>();
      for (const block of Array.from(loop.querySelectorAll('rect.block'))) {
        const [x, y, w, h] = ['x', 'y', 'width', 'height'].map((name) => Number(block.getAttribute(name)));
        for (const cell of cells) if (cell.x >= x && cell.x < x + w && cell.y >= y && cell.y < y + h) rows.add(cell.row);
      }
      return { rows: Array.from(rows).sort((a, b) => a - b), colour: loop.getAttribute('stroke')! };
    });
  });
}

// The colours of the chosen answer's frames on the card.
async function frameColours(p: Page): Promise<string[]> {
  return p.evaluate(() =>
    Array.from(document.querySelectorAll<HTMLElement>('#card .framed'), (cell) => cell.style.getPropertyValue('--frame')),
  );
}

describe('the chosen answer on the map', () => {
  const cases = [
    { vars: 3, f: 'm(0,2,5,7)+d(1)', answer: 1 },
    { vars: 4, f: '27030', answer: 1 },
    { vars: 4, f: 'm(0,2,8,10,5,15)', answer: 1 },
    { vars: 5, f: '858980599', answer: 1 },
    { vars: 5, f: 'm(0,1,3,7,15,31)+d(2,4,8,16)', answer: 2 },
  ];
  for (const c of cases) {
    test(`${c.vars} variables, ${c.f}, answer ${c.answer}: a loop round each conjunction's cells`, async () => {
      await open(page, fileUrl(`?vars=${c.vars}&f=${encodeURIComponent(c.f)}&form=dnf&step=10&answer=${c.answer}&lang=en`));
      const chosen = await page.getByRole('listbox', { name: 'Answers' }).getByRole('option', { selected: true }).textContent();
      const terms = chosen!.split(' v ');
      const loops = await drawnLoops(page);
      assert.deepEqual(
        loops.map((loop) => loop.rows),
        terms.map((term) => termRows(term, c.vars)),
        chosen!,
      );
      const colours = new Set(await frameColours(page));
      for (const loop of loops) assert.ok(colours.has(loop.colour), `loop colour ${loop.colour} frames the card`);
      assert.equal(new Set(loops.map((loop) => loop.colour)).size, terms.length, 'each conjunction its own colour');
    });
  }

  test('a loop across the edges is drawn open there, in pieces', async () => {
    // B'D' of four variables: the four corners of the map.
    await open(page, fileUrl('?vars=4&f=m(0,2,8,10)&form=dnf&step=10&answer=1&lang=en'));
    const pieces = await page.locator('#map-pane g.loop rect.block').count();
    assert.equal(pieces, 4);
    const lines = await page.locator('#map-pane g.loop line').count();
    assert.equal(lines, 8, 'each corner piece closed on its two inner sides only');
  });

  test('before an answer is chosen, step 7 loops the unique conjunctions', async () => {
    await open(page, fileUrl('?vars=4&f=27030&form=dnf&step=6&lang=en'));
    assert.equal(await page.locator('#map-pane g.loop').count(), 0);
    await page.getByRole('button', { name: 'Next' }).click();
    await page.getByRole('heading', { name: 'Step 7 of 10' }).waitFor();
    const marked = await page.locator('#card td[data-s="4"]').count();
    assert.ok(marked > 0);
    assert.equal(await page.locator('#map-pane g.loop').count(), marked);
  });

  test('struck rows are greyed on the map as on the card', async () => {
    await open(page, fileUrl('?vars=4&f=27030&form=dnf&step=10&lang=en'));
    const zeros = await page.evaluate(() =>
      Array.from(document.querySelectorAll('#card tbody th'), (th, row) => ({ row, zero: th.textContent!.endsWith(' 0') }))
        .filter((r) => r.zero)
        .map((r) => r.row),
    );
    const struck = await page.evaluate(() =>
      Array.from(document.querySelectorAll('#map-pane g.cell.struck'), (g) => Number(g.getAttribute('data-row'))).sort((a, b) => a - b),
    );
    assert.ok(zeros.length > 0);
    assert.deepEqual(struck, zeros);
  });

  test('the pointer over a cell marks its row on the card; a click at step 0 cycles it', async () => {
    await open(page, fileUrl('?vars=3&f=m(0,2)&form=dnf&step=2&lang=en'));
    await page.locator('#map-pane g.cell[data-row="5"] rect').hover();
    await page.locator('#card tbody tr:nth-child(6) th.hovered').waitFor();
    await open(page, fileUrl('?vars=3&f=m(0,2)&form=dnf&step=0&lang=en'));
    await page.locator('#map-pane g.cell[data-row="5"] rect').click();
    await page.getByRole('button', { name: 'Row 101: value 1' }).waitFor();
    await page.waitForURL(/f=10100100/);
    assert.equal(await page.locator('#map-pane g.cell[data-row="5"] text').first().textContent(), '1');
  });
});

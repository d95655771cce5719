// Out of the page: the answers copied as text and as LaTeX, as mincard-cli writes them,
// and the card and the map saved as SVG and PNG files that show what the page draws.
import fs from 'node:fs';

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, copyBy, fileUrl, open } from './browser';
import { cli } from './engine-harness';

const { page, context } = browserForTests();

async function saved(button: string): Promise<{ name: string; bytes: Buffer }> {
  const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: button, exact: true }).click()]);
  return { name: download.suggestedFilename(), bytes: fs.readFileSync((await download.path())!) };
}

// A PNG's width and height, from its header.
function pngSize(bytes: Buffer): [number, number] {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

describe('out of the page', () => {
  const cases = [
    { vars: 4, f: '27030', args: ['--vars', '4', '--number', '27030'] },
    { vars: 3, f: 'M(0,3)', cnf: true, args: ['--vars', '3', '--expr', 'M(0,3)', '--form', 'cnf'] },
    { vars: 5, f: '858980599', args: ['--vars', '5', '--number', '858980599'] },
  ];
  for (const c of cases) {
    test(`the answers of ${c.f} copied as text and as LaTeX, as mincard-cli writes them`, async () => {
      await context.grantPermissions(['clipboard-read', 'clipboard-write']);
      await open(page, fileUrl(`?vars=${c.vars}&f=${encodeURIComponent(c.f)}&form=${c.cnf ? 'cnf' : 'dnf'}&step=10&lang=en`));
      for (const [button, format] of [
        ['Copy the answers', []],
        ['Copy as LaTeX', ['--format', 'latex']],
      ] as const) {
        await page.evaluate(() => navigator.clipboard.writeText(''));
        await copyBy(page, button);
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), cli([...c.args, ...format]), button);
      }
    });
  }

  test('the card as SVG: every cell with its letters, its marks and the chosen frames; as PNG its picture', async () => {
    await open(page, fileUrl('?vars=3&f=m(0,2,5,7)&step=10&answer=1&lang=en'));
    const svg = await saved('Card as SVG');
    assert.equal(svg.name, 'mincard-card.svg');
    const text = svg.bytes.toString('utf8');
    const cells = await page.locator('#card td, #card th').allTextContents();
    const texts = Array.from(text.matchAll(/<text[^>]*>([^<]*)<\/text>/g), (m) => m[1]);
    assert.deepEqual(texts, cells);
    const marked = await page.locator('#card td:not([data-s="0"])').count();
    assert.ok(marked > 0);
    assert.equal((text.match(/<svg x=/g) ?? []).length, await page.evaluate(() => {
      // The cells whose category draws figures.
      return Array.from(document.querySelectorAll('#card td, #card tbody th')).filter((cell) => getComputedStyle(cell).backgroundImage !== 'none').length;
    }));
    assert.equal((text.match(/class="frame"/g) ?? []).length, await page.locator('#card td.framed, #card tbody th.framed').count());
    const png = await saved('Card as PNG');
    const [width, height] = pngSize(png.bytes);
    const [w, h] = (text.match(/width="(\d+)" height="(\d+)"/) ?? []).slice(1).map(Number);
    assert.deepEqual([width, height], [w, h]);
  });

  test('the map as SVG with its loops, and as PNG', async () => {
    await open(page, fileUrl('?vars=4&f=27030&step=10&answer=1&lang=en'));
    const svg = (await saved('Map as SVG')).bytes.toString('utf8');
    assert.equal((svg.match(/class="loop"/g) ?? []).length, await page.locator('#map-pane g.loop').count());
    assert.equal((svg.match(/class="cell/g) ?? []).length, 16);
    const [width] = pngSize((await saved('Map as PNG')).bytes);
    assert.equal(width, Number(svg.match(/width="(\d+)"/)![1]));
  });
});

// The display settings in the real page: edited on the page, kept in the browser, saved as
// the window's settings file, which the window's own reader takes as the same table, and
// loaded from the files that the window's writer makes, 45 bytes or the older 40.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, fileUrl, open } from './browser';

const { page } = browserForTests();

interface Entry {
  state: number;
  color: number;
  figures: number;
}

// The table as the window's reader reads the file; with `changed`, the file it writes
// back, its colours' red and blue swapped and its figures turned over.
function windowReads(file: string, changed?: string): Entry[] {
  const tool = process.env.MINCARD_SETTINGS_TOOL;
  if (!tool) throw new Error('MINCARD_SETTINGS_TOOL names no settings_file_tool');
  const run = spawnSync(tool, changed ? [file, changed] : [file], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout
    .trim()
    .split('\n')
    .map((line) => {
      const [state, color, figures] = line.split(' ');
      return { state: Number(state), color: parseInt(color, 16), figures: Number(figures) };
    });
}

const kept = (): Promise<Entry[]> => page.evaluate(() => JSON.parse(localStorage.getItem('mincard-legends')!));

async function saved(folder: string): Promise<string> {
  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page.getByRole('button', { name: 'Save the settings file' }).click(),
  ]);
  const file = path.join(folder, download.suggestedFilename());
  await download.saveAs(file);
  return file;
}

describe('display settings', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'mincard-settings-'));

  test('edited on the page, saved, read by the window as the same table, and back', async () => {
    await open(page, fileUrl('?vars=3&f=m(0,2,5)&step=3&lang=en'));
    await page.evaluate(() => localStorage.clear());
    await page.getByRole('button', { name: 'Default settings' }).click();
    const zero = 'Conjunctions on "zero" rows';
    await page.getByLabel(`${zero}: colour`, { exact: true }).fill('#123456');
    await page.getByLabel(`${zero}: circle`, { exact: true }).check();
    await page.getByLabel('Unique conjunctions: line', { exact: true }).uncheck();
    const edited = await kept();
    assert.equal(edited[0].color, 0x563412);
    assert.equal(edited[0].figures & 16, 16);
    const file = await saved(folder);
    assert.equal(path.basename(file), 'mincard.cfg');
    assert.equal(fs.statSync(file).size, 45);
    const changed = path.join(folder, 'changed.cfg');
    assert.deepEqual(windowReads(file, changed), edited);
    await page.locator('#settings-file').setInputFiles(changed);
    const swap = (c: number) => ((c & 0xff) << 16) | (c & 0xff00) | ((c >> 16) & 0xff);
    const expected = edited.map((e) => ({ state: e.state, color: swap(e.color), figures: e.figures ^ 31 }));
    await page.waitForFunction((want) => localStorage.getItem('mincard-legends') === want, JSON.stringify(expected));
    assert.equal(await page.getByLabel(`${zero}: colour`).inputValue(), '#563412');
    // The card draws with them: the zero rows' cells in the new colour.
    const image = await page.locator('#card td[data-s="1"]').first().evaluate((td) => getComputedStyle(td).backgroundImage);
    assert.match(image, /563412/i);
  });

  test('kept in the browser across a visit', async () => {
    const before = await kept();
    await open(page, fileUrl('?vars=3&lang=en'));
    await page.locator('#settings tbody tr').first().waitFor();
    assert.deepEqual(await kept(), before);
    assert.equal(await page.getByLabel('Conjunctions on "zero" rows: colour').inputValue(), '#563412');
  });

  test("a 40-byte file of the window's earlier versions: the don't-care rows take their default look", async () => {
    await page.getByRole('button', { name: 'Default settings' }).click();
    const defaults = await kept();
    const nine = fs.readFileSync(path.join(folder, 'changed.cfg'));
    const eight = path.join(folder, 'eight.cfg');
    fs.writeFileSync(eight, nine.subarray(0, 40));
    const window = windowReads(eight);
    await page.locator('#settings-file').setInputFiles(eight);
    await page.waitForFunction((want) => localStorage.getItem('mincard-legends') === want, JSON.stringify(window));
    assert.deepEqual(window[8], defaults[8]);
  });

  for (const [name, bytes] of [
    ['short.cfg', 44],
    ['long.cfg', 46],
  ] as const) {
    test(`a file of ${bytes} bytes is refused with the reason, the settings as they were`, async () => {
      const before = await kept();
      const file = path.join(folder, name);
      fs.writeFileSync(file, Buffer.alloc(bytes));
      await page.locator('#settings-file').setInputFiles(file);
      await page.locator('#settings-note', { hasText: name }).waitFor();
      assert.deepEqual(await kept(), before);
    });
  }

  test('a file with a figure bit no table holds is refused as the window refuses it', async () => {
    const file = path.join(folder, 'bits.cfg');
    const bytes = fs.readFileSync(path.join(folder, 'changed.cfg'));
    bytes[4] = 0x20;
    fs.writeFileSync(file, bytes);
    assert.notEqual(spawnSync(process.env.MINCARD_SETTINGS_TOOL!, [file]).status, 0);
    await page.locator('#settings-file').setInputFiles(file);
    await page.locator('#settings-note', { hasText: 'bits.cfg' }).waitFor();
  });
});

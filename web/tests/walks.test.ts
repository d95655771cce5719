// Walks by Next to step 10 of twenty six-variable and ten seven-variable functions drawn
// at random from a fixed seed, with and without don't-care rows, as DNFs and as CNFs: the
// page lists exactly the answers of mincard-cli.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, fileUrl, listedAnswers, open } from './browser';
import { cli } from './engine-harness';

const { page } = browserForTests();

// mulberry32: the same numbers from the same seed, everywhere.
function randomFrom(seed: number): () => number {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

interface Walk {
  vars: number;
  column: string;
  cnf: boolean;
}

// Of each count of variables, every second function with don't-care rows (about one row
// in seven), and every other pair a CNF.
function walks(): Walk[] {
  const next = randomFrom(38);
  const drawn: Walk[] = [];
  for (const [vars, count] of [
    [6, 20],
    [7, 10],
  ]) {
    for (let k = 0; k < count; ++k) {
      const dontCares = k % 2 === 1;
      let column = '';
      for (let row = 0; row < 1 << vars; ++row) {
        const x = next();
        column += dontCares && x < 0.15 ? '-' : x < 0.575 ? '1' : '0';
      }
      drawn.push({ vars, column, cnf: k % 4 >= 2 });
    }
  }
  return drawn;
}

describe('walks to step 10 of six and seven variables', () => {
  for (const { vars, column, cnf } of walks()) {
    const form = cnf ? 'cnf' : 'dnf';
    test(`${vars} variables, ${form}, ${column}`, async () => {
      await open(page, fileUrl(`?vars=${vars}&f=${column}&form=${form}&step=0&lang=en`));
      for (let step = 1; step <= 10; ++step) {
        await page.getByRole('button', { name: 'Next' }).click();
        await page.getByRole('heading', { name: `Step ${step} of 10` }).waitFor();
      }
      const expected = cli(['--column', column, '--form', form, '--time-limit', '0']).split('\n').slice(0, -1);
      assert.deepEqual(await listedAnswers(page), expected);
    });
  }
});

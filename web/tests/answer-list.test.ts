// The list of 200,000 answers: only those in sight are in the page, each tells a screen
// reader its place among all of them, and the keyboard goes through it and chooses as a
// click does.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, fileUrl, open } from './browser';
import { cli, loadEngine } from './engine-harness';
import { symmetric } from './functions';

const { page } = browserForTests();

describe('a list of 200,000 answers', () => {
  test('holds the answers in sight alone, each at its place; the keyboard goes through it and chooses', async () => {
    const session = new (await loadEngine()).PageSession();
    assert.equal(session.readFunction(symmetric(1, 2), 7, 7), null);
    session.goTo(10);
    const total = session.view().answerCount!;
    assert.equal(total, 200000);
    const answer = (k: number) => session.answerTexts(k, 1, false)[0];

    await open(page, fileUrl(`?vars=7&f=${symmetric(1, 2)}&step=10&lang=en`));
    const box = page.getByRole('listbox', { name: 'Answers' });
    // Each option in the page, after the answers in sight have come, is the answer of its
    // place, and says how many there are.
    const inPlace = async () => {
      await page.waitForSelector('#answers[aria-busy="false"]', { state: 'attached' });
      const shown = await box.getByRole('option').evaluateAll((options) =>
        options.map((o) => [Number(o.getAttribute('aria-posinset')), o.getAttribute('aria-setsize'), o.textContent]),
      );
      assert.ok(shown.length > 0 && shown.length < 100, `${shown.length} options in the page`);
      for (const [place, size, text] of shown) {
        assert.equal(size, String(total));
        assert.equal(text, answer((place as number) - 1), `answer ${place}`);
      }
      return shown.map(([place]) => place as number);
    };
    const active = () => box.getAttribute('aria-activedescendant');

    assert.ok((await inPlace()).includes(1));
    await box.focus();
    for (const [key, index] of [
      ['End', total - 1],
      ['ArrowUp', total - 2],
      ['Home', 0],
      ['ArrowDown', 1],
      ['ArrowDown', 2],
    ] as const) {
      await box.press(key);
      await page.waitForFunction((id) => document.getElementById('answers')!.getAttribute('aria-activedescendant') === id, `answer-${index}`);
      assert.ok((await inPlace()).includes(index + 1), `${key}: answer ${index + 1} in sight`);
    }
    await box.press('PageDown');
    const paged = Number((await active())!.slice('answer-'.length));
    assert.ok(paged > 5, `Page Down went on to answer ${paged + 1}`);
    await box.press('PageUp');
    await page.waitForFunction(() => document.getElementById('answers')!.getAttribute('aria-activedescendant') === 'answer-2');

    // Scrolled to the middle, the answers there come.
    await box.evaluate((e) => (e.scrollTop = 100000 * 24));
    await page.waitForSelector('#answers [aria-posinset="100001"]');
    await inPlace();

    // Enter chooses the answer the keyboard is on, and draws its frames; again, takes it back.
    await box.press('Enter');
    await page.waitForURL(/answer=3/);
    await page.waitForSelector('#answer-2[aria-selected="true"]');
    assert.ok((await page.locator('#card td.framed').count()) > 0, 'its conjunctions are framed');
    await box.press(' ');
    await page.waitForURL((url) => !url.search.includes('answer='));
    assert.equal(await page.locator('#answers [aria-selected="true"]').count(), 0);
    assert.equal(await page.locator('#card td.framed').count(), 0);
  });

  test('printed, a list of up to a thousand answers holds every one of them, in order', async () => {
    const column = '1010001000011000100001000011001000100001111111000011111001010110';
    const expected = cli(['--column', column]).split('\n').slice(0, -1);
    assert.equal(expected.length, 20);
    await open(page, fileUrl(`?vars=6&f=${column}&step=10&lang=en`));
    await page.waitForSelector('#answers[aria-busy="false"] [aria-posinset="1"]');
    const options = page.getByRole('listbox', { name: 'Answers' }).getByRole('option');
    const inSight = await options.count();
    assert.ok(inSight < expected.length, `${inSight} in sight`);
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    assert.deepEqual(await options.allTextContents(), expected);
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    assert.equal(await options.count(), inSight);
  });
});

// The page from the keyboard alone: Tab walks every control in the order they are read,
// each with its focus drawn plainly; and a function is entered, walked to its last step,
// an answer chosen and checked, a sheet made and a setting changed with keys only.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import type { Page } from 'playwright-core';

import { browserForTests, fileUrl, open } from './browser';

const { page } = browserForTests();

// What the focus is on: its id, or its tag, role and name.
const focusedName = (p: Page) =>
  p.evaluate(() => {
    const e = document.activeElement!;
    return e.id || `${e.tagName.toLowerCase()} ${e.getAttribute('role') ?? ''} ${e.getAttribute('aria-label') ?? e.textContent ?? ''}`.trim();
  });

// Presses Tab until the focus is where wanted; fails after a round of the page.
async function tabTo(p: Page, wanted: () => boolean) {
  for (let presses = 0; presses < 120; ++presses) {
    await p.keyboard.press('Tab');
    if (await p.evaluate(wanted)) return;
  }
  assert.fail(`Tab never reached it; the focus is on ${await focusedName(p)}`);
}

// The contrast of two colours as rgb(…) or rgba(…) strings, by the sRGB luminance.
function contrast(a: string, b: string): number {
  const luminance = (css: string) => {
    const [r, g, b] = css.match(/[\d.]+/g)!.slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

describe('the page from the keyboard alone', () => {
  for (const scheme of ['light', 'dark'] as const) {
    test(`${scheme}: Tab reaches every control once, in the order of the page, each with a plain focus`, async () => {
      await page.emulateMedia({ colorScheme: scheme });
      try {
        await open(page, fileUrl('?vars=3&f=m(0,2,5,7)%2Bd(1)&step=10&answer=1&lang=en'));
        // Every control a user can reach: shown, enabled, and in the tab order.
        const controls = await page.evaluate(() =>
          Array.from(document.querySelectorAll<HTMLElement>('a[href], button, input, select, textarea, [tabindex]'))
            .filter((e) => e.tabIndex >= 0 && !(e as HTMLButtonElement).disabled && e.getClientRects().length > 0)
            .filter((e) => getComputedStyle(e).visibility === 'visible')
            // Of a group of radio buttons only the checked one is a stop.
            .filter((e) => !(e instanceof HTMLInputElement && e.type === 'radio' && !e.checked))
            .map((e, k) => (e.dataset.stop = String(k))),
        );
        assert.ok(controls.length > 25, `${controls.length} controls`);
        await page.evaluate(() => (document.activeElement as HTMLElement | null)?.blur());
        const reached: number[] = [];
        const faults: string[] = [];
        for (let presses = 0; presses < controls.length + 5; ++presses) {
          await page.keyboard.press('Tab');
          const stop = await page.evaluate(() => {
            const e = document.activeElement as HTMLElement;
            if (!e || e === document.body) return null;
            // The focus as drawn: an outline at least 2 px wide that stands out from
            // the ground around it by 3:1.
            const style = getComputedStyle(e);
            let ground = 'rgba(0, 0, 0, 0)';
            for (let at: Element | null = e.parentElement; at && /rgba\(.*, 0\)$/.test(ground); at = at.parentElement) {
              ground = getComputedStyle(at).backgroundColor;
            }
            if (/rgba\(.*, 0\)$/.test(ground)) ground = getComputedStyle(document.documentElement).backgroundColor;
            return {
              stop: Number(e.dataset.stop ?? -1),
              name: e.id || e.tagName,
              outline: style.outlineStyle,
              width: parseFloat(style.outlineWidth),
              colour: style.outlineColor,
              ground,
            };
          });
          if (stop === null) break;
          if (reached.length > 0 && stop.stop === reached[0]) break;
          reached.push(stop.stop);
          if (stop.outline === 'none' || stop.width < 2) faults.push(`${stop.name}: outline ${stop.outline} ${stop.width}px`);
          else if (contrast(stop.colour, stop.ground) < 3) faults.push(`${stop.name}: outline ${stop.colour} on ${stop.ground}`);
        }
        assert.deepEqual(reached, controls.map((_, k) => k), 'every control once, in the order of the page');
        assert.deepEqual(faults, [], 'the focus is drawn plainly');
      } finally {
        await page.emulateMedia({ colorScheme: 'light' });
      }
    });
  }

  test('a function entered, walked, its answer chosen and checked, a sheet made and a setting changed, by keys', async () => {
    await open(page, fileUrl('?vars=4&lang=en'));
    await page.evaluate(() => (document.activeElement as HTMLElement | null)?.blur());
    await tabTo(page, () => document.activeElement!.id === 'variables');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('3');
    await page.keyboard.press('Tab');
    await page.waitForFunction(() => document.querySelectorAll('#truth tbody tr').length === 8);
    await tabTo(page, () => document.activeElement!.id === 'function');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('m(0,2,5,7)+d(1)');
    await page.keyboard.press('Enter');
    // A plus is the function's own sign in the page's address.
    await page.waitForFunction(() => location.search.includes('f=m(0,2,5,7)+d(1)&'));
    // The form's radio buttons: the arrows choose.
    await tabTo(page, () => (document.activeElement as HTMLInputElement).name === 'form');
    await page.keyboard.press('ArrowRight');
    await page.waitForFunction(() => new URLSearchParams(location.search).get('form') === 'cnf');
    await page.keyboard.press('ArrowLeft');
    await page.waitForFunction(() => new URLSearchParams(location.search).get('form') === 'dnf');
    // Next and Back by Enter and Space.
    await tabTo(page, () => document.activeElement!.id === 'next');
    for (let step = 1; step <= 10; ++step) {
      await page.keyboard.press(step % 2 ? 'Enter' : 'Space');
      await page.getByRole('heading', { name: `Step ${step} of 10` }).waitFor();
    }
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focusedName(page), 'back');
    await page.keyboard.press('Enter');
    await page.getByRole('heading', { name: 'Step 9 of 10' }).waitFor();
    await page.keyboard.press('Tab');
    await page.keyboard.press('Space');
    await page.getByRole('heading', { name: 'Step 10 of 10' }).waitFor();
    // An answer chosen from the list: its conjunctions framed on the card.
    await tabTo(page, () => document.getElementById('answers')!.contains(document.activeElement));
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => new URLSearchParams(location.search).get('answer') === '1');
    assert.ok((await page.locator('#card td.framed').count()) > 0, 'the chosen answer is framed on the card');
    // The check, by Enter in its box and by its button.
    await tabTo(page, () => document.activeElement!.id === 'your-answer');
    await page.keyboard.type('A v C');
    await page.keyboard.press('Enter');
    await page.locator('#verdict p', { hasText: /^differs / }).waitFor();
    await page.keyboard.press('Control+A');
    await page.keyboard.type('^A&^C v A&C');
    await page.keyboard.press('Tab');
    assert.equal(await focusedName(page), 'check');
    await page.keyboard.press('Space');
    await page.locator('#verdict p', { hasText: /^shortest 1$/ }).waitFor();
    // A setting: a figure of the first category taken away by Space, and the defaults
    // back by Enter.
    await tabTo(page, () => document.getElementById('settings')!.contains(document.activeElement) && (document.activeElement as HTMLInputElement).type === 'checkbox');
    const look = () => page.evaluate(() => getComputedStyle(document.querySelector('.legend .mark')!).backgroundImage);
    const before = await look();
    const ticked = await page.evaluate(() => (document.activeElement as HTMLInputElement).checked);
    await page.keyboard.press('Space');
    await page.waitForFunction((was) => getComputedStyle(document.querySelector('.legend .mark')!).backgroundImage !== was, before);
    assert.equal(await page.evaluate(() => (document.activeElement as HTMLInputElement).checked), !ticked);
    await tabTo(page, () => document.activeElement!.id === 'default-settings');
    await page.keyboard.press('Enter');
    await page.waitForFunction((was) => getComputedStyle(document.querySelector('.legend .mark')!).backgroundImage === was, before);
    // A sheet of four exercises by its controls.
    await tabTo(page, () => document.activeElement!.id === 'exercises');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('4');
    await page.keyboard.press('Tab');
    await page.keyboard.type('99');
    await tabTo(page, () => document.activeElement!.id === 'make-sheet');
    await page.keyboard.press('Enter');
    await page.locator('#sheet-key:not(:empty)').waitFor();
    assert.match((await page.locator('#sheet-problems').textContent())!, /^Exercise sheet: 4 functions of 3 variables, seed 99\n/);
    await tabTo(page, () => document.activeElement!.id === 'sheet-link');
  });
});

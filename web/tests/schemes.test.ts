// The page's dark scheme and reduced motion: in the dark every mark of the card, the legend
// and the map stays plain and apart from every other, as the pixels on the screen show;
// with less motion asked for, nothing on the page moves by itself.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import type { ElementHandle, Locator, Page } from 'playwright-core';

import { browserForTests, fileUrl, open } from './browser';

const { page } = browserForTests();

// A function whose last step has a cell of every category, row heads of six of them.
const everyMark = '?vars=4&f=m(0,2,3,5,7,8,10,13,15)%2Bd(1)&step=10&answer=1&lang=en';

type Rgb = [number, number, number];
const distance = (a: Rgb, b: Rgb) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);

interface Picture {
  width: number;
  height: number;
  data: Rgb[];
}

// The pixels of what the locator shows, as the screen has them.
async function pixels(p: Page, what: Locator | ElementHandle): Promise<Picture> {
  const png = (await what.screenshot({ animations: 'disabled', caret: 'hide' })).toString('base64');
  return p.evaluate(async (data) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d')!;
    context.drawImage(image, 0, 0);
    const bytes = context.getImageData(0, 0, image.width, image.height).data;
    const out: [number, number, number][] = [];
    for (let k = 0; k < bytes.length; k += 4) out.push([bytes[k], bytes[k + 1], bytes[k + 2]]);
    return { width: image.width, height: image.height, data: out };
  }, png);
}

// The share of the pixels of two pictures of one size that differ plainly in colour.
function apart(a: Picture, b: Picture): number {
  assert.deepEqual([a.width, a.height], [b.width, b.height]);
  return a.data.filter((pixel, k) => distance(pixel, b.data[k]) > 60).length / a.data.length;
}

// How an element looks with the mark of its state, and with none.
async function withAndWithout(p: Page, found: Locator): Promise<[Picture, Picture]> {
  const cell = (await found.elementHandle()) as ElementHandle<Element>;
  const marked = await pixels(p, cell);
  const state = (await cell.getAttribute('data-s'))!;
  await cell.evaluate((e) => e.setAttribute('data-s', '0'));
  const plain = await pixels(p, cell);
  await cell.evaluate((e, s) => e.setAttribute('data-s', s), state);
  return [marked, plain];
}

describe('the dark scheme', () => {
  test('every mark of the legend and the card stands out from its ground and differs from every other', async () => {
    await page.emulateMedia({ colorScheme: 'dark' });
    try {
      await open(page, fileUrl(everyMark));
      assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor), 'rgb(18, 18, 18)', 'the page is dark');
      const marks = page.locator('.legend .mark');
      const states = await marks.evaluateAll((all) => all.map((mark) => mark.getAttribute('data-s')!));
      assert.equal(states.length, 9);
      const faults: string[] = [];
      // Each mark drawn in one place, the first of the legend, so that their pictures
      // are of one size.
      const first = (await marks.first().elementHandle()) as ElementHandle<Element>;
      const legend: Picture[] = [];
      for (const state of states) {
        await first.evaluate((e, s) => e.setAttribute('data-s', s), state);
        legend.push(await pixels(page, first));
      }
      await first.evaluate((e, s) => e.setAttribute('data-s', s), states[0]);
      for (const [k, state] of states.entries()) {
        const [marked, plain] = await withAndWithout(page, marks.nth(k));
        if (apart(marked, plain) < 0.01) faults.push(`the legend's mark ${state} hardly shows`);
        // On the card: a cell of the category, and a row head where one has it.
        for (const cell of [page.locator(`#card td[data-s="${state}"]`).first(), page.locator(`#card tbody th[data-s="${state}"]`).first()]) {
          if ((await cell.count()) === 0) continue;
          await cell.scrollIntoViewIfNeeded();
          const [onCard, bare] = await withAndWithout(page, cell);
          if (apart(onCard, bare) < 0.01) faults.push(`mark ${state} hardly shows on ${await cell.evaluate((e) => e.tagName)} "${await cell.textContent()}"`);
        }
        for (const [j, other] of states.slice(0, k).entries()) {
          if (apart(legend[j], legend[k]) < 0.01) faults.push(`the marks ${other} and ${state} look alike`);
        }
      }
      assert.ok((await page.locator('#card td[data-s]:not([data-s="0"])').count()) > 0);
      assert.deepEqual(faults, []);
    } finally {
      await page.emulateMedia({ colorScheme: 'light' });
    }
  });

  test("the chosen answer's frames on the card show, each in a colour apart from the others", async () => {
    await page.emulateMedia({ colorScheme: 'dark' });
    try {
      await open(page, fileUrl(everyMark));
      const colours = await page.locator('#card td.framed').evaluateAll((cells) => [...new Set(cells.map((c) => (c as HTMLElement).style.getPropertyValue('--frame')))]);
      assert.ok(colours.length >= 2, `${colours.length} frame colours`);
      // Each colour framing one cell, so that the pictures differ by the frame alone.
      const cell = (await page.locator('#card td.framed').first().elementHandle()) as ElementHandle<Element>;
      const framed: Picture[] = [];
      for (const colour of colours) {
        await cell.evaluate((e, c) => (e as HTMLElement).style.setProperty('--frame', c), colour);
        framed.push(await pixels(page, cell));
      }
      await cell.evaluate((e) => e.classList.remove('framed'));
      const bare = await pixels(page, cell);
      const faults: string[] = [];
      for (const [k, picture] of framed.entries()) {
        if (apart(picture, bare) < 0.05) faults.push(`the frame in ${colours[k]} hardly shows`);
        for (const j of colours.keys()) if (j < k && apart(framed[j], picture) < 0.05) faults.push(`the frames in ${colours[j]} and ${colours[k]} look alike`);
      }
      assert.deepEqual(faults, []);
    } finally {
      await page.emulateMedia({ colorScheme: 'light' });
    }
  });

  test("the map's plain, struck and differing rows look apart, and each loop of the chosen answer shows", async () => {
    await page.emulateMedia({ colorScheme: 'dark' });
    try {
      await open(page, fileUrl(everyMark));
      await page.getByRole('textbox', { name: 'Your answer' }).fill('A&B v ^C');
      await page.getByRole('button', { name: 'Check' }).click();
      await page.locator('#map-pane g.cell.differs').first().waitFor();
      const fill = (selector: string) =>
        page.locator(selector).first().evaluate((rect) => {
          const [r, g, b] = getComputedStyle(rect).fill.match(/\d+/g)!.map(Number);
          return [r, g, b] as Rgb;
        });
      const grounds = {
        plain: await fill('#map-pane g.cell:not(.struck):not(.differs) > rect'),
        struck: await fill('#map-pane g.cell.struck:not(.differs) > rect'),
        differing: await fill('#map-pane g.cell.differs > rect'),
      };
      const names = Object.keys(grounds) as (keyof typeof grounds)[];
      for (const [k, a] of names.entries()) {
        for (const b of names.slice(k + 1)) {
          assert.ok(distance(grounds[a], grounds[b]) > 40, `${a} ${grounds[a]} and ${b} ${grounds[b]} rows look apart`);
        }
      }
      const map = page.locator('#map-pane svg');
      const loops = page.locator('#map-pane .loop');
      const count = await loops.count();
      assert.ok(count >= 2, `${count} loops`);
      const colours = new Set<string>();
      for (let k = 0; k < count; ++k) {
        colours.add((await loops.nth(k).getAttribute('stroke'))!);
        await loops.evaluateAll((all, shown) => all.forEach((loop, j) => ((loop as SVGElement).style.display = j === shown ? '' : 'none')), k);
        const one = await pixels(page, map);
        await loops.evaluateAll((all) => all.forEach((loop) => ((loop as SVGElement).style.display = 'none')));
        const none = await pixels(page, map);
        const changed = one.data.filter((pixel, j) => distance(pixel, none.data[j]) > 60).length;
        assert.ok(changed > 40, `loop ${k + 1} shows in ${changed} pixels`);
      }
      await loops.evaluateAll((all) => all.forEach((loop) => ((loop as SVGElement).style.display = '')));
      assert.equal(colours.size, count, 'each loop has a colour of its own');
    } finally {
      await page.emulateMedia({ colorScheme: 'light' });
    }
  });
});

describe('less motion', () => {
  test('with reduced motion asked for, nothing is animated, moves by a transition or scrolls smoothly', async () => {
    await page.emulateMedia({ reducedMotion: 'reduce' });
    try {
      for (const query of ['?vars=4&step=0&lang=en', everyMark, '?vars=5&f=858980599&step=7&lang=en']) {
        await open(page, fileUrl(query));
        const moving = await page.evaluate(() => {
          const out: string[] = [];
          const zero = (durations: string) => durations.split(',').every((d) => parseFloat(d) === 0);
          for (const element of document.querySelectorAll('*')) {
            for (const pseudo of [null, '::before', '::after', '::marker']) {
              const style = getComputedStyle(element, pseudo);
              const name = `${element.tagName.toLowerCase()}${element.id ? '#' + element.id : ''}${pseudo ?? ''}`;
              if (style.animationName !== 'none' && !zero(style.animationDuration)) out.push(`${name}: animation ${style.animationName}`);
              if (!zero(style.transitionDuration)) out.push(`${name}: transition ${style.transitionProperty} ${style.transitionDuration}`);
              if (pseudo === null && style.scrollBehavior === 'smooth') out.push(`${name}: smooth scrolling`);
            }
          }
          for (const animation of document.getAnimations()) out.push(`running: ${animation.constructor.name}`);
          return out;
        });
        assert.deepEqual(moving, [], query);
      }
    } finally {
      await page.emulateMedia({ reducedMotion: 'no-preference' });
    }
  });
});

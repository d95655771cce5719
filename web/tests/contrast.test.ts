// Every mark and text of the card, the legend and the map stands at least 4.5:1 from what
// it is drawn on, in both colour schemes, with the legend's own colours (the window's
// grey, red and fuchsia among them): each mark's stroke against its casing, each cell's
// text against its ground and the halo round its letters, each frame and loop against its
// casing, each letter of the map against its cell.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { casingFor, contrast } from '../src/contrast';
import { browserForTests, fileUrl, open } from './browser';
import { markStrokes } from './marks';

const { page } = browserForTests();
const least = 4.5;

// What the page shows of its colours, read in the browser.
interface Shown {
  marks: { state: string; image: string }[];
  cardImages: { state: string; image: string }[];
  texts: { cell: string; colour: string; ground: string; halo: string }[];
  frames: { frame: string; casing: string; shadow: string }[];
  loops: { loop: string; casing: string }[];
  mapTexts: { text: string; fill: string; ground: string }[];
}

function readShown(): Shown {
  const style = (element: Element) => getComputedStyle(element);
  const cells = Array.from(document.querySelectorAll<HTMLElement>('.card td, .card th'));
  const mapTexts: Shown['mapTexts'] = [];
  const svg = document.querySelector('#map-pane svg');
  const background = svg?.querySelector(':scope > rect')?.getAttribute('fill') ?? '';
  for (const text of Array.from(svg?.querySelectorAll('text') ?? [])) {
    const cell = text.parentElement?.querySelector(':scope > rect');
    const fill = text.getAttribute('fill') ?? text.closest('[fill]')?.getAttribute('fill') ?? '';
    mapTexts.push({ text: text.textContent ?? '', fill, ground: cell?.getAttribute('fill') ?? background });
  }
  return {
    marks: Array.from(document.querySelectorAll<HTMLElement>('.legend .mark'), (mark) => ({
      state: mark.dataset.s ?? '',
      image: style(mark).backgroundImage,
    })),
    cardImages: cells
      .filter((cell) => style(cell).backgroundImage !== 'none')
      .map((cell) => ({ state: cell.dataset.s ?? '', image: style(cell).backgroundImage })),
    texts: cells.map((cell) => ({
      cell: cell.getAttribute('aria-label') ?? cell.textContent ?? '',
      colour: style(cell).color,
      ground: style(cell).backgroundColor,
      halo: style(cell).textShadow,
    })),
    frames: cells
      .filter((cell) => cell.classList.contains('framed'))
      .map((cell) => ({
        frame: style(cell).getPropertyValue('--frame').trim(),
        casing: style(cell).getPropertyValue('--casing').trim(),
        shadow: style(cell).boxShadow,
      })),
    loops: Array.from(document.querySelectorAll('#map-pane g.loop'), (loop) => ({
      loop: loop.getAttribute('stroke') ?? '',
      casing: loop.previousElementSibling?.matches('g.casing') ? loop.previousElementSibling.getAttribute('stroke') ?? '' : '',
    })),
    mapTexts,
  };
}

// The colours of a computed text-shadow or box-shadow list.
const shadowColours = (shadows: string) => shadows.match(/rgba?\([^)]*\)/g) ?? [];
const same = (a: string, b: string) => contrast(a, b) === 1;

describe('contrast of at least 4.5:1', () => {
  for (const scheme of ['light', 'dark'] as const) {
    test(`${scheme}: the legend's marks, the card's texts and frames, the map's loops and letters`, async () => {
      await page.emulateMedia({ colorScheme: scheme });
      const seenColours = new Set<string>();
      for (const step of ['7', '10&answer=1']) {
        await open(page, fileUrl(`?vars=4&f=m(0,2,3,5,7,8,10,13,15)%2Bd(1)&step=${step}&lang=en`));
        const shown = await page.evaluate(readShown);

        // Every category's mark: its stroke on a casing twice as wide; the card's cells
        // draw the same pictures as the legend.
        assert.equal(shown.marks.length, 9, 'the legend shows the nine categories');
        const pictures = new Map<string, string>();
        for (const { state, image } of shown.marks) {
          const [casing, mark] = markStrokes(image);
          assert.ok(casing && mark, `category ${state} has a mark on a casing: ${image.slice(0, 80)}`);
          assert.equal(casing.width, 2 * mark.width);
          const ratio = contrast(mark.colour, casing.colour);
          assert.ok(ratio >= least, `category ${state}: ${mark.colour} on ${casing.colour} is ${ratio.toFixed(2)}:1`);
          seenColours.add(mark.colour);
          pictures.set(state, image);
        }
        assert.ok(shown.cardImages.length > 0, 'the card shows marks');
        for (const { state, image } of shown.cardImages) assert.equal(image, pictures.get(state), `a cell of category ${state}`);

        // Every cell's text on its ground, with a halo of its ground round the letters.
        assert.equal(shown.texts.length, 17 * 16, 'the card of four variables and its headers');
        for (const { cell, colour, ground, halo } of shown.texts) {
          const ratio = contrast(colour, ground);
          assert.ok(ratio >= least, `${cell}: ${colour} on ${ground} is ${ratio.toFixed(2)}:1`);
          const rings = shadowColours(halo);
          assert.equal(rings.length, 4, `${cell}: the halo ${halo}`);
          for (const ring of rings) assert.ok(same(ring, ground), `${cell}: the halo ${ring} on ${ground}`);
        }

        // The chosen answer's frames and the map's loops, each on its casing.
        if (step.includes('answer')) assert.ok(shown.frames.length > 0, 'the answer is framed');
        for (const { frame, casing, shadow } of shown.frames) {
          const ratio = contrast(frame, casing);
          assert.ok(ratio >= least, `the frame ${frame} on ${casing} is ${ratio.toFixed(2)}:1`);
          assert.ok(shadowColours(shadow).some((c) => same(c, casing)), `the frame's casing is drawn: ${shadow}`);
        }
        assert.ok(shown.loops.length > 0, 'the map draws loops');
        for (const { loop, casing } of shown.loops) {
          assert.ok(casing !== '', `the loop ${loop} has a casing`);
          const ratio = contrast(loop, casing);
          assert.ok(ratio >= least, `the loop ${loop} on ${casing} is ${ratio.toFixed(2)}:1`);
        }

        // Every letter and number of the map on its cell or on the map's ground.
        assert.ok(shown.mapTexts.length > 16 * 2);
        for (const { text, fill, ground } of shown.mapTexts) {
          const ratio = contrast(fill, ground);
          assert.ok(ratio >= least, `the map's ${JSON.stringify(text)}: ${fill} on ${ground} is ${ratio.toFixed(2)}:1`);
        }
      }
      // The legend keeps its own colours, the window's: the casing does the work.
      for (const colour of ['#969696', '#ff0000', '#0000ff', '#ff00ff']) assert.ok(seenColours.has(colour), colour);
      await page.emulateMedia({ colorScheme: 'light' });
    });
  }

  test('a casing stands at least 4.58:1 from any colour', () => {
    for (let grey = 0; grey < 256; ++grey) {
      const colour = '#' + grey.toString(16).padStart(2, '0').repeat(3);
      assert.ok(contrast(colour, casingFor(colour)) >= 4.58, colour);
    }
    for (const colour of ['#ff0000', '#00ff00', '#0000ff', '#ffff00', '#ff00ff', '#00ffff', '#bcbd22', '#17becf']) {
      assert.ok(contrast(colour, casingFor(colour)) >= 4.58, colour);
    }
    assert.equal(contrast('#000000', '#ffffff'), 21);
    assert.equal(contrast('#969696', '#ffffff').toFixed(2), '2.96');
  });
});

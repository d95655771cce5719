// "Print the card" in the real page, printed to Chromium's own PDF at the page sizes the
// page asks for: the whole card on the pages (every column's and every row's heading,
// however wide the card), its marks in their colours and their casing, and none of the
// page's controls.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, fileUrl, open } from './browser';
import { markStrokes } from './marks';
import { pdfPages, pdfStrokes } from './pdf-text';

const { page } = browserForTests();

// What the page shows that the printout must hold, and what it must not.
interface Printable {
  headings: string[];
  markColours: string[];
  controls: string[];
}

function readPrintable(): Printable {
  const table = document.querySelector<HTMLTableElement>('#card-box:not(.standby) #card') ?? document.querySelector('#truth')!;
  const text = (element: Element) => (element.textContent ?? '').trim();
  const states = new Set(Array.from(table.querySelectorAll<HTMLElement>('td[data-s], th[data-s]'), (cell) => cell.dataset.s));
  const printedParts = '#step, #card-pane, .legend, #map-pane, #answers';
  const printedTexts = Array.from(document.querySelectorAll(printedParts), text);
  const marks = Array.from(document.querySelectorAll<HTMLElement>('.legend .mark')).filter((mark) => states.has(mark.dataset.s));
  return {
    headings: Array.from(table.querySelectorAll('thead th, tbody th'), text).filter((heading) => heading.length > 0),
    markColours: marks.map((mark) => getComputedStyle(mark).backgroundImage),
    // The names of the buttons and fields, but those of the printed parts (the truth
    // table's values, the answers) and those that a printed part says as well (a field
    // named as a category of the legend).
    controls: Array.from(document.querySelectorAll('button, label, legend'))
      .filter((control) => !control.closest(printedParts))
      .map(text)
      .filter((name) => name.length > 0 && !printedTexts.some((printed) => printed.includes(name))),
  };
}

describe('Print the card', () => {
  const cases = [
    { name: 'the truth table of four variables', query: 'vars=4&f=m(1,2,5,7,11,13)&step=0', pages: 1 },
    { name: 'three variables at step 3', query: 'vars=3&f=m(0,2,5)&step=3', pages: 1 },
    { name: 'five variables with an answer chosen', query: 'vars=5&f=m(0,2,3,5,7,8,10,13,15,17,20,31)&step=10&answer=1', pages: 2 },
    { name: 'six variables at step 7', query: 'vars=6&f=m(0,1,5,9,12,18,22,33,40,47,50,61)&step=7', pages: 4 },
  ];
  for (const c of cases) {
    test(`${c.name}: the whole card with its marks, and no control`, async () => {
      await open(page, fileUrl(`?${c.query}&lang=en`));
      await page.evaluate(() => {
        const shown = window as unknown as { printed: number };
        shown.printed = 0;
        window.print = () => void ++shown.printed;
      });
      await page.getByRole('button', { name: 'Print the card', exact: true }).click();
      assert.equal(await page.evaluate(() => (window as unknown as { printed: number }).printed), 1, 'the browser is asked to print');
      const shown = await page.evaluate(readPrintable);
      const pdf = await page.pdf({ preferCSSPageSize: true });

      const pages = pdfPages(pdf);
      assert.ok(pages.length >= 1 && pages.length <= c.pages, `${pages.length} pages`);
      const runs = new Set(pages.flat());
      assert.ok(shown.headings.length > 0);
      const missing = shown.headings.filter((heading) => !runs.has(heading));
      assert.deepEqual(missing, [], 'every heading of the card is printed, none cut off');
      const printed = [...runs];
      const controls = shown.controls.filter((name) => printed.some((run) => run.includes(name)));
      assert.deepEqual(controls, [], 'no control of the page is printed');

      // The marks are backgrounds, which a printout leaves out unless the page asks.
      const strokes = pdfStrokes(pdf);
      if (c.query.includes('step=0')) assert.equal(shown.markColours.length, 0);
      else assert.ok(shown.markColours.length > 0, 'the card has marks');
      for (const image of shown.markColours) {
        for (const { colour } of markStrokes(image)) assert.ok(strokes.has(colour), `a mark's stroke ${colour} is printed`);
      }
    });
  }
});

// What leaves the page: the answers copied, the card and the map as pictures, printing.
import { mapColours } from './legend-control';
import { mapSvg } from './map';
import { page } from './page-state';
import { cardSvg, download, pngOf } from './pictures';
import { caption } from './texts';
import { element, ui } from './ui';
import { callTool } from './worker-link';

let copiedTimer = 0;

// The answers as the list shows them, one a line, or as the window copies them in LaTeX.
export async function copyAnswers(latex: boolean) {
  if (!page.view?.answerCount) return;
  window.clearTimeout(copiedTimer);
  ui.copied.textContent = '';
  const call = latex ? ({ tool: 'answersLatex' } as const) : ({ tool: 'answersText', lang: page.state.lang } as const);
  const text = (await callTool(call)) as string;
  await navigator.clipboard.writeText(text);
  ui.copied.textContent = caption('copied', page.state.lang);
  copiedTimer = window.setTimeout(() => (ui.copied.textContent = ''), 2000);
}

// The card, or the map, as it is drawn now, as a file.
export async function savePicture(what: 'card' | 'map', png: boolean) {
  const view = page.view;
  if (!view) return;
  const svg =
    what === 'card'
      ? cardSvg(view.step > 0 ? element<HTMLTableElement>('card') : element<HTMLTableElement>('truth'), page.legends)
      : view.map && mapSvg(view.map, view.values, view.vars, page.state.lang, mapColours());
  if (!svg) return;
  const name = `mincard-${what}.${png ? 'png' : 'svg'}`;
  download(png ? await pngOf(svg) : new Blob([svg], { type: 'image/svg+xml' }), name);
}

export function print(what: 'card' | 'sheet') {
  document.body.classList.toggle('print-card', what === 'card');
  fitCardToPage();
  window.print();
}

// The widest that a printed card may be, in CSS pixels: across a landscape page of A4 or
// Letter, whichever is narrower, within margins of a centimetre.
const printableWidth = ((279.4 - 2 * 10) / 25.4) * 96;

// The card, or the truth table, scaled down to fit a printed page across, so that no
// column is cut off at the page's edge: before Print the card and the browser's own print.
export function fitCardToPage() {
  const widest = Math.max(...['truth', 'card'].map((id) => element(id).scrollWidth));
  const fit = widest > printableWidth ? printableWidth / widest : 1;
  document.body.style.setProperty('--print-fit', fit.toFixed(4));
}

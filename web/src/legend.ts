// The legend's marks as the card draws them: each category's figures, in its colour on a
// casing that contrasts with it, as a picture behind its cells.
import { casingFor } from './contrast';
import type { Language, LegendEntry } from './protocol';

// A colour 0xRRGGBB as CSS writes it.
export function rgbColour(rgb: number): string {
  return '#' + rgb.toString(16).padStart(6, '0');
}

// A colour of the legend, 0xBBGGRR as the settings file holds it, as CSS writes it.
export function cssColour(bgr: number): string {
  return rgbColour(((bgr & 0xff) << 16) | (bgr & 0xff00) | ((bgr >> 16) & 0xff));
}

// The figures of a set (bit 0 line, 1 double line, 2 slash, 3 backslash, 4 circle) in a
// 100 × 100 box that the cell stretches: each a line two pixels wide, with a pixel of its
// casing on either side.
export function figuresSvg(figures: number, colour: string): string {
  const shapes: string[] = [];
  const line = (x1: number, y1: number, x2: number, y2: number) =>
    shapes.push(`<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}"/>`);
  if (figures & 1) line(0, 50, 100, 50);
  if (figures & 2) {
    line(0, 42, 100, 42);
    line(0, 58, 100, 58);
  }
  if (figures & 4) line(4, 96, 96, 4);
  if (figures & 8) line(4, 4, 96, 96);
  if (figures & 16) shapes.push('<ellipse cx="50" cy="50" rx="46" ry="44" fill="none"/>');
  const stroke = (paint: string, width: number) =>
    `<g stroke="${paint}" stroke-width="${width}" vector-effect="non-scaling-stroke">${shapes.join('')}</g>`;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" preserveAspectRatio="none">` +
    (shapes.length > 0 ? stroke(casingFor(colour), 4) + stroke(colour, 2) : '') +
    `</svg>`
  );
}

// A style sheet that gives each cell state its marks, on the card and in the legend:
// [data-s="k"].
export function legendStyle(legends: LegendEntry[]): string {
  return legends
    .map(({ state, color, figures }) => {
      const svg = encodeURIComponent(figuresSvg(figures, cssColour(color)));
      const cells = ['.card td', '.card th', '.legend .mark'].map((cell) => `${cell}[data-s="${state}"]`);
      return `${cells.join(',')}{background-image:url("data:image/svg+xml,${svg}")}`;
    })
    .join('\n');
}

// The legend: each category's marks beside its caption on the form's card.
export function showLegend(list: HTMLElement, legends: LegendEntry[], cnf: boolean, lang: Language) {
  list.replaceChildren(
    ...legends.map((entry) => {
      const item = document.createElement('li');
      const mark = document.createElement('span');
      mark.className = 'mark';
      mark.dataset.s = String(entry.state);
      item.append(mark, (cnf ? entry.cnf : entry.dnf)[lang]);
      return item;
    }),
  );
}

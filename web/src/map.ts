// The map beside the card, drawn as the window draws it from the engine's view: its
// labels, each row's value in its cell (struck rows greyed, rows where a student's answer
// differs tinted), and the loops, each level further in, open where they go on across
// an edge. Everything it places comes from the view; this file only measures and draws.
import { casingFor } from './contrast';
import { rgbColour } from './legend';
import type { Language, MapLoop, MapView } from './protocol';
import { caption } from './texts';
import { rowBits, valueSign } from './card';

export const mapCell = 32;
const loopWidth = 3;
const loopInset = 3;
const loopStep = 4;
const loopLevels = 4;
const margin = 4;
const labelWidth = 44;
const labelHeight = 20;
const titleHeight = 20;
const gap = 16;

export interface MapGeometry {
  width: number;
  height: number;
  // The top left corner of a map's cells.
  origin(map: number): { x: number; y: number };
}

export function mapGeometry(map: MapView): MapGeometry {
  const title = map.maps > 1 ? titleHeight : 0;
  const oneWidth = labelWidth + map.columns * mapCell;
  const oneHeight = title + labelHeight + map.rows * mapCell;
  return {
    width: 2 * margin + map.mapColumns * oneWidth + (map.mapColumns - 1) * gap + 1,
    height: 2 * margin + map.mapRows * oneHeight + (map.mapRows - 1) * gap + 1,
    origin: (k) => ({
      x: margin + (k % map.mapColumns) * (oneWidth + gap) + labelWidth,
      y: margin + Math.floor(k / map.mapColumns) * (oneHeight + gap) + title + labelHeight,
    }),
  };
}

// How far in a loop of the level stands: each level a step further, the steps smaller
// where the cells are small, so that the innermost keeps room inside one cell.
function inset(level: number): number {
  const room = Math.floor((mapCell - 1) / 2) - loopInset - loopWidth;
  const step = Math.min(loopStep, Math.max(0, Math.floor(room / (loopLevels - 1))));
  return loopInset + level * step;
}

const escapes: Record<string, string> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
const escape = (text: string) => text.replace(/[&<>"]/g, (c) => escapes[c]);

// The colours the map draws with, from the page's scheme.
export interface MapColours {
  unique: string; // the unique conjunctions' category, for loops before an answer is chosen
  text: string;
  greyedText: string;
  cell: string;
  greyed: string;
  differing: string;
  line: string;
  background: string;
}

function loopSvg(map: MapView, loop: MapLoop, index: number, geometry: MapGeometry, colours: MapColours): string {
  const colour = loop.colour < 0 ? colours.unique : rgbColour(loop.colour);
  const dash = loop.solid ? '' : ' stroke-dasharray="5 3"';
  const i = inset(loop.level);
  const half = loopWidth / 2;
  let blocks = '';
  let lines = '';
  for (const piece of loop.pieces) {
    const o = geometry.origin(piece.map);
    const x0 = o.x + piece.left * mapCell;
    const y0 = o.y + piece.top * mapCell;
    const x1 = o.x + piece.right * mapCell;
    const y1 = o.y + piece.bottom * mapCell;
    // An open side reaches the edge, a closed one stands inset; the lines run along the
    // middle of their bands.
    const left = piece.openLeft ? x0 : x0 + i + half;
    const top = piece.openTop ? y0 : y0 + i + half;
    const right = piece.openRight ? x1 : x1 - i - half;
    const bottom = piece.openBottom ? y1 : y1 - i - half;
    blocks += `<rect class="block" x="${x0}" y="${y0}" width="${x1 - x0}" height="${y1 - y0}" stroke="none"/>`;
    const line = (ax: number, ay: number, bx: number, by: number) =>
      (lines += `<line x1="${ax}" y1="${ay}" x2="${bx}" y2="${by}"/>`);
    if (!piece.openTop) line(left, top, right, top);
    if (!piece.openBottom) line(left, bottom, right, bottom);
    if (!piece.openLeft) line(left, top, left, bottom);
    if (!piece.openRight) line(right, top, right, bottom);
  }
  // A band across the gap, beside the others on the same cells.
  const offset = loop.level * loopWidth * 2;
  for (const link of loop.links) {
    const from = geometry.origin(link.from);
    const to = geometry.origin(link.to);
    const p = link.piece;
    if (link.sideBySide) {
      const y = from.y + ((p.top + p.bottom) / 2) * mapCell + offset;
      lines += `<line class="link" x1="${from.x + map.columns * mapCell}" y1="${y}" x2="${to.x}" y2="${y}"/>`;
    } else {
      const x = from.x + ((p.left + p.right) / 2) * mapCell + offset;
      lines += `<line class="link" x1="${x}" y1="${from.y + map.rows * mapCell}" x2="${x}" y2="${to.y}"/>`;
    }
  }
  // The loop's lines on a solid casing a pixel wider on either side, which keeps any
  // colour apart from the cells and loops beneath.
  return (
    `<g class="casing" stroke="${casingFor(colour)}" stroke-width="${loopWidth + 2}" fill="none">${lines}</g>` +
    `<g class="loop" data-loop="${index}" data-mask="${loop.mask}" data-row="${loop.row}" stroke="${colour}" stroke-width="${loopWidth}" fill="none"${dash}>${blocks}${lines}</g>`
  );
}

// The whole map as an SVG document of its own, fit to save as a file.
export function mapSvg(map: MapView, values: Uint8Array, vars: number, lang: Language, colours: MapColours): string {
  const g = mapGeometry(map);
  const font = 'font-family="DejaVu Sans, sans-serif"';
  let out =
    `<svg xmlns="http://www.w3.org/2000/svg" width="${g.width}" height="${g.height}" viewBox="0 0 ${g.width} ${g.height}" ${font}>` +
    `<rect width="100%" height="100%" fill="${colours.background}"/>`;
  const text = (x: number, y: number, content: string, extra = '') =>
    (out += `<text x="${x}" y="${y}" text-anchor="middle" dominant-baseline="central"${extra}>${escape(content)}</text>`);
  out += `<g fill="${colours.text}" font-size="12">`;
  for (let k = 0; k < map.maps; ++k) {
    const o = g.origin(k);
    if (map.titles.length > 0) text(o.x + (map.columns * mapCell) / 2, o.y - labelHeight - titleHeight / 2, map.titles[k]);
    text(o.x - labelWidth / 2, o.y - labelHeight / 2, map.corner);
    map.rowValues.forEach((value, row) => text(o.x - labelWidth / 2, o.y + (row + 0.5) * mapCell, value));
    map.columnValues.forEach((value, column) => text(o.x + (column + 0.5) * mapCell, o.y - labelHeight / 2, value));
  }
  out += '</g>';
  for (let row = 0; row < map.struck.length; ++row) {
    const o = g.origin(map.cells[3 * row]);
    const x = o.x + map.cells[3 * row + 2] * mapCell;
    const y = o.y + map.cells[3 * row + 1] * mapCell;
    const struck = map.struck[row];
    const fill = map.differing[row] ? colours.differing : struck ? colours.greyed : colours.cell;
    const sign = valueSign(values[row]);
    const classes = ['cell', struck ? 'struck' : '', map.differing[row] ? 'differs' : ''].filter(Boolean).join(' ');
    out +=
      `<g class="${classes}" data-row="${row}"><title>${escape(caption('mapCell', lang, row, rowBits(row, vars), sign))}</title>` +
      `<rect x="${x}" y="${y}" width="${mapCell}" height="${mapCell}" fill="${fill}" stroke="${colours.line}"/>`;
    text(x + mapCell / 2, y + mapCell / 2, sign, ` font-weight="bold" font-size="13" fill="${struck ? colours.greyedText : colours.text}"`);
    out += `<text x="${x + mapCell - 3}" y="${y + mapCell - 3}" text-anchor="end" font-size="7" fill="${colours.greyedText}">${row}</text></g>`;
  }
  map.loops.forEach((loop, k) => (out += loopSvg(map, loop, k, g, colours)));
  return out + '</svg>';
}

export interface MapCallbacks {
  // A click on a cell at step 0.
  cycleRow(row: number): void;
  // The row under the pointer, or -1 when it leaves the map.
  hoverRow(row: number): void;
}

// The map in its pane: drawn again for each view; a click on a cell at step 0 cycles
// its row, and the pointer over a cell names the row and marks it on the card.
export class MapPane {
  private step = 0;
  private drawn = '';

  constructor(
    private readonly pane: HTMLElement,
    callbacks: MapCallbacks,
  ) {
    const rowAt = (event: Event) => {
      const cell = (event.target as Element).closest?.('[data-row].cell');
      return cell ? Number(cell.getAttribute('data-row')) : -1;
    };
    pane.addEventListener('click', (event) => {
      const row = rowAt(event);
      if (row >= 0 && this.step === 0) callbacks.cycleRow(row);
    });
    pane.addEventListener('pointerover', (event) => callbacks.hoverRow(rowAt(event)));
    pane.addEventListener('pointerleave', () => callbacks.hoverRow(-1));
  }

  show(map: MapView | null, values: Uint8Array, vars: number, step: number, lang: Language, colours: MapColours) {
    this.step = step;
    this.pane.hidden = map === null;
    if (map === null) return;
    // Drawn again only when it changed: most steps change nothing on the map. The time it
    // takes is measured for the page's figures.
    const begin = performance.now();
    const svg = mapSvg(map, values, vars, lang, colours);
    if (svg === this.drawn) return;
    this.drawn = svg;
    // The pane takes the map's size itself, so that drawing the map again lays out the
    // map alone, not the card beside it.
    const { width, height } = mapGeometry(map);
    this.pane.style.width = `${width}px`;
    this.pane.style.height = `${height}px`;
    this.pane.innerHTML = svg;
    this.pane.setAttribute('aria-label', caption('map', lang));
    performance.measure('mincard-map', { start: begin });
  }
}

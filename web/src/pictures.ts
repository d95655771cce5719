// The card and the map out of the page: as SVG files, as PNG pictures drawn from them,
// and the download that saves either.
import { cssColour, figuresSvg } from './legend';
import type { LegendEntry } from './protocol';

const cellHeight = 22;
const charWidth = 9;
const font = 'font-family="DejaVu Sans Mono, monospace" font-size="13"';

const escapes: Record<string, string> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
const escape = (text: string) => text.replace(/[&<>"]/g, (c) => escapes[c]);

// The card as the page shows it: its column heads, each row's head and cells with their
// letters, each marked cell with its category's figures, and the chosen answer's frames.
export function cardSvg(card: HTMLTableElement, legends: readonly LegendEntry[]): string {
  const rows = Array.from(card.rows);
  const widths = Array.from(rows[0].cells, (cell) => (cell.textContent!.length + 2) * charWidth);
  widths[0] = Math.max(widths[0], ...rows.map((row) => (row.cells[0].textContent!.length + 2) * charWidth));
  const lefts = widths.map((_, k) => widths.slice(0, k).reduce((a, b) => a + b, 0));
  const width = lefts[lefts.length - 1] + widths[widths.length - 1];
  const height = rows.length * cellHeight;
  const looks = new Map(legends.map((entry) => [String(entry.state), entry]));
  let out =
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width + 2}" height="${height + 2}" viewBox="-1 -1 ${width + 2} ${height + 2}" ${font}>` +
    `<rect x="-1" y="-1" width="${width + 2}" height="${height + 2}" fill="#ffffff"/>`;
  rows.forEach((row, r) => {
    const y = r * cellHeight;
    Array.from(row.cells).forEach((cell, c) => {
      const x = lefts[c];
      const w = widths[c];
      const head = cell.tagName === 'TH';
      out += `<rect x="${x}" y="${y}" width="${w}" height="${cellHeight}" fill="${head ? '#f3f3f3' : '#ffffff'}" stroke="#bbbbbb"/>`;
      const look = looks.get(cell.getAttribute('data-s') ?? '');
      if (look) {
        const figures = figuresSvg(look.figures, cssColour(look.color)).replace('<svg ', `<svg x="${x}" y="${y}" width="${w}" height="${cellHeight}" `);
        out += figures;
      }
      const frame = cell.classList.contains('framed') ? cell.style.getPropertyValue('--frame') : '';
      if (frame && !head) {
        const dash = cell.classList.contains('dashed') ? ' stroke-dasharray="4 3"' : '';
        out += `<rect class="frame" x="${x + 2}" y="${y + 2}" width="${w - 4}" height="${cellHeight - 4}" fill="none" stroke="${frame}" stroke-width="2"${dash}/>`;
      }
      out += `<text x="${x + w / 2}" y="${y + cellHeight / 2}" text-anchor="middle" dominant-baseline="central" fill="#111111">${escape(cell.textContent!)}</text>`;
    });
  });
  return out + '</svg>';
}

// The SVG drawn into a PNG picture of the same size.
export async function pngOf(svg: string): Promise<Blob> {
  const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    canvas.getContext('2d')!.drawImage(image, 0, 0);
    return await new Promise<Blob>((resolve, reject) =>
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no picture'))), 'image/png'),
    );
  } finally {
    URL.revokeObjectURL(url);
  }
}

// Offers the contents as a file of the name, as a download.
export function download(contents: Blob, name: string) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(contents);
  link.download = name;
  link.click();
  window.setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

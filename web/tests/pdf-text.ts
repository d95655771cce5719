// What a PDF that Chromium printed shows, page by page, as far as a test needs it: its
// compressed streams inflated, each font's glyphs read back through the font's ToUnicode
// map, the text shown on each page in the order it is drawn, and the colours its lines
// are stroked in. Chromium writes each run as glyph numbers in hex (<0036> Tj, or
// [<0036> 4 <0057>] TJ) and each stroke colour as "r g b RG"; nothing else of the format
// is read.
import zlib from 'node:zlib';

interface PdfObject {
  dict: string;
  stream?: Buffer;
}

function objects(pdf: Buffer): Map<number, PdfObject> {
  const text = pdf.toString('latin1');
  const found = new Map<number, PdfObject>();
  const start = /(\d+) 0 obj\b/g;
  for (let m = start.exec(text); m; m = start.exec(text)) {
    const end = text.indexOf('endobj', m.index);
    const body = text.slice(m.index + m[0].length, end);
    const streamAt = body.indexOf('stream');
    if (streamAt < 0) {
      found.set(Number(m[1]), { dict: body });
      continue;
    }
    const dict = body.slice(0, streamAt);
    let from = m.index + m[0].length + streamAt + 'stream'.length;
    if (text[from] === '\r') ++from;
    if (text[from] === '\n') ++from;
    const to = text.indexOf('endstream', from);
    let stream = pdf.subarray(from, to);
    if (/\/FlateDecode/.test(dict)) stream = zlib.inflateSync(stream);
    found.set(Number(m[1]), { dict, stream });
  }
  return found;
}

const reference = (dict: string, key: string) => Number(new RegExp(`/${key}\\s+(\\d+) 0 R`).exec(dict)?.[1] ?? NaN);

// A ToUnicode map: glyph number to text.
function unicodeMap(cmap: string): Map<number, string> {
  const map = new Map<number, string>();
  const text = (hex: string) => String.fromCodePoint(...(hex.match(/.{4}/g) ?? []).map((u) => parseInt(u, 16)));
  for (const block of cmap.matchAll(/beginbfchar([\s\S]*?)endbfchar/g)) {
    for (const [, glyph, unicode] of block[1].matchAll(/<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>/g)) {
      map.set(parseInt(glyph, 16), text(unicode));
    }
  }
  for (const block of cmap.matchAll(/beginbfrange([\s\S]*?)endbfrange/g)) {
    for (const [, first, last, unicode] of block[1].matchAll(/<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>/g)) {
      for (let glyph = parseInt(first, 16), code = parseInt(unicode, 16); glyph <= parseInt(last, 16); ++glyph, ++code) {
        map.set(glyph, String.fromCodePoint(code));
      }
    }
  }
  return map;
}

// Each page's text: its runs in drawing order, a run being what one BT … ET draws.
export function pdfPages(pdf: Buffer): string[][] {
  const all = objects(pdf);
  const pages: string[][] = [];
  const tree = [...all.values()].find((o) => /\/Type\s*\/Pages\b/.test(o.dict))?.dict ?? '';
  const kids = Array.from(/\/Kids\s*\[([^\]]*)\]/.exec(tree)?.[1].matchAll(/(\d+) 0 R/g) ?? [], (m) => all.get(Number(m[1]))!);
  for (const page of kids) {
    const resources = /\/Resources\s*<<([\s\S]*)>>/.exec(page.dict)?.[1] ?? all.get(reference(page.dict, 'Resources'))?.dict ?? '';
    const fontDict = /\/Font\s*<<([\s\S]*?)>>/.exec(resources)?.[1] ?? all.get(reference(resources, 'Font'))?.dict ?? '';
    const fonts = new Map<string, Map<number, string>>();
    for (const [, name, id] of fontDict.matchAll(/\/(\w+)\s+(\d+) 0 R/g)) {
      const cmap = all.get(reference(all.get(Number(id))?.dict ?? '', 'ToUnicode'))?.stream;
      fonts.set(name, cmap ? unicodeMap(cmap.toString('latin1')) : new Map());
    }
    const contents = /\/Contents\s*\[([^\]]*)\]/.exec(page.dict)?.[1] ?? String(reference(page.dict, 'Contents')) + ' 0 R';
    const runs: string[] = [];
    for (const [, id] of contents.matchAll(/(\d+) 0 R/g)) {
      const content = all.get(Number(id))?.stream?.toString('latin1') ?? '';
      for (const [, body] of content.matchAll(/\bBT\b([\s\S]*?)\bET\b/g)) {
        let glyphs = new Map<number, string>();
        let run = '';
        for (const [, font, hex] of body.matchAll(/\/(\w+)\s+[\d.]+\s+Tf|<([0-9A-Fa-f]+)>/g)) {
          if (font) {
            glyphs = fonts.get(font) ?? new Map();
            continue;
          }
          for (const glyph of hex.match(/.{4}/g) ?? []) run += glyphs.get(parseInt(glyph, 16)) ?? '\uFFFD';
        }
        runs.push(run);
      }
    }
    pages.push(runs);
  }
  return pages;
}

// The colours that lines are stroked in anywhere in the document, pictures drawn into
// it included, as #rrggbb.
export function pdfStrokes(pdf: Buffer): Set<string> {
  const strokes = new Set<string>();
  const byte = (part: string) => Math.round(Number(part) * 255).toString(16).padStart(2, '0');
  for (const { stream } of objects(pdf).values()) {
    const content = stream?.toString('latin1') ?? '';
    for (const [, r, g, b] of content.matchAll(/([\d.]+) ([\d.]+) ([\d.]+) RG\b/g)) strokes.add('#' + byte(r) + byte(g) + byte(b));
  }
  return strokes;
}

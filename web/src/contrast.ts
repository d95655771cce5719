// Contrast as the accessibility guidelines measure it, from 1:1 to 21:1, and the edge that
// keeps a coloured stroke apart from whatever it is drawn over: the legend's colours are
// the user's and the window's (a grey, a red, a fuchsia that stand weakly on white), so
// each stroke is drawn on a casing of black or white, whichever stands further from it.

// A colour #rrggbb or rgb()/rgba() as the browser computes it, as its three channels.
export function channels(colour: string): [number, number, number] {
  const hex = /^#([0-9a-f]{6})$/i.exec(colour.trim());
  if (hex) {
    const value = parseInt(hex[1], 16);
    return [(value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff];
  }
  const rgb = /^rgba?\(\s*(\d+)[,\s]+(\d+)[,\s]+(\d+)/i.exec(colour.trim());
  if (rgb) return [Number(rgb[1]), Number(rgb[2]), Number(rgb[3])];
  throw new Error(`not a colour: ${colour}`);
}

// The relative luminance: 0 for black, 1 for white.
export function luminance(colour: string): number {
  const [r, g, b] = channels(colour).map((c) => {
    const s = c / 255;
    return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

export function contrast(a: string, b: string): number {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

// Black or white, whichever contrasts more with the colour: never less than 4.58:1, the
// ratio of the colour that stands as far from both.
export function casingFor(colour: string): string {
  return contrast(colour, '#000000') >= contrast(colour, '#ffffff') ? '#000000' : '#ffffff';
}

// The strokes of a mark's picture, as a cell's computed background-image holds it:
// beneath first.
export function markStrokes(image: string): { colour: string; width: number }[] {
  const svg = decodeURIComponent(/url\("data:image\/svg\+xml,(.*)"\)/.exec(image)?.[1] ?? '');
  return Array.from(svg.matchAll(/<g stroke="(#[0-9a-f]{6})" stroke-width="(\d+)"/g), (m) => ({
    colour: m[1],
    width: Number(m[2]),
  }));
}

// The display settings on the page: each category's colour and figures, edited in a table,
// kept in the browser, and loaded from and saved to the window's settings file, whose bytes
// the window's own coder reads and writes in the engine's worker.
import type { Language, LegendEntry, LegendLook } from './protocol';
import { cssColour } from './legend';
import { caption, type Caption } from './texts';

const storageKey = 'mincard-legends';
export const settingsFileName = 'mincard.cfg';
const figures: Caption[] = ['figureLine', 'figureDoubleLine', 'figureSlash', 'figureBackslash', 'figureCircle'];
export const figureBits = (1 << figures.length) - 1;

// A colour #rrggbb as the settings file holds it, 0xBBGGRR.
export function bgrColour(css: string): number {
  const rgb = parseInt(css.slice(1), 16);
  return ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff);
}

// The defaults with the colours and figures of the looks, category by category.
export function withLooks(defaults: readonly LegendEntry[], looks: readonly LegendLook[]): LegendEntry[] {
  return defaults.map((entry, k) => ({ ...entry, color: looks[k].color, figures: looks[k].figures }));
}

// Whether the looks are what a settings file of the window holds: nothing in them that
// no saved table has (a colour past 0xFFFFFF, a figure bit past the five figures).
export function savedLooks(looks: readonly LegendLook[], defaults: readonly LegendEntry[]): boolean {
  return (
    looks.length === defaults.length &&
    looks.every(
      (entry, k) =>
        entry.state === defaults[k].state &&
        Number.isInteger(entry.color) &&
        entry.color >= 0 &&
        entry.color <= 0xffffff &&
        Number.isInteger(entry.figures) &&
        (entry.figures & ~figureBits) === 0,
    )
  );
}

// The legends kept in the browser, when they are a whole table of this page's categories.
export function keptLegends(defaults: readonly LegendEntry[]): LegendEntry[] | null {
  try {
    const kept = JSON.parse(localStorage.getItem(storageKey) ?? 'null') as LegendLook[] | null;
    return Array.isArray(kept) && savedLooks(kept, defaults) ? withLooks(defaults, kept) : null;
  } catch {
    return null;
  }
}

export function keepLegends(legends: readonly LegendEntry[]) {
  try {
    const looks: LegendLook[] = legends.map(({ state, color, figures }) => ({ state, color, figures }));
    localStorage.setItem(storageKey, JSON.stringify(looks));
  } catch {
    // A browser that keeps nothing (private windows of some) keeps the settings for this visit.
  }
}

// The table of categories: a colour and the five figures each, named by the category's
// caption; every change goes to `changed`.
export class SettingsTable {
  private legends: LegendEntry[] = [];

  constructor(
    private readonly body: HTMLTableSectionElement,
    private readonly changed: (legends: LegendEntry[]) => void,
  ) {}

  show(legends: readonly LegendEntry[], cnf: boolean, lang: Language) {
    this.legends = legends.map((entry) => ({ ...entry }));
    this.body.replaceChildren();
    this.legends.forEach((entry) => {
      const tr = this.body.insertRow();
      const name = entry[cnf ? 'cnf' : 'dnf'][lang];
      const head = document.createElement('th');
      head.scope = 'row';
      head.textContent = name;
      tr.append(head);
      const colour = document.createElement('input');
      colour.type = 'color';
      colour.value = cssColour(entry.color);
      colour.setAttribute('aria-label', caption('colourOf', lang, name));
      colour.addEventListener('input', () => {
        entry.color = bgrColour(colour.value);
        this.changed(this.legends);
      });
      tr.insertCell().append(colour);
      const cell = tr.insertCell();
      figures.forEach((figure, bit) => {
        const label = document.createElement('label');
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.checked = (entry.figures & (1 << bit)) !== 0;
        box.setAttribute('aria-label', caption('figureOf', lang, name, caption(figure, lang)));
        box.addEventListener('change', () => {
          entry.figures = box.checked ? entry.figures | (1 << bit) : entry.figures & ~(1 << bit);
          this.changed(this.legends);
        });
        label.append(box, ' ' + caption(figure, lang));
        cell.append(label);
      });
    });
  }
}

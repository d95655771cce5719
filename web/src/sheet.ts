// The exercise sheet of the page: the engine writes it as mincard-cli --exercises does for
// the same seed; the page shows the problems and the key apart, so that the printout has
// the problems on one page and the key on the next, and gives a link that opens it again.
import type { Language, Sheet } from './protocol';
import { caption } from './texts';

export const maxSheet = 100;
export const minSheetVars = 3;
export const maxSeed = 4294967295;

export interface SheetRequest {
  count: number;
  seed: number;
  dontCares: boolean;
}

// A seed for a fresh sheet.
export function freshSeed(): number {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

export class SheetPane {
  constructor(
    private readonly problems: HTMLElement,
    private readonly key: HTMLElement,
    private readonly note: HTMLElement,
  ) {}

  show(sheet: Sheet, asked: number, vars: number, lang: Language) {
    this.problems.textContent = sheet.problems;
    this.key.textContent = sheet.text.slice(sheet.problems.length);
    this.note.textContent = sheet.drawn < asked ? caption('fewExercises', lang, vars, sheet.drawn) : '';
    document.body.dataset.sheet = 'true';
  }

  clear() {
    this.problems.textContent = '';
    this.key.textContent = '';
    this.note.textContent = '';
    delete document.body.dataset.sheet;
  }
}

// The messages between the page and its worker, which holds the engine: the page asks
// for changes, the worker answers each request with what the page is to draw.

// A text in both of the program's languages; the page shows the one it speaks.
export interface Bilingual {
  ru: string;
  en: string;
}

export type Language = keyof Bilingual;

// Why the function box's text was refused, and where the reader stopped, in code points.
export interface Refusal extends Bilingual {
  position: number | null;
}

// The function and the method at its current step, as the engine gives them.
export interface View {
  vars: number;
  step: number;
  lastStep: number;
  cnf: boolean;
  // The function column, row 0 first: 0, 1 or - for a don't-care row.
  column: string;
  // Each row's value: 0, 1, or 2 where it does not matter.
  values: Uint8Array;
  // Each card column's variables (A the top bit), column 0 the rows' own.
  masks: Uint8Array;
  // From step 1: the cells' states, 2^n rows of 2^n bytes, byte 0 of a row its state.
  states?: Uint8Array;
  // From step 1: what a marked cell's tooltip says (its category and the step that made
  // the mark): the different notes, and per cell, as the states, its note's number from 1
  // (0 for none).
  notes?: Record<Language, string[]> & { cells: Uint8Array };
  // The step's explanation, line by line, and its note on the don't-care rows (empty
  // when it has none).
  explanation: Record<Language, { lines: string[]; note: string }>;
  // Set when the search ran out of memory and listed nothing.
  outOfMemory: boolean;
  // At the last step: the shortest answers as the window lists them (the first of them,
  // the rest following in pages), how many there are, the heading above them, their
  // count in words, and why the list is not all of them when a limit stopped the search.
  answers?: Record<Language, string[]>;
  answerCount?: number;
  answersHeading?: Bilingual;
  answersFound?: Bilingual;
  searchNotes?: Bilingual[];
  // The chosen answer, from 0; -1 for none.
  chosen: number;
  // The cells that the chosen answer frames, in its conjunctions' colours (0xRRGGBB);
  // solid for a conjunction that every answer holds.
  frames: Frame[];
}

export interface Frame {
  row: number;
  column: number;
  colour: number;
  solid: boolean;
}

// More answers of the view of a reply, in their order, after those it or an earlier page
// brought: a long list comes in pieces, so that the page takes no piece longer than a
// moment.
export interface AnswerPage {
  kind: 'answers';
  id: number;
  answers: Record<Language, string[]>;
}

export type Operation =
  // A function of at most maxVars variables: 5, or 7 with large cards.
  | { op: 'function'; vars: number; text: string; maxVars: number }
  | { op: 'sample'; vars: number }
  | { op: 'row'; row: number; value: number }
  | { op: 'form'; cnf: boolean }
  | { op: 'step'; step: number }
  // The answer to frame, from 1; 0 for none.
  | { op: 'answer'; answer: number };

export interface Request {
  id: number;
  operations: Operation[];
}

// A category of the card's marks: its cell state, its colour and figures, and its
// caption on the card of a DNF and of a CNF.
export interface LegendEntry {
  state: number;
  color: number; // 0xBBGGRR
  figures: number; // bit 0 line, 1 double line, 2 slash, 3 backslash, 4 circle
  dnf: Bilingual;
  cnf: Bilingual;
}

// The worker's first message, once the engine has started.
export interface Ready {
  kind: 'ready';
  legends: LegendEntry[];
}

export interface Reply {
  kind: 'reply';
  id: number;
  view: View;
  // Set when a 'function' operation was refused; the function then stays as it was.
  refusal: Refusal | null;
  // How long the worker took, in milliseconds.
  busy: number;
}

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
  // At the last step: how many shortest answers are listed (the page asks for those it
  // shows), the heading above them, their count in words, and why the list is not all
  // of them when a limit or a Cancel stopped the search.
  answerCount?: number;
  answersHeading?: Bilingual;
  answersFound?: Bilingual;
  searchNotes?: Bilingual[];
  // Which list of answers the view shows: a view of the same number shows the same.
  list: number;
  // The chosen answer, from 0; -1 for none.
  chosen: number;
  // The cells that the chosen answer frames, in its conjunctions' colours (0xRRGGBB);
  // solid for a conjunction that every answer holds.
  frames: Frame[];
  // The map of the function; null past five variables.
  map: MapView | null;
  // The last check of a student's answer; null when nothing was judged.
  check: CheckView | null;
}

// The map as the window draws it: Gray-code labels, each row's cell, the rows struck on
// the card and those where a student's answer differs, and the loops.
export interface MapView {
  // Five variables take two maps side by side (A = 0 and 1), each of the rest.
  maps: number;
  mapRows: number;
  mapColumns: number;
  rows: number;
  columns: number;
  corner: string;
  rowValues: string[];
  columnValues: string[];
  titles: string[];
  // Per row of the truth table: its cell's map, row and column (three bytes a row),
  // whether it is struck, whether the student's answer differs there (1 or 0).
  cells: Uint8Array;
  struck: Uint8Array;
  differing: Uint8Array;
  loops: MapLoop[];
}

// A conjunction drawn round its cells: its colour 0xRRGGBB, or -1 for the unique
// conjunctions' category (the legend's colour); solid when every answer holds it; one
// level further in for each loop before it on the same cells; its blocks of cells.
export interface MapLoop {
  mask: number;
  row: number;
  colour: number;
  solid: boolean;
  level: number;
  pieces: LoopPiece[];
  // Where the loop goes on from a map into its neighbour: a band across the gap.
  links: { from: number; to: number; sideBySide: boolean; piece: LoopPiece }[];
}

// Rows top .. bottom - 1 and columns left .. right - 1 of one map; an open side goes on
// across the map's edge.
export interface LoopPiece {
  map: number;
  top: number;
  left: number;
  bottom: number;
  right: number;
  openTop: boolean;
  openBottom: boolean;
  openLeft: boolean;
  openRight: boolean;
}

// A verdict: mincard-cli --check's first line, the notes for the student, the rows where
// the answer is another function; or why the answer could not be read.
export type CheckView =
  | { line: string; notes: Bilingual; differing: number[] }
  | { error: Bilingual; position: number };

export interface Frame {
  row: number;
  column: number;
  colour: number;
  solid: boolean;
}

// How far the search of the request got, between two of its slices: the branches
// tried, the answers of the best length found, the milliseconds since it began.
export interface Progress {
  kind: 'progress';
  id: number;
  nodes: number;
  found: number;
  ms: number;
}

// Ends the running search, which lists what it found, marked as incomplete.
export interface Cancel {
  cancel: true;
}

export type Operation =
  // A function of at most maxVars variables: 5, or 7 with large cards.
  | { op: 'function'; vars: number; text: string; maxVars: number }
  | { op: 'sample'; vars: number }
  | { op: 'row'; row: number; value: number }
  | { op: 'form'; cnf: boolean }
  | { op: 'step'; step: number }
  // The answer to frame, from 1; 0 for none.
  | { op: 'answer'; answer: number }
  // The student's answer to judge; blank clears the check.
  | { op: 'check'; text: string };

export interface Request {
  id: number;
  operations: Operation[];
}

// What the engine makes apart from the session: a sheet, the settings file's bytes.
export type ToolCall =
  | { tool: 'sheet'; count: number; vars: number; dontCares: boolean; cnf: boolean; seed: number; lang: Language }
  | { tool: 'encodeSettings'; legends: LegendLook[] }
  | { tool: 'decodeSettings'; bytes: Uint8Array }
  // The session's answers as a LaTeX block, as the window copies them.
  | { tool: 'answersLatex' }
  // count answers from number from (from 0), as the list shows them.
  | { tool: 'answers'; from: number; count: number; lang: Language }
  // Every answer, one a line, as the list shows them.
  | { tool: 'answersText'; lang: Language };

export interface ToolRequest {
  id: number;
  call: ToolCall;
}

export interface Sheet {
  text: string;
  // The text before the key.
  problems: string;
  latex: string;
  drawn: number;
}

export interface ToolReply {
  kind: 'tool';
  id: number;
  // A Sheet, the file's bytes, the legends read from them (null for bytes of a length
  // the window does not read), answers, or a text.
  value: Sheet | Uint8Array | LegendLook[] | string[] | string | null;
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
  limits: SearchLimits;
}

// Where the last step's search stops: after the seconds, or at the count of answers.
export interface SearchLimits {
  seconds: number;
  maxAnswers: number;
}

// What the settings file holds of a category.
export type LegendLook = Pick<LegendEntry, 'state' | 'color' | 'figures'>;

export interface Reply {
  kind: 'reply';
  id: number;
  view: View;
  // Set when a 'function' operation was refused; the function then stays as it was.
  refusal: Refusal | null;
  // How long the worker took, in milliseconds.
  busy: number;
}

// The truth table of step 0 and the card of the later steps, drawn from the view. The
// card's table is built once for its size and form; a step changes only its cells' states.
import { casingFor } from './contrast';
import { rgbColour } from './legend';
import type { Frame, Language, View } from './protocol';
import { caption } from './texts';

export const letters = 'ABCDEFGH';

// The letters of a mask of n variables, A for the top bit.
export function maskLetters(mask: number, vars: number): string[] {
  const out: string[] = [];
  for (let k = 0; k < vars; ++k) if (mask & (1 << (vars - 1 - k))) out.push(letters[k]);
  return out;
}

// A row's combination as its bits, A first: "0101".
export function rowBits(row: number, vars: number): string {
  return row.toString(2).padStart(vars, '0');
}

const valueSigns = ['0', '1', '-'];

export function valueSign(value: number): string {
  return valueSigns[value] ?? '?';
}

// A cell's conjunction: "ĀB", a negated letter with a bar (a CNF's clause letters the
// other way round), in characters that a screen reader names as they are seen.
function cellLetters(mask: number, row: number, vars: number, cnf: boolean): string {
  const bits = cnf ? ~row : row;
  let text = '';
  for (let k = 0; k < vars; ++k) {
    const bit = 1 << (vars - 1 - k);
    if (mask & bit) text += bits & bit ? letters[k] : letters[k] + '\u0304';
  }
  return text.normalize('NFC');
}

// The place of a cell state's caption among the categories: the marks 1 to 8, then the
// don't-care rows.
const dontCareState = 10;
function captionIndex(state: number): number {
  return state === dontCareState ? 8 : state - 1;
}

export interface CardCallbacks {
  // A click or a key on a row's value at step 0.
  cycleRow(row: number): void;
}

// Both tables stay in the page: while the truth table shows, the card of its function is
// made ready and laid out, unseen, in the time the page has to spare, so that step 1 only
// shows it (making and laying out a thousand cells took longer than a frame).
export class CardView {
  private truthShape = '';
  private cardShape = '';
  private values: HTMLButtonElement[] = [];
  private cells: HTMLTableCellElement[] = [];
  private rowHeads: HTMLTableCellElement[] = [];
  private columnHeads: HTMLTableCellElement[] = [];
  private framed: HTMLElement[] = [];
  private marked: HTMLElement[] = [];
  private idle = 0;
  // The cells' conjunctions, and the captions of the marks, for their names.
  private spoken: string[] = [];
  private captions: readonly string[] = [];

  constructor(
    private readonly truth: HTMLTableElement,
    private readonly card: HTMLTableElement,
    private readonly callbacks: CardCallbacks,
  ) {
    card.addEventListener('keydown', (event) => this.moveFocus(event));
  }

  // The captions of the categories, in the legends' order, for the cells' names.
  setCaptions(captions: readonly string[]) {
    this.captions = captions;
    this.cardShape = '';
  }

  show(view: View, lang: Language) {
    cancelIdleCallback(this.idle);
    const showCard = view.step > 0 && view.states !== undefined;
    this.truth.hidden = showCard;
    this.card.parentElement!.classList.toggle('standby', !showCard);
    if (showCard) {
      this.buildCard(view, lang);
      this.showStates(view);
      this.showNotes(view, lang);
      this.showFrames(view.frames);
      this.showDiffering(view.check && 'differing' in view.check ? view.check.differing : []);
    } else {
      this.showTruthTable(view, lang);
      this.idle = requestIdleCallback(() => this.buildCard(view, lang));
    }
  }

  private showTruthTable(view: View, lang: Language) {
    const shape = `${view.vars} ${lang}`;
    const rows = view.values.length;
    if (shape !== this.truthShape) {
      this.truthShape = shape;
      this.truth.replaceChildren();
      this.truth.setAttribute('aria-label', caption('truthTable', lang));
      const head = this.truth.createTHead().insertRow();
      for (let k = 0; k < view.vars; ++k) head.append(th(letters[k], 'col'));
      head.append(th('F', 'col'));
      const body = this.truth.createTBody();
      this.values = [];
      for (let r = 0; r < rows; ++r) {
        const tr = body.insertRow();
        for (const bit of rowBits(r, view.vars)) tr.insertCell().textContent = bit;
        const button = document.createElement('button');
        button.className = 'value';
        button.addEventListener('click', () => this.callbacks.cycleRow(r));
        tr.insertCell().append(button);
        this.values.push(button);
      }
    }
    for (let r = 0; r < rows; ++r) {
      const button = this.values[r];
      const sign = valueSign(view.values[r]);
      button.textContent = sign;
      button.setAttribute('aria-label', caption('rowValue', lang, rowBits(r, view.vars), sign));
    }
  }

  // The card of the view's function and form, with every cell live; made again only
  // when they or the language change.
  private buildCard(view: View, lang: Language) {
    const size = 1 << view.vars;
    const masks = view.masks;
    const shape = `${view.vars} ${view.cnf} ${view.column} ${lang}`;
    if (shape === this.cardShape) return;
    this.cardShape = shape;
    this.card.setAttribute('aria-label', caption('card', lang));
    // Each column as wide as its letters, so that the table is laid out from its widths
    // alone; and one piece of HTML, quicker than a thousand cells made one by one.
    let width = view.vars + 3;
    let html = `<colgroup><col style="width:${width}ch">`;
    for (let c = 1; c < size; ++c) {
      const columnWidth = maskLetters(masks[c], view.vars).length + 2;
      width += columnWidth;
      html += `<col style="width:${columnWidth}ch">`;
    }
    this.card.style.width = `${width}ch`;
    html += '</colgroup><thead><tr><th scope="col"></th>';
    for (let c = 1; c < size; ++c) html += `<th scope="col">${maskLetters(masks[c], view.vars).join('')}</th>`;
    html += '</tr></thead><tbody>';
    this.spoken = [];
    for (let r = 0; r < size; ++r) {
      html += `<tr><th scope="row" data-s="0" tabindex="-1">${rowBits(r, view.vars)} ${valueSign(view.values[r])}</th>`;
      for (let c = 1; c < size; ++c) {
        const letters = cellLetters(masks[c], r, view.vars, view.cnf);
        this.spoken.push(letters);
        html += `<td data-s="0" tabindex="-1">${letters}</td>`;
      }
      html += '</tr>';
    }
    this.card.innerHTML = html + '</tbody>';
    this.card.setAttribute('role', 'grid');
    const body = this.card.tBodies[0];
    this.rowHeads = Array.from(body.rows, (tr) => tr.cells[0]);
    this.columnHeads = Array.from(this.card.tHead!.rows[0].cells);
    this.cells = Array.from(body.querySelectorAll('td'));
    this.framed = [];
    const first = this.cells[0] ?? this.rowHeads[0];
    first?.setAttribute('tabindex', '0');
  }

  // Each marked cell says, as a tooltip, what its mark is and which step made it.
  private showNotes(view: View, lang: Language) {
    const size = 1 << view.vars;
    const notes = view.notes!;
    const titles = notes[lang];
    const note = (cell: HTMLElement, k: number) => {
      if (k === 0) cell.removeAttribute('title');
      else if (cell.title !== titles[k - 1]) cell.title = titles[k - 1];
    };
    for (let r = 0; r < size; ++r) {
      note(this.rowHeads[r], notes.cells[r * size]);
      for (let c = 1; c < size; ++c) note(this.cells[r * (size - 1) + c - 1], notes.cells[r * size + c]);
    }
  }

  // Frames the chosen answer's cells, and marks the columns they stand in.
  private showFrames(frames: Frame[]) {
    for (const cell of this.framed) {
      cell.classList.remove('framed', 'dashed');
      if (cell.classList.length === 0) cell.removeAttribute('class');
      cell.style.removeProperty('--frame');
      cell.style.removeProperty('--casing');
      if (cell.style.length === 0) cell.removeAttribute('style');
    }
    this.framed = [];
    const size = this.rowHeads.length;
    const mark = (cell: HTMLElement, colour: string, dashed: boolean) => {
      cell.classList.add('framed');
      cell.classList.toggle('dashed', dashed);
      cell.style.setProperty('--frame', colour);
      cell.style.setProperty('--casing', casingFor(colour));
      this.framed.push(cell);
    };
    for (const { row, column, colour, solid } of frames) {
      const css = rgbColour(colour);
      const cell = column === 0 ? this.rowHeads[row] : this.cells[row * (size - 1) + column - 1];
      mark(cell, css, !solid);
      if (!this.columnHeads[column].classList.contains('framed')) mark(this.columnHeads[column], css, false);
    }
  }

  // The rows where a student's answer is another function, marked on the card; the
  // first brought into view when a check finds them anew.
  private differing: readonly number[] = [];
  private showDiffering(rows: readonly number[]) {
    for (const cell of this.rowHeads) cell.classList.remove('differs');
    for (const row of rows) this.rowHeads[row]?.classList.add('differs');
    const fresh = rows.join() !== this.differing.join();
    this.differing = rows;
    if (fresh && rows.length > 0) this.rowHeads[rows[0]]?.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  }

  // The row under the pointer on the map, marked on the card; -1 for none.
  markRow(row: number) {
    for (const cell of this.marked) cell.classList.remove('hovered');
    this.marked = [];
    const heads = this.truth.hidden ? this.rowHeads : Array.from(this.truth.tBodies[0]?.rows ?? [], (tr) => tr.cells[0]);
    const head = heads[row];
    if (!head) return;
    head.classList.add('hovered');
    this.marked.push(head);
  }

  private showStates(view: View) {
    const size = 1 << view.vars;
    const states = view.states!;
    for (let r = 0; r < size; ++r) {
      setState(this.rowHeads[r], states[r * size]);
      for (let c = 1; c < size; ++c) {
        const k = r * (size - 1) + c - 1;
        if (setState(this.cells[k], states[r * size + c])) this.name(k, states[r * size + c]);
      }
    }
  }

  // A cell's name: its letters, and its mark's caption where it has one.
  private name(k: number, state: number) {
    const caption = state === 0 ? undefined : this.captions[captionIndex(state)];
    if (caption) this.cells[k].setAttribute('aria-label', `${this.spoken[k]}, ${caption}`);
    else this.cells[k].removeAttribute('aria-label');
  }

  // The arrow keys, Home and End move the focus over the card's cells, the row heads
  // included; only the cell last focused is in the page's tab order.
  moveFocus(event: KeyboardEvent) {
    const cell = (event.target as HTMLElement).closest('td, tbody th') as HTMLTableCellElement | null;
    if (!cell) return;
    const tr = cell.parentElement as HTMLTableRowElement;
    const rows = this.card.tBodies[0].rows;
    let row = tr.sectionRowIndex;
    let column = cell.cellIndex;
    const last = tr.cells.length - 1;
    switch (event.key) {
      case 'ArrowLeft': column = Math.max(0, column - 1); break;
      case 'ArrowRight': column = Math.min(last, column + 1); break;
      case 'ArrowUp': row = Math.max(0, row - 1); break;
      case 'ArrowDown': row = Math.min(rows.length - 1, row + 1); break;
      case 'Home': column = 0; break;
      case 'End': column = last; break;
      default: return;
    }
    event.preventDefault();
    const next = rows[row].cells[column];
    cell.setAttribute('tabindex', '-1');
    next.setAttribute('tabindex', '0');
    next.focus();
  }
}

// True when the state changed.
function setState(cell: HTMLElement, state: number): boolean {
  const text = String(state);
  if (cell.getAttribute('data-s') === text) return false;
  cell.setAttribute('data-s', text);
  return true;
}

function th(text: string, scope: 'col' | 'row'): HTMLTableCellElement {
  const cell = document.createElement('th');
  cell.scope = scope;
  cell.textContent = text;
  return cell;
}

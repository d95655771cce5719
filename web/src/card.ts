// The truth table of step 0 and the card of the later steps, drawn from the view. The
// card's table is built once for its size and form; a step changes only its cells' states.
import type { Language, View } from './protocol';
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

// A cell's conjunction: the column's letters, each with a bar where its variable is 0
// on the row; a CNF's clause letters the other way round.
function cellLetters(cell: HTMLElement, mask: number, row: number, vars: number, cnf: boolean) {
  const bits = cnf ? ~row : row;
  for (let k = 0; k < vars; ++k) {
    const bit = 1 << (vars - 1 - k);
    if (!(mask & bit)) continue;
    const letter = document.createElement('span');
    letter.textContent = letters[k];
    if (!(bits & bit)) letter.className = 'bar';
    cell.append(letter);
  }
}

export interface CardCallbacks {
  // A click or a key on a row's value at step 0.
  cycleRow(row: number): void;
}

export class CardView {
  private shape = '';
  private cells: HTMLTableCellElement[] = [];
  private rowHeads: HTMLTableCellElement[] = [];

  constructor(
    private readonly table: HTMLTableElement,
    private readonly callbacks: CardCallbacks,
  ) {}

  show(view: View, lang: Language) {
    if (view.step === 0 || !view.states || !view.masks) this.showTruthTable(view, lang);
    else this.showCard(view);
  }

  private showTruthTable(view: View, lang: Language) {
    const shape = `table ${view.vars} ${lang}`;
    const rows = view.values.length;
    if (shape !== this.shape) {
      this.shape = shape;
      this.table.className = 'truth';
      this.table.replaceChildren();
      this.table.setAttribute('aria-label', caption('truthTable', lang));
      const head = this.table.createTHead().insertRow();
      for (let k = 0; k < view.vars; ++k) head.append(th(letters[k], 'col'));
      head.append(th('F', 'col'));
      const body = this.table.createTBody();
      this.cells = [];
      for (let r = 0; r < rows; ++r) {
        const tr = body.insertRow();
        for (const bit of rowBits(r, view.vars)) tr.insertCell().textContent = bit;
        const cell = tr.insertCell();
        const button = document.createElement('button');
        button.className = 'value';
        button.addEventListener('click', () => this.callbacks.cycleRow(r));
        cell.append(button);
        this.cells.push(cell);
      }
    }
    for (let r = 0; r < rows; ++r) {
      const button = this.cells[r].firstElementChild as HTMLButtonElement;
      const sign = valueSign(view.values[r]);
      button.textContent = sign;
      button.setAttribute('aria-label', caption('rowValue', lang, rowBits(r, view.vars), sign));
    }
  }

  private showCard(view: View) {
    const size = 1 << view.vars;
    const masks = view.masks!;
    const states = view.states!;
    const shape = `card ${view.vars} ${view.cnf} ${view.column}`;
    if (shape !== this.shape) {
      this.shape = shape;
      this.table.className = 'card';
      this.table.replaceChildren();
      const head = this.table.createTHead().insertRow();
      head.append(th('', 'col'));
      for (let c = 1; c < size; ++c) head.append(th(maskLetters(masks[c], view.vars).join(''), 'col'));
      const body = this.table.createTBody();
      this.cells = [];
      this.rowHeads = [];
      for (let r = 0; r < size; ++r) {
        const tr = body.insertRow();
        const rowHead = th(`${rowBits(r, view.vars)} ${valueSign(view.values[r])}`, 'row');
        tr.append(rowHead);
        this.rowHeads.push(rowHead);
        for (let c = 1; c < size; ++c) {
          const cell = tr.insertCell();
          cellLetters(cell, masks[c], r, view.vars, view.cnf);
          this.cells.push(cell);
        }
      }
    }
    for (let r = 0; r < size; ++r) {
      this.rowHeads[r].dataset.s = String(states[r * size]);
      for (let c = 1; c < size; ++c) {
        const cell = this.cells[r * (size - 1) + c - 1];
        const state = String(states[r * size + c]);
        if (cell.dataset.s !== state) cell.dataset.s = state;
      }
    }
  }
}

function th(text: string, scope: 'col' | 'row'): HTMLTableCellElement {
  const cell = document.createElement('th');
  cell.scope = scope;
  cell.textContent = text;
  return cell;
}

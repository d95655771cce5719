// The user's changes: each goes to the worker as operations, and the view that comes back
// is shown with the state it leads to.
import { keepLargeCards, mostVars, smallCardVars } from './large-cards';
import type { PageState } from './link';
import { page } from './page-state';
import type { Operation, Refusal, Reply } from './protocol';
import { showState } from './show';
import { ui } from './ui';
import { askToCancel, isLatest, send } from './worker-link';

let autoTimer = 0;

// A change by the user: the link's faults are old news once the page moves on.
export function change(operations: Operation[], wanted: PageState) {
  page.faults = [];
  page.ahead = wanted;
  send(operations, (reply) => {
    if (reply.refusal) {
      if (isLatest(reply.id)) page.ahead = page.state;
      refuseBox(reply.refusal);
      return;
    }
    page.refusal = null;
    settle(wanted, reply);
  });
}

// Shows what the worker made of a state asked for: the state follows the view (the
// function may have more variables than asked for, the method may stop early).
export function settle(wanted: PageState, reply: Reply) {
  const view = reply.view;
  page.view = view;
  page.state = { ...wanted, vars: view.vars, step: view.step, answer: view.chosen + 1 };
  if (isLatest(reply.id)) page.ahead = page.state;
  // A link, or a function typed, of six or seven variables shows them on large cards.
  if (page.state.vars > smallCardVars && !ui.largeCards.checked) setLargeCards(true);
  showState();
}

// The operations that bring the worker to the state from any other.
export function operationsOf(s: PageState): Operation[] {
  const start: Operation[] = [{ op: 'sample', vars: s.vars }];
  if (s.f !== '') start.push(functionOperation(s.vars, s.f));
  const rest: Operation[] = [{ op: 'form', cnf: s.cnf }, { op: 'step', step: s.step }, { op: 'answer', answer: s.answer }];
  return [...start, ...rest, { op: 'check', text: page.checked }];
}

// The function box's text for a table of vars variables: of up to seven with large cards,
// or where the table has six or seven already (a link's), else of up to five.
function functionOperation(vars: number, text: string): Operation {
  return { op: 'function', vars, text, maxVars: mostVars(ui.largeCards.checked || vars > smallCardVars) };
}

// Shows why the box's text was refused, with the place where its reader stopped
// selected; what was typed stays.
function refuseBox(reason: Refusal) {
  page.refusal = reason;
  showState();
  if (reason.position !== null) {
    const at = Array.from(ui.functionBox.value).slice(0, reason.position).join('').length;
    ui.functionBox.setSelectionRange(at, at + 1);
  }
}

// Where the page is going already, it asks nothing again: a second Next while the last
// step's search runs leaves the search alone.
export function goToStep(step: number) {
  if (step === page.ahead.step) return;
  change([{ op: 'step', step }], { ...page.ahead, step, answer: 0 });
}

// The answer to frame, from 1; 0 for none.
export function chooseAnswer(answer: number) {
  change([{ op: 'answer', answer }], { ...page.state, answer });
}

export function cycleRow(row: number) {
  if (!page.view) return;
  const value = (page.view.values[row] + 1) % 3;
  page.faults = [];
  page.ahead = { ...page.state, step: 0, answer: 0 };
  send([{ op: 'row', row, value }], (reply) => {
    page.refusal = null;
    settle({ ...page.state, f: reply.view.column, step: 0, answer: 0 }, reply);
  });
}

export function readBox() {
  const { state } = page;
  const text = ui.functionBox.value;
  const wanted = { ...state, f: text.trim() === '' ? '' : text, step: 0, answer: 0 };
  change(wanted.f === '' ? [{ op: 'sample', vars: state.vars }] : [functionOperation(state.vars, text)], wanted);
}

export function setVars(vars: number) {
  const { state, view } = page;
  if (!Number.isInteger(vars) || vars < 1 || vars > mostVars(ui.largeCards.checked) || vars === state.vars) {
    ui.variables.value = String(state.vars);
    return;
  }
  // A column made by editing the table belongs to its size; typed text is read again,
  // and where it cannot be read for this many variables, it stays in the box with the
  // reason while the sample function shows.
  const typed = page.refusal ? ui.functionBox.value : state.f;
  const keep = typed !== '' && !(view && typed === view.column);
  const wanted = { ...state, vars, f: keep ? typed : '', step: 0, answer: 0 };
  page.faults = [];
  page.ahead = wanted;
  send(operationsOf(wanted), (reply) => {
    page.refusal = reply.refusal;
    settle(reply.refusal ? { ...wanted, f: '' } : wanted, reply);
    if (reply.refusal) ui.functionBox.value = typed;
  });
}

// Off, the page offers one to five variables; turning it off at six or seven goes back
// to five.
export function setLargeCards(on: boolean) {
  ui.largeCards.checked = on;
  ui.variables.max = String(mostVars(on));
  keepLargeCards(on);
  if (!on && page.ahead.vars > smallCardVars) setVars(smallCardVars);
}

export function checkAnswer() {
  page.checked = ui.yourAnswer.value;
  send([{ op: 'check', text: page.checked }], (reply) => settle(page.state, reply));
}

// Next by itself after each pause, until the last step.
export function setAuto(on: boolean) {
  window.clearTimeout(autoTimer);
  if (!on) return;
  const seconds = Math.min(60, Math.max(1, Math.round(Number(ui.pause.value)) || 5));
  autoTimer = window.setTimeout(() => {
    // Once the last step is asked for, the page waits for its search, not the pause.
    const view = page.view;
    if (!view || page.ahead.step >= view.lastStep) {
      ui.auto.checked = false;
      return;
    }
    goToStep(page.ahead.step + 1);
    setAuto(true);
  }, seconds * 1000);
}

// Ends the search, which lists what it found, marked as incomplete; the page does not go
// on by itself after it.
export function cancelSearch() {
  ui.auto.checked = false;
  setAuto(false);
  askToCancel();
}

// The page: its controls, the state that its address holds, and the views of what the
// worker answers. Every change goes to the worker as operations; the page draws the
// view that comes back and writes the state into the address.
import workerSource from 'mincard-worker';

import { AnswerList } from './answers';
import { CardView } from './card';
import { keepLargeCards, keptLargeCards, mostVars, smallCardVars } from './large-cards';
import { legendStyle, showLegend } from './legend';
import {
  browserLanguage,
  defaultState,
  faultText,
  lastStep,
  linkLanguage,
  linkOf,
  readLink,
  type PageState,
} from './link';
import type { AnswerPage, Language, LegendEntry, Operation, Ready, Refusal, Reply, View } from './protocol';
import { caption, type Caption } from './texts';

// A request that takes longer than this says that the page is at work.
const busyAfter = 150;

function element<T extends HTMLElement>(id: string): T {
  return document.getElementById(id) as T;
}

const ui = {
  language: element<HTMLSelectElement>('language'),
  linkFaults: element('link-faults'),
  variables: element<HTMLInputElement>('variables'),
  largeCards: element<HTMLInputElement>('large-cards'),
  searching: element('searching'),
  cancel: element<HTMLButtonElement>('cancel'),
  functionBox: element<HTMLInputElement>('function'),
  functionError: element('function-error'),
  forms: Array.from(document.querySelectorAll<HTMLInputElement>('input[name="form"]')),
  back: element<HTMLButtonElement>('back'),
  next: element<HTMLButtonElement>('next'),
  restart: element<HTMLButtonElement>('restart'),
  auto: element<HTMLInputElement>('auto'),
  pause: element<HTMLInputElement>('pause'),
  step: element('step'),
  stepHeading: element('step-heading'),
  status: element('status'),
  stepText: element('step-text'),
  answersPane: element('answers-pane'),
  answersHeading: element('answers-heading'),
  answers: element<HTMLOListElement>('answers'),
  answersFound: element('answers-found'),
};

const workerAddress = URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' }));
// Cancel ends a search by ending its worker: another takes its place, started while the
// search runs, so that its engine is ready by then.
let worker = startWorker();
let spare: Worker | null = null;

let state: PageState = defaultState(browserLanguage(navigator.languages));
let view: View | null = null;
let legends: LegendEntry[] = [];
let legendShown = '';
// The request whose view is shown, whose pages of answers are still to come.
let shownRequest = 0;
// Why the function box's text was refused; it stays in the box until it is mended.
let refusal: Refusal | null = null;
// Why the link that opened the page was refused; shown until the page moves on.
let faults: string[] = [];
let lastRequest = 0;
// Where the requests sent so far lead: a click on Next while a new function is on its way
// goes on from that function's step, not from the one on the screen.
let ahead: PageState = state;
let busyTimer = 0;
let autoTimer = 0;
// What each reply is to do once it comes.
const pending = new Map<number, (reply: Reply) => void>();
// The request that brought the page back after a Cancel, whose view says so.
let cancelledRequest = 0;

const cardView = new CardView(element('truth'), element('card'), { cycleRow });
const answerList = new AnswerList(ui.answers, (answer) =>
  change([{ op: 'answer', answer }], { ...state, answer }),
);

function send(operations: Operation[], then: (reply: Reply) => void) {
  const id = ++lastRequest;
  pending.set(id, then);
  ui.step.setAttribute('aria-busy', 'true');
  window.clearTimeout(busyTimer);
  busyTimer = window.setTimeout(() => {
    ui.status.textContent = caption('working', state.lang);
    ui.searching.hidden = false;
    spare ??= startWorker();
  }, busyAfter);
  worker.postMessage({ id, operations });
}

// A browser without WebAssembly, or one that refuses the worker, gets a plain word.
function workerFailed() {
  ui.status.textContent = caption('engineFailed', state.lang);
}

function startWorker(): Worker {
  const started = new Worker(workerAddress);
  started.onerror = workerFailed;
  started.onmessage = workerMessage;
  return started;
}

function workerMessage(event: MessageEvent<Ready | Reply | AnswerPage>) {
  // The spare speaks once it replaces the worker; a cancelled worker's last words are
  // old news.
  if (event.target !== worker) return;
  const message = event.data;
  if (message.kind === 'ready') {
    // A worker that replaces a cancelled one brings the same legends.
    if (legends.length > 0) return;
    legends = message.legends;
    const style = document.createElement('style');
    style.textContent = legendStyle(legends);
    document.head.append(style);
    showLegendOf(state);
    return;
  }
  if (message.kind === 'answers') {
    if (message.id !== shownRequest || !view?.answers) return;
    for (const lang of ['ru', 'en'] as const) view.answers[lang].push(...message.answers[lang]);
    answerList.grow();
    return;
  }
  const then = pending.get(message.id);
  pending.delete(message.id);
  if (pending.size === 0) notBusy();
  then?.(message);
}

function notBusy() {
  ui.step.removeAttribute('aria-busy');
  window.clearTimeout(busyTimer);
  ui.status.textContent = '';
  ui.searching.hidden = true;
}

// Ends the worker's search at once and brings a new worker to the state the page was
// going to, at the step before the last, whose search was the long one.
function cancelSearch() {
  worker.terminate();
  worker = spare ?? startWorker();
  spare = null;
  pending.clear();
  notBusy();
  ui.auto.checked = false;
  setAuto(false);
  const wanted = { ...ahead, step: Math.min(ahead.step, lastStep - 1), answer: 0 };
  faults = [];
  ahead = wanted;
  send(operationsOf(wanted), (reply) => {
    cancelledRequest = reply.id;
    refusal = reply.refusal;
    settle(reply.refusal ? { ...wanted, f: '' } : wanted, reply);
  });
}

// Off, the page offers one to five variables; turning it off at six or seven goes back
// to five.
function setLargeCards(on: boolean) {
  ui.largeCards.checked = on;
  ui.variables.max = String(mostVars(on));
  keepLargeCards(on);
  if (!on && ahead.vars > smallCardVars) setVars(smallCardVars);
}

// The operations that bring the worker to the state from any other.
function operationsOf(s: PageState): Operation[] {
  const start: Operation[] = [{ op: 'sample', vars: s.vars }];
  if (s.f !== '') start.push(functionOperation(s.vars, s.f));
  return [...start, { op: 'form', cnf: s.cnf }, { op: 'step', step: s.step }, { op: 'answer', answer: s.answer }];
}

// The function box's text for a table of vars variables: of up to seven with large cards,
// or where the table has six or seven already (a link's), else of up to five.
function functionOperation(vars: number, text: string): Operation {
  return { op: 'function', vars, text, maxVars: mostVars(ui.largeCards.checked || vars > smallCardVars) };
}

// Shows what the worker made of a state asked for: the state follows the view (the
// function may have more variables than asked for, the method may stop early).
function settle(wanted: PageState, reply: Reply) {
  view = reply.view;
  shownRequest = reply.id;
  state = { ...wanted, vars: view.vars, step: view.step, answer: view.chosen + 1 };
  if (reply.id === lastRequest) ahead = state;
  // A link, or a function typed, of six or seven variables shows them on large cards.
  if (state.vars > smallCardVars && !ui.largeCards.checked) setLargeCards(true);
  showState();
}

function showState() {
  const lang = state.lang;
  document.documentElement.lang = lang;
  ui.language.value = lang;
  ui.variables.value = String(state.vars);
  if (!refusal) ui.functionBox.value = state.f;
  for (const radio of ui.forms) radio.checked = (radio.value === 'cnf') === state.cnf;
  showRefusal();
  if (view) {
    cardView.show(view, lang);
    showStep(view, lang);
  }
  showLegendOf(state);
  if (faults.length === 0) writeAddress(linkOf(state));
  // For the tests and for a look at the page's speed: when it first became usable, and
  // when each view was drawn.
  if (!document.body.dataset.ready) performance.mark('mincard-usable');
  performance.mark('mincard-drawn');
  document.body.dataset.ready = 'true';
}

// The legend names the marks as the form's card has them, in the page's language.
function showLegendOf(s: PageState) {
  const shown = `${legends.length} ${s.cnf} ${s.lang}`;
  if (shown === legendShown) return;
  legendShown = shown;
  showLegend(element('legend'), legends, s.cnf, s.lang);
}

// The step's heading and explanation, or at the last step the answers.
function showStep(v: View, lang: Language) {
  ui.stepHeading.textContent = caption('stepOf', lang, v.step, v.lastStep);
  const { lines, note } = v.explanation[lang];
  const paragraphs = lines.map((line) => paragraph(line));
  if (note) paragraphs.push(paragraph(note, 'note'));
  if (v.outOfMemory) paragraphs.push(paragraph(caption('outOfMemory', lang)));
  for (const note of v.searchNotes ?? []) paragraphs.push(paragraph(note[lang]));
  if (shownRequest === cancelledRequest) paragraphs.push(paragraph(caption('searchCancelled', lang)));
  ui.stepText.replaceChildren(...paragraphs);
  ui.back.disabled = v.step === 0;
  ui.next.disabled = v.step >= v.lastStep;
  const answers = v.answers?.[lang];
  ui.answersPane.hidden = !answers || answers.length === 0;
  ui.answersHeading.textContent = v.answersHeading?.[lang] ?? '';
  ui.answersFound.textContent = v.answersFound?.[lang] ?? '';
  if (answers) answerList.show(answers, v.answerCount ?? answers.length, state.answer);
  else answerList.clear();
}

function paragraph(text: string, className = ''): HTMLParagraphElement {
  const p = document.createElement('p');
  p.textContent = text;
  if (className) p.className = className;
  return p;
}

// The address follows the state a moment later: writing it took half a frame, so a
// step is drawn first.
let addressTimer = 0;
function writeAddress(query: string) {
  window.clearTimeout(addressTimer);
  addressTimer = window.setTimeout(() => {
    if (location.search !== query) history.replaceState(null, '', query);
  }, 0);
}

function showRefusal() {
  ui.functionBox.setAttribute('aria-invalid', refusal ? 'true' : 'false');
  ui.functionError.hidden = !refusal;
  ui.functionError.textContent = refusal ? refusal[state.lang] : '';
  ui.linkFaults.hidden = faults.length === 0;
  if (faults.length > 0) {
    ui.linkFaults.replaceChildren(paragraph(caption('badLink', state.lang)), ...faults.map((text) => paragraph(text)));
  }
}

function showCaptions() {
  const lang = state.lang;
  const set = (id: string, key: Caption) => (element(id).textContent = caption(key, lang));
  set('title', 'title');
  document.title = caption('title', lang) + ' — mincard';
  set('language-caption', 'language');
  set('variables-caption', 'variables');
  set('large-cards-caption', 'largeCards');
  set('cancel', 'cancel');
  element('search-progress').setAttribute('aria-label', caption('working', lang));
  set('function-caption', 'function');
  set('function-hint', 'functionHint');
  set('form-caption', 'form');
  set('dnf-caption', 'dnf');
  set('cnf-caption', 'cnf');
  set('back', 'back');
  set('next', 'next');
  set('restart', 'restart');
  set('auto-caption', 'auto');
  set('legend-heading', 'legend');
  set('pause-caption', 'pause');
  ui.step.setAttribute('aria-label', caption('step', lang));
  ui.answers.setAttribute('aria-label', caption('answers', lang));
  element('card-pane').setAttribute('aria-label', caption('card', lang));
}

// A change by the user: the link's faults are old news once the page moves on.
function change(operations: Operation[], wanted: PageState) {
  faults = [];
  ahead = wanted;
  send(operations, (reply) => {
    if (reply.refusal) {
      if (reply.id === lastRequest) ahead = state;
      refuseBox(reply.refusal);
      return;
    }
    refusal = null;
    settle(wanted, reply);
  });
}

// Shows why the box's text was refused, with the place where its reader stopped
// selected; what was typed stays.
function refuseBox(reason: Refusal) {
  refusal = reason;
  showState();
  if (reason.position !== null) {
    const at = Array.from(ui.functionBox.value).slice(0, reason.position).join('').length;
    ui.functionBox.setSelectionRange(at, at + 1);
  }
}

function goToStep(step: number) {
  change([{ op: 'step', step }], { ...ahead, step, answer: 0 });
}

function cycleRow(row: number) {
  if (!view) return;
  const value = (view.values[row] + 1) % 3;
  faults = [];
  ahead = { ...state, step: 0, answer: 0 };
  send([{ op: 'row', row, value }], (reply) => {
    refusal = null;
    settle({ ...state, f: reply.view.column, step: 0, answer: 0 }, reply);
  });
}

function readBox() {
  const text = ui.functionBox.value;
  const wanted = { ...state, f: text.trim() === '' ? '' : text, step: 0, answer: 0 };
  change(wanted.f === '' ? [{ op: 'sample', vars: state.vars }] : [functionOperation(state.vars, text)], wanted);
}

function setVars(vars: number) {
  if (!Number.isInteger(vars) || vars < 1 || vars > mostVars(ui.largeCards.checked) || vars === state.vars) {
    ui.variables.value = String(state.vars);
    return;
  }
  // A column made by editing the table belongs to its size; typed text is read again,
  // and where it cannot be read for this many variables, it stays in the box with the
  // reason while the sample function shows.
  const typed = refusal ? ui.functionBox.value : state.f;
  const keep = typed !== '' && !(view && typed === view.column);
  const wanted = { ...state, vars, f: keep ? typed : '', step: 0, answer: 0 };
  faults = [];
  ahead = wanted;
  send(operationsOf(wanted), (reply) => {
    refusal = reply.refusal;
    settle(reply.refusal ? { ...wanted, f: '' } : wanted, reply);
    if (reply.refusal) ui.functionBox.value = typed;
  });
}

// Next by itself after each pause, until the last step.
function setAuto(on: boolean) {
  window.clearTimeout(autoTimer);
  if (!on) return;
  const seconds = Math.min(60, Math.max(1, Math.round(Number(ui.pause.value)) || 5));
  autoTimer = window.setTimeout(() => {
    if (!view || view.step >= view.lastStep) {
      ui.auto.checked = false;
      return;
    }
    goToStep(ahead.step + 1);
    setAuto(true);
  }, seconds * 1000);
}

function wire() {
  ui.language.addEventListener('change', () => {
    state = { ...state, lang: ui.language.value as Language };
    showCaptions();
    showState();
  });
  ui.variables.addEventListener('change', () => setVars(Number(ui.variables.value)));
  ui.largeCards.addEventListener('change', () => setLargeCards(ui.largeCards.checked));
  ui.cancel.addEventListener('click', cancelSearch);
  ui.functionBox.addEventListener('change', readBox);
  ui.functionBox.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      readBox();
    }
  });
  for (const radio of ui.forms) {
    radio.addEventListener('change', () => {
      const cnf = radio.value === 'cnf';
      change([{ op: 'form', cnf }, { op: 'step', step: state.step }], { ...state, cnf, answer: 0 });
    });
  }
  ui.next.addEventListener('click', () => goToStep(Math.min(ahead.step + 1, lastStep)));
  ui.back.addEventListener('click', () => goToStep(Math.max(ahead.step - 1, 0)));
  ui.restart.addEventListener('click', () => goToStep(0));
  ui.auto.addEventListener('change', () => setAuto(ui.auto.checked));
  ui.pause.addEventListener('change', () => setAuto(ui.auto.checked));
  element('controls').addEventListener('submit', (event) => event.preventDefault());
}

// Opens the link; one that cannot be read leaves the page as a fresh one, with the
// reasons.
function start() {
  const browser = browserLanguage(navigator.languages);
  const reading = readLink(location.search, browser);
  state = { ...state, lang: reading.state?.lang ?? linkLanguage(location.search, browser) };
  showCaptions();
  ui.status.textContent = caption('starting', state.lang);
  const refuse = (reasons: string[]) => {
    faults = reasons;
    const fresh = defaultState(state.lang);
    send(operationsOf(fresh), (reply) => settle(fresh, reply));
  };
  if (!reading.state) {
    refuse(reading.faults.map((fault) => faultText(fault, state.lang)));
    return;
  }
  const wanted = reading.state;
  send(operationsOf(wanted), (reply) => {
    if (reply.refusal) {
      refuse([caption('badFunction', wanted.lang, reply.refusal[wanted.lang])]);
      return;
    }
    const count = reply.view.answers?.en.length ?? 0;
    if (wanted.answer > count) {
      refuse([caption('missingAnswer', wanted.lang, wanted.answer, count)]);
      return;
    }
    settle(wanted, reply);
  });
}

wire();
setLargeCards(keptLargeCards());
start();

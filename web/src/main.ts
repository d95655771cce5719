// The page: its controls, the state that its address holds, and the views of what the
// worker answers. Every change goes to the worker as operations; the page draws the
// view that comes back and writes the state into the address.
import workerSource from 'mincard-worker';

import { AnswerList } from './answers';
import { CardView } from './card';
import { legendStyle } from './legend';
import {
  browserLanguage,
  defaultState,
  faultText,
  lastStep,
  linkLanguage,
  linkOf,
  readLink,
  type LinkFault,
  type PageState,
} from './link';
import type { Language, Operation, Ready, Refusal, Reply, View } from './protocol';
import { caption } from './texts';

const autoPause = 5000;

function element<T extends HTMLElement>(id: string): T {
  return document.getElementById(id) as T;
}

const ui = {
  title: element('title'),
  language: element<HTMLSelectElement>('language'),
  linkFaults: element('link-faults'),
  variables: element<HTMLInputElement>('variables'),
  functionBox: element<HTMLInputElement>('function'),
  functionHint: element('function-hint'),
  functionError: element('function-error'),
  forms: Array.from(document.querySelectorAll<HTMLInputElement>('input[name="form"]')),
  back: element<HTMLButtonElement>('back'),
  next: element<HTMLButtonElement>('next'),
  restart: element<HTMLButtonElement>('restart'),
  auto: element<HTMLInputElement>('auto'),
  step: element('step'),
  stepHeading: element('step-heading'),
  stepText: element('step-text'),
  truth: element<HTMLTableElement>('truth'),
  card: element<HTMLTableElement>('card'),
  answersPane: element('answers-pane'),
  answers: element<HTMLOListElement>('answers'),
};

const worker = new Worker(URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' })));

let state: PageState = defaultState(browserLanguage(navigator.languages));
let view: View | null = null;
let refusal: Refusal | null = null;
let faults: string[] = [];
let lastRequest = 0;
let autoTimer = 0;
// What a reply is to do once it comes: the state it shows.
const pending = new Map<number, (reply: Reply) => void>();

const cardView = new CardView(ui.truth, ui.card, { cycleRow });
const answerList = new AnswerList(ui.answers, (answer) => {
  state = { ...state, answer };
  showState();
});

function send(operations: Operation[], then: (reply: Reply) => void) {
  const id = ++lastRequest;
  pending.set(id, then);
  ui.step.setAttribute('aria-busy', 'true');
  worker.postMessage({ id, operations });
}

worker.onmessage = (event: MessageEvent<Ready | Reply>) => {
  const message = event.data;
  if (message.kind === 'ready') {
    const style = document.createElement('style');
    style.textContent = legendStyle(message.legends);
    document.head.append(style);
    return;
  }
  const then = pending.get(message.id);
  pending.delete(message.id);
  if (message.id === lastRequest) ui.step.removeAttribute('aria-busy');
  then?.(message);
};

// The operations that bring the worker to the state from nothing.
function operationsOf(s: PageState): Operation[] {
  const start: Operation[] = [{ op: 'sample', vars: s.vars }];
  if (s.f !== '') start.push({ op: 'function', vars: s.vars, text: s.f });
  return [...start, { op: 'form', cnf: s.cnf }, { op: 'step', step: s.step }];
}

// Shows what the worker made of a state asked for: the state follows the view (the
// function may have more variables than asked for, the method may stop early).
function settle(wanted: PageState, reply: Reply) {
  view = reply.view;
  state = { ...wanted, vars: view.vars, step: view.step };
  const count = view.answers?.en.length ?? 0;
  if (state.answer > count) state.answer = 0;
  showState();
}

function showState() {
  const lang = state.lang;
  document.documentElement.lang = lang;
  ui.language.value = lang;
  ui.variables.value = String(state.vars);
  if (document.activeElement !== ui.functionBox && !refusal) ui.functionBox.value = state.f;
  for (const radio of ui.forms) radio.checked = (radio.value === 'cnf') === state.cnf;
  showRefusal();
  if (view) {
    cardView.show(view, lang);
    ui.stepHeading.textContent = caption('stepOf', lang, view.step, view.lastStep);
    ui.back.disabled = view.step === 0;
    ui.next.disabled = view.step >= view.lastStep;
    const answers = view.answers?.[lang];
    ui.answersPane.hidden = !answers;
    if (answers) answerList.show(answers, state.answer);
    else answerList.clear();
  }
  if (faults.length === 0) writeAddress(linkOf(state));
  // For the tests and for a look at the page's speed: when it first became usable, and
  // when each view was drawn.
  if (!document.body.dataset.ready) performance.mark('mincard-usable');
  performance.mark('mincard-drawn');
  document.body.dataset.ready = 'true';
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
    const heading = document.createElement('p');
    heading.textContent = caption('badLink', state.lang);
    const lines = faults.map((text) => {
      const line = document.createElement('p');
      line.textContent = text;
      return line;
    });
    ui.linkFaults.replaceChildren(heading, ...lines);
  }
}

function showCaptions() {
  const lang = state.lang;
  const set = (id: string, key: Parameters<typeof caption>[0]) => (element(id).textContent = caption(key, lang));
  set('title', 'title');
  document.title = caption('title', lang) + ' — mincard';
  set('language-caption', 'language');
  set('variables-caption', 'variables');
  set('function-caption', 'function');
  set('function-hint', 'functionHint');
  set('form-caption', 'form');
  set('dnf-caption', 'dnf');
  set('cnf-caption', 'cnf');
  set('back', 'back');
  set('next', 'next');
  set('restart', 'restart');
  set('auto-caption', 'pause');
  ui.step.setAttribute('aria-label', caption('step', lang));
  ui.answers.setAttribute('aria-label', caption('answers', lang));
  ui.card.parentElement!.setAttribute('aria-label', caption('card', lang));
}

// Any change by the user: the link's faults are old news once the page moves on.
function change(operations: Operation[], wanted: PageState) {
  faults = [];
  send(operations, (reply) => {
    if (reply.refusal) {
      refusal = reply.refusal;
      showState();
      return;
    }
    refusal = null;
    settle(wanted, reply);
  });
}

function goToStep(step: number) {
  change([{ op: 'step', step }], { ...state, step, answer: 0 });
}

function cycleRow(row: number) {
  if (!view) return;
  const value = (view.values[row] + 1) % 3;
  send([{ op: 'row', row, value }], (reply) => {
    faults = [];
    refusal = null;
    settle({ ...state, f: reply.view.column, step: 0, answer: 0 }, reply);
  });
}

function readBox() {
  const text = ui.functionBox.value;
  if (text.trim() === '') {
    refusal = null;
    change([{ op: 'sample', vars: state.vars }, { op: 'step', step: 0 }], { ...state, f: '', step: 0, answer: 0 });
    return;
  }
  change([{ op: 'function', vars: state.vars, text }, { op: 'step', step: 0 }], { ...state, f: text, step: 0, answer: 0 });
}

function setVars(vars: number) {
  if (!Number.isInteger(vars) || vars < 1 || vars > 5 || vars === state.vars) {
    ui.variables.value = String(state.vars);
    return;
  }
  // A column made by editing the table belongs to its size; typed text is read again.
  const keep = state.f !== '' && !(view && state.f === view.column);
  const wanted = { ...state, vars, f: keep ? state.f : '', step: 0, answer: 0 };
  faults = [];
  send(operationsOf(wanted), (reply) => {
    refusal = reply.refusal;
    settle(reply.refusal ? { ...wanted, f: '' } : wanted, reply);
    if (reply.refusal) ui.functionBox.value = wanted.f;
  });
}

function setAuto(on: boolean) {
  window.clearInterval(autoTimer);
  autoTimer = 0;
  if (!on) return;
  autoTimer = window.setInterval(() => {
    if (!view || view.step >= view.lastStep) {
      ui.auto.checked = false;
      setAuto(false);
      return;
    }
    if (pending.size === 0) goToStep(view.step + 1);
  }, autoPause);
}

function wire() {
  ui.language.addEventListener('change', () => {
    state = { ...state, lang: ui.language.value as Language };
    showCaptions();
    showState();
  });
  ui.variables.addEventListener('change', () => setVars(Number(ui.variables.value)));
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
  ui.next.addEventListener('click', () => view && goToStep(Math.min(view.step + 1, lastStep)));
  ui.back.addEventListener('click', () => view && goToStep(Math.max(view.step - 1, 0)));
  ui.restart.addEventListener('click', () => goToStep(0));
  ui.auto.addEventListener('change', () => setAuto(ui.auto.checked));
  document.getElementById('controls')!.addEventListener('submit', (event) => event.preventDefault());
}

// Opens the link; one that cannot be read leaves the page as a fresh one, with the reasons.
function start() {
  const browser = browserLanguage(navigator.languages);
  const reading = readLink(location.search, browser);
  const refuse = (found: LinkFault[] | string[]) => {
    faults = found.map((fault) => (typeof fault === 'string' ? fault : faultText(fault, state.lang)));
    const fresh = defaultState(state.lang);
    send(operationsOf(fresh), (reply) => settle(fresh, reply));
  };
  if (!reading.state) {
    state = { ...state, lang: linkLanguage(location.search, browser) };
    showCaptions();
    refuse(reading.faults);
    return;
  }
  const wanted = reading.state;
  state = { ...state, lang: wanted.lang };
  showCaptions();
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
start();

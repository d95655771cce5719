// The page: its controls, the state that its address holds, and the views of what the
// worker answers. Every change goes to the worker as operations; the page draws the
// view that comes back and writes the state into the address.
import workerSource from 'mincard-worker';

import { AnswerList } from './answers';
import { CardView } from './card';
import { keepLargeCards, keptLargeCards, mostVars, smallCardVars } from './large-cards';
import { cssColour, legendStyle, showLegend } from './legend';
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
import { keepLegends, keptLegends, savedLooks, settingsFileName, SettingsTable, withLooks } from './settings';
import { mapSvg, MapPane, type MapColours } from './map';
import { cardSvg, download, pngOf } from './pictures';
import { freshSeed, maxSeed, maxSheet, minSheetVars, SheetPane } from './sheet';
import type {
  AnswerPage,
  Language,
  LegendEntry,
  LegendLook,
  Operation,
  Ready,
  Refusal,
  Reply,
  Sheet,
  ToolCall,
  ToolReply,
  View,
} from './protocol';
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
  yourAnswer: element<HTMLInputElement>('your-answer'),
  check: element<HTMLButtonElement>('check'),
  verdict: element('verdict'),
  exercises: element<HTMLInputElement>('exercises'),
  seed: element<HTMLInputElement>('seed'),
  dontCares: element<HTMLInputElement>('dont-cares'),
  makeSheet: element<HTMLButtonElement>('make-sheet'),
  printSheet: element<HTMLButtonElement>('print-sheet'),
  printCard: element<HTMLButtonElement>('print-card'),
  sheetLink: element<HTMLAnchorElement>('sheet-link'),
  sheetNote: element('sheet-note'),
  copied: element('copied'),
  settingsFile: element<HTMLInputElement>('settings-file'),
  settingsNote: element('settings-note'),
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
const mapPane = new MapPane(element('map-pane'), { cycleRow, hoverRow: (row) => cardView.markRow(row) });
// The language and form whose captions name the card's cells.
let shownCaptions = '';
let defaultLegends: LegendEntry[] = [];
const legendSheet = document.createElement('style');
const settingsTable = new SettingsTable(element<HTMLTableElement>('settings').tBodies[0], (edited) => useLegends(edited, false));
// The student's answer last checked; judged again with every function and form.
let checked = '';
const sheetPane = new SheetPane(element('sheet-problems'), element('sheet-key'), ui.sheetNote);
// What the engine's tools are to do with their results.
const tools = new Map<number, (value: ToolReply['value']) => void>();

function callTool(call: ToolCall): Promise<ToolReply['value']> {
  const id = ++lastRequest;
  worker.postMessage({ id, call });
  return new Promise((resolve) => tools.set(id, resolve));
}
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

function workerMessage(event: MessageEvent<Ready | Reply | AnswerPage | ToolReply>) {
  // The spare speaks once it replaces the worker; a cancelled worker's last words are
  // old news.
  if (event.target !== worker) return;
  const message = event.data;
  if (message.kind === 'tool') {
    tools.get(message.id)?.(message.value);
    tools.delete(message.id);
    return;
  }
  if (message.kind === 'ready') {
    // A worker that replaces a cancelled one brings the same legends.
    if (defaultLegends.length > 0) return;
    document.head.append(legendSheet);
    defaultLegends = message.legends;
    useLegends(keptLegends(defaultLegends) ?? defaultLegends, true);
    if (view) showState();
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
  const rest: Operation[] = [{ op: 'form', cnf: s.cnf }, { op: 'step', step: s.step }, { op: 'answer', answer: s.answer }];
  return [...start, ...rest, { op: 'check', text: checked }];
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
  const captionsKey = `${lang} ${state.cnf}`;
  if (captionsKey !== shownCaptions && legends.length > 0) {
    shownCaptions = captionsKey;
    cardView.setCaptions(legends.map((entry) => entry[state.cnf ? 'cnf' : 'dnf'][lang]));
  }
  if (view) {
    cardView.show(view, lang);
    mapPane.show(view.map, view.values, view.vars, view.step, lang, mapColours());
    showStep(view, lang);
    showVerdict(view, lang);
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

// The verdict on the student's answer: mincard-cli --check's first line, then its notes;
// or where and why the answer could not be read.
function showVerdict(v: View, lang: Language) {
  const check = v.check;
  if (!check) {
    ui.verdict.replaceChildren();
    ui.yourAnswer.removeAttribute('aria-invalid');
    return;
  }
  if ('error' in check) {
    ui.verdict.replaceChildren(paragraph(check.error[lang], 'error'));
    ui.yourAnswer.setAttribute('aria-invalid', 'true');
    return;
  }
  ui.yourAnswer.setAttribute('aria-invalid', 'false');
  const notes = check.notes[lang].split('\n').filter((line) => line !== '');
  ui.verdict.replaceChildren(paragraph(check.line), ...notes.map((line) => paragraph(line)));
}

function checkAnswer() {
  checked = ui.yourAnswer.value;
  send([{ op: 'check', text: checked }], (reply) => settle(state, reply));
}

// The map's colours: those of the page's scheme, and the unique conjunctions' category
// colour of the legend.
function mapColours(): MapColours {
  const dark = window.matchMedia?.('(prefers-color-scheme: dark)').matches ?? false;
  const unique = legends.find((entry) => entry.state === 4);
  const base = dark
    ? { text: '#eeeeee', greyedText: '#b0b0b0', cell: '#1e1e1e', greyed: '#4a4a4a', differing: '#6b2a2a', line: '#8a8a8a', background: '#121212' }
    : { text: '#111111', greyedText: '#595959', cell: '#ffffff', greyed: '#d8d8d8', differing: '#ffcdcd', line: '#808080', background: '#ffffff' };
  return { ...base, unique: unique ? cssColour(unique.color) : '#0000ff' };
}

// The sheet of the controls: for its count, seed and don't-care rows, of the page's
// variables and form. A blank seed draws one.
async function makeSheet() {
  const count = Math.round(Number(ui.exercises.value));
  if (!(count >= 1 && count <= maxSheet)) {
    ui.sheetNote.textContent = caption('badSheet', state.lang, 'sheet', ui.exercises.value);
    return;
  }
  if (ui.seed.value.trim() === '') ui.seed.value = String(freshSeed());
  const seedText = ui.seed.value.trim();
  const seed = /^\d{1,10}$/.test(seedText) ? Number(seedText) : maxSeed + 1;
  if (seed > maxSeed) {
    ui.sheetNote.textContent = caption('badSeed', state.lang, 'seed', seedText);
    return;
  }
  if (state.vars < minSheetVars) {
    ui.sheetNote.textContent = caption('sheetVars', state.lang);
    return;
  }
  const asked = { vars: state.vars, cnf: state.cnf, lang: state.lang };
  const sheet = (await callTool({ tool: 'sheet', count, seed, dontCares: ui.dontCares.checked, ...asked })) as Sheet;
  if (state.vars !== asked.vars || state.cnf !== asked.cnf || state.lang !== asked.lang) return;
  sheetPane.show(sheet, count, state.vars, state.lang);
  const dontCares = ui.dontCares.checked;
  state = { ...state, sheet: count, seed, dontCares };
  ahead = { ...ahead, sheet: count, seed, dontCares };
  showSheetLink();
  if (faults.length === 0) writeAddress(linkOf(state));
}

function showSheetLink() {
  ui.sheetLink.hidden = state.sheet === 0;
  const { vars, cnf, sheet, seed, dontCares } = state;
  ui.sheetLink.href = linkOf({ ...defaultState(state.lang), vars, cnf, sheet, seed, dontCares });
}

function clearSheet() {
  if (state.sheet === 0) return;
  sheetPane.clear();
  state = { ...state, sheet: 0, seed: 0, dontCares: false };
  ahead = { ...ahead, sheet: 0, seed: 0, dontCares: false };
  showSheetLink();
}

// The legends the card and the map draw with, kept in the browser; the table shows them
// again unless they came from it.
function useLegends(next: LegendEntry[], showTable: boolean) {
  legends = next.map((entry) => ({ ...entry }));
  legendSheet.textContent = legendStyle(legends);
  keepLegends(legends);
  if (showTable) showSettings();
  legendShown = '';
  showLegendOf(state);
  if (view) mapPane.show(view.map, view.values, view.vars, view.step, state.lang, mapColours());
}

function showSettings() {
  if (legends.length > 0) settingsTable.show(legends, state.cnf, state.lang);
}

async function saveSettings() {
  const bytes = (await callTool({ tool: 'encodeSettings', legends })) as Uint8Array<ArrayBuffer>;
  download(new Blob([bytes], { type: 'application/octet-stream' }), settingsFileName);
}

// The answers as the list shows them, one a line, or as the window copies them in LaTeX.
async function copyAnswers(latex: boolean) {
  const answers = view?.answers?.[state.lang];
  if (!answers) return;
  const text = latex ? ((await callTool({ tool: 'answersLatex' })) as string) : answers.map((a) => a + '\n').join('');
  await navigator.clipboard.writeText(text);
  ui.copied.textContent = caption('copied', state.lang);
  window.setTimeout(() => (ui.copied.textContent = ''), 2000);
}

// The card, or the map, as it is drawn now, as a file.
async function savePicture(what: 'card' | 'map', png: boolean) {
  if (!view) return;
  const svg =
    what === 'card'
      ? cardSvg(view.step > 0 ? element<HTMLTableElement>('card') : element<HTMLTableElement>('truth'), legends)
      : view.map && mapSvg(view.map, view.values, view.vars, state.lang, mapColours());
  if (!svg) return;
  const name = `mincard-${what}.${png ? 'png' : 'svg'}`;
  download(png ? await pngOf(svg) : new Blob([svg], { type: 'image/svg+xml' }), name);
}

// A file as the window reads it: 45 bytes, or 40 from before the don't-care rows had a
// category, with nothing in them that no saved table holds.
async function loadSettings(file: File) {
  ui.settingsNote.textContent = '';
  const bytes = new Uint8Array(await file.slice(0, 46).arrayBuffer());
  const read = (await callTool({ tool: 'decodeSettings', bytes })) as LegendLook[] | null;
  if (read === null || !savedLooks(read, defaultLegends)) {
    ui.settingsNote.textContent = caption('badSettingsFile', state.lang, file.name);
    return;
  }
  useLegends(withLooks(defaultLegends, read), true);
}

function print(what: 'card' | 'sheet') {
  document.body.classList.toggle('print-card', what === 'card');
  window.print();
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
  set('your-answer-caption', 'yourAnswer');
  set('sheet-heading', 'sheetHeading');
  set('exercises-caption', 'exercises');
  set('seed-caption', 'seed');
  set('dont-cares-caption', 'dontCares');
  set('make-sheet', 'makeSheet');
  set('print-sheet', 'printSheet');
  set('print-card', 'printCard');
  set('sheet-link', 'sheetLink');
  set('copy-text', 'copyText');
  set('copy-latex', 'copyLatex');
  set('card-svg', 'cardSvg');
  set('card-png', 'cardPng');
  set('map-svg', 'mapSvg');
  set('map-png', 'mapPng');
  set('settings-heading', 'settingsHeading');
  set('load-settings', 'loadSettings');
  set('save-settings', 'saveSettings');
  set('default-settings', 'defaultSettings');
  showSettings();
  set('check', 'check');
  ui.verdict.setAttribute('aria-label', caption('verdict', lang));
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
    ahead = { ...ahead, lang: state.lang };
    showCaptions();
    showState();
    if (state.sheet > 0) void makeSheet();
  });
  ui.makeSheet.addEventListener('click', () => void makeSheet());
  element('copy-text').addEventListener('click', () => void copyAnswers(false));
  element('copy-latex').addEventListener('click', () => void copyAnswers(true));
  element('card-svg').addEventListener('click', () => void savePicture('card', false));
  element('card-png').addEventListener('click', () => void savePicture('card', true));
  element('map-svg').addEventListener('click', () => void savePicture('map', false));
  element('map-png').addEventListener('click', () => void savePicture('map', true));
  element('load-settings').addEventListener('click', () => ui.settingsFile.click());
  ui.settingsFile.addEventListener('change', () => {
    const file = ui.settingsFile.files?.[0];
    ui.settingsFile.value = '';
    if (file) void loadSettings(file);
  });
  element('save-settings').addEventListener('click', () => void saveSettings());
  element('default-settings').addEventListener('click', () => useLegends(defaultLegends, true));
  ui.printSheet.addEventListener('click', () => print('sheet'));
  ui.printCard.addEventListener('click', () => print('card'));
  window.addEventListener('afterprint', () => document.body.classList.remove('print-card'));
  ui.variables.addEventListener('change', () => {
    clearSheet();
    setVars(Number(ui.variables.value));
  });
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
      clearSheet();
      const cnf = radio.value === 'cnf';
      state = { ...state, cnf };
      showSettings();
      change([{ op: 'form', cnf }, { op: 'step', step: state.step }], { ...state, cnf, answer: 0 });
    });
  }
  ui.next.addEventListener('click', () => goToStep(Math.min(ahead.step + 1, lastStep)));
  ui.back.addEventListener('click', () => goToStep(Math.max(ahead.step - 1, 0)));
  ui.restart.addEventListener('click', () => goToStep(0));
  ui.auto.addEventListener('change', () => setAuto(ui.auto.checked));
  ui.pause.addEventListener('change', () => setAuto(ui.auto.checked));
  element('controls').addEventListener('submit', (event) => event.preventDefault());
  ui.check.addEventListener('click', checkAnswer);
  ui.yourAnswer.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      checkAnswer();
    }
  });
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
    if (wanted.sheet > 0) {
      ui.exercises.value = String(wanted.sheet);
      ui.seed.value = String(wanted.seed);
      ui.dontCares.checked = wanted.dontCares;
      void makeSheet();
    }
  });
}

// Served over http(s), the page keeps its files for the next time it is offline; from the
// disk there is nothing to keep.
if ((location.protocol === 'http:' || location.protocol === 'https:') && 'serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => undefined);
}

wire();
setLargeCards(keptLargeCards());
start();

// Draws the page's state and the worker's view of it: the controls, the card, the map,
// the step's text or the answers, the verdict; and writes the state into the address.
import { showLegendOf, mapColours } from './legend-control';
import { linkOf } from './link';
import { page } from './page-state';
import { answerList, cardView, mapPane } from './panes';
import type { Language, Progress, View } from './protocol';
import { caption } from './texts';
import { paragraph, ui } from './ui';

// The language and form whose captions name the card's cells.
let shownCaptions = '';

export function showState() {
  const { state, view } = page;
  const lang = state.lang;
  document.documentElement.lang = lang;
  ui.language.value = lang;
  ui.variables.value = String(state.vars);
  if (!page.refusal) ui.functionBox.value = state.f;
  for (const radio of ui.forms) radio.checked = (radio.value === 'cnf') === state.cnf;
  showRefusal();
  const captionsKey = `${lang} ${state.cnf}`;
  if (captionsKey !== shownCaptions && page.legends.length > 0) {
    shownCaptions = captionsKey;
    cardView.setCaptions(page.legends.map((entry) => entry[state.cnf ? 'cnf' : 'dnf'][lang]));
  }
  if (view) {
    cardView.show(view, lang);
    mapPane.show(view.map, view.values, view.vars, view.step, lang, mapColours());
    showStep(view, lang);
    showVerdict(view, lang);
  }
  showLegendOf(state);
  if (page.faults.length === 0) writeAddress(linkOf(state));
  // For the tests and for a look at the page's speed: when it first became usable, and
  // when each view was drawn.
  if (!document.body.dataset.ready) performance.mark('mincard-usable');
  performance.mark('mincard-drawn');
  document.body.dataset.ready = 'true';
}

// The step's heading and explanation, or at the last step the answers.
function showStep(v: View, lang: Language) {
  ui.stepHeading.textContent = caption('stepOf', lang, v.step, v.lastStep);
  const { lines, note } = v.explanation[lang];
  const paragraphs = lines.map((line) => paragraph(line));
  if (note) paragraphs.push(paragraph(note, 'note'));
  if (v.outOfMemory) paragraphs.push(paragraph(caption('outOfMemory', lang)));
  for (const note of v.searchNotes ?? []) paragraphs.push(paragraph(note[lang]));
  ui.stepText.replaceChildren(...paragraphs);
  ui.back.disabled = v.step === 0;
  ui.next.disabled = v.step >= v.lastStep;
  const count = v.answerCount ?? 0;
  ui.answersPane.hidden = count === 0;
  ui.answersHeading.textContent = v.answersHeading?.[lang] ?? '';
  ui.answersFound.textContent = v.answersFound?.[lang] ?? '';
  if (count > 0) answerList.show(`${v.list} ${lang}`, count, page.state.answer);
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

function showRefusal() {
  const { refusal, faults, state } = page;
  ui.functionBox.setAttribute('aria-invalid', refusal ? 'true' : 'false');
  ui.functionError.hidden = !refusal;
  ui.functionError.textContent = refusal ? refusal[state.lang] : '';
  ui.linkFaults.hidden = faults.length === 0;
  if (faults.length > 0) {
    ui.linkFaults.replaceChildren(paragraph(caption('badLink', state.lang)), ...faults.map((text) => paragraph(text)));
  }
}

// The address follows the state a moment later: writing it took half a frame, so a
// step is drawn first.
let addressTimer = 0;
export function writeAddress(query: string) {
  window.clearTimeout(addressTimer);
  addressTimer = window.setTimeout(() => {
    if (location.search !== query) history.replaceState(null, '', query);
  }, 0);
}

// How far the search has got: the time against its limit, the branches and answers.
export function showProgress(progress: Progress) {
  const limit = (page.limits?.seconds ?? 0) * 1000;
  if (limit > 0) {
    ui.searchProgress.max = limit;
    ui.searchProgress.value = Math.min(progress.ms, limit);
  }
  ui.searchText.textContent = caption('searchProgress', page.state.lang, progress.nodes, progress.found);
}
// Where the search stops, as the worker says.
export function showLimits() {
  const limits = page.limits;
  ui.searchLimits.textContent = limits ? caption('searchLimits', page.state.lang, limits.seconds, limits.maxAnswers) : '';
}

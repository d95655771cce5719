// The page: its controls wired to the user's changes, the worker started, and the state
// that its address asks for opened.
import {
  cancelSearch,
  change,
  checkAnswer,
  goToStep,
  operationsOf,
  readBox,
  setAuto,
  setLargeCards,
  setVars,
  settle,
} from './actions';
import { copyAnswers, fitCardToPage, print, savePicture } from './files';
import { keptLargeCards } from './large-cards';
import { loadSettings, saveSettings, useEngineLegends, useLegends, showSettings } from './legend-control';
import { browserLanguage, defaultState, faultText, lastStep, linkLanguage, readLink } from './link';
import { page } from './page-state';
import { showCaptions } from './page-captions';
import type { Language } from './protocol';
import { clearSheet, makeSheet } from './sheet-controls';
import { showLimits, showProgress, showState } from './show';
import { caption } from './texts';
import { element, ui } from './ui';
import { connect, send } from './worker-link';

// For the tests and for a look at the page's speed: when the page's script began.
performance.mark('mincard-start');

function wire() {
  ui.language.addEventListener('change', () => {
    page.state = { ...page.state, lang: ui.language.value as Language };
    page.ahead = { ...page.ahead, lang: page.state.lang };
    showCaptions();
    showLimits();
    showState();
    if (page.state.sheet > 0) void makeSheet();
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
  element('default-settings').addEventListener('click', () => useLegends(page.defaultLegends, true));
  ui.printSheet.addEventListener('click', () => print('sheet'));
  ui.printCard.addEventListener('click', () => print('card'));
  window.addEventListener('beforeprint', fitCardToPage);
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
      page.state = { ...page.state, cnf };
      showSettings();
      change([{ op: 'form', cnf }, { op: 'step', step: page.state.step }], { ...page.state, cnf, answer: 0 });
    });
  }
  ui.next.addEventListener('click', () => goToStep(Math.min(page.ahead.step + 1, lastStep)));
  ui.back.addEventListener('click', () => goToStep(Math.max(page.ahead.step - 1, 0)));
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
  page.state = { ...page.state, lang: reading.state?.lang ?? linkLanguage(location.search, browser) };
  showCaptions();
  ui.status.textContent = caption('starting', page.state.lang);
  const refuse = (reasons: string[]) => {
    page.faults = reasons;
    const fresh = defaultState(page.state.lang);
    send(operationsOf(fresh), (reply) => settle(fresh, reply));
  };
  if (!reading.state) {
    refuse(reading.faults.map((fault) => faultText(fault, page.state.lang)));
    return;
  }
  const wanted = reading.state;
  send(operationsOf(wanted), (reply) => {
    if (reply.refusal) {
      refuse([caption('badFunction', wanted.lang, reply.refusal[wanted.lang])]);
      return;
    }
    const count = reply.view.answerCount ?? 0;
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

connect({
  ready(ready) {
    page.limits = ready.limits;
    showLimits();
    useEngineLegends(ready.legends);
  },
  progress: showProgress,
});
wire();
setLargeCards(keptLargeCards());
start();

// The exercise sheet of the controls: for its count, seed and don't-care rows, of the
// page's variables and form; its link; gone once the variables or the form change.
import { defaultState, linkOf } from './link';
import { page } from './page-state';
import type { Sheet } from './protocol';
import { freshSeed, maxSeed, maxSheet, minSheetVars, SheetPane } from './sheet';
import { writeAddress } from './show';
import { caption } from './texts';
import { element, ui } from './ui';
import { callTool } from './worker-link';

const sheetPane = new SheetPane(element('sheet-problems'), element('sheet-key'), ui.sheetNote);

// A blank seed draws one.
export async function makeSheet() {
  const lang = page.state.lang;
  const count = Math.round(Number(ui.exercises.value));
  if (!(count >= 1 && count <= maxSheet)) {
    ui.sheetNote.textContent = caption('badSheet', lang, 'sheet', ui.exercises.value);
    return;
  }
  if (ui.seed.value.trim() === '') ui.seed.value = String(freshSeed());
  const seedText = ui.seed.value.trim();
  const seed = /^\d{1,10}$/.test(seedText) ? Number(seedText) : maxSeed + 1;
  if (seed > maxSeed) {
    ui.sheetNote.textContent = caption('badSeed', lang, 'seed', seedText);
    return;
  }
  if (page.state.vars < minSheetVars) {
    ui.sheetNote.textContent = caption('sheetVars', lang);
    return;
  }
  const asked = { vars: page.state.vars, cnf: page.state.cnf, lang };
  const sheet = (await callTool({ tool: 'sheet', count, seed, dontCares: ui.dontCares.checked, ...asked })) as Sheet;
  const { state } = page;
  if (state.vars !== asked.vars || state.cnf !== asked.cnf || state.lang !== asked.lang) return;
  sheetPane.show(sheet, count, state.vars, state.lang);
  const dontCares = ui.dontCares.checked;
  page.state = { ...state, sheet: count, seed, dontCares };
  page.ahead = { ...page.ahead, sheet: count, seed, dontCares };
  showSheetLink();
  if (page.faults.length === 0) writeAddress(linkOf(page.state));
}

export function clearSheet() {
  if (page.state.sheet === 0) return;
  sheetPane.clear();
  page.state = { ...page.state, sheet: 0, seed: 0, dontCares: false };
  page.ahead = { ...page.ahead, sheet: 0, seed: 0, dontCares: false };
  showSheetLink();
}

function showSheetLink() {
  const { vars, cnf, sheet, seed, dontCares, lang } = page.state;
  ui.sheetLink.hidden = sheet === 0;
  ui.sheetLink.href = linkOf({ ...defaultState(lang), vars, cnf, sheet, seed, dontCares });
}

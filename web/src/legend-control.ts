// The legends the card and the map draw with: the engine's own, edited in the settings
// table and kept in the browser, saved to and loaded from a file as the window reads it.
import { cssColour, legendStyle, showLegend } from './legend';
import type { PageState } from './link';
import type { MapColours } from './map';
import { page } from './page-state';
import { mapPane } from './panes';
import { download } from './pictures';
import type { LegendEntry, LegendLook } from './protocol';
import { keepLegends, keptLegends, savedLooks, settingsFileName, SettingsTable, withLooks } from './settings';
import { showState } from './show';
import { caption } from './texts';
import { element, ui } from './ui';
import { callTool } from './worker-link';

const legendSheet = document.createElement('style');
const settingsTable = new SettingsTable(element<HTMLTableElement>('settings').tBodies[0], (edited) => useLegends(edited, false));
let legendShown = '';

// The engine's legends, once it has started; a worker that replaces a cancelled one
// brings the same.
export function useEngineLegends(legends: LegendEntry[]) {
  if (page.defaultLegends.length > 0) return;
  document.head.append(legendSheet);
  page.defaultLegends = legends;
  useLegends(keptLegends(legends) ?? legends, true);
  if (page.view) showState();
}

// The table shows the legends again unless they came from it.
export function useLegends(next: LegendEntry[], showTable: boolean) {
  page.legends = next.map((entry) => ({ ...entry }));
  legendSheet.textContent = legendStyle(page.legends);
  keepLegends(page.legends);
  if (showTable) showSettings();
  legendShown = '';
  showLegendOf(page.state);
  const view = page.view;
  if (view) mapPane.show(view.map, view.values, view.vars, view.step, page.state.lang, mapColours());
}

export function showSettings() {
  if (page.legends.length > 0) settingsTable.show(page.legends, page.state.cnf, page.state.lang);
}

// The legend names the marks as the form's card has them, in the page's language.
export function showLegendOf(s: PageState) {
  const shown = `${page.legends.length} ${s.cnf} ${s.lang}`;
  if (shown === legendShown) return;
  legendShown = shown;
  showLegend(element('legend'), page.legends, s.cnf, s.lang);
}

export async function saveSettings() {
  const bytes = (await callTool({ tool: 'encodeSettings', legends: page.legends })) as Uint8Array<ArrayBuffer>;
  download(new Blob([bytes], { type: 'application/octet-stream' }), settingsFileName);
}

// A file as the window reads it: 45 bytes, or 40 from before the don't-care rows had a
// category, with nothing in them that no saved table holds.
export async function loadSettings(file: File) {
  ui.settingsNote.textContent = '';
  const bytes = new Uint8Array(await file.slice(0, 46).arrayBuffer());
  const read = (await callTool({ tool: 'decodeSettings', bytes })) as LegendLook[] | null;
  if (read === null || !savedLooks(read, page.defaultLegends)) {
    ui.settingsNote.textContent = caption('badSettingsFile', page.state.lang, file.name);
    return;
  }
  useLegends(withLooks(page.defaultLegends, read), true);
}

// The map's colours: those of the page's scheme, and the unique conjunctions' category
// colour of the legend.
export function mapColours(): MapColours {
  const dark = window.matchMedia?.('(prefers-color-scheme: dark)').matches ?? false;
  const unique = page.legends.find((entry) => entry.state === 4);
  const base = dark
    ? { text: '#eeeeee', greyedText: '#d0d0d0', cell: '#1e1e1e', greyed: '#4a4a4a', differing: '#6b2a2a', line: '#8a8a8a', background: '#121212' }
    : { text: '#111111', greyedText: '#595959', cell: '#ffffff', greyed: '#d8d8d8', differing: '#ffcdcd', line: '#808080', background: '#ffffff' };
  return { ...base, unique: unique ? cssColour(unique.color) : '#0000ff' };
}

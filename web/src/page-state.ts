// What the page is showing and where it is going: the state that its address holds, the
// worker's last view, and what the user gave that the worker has not judged yet.
import { browserLanguage, defaultState, type PageState } from './link';
import type { LegendEntry, Refusal, SearchLimits, View } from './protocol';

const initial = defaultState(browserLanguage(navigator.languages));

export const page = {
  state: initial as PageState,
  // Where the requests sent so far lead: a click on Next while a new function is on its
  // way goes on from that function's step, not from the one on the screen.
  ahead: initial as PageState,
  view: null as View | null,
  // Why the function box's text was refused; it stays in the box until it is mended.
  refusal: null as Refusal | null,
  // Why the link that opened the page was refused; shown until the page moves on.
  faults: [] as string[],
  // The student's answer last checked; judged again with every function and form.
  checked: '',
  // The legends the card and the map draw with, and the engine's own.
  legends: [] as LegendEntry[],
  defaultLegends: [] as LegendEntry[],
  // Where the last step's search stops, once the worker has said.
  limits: null as SearchLimits | null,
};

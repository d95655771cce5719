// The page's controls and panes as its HTML names them.
export function element<T extends HTMLElement>(id: string): T {
  return document.getElementById(id) as T;
}

export const ui = {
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
  answers: element('answers'),
  searchText: element('search-text'),
  searchLimits: element('search-limits'),
  searchProgress: element<HTMLProgressElement>('search-progress'),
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

export function paragraph(text: string, className = ''): HTMLParagraphElement {
  const p = document.createElement('p');
  p.textContent = text;
  if (className) p.className = className;
  return p;
}

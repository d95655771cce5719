// The choice of large cards, as the window's Options menu has it: off, the page takes one
// to five variables; on, up to seven. Kept in the browser; a link to six or seven
// variables turns it on.
const storageKey = 'mincard-large-cards';

export const smallCardVars = 5;
export const largeCardVars = 7;

export function mostVars(large: boolean): number {
  return large ? largeCardVars : smallCardVars;
}

export function keptLargeCards(): boolean {
  try {
    return localStorage.getItem(storageKey) === 'on';
  } catch {
    return false;
  }
}

export function keepLargeCards(on: boolean) {
  try {
    localStorage.setItem(storageKey, on ? 'on' : 'off');
  } catch {
    // A browser that keeps nothing keeps the choice for this visit.
  }
}

// The list of answers: each a button that chooses it. A long list arrives in pages and is
// filled a part at a time, each part in well under the 50 ms after which a click would
// wait, and each part is a block that the browser lays out only when it comes into view,
// so that the page stays responsive while tens of thousands of answers arrive.
const chunk = 200;
const budget = 15; // milliseconds of filling between two chances for the page to respond

export class AnswerList {
  private shown: readonly string[] = [];
  private buttons: HTMLButtonElement[] = [];
  private total = 0;
  private filled = 0;
  private chosen = 0;
  private timer = 0;

  constructor(
    private readonly list: HTMLOListElement,
    private readonly choose: (answer: number) => void,
  ) {}

  // The answers so far, of the total that their pages will bring; the array grows as
  // they come, and grow() fills in what it gained.
  show(answers: readonly string[], total: number, chosen: number) {
    if (answers !== this.shown) {
      this.clear();
      this.shown = answers;
      this.total = total;
      this.fill();
    }
    this.mark(chosen);
  }

  grow() {
    if (this.timer === 0) this.fill();
  }

  clear() {
    window.clearTimeout(this.timer);
    this.timer = 0;
    this.list.replaceChildren();
    this.list.setAttribute('aria-busy', 'false');
    this.shown = [];
    this.buttons = [];
    this.total = 0;
    this.filled = 0;
    this.chosen = 0;
  }

  private fill() {
    this.timer = 0;
    const begin = performance.now();
    while (this.filled < this.shown.length && performance.now() - begin < budget) this.fillChunk();
    this.list.setAttribute('aria-busy', String(this.filled < this.total));
    if (this.filled < this.shown.length) this.timer = window.setTimeout(() => this.fill(), 0);
  }

  private fillChunk() {
    const end = Math.min(this.filled + chunk, this.shown.length);
    const items = document.createElement('div');
    items.className = 'part';
    items.setAttribute('role', 'none');
    items.style.setProperty('--items', String(end - this.filled));
    for (let k = this.filled; k < end; ++k) {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = this.shown[k];
      button.setAttribute('aria-pressed', String(k + 1 === this.chosen));
      const number = k + 1;
      button.addEventListener('click', () => this.choose(this.chosen === number ? 0 : number));
      item.append(button);
      items.append(item);
      this.buttons.push(button);
    }
    this.list.append(items);
    this.filled = end;
  }

  private mark(chosen: number) {
    if (chosen === this.chosen) return;
    for (const number of [this.chosen, chosen]) {
      this.buttons[number - 1]?.setAttribute('aria-pressed', String(number === chosen));
    }
    this.chosen = chosen;
  }
}

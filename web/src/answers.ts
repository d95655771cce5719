// The list of answers: each a button that chooses it. A long list is filled a part at a
// time, so that the page stays responsive while tens of thousands of answers arrive.
const chunk = 500;

export class AnswerList {
  private shown: readonly string[] = [];
  private filled = 0;
  private chosen = 0;
  private timer = 0;

  constructor(
    private readonly list: HTMLOListElement,
    private readonly choose: (answer: number) => void,
  ) {}

  show(answers: readonly string[], chosen: number) {
    if (answers !== this.shown) {
      this.clear();
      this.shown = answers;
      this.fill();
    }
    this.mark(chosen);
  }

  clear() {
    window.clearTimeout(this.timer);
    this.list.replaceChildren();
    this.shown = [];
    this.filled = 0;
    this.chosen = 0;
  }

  private fill() {
    const end = Math.min(this.filled + chunk, this.shown.length);
    const items = document.createDocumentFragment();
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
    }
    this.list.append(items);
    this.filled = end;
    if (this.filled < this.shown.length) this.timer = window.setTimeout(() => this.fill(), 0);
  }

  private mark(chosen: number) {
    if (chosen === this.chosen) return;
    for (const number of [this.chosen, chosen]) {
      const button = this.list.children[number - 1]?.firstElementChild;
      button?.setAttribute('aria-pressed', String(number === chosen));
    }
    this.chosen = chosen;
  }
}

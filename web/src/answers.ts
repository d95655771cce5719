// The list of answers: a listbox that holds in the page only the answers in sight, and
// asks its host for them by number, a block at a time; so two hundred thousand answers
// cost the page no more than twenty. The keyboard moves through it as through any
// listbox (arrows, Page Up and Down, Home, End; Enter or Space chooses), and a screen
// reader hears each answer's place in the whole list.
const rowHeight = 24; // pixels; the style gives each option this height
const blockSize = 100; // answers asked for at a time
const overscan = 8; // rows laid out beyond each edge of the view
// A list of at most this many answers is asked for whole at once, so that a printout,
// which cannot wait for the worker, holds every one of them; a longer one prints those
// in sight.
const printedWhole = 1000;

export class AnswerList {
  private total = 0;
  private chosen = 0; // from 1; 0 for none
  private active = 0; // the option the keyboard is on, from 0
  private listKey = '';
  // Each block's answers once they came, or the promise of them.
  private blocks = new Map<number, string[] | Promise<void>>();
  private readonly rows = document.createElement('div');
  private frame = 0;
  // Whether the list's first answers are in sight yet.
  private shown = false;
  private printing = false;

  constructor(
    private readonly box: HTMLElement,
    private readonly fetch: (from: number, count: number) => Promise<string[]>,
    private readonly choose: (answer: number) => void,
  ) {
    this.rows.className = 'rows';
    this.rows.setAttribute('role', 'none');
    box.append(this.rows);
    box.addEventListener('scroll', () => this.later());
    box.addEventListener('keydown', (event) => this.onKey(event));
    box.addEventListener('click', (event) => {
      const option = (event.target as HTMLElement).closest<HTMLElement>('[role="option"]');
      if (!option) return;
      this.active = Number(option.dataset.index);
      this.toggle();
    });
    new ResizeObserver(() => this.later()).observe(box);
    for (const [event, printing] of [
      ['beforeprint', true],
      ['afterprint', false],
    ] as const) {
      window.addEventListener(event, () => {
        this.printing = printing;
        this.render();
      });
    }
  }

  // The list that key names (another key, other answers: the list starts again at its
  // top), of total answers, with the chosen one from 1 (0 for none).
  show(key: string, total: number, chosen: number) {
    if (key !== this.listKey) {
      this.listKey = key;
      this.shown = false;
      this.blocks.clear();
      this.total = total;
      this.active = Math.max(chosen - 1, 0);
      this.box.scrollTop = 0;
    }
    this.chosen = chosen;
    this.rows.style.height = `${this.total * rowHeight}px`;
    if (this.total <= printedWhole) {
      for (let block = 0; block * blockSize < this.total; ++block) this.ask(block);
    }
    this.render();
  }

  clear() {
    this.show('', 0, 0);
  }

  private later() {
    if (this.frame === 0) this.frame = requestAnimationFrame(() => ((this.frame = 0), this.render()));
  }

  // Lays out the options in sight, and asks for the blocks of those not come yet.
  private render() {
    const top = Math.floor(this.box.scrollTop / rowHeight);
    const height = Math.ceil(this.box.clientHeight / rowHeight);
    const whole = this.printing && this.total <= printedWhole;
    const first = whole ? 0 : Math.max(0, top - overscan);
    const last = whole ? this.total : Math.min(this.total, top + height + overscan);
    const options: HTMLElement[] = [];
    let waiting = false;
    for (let index = first; index < last; ++index) {
      const block = this.blocks.get(Math.floor(index / blockSize));
      if (!Array.isArray(block)) {
        waiting = true;
        this.ask(Math.floor(index / blockSize));
        continue;
      }
      options.push(this.option(index, block[index % blockSize]));
    }
    // The option the keyboard is on stays in the page, wherever the view was scrolled.
    if ((this.active < first || this.active >= last) && this.active < this.total) {
      const block = this.blocks.get(Math.floor(this.active / blockSize));
      if (Array.isArray(block)) options.push(this.option(this.active, block[this.active % blockSize]));
    }
    this.rows.replaceChildren(...options);
    // For the tests and for a look at the page's speed: when a list's first answers came
    // into sight.
    if (!this.shown && options.length > 0) {
      this.shown = true;
      performance.mark('mincard-answers-shown');
    }
    this.box.setAttribute('aria-busy', String(waiting));
    if (this.total > 0 && this.blocks.has(Math.floor(this.active / blockSize))) {
      this.box.setAttribute('aria-activedescendant', `answer-${this.active}`);
    } else {
      this.box.removeAttribute('aria-activedescendant');
    }
  }

  private option(index: number, text: string): HTMLElement {
    const option = document.createElement('div');
    option.id = `answer-${index}`;
    option.setAttribute('role', 'option');
    option.setAttribute('aria-setsize', String(this.total));
    option.setAttribute('aria-posinset', String(index + 1));
    option.setAttribute('aria-selected', String(index + 1 === this.chosen));
    option.dataset.index = String(index);
    option.style.top = `${index * rowHeight}px`;
    if (index === this.active) option.classList.add('active');
    option.textContent = text;
    return option;
  }

  private ask(block: number) {
    if (this.blocks.has(block)) return;
    const key = this.listKey;
    const from = block * blockSize;
    const asked = this.fetch(from, Math.min(blockSize, this.total - from)).then((answers) => {
      if (key !== this.listKey) return;
      this.blocks.set(block, answers);
      this.later();
    });
    this.blocks.set(block, asked);
  }

  // A click or Enter on the chosen answer takes the choice back.
  private toggle() {
    const number = this.active + 1;
    this.choose(this.chosen === number ? 0 : number);
  }

  private onKey(event: KeyboardEvent) {
    const page = Math.max(1, Math.floor(this.box.clientHeight / rowHeight) - 1);
    const moves: Record<string, number> = {
      ArrowDown: this.active + 1,
      ArrowUp: this.active - 1,
      PageDown: this.active + page,
      PageUp: this.active - page,
      Home: 0,
      End: this.total - 1,
    };
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      if (this.total > 0) this.toggle();
      return;
    }
    if (!(event.key in moves) || this.total === 0) return;
    event.preventDefault();
    this.active = Math.min(this.total - 1, Math.max(0, moves[event.key]));
    // The view follows the option the keyboard is on.
    const at = this.active * rowHeight;
    if (at < this.box.scrollTop) this.box.scrollTop = at;
    else if (at + rowHeight > this.box.scrollTop + this.box.clientHeight) this.box.scrollTop = at + rowHeight - this.box.clientHeight;
    this.render();
  }
}

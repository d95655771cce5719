// The page's side of its worker: requests and the replies they wait for, the engine's
// tools, and the word that the page is at work while a request takes long.
import workerSource from 'mincard-worker';

import { page } from './page-state';
import type { AnswerPage, LegendEntry, Operation, Ready, Reply, ToolCall, ToolReply } from './protocol';
import { caption } from './texts';
import { ui } from './ui';

// A request that takes longer than this says that the page is at work.
const busyAfter = 150;

// What the page does with what the worker says by itself: its legends once its engine
// has started, and the further answers of a view.
export interface Listeners {
  ready(legends: LegendEntry[]): void;
  answers(message: AnswerPage): void;
}

const workerAddress = URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' }));
let listeners: Listeners;
let worker: Worker;
// Cancel ends a search by ending its worker: another takes its place, started while the
// search runs, so that its engine is ready by then.
let spare: Worker | null = null;
let lastRequest = 0;
let busyTimer = 0;
// What each reply is to do once it comes.
const pending = new Map<number, (reply: Reply) => void>();
// What the engine's tools are to do with their results.
const tools = new Map<number, (value: ToolReply['value']) => void>();

export function connect(to: Listeners) {
  listeners = to;
  worker = startWorker();
}

// Whether the reply is to the last request sent.
export function isLatest(id: number): boolean {
  return id === lastRequest;
}

export function send(operations: Operation[], then: (reply: Reply) => void) {
  const id = ++lastRequest;
  pending.set(id, then);
  ui.step.setAttribute('aria-busy', 'true');
  window.clearTimeout(busyTimer);
  busyTimer = window.setTimeout(() => {
    ui.status.textContent = caption('working', page.state.lang);
    ui.searching.hidden = false;
    spare ??= startWorker();
  }, busyAfter);
  worker.postMessage({ id, operations });
}

export function callTool(call: ToolCall): Promise<ToolReply['value']> {
  const id = ++lastRequest;
  worker.postMessage({ id, call });
  return new Promise((resolve) => tools.set(id, resolve));
}

// Ends the worker's work at once: the spare takes its place, and no reply is awaited.
export function replaceWorker() {
  worker.terminate();
  worker = spare ?? startWorker();
  spare = null;
  pending.clear();
  notBusy();
}

// A browser without WebAssembly, or one that refuses the worker, gets a plain word.
function workerFailed() {
  ui.status.textContent = caption('engineFailed', page.state.lang);
}

function startWorker(): Worker {
  const started = new Worker(workerAddress);
  started.onerror = workerFailed;
  started.onmessage = workerMessage;
  return started;
}

function workerMessage(event: MessageEvent<Ready | Reply | AnswerPage | ToolReply>) {
  // The spare speaks once it replaces the worker; a cancelled worker's last words are
  // old news.
  if (event.target !== worker) return;
  const message = event.data;
  if (message.kind === 'tool') {
    tools.get(message.id)?.(message.value);
    tools.delete(message.id);
    return;
  }
  if (message.kind === 'ready') {
    listeners.ready(message.legends);
    return;
  }
  if (message.kind === 'answers') {
    listeners.answers(message);
    return;
  }
  const then = pending.get(message.id);
  pending.delete(message.id);
  if (pending.size === 0) notBusy();
  then?.(message);
}

function notBusy() {
  ui.step.removeAttribute('aria-busy');
  window.clearTimeout(busyTimer);
  ui.status.textContent = '';
  ui.searching.hidden = true;
}

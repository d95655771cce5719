// The page's side of its worker: requests and the replies they wait for, the engine's
// tools, and the word that the page is at work while a request takes long.
import workerSource from 'mincard-worker';

import { page } from './page-state';
import type { Cancel, Operation, Progress, Ready, Reply, ToolCall, ToolReply } from './protocol';
import { caption } from './texts';
import { ui } from './ui';

// A request that takes longer than this says that the page is at work.
const busyAfter = 150;

// What the page does with what the worker says by itself: its legends and limits once
// its engine has started, and how far a search has got.
export interface Listeners {
  ready(message: Ready): void;
  progress(message: Progress): void;
}

const workerAddress = URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' }));
let listeners: Listeners;
let worker: Worker;
let lastRequest = 0;
let lastTool = 0;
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
    // Until a search says how far it got, the bar only says that the page is at work.
    ui.searchText.textContent = '';
    ui.searchProgress.removeAttribute('value');
    ui.searching.hidden = false;
  }, busyAfter);
  worker.postMessage({ id, operations });
}

// The tools count their calls apart from the requests, whose last one they do not change.
export function callTool(call: ToolCall): Promise<ToolReply['value']> {
  const id = ++lastTool;
  worker.postMessage({ id, call });
  return new Promise((resolve) => tools.set(id, resolve));
}

// Ends the running search; its request's reply lists what it found.
export function askToCancel() {
  const cancel: Cancel = { cancel: true };
  worker.postMessage(cancel);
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

function workerMessage(event: MessageEvent<Ready | Reply | Progress | ToolReply>) {
  const message = event.data;
  if (message.kind === 'tool') {
    tools.get(message.id)?.(message.value);
    tools.delete(message.id);
    return;
  }
  if (message.kind === 'ready') {
    listeners.ready(message);
    return;
  }
  if (message.kind === 'progress') {
    if (pending.has(message.id)) listeners.progress(message);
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

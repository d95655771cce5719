// The worker: the engine runs here, so that no search holds the page. It applies each
// request's operations in order and answers with the view they lead to. The last step's
// search runs in slices: between them the worker tells the page how far it got and
// hears a Cancel, or a change that makes the search pointless.
import createEngine from 'mincard-engine';
import packedWasm from 'mincard-wasm';

import type { CreateEngine, Engine, PageSession } from './engine';
import { lastStep } from './link';
import type { Cancel, Operation, Progress, Ready, Refusal, Reply, Request, ToolCall, ToolReply, ToolRequest } from './protocol';

function apply(session: PageSession, operation: Operation): Refusal | null {
  switch (operation.op) {
    case 'function':
      return session.readFunction(operation.text, operation.vars, operation.maxVars);
    case 'sample':
      session.useSample(operation.vars);
      return null;
    case 'row':
      session.setRow(operation.row, operation.value);
      return null;
    case 'form':
      session.setForm(operation.cnf);
      return null;
    case 'step':
      session.goTo(operation.step);
      return null;
    case 'answer':
      session.chooseAnswer(operation.answer - 1);
      return null;
    case 'check':
      session.check(operation.text);
      return null;
  }
}

function tool(engine: Engine, session: PageSession, call: ToolCall): ToolReply['value'] {
  switch (call.tool) {
    case 'sheet':
      return engine.exerciseSheet(call.count, call.vars, call.dontCares, call.cnf, call.seed, call.lang);
    case 'encodeSettings':
      return engine.encodeSettings(call.legends);
    case 'decodeSettings':
      return engine.decodeSettings(call.bytes);
    case 'answersLatex':
      return session.answersLatex();
    case 'answers':
      return session.answerTexts(call.from, call.count, call.lang === 'ru');
    case 'answersText':
      return session.answersText(call.lang === 'ru');
  }
}

// The engine's bytes, inflated by the browser.
async function wasmBinary(): Promise<Uint8Array> {
  const packed = Uint8Array.from(atob(packedWasm), (c) => c.charCodeAt(0));
  const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

const started = wasmBinary().then(async (bytes) => {
  const engine = await (createEngine as CreateEngine)({ wasmBinary: bytes });
  const session = new engine.PageSession();
  const ready: Ready = { kind: 'ready', legends: engine.defaultLegends(), limits: session.limits() };
  postMessage(ready);
  return { engine, session };
});

// The lists of answers made so far: a change of the function, the form or the step makes
// another.
let lists = 0;

// The request whose search is running, and since when; 0 for none.
let searching = 0;
let searchBegin = 0;

// The engine calls this between two slices of the search.
(globalThis as { mincardSearchProgress?: (nodes: number, found: number) => void }).mincardSearchProgress = (nodes, found) => {
  const progress: Progress = { kind: 'progress', id: searching, nodes, found, ms: performance.now() - searchBegin };
  postMessage(progress);
};

// Goes on to the step; to the last through the search in slices.
async function goTo(engine: Engine, session: PageSession, step: number, id: number) {
  if (step >= lastStep && session.step() < lastStep) {
    session.goTo(lastStep - 1);
    if (session.startSearch()) {
      searching = id;
      searchBegin = performance.now();
      await engine.ccall('mincard_run_search', null, [], [], { async: true });
      searching = 0;
      session.finishSearch();
    }
  }
  session.goTo(step);
}

async function handle(message: Request | ToolRequest) {
  const { engine, session } = await started;
  if ('call' in message) {
    const reply: ToolReply = { kind: 'tool', id: message.id, value: tool(engine, session, message.call) };
    postMessage(reply);
    return;
  }
  const begin = performance.now();
  if (endsSearch(message)) ++lists;
  let refusal: Refusal | null = null;
  for (const operation of message.operations) {
    if (operation.op === 'step') await goTo(engine, session, operation.step, message.id);
    else refusal = apply(session, operation) ?? refusal;
  }
  const view = { ...session.view(), list: lists };
  const reply: Reply = { kind: 'reply', id: message.id, view, refusal, busy: performance.now() - begin };
  const buffers = [view.values.buffer, view.masks.buffer, view.states?.buffer, view.notes?.cells.buffer];
  postMessage(reply, buffers.filter((buffer) => buffer !== undefined));
}

// A change of the function, the form or the step ends the search; a check or a choice
// waits for it.
function endsSearch(message: Request | ToolRequest): boolean {
  return 'operations' in message && message.operations.some((operation) => operation.op !== 'check' && operation.op !== 'answer');
}

// The messages are handled one after another: none while the search sleeps between two
// slices, but a Cancel.
let queue = Promise.resolve();
onmessage = (event: MessageEvent<Request | ToolRequest | Cancel>) => {
  const message = event.data;
  if ('cancel' in message || endsSearch(message)) {
    if (searching !== 0) void started.then(({ engine }) => engine._mincard_cancel_search());
    if ('cancel' in message) return;
  }
  queue = queue.then(() => handle(message)).catch((error: unknown) => reportError(error));
};

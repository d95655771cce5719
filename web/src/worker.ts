// The worker: the engine runs here, so that no search holds the page. It applies each
// request's operations in order and answers with the view they lead to.
import createEngine from 'mincard-engine';
import packedWasm from 'mincard-wasm';

import type { CreateEngine, Engine, PageSession } from './engine';
import type {
  AnswerPage,
  Language,
  Operation,
  Ready,
  Refusal,
  Reply,
  Request,
  ToolCall,
  ToolReply,
  ToolRequest,
} from './protocol';

// The answers that come with the view, and then in each page.
const firstAnswers = 1000;
const pageAnswers = 2000;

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
  const ready: Ready = { kind: 'ready', legends: engine.defaultLegends() };
  postMessage(ready);
  return { engine, session: new engine.PageSession() };
});

onmessage = async (event: MessageEvent<Request | ToolRequest>) => {
  const { engine, session } = await started;
  if ('call' in event.data) {
    const reply: ToolReply = { kind: 'tool', id: event.data.id, value: tool(engine, session, event.data.call) };
    postMessage(reply);
    return;
  }
  const begin = performance.now();
  let refusal: Refusal | null = null;
  for (const operation of event.data.operations) {
    refusal = apply(session, operation) ?? refusal;
  }
  const view = session.view();
  const all = view.answers;
  const slice = (from: number, to: number) =>
    ({ ru: all!.ru.slice(from, to), en: all!.en.slice(from, to) }) as Record<Language, string[]>;
  if (all) view.answers = slice(0, firstAnswers);
  const id = event.data.id;
  const reply: Reply = { kind: 'reply', id, view, refusal, busy: performance.now() - begin };
  const buffers = [view.values.buffer, view.masks.buffer, view.states?.buffer, view.notes?.cells.buffer];
  postMessage(reply, buffers.filter((buffer) => buffer !== undefined));
  for (let from = firstAnswers; all && from < all.en.length; from += pageAnswers) {
    const page: AnswerPage = { kind: 'answers', id, answers: slice(from, from + pageAnswers) };
    postMessage(page);
  }
};

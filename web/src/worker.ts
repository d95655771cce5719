// The worker: the engine runs here, so that no search holds the page. It applies each
// request's operations in order and answers with the view they lead to.
import createEngine from 'mincard-engine';

import type { CreateEngine, PageSession } from './engine';
import type { AnswerPage, Language, Operation, Ready, Refusal, Reply, Request } from './protocol';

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
  }
}

const started = (createEngine as CreateEngine)().then((engine) => {
  const ready: Ready = { kind: 'ready', legends: engine.defaultLegends() };
  postMessage(ready);
  return new engine.PageSession();
});

onmessage = async (event: MessageEvent<Request>) => {
  const session = await started;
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

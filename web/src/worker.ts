// The worker: the engine runs here, so that no search holds the page. It applies each
// request's operations in order and answers with the view they lead to.
import createEngine from 'mincard-engine';

import type { CreateEngine, WalkedFunction } from './engine';
import type { Operation, Ready, Refusal, Reply, Request } from './protocol';

function apply(walked: WalkedFunction, operation: Operation): Refusal | null {
  switch (operation.op) {
    case 'function':
      return walked.readFunction(operation.text, operation.vars);
    case 'sample':
      walked.useSample(operation.vars);
      return null;
    case 'row':
      walked.setRow(operation.row, operation.value);
      return null;
    case 'form':
      walked.setForm(operation.cnf);
      return null;
    case 'step':
      walked.goTo(operation.step);
      return null;
  }
}

const started = (createEngine as CreateEngine)().then((engine) => {
  const ready: Ready = { kind: 'ready', legends: engine.defaultLegends() };
  postMessage(ready);
  return new engine.WalkedFunction();
});

onmessage = async (event: MessageEvent<Request>) => {
  const walked = await started;
  const begin = performance.now();
  let refusal: Refusal | null = null;
  for (const operation of event.data.operations) {
    refusal = apply(walked, operation) ?? refusal;
  }
  const view = walked.view();
  const reply: Reply = { kind: 'reply', id: event.data.id, view, refusal, busy: performance.now() - begin };
  postMessage(reply, [view.values.buffer, ...(view.states ? [view.states.buffer] : [])]);
};

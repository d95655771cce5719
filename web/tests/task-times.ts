// The processor time that the page's own threads spent between two marks the page sets,
// read from Chromium's trace: the thread time of each task of the page's process. Unlike
// the time that passes, it does not grow when other programs share the processor, so a
// figure measured with it holds on a busy machine too.
import type { CDPSession, Page } from 'playwright-core';

export interface TaskTimes {
  total: number; // ms, the tasks of every thread of the page's process
  longestMain: number; // ms, the longest task of the page's main thread
}

interface TraceEvent {
  name: string;
  ph: string;
  pid: number;
  tid: number;
  ts: number; // µs
  dur?: number;
  tdur?: number;
  args?: { name?: string };
}

// Runs the action, which makes the page set performance.mark(from) and later
// performance.mark(to), and gives the thread time of the tasks that ran between them.
export async function taskTimesOf(
  page: Page,
  from: string,
  to: string,
  action: () => Promise<unknown>,
): Promise<TaskTimes> {
  const own = page.mainFrame().page(); // the page itself, should it be handed on by a proxy
  const session: CDPSession = await own.context().newCDPSession(own);
  const events: TraceEvent[] = [];
  session.on('Tracing.dataCollected', (data) => events.push(...(data.value as unknown as TraceEvent[])));
  await session.send('Tracing.start', {
    traceConfig: { includedCategories: ['toplevel', 'blink.user_timing', '__metadata'] },
    transferMode: 'ReportEvents',
  });
  await action();
  const complete = new Promise((resolve) => session.once('Tracing.tracingComplete', resolve));
  await session.send('Tracing.end');
  await complete;
  await session.detach();

  const begin = events.find((e) => e.name === from);
  const end = events.find((e) => e.name === to && e.pid === begin?.pid);
  if (!begin || !end) throw new Error(`the trace holds no marks ${from} and ${to}`);
  const mainThread = events.find(
    (e) => e.ph === 'M' && e.name === 'thread_name' && e.pid === begin.pid && e.args?.name === 'CrRendererMain',
  )?.tid;
  const times: TaskTimes = { total: 0, longestMain: 0 };
  for (const e of events) {
    if (e.ph !== 'X' || e.name !== 'ThreadControllerImpl::RunTask' || e.pid !== begin.pid) continue;
    if (e.tdur === undefined || e.ts + (e.dur ?? 0) < begin.ts || e.ts > end.ts) continue;
    const ms = e.tdur / 1000;
    times.total += ms;
    if (e.tid === mainThread) times.longestMain = Math.max(times.longestMain, ms);
  }
  return times;
}

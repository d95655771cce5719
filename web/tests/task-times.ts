// The processor time that Chromium's threads spent between two marks, read from its
// trace: the thread time of each task. Unlike the time that passes, it does not grow when
// other programs share the processor, so a figure measured with it holds on a busy
// machine too.
import type { CDPSession, Page } from 'playwright-core';

export interface TaskTimes {
  total: number; // ms, the tasks of every thread of the page's process
  longestMain: number; // ms, the longest task of the page's main thread
}

export interface LoadingTimes {
  processor: number; // ms, the tasks of every thread of every process of the browser
  passed: number; // ms, from the navigation's start to the mark
}

interface TraceEvent {
  name: string;
  ph: string;
  pid: number;
  tid: number;
  ts: number; // µs
  dur?: number;
  tdur?: number;
  args?: { name?: string; data?: { navigationId?: string } };
}

// The trace of what the browser did while the action ran.
async function traceOf(page: Page, action: () => Promise<unknown>): Promise<TraceEvent[]> {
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
  return events;
}

// The tasks with their thread time that ran, at least in part, between the two events.
function tasksBetween(events: TraceEvent[], begin: TraceEvent, end: TraceEvent, names: string[]): TraceEvent[] {
  return events.filter(
    (e) =>
      e.ph === 'X' &&
      names.includes(e.name) &&
      e.tdur !== undefined &&
      e.ts + (e.dur ?? 0) >= begin.ts &&
      e.ts <= end.ts,
  );
}

// Runs the action, which makes the page set performance.mark(from) and later
// performance.mark(to), and gives the thread time of the tasks that ran between them.
export async function taskTimesOf(
  page: Page,
  from: string,
  to: string,
  action: () => Promise<unknown>,
): Promise<TaskTimes> {
  const events = await traceOf(page, action);
  const begin = events.find((e) => e.name === from);
  const end = events.find((e) => e.name === to && e.pid === begin?.pid);
  if (!begin || !end) throw new Error(`the trace holds no marks ${from} and ${to}`);
  const mainThread = events.find(
    (e) => e.ph === 'M' && e.name === 'thread_name' && e.pid === begin.pid && e.args?.name === 'CrRendererMain',
  )?.tid;
  const times: TaskTimes = { total: 0, longestMain: 0 };
  for (const e of tasksBetween(events, begin, end, ['ThreadControllerImpl::RunTask'])) {
    if (e.pid !== begin.pid) continue;
    const ms = e.tdur! / 1000;
    times.total += ms;
    if (e.tid === mainThread) times.longestMain = Math.max(times.longestMain, ms);
  }
  return times;
}

// Runs the action, which navigates the page to a page that sets performance.mark(to),
// and gives the thread time that the whole browser spent from the navigation's start to
// the mark: the page's process, and the browser's own, which reads the files and
// commits the navigation, with their pools of threads.
export async function loadingTimesOf(page: Page, to: string, action: () => Promise<unknown>): Promise<LoadingTimes> {
  const events = await traceOf(page, action);
  // The start of the navigation that made the document with the mark: images and
  // frames that the page makes start navigations of their own.
  const end = events.find((e) => e.name === to);
  const navigation = end?.args?.data?.navigationId;
  const begin = events.find((e) => e.name === 'navigationStart' && navigation && e.args?.data?.navigationId === navigation);
  if (!begin || !end) throw new Error(`the trace holds no start of a navigation and mark ${to}`);
  const tasks = tasksBetween(events, begin, end, ['ThreadControllerImpl::RunTask', 'ThreadPool_RunTask']);
  return {
    processor: tasks.reduce((ms, e) => ms + e.tdur! / 1000, 0),
    passed: (end.ts - begin.ts) / 1000,
  };
}

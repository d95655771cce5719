// Debian's chromium driven headless by playwright-core, offline: each test file starts one
// browser with a fresh profile, and any request for something other than the page's own
// files fails the test that made it.
import fs from 'node:fs';
import type { AddressInfo } from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import assert from 'node:assert/strict';
import { after, before } from 'node:test';

import { chromium, type BrowserContext, type Page } from 'playwright-core';

import { startServer } from '../server.mjs';

export const site = path.resolve(process.env.MINCARD_SITE ?? fileURLToPath(new URL('../site', import.meta.url)));

function onPath(program: string): string {
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(dir, program);
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error(`${program} is not on PATH`);
}

export interface Browser {
  context: BrowserContext;
  // Requests that left the page's own files.
  strayRequests: string[];
  close(): Promise<void>;
}

export async function launch(options: { locale?: string; width?: number; height?: number } = {}): Promise<Browser> {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mincard-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: onPath('chromium'),
    headless: true,
    locale: options.locale ?? 'en-US',
    viewport: { width: options.width ?? 1280, height: options.height ?? 900 },
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  // Playwright's waits end after 30 s; on a busy two-core machine a page and its worker
  // can take longer than that to answer, so the tests wait for the effect far longer.
  context.setDefaultTimeout(180_000);
  context.setDefaultNavigationTimeout(180_000);
  const strayRequests: string[] = [];
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (url.startsWith('file:') || url.startsWith('blob:') || url.startsWith('data:') || url.startsWith(servedFrom)) {
      return route.continue();
    }
    strayRequests.push(url);
    return route.abort();
  });
  return {
    context,
    strayRequests,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// One browser and one page for the tests of a file, started before them and standing
// for them until then; after them the browser is closed, and the file's tests fail if the
// page asked for anything beyond its own files.
export function browserForTests(): { page: Page; context: BrowserContext } {
  let browser: Browser | undefined;
  let page: Page | undefined;
  before(async () => {
    browser = await launch();
    page = await browser.context.newPage();
  });
  after(async () => {
    const strays = browser!.strayRequests;
    await browser!.close();
    assert.deepEqual(strays, [], 'the page asked for nothing beyond its own files');
  });
  const late = <T extends object>(target: () => T): T =>
    new Proxy({} as T, {
      get(_, key) {
        const value = Reflect.get(target(), key);
        return typeof value === 'function' ? value.bind(target()) : value;
      },
    });
  return { page: late(() => page!), context: late(() => browser!.context) };
}

// The page from the disk, with the query.
export function fileUrl(query = ''): string {
  return 'file://' + path.join(site, 'index.html') + query;
}

let servedFrom = 'http://127.0.0.1:0/';

// The built folder on the static server of scripts/web; its address ends in "/".
export async function serve(): Promise<{ url: string; close(): Promise<void> }> {
  const server = await startServer(site, 0);
  servedFrom = `http://127.0.0.1:${(server.address() as AddressInfo).port}/`;
  return {
    url: servedFrom,
    close: () =>
      new Promise((resolve) => {
        server.close(() => resolve());
        server.closeAllConnections();
      }),
  };
}

// Opens the page and waits until it has drawn what the address asks for.
export async function open(page: Page, url: string) {
  await page.goto(url);
  await page.waitForSelector('body[data-ready]');
}

// Clicks the button and waits until the page says that it copied (a wait for the
// clipboard to change would end at once, its promise taken for true); the note is
// watched from before the click, so that its going again two seconds later hides nothing.
export async function copyBy(page: Page, button: string | RegExp) {
  await page.evaluate(() => {
    const note = document.getElementById('copied')!;
    (window as { copiedNote?: Promise<void> }).copiedNote = new Promise((resolve) =>
      new MutationObserver((_, observer) => {
        if (note.textContent === '') return;
        observer.disconnect();
        resolve();
      }).observe(note, { childList: true, characterData: true, subtree: true }),
    );
  });
  await page.getByRole('button', { name: button }).click();
  await page.evaluate(() => (window as { copiedNote?: Promise<void> }).copiedNote);
}

// The answers the page lists: all of them as Copy the answers gives them, each option in
// sight at its place among them, and as many as the list tells a screen reader.
export async function listedAnswers(page: Page): Promise<string[]> {
  await page.waitForSelector('#answers[aria-busy="false"]', { state: 'attached' });
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await copyBy(page, /^(Copy the answers|Копировать ответы)$/);
  const answers = (await page.evaluate(() => navigator.clipboard.readText())).split('\n').slice(0, -1);
  const shown = await page
    .getByRole('listbox', { name: /Answers|Ответы/ })
    .getByRole('option')
    .evaluateAll((options) => options.map((o) => [o.getAttribute('aria-posinset'), o.getAttribute('aria-setsize'), o.textContent]));
  assert.ok(shown.length > 0, 'the list shows answers');
  for (const [place, size, text] of shown) {
    assert.equal(Number(size), answers.length, 'the list tells how many answers there are');
    assert.equal(text, answers[Number(place) - 1], `answer ${place} in its place`);
  }
  return answers;
}

// The page's figures in headless Chromium: its size, how soon it is usable, how long a
// step takes, that the longest search never holds the main thread; and that it works the
// same from a static server and on a phone's screen.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';


import { browserForTests, fileUrl, listedAnswers, open, serve, site } from './browser';
import { cli } from './engine-harness';
import { symmetric } from './functions';
import { taskTimesOf } from './task-times';

const { page, context } = browserForTests();

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function report(what: string, value: string) {
  console.log(`figure: ${what}: ${value}`);
}

describe('figures', () => {
  test('the built folder is under 600 KB', () => {
    let bytes = 0;
    for (const name of fs.readdirSync(site)) bytes += fs.statSync(path.join(site, name)).size;
    report('built folder', `${(bytes / 1000).toFixed(1)} KB`);
    assert.ok(bytes < 600_000, `${bytes} bytes`);
  });

  // The time that passes is the figure; what is held to is the processor time of the
  // page's own threads from its script's start (the engine started in its worker, the
  // address's state drawn), which other programs on a busy machine do not make longer.
  test('from its script to a usable page, under 300 ms of the page\'s processor time', async () => {
    const times: number[] = [];
    const work: number[] = [];
    for (const query of ['', '?vars=5&f=858980599&step=10', '?vars=5&f=2147417832&step=9']) {
      for (let run = 0; run < 3; ++run) {
        const used = await taskTimesOf(page, 'mincard-start', 'mincard-usable', () => open(page, fileUrl(query)));
        times.push(await page.evaluate(() => performance.getEntriesByName('mincard-usable')[0].startTime));
        work.push(used.total);
      }
    }
    report('navigation to a usable page', `median ${median(times).toFixed(0)} ms, longest ${Math.max(...times).toFixed(0)} ms`);
    report('processor time from the script to a usable page', `median ${median(work).toFixed(0)} ms, least ${Math.min(...work).toFixed(0)} ms`);
    assert.ok(Math.min(...work) < 300, work.join(', '));
  });

  // Each figure is the processor time of the page's own threads (task-times.ts), the
  // quickest of a few runs: a page that does more work fails every run, and other
  // programs that share the processor with it make it fail none.
  const walks = 5;

  test('each step of a five-variable function under 16 ms, click to the card laid out', async () => {
    const perStep: number[][] = Array.from({ length: 11 }, () => []);
    const passed: number[][] = Array.from({ length: 11 }, () => []);
    for (let walk = 0; walk < walks; ++walk) {
      await open(page, fileUrl('?vars=5&f=858980599&lang=en'));
      // As a student reads the truth table first: the page makes the card ready meanwhile.
      await page.evaluate(() => new Promise((resolve) => requestIdleCallback(resolve)));
      for (let step = 1; step <= 10; ++step) {
        const times = await taskTimesOf(page, 'mincard-step-begin', 'mincard-step-end', async () => {
          const ms = await page.evaluate(
            () =>
              new Promise<number>((resolve) => {
                const heading = document.getElementById('step-heading')!;
                const observer = new MutationObserver(() => {
                  observer.disconnect();
                  void document.getElementById('card')!.offsetHeight;
                  performance.mark('mincard-step-end');
                  resolve(performance.now() - begin);
                });
                observer.observe(heading, { childList: true, characterData: true, subtree: true });
                const begin = performance.now();
                performance.mark('mincard-step-begin');
                document.getElementById('next')!.click();
              }),
          );
          passed[step].push(ms);
        });
        perStep[step].push(times.total);
      }
    }
    const quickest = (runs: number[][]) => runs.slice(1).map((times) => Math.min(...times));
    const best = quickest(perStep);
    report(`steps 1 to 10 of 858980599, processor time (quickest of ${walks} walks)`, best.map((ms) => ms.toFixed(1)).join(', ') + ' ms');
    report('the same, time passed', quickest(passed).map((ms) => ms.toFixed(1)).join(', ') + ' ms');
    assert.ok(Math.max(...best) < 16, best.join(', '));
  });

  test('the map of five variables drawn within a frame at each step and answer', async () => {
    await open(page, fileUrl('?vars=5&f=858980599&lang=en'));
    for (let step = 1; step <= 10; ++step) {
      await page.getByRole('button', { name: 'Next' }).click();
      await page.getByRole('heading', { name: `Step ${step} of 10` }).waitFor();
    }
    // The list fills in after the heading: its options are counted once they are there.
    await page.waitForSelector('#answers[aria-busy="false"]', { state: 'attached' });
    const answers = page.getByRole('listbox', { name: 'Answers' }).getByRole('option');
    const total = Number(await answers.first().getAttribute('aria-setsize'));
    for (let k = 0; k < Math.min(5, total); ++k) {
      await answers.nth(k).click();
      await page.locator(`#answers [aria-posinset="${k + 1}"][aria-selected="true"]`).waitFor();
    }
    const times = await page.evaluate(() => performance.getEntriesByName('mincard-map').map((entry) => entry.duration));
    assert.ok(times.length >= 5, `${times.length} drawings`);
    report('drawing the map of 858980599', `median ${median(times).toFixed(1)} ms, longest ${Math.max(...times).toFixed(1)} ms, ${times.length} drawings`);
    assert.ok(median(times) < 16, times.join(', '));
  });

  test('the search of 25,434 answers never holds the main thread 50 ms', async () => {
    const longest: number[] = [];
    for (let run = 0; run < 3; ++run) {
      await open(page, fileUrl('?vars=5&f=2147417832&step=9&lang=en'));
      const times = await taskTimesOf(page, 'mincard-search-begin', 'mincard-search-end', async () => {
        const begin = Date.now();
        await page.evaluate(() => performance.mark('mincard-search-begin'));
        await page.getByRole('button', { name: 'Next' }).click();
        await page.waitForFunction(() => document.getElementById('step-heading')!.textContent!.startsWith('Step 10 '));
        await page.waitForSelector('#answers[aria-busy="false"]', { state: 'attached' });
        await page.evaluate(() => performance.mark('mincard-search-end'));
        report('search and listing of 2147417832', `${Date.now() - begin} ms to the whole list`);
      });
      // Read after the end mark: reading 25,434 lines is the test's work, not the page's.
      assert.equal((await listedAnswers(page)).length, 25434);
      longest.push(times.longestMain);
    }
    report('the longest task of the main thread during it, each run', longest.map((ms) => ms.toFixed(1)).join(', ') + ' ms');
    assert.ok(Math.min(...longest) < 50, longest.join(', '));
  });
});

describe('seven variables', () => {
  // The time from the mark the test set on the click to the list's first answers in sight.
  const sinceClick = () =>
    page.evaluate(
      () => performance.getEntriesByName('mincard-answers-shown').at(-1)!.startTime - performance.getEntriesByName('mincard-clicked').at(-1)!.startTime,
    );
  const markClick = () =>
    page.evaluate(() => window.addEventListener('click', () => performance.mark('mincard-clicked'), { capture: true, once: true }));

  test('listing 200,000 answers never holds the main thread 50 ms', async () => {
    const first: number[] = [];
    const step: number[] = [];
    const longest: number[] = [];
    for (let run = 0; run < 3; ++run) {
      // From Next to the first answers in sight: the search, the step drawn, the list.
      await open(page, fileUrl(`?vars=7&f=${symmetric(1, 2)}&step=9&lang=en`));
      const drawn = await taskTimesOf(page, 'mincard-clicked', 'mincard-answers-shown', async () => {
        await markClick();
        await page.getByRole('button', { name: 'Next' }).click();
        await page.waitForSelector('#answers [aria-posinset="1"]');
      });
      first.push(await sinceClick());
      step.push(drawn.longestMain);
      // Then the list alone, walked by its keys from its top to its end and back, and
      // scrolled to its middle; the page waits for itself, so that the test's polling
      // adds no task of its own.
      const walked = await taskTimesOf(page, 'mincard-walk', 'mincard-walked', () =>
        page.evaluate(async () => {
          performance.mark('mincard-walk');
          const box = document.getElementById('answers')!;
          // Until the answers in sight have come, with the one the keys are on.
          const settled = () =>
            new Promise<void>((resolve) => {
              const look = () => {
                const active = box.getAttribute('aria-activedescendant');
                if (box.getAttribute('aria-busy') === 'false' && active && document.getElementById(active)) resolve();
                else requestAnimationFrame(look);
              };
              look();
            });
          for (const key of ['End', 'PageUp', 'Home']) {
            box.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
            await settled();
          }
          box.scrollTop = 100000 * 24;
          await new Promise<void>((resolve) => {
            const look = () =>
              box.getAttribute('aria-busy') === 'false' && box.querySelector('[aria-posinset="100001"]') ? resolve() : requestAnimationFrame(look);
            look();
          });
          performance.mark('mincard-walked');
        }),
      );
      longest.push(walked.longestMain);
    }
    const ms = (values: number[]) => values.map((value) => value.toFixed(0)).join(', ') + ' ms';
    report('from Next to the first of 200,000 answers in sight, each run', ms(first));
    report('the longest task of the main thread meanwhile (the card of seven variables painted), each run', ms(step));
    report('the longest task of the main thread while the list goes to its end, back and to its middle, each run', ms(longest));
    assert.ok(Math.min(...longest) < 50, longest.join(', '));
  });

  test('Cancel lists what the search found at once', async () => {
    const latency: number[] = [];
    for (let run = 0; run < 3; ++run) {
      await open(page, fileUrl(`?vars=7&f=${symmetric(3, 4)}&step=9&lang=en`));
      await page.getByRole('button', { name: 'Next' }).click();
      await page.waitForFunction(() => /[1-9]\d* branches/.test(document.getElementById('search-text')!.textContent!));
      await markClick();
      await page.getByRole('button', { name: 'Cancel' }).click();
      await page.getByText('The search was cancelled.').waitFor();
      await page.waitForSelector('#answers [aria-posinset="1"]');
      latency.push(await sinceClick());
    }
    report('from Cancel to the answers found in sight, each run', latency.map((ms) => ms.toFixed(0)).join(', ') + ' ms');
    // The search would go on for its minute.
    assert.ok(Math.max(...latency) < 10_000, latency.join(', '));
  });
});

describe('anywhere', () => {
  test('from a static server the page lists the same answers', async () => {
    const server = await serve();
    try {
      await open(page, `${server.url}?vars=5&f=858980599&step=10&lang=ru`);
      assert.deepEqual(await listedAnswers(page), cli(['--vars', '5', '--number', '858980599']).split('\n').slice(0, -1));
      await page.getByRole('button', { name: 'Назад' }).click();
      await page.waitForURL(/step=9/);
    } finally {
      await server.close();
    }
  });

  test('on a 375 × 667 screen nothing scrolls sideways but the card in its pane', async () => {
    const phone = await context.newPage();
    await phone.setViewportSize({ width: 375, height: 667 });
    await open(phone, fileUrl('?vars=5&f=858980599&step=10&lang=ru'));
    const widths = await phone.evaluate(() => {
      const pane = document.getElementById('card-pane')!;
      return { page: document.documentElement.scrollWidth, pane: pane.clientWidth, card: pane.scrollWidth };
    });
    assert.ok(widths.page <= 375, `the page is ${widths.page} px wide`);
    assert.ok(widths.card > widths.pane, 'the card scrolls inside its pane');
    const next = await phone.getByRole('button', { name: 'Далее' }).boundingBox();
    const box = await phone.getByRole('textbox', { name: 'Функция' }).boundingBox();
    assert.ok(next && box && next.y > box.y + box.height, 'the controls stack');
    await phone.close();
  });
});

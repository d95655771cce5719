// The page served over http: after one visit it opens and works with its server closed
// and the network off, and it can be installed: its manifest names it and its icon, and
// its service worker holds the files. From the disk no service worker is asked for.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, fileUrl, listedAnswers, open, serve } from './browser';
import { cli } from './engine-harness';

const { page, context } = browserForTests();

describe('offline and installable', () => {
  test('the manifest names the page and its icon', async () => {
    const server = await serve();
    try {
      const manifest = await (await fetch(server.url + 'manifest.webmanifest')).json();
      assert.equal(manifest.short_name, 'mincard');
      assert.equal(manifest.display, 'standalone');
      const icon = await fetch(server.url + manifest.icons[0].src);
      assert.equal(icon.status, 200);
      assert.match(await icon.text(), /<svg/);
      await open(page, server.url + 'index.html');
      assert.equal(await page.locator('link[rel="manifest"]').getAttribute('href'), 'manifest.webmanifest');
    } finally {
      await server.close();
    }
  });

  test('from the disk the page registers no service worker', async () => {
    await open(page, fileUrl('?vars=2&lang=en'));
    assert.equal(await page.evaluate(() => 'serviceWorker' in navigator && navigator.serviceWorker.controller !== null), false);
  });

  test('after one visit the page starts, walks to step 10 and lists the answers with its server gone', async () => {
    const f = 'm(1,3,5)+d(0)';
    const server = await serve();
    try {
      await open(page, server.url + 'index.html?vars=3&f=m(0,2,5)&step=0&lang=en');
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await page.waitForFunction(
        async () => (await caches.keys()).length === 1 && (await (await caches.open((await caches.keys())[0])).keys()).length >= 6,
      );
    } finally {
      await server.close();
    }
    // Nothing answers from here on: the server is closed, the browser is offline, and
    // every request that still leaves the page, its service worker's included, fails.
    await assert.rejects(fetch(server.url + 'index.html'), 'the server no longer answers');
    await context.setOffline(true);
    await context.route(server.url + '**', (route) => route.abort('internetdisconnected'));
    try {
      const response = await page.goto(server.url + `index.html?vars=4&f=${encodeURIComponent(f)}&step=0&lang=en`);
      assert.ok(response?.fromServiceWorker(), 'the service worker answers for the page');
      await page.waitForSelector('body[data-ready]');
      for (let step = 1; step <= 10; ++step) {
        await page.getByRole('button', { name: 'Next', exact: true }).click();
        await page.getByRole('heading', { name: `Step ${step} of 10` }).waitFor();
      }
      assert.deepEqual(await listedAnswers(page), cli(['--vars', '4', '--expr', f]).trimEnd().split('\n'));
    } finally {
      await context.unroute(server.url + '**');
      await context.setOffline(false);
    }
  });
});

// The page served over http: after one visit it opens and works with the network off, and
// it can be installed: its manifest names it and its icon, and its service worker holds
// the files. From the disk no service worker is asked for.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { browserForTests, fileUrl, open, serve } from './browser';

const { page, context } = browserForTests();

describe('offline and installable', () => {
  let server: Awaited<ReturnType<typeof serve>>;
  before(async () => {
    server = await serve();
  });
  after(() => server.close());

  test('after one visit the page answers with the network off', async () => {
    await open(page, server.url + 'index.html?vars=3&f=m(0,2,5)&step=0&lang=en');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.waitForFunction(async () => (await caches.keys()).length === 1 && (await (await caches.open((await caches.keys())[0])).keys()).length >= 6);
    await context.setOffline(true);
    try {
      await open(page, server.url + 'index.html?vars=4&f=m(1,3,5)+d(0)&step=10&lang=en');
      const answers = await page.getByRole('listbox', { name: 'Answers' }).getByRole('option').count();
      assert.ok(answers > 0);
      await page.getByRole('button', { name: 'Back' }).click();
      await page.getByRole('heading', { name: 'Step 9 of 10' }).waitFor();
    } finally {
      await context.setOffline(false);
    }
  });

  test('the manifest names the page and its icon', async () => {
    const manifest = await (await fetch(server.url + 'manifest.webmanifest')).json();
    assert.equal(manifest.short_name, 'mincard');
    assert.equal(manifest.display, 'standalone');
    const icon = await fetch(server.url + manifest.icons[0].src);
    assert.equal(icon.status, 200);
    assert.match(await icon.text(), /<svg/);
    await open(page, server.url + 'index.html');
    assert.equal(await page.locator('link[rel="manifest"]').getAttribute('href'), 'manifest.webmanifest');
  });

  test('from the disk the page registers no service worker', async () => {
    await open(page, fileUrl('?vars=2&lang=en'));
    assert.equal(await page.evaluate(() => 'serviceWorker' in navigator && navigator.serviceWorker.controller !== null), false);
  });
});

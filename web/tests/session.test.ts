// The page as a view of the session: the step's texts and notes, the answers' heading
// and count, a chosen answer framed on the card, the automatic advance, the language and
// the number of variables, each as a student meets them.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';


import { browserForTests, fileUrl, launch, listedAnswers, open } from './browser';

const { page } = browserForTests();

const stepRegion = () => page.getByRole('region', { name: /^(Step|Шаг)$/ });

describe('the texts of the method', () => {
  test("each step's explanation, and the note on don't-care rows where the function has them", async () => {
    await open(page, fileUrl('?vars=3&f=150&lang=en'));
    assert.match((await stepRegion().textContent())!, /We set the values of the function \(this is done automatically\)\./);
    assert.doesNotMatch((await stepRegion().textContent())!, /don't-care/);
    await open(page, fileUrl('?vars=3&f=1-0-01-1&lang=ru'));
    assert.match((await stepRegion().textContent())!, /Задаём значения функции.*Знак "-" отмечает безразличную строку/s);
  });

  test('at the last step the heading of the answers and their count', async () => {
    await open(page, fileUrl('?vars=4&f=m(1,3,5,7,12)+d(0)&form=cnf&step=10&lang=en'));
    const text = (await stepRegion().textContent())!;
    assert.match(text, /Answers:/);
    assert.match(text, /Done! Answers in all: 4/);
    assert.equal((await listedAnswers(page)).length, 4);
  });
});

describe('the marks', () => {
  test("a marked cell names its category and the step that made its mark; a live one says nothing", async () => {
    // 150 = 10010110: row 000 is 1, rows 001 and 010 are the first zero rows.
    await open(page, fileUrl('?vars=3&f=150&step=3&lang=en'));
    const cell = (row: number, column: number) =>
      page.locator('#card tbody tr').nth(row).locator('td').nth(column - 1);
    assert.equal(
      await cell(1, 1).getAttribute('title'),
      'Conjunctions on "zero" rows — step 2: We strike out a "zero" row, and with it every occurrence of every conjunction of that row.',
    );
    assert.equal(
      await cell(2, 1).getAttribute('title'),
      'Conjunctions on "zero" rows — step 3: We strike out all the "zero" rows and every occurrence of every conjunction of those rows.',
    );
    assert.match((await cell(0, 1).getAttribute('title')) ?? '', /^Conjunctions also found on "zero" rows — step [23]: /);
    await page.getByRole('combobox', { name: 'Language' }).selectOption('ru');
    assert.match((await cell(2, 1).getAttribute('title')) ?? '', /^Конъюнкции, стоящие на "нулевых" строках — шаг 3: /);
    await page.getByRole('button', { name: 'В начало' }).click();
    await page.getByRole('button', { name: 'Далее' }).click();
    await page.waitForURL(/step=1&/);
    assert.equal(await cell(1, 1).getAttribute('title'), null);
  });
});

describe('the legend', () => {
  test('names every category as the form and the language have it, with the marks of the card', async () => {
    await open(page, fileUrl('?vars=3&f=150&step=3&lang=en'));
    const legend = page.getByRole('region', { name: 'Legend' }).getByRole('listitem');
    assert.equal(await legend.count(), 9);
    assert.equal(await legend.first().textContent(), 'Conjunctions on "zero" rows');
    assert.equal(await legend.last().textContent(), "Don't-care rows");
    const [inLegend, onCard] = await page.evaluate(() => [
      getComputedStyle(document.querySelector('.legend .mark[data-s="1"]')!).backgroundImage,
      getComputedStyle(document.querySelector('#card td[data-s="1"]')!).backgroundImage,
    ]);
    assert.match(inLegend, /^url\("data:image\/svg\+xml,/);
    assert.equal(inLegend, onCard);
    await page.getByRole('radio', { name: 'CNF' }).check();
    await page.waitForURL(/form=cnf/);
    assert.equal(await legend.first().textContent(), 'Disjunctions on "one" rows');
    await page.getByRole('combobox', { name: 'Language' }).selectOption('ru');
    assert.equal(await page.getByRole('region', { name: 'Легенда' }).getByRole('listitem').first().textContent(),
      'Дизъюнкции, стоящие на "единичных" строках');
  });
});

describe('a chosen answer', () => {
  test('frames the cells its conjunctions cover, column by column', async () => {
    await open(page, fileUrl('?vars=2&f=0111&step=10&lang=en'));
    await page.getByRole('option', { name: ' B v  A' }).click();
    await page.waitForURL(/answer=1/);
    const framed = await page.$$eval('#card tbody td.framed', (cells) =>
      (cells as HTMLTableCellElement[]).map((cell) => {
        const row = cell.parentElement as HTMLTableRowElement;
        const column = (cell.closest('table') as HTMLTableElement).tHead!.rows[0].cells[cell.cellIndex];
        return `${row.cells[0].textContent} ${column.textContent}`;
      }),
    );
    assert.deepEqual(framed.sort(), ['01 1 B', '10 1 A', '11 1 A', '11 1 B']);
    await page.getByRole('option', { name: ' B v  A' }).click();
    await page.waitForURL((url) => !url.search.includes('answer='));
    assert.equal(await page.locator('#card td.framed').count(), 0, 'a second click takes the choice back');
  });

  test('is framed solid where every answer holds the conjunction, dashed where not', async () => {
    // 6000: two answers that share four conjunctions and differ in the fifth.
    await open(page, fileUrl('?vars=4&f=6000&step=10&answer=1&lang=en'));
    const frames = await page.$$eval('#card tbody td.framed', (cells) =>
      (cells as HTMLTableCellElement[]).map((cell) => {
        const column = (cell.closest('table') as HTMLTableElement).tHead!.rows[0].cells[cell.cellIndex];
        return `${column.textContent} ${cell.classList.contains('dashed') ? 'dashed' : 'solid'}`;
      }),
    );
    assert.deepEqual([...new Set(frames)].sort(), ['ABC solid', 'ABD solid', 'ACD dashed']);
  });

  test('goes when the step changes', async () => {
    await open(page, fileUrl('?vars=4&f=m(1,3,5,7,12)+d(0)&form=cnf&step=10&answer=3&lang=en'));
    await page.getByRole('button', { name: 'Back' }).click();
    await page.waitForURL(/step=9/);
    assert.doesNotMatch(page.url(), /answer=/);
    assert.equal(await page.locator('#card td.framed').count(), 0);
  });
});

describe('the controls', () => {
  test('the method advances by itself after each pause and stops at the end', async () => {
    await open(page, fileUrl('?vars=3&f=150&step=8&lang=en'));
    await page.getByRole('spinbutton', { name: 'Pause, s:' }).fill('1');
    await page.getByRole('checkbox', { name: 'Steps by themselves' }).check();
    await page.waitForURL(/step=9/);
    await page.waitForURL(/step=10/);
    await page.getByRole('checkbox', { name: 'Steps by themselves', checked: false }).waitFor();
  });

  test('the language switches and keeps everything else', async () => {
    await open(page, fileUrl('?vars=4&f=27030&step=5&lang=en'));
    await page.getByRole('combobox', { name: 'Language' }).selectOption('ru');
    await page.getByRole('button', { name: 'Далее' }).waitFor();
    assert.equal(await page.locator('#step-heading').textContent(), 'Шаг 5 из 10');
    await page.waitForURL(/f=27030&form=dnf&step=5&lang=ru$/);
  });

  test('another number of variables reads the typed function again, or keeps it with the reason', async () => {
    await open(page, fileUrl('?vars=4&f=A%26B&step=2&lang=en'));
    const spin = page.getByRole('spinbutton', { name: 'Variables' });
    await spin.fill('2');
    await spin.press('Enter');
    await page.waitForURL(/vars=2&f=A%26B&form=dnf&step=0/);
    await open(page, fileUrl('?vars=4&f=65000&lang=en'));
    await spin.fill('3');
    await spin.press('Enter');
    await page.waitForSelector('#function[aria-invalid="true"]');
    assert.equal(await page.getByRole('textbox', { name: 'Function' }).inputValue(), '65000');
    assert.match((await page.locator('#function-error').textContent())!, /greater than 255/);
    await page.waitForURL(/vars=3&form=dnf&step=0/);
  });

  test('Next right after typing a function goes on from that function', async () => {
    await open(page, fileUrl('?vars=3&f=1&step=3&lang=en'));
    await page.getByRole('textbox', { name: 'Function' }).fill('150');
    await page.getByRole('button', { name: 'Next' }).click();
    await page.waitForURL(/vars=3&f=150&form=dnf&step=1&lang=en$/);
  });

  test('the place where the reader stopped is selected in the box', async () => {
    await open(page, fileUrl('?lang=en'));
    const box = page.getByRole('textbox', { name: 'Function' });
    await box.fill('Ā & # B');
    await box.press('Enter');
    await page.waitForSelector('#function[aria-invalid="true"]');
    assert.deepEqual(await box.evaluate((input: HTMLInputElement) => [input.selectionStart, input.selectionEnd]), [4, 5]);
  });
});

test('a fresh page speaks the language of a Russian browser', async () => {
  const russian = await launch({ locale: 'ru-RU' });
  try {
    const fresh = await russian.context.newPage();
    await open(fresh, fileUrl());
    await fresh.getByRole('button', { name: 'Далее' }).waitFor();
    await fresh.waitForURL(/lang=ru/);
  } finally {
    await russian.close();
  }
});

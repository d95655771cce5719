// The WebAssembly engine lists byte for byte what mincard-cli lists: every four-variable
// function in both forms, the five-variable set of the answer benchmark and the traces of
// its sample, each step's card included, eight-variable functions among them.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { before, describe, test } from 'node:test';

import { maskLetters, rowBits, valueSign } from '../src/card';
import type { Engine, PageSession } from '../src/engine';
import { cli, loadEngine } from './engine-harness';

let engine: Engine;
before(async () => {
  engine = await loadEngine();
});

// The numbers of the five-variable set: the program's generator from seed 0, each number
// the seed less one (or 0), then five chosen ones.
function fiveNumbers(): number[] {
  const numbers: number[] = [];
  let seed = 0;
  for (let i = 0; i < 10000; ++i) {
    seed = Number((BigInt(seed) * 134775813n + 1n) & 0xffffffffn);
    numbers.push(seed === 0 ? 0 : seed - 1);
  }
  return [...numbers, 2147417832, 2147483646, 858980599, 0, 4294967295];
}

// --batch's lines: the number, the count of answers and each answer, after tabs.
function batchOf(vars: number, numbers: number[], cnf: boolean): string {
  let out = '';
  for (const k of numbers) out += `${k}\t${engine.batchAnswers(vars, k, k, cnf)[0]}\n`;
  return out;
}

describe('answers of every function as mincard-cli lists them', () => {
  const all = Array.from({ length: 65536 }, (_, k) => k);
  for (const form of ['dnf', 'cnf']) {
    test(`every four-variable function, ${form}`, () => {
      const expected = cli(['--vars', '4', '--batch', '--form', form], all.join('\n') + '\n');
      const lines = engine.batchAnswers(4, 0, 65535, form === 'cnf');
      assert.equal(lines.length, 65536);
      assert.equal(lines.map((line, k) => `${k}\t${line}\n`).join(''), expected);
    });
  }
  test('ten thousand random and five chosen five-variable functions', () => {
    const numbers = fiveNumbers();
    const expected = cli(['--vars', '5', '--batch', '--time-limit', '0'], numbers.join('\n') + '\n');
    assert.equal(batchOf(5, numbers, false), expected);
  });
});

// What --trace prints: the columns, each step's rows with their cells' codes, and the
// answers.
function traceOf(session: PageSession): string {
  let out = '';
  for (let step = 1; step <= 10; ++step) {
    session.goTo(step);
    const view = session.view();
    assert.equal(view.step, step);
    if (step === 10) break;
    const size = 1 << view.vars;
    if (step === 1) {
      out += 'columns';
      for (let c = 1; c < size; ++c) out += ' ' + maskLetters(view.masks![c], view.vars).join('');
      out += '\n';
    }
    out += `step ${step}\n`;
    for (let r = 0; r < size; ++r) {
      out += `${rowBits(r, view.vars)} ${valueSign(view.values[r])}`;
      for (let c = 0; c < size; ++c) out += ' ' + view.states![r * size + c];
      out += '\n';
    }
  }
  out += session.answersText(true);
  return out;
}

describe('each step of the method as mincard-cli --trace prints it', () => {
  test('four-variable functions 0, 97, 194, …', () => {
    const session = new engine.PageSession();
    for (let k = 0; k < 65536; k += 97) {
      assert.equal(session.readFunction(String(k), 4, 5), null);
      assert.equal(traceOf(session), cli(['--vars', '4', '--number', String(k), '--trace']), `function ${k}`);
    }
  });
  test('the first 300 five-variable functions of the set', () => {
    const session = new engine.PageSession();
    for (const k of fiveNumbers().slice(0, 300)) {
      assert.equal(session.readFunction(String(k), 5, 5), null);
      assert.equal(traceOf(session), cli(['--vars', '5', '--number', String(k), '--trace']), `function ${k}`);
    }
  });
  test('the sample functions of one to eight variables', () => {
    const session = new engine.PageSession();
    for (let vars = 1; vars <= 8; ++vars) {
      session.useSample(vars);
      assert.equal(traceOf(session), cli(['--vars', String(vars), '--trace']), `${vars} variables`);
    }
  });
  test('the first three eight-variable functions of the benchmark set', () => {
    const set = process.env.MINCARD_EIGHT_SET;
    if (!set) throw new Error('MINCARD_EIGHT_SET names no file of eight-variable functions');
    const columns = readFileSync(set, 'utf8')
      .split('\n')
      .filter((line) => line !== '' && !line.startsWith('#'))
      .slice(0, 3);
    assert.equal(columns.length, 3);
    const session = new engine.PageSession();
    for (const column of columns) {
      assert.equal(session.readFunction(column, 8, 8), null);
      assert.equal(traceOf(session), cli(['--column', column, '--trace', '--time-limit', '0']), column);
    }
  });
});

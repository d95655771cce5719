// The engine's module as node loads it for the tests, and the output of mincard-cli.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';

import createEngine from 'mincard-engine';

import type { CreateEngine, Engine } from '../src/engine';

// Where the build found the engine's bytes.
declare const MINCARD_WASM: string;

export function loadEngine(): Promise<Engine> {
  return (createEngine as CreateEngine)({ wasmBinary: fs.readFileSync(MINCARD_WASM) });
}

// What mincard-cli prints for the arguments and the input; it must succeed.
export function cli(args: string[], input = ''): string {
  const program = process.env.MINCARD_CLI;
  if (!program) throw new Error('MINCARD_CLI names no mincard-cli to compare with');
  const run = spawnSync(program, args, { input, encoding: 'utf8', maxBuffer: 1 << 30, env: { ...process.env, LANG: 'C' } });
  if (run.status !== 0) throw new Error(`mincard-cli ${args.join(' ')}: status ${run.status}: ${run.stderr}`);
  return run.stdout;
}

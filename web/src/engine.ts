// The WebAssembly module's interface as the binding declares it.
import type { LegendEntry, Refusal, View } from './protocol';

export interface WalkedFunction {
  readFunction(text: string, vars: number): Refusal | null;
  useSample(vars: number): void;
  setRow(row: number, value: number): void;
  setForm(cnf: boolean): void;
  goTo(step: number): void;
  view(): View;
}

export interface Engine {
  WalkedFunction: new () => WalkedFunction;
  batchAnswers(vars: number, from: number, to: number, cnf: boolean): string[];
  defaultLegends(): LegendEntry[];
}

export type CreateEngine = (options?: { wasmBinary?: Uint8Array }) => Promise<Engine>;

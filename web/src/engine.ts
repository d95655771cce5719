// The WebAssembly module's interface as the binding declares it.
import type { LegendEntry, Refusal, View } from './protocol';

export interface PageSession {
  // Of at most maxVars variables: 5, or 7 with large cards.
  readFunction(text: string, vars: number, maxVars: number): Refusal | null;
  useSample(vars: number): void;
  setRow(row: number, value: number): void;
  setForm(cnf: boolean): void;
  goTo(step: number): void;
  // From 0; -1 for none.
  chooseAnswer(index: number): void;
  view(): View;
}

export interface Engine {
  PageSession: new () => PageSession;
  batchAnswers(vars: number, from: number, to: number, cnf: boolean): string[];
  defaultLegends(): LegendEntry[];
}

export type CreateEngine = (options?: { wasmBinary?: Uint8Array }) => Promise<Engine>;

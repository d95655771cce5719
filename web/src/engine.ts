// The WebAssembly module's interface as the binding declares it.
import type { LegendEntry, LegendLook, Refusal, Sheet, View } from './protocol';

export interface PageSession {
  // Of at most maxVars variables: 5, or 7 with large cards.
  readFunction(text: string, vars: number, maxVars: number): Refusal | null;
  useSample(vars: number): void;
  setRow(row: number, value: number): void;
  setForm(cnf: boolean): void;
  goTo(step: number): void;
  // From 0; -1 for none.
  chooseAnswer(index: number): void;
  check(text: string): void;
  view(): View;
  answersLatex(): string;
}

export interface Engine {
  PageSession: new () => PageSession;
  batchAnswers(vars: number, from: number, to: number, cnf: boolean): string[];
  defaultLegends(): LegendEntry[];
  exerciseSheet(count: number, vars: number, dontCares: boolean, cnf: boolean, seed: number, lang: string): Sheet;
  encodeSettings(legends: LegendLook[]): Uint8Array;
  decodeSettings(bytes: Uint8Array): LegendLook[] | null;
}

export type CreateEngine = (options?: { wasmBinary?: Uint8Array }) => Promise<Engine>;

// The WebAssembly module's interface as the binding declares it.
import type { LegendEntry, LegendLook, Refusal, SearchLimits, Sheet, View } from './protocol';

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
  step(): number;
  answersLatex(): string;
  // count answers from number from (from 0), in Russian or in English.
  answerTexts(from: number, count: number, russian: boolean): string[];
  answersText(russian: boolean): string;
  limits(): SearchLimits;
  // At the step before the last: makes the search that mincard_run_search runs; false
  // at any other step. finishSearch takes what it found as the last step.
  startSearch(): boolean;
  finishSearch(): void;
}

export interface Engine {
  PageSession: new () => PageSession;
  batchAnswers(vars: number, from: number, to: number, cnf: boolean): string[];
  defaultLegends(): LegendEntry[];
  exerciseSheet(count: number, vars: number, dontCares: boolean, cnf: boolean, seed: number, lang: string): Sheet;
  encodeSettings(legends: LegendLook[]): Uint8Array;
  decodeSettings(bytes: Uint8Array): LegendLook[] | null;
  // Runs the search that startSearch made: the promise settles once it has ended.
  ccall(name: 'mincard_run_search', returns: null, types: [], args: [], options: { async: true }): Promise<void>;
  // Between two slices of the search: ends it with what it found.
  _mincard_cancel_search(): void;
}

export type CreateEngine = (options?: { wasmBinary?: Uint8Array }) => Promise<Engine>;

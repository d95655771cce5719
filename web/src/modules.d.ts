// The two modules that the build puts in place: the engine's loader from emscripten, and
// the worker's bundled source as a text.
declare module 'mincard-engine' {
  const createEngine: unknown;
  export default createEngine;
}

declare module 'mincard-worker' {
  const source: string;
  export default source;
}

// The engine's WebAssembly, gzipped, in base64.
declare module 'mincard-wasm' {
  const packed: string;
  export default packed;
}

// Builds the page into one folder: index.html, style.css and mincard.js, a classic script
// that holds the worker's source, which holds the engine's WebAssembly, gzipped (a third
// of its size, which the browser inflates itself). So the page loads from any static
// server and from the disk, where module scripts and separate worker files do not. Beside
// them: the web manifest and the icon that make it installable, and sw.js, the service
// worker that keeps the files for the page offline.
//   node build.mjs ENGINE_JS SITE_DIR [TESTS_DIR]
// ENGINE_JS is the emscripten build of the engine; TESTS_DIR, when given, receives the
// tests bundled for node.
import * as esbuild from 'esbuild';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [engine, site, tests] = process.argv.slice(2);
if (!engine || !site) {
  console.error('usage: node build.mjs ENGINE_JS SITE_DIR [TESTS_DIR]');
  process.exit(2);
}
const here = path.dirname(new URL(import.meta.url).pathname);
const source = path.join(here, 'src');
const common = { bundle: true, minify: true, target: 'es2022', logLevel: 'warning', legalComments: 'none' };

// The engine's bytes, beside its loader, as the worker takes them: gzipped, in base64.
const wasm = engine.replace(/\.js$/, '.wasm');
const packedWasm = zlib.gzipSync(fs.readFileSync(wasm), { level: 9 }).toString('base64');
const wasmText = {
  name: 'wasm-text',
  setup(build) {
    build.onResolve({ filter: /^mincard-wasm$/ }, () => ({ path: 'wasm', namespace: 'wasm-text' }));
    build.onLoad({ filter: /.*/, namespace: 'wasm-text' }, () => ({ contents: packedWasm, loader: 'text' }));
  },
};

const worker = await esbuild.build({
  ...common,
  entryPoints: [path.join(source, 'worker.ts')],
  format: 'iife',
  platform: 'browser',
  write: false,
  alias: { 'mincard-engine': path.resolve(engine) },
  // The engine's loader asks for node's modules only when it runs under node.
  external: ['fs', 'path', 'crypto'],
  plugins: [wasmText],
});

// The page's script takes the worker's source as a text.
const workerText = {
  name: 'worker-text',
  setup(build) {
    build.onResolve({ filter: /^mincard-worker$/ }, () => ({ path: 'worker', namespace: 'worker-text' }));
    build.onLoad({ filter: /.*/, namespace: 'worker-text' }, () => ({
      contents: worker.outputFiles[0].text,
      loader: 'text',
    }));
  },
};

fs.mkdirSync(site, { recursive: true });
await esbuild.build({
  ...common,
  entryPoints: [path.join(source, 'main.ts')],
  format: 'iife',
  platform: 'browser',
  outfile: path.join(site, 'mincard.js'),
  plugins: [workerText],
});
for (const file of ['index.html', 'style.css', 'manifest.webmanifest']) {
  fs.copyFileSync(path.join(source, file), path.join(site, file));
}
fs.copyFileSync(path.join(here, '..', 'data', 'mincard.svg'), path.join(site, 'mincard.svg'));

// The service worker that keeps these files for the page offline; its cache is named by
// their contents, so that a new build replaces it.
const version = crypto.createHash('sha256');
for (const file of fs.readdirSync(site).sort()) {
  if (file !== 'sw.js') version.update(fs.readFileSync(path.join(site, file)));
}
await esbuild.build({
  ...common,
  entryPoints: [path.join(source, 'offline.ts')],
  format: 'iife',
  platform: 'browser',
  outfile: path.join(site, 'sw.js'),
  define: { MINCARD_VERSION: JSON.stringify(version.digest('hex').slice(0, 16)) },
});

if (tests) {
  // The bundled tests take playwright-core from the page's own packages.
  fs.mkdirSync(tests, { recursive: true });
  const modules = path.join(tests, 'node_modules');
  if (!fs.existsSync(modules)) fs.symlinkSync(path.join(here, 'node_modules'), modules);
  const entries = fs
    .readdirSync(path.join(here, 'tests'))
    .filter((name) => name.endsWith('.test.ts'))
    .map((name) => path.join(here, 'tests', name));
  await esbuild.build({
    bundle: true,
    entryPoints: entries,
    outdir: tests,
    outExtension: { '.js': '.mjs' },
    format: 'esm',
    platform: 'node',
    target: 'node18',
    packages: 'external',
    logLevel: 'warning',
    alias: { 'mincard-engine': path.resolve(engine) },
    define: { MINCARD_WASM: JSON.stringify(path.resolve(wasm)) },
    // The engine's loader is a CommonJS script, which counts on these under node.
    banner: {
      js:
        "import { createRequire as __createRequire } from 'node:module';" +
        "import { fileURLToPath as __fileURLToPath } from 'node:url';" +
        'const require = __createRequire(import.meta.url);' +
        'const __filename = __fileURLToPath(import.meta.url);' +
        'const __dirname = __fileURLToPath(new URL(".", import.meta.url));',
    },
  });
}

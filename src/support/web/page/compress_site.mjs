// Writes NAME.gz and NAME.br beside each of the site's files that shrink
// (the page, its scripts, its WebAssembly, the manifest and the worker), so
// that a static server can send them as they are to a browser that takes
// them; the icons are compressed already. The same bytes for the same files.
//   node compress_site.mjs SITE
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const site = process.argv[2];
if (!site) {
  console.error('usage: compress_site.mjs SITE');
  process.exit(2);
}
for (const name of readdirSync(site).filter((n) => /\.(html|js|wasm|webmanifest)$/.test(n))) {
  const bytes = readFileSync(join(site, name));
  writeFileSync(join(site, `${name}.gz`), gzipSync(bytes, { level: 9 }));
  writeFileSync(join(site, `${name}.br`), brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }));
}

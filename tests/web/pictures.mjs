// Screenshots as pixels, for the scenarios that check what covers what:
// ImageMagick turns the PNG into an 8-bit PPM, read here.
import { execFileSync } from 'node:child_process';

export function readPicture(path) {
  const ppm = execFileSync('convert', [path, '-depth', '8', 'ppm:-'], { maxBuffer: 256 * 1024 * 1024 });
  // P6, width, height, maxval, each after white space, then the samples.
  const fields = [];
  let at = 0;
  while (fields.length < 4) {
    while (/\s/.test(String.fromCharCode(ppm[at]))) at += 1;
    const start = at;
    while (!/\s/.test(String.fromCharCode(ppm[at]))) at += 1;
    fields.push(ppm.subarray(start, at).toString());
  }
  const [magic, width, height, maxval] = fields;
  if (magic !== 'P6' || maxval !== '255') throw new Error(`${path}: not an 8-bit PPM (${magic} ${maxval})`);
  return { width: Number(width), height: Number(height), data: ppm.subarray(at + 1) };
}

export function pixel(picture, x, y) {
  const i = 3 * (y * picture.width + x);
  return [picture.data[i], picture.data[i + 1], picture.data[i + 2]];
}

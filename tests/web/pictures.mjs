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

// The page's own things over the field now, in CSS pixels, each cut to the
// field: buttons by their box, notes by their words'.
const overField = `(() => {
  const field = Module.canvas.getBoundingClientRect();
  return [...document.querySelectorAll('.stage button, .field-notes p')].flatMap((e) => {
    if (e.getClientRects().length === 0 || getComputedStyle(e).visibility === 'hidden') return [];
    let r = e.getBoundingClientRect();
    if (e.tagName === 'P') {
      const words = document.createRange();
      words.selectNodeContents(e);
      r = words.getBoundingClientRect();
    }
    const box = { name: e.getAttribute('aria-label') || e.textContent.trim(), left: Math.max(r.left, field.left), top: Math.max(r.top, field.top),
      right: Math.min(r.right, field.right), bottom: Math.min(r.bottom, field.bottom) };
    return box.left < box.right && box.top < box.bottom ? [box] : [];
  });
})()`;

const hideOwn = `(() => {
  if (!document.getElementById('hide-own')) {
    const style = document.head.appendChild(document.createElement('style'));
    style.id = 'hide-own';
    style.textContent = 'body.hide-own .stage button, body.hide-own .field-notes { visibility: hidden !important; }';
  }
  document.body.classList.add('hide-own');
})()`;

// What of a saucer or the cannon the page's own things cover in the frame
// shown now: a shot of the page against one of the same frame with them
// hidden (the steps held between). A pixel is covered where it lies in one
// of their boxes, differs between the two, and in the second is neither the
// field's black nor a shot's red.
export async function covered(page, path) {
  await page.allowFrames(0);
  const boxes = await page.evaluate(overField);
  const ratio = await page.evaluate('devicePixelRatio');
  const found = { pixels: 0, over: {} };
  if (boxes.length > 0) {
    await page.screenshotPage(`${path}.png`);
    await page.evaluate(hideOwn);
    await page.screenshotPage(`${path}-hidden.png`);
    await page.evaluate("document.body.classList.remove('hide-own')");
    const shown = readPicture(`${path}.png`);
    const hidden = readPicture(`${path}-hidden.png`);
    for (const box of boxes) {
      for (let y = Math.floor(box.top * ratio); y < Math.ceil(box.bottom * ratio) && y < shown.height; ++y) {
        for (let x = Math.floor(box.left * ratio); x < Math.ceil(box.right * ratio) && x < shown.width; ++x) {
          const [r, g, b] = pixel(hidden, x, y);
          const [r2, g2, b2] = pixel(shown, x, y);
          const differs = Math.abs(r - r2) + Math.abs(g - g2) + Math.abs(b - b2) > 24;
          const scenery = Math.max(r, g, b) < 48 || (r > 120 && g < 90 && b < 90);
          if (differs && !scenery) {
            found.pixels += 1;
            found.over[box.name] = (found.over[box.name] || 0) + 1;
          }
        }
      }
    }
  }
  await page.allowFrames(null);
  return { ...found, boxes: boxes.map((b) => b.name) };
}

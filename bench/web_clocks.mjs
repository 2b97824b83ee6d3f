// What the web benchmarks read besides the page's own counts: the CPU that
// other machines take from this one, and the page's first paint and frame.
import { readFileSync } from 'node:fs';

// Cores' worth of CPU time taken by other virtual machines so far, in
// seconds (the eighth number of /proc/stat's cpu line).
export function steal() {
  const fields = readFileSync('/proc/stat', 'utf8').split('\n')[0].trim().split(/\s+/);
  return Number(fields[8]) / 100;
}

// Installed before the page's scripts: the page times of the first paint
// with content and of the end of the animation frame after which the game
// has drawn once.
export function startClock() {
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) if (entry.name === 'first-contentful-paint') window.paintedAt = entry.startTime;
  }).observe({ type: 'paint', buffered: true });
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      callback(time);
      if (window.firstFrameAt === undefined && window.Module && Module.frames >= 1) window.firstFrameAt = performance.now();
    });
}

// Median, min and max, with `digits` decimals.
export function summary(times, digits = 1) {
  const sorted = [...times].sort((a, b) => a - b);
  return [sorted[Math.floor(sorted.length / 2)], sorted[0], sorted[sorted.length - 1]].map((v) => v.toFixed(digits)).join(' ');
}

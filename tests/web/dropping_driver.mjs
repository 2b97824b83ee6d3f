#!/usr/bin/env node
// A WebKitWebDriver whose connection drops, for driver_drop.sh: taken as
// the driver (SAUCERS_WEBKIT_DRIVER), it starts the real one on a port of
// its own and passes every request on, but resets the connections of some:
// with SAUCERS_DROP=session each that asks for a session, with
// SAUCERS_DROP=step each script the test runs from its third on (the
// driver library tries a request again three times). Only the first such
// driver drops (SAUCERS_DROP_MARK, a file, says one has), unless
// SAUCERS_DROP_ALWAYS is set.
//   dropping_driver.mjs --port=N
import { spawn } from 'node:child_process';
import { existsSync, writeFileSync } from 'node:fs';
import { createServer, request as forward } from 'node:http';
import { connect } from 'node:net';
import { setTimeout as sleep } from 'node:timers/promises';

const port = Number((process.argv.find((a) => a.startsWith('--port=')) || '').slice(7));
const { SAUCERS_DROP: drop, SAUCERS_DROP_MARK: mark, SAUCERS_DROP_ALWAYS: always } = process.env;
if (!port || !['session', 'step'].includes(drop) || !mark) {
  console.error('usage: SAUCERS_DROP=session|step SAUCERS_DROP_MARK=FILE dropping_driver.mjs --port=N');
  process.exit(2);
}
const realPort = await new Promise((resolve) => {
  const probe = createServer().listen(0, '127.0.0.1', () => {
    const { port: free } = probe.address();
    probe.close(() => resolve(free));
  });
});
const real = spawn('WebKitWebDriver', [`--port=${realPort}`], { stdio: ['ignore', 'ignore', 'inherit'] });
for (const signal of ['SIGTERM', 'SIGINT']) process.on(signal, () => { real.kill(signal); process.exit(0); });
real.on('exit', (status) => process.exit(status ?? 1));

const drops = !!always || !existsSync(mark);
let scripts = 0;
const dropsThis = (method, path) => {
  if (method !== 'POST' || !drops) return false;
  if (drop === 'session') return path === '/session';
  return /\/execute\/async$/.test(path) && ++scripts >= 3;
};

// Listening once the real one is, as a driver that has started.
const listening = () => new Promise((resolve) => {
  const socket = connect(realPort, '127.0.0.1', () => { socket.end(); resolve(true); });
  socket.on('error', () => resolve(false));
});
while (!(await listening())) await sleep(50);

createServer((incoming, answer) => {
  const body = [];
  incoming.on('data', (piece) => body.push(piece));
  incoming.on('end', () => {
    if (dropsThis(incoming.method, incoming.url)) {
      writeFileSync(mark, `${incoming.method} ${incoming.url}\n`);
      incoming.socket.resetAndDestroy();
      return;
    }
    const out = forward({ host: '127.0.0.1', port: realPort, method: incoming.method, path: incoming.url, headers: incoming.headers },
      (back) => {
        answer.writeHead(back.statusCode, back.headers);
        back.pipe(answer);
      });
    out.on('error', () => incoming.socket.destroy());
    out.end(Buffer.concat(body));
  });
}).listen(port, '127.0.0.1');

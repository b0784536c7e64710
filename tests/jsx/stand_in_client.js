'use strict';
// Test helper: starts the script server as a child process and talks the wire protocol to it.
const { spawn } = require('child_process');
const net = require('net');
const path = require('path');
const { encodeRequest, decodeResponse } = require('../../standin/framing');

const SERVER = path.join(__dirname, '..', '..', 'standin', 'server.js');

function startServer(args = []) {
  const child = spawn(process.execPath, [SERVER, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => { stderr += d; });
  const port = new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /PORT (\d+)\n/.exec(out);
      if (m) resolve(Number(m[1]));
    });
    child.on('exit', (code) => reject(new Error('server exited ' + code + ': ' + stderr)));
  });
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  return {
    child,
    port,
    async stop() {
      child.kill('SIGTERM');
      return exited;
    },
  };
}

// One connection; call() sends a request and resolves with its {kind, value}.
function connect(port) {
  const socket = net.connect(port, '127.0.0.1');
  let buffer = Buffer.alloc(0);
  const waiting = [];
  const closed = new Promise((resolve) => socket.on('close', resolve));
  socket.on('error', () => {});
  socket.on('data', (d) => {
    buffer = Buffer.concat([buffer, d]);
    for (let r = decodeResponse(buffer); r; r = decodeResponse(buffer)) {
      buffer = buffer.subarray(r.end);
      waiting.shift().resolve(r.result);
    }
  });
  socket.on('close', () => { while (waiting.length) waiting.shift().reject(new Error('closed')); });
  const ready = new Promise((resolve) => socket.on('connect', resolve));
  return {
    socket,
    closed,
    async call(script, undoName = '') {
      await ready;
      return new Promise((resolve, reject) => {
        waiting.push({ resolve, reject });
        socket.write(encodeRequest(script, undoName));
      });
    },
    end() { socket.end(); },
  };
}

module.exports = { startServer, connect };

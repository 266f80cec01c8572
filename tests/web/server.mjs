// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A plain static web server for one folder, as a school's may be: every
// file as it lies, never compressed on the way, with its type and date.
// It counts the bytes it sends, and it can be taken away and brought back
// at the same address, as a classroom's network goes and comes. It can
// also misbehave as servers and networks do: answer every request with an
// error of its own (`fault`: a status, with a page in English), never
// answer (`fault: 'stall'`), take long for each answer (`delay`), break
// off a download after some bytes
// (`cut`), or forbid every cache (`noStore`), as one whose browsers' caches
// were cleared.
import { createServer } from 'node:http';
import { once } from 'node:events';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.bmp': 'image/bmp',
    '.webmanifest': 'application/manifest+json',
    '.br': 'application/octet-stream',
    '.gz': 'application/gzip',
    '.txt': 'text/plain; charset=utf-8',
};

export class PlainServer {
    constructor(folder) {
        this.folder = folder;
        this.sent = 0;
        this.requests = [];
        this.sockets = new Set();
        this.server = null;
        this.port = 0;
        this.fault = null;
        this.cut = null;
        this.noStore = false;
        this.stalled = new Set();
        this.cuts = 0;
        // How long each answer waits, in ms, as a server under load.
        this.delay = 0;
    }

    // Answers again as a good server does; what it left unanswered ends.
    heal() {
        this.fault = null;
        for (const response of this.stalled) {
            response.socket?.destroy();
        }
        this.stalled.clear();
    }

    // Breaks off every download whose path starts with `prefix` once
    // `bytes` of it are sent, as a classroom's WLAN drops; null for none.
    cutAfter(prefix, bytes) {
        this.cut = prefix === null ? null : { prefix, bytes };
    }

    async answer(request, response) {
        const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        let file = normalize(join(this.folder, path));
        if (!file.startsWith(this.folder + sep) && file !== this.folder) {
            response.writeHead(403).end();
            return;
        }
        this.requests.push(path);
        if (this.delay > 0) {
            await new Promise((resolve) => setTimeout(resolve, this.delay));
        }
        if (this.fault === 'stall') {
            // Never answered, until the server goes.
            this.stalled.add(response);
            return;
        }
        if (this.fault !== null) {
            response.writeHead(this.fault, { 'Content-Type': 'text/html; charset=utf-8' });
            response.end(`<!DOCTYPE html><title>Error ${this.fault}</title>` +
                `<h1>Error ${this.fault}</h1><p>The server could not answer.</p>`);
            return;
        }
        try {
            let info = await stat(file);
            if (info.isDirectory()) {
                file = join(file, 'index.html');
                info = await stat(file);
            }
            // As common servers tag a file: by its size and time, so a file
            // replaced within the second is told apart too.
            const time = Math.round(info.mtimeMs * 1000).toString(16);
            const tag = `"${info.size.toString(16)}-${time}"`;
            const headers = {
                'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                'Content-Length': info.size,
                'Last-Modified': info.mtime.toUTCString(),
                ETag: tag,
                ...(this.noStore ? { 'Cache-Control': 'no-store' } : {}),
            };
            const match = request.headers['if-none-match'];
            const since = request.headers['if-modified-since'];
            const same = match !== undefined ? match === tag :
                since !== undefined && Math.floor(info.mtimeMs / 1000) <= Date.parse(since) / 1000;
            if (same) {
                response.writeHead(304, { ETag: tag, 'Last-Modified': headers['Last-Modified'] });
                response.end();
                return;
            }
            response.writeHead(200, headers);
            if (request.method === 'HEAD') {
                response.end();
                return;
            }
            const cut = this.cut !== null && path.startsWith(this.cut.prefix) ? this.cut.bytes : null;
            const body = createReadStream(file);
            let sent = 0;
            body.on('data', (piece) => {
                if (cut !== null && sent + piece.length > cut) {
                    this.cuts += 1;
                    const part = piece.subarray(0, Math.max(0, cut - sent));
                    this.sent += part.length;
                    response.write(part);
                    body.destroy();
                    response.socket?.destroy();
                    return;
                }
                sent += piece.length;
                this.sent += piece.length;
                response.write(piece);
            });
            body.on('end', () => response.end());
        } catch {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        }
    }

    // Listens on 127.0.0.1: a new port the first time, the same one after
    // a `stop()`.
    async start() {
        this.server = createServer((request, response) => {
            this.answer(request, response).catch(() => response.destroy());
        });
        this.server.on('connection', (socket) => {
            this.sockets.add(socket);
            socket.on('close', () => this.sockets.delete(socket));
        });
        this.server.listen(this.port, '127.0.0.1');
        await once(this.server, 'listening');
        this.port = this.server.address().port;
        this.url = `http://127.0.0.1:${this.port}`;
        return this;
    }

    // The network gone: nothing listens, and every open connection ends.
    async stop() {
        const closed = once(this.server, 'close');
        this.stalled.clear();
        this.server.close();
        for (const socket of this.sockets) {
            socket.destroy();
        }
        await closed;
    }
}

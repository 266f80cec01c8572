// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A plain static web server for one folder, as a school's may be: every
// file as it lies, never compressed on the way, with its type and date.
// It counts the bytes it sends, and it can be taken away and brought back
// at the same address, as a classroom's network goes and comes.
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
    }

    async answer(request, response) {
        const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        let file = normalize(join(this.folder, path));
        if (!file.startsWith(this.folder + sep) && file !== this.folder) {
            response.writeHead(403).end();
            return;
        }
        this.requests.push(path);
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
            const body = createReadStream(file);
            body.on('data', (piece) => {
                this.sent += piece.length;
            });
            body.pipe(response);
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
        this.server.close();
        for (const socket of this.sockets) {
            socket.destroy();
        }
        await closed;
    }
}

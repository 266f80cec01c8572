// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fetching and unpacking, shared by the page and its worker (offline.js):
// which compressed copies this browser can unpack, how a body is unpacked
// and counted, where copies are kept and under which names, and whether a
// bitmap on the server is still the one the build shipped.
'use strict';

(function (addition) {
    // A plain web server sends each file as it lies, three times the size
    // of its compressed copy: the page asks for the copy and unpacks it
    // itself where the browser can, brotli before gzip.
    addition.packed = ['brotli', 'gzip'].map(function (format) {
        try {
            new DecompressionStream(format);
            return { format: format, suffix: format === 'brotli' ? '.br' : '.gz' };
        } catch (error) {
            return null;
        }
    }).find(function (way) {
        return way !== null;
    }) ?? null;

    // The copies of one folder of a server: those of each build under the
    // build's mark, and the pictures under one name for every build, as a
    // teacher's picture outlives a new build.
    addition.folderOf = function (scope) {
        return new URL(scope).pathname;
    };
    addition.buildCache = function (scope, build) {
        return 'addition10 ' + addition.folderOf(scope) + ' ' + build;
    };
    addition.picturesCache = function (scope) {
        return 'addition10 ' + addition.folderOf(scope) + ' bilder';
    };

    // What a file is kept as: its address without the query (the page's
    // options, the build a request is for) and with the page's own name
    // where the folder is asked for: every address of the page is the same.
    addition.keyOf = function (url) {
        const address = new URL(url);
        address.search = '';
        address.hash = '';
        if (address.pathname.endsWith('/')) {
            address.pathname += 'index.html';
        }
        return address.href;
    };
    // What the server said of a plain bitmap asked for without its body, kept
    // beside the pictures for a start without the network.
    addition.headKey = function (url) {
        return addition.keyOf(url) + '?kopf';
    };
    addition.keptHead = function (response) {
        const headers = new Headers();
        ['Content-Length', 'Last-Modified', 'ETag', 'Content-Type'].forEach(function (name) {
            const value = response.headers.get(name);
            if (value !== null) {
                headers.set(name, value);
            }
        });
        return new Response(null, { status: response.status, headers: headers });
    };

    // A compressed copy and its plain file are published together, within
    // a minute of each other or with the same date. A teacher who replaces
    // the plain file alone, with any date, leaves a copy that is no longer
    // its: the plain file then differs in size or in date.
    const together = 60 * 1000;
    addition.stillShipped = function (head, copy, shippedSize) {
        const length = head.headers.get('Content-Length');
        if (length !== null && Number(length) !== shippedSize) {
            return false;
        }
        const plainDate = Date.parse(head.headers.get('Last-Modified') ?? '');
        const copyDate = Date.parse(copy.headers.get('Last-Modified') ?? '');
        return Number.isNaN(plainDate) || Number.isNaN(copyDate) ||
            Math.abs(plainDate - copyDate) <= together;
    };

    function startsWith(bytes, start) {
        return start.every(function (byte, index) {
            return bytes[index] === byte;
        });
    }

    // A body that says how much of it arrived, piece by piece, after the
    // pieces `first` that were read already.
    addition.counting = function (reader, counted, first) {
        return new ReadableStream({
            start(controller) {
                (first ?? []).forEach(function (piece) {
                    controller.enqueue(piece);
                });
            },
            async pull(controller) {
                const piece = await reader.read();
                if (piece.done) {
                    controller.close();
                } else {
                    counted.add(piece.value.length);
                    controller.enqueue(piece.value);
                }
            },
            cancel(reason) {
                return reader.cancel(reason);
            },
        });
    };

    // The body of a response to a compressed copy, unpacked, counted as it
    // arrives. A server that sends a compressed copy as compressed content
    // has the browser unpack it already: such a body begins as the plain
    // file (`plainStart`) does and is taken as it is.
    addition.unpacked = async function (response, plainStart, counted) {
        const reader = response.body.getReader();
        const first = [];
        let head = new Uint8Array(0);
        while (head.length < plainStart.length) {
            const piece = await reader.read();
            if (piece.done) {
                break;
            }
            first.push(piece.value);
            const joined = new Uint8Array(head.length + piece.value.length);
            joined.set(head);
            joined.set(piece.value, head.length);
            head = joined;
        }
        const plain = startsWith(head, plainStart);
        counted.begin(plain ? 'plain' : addition.packed.format);
        counted.add(head.length);
        const body = addition.counting(reader, counted, first);
        return plain ? body : body.pipeThrough(new DecompressionStream(addition.packed.format));
    };

    addition.nothingCounted = { begin() {}, add() {} };

    // What the page fetches itself, before a worker serves it (its first
    // start), is kept at once where the worker looks for it, so that the
    // worker need not fetch it a second time; the worker checks each copy
    // before it takes it. A page the worker serves is kept by the worker.
    addition.keepCopies = function (build) {
        const opened = {};
        const open = function (name) {
            opened[name] = opened[name] ?? caches.open(name);
            return opened[name];
        };
        const scope = new URL('.', location.href).href;
        return function (response, head) {
            if (!self.isSecureContext || !('caches' in self) || !('serviceWorker' in navigator) ||
                navigator.serviceWorker.controller !== null || !response.url.startsWith(scope) ||
                !(response.status === 200 || (head && response.status === 404))) {
                return;
            }
            const picture = response.url.startsWith(scope + 'bilder/');
            const name = picture ? addition.picturesCache(scope) : addition.buildCache(scope, build);
            const key = head ? addition.headKey(response.url) : addition.keyOf(response.url);
            const copy = head ? addition.keptHead(response) : response.clone();
            open(name).then(function (cache) {
                return cache.put(key, copy);
            }).catch(function () {
                // The worker fetches it.
            });
        };
    };

    // The file at `path`, its body unpacked: from its compressed copy where
    // the browser can unpack it, else, or where the copy is missing or
    // broken, from the file itself. Null where the server has neither.
    // `query` goes with every address asked for, `keep` is given each
    // response, and `counted` is told of every piece as it arrives.
    addition.fetchFile = async function (path, plainStart, use, how) {
        const query = how.query ?? '';
        const counted = how.counted ?? addition.nothingCounted;
        if (addition.packed !== null) {
            try {
                const response = await fetch(path + addition.packed.suffix + query, how.options);
                if (response.ok) {
                    how.keep(response);
                    return await use(await addition.unpacked(response, plainStart, counted));
                }
            } catch (error) {
                // The file itself, below.
            }
        }
        const response = await fetch(path + query, how.options);
        if (!response.ok) {
            return null;
        }
        how.keep(response);
        counted.begin('plain');
        return use(addition.counting(response.body.getReader(), counted));
    };

    const bitmapStart = [0x42, 0x4d];

    // A picture in Windows' bitmap format, as bytes: from its compressed copy
    // while that is still the one shipped with the plain file, else the
    // plain file, which a teacher may have replaced. Null where it is gone.
    addition.fetchBitmap = async function (path, shippedSize, keep) {
        const options = { cache: 'no-cache' };
        const [head, copy] = await Promise.all([
            fetch(path, { method: 'HEAD', cache: 'no-cache' }).catch(function () {
                return null;
            }),
            addition.packed === null ? null :
                fetch(path + addition.packed.suffix, options).catch(function () {
                    return null;
                }),
        ]);
        if (head !== null) {
            keep(head, true);
        }
        // Removed from the server: a copy left beside it brings nothing back.
        if (head !== null && head.status === 404) {
            return null;
        }
        const known = head !== null && head.ok;
        const bytes = function (body) {
            return new Response(body).arrayBuffer();
        };
        if (copy !== null && copy.ok && (!known || addition.stillShipped(head, copy, shippedSize))) {
            try {
                keep(copy);
                return await bytes(await addition.unpacked(copy, bitmapStart,
                    addition.nothingCounted));
            } catch (error) {
                // A broken copy: the plain file, below.
            }
        }
        const plain = await fetch(path, options);
        if (!plain.ok) {
            return null;
        }
        keep(plain);
        return plain.arrayBuffer();
    };
})(self.addition = self.addition || {});

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's worker: keeps the files of the page, the program and the
// pictures this browser took, so that a classroom whose network is gone
// still starts and plays. The network always comes first: whatever the
// server has now (a new build, a teacher's own picture) is what the child
// gets, and the kept copy only where the network does not answer. The
// copies of one build are kept under a name with that build's mark; a
// newer build's worker takes what the older one kept afresh from the
// server and removes the older copies. Nothing else is stored.
'use strict';

// Filled in by the build: a mark of this build's files, and the page's own
// files, kept as soon as the worker is installed.
const build = '@BUILD@';
const shell = @SHELL@;

// Several folders of one server may each hold the program: each keeps its
// own copies, named by the folder.
const prefix = 'addition10 ' + new URL(self.registration.scope).pathname + ' ';
const name = prefix + build;

// A page is kept without its query (?zahlenfeld=...), which the page reads
// itself: one copy serves every address of it.
function keyOf(url) {
    const address = new URL(url);
    address.search = '';
    address.hash = '';
    return address.href;
}

function own(url) {
    return url.startsWith(self.registration.scope) && keyOf(url) !== keyOf(self.location.href);
}

// Each of `urls` fetched from the server, not from the browser's cache
// unless the server says it is still the same, and kept; what the server
// does not have is left out. A file on its way already is not fetched
// twice.
const fetching = new Set();
async function keep(cache, urls) {
    await Promise.all(urls.filter(function (url) {
        return !fetching.has(keyOf(url));
    }).map(async function (url) {
        fetching.add(keyOf(url));
        try {
            const response = await fetch(url, { cache: 'no-cache' });
            if (response.status === 200) {
                await cache.put(keyOf(url), response);
            }
        } catch (error) {
            // The network went away: kept at the next start.
        } finally {
            fetching.delete(keyOf(url));
        }
    }));
}

self.addEventListener('install', function (event) {
    event.waitUntil((async function () {
        const cache = await caches.open(name);
        // What an older build's worker kept, this one keeps afresh: the
        // program in the form this browser takes and the pictures its
        // screen needs.
        const urls = new Set(shell.map(function (file) {
            return new URL(file, self.registration.scope).href;
        }));
        for (const older of await caches.keys()) {
            if (older.startsWith(prefix) && older !== name) {
                for (const request of await (await caches.open(older)).keys()) {
                    urls.add(request.url);
                }
            }
        }
        await keep(cache, [...urls].filter(own));
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', function (event) {
    event.waitUntil((async function () {
        for (const older of await caches.keys()) {
            if (older.startsWith(prefix) && older !== name) {
                await caches.delete(older);
            }
        }
        await self.clients.claim();
    })());
});

// The page names what it took before this worker served it.
self.addEventListener('message', function (event) {
    const { page, files } = event.data ?? {};
    if (typeof page !== 'string' || !Array.isArray(files)) {
        return;
    }
    event.waitUntil((async function () {
        const cache = await caches.open(name);
        const missing = [];
        for (const url of [page, ...files]) {
            if (typeof url === 'string' && own(url) && !(await cache.match(keyOf(url)))) {
                missing.push(url);
            }
        }
        await keep(cache, missing);
    })());
});

self.addEventListener('fetch', function (event) {
    const request = event.request;
    if (request.method !== 'GET' || !own(request.url)) {
        return;
    }
    const key = keyOf(request.url);
    event.respondWith((async function () {
        let response;
        try {
            // Asked to revalidate: an older build's file the browser kept
            // would not fit the newer ones.
            response = await fetch(request, { cache: 'no-cache' });
        } catch (error) {
            const kept = await caches.match(key, { cacheName: name });
            if (kept) {
                return kept;
            }
            if (request.mode === 'navigate') {
                return new Response('<!DOCTYPE html><html lang="de"><meta charset="utf-8">' +
                    '<title>Addition 10-er Übergang</title><p style="font: 1.5em sans-serif; ' +
                    'text-align: center; margin-top: 30vh">Das Übungsprogramm konnte nicht ' +
                    'geladen werden. Bitte prüfen, ob das Netz da ist, und die Seite dann ' +
                    'neu laden.</p>', { headers: { 'Content-Type': 'text/html; charset=utf-8' } });
            }
            // Not kept, as the compressed copy of a picture the page took
            // as it lies: the page then asks for the picture itself.
            return new Response(null, { status: 503, statusText: 'Ohne Netz' });
        }
        const cache = await caches.open(name);
        if (response.status === 200) {
            event.waitUntil(cache.put(key, response.clone()));
        } else if (response.status === 404) {
            // Gone from the server, as a teacher's removed picture: gone
            // here as well.
            event.waitUntil(cache.delete(key));
        }
        return response;
    })());
});

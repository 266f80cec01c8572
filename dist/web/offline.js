// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's worker: keeps the page, its scripts and the program of this
// build, and the pictures, so that a classroom whose network is gone, or
// whose server errs or stalls, still starts and plays.
//
// A build is kept whole or not at all: this worker takes over only once
// every file of its build is kept, each checked against the build's own
// list of files and their checksums, and until then the worker before it
// serves its own build. Each page gets the files of the build it belongs to
// (its requests name it), never a mix. A build's files are served from its
// copies, without asking the server: they never change. The browser looks
// for a newer worker, a newer build, whenever the page is opened.
//
// The pictures are the teacher's: offline-pictures.js keeps and serves
// them.
'use strict';

importScripts('fetching.js', 'offline-pictures.js');

// Filled in by the build: a mark of this build's files; each file of the
// build, in each of its forms, with the checksum (SHA-256) of its
// bytes; which of them the page loads as they are, and which in the
// compressed form the browser unpacks; and the pictures with the size each
// is shipped at.
const build = '@BUILD@';
const files = @FILES@;
const asTheyAre = @AS_THEY_ARE@;
const unpackedByThePage = @UNPACKED_BY_THE_PAGE@;
const pictures = @BITMAPS@;

const scope = self.registration.scope;
const own = addition.buildCache(scope, build);
const teachersPictures = addition.keptPictures(scope, pictures);
const picturesName = teachersPictures.name;
const prefix = addition.buildCache(scope, '');
// Where a build's copies note since when its worker serves; no file's
// copy has a query.
const servedSinceKey = new URL('?serviert', scope).href;

const pathOf = function (url) {
    return new URL(url).href.slice(scope.length);
};

async function checksum(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(digest, function (byte) {
        return byte.toString(16).padStart(2, '0');
    }).join('');
}

// The files of this build that this browser's page takes.
function wanted() {
    const suffix = addition.packed === null ? '' : addition.packed.suffix;
    return asTheyAre.concat(unpackedByThePage.map(function (file) {
        return file + suffix;
    }));
}

// A response whose bytes are the file `path` of this build; a server that
// sends a compressed copy as compressed content has the browser unpack it,
// and then the bytes are the plain file's.
async function ofThisBuild(path, response) {
    const bytes = await response.arrayBuffer();
    const sum = await checksum(bytes);
    const plain = path.replace(/\.(br|gz)$/, '');
    if (sum !== files[path] && sum !== files[plain]) {
        return null;
    }
    // The bytes as they are now: no longer encoded, of their own length.
    const headers = new Headers(response.headers);
    headers.delete('Content-Encoding');
    headers.delete('Content-Length');
    return new Response(bytes, { status: 200, headers: headers });
}

// `path` as this build's copies are to hold it: from a copy kept already
// (the page's own of a first start, or this build's of an earlier try)
// where it checks out, else from the server, asked past the browser's
// cache; null where the kept copy serves.
async function fileToKeep(cache, path) {
    const key = addition.keyOf(new URL(path, scope).href);
    const kept = await cache.match(key);
    if (kept && await ofThisBuild(path, kept.clone())) {
        return null;
    }
    const response = await fetch(new URL(path, scope), { cache: 'no-store' });
    const checked = response.ok ? await ofThisBuild(path, response) : null;
    if (checked === null) {
        throw new Error(`${path}: not this build's file (${response.status})`);
    }
    return { key, response: checked };
}

// Every file of this build that this browser's page takes, kept, and each
// there when the last is put: fetched side by side, put one after the
// other, as one engine (WebKit) loses some of the copies put into one
// cache at the same time.
async function keepBuild() {
    const cache = await caches.open(own);
    const files = await Promise.all(wanted().map(function (path) {
        return fileToKeep(cache, path);
    }));
    for (const file of files) {
        if (file !== null) {
            await cache.put(file.key, file.response);
        }
    }
    for (const path of wanted()) {
        if (!(await cache.match(addition.keyOf(new URL(path, scope).href)))) {
            throw new Error(`${path}: not kept`);
        }
    }
}

self.addEventListener('install', function (event) {
    // Any file that does not come whole ends the install: the worker before
    // this one goes on serving its build, and the browser tries again at the
    // next start.
    event.waitUntil((async function () {
        await keepBuild();
        await teachersPictures.keep();
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', function (event) {
    event.waitUntil((async function () {
        // This build and the one that served before it stay, for a page
        // still loading as this worker takes over; older builds and the
        // tries of builds that never served go. The one that served last is
        // known by the mark each build's copies get as its worker takes
        // over: an engine lists the copies in an order of its own.
        await (await caches.open(own)).put(servedSinceKey, new Response(String(Date.now())));
        const others = [];
        let before = null;
        let beforeSince = -1;
        for (const name of await caches.keys()) {
            if (!name.startsWith(prefix) || name === picturesName || name === own) {
                continue;
            }
            others.push(name);
            const mark = await caches.match(servedSinceKey, { cacheName: name });
            const since = mark ? Number(await mark.text()) : -1;
            if (mark && since > beforeSince) {
                before = name;
                beforeSince = since;
            }
        }
        // Builds kept before there were marks: the last one listed.
        if (before === null && others.length > 0) {
            before = others[others.length - 1];
        }
        for (const name of others) {
            if (name !== before) {
                await caches.delete(name);
            }
        }
        await self.clients.claim();
    })());
});

// A request's build: the one its address names (the page names its own in
// every request for its files), else this worker's.
async function buildFor(url) {
    const named = new URL(url).searchParams.get('b');
    if (named !== null && named !== build && await caches.has(addition.buildCache(scope, named))) {
        return addition.buildCache(scope, named);
    }
    return own;
}

async function buildFile(request) {
    const kept = await caches.match(addition.keyOf(request.url),
        { cacheName: await buildFor(request.url) });
    if (kept) {
        return kept;
    }
    try {
        return await fetch(request);
    } catch (error) {
        if (request.mode === 'navigate') {
            return new Response('<!DOCTYPE html><html lang="de"><meta charset="utf-8">' +
                '<title>Addition 10-er Übergang</title><p style="font: 1.5em sans-serif; ' +
                'text-align: center; margin-top: 30vh">Das Übungsprogramm konnte nicht ' +
                'geladen werden. Bitte prüfen, ob das Netz da ist, und die Seite dann ' +
                'neu laden.</p>', { headers: { 'Content-Type': 'text/html; charset=utf-8' } });
        }
        return new Response(null, { status: 503, statusText: 'Ohne Netz' });
    }
}

// The manifest of a page installed with a teacher's choices in its
// address (registration.js asks for it so): the build's own, starting at
// the page with those choices. Only the names and values the page knows
// go into it, written as it writes them.
const choiceNames = /^(zahlenfeld|zerlegen|vorlesen)$/;
async function manifestWith(request) {
    const kept = await buildFile(new Request(addition.keyOf(request.url)));
    if (!kept.ok) {
        return kept;
    }
    const manifest = await kept.json();
    const choices = new URLSearchParams();
    for (const [name, value] of new URL(request.url).searchParams) {
        if (choiceNames.test(name) && /^[a-z]+$/.test(value)) {
            choices.set(name, value);
        }
    }
    if (choices.toString() !== '') {
        manifest.start_url = './?' + choices.toString();
        manifest.id = manifest.start_url;
    }
    return new Response(JSON.stringify(manifest),
        { headers: { 'Content-Type': 'application/manifest+json' } });
}

self.addEventListener('fetch', function (event) {
    const request = event.request;
    if (!request.url.startsWith(scope) || (request.method !== 'GET' && request.method !== 'HEAD')) {
        return;
    }
    const path = pathOf(addition.keyOf(request.url));
    if (path.startsWith('bilder/')) {
        event.respondWith(teachersPictures.serve(request));
    } else if (path === 'addition10.webmanifest' && request.method === 'GET' &&
               new URL(request.url).search !== '') {
        event.respondWith(manifestWith(request));
    } else if (request.method === 'GET' && Object.prototype.hasOwnProperty.call(files, path)) {
        event.respondWith(buildFile(request));
    }
    // Anything else (the read-me, the licences, the source) goes to the
    // server as it would without a worker.
});

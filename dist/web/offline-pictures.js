// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's pictures in the page's worker (offline.js, which imports
// this): they are asked of the server at every start, briefly, with what
// is known of the copy, so that an unchanged picture costs next to
// nothing; the copy serves where the server does not answer soon, or errs,
// and a picture is removed only where the server, which still has this
// folder, no longer has it.
'use strict';

(function (addition) {
    // The pictures' copies of the page at `scope`; `pictures` names those a
    // start needs, with the size each is shipped at. Gives the copies' name,
    // keep() for the install and serve(request) for a request of one.
    addition.keptPictures = function (scope, pictures) {
        const name = addition.picturesCache(scope);
        // How long the server has to answer for a picture before its copy
        // serves.
        const patience = 2000;

        // Takes the pictures a start needs into the pictures' copies, where none is
        // kept yet: the compressed copy this browser takes, and what the server says
        // of the plain file. A picture the server does not have is left out.
        async function keep() {
            const cache = await caches.open(name);
            const suffix = addition.packed === null ? '' : addition.packed.suffix;
            const fetched = await Promise.all(Object.keys(pictures).map(async function (name) {
                const url = new URL('bilder/' + encodeURIComponent(name), scope).href;
                if (await cache.match(addition.headKey(url)) &&
                    (await cache.match(addition.keyOf(url + suffix)) || await cache.match(url))) {
                    return null;
                }
                const [head, copy] = await Promise.all([
                    fetch(url, { method: 'HEAD', cache: 'no-store' }),
                    fetch(url + suffix, { cache: 'no-store' }),
                ]);
                if (head.status === 404) {
                    return null;
                }
                if (!head.ok || !copy.ok) {
                    throw new Error(`bilder/${name}: ${head.status} ${copy.status}`);
                }
                return { url, head, copy: new Response(await copy.arrayBuffer(), copy) };
            }));
            for (const picture of fetched) {
                if (picture !== null) {
                    await cache.put(addition.keyOf(picture.url + suffix), picture.copy);
                    await cache.put(addition.headKey(picture.url), addition.keptHead(picture.head));
                }
            }
        }

        // The server, asked with what is known of the copy, so that it can answer
        // that nothing changed: its tag, else, for what the build made (a compressed
        // copy, a sharper picture), its date. A plain bitmap a teacher replaces may
        // carry any date, an older one too: it is asked for by its tag only.
        async function askServer(request, kept) {
            const headers = new Headers();
            const tag = kept && kept.headers.get('ETag');
            const date = kept && kept.headers.get('Last-Modified');
            if (tag) {
                headers.set('If-None-Match', tag);
            } else if (date && /(\.br|\.gz|@[0-9]x\.png)$/.test(new URL(request.url).pathname)) {
                headers.set('If-Modified-Since', date);
            }
            const stop = new AbortController();
            const timer = setTimeout(function () {
                stop.abort();
            }, patience);
            try {
                return await fetch(request.url, {
                    method: request.method, headers: headers, cache: 'no-store', signal: stop.signal,
                });
            } catch (error) {
                return null;
            } finally {
                clearTimeout(timer);
            }
        }

        // Whether the server still holds this folder: then a picture it does not
        // have was really removed. A folder that moved, or a server that answers
        // for another, has no worker of this folder.
        async function folderThere() {
            try {
                const response = await fetch(new URL('offline.js', scope), {
                    method: 'HEAD', cache: 'no-store',
                });
                return response.ok;
            } catch (error) {
                return false;
            }
        }

        async function serve(request) {
            const cache = await caches.open(name);
            const head = request.method === 'HEAD';
            const key = head ? addition.headKey(request.url) : addition.keyOf(request.url);
            const kept = await cache.match(key);
            const response = await askServer(request, kept);
            if (response !== null && response.status === 304 && kept) {
                return kept;
            }
            if (response !== null && response.ok) {
                await cache.put(key, head ? addition.keptHead(response) : response.clone());
                return response;
            }
            if (response !== null && response.status === 404 && await folderThere()) {
                await cache.delete(key);
                return response;
            }
            // No answer in time, an error of the server's, or a folder not there.
            if (kept) {
                return kept;
            }
            return response ?? new Response(null, { status: 503, statusText: 'Ohne Netz' });
        }

        return { name, keep, serve };
    };
})(self.addition = self.addition || {});

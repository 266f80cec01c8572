// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a school does to a folder it serves: publish a newer build of the
// page, replace a picture as a teacher does, and serve a copy of the folder
// on a plain server of the test's own that can go away and come back.
import { copyFile, cp, mkdtemp, readFile, rm, utimes, writeFile } from 'node:fs/promises';
import { createHash } from 'node:crypto';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { PlainServer } from './server.mjs';

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// A file and its compressed copies, as the build writes them.
async function publish(path, bytes) {
    await writeFile(path, bytes);
    await writeFile(`${path}.br`, brotliCompressSync(bytes,
        { params: { [constants.BROTLI_PARAM_QUALITY]: 5 } }));
    await writeFile(`${path}.gz`, gzipSync(bytes));
}

// A newer build in `served`, as the next release of the page would be: the
// program differs (a section of its own at its end, which names the new
// build), and the page, its start script and its worker name the new mark,
// the worker with the checksums of what changed. Answers the new mark.
export async function newBuild(served) {
    const workerPath = join(served, 'offline.js');
    let worker = await readFile(workerPath, 'utf8');
    const mark = /const build = '([0-9a-f]+)';/.exec(worker)[1];
    const newer = sha256(`after ${mark}`).slice(0, mark.length);

    const program = join(served, 'addition10.wasm');
    const name = Buffer.from(`neu ${newer}`);
    await publish(program, Buffer.concat([await readFile(program),
        Buffer.from([0x00, name.length + 1, name.length]), name]));
    for (const file of ['index.html', 'start.js']) {
        const path = join(served, file);
        await publish(path, Buffer.from((await readFile(path, 'utf8')).replaceAll(mark, newer)));
    }
    worker = worker.replaceAll(`'${mark}'`, `'${newer}'`);
    for (const file of ['addition10.wasm', 'index.html', 'start.js']) {
        for (const form of ['', '.br', '.gz']) {
            const sum = sha256(await readFile(join(served, file + form)));
            worker = worker.replace(new RegExp(`"${(file + form).replaceAll('.', '\\.')}": "[0-9a-f]+"`),
                `"${file + form}": "${sum}"`);
        }
    }
    await publish(workerPath, Buffer.from(worker));
    return newer;
}

// A teacher's own picture in place of `name`: the bitmap `from` copied over
// it, the way a teacher does it, with the date a copy keeps (any, an older
// one too), and nothing else changed.
export async function teachersPicture(served, name, from, date = new Date('2001-09-01T08:00:00Z')) {
    const path = join(served, 'bilder', name);
    await copyFile(join(served, 'bilder', from), path);
    await utimes(path, date, date);
}

// A copy of `folder` served on a plain server of its own for the length of
// `scene(copy)`, where `copy` has the folder (`served`), the server, and
// whether the network is gone now (`gone`, `goes()` and `comes()`).
export async function withServedCopy(folder, scene) {
    const served = await mkdtemp(join(tmpdir(), 'addition10-served-'));
    await cp(folder, served, { recursive: true });
    const server = await new PlainServer(served).start();
    const copy = {
        served,
        server,
        gone: false,
        async goes() {
            copy.gone = true;
            await server.stop();
        },
        async comes() {
            await server.start();
            copy.gone = false;
        },
    };
    try {
        return await scene(copy);
    } finally {
        if (!copy.gone) {
            await server.stop();
        }
        await rm(served, { recursive: true, force: true });
    }
}

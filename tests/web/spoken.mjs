// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speech, a teacher's choice in the page's address (?vorlesen=an): the
// page speaks through the browser's speech synthesis with a German voice
// of the device. The browsers of the test machine have none, so each page
// is given one that writes down what it is told (whether it is German,
// what it says, that each text ends the one before); the task it hears is
// answered with its sum, which the program takes as right. Kept when the
// page starts without the network, and in the manifest of a page installed
// with it; a device without a German voice gets the start screen's note,
// and the page goes on silently.
import { strict as assert } from 'node:assert';
import { device } from './engines.mjs';
import { withServedCopy } from './publish.mjs';
import { keptAndServing, openOn } from './school.mjs';
import { buildFiles, closePage, folder, shot } from './stage.mjs';
import { answerFieldShown, laidOut, programWindow, until, voiceNoticeShown } from './window.mjs';

// Run in each new document before the page's scripts: the device's voices,
// German and English or English alone, and a synthesis that notes each
// call in window.spokenForTheTest.
function voicesOfTheDevice(withGerman) {
    const voice = (lang, name) => ({ lang, name, localService: true, default: false, voiceURI: name });
    const voices = [voice('en-US', 'Test English')];
    if (withGerman) {
        // A German voice the browser would fetch from the network, which
        // the page must not take, and the device's own.
        voices.push({ ...voice('de-DE', 'Test Netz'), localService: false }, voice('de-DE', 'Test Deutsch'));
    }
    const said = [];
    window.spokenForTheTest = said;
    window.SpeechSynthesisUtterance = class {
        constructor(text) {
            this.text = text;
            this.lang = '';
            this.voice = null;
            this.rate = 1;
        }
    };
    Object.defineProperty(window, 'speechSynthesis', { configurable: true, value: {
        getVoices: () => voices,
        cancel: () => said.push({ cancel: true }),
        speak: (utterance) => said.push({ text: utterance.text, lang: utterance.lang,
            voice: utterance.voice && utterance.voice.name }),
        addEventListener: () => {},
    } });
}
const withGerman = `(${voicesOfTheDevice})(true)`;
const withoutGerman = `(${voicesOfTheDevice})(false)`;

const numbers = { eins: 1, zwei: 2, drei: 3, vier: 4, 'fünf': 5, sechs: 6, sieben: 7, acht: 8,
    neun: 9 };
const taskHeard = /(\S+) plus (\S+)$/;

function sumOf(text) {
    const words = taskHeard.exec(text);
    assert.ok(words && words[1] in numbers && words[2] in numbers, `no task heard in ${text}`);
    return numbers[words[1]] + numbers[words[2]];
}

// What was said, each text with whether the one before was ended first.
async function heard(page) {
    const calls = await page.evaluate(() => window.spokenForTheTest ?? []);
    return calls.flatMap((call, i) => (call.text === undefined || call.text === '' ? [] :
        [{ ...call, endedBefore: i > 0 && calls[i - 1].cancel === true }]));
}

async function saidAt(page, index, what) {
    try {
        return await until(what, async () => (await heard(page))[index]);
    } catch (error) {
        // What the page saw of the device's voices, for the one who reads the failure.
        const seen = await page.evaluate(() => ({
            stoodIn: Array.isArray(window.spokenForTheTest),
            synthesis: typeof self.speechSynthesis,
            voices: self.speechSynthesis?.getVoices?.().length,
            calls: window.spokenForTheTest,
        }));
        throw new Error(`${error.message}; the page saw ${JSON.stringify(seen)}`);
    }
}

// Start, the first task heard and answered by its sum, the next one heard
// after a word of praise. Answers what was said.
async function taskByEar(page, name) {
    await page.press('Enter');
    await until('the first task', () => answerFieldShown(page));
    const first = await saidAt(page, 0, 'the question and the task said');
    assert.ok(first.text.startsWith('Wie viele innen, wie viele außen? '), `${name}: ${first.text}`);
    assert.equal(first.lang, 'de-DE', `${name}: said in ${first.lang}`);
    assert.equal(first.voice, 'Test Deutsch', `${name}: said by ${first.voice}`);
    await page.type(String(sumOf(first.text)));
    await page.press('Enter');
    const next = await saidAt(page, 1, 'a word after the right sum');
    assert.match(next.text, /^(Richtig|Super|Toll|Prima)! \S+ plus \S+$/, `${name}: ${next.text}`);
    assert.ok(next.endedBefore, `${name}: "${next.text}" did not end what was said before`);
    await shot(page, `spoken-${name}`);
    return [first.text, next.text];
}

// What this browser itself offers, as the page sees it once the program's
// window shows: its voices, and its German ones of the device.
async function ownVoices(copy, engine) {
    const page = await openOn(copy, engine, '/');
    await programWindow(page, laidOut);
    const voices = await page.evaluate(() => (self.speechSynthesis ?
        speechSynthesis.getVoices().map((v) => ({ lang: v.lang, local: v.localService })) : null));
    await closePage(page);
    if (voices === null) {
        return 'no speech synthesis';
    }
    const german = voices.filter((v) => /^de/i.test(v.lang) && v.local).length;
    return `${voices.length} voice(s), ${german} German of the device`;
}

export async function spokenWithTheChoice(engine) {
    return withServedCopy(folder, async (copy) => {
        const dev = device(1024, 768, { beforeLoad: withGerman });
        const page = await openOn(copy, engine, '/?vorlesen=an', dev);
        await programWindow(page, laidOut);
        const online = await taskByEar(page, 'online');
        // Back on the start screen (Tab to Stop, Enter): no note.
        await page.press('Tab');
        await page.press('Enter');
        // Once drawn, the start screen holds no note: a note, once shown,
        // would stay until Start.
        await until('the start screen without a note', async () =>
            !(await answerFieldShown(page)) && !(await voiceNoticeShown(page)));
        const { mark } = await buildFiles(copy.served);
        await until('the worker to keep the build whole', () => keptAndServing(copy, page, mark));
        const manifest = await until('the manifest with the choice', () => page.evaluate(async () => {
            const link = document.querySelector('link[rel="manifest"]');
            return link.href.endsWith('?vorlesen=an') && (await fetch(link.href)).json();
        }));
        assert.equal(manifest.start_url, './?vorlesen=an', 'the installed page starts with the choice');
        await copy.goes();
        await page.goto(`${copy.server.url}/?vorlesen=an`);
        await programWindow(page, laidOut);
        await taskByEar(page, 'offline');
        await copy.comes();
        await closePage(page);
        // A device without a German voice: the note, once the page has
        // asked long enough, and play as without speech.
        const silent = await openOn(copy, engine, '/?vorlesen=an',
            device(1024, 768, { beforeLoad: withoutGerman }));
        await programWindow(silent, laidOut);
        await until('the note that no German voice speaks', () => voiceNoticeShown(silent));
        await shot(silent, 'no-voice');
        await silent.press('Enter');
        await until('the first task', () => answerFieldShown(silent));
        assert.deepEqual(await heard(silent), [], 'something was said without a German voice');
        await closePage(silent);
        // Last: a page opened while the worker another page registered
        // takes over may be left uncontrolled, and would name no manifest.
        const own = await ownVoices(copy, engine);
        return `?vorlesen=an: "${online[0]}", its sum taken as right, "${online[1]}", in German ` +
            `by the device's own voice, each text ending the one before; the same without the ` +
            `network; the manifest starts at ${manifest.start_url}; without a German voice the ` +
            `start screen says so and the page is silent (this browser's own: ${own})`;
    });
}

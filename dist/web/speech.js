// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's voice in a browser, with speech on (?vorlesen=an): the
// browser's speech synthesis with a German voice of the device itself (an
// iPad's, Android's, Chrome OS', Windows'), never one the browser would
// fetch from the network, so that speech goes on offline as the page does.
'use strict';

(function () {
    const synthesis = self.speechSynthesis;
    let voice = null;
    let unlocked = false;

    const german = function (candidate) {
        return /^de([-_]|$)/i.test(candidate.lang) && candidate.localService;
    };
    // Germany's German first, then Austria's and Switzerland's.
    const look = function () {
        const voices = synthesis.getVoices().filter(german);
        voice = voices.find(function (candidate) {
            return /^de[-_]DE$/i.test(candidate.lang);
        }) || voices[0] || null;
        return synthesis.getVoices().length;
    };
    // Safari on an iPad speaks only after a first word said in answer to a
    // tap or a key; the child's first one, on "Start", unlocks it, silently.
    const unlock = function () {
        if (!unlocked && voice) {
            unlocked = true;
            synthesis.speak(new SpeechSynthesisUtterance(''));
        }
    };

    // 1: a German voice speaks, 0: none will, -1: the browser has not yet
    // listed its voices (Chrome lists them a moment after the page loads).
    window.additionGermanVoice = function () {
        if (!synthesis || typeof SpeechSynthesisUtterance !== 'function') {
            return 0;
        }
        if (look() === 0) {
            return -1;
        }
        if (voice) {
            for (const kind of ['pointerdown', 'keydown']) {
                window.addEventListener(kind, unlock, { capture: true, once: true });
            }
        }
        return voice ? 1 : 0;
    };

    // Says `text`, ending what was said before; returns at once.
    window.additionSay = function (text) {
        if (!voice) {
            return;
        }
        unlocked = true;
        synthesis.cancel();
        const utterance = new SpeechSynthesisUtterance(text);
        utterance.voice = voice;
        utterance.lang = voice.lang;
        // A child's pace.
        utterance.rate = 0.9;
        synthesis.speak(utterance);
    };
})();

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's voice in a browser, with speech on (?vorlesen=an): the
// browser's speech synthesis with a German voice of the device itself (an
// iPad's, Android's, Chrome OS', Windows'), never one the browser would
// fetch from the network, so that speech goes on offline as the page does.
'use strict';

(function () {
    let voice = null;
    let unlocked = false;

    const german = function (candidate) {
        return /^de([-_]|$)/i.test(candidate.lang) && candidate.localService;
    };
    // Germany's German first, then Austria's and Switzerland's.
    const look = function () {
        const voices = self.speechSynthesis.getVoices().filter(german);
        return voices.find(function (candidate) {
            return /^de[-_]DE$/i.test(candidate.lang);
        }) || voices[0] || null;
    };
    // Safari on an iPad speaks only after a first word said in answer to a
    // tap or a key: the child's first one, on "Start", unlocks it, silently.
    const unlock = function () {
        if (!unlocked && voice) {
            unlocked = true;
            self.speechSynthesis.speak(new SpeechSynthesisUtterance(''));
        }
    };

    // Whether a German voice speaks on this device. The program asks again
    // for a few seconds: a browser may list its voices only a while after
    // the page has loaded (Chrome does), or not at all.
    window.additionGermanVoice = function () {
        if (!self.speechSynthesis || typeof SpeechSynthesisUtterance !== 'function') {
            return false;
        }
        if (voice === null && (voice = look()) !== null) {
            for (const kind of ['pointerdown', 'keydown']) {
                window.addEventListener(kind, unlock, { capture: true, once: true });
            }
        }
        return voice !== null;
    };

    // Says `text`, ending what was said before; returns at once.
    window.additionSay = function (text) {
        if (voice === null) {
            return;
        }
        unlocked = true;
        self.speechSynthesis.cancel();
        const utterance = new SpeechSynthesisUtterance(text);
        utterance.voice = voice;
        utterance.lang = voice.lang;
        // A child's pace.
        utterance.rate = 0.9;
        self.speechSynthesis.speak(utterance);
    };
})();

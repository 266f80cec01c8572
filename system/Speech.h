// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QObject;

// The platform's own German voice, one path on each platform: Qt's
// text-to-speech with speech-dispatcher on Linux, the system's voices
// (SAPI) on Windows, the browser's speech synthesis in a web page. All of
// them speak on the machine itself, without a network.
namespace Speech {

// Says a text, ending what it said before; returns at once, so that no key
// and no tap ever waits for it.
using Voice = std::function<void(const QString&)>;

// Starts the platform's German voice for as long as `owner` lives, and
// returns the way to it at once: starting it may take a while, and of what
// it is told before it is ready, the last is said once it is; where there
// is none, nothing is. Where
// the platform turns out to have no German voice, `missing` is called once,
// later, in `owner`'s thread.
Voice germanVoice(QObject& owner, std::function<void()> missing);

} // namespace Speech

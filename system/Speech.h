// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;

// The platform's own German voice, one path on each platform: Qt's
// text-to-speech on a desktop (speech-dispatcher on Linux, the system's
// voices on Windows), the browser's speech synthesis in a web page.
namespace Speech {

// Says a text, ending what it said before; returns at once, so that no key
// and no tap ever waits for it.
using Voice = std::function<void(const QString&)>;

// The German voice of this platform, living as long as `owner`; nothing
// where the platform has none (the program then says so once and is
// silent).
Voice germanVoice(QObject& owner);

} // namespace Speech

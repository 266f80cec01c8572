// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's voice: the page speaks with the browser's speech synthesis
// and one of its German voices on the device itself (the page's
// speech.js); the program asks it whether it has one, again for a few
// seconds, as a browser may list its voices only a while after the page
// has loaded.
#include "Speech.h"

#include "VoiceStart.h"

#include <QObject>
#include <QTimer>

#include <emscripten.h>

#include <utility>

namespace {

// How often, and how many times, the program asks the page for a German
// voice: five seconds, after which the start screen says there is none.
constexpr int kAskMs = 200;
constexpr int kAsksAtMost = 25;

class PageVoice : public QObject {
public:
    PageVoice(QObject& owner, std::function<void()> missing)
        : QObject(&owner), start_(&PageVoice::speak, std::move(missing)) {
        connect(&asking_, &QTimer::timeout, this, [this] { ask(); });
        asking_.start(kAskMs);
    }

    void say(const QString& text) { start_.say(text); }

private:
    static void speak(const QString& text) {
        const QByteArray words = text.toUtf8();
        // clang-format off
        EM_ASM(
            {
                if (typeof additionSay === 'function') {
                    additionSay(UTF8ToString($0));
                }
            },
            words.constData());
        // clang-format on
    }

    static bool pageHasVoice() {
        // clang-format off
        return EM_ASM_INT(
            {
                return typeof additionGermanVoice === 'function' && additionGermanVoice() ? 1 : 0;
            }) != 0;
        // clang-format on
    }

    void ask() {
        const bool found = pageHasVoice();
        if (!found && ++asks_ < kAsksAtMost) {
            return;
        }
        asking_.stop();
        start_.answer(found);
    }

    VoiceStart start_;
    QTimer asking_;
    int asks_ = 0;
};

} // namespace

Speech::Voice Speech::germanVoice(QObject& owner, std::function<void()> missing) {
    auto* voice = new PageVoice(owner, std::move(missing));
    return [voice](const QString& text) { voice->say(text); };
}

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <utility>

// How every platform's voice starts: it may take a while to learn whether a
// German voice speaks. Of what it is told before, the last is kept and said
// once one does (the child who presses Start at once still hears the first
// task); where none does, `missing` is called once and nothing is said.
class VoiceStart {
public:
    VoiceStart(std::function<void(const QString&)> speak, std::function<void()> missing)
        : speak_(std::move(speak)), missing_(std::move(missing)) {}

    void say(const QString& text) {
        if (found_) {
            speak_(text);
        } else if (!answered_) {
            waiting_ = text;
        }
    }

    // Whether a German voice speaks; only the first answer counts.
    void answer(bool found) {
        if (answered_) {
            return;
        }
        answered_ = true;
        found_ = found;
        const QString waiting = std::exchange(waiting_, QString());
        if (!found) {
            if (missing_) {
                missing_();
            }
        } else if (!waiting.isEmpty()) {
            speak_(waiting);
        }
    }

private:
    std::function<void(const QString&)> speak_;
    std::function<void()> missing_;
    QString waiting_;
    bool answered_ = false;
    bool found_ = false;
};

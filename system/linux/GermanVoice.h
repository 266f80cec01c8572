// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QObject;

// The voice module's one entry, looked up by this name when speech is on:
// the program itself never links Qt's text-to-speech, so that a start
// without speech loads nothing of it.
//
// Makes the voice, which the caller moves to a thread of its own before it
// invokes its start() there; say(QString) then speaks. Once started, the
// voice calls `told(guard, found)` in its own thread: found is whether it
// has a German voice.
extern "C" {
using GermanVoiceTold = void (*)(QObject* guard, bool found);
using MakeGermanVoice = QObject* (*)(GermanVoiceTold told, QObject* guard);
}
inline constexpr const char* kMakeGermanVoice = "addition10_makeGermanVoice";

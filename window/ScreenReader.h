// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// What a screen reader says of the window beyond the elements' names: the
// task as one sentence, what the picture shows, and, as they happen, the
// verdict on an answer, the next task and a reward.
namespace ScreenReader {

// "7 plus 5 gleich".
QString task(int first, int second);
QString rewardPicture(int count);
QString finalPicture(int count);
// After a wrong answer, with the task again; after a right one, with the
// count and what comes next.
QString afterWrong(const QString& task);
QString afterRight(int count, const QString& next);

// Says `text` at once, where the platform's screen readers take
// announcements; `window` is the window it concerns.
void announce(QWidget* window, const QString& text);

} // namespace ScreenReader

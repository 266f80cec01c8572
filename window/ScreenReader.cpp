// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenReader.h"

#include <QAccessible>
#include <QWidget>

QString ScreenReader::task(int first, int second) {
    return QStringLiteral("%1 plus %2 gleich").arg(first).arg(second);
}

QString ScreenReader::rewardPicture(int count) {
    return QStringLiteral("Belohnung für %1 richtige Antworten").arg(count);
}

QString ScreenReader::finalPicture(int count) {
    return QStringLiteral("Pokal für %1 richtige Antworten").arg(count);
}

QString ScreenReader::afterWrong(const QString& task) {
    return QStringLiteral("Noch einmal: %1").arg(task);
}

QString ScreenReader::afterRight(int count, const QString& next) {
    return QStringLiteral("Richtig. Richtige: %1. %2").arg(count).arg(next);
}

void ScreenReader::announce(QWidget* window, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
#else
    // Qt before 6.8 knows no announcement: a screen reader then follows the
    // focused answer field and its description, the task.
    Q_UNUSED(window);
    Q_UNUSED(text);
#endif
}

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThreeScreens.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

void ThreeScreens::prepare() {
    qputenv("QT_SCREEN_SCALE_FACTORS", "eins=1;anderthalb=1.5;zwei=2");
}

bool ThreeScreens::moveTo(QWidget& window, qreal ratio) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto found = std::find_if(screens.begin(), screens.end(), [ratio](const QScreen* screen) {
        return screen->devicePixelRatio() == ratio;
    });
    if (found == screens.end()) {
        qWarning(
            "no screen of ratio %g: run with QT_QPA_PLATFORM=offscreen:configfile=screens.json",
            ratio);
        return false;
    }
    const QSize laidOut = window.size();
    window.windowHandle()->setScreen(*found);
    window.move((*found)->geometry().topLeft() + QPoint(40, 40));
    if (!QTest::qWaitFor([&] { return window.devicePixelRatioF() == ratio; })) {
        return false;
    }
    // The offscreen platform keeps a moved window's size in device pixels,
    // where a desktop keeps the size as laid out.
    window.resize(laidOut);
    return QTest::qWaitFor([&] { return window.size() == laidOut; });
}

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Three screens side by side on the offscreen platform, of device pixel
// ratio 1, 1.5 and 2: screens.json in the build folder lays them out, and
// Qt's own scaling gives each its ratio by name, as it does on every Qt 6.
namespace ThreeScreens {

// Before the application object.
void prepare();

// Moves `window` onto the screen of `ratio`, as a teacher drags it there,
// and keeps its size as laid out, as a desktop's window system does. False
// when the window did not come to that ratio.
bool moveTo(QWidget& window, qreal ratio);

} // namespace ThreeScreens

// A test's main on the three screens, as QTEST_MAIN makes it otherwise.
#define THREE_SCREENS_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char* argv[]) {                                                             \
        ThreeScreens::prepare();                                                                   \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

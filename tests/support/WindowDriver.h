// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoxCatcher.h"
#include "ExerciseWindow.h"
#include "NumberPad.h"
#include "WindowElements.h"

#include <QElapsedTimer>
#include <QPointingDevice>
#include <QSet>
#include <QString>
#include <QTest>

#include <cstdlib>
#include <memory>

// The window as a child meets it: shown and active, typed into through the
// window system, with every message box caught.
class WindowDriver {
public:
    explicit WindowDriver(std::unique_ptr<RandomSource> random = nullptr,
                          PadChoice pad = PadChoice::Auto);

    ExerciseWindow& window() { return *window_; }
    const WindowElements& elements() const { return elements_; }
    // The number pad, once the window is at a touch screen; else null.
    NumberPad* pad() const;

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    void click(QWidget* widget);
    // A finger's tap in the middle of `widget`, on the screen of `device`.
    static void tap(QWidget* widget, QPointingDevice* device);
    // A finger's touch in the middle of `widget` that the system then takes
    // back, as it does with a palm or a gesture of its own: no release.
    static void cancelledTouch(QWidget* widget, QPointingDevice* device);
    // The same tap as a system hands it on that makes no touch events of
    // it: a mouse press and release that name the screen they came from.
    static void pressAsMouse(QWidget* widget, const QPointingDevice* device);
    // Drops `text` onto `widget` at `at`, as dragged in from another program.
    void drop(QWidget* widget, const QString& text, QPoint at);
    // Clicks the level's round button, as a child picks a level.
    void chooseLevel(int index);
    // Picks the level and clicks Start.
    void start(int level);

    // The sum of the task on screen, read from the large digits.
    int shownSum() const;
    void answerRight();
    void answerWrong();

    // Names of the visible elements.
    QSet<QString> visible() const;

    BoxCatcher boxes;
    // Whether the screens are to show the number pad and the larger buttons.
    bool touchExpected = false;

private:
    // How soon at the earliest a child presses a key again, in ms.
    static constexpr qint64 kFingerPause = 50;

    void ensureActive();
    std::unique_ptr<ExerciseWindow> window_;
    WindowElements elements_;
    QElapsedTimer enterLetGo_;
};

// Whether two colours differ by less than `tolerance`, summed over red,
// green and blue: drawn text blends into its background at the edges.
inline bool nearColour(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           tolerance;
}

// The picture box as drawn, in the screen's own pixels.
QImage shownPicture(const WindowDriver& d);

// The size `widget` is drawn at, as a child sees it: the bounds of what
// differs from the window's background behind it, in the window's pixels.
QSize drawnSize(QWidget* widget);

// The screens of a series and what each must show.
enum class Screen { Start, StartAfterStop, Task, Reward, Final };
void expectScreen(WindowDriver& driver, Screen screen);

// Stops the calling test at the first difference from the screen's table.
#define ASSERT_SCREEN(driver, screen)                                                              \
    do {                                                                                           \
        expectScreen(driver, screen);                                                              \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

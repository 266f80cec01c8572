// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the real window through one series and saves a picture of each
// screen, for the README: Screenshots FOLDER
#include "PictureSet.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {
// Level "7" with this source always asks 7 + 5, the example of the start picture.
class SevenPlusFive : public RandomSource {
public:
    int draw(int n) override { return n > 1 ? 1 : 0; }
    void reseed() override {}
};

// With a window manager the picture takes in the frame, caption and icon.
void save(QWidget& window, const QDir& dir, const char* name) {
    QTest::qWait(300);
    const QString path = dir.filePath(QString::fromLatin1(name) + ".png");
    const QRect frame = window.frameGeometry();
    const QPixmap shot = frame == window.geometry()
                             ? window.grab()
                             : QGuiApplication::primaryScreen()->grabWindow(
                                   0, frame.x(), frame.y(), frame.width(), frame.height());
    if (!shot.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}
} // namespace

// The task screen with the number pad, as at a touch screen.
int padScreen(const QDir& dir, const char* name) {
    WindowDriver d(std::make_unique<SevenPlusFive>(), PadChoice::Always);
    d.start(2);
    d.answerRight();
    d.answerRight();
    save(d.window(), dir, name);
    return d.boxes.take().isEmpty() ? 0 : 1;
}

// After a wrong answer to 7 + 5, with the split a teacher may ask for.
int splitScreen(const QDir& dir) {
    WindowDriver d(std::make_unique<SevenPlusFive>(), PadChoice::Never);
    d.window().showSplitAfterMistakes(PictureSet::drawSplit);
    d.start(2);
    d.type(QStringLiteral("13"));
    d.press(Qt::Key_Return);
    save(d.window(), dir, "zerlegen");
    return d.boxes.take().isEmpty() ? 0 : 1;
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: Screenshots FOLDER [PAD-SCREEN-NAME]\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (argc == 3) {
        return padScreen(dir, argv[2]);
    }
    WindowDriver d(std::make_unique<SevenPlusFive>());
    ExerciseWindow& window = d.window();
    const WindowElements& e = d.elements();
    save(window, dir, "start");
    d.start(2);
    d.answerRight();
    d.answerRight();
    save(window, dir, "aufgabe");
    d.type(QStringLiteral("13"));
    d.press(Qt::Key_Return);
    d.type(QStringLiteral("1"));
    save(window, dir, "falsch");
    e.answerField->clear();
    for (int n = 3; n <= 5; ++n) {
        d.answerRight();
    }
    save(window, dir, "belohnung");
    for (int n = 6; n <= 25; ++n) {
        if (!e.answerField->isVisible()) {
            d.click(e.startButton);
        }
        d.answerRight();
    }
    save(window, dir, "ende");
    if (!d.boxes.take().isEmpty()) {
        return 1;
    }
    d.window().close();
    if (splitScreen(dir) != 0) {
        return 1;
    }
    return padScreen(dir, "zahlenfeld");
}

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Probes.h"

#include "BoxSizes.h"
#include "ExerciseWindow.h"
#include "ProcessMemory.h"
#include "Startup.h"
#include "WindowElements.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <cstdlib>

// Runs the real window or its bare counterpart in this process and prints lines for the
// benchmark's driver to read. Both functions create the application object, then call
// prepareApplication(), then build a window and wait until it is exposed; 1 is returned if that
// fails. startup() prints the peak memory, while answers() plays tasks through the window's own
// controls and times each step to a new task.
int Probes::startup(int argc, char* argv[], bool real) {
    QApplication app(argc, argv);
    Startup::prepareApplication();
    QWidget* window = nullptr;
    if (real) {
        window = new ExerciseWindow;
    } else {
        window = new QWidget;
        // Size and picture area come from the program's own constants, so the bare window stays
        // comparable when the layout changes.
        window->resize(ExerciseWindow::kClientSize);
        auto* picture = new QLabel(window);
        picture->setGeometry(16, 48, BoxSizes::kLarge.width, BoxSizes::kLarge.height);
        picture->setPixmap(
            QPixmap::fromImage(QImageReader("./bilder/bild_start.bmp", "bmp").read()));
        new QLineEdit(window);
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        return 1;
    }
    std::printf("shown %ld\n", ProcessMemory::peakKiB());
    std::fflush(stdout);
    // Only the way up is measured; tearing down is not.
    std::_Exit(0);
}

int Probes::answers(int argc, char* argv[], int answers) {
    QApplication app(argc, argv);
    Startup::prepareApplication();
    ExerciseWindow window;
    const WindowElements e(window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    QTest::mouseClick(e.startButton, Qt::LeftButton);
    long after10 = 0;
    for (int n = 1; n <= answers; ++n) {
        if (!e.answerField->isVisible()) {
            QTest::mouseClick(e.startButton, Qt::LeftButton); // Weiter, or Start after 25
        }
        // The sum is read from the labels as a child would see it: "7" and "5" give "12".
        e.answerField->setText(
            QString::number(e.firstAddend->text().toInt() + e.secondAddend->text().toInt()));
        // Has to be read before Enter. With 3 right answers the next one leads to a new task and
        // is timed; with 4 it completes a group of five and is left out.
        const bool nextTask = window.exercise().correctCount() % 5 != 4;
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(e.answerField, Qt::Key_Return);
        QCoreApplication::processEvents(); // the new task is painted
        const qint64 answerNs = timer.nsecsElapsed();
        if (nextTask) {
            // After Enter firstAddend() belongs to the new task, so the bare load reads the
            // picture for that quantity.
            const QString picture = QString::fromStdString(PicturePaths::quantityPictures().at(
                static_cast<std::size_t>(window.exercise().firstAddend())));
            timer.restart();
            const QImage image = QImageReader(picture, "bmp").read();
            const qint64 loadNs = timer.nsecsElapsed();
            // A picture that cannot be read would look like a very fast load, so the run ends
            // instead.
            if (image.isNull()) {
                return 1;
            }
            std::printf("answer %lld %lld\n", answerNs, loadNs);
        }
        if (n == 10) {
            after10 = ProcessMemory::residentKiB();
        }
    }
    std::printf("memory %ld %ld %ld\n", after10, ProcessMemory::residentKiB(),
                ProcessMemory::peakKiB());
    // Needed before _Exit(), which drops whatever is still in the buffer.
    std::fflush(stdout);
    std::_Exit(0);
}

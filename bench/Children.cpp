// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Children.h"

#include "Memory.h"
#include "TForm1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <cstdlib>

// Runs one measured window in this process and prints the figures as plain lines. Startup() shows
// a TForm1 or a bare window and reports peak memory once it is exposed; Answers() plays a TForm1
// through simulated clicks and keys and reports a time per task and the memory. Both return 1 when
// the window does not appear, and otherwise leave through _Exit().
int Children::Startup(int argc, char* argv[], bool real) {
    QApplication app(argc, argv);
    QWidget* window = nullptr;
    if (real) {
        window = new TForm1;
    } else {
        window = new QWidget;
        window->resize(595, 413);
        auto* picture = new QLabel(window);
        picture->setGeometry(16, 48, 400, 220);
        picture->setPixmap(
            QPixmap::fromImage(QImageReader("./bilder/bild_start.bmp", "bmp").read()));
        new QLineEdit(window);
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        return 1;
    }
    std::printf("shown %ld\n", Memory::PeakKiB());
    // _Exit() does not flush, and output to a pipe is buffered, so the line would be lost without
    // this.
    std::fflush(stdout);
    // Only the way up is measured; tearing down is not.
    std::_Exit(0);
}

int Children::Answers(int argc, char* argv[], int answers) {
    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    QTest::mouseClick(form.BtStart, Qt::LeftButton);
    long after10 = 0;
    for (int n = 1; n <= answers; ++n) {
        if (!form.Edit1->isVisible()) {
            QTest::mouseClick(form.BtStart, Qt::LeftButton); // Weiter, or Start after 25
        }
        form.Edit1->setText(QString::number(form.Lb3->text().toInt() + form.Lb5->text().toInt()));
        // Read before Enter changes the count. At 4, 9 or 14 this answer completes a group of five
        // and no task follows directly, so it is not printed.
        const bool nextTask = form.State().richtige() % 5 != 4;
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(form.Edit1, Qt::Key_Return);
        QCoreApplication::processEvents(); // the new task is painted
        const qint64 answerNs = timer.nsecsElapsed();
        if (nextTask) {
            // Looked up after Enter, so bild_nr() is the one the answer led to.
            const QString picture = QString::fromStdString(
                form.bild_dateien.at(static_cast<std::size_t>(form.State().bild_nr())));
            timer.restart();
            const QImage image = QImageReader(picture, "bmp").read();
            const qint64 loadNs = timer.nsecsElapsed();
            if (image.isNull()) {
                return 1;
            }
            std::printf("answer %lld %lld\n", answerNs, loadNs);
        }
        // The base for the growth figure, still 0 at the end if fewer than 10 answers are played.
        if (n == 10) {
            after10 = Memory::ResidentKiB();
        }
    }
    std::printf("memory %ld %ld %ld\n", after10, Memory::ResidentKiB(), Memory::PeakKiB());
    std::fflush(stdout);
    std::_Exit(0);
}

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"

#include <QTest>

#include <algorithm>

class ConfettiTest : public QObject {
    Q_OBJECT

private slots:
    // Dots between letters or on a star read as part of them: the confetti
    // of a reward picture keeps off the boxes it is given, and only those.
    void keepsOffTheClearBoxesAndNowhereElse() {
        Canvas canvas(400, 220, Qt::white, Qt::white);
        const QList<QRectF> clear{QRectF(100, 60, 200, 100), QRectF(0, 0, 30, 30)};
        canvas.confetti(3000, 7u, clear);
        const QImage& image = canvas.image();
        int dotted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool white = image.pixel(x, y) == qRgb(255, 255, 255);
                const QRectF pixel(x, y, 1, 1);
                const bool kept =
                    std::any_of(clear.begin(), clear.end(),
                                [&pixel](const QRectF& box) { return box.intersects(pixel); });
                if (kept) {
                    QVERIFY2(white, qPrintable(QStringLiteral("dot at %1, %2").arg(x).arg(y)));
                } else if (!white) {
                    ++dotted;
                }
            }
        }
        QVERIFY2(dotted > 10000, "the rest of the picture has its confetti");
    }
};

QTEST_APPLESS_MAIN(ConfettiTest)
#include "ConfettiTest.moc"

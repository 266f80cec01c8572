// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The split as the painter draws it for each task, at ratios 1, 2 and 3:
// the first addend's frame filled up to ten in the second colour, the rest
// in the frame beside it, in the task picture's box.
#include "BoxSizes.h"
#include "PictureSet.h"
#include "Split.h"

#include <QGuiApplication>
#include <QTest>

namespace {

enum class Place { Empty, First, Second };

// The place's counter, read from the middle of its cell: the first addend's
// blue, the second's orange, or an empty ring's pale ground.
Place placeAt(const QImage& image, double left, int index, qreal ratio) {
    constexpr double top = 30;
    constexpr double cell = 27;
    const QPointF centre(left + (index % 5 + 0.5) * cell, top + (index / 5 + 0.5) * cell);
    const QColor colour = image.pixelColor((centre * ratio).toPoint());
    if (colour.blue() > colour.red() + 60) {
        return Place::First;
    }
    if (colour.red() > colour.blue() + 60) {
        return Place::Second;
    }
    return Place::Empty;
}

} // namespace

class SplitPictureTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheTenFilledAndTheRestBeside_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 2.0, 3.0}) {
            for (int first = 1; first <= 9; ++first) {
                for (int second = 11 - first; second <= 9; ++second) {
                    QTest::addRow("%d + %d at %g", first, second, ratio)
                        << first << second << ratio;
                }
            }
        }
    }
    void showsTheTenFilledAndTheRestBeside() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(qreal, ratio);
        const Split split = Split::of(first, second);
        const QImage image = PictureSet::drawSplit(split, ratio);
        QCOMPARE(image.size(), QSize(qRound(BoxSizes::kSmall.width * ratio),
                                     qRound(BoxSizes::kSmall.height * ratio)));
        const double outside = BoxSizes::kSmall.width - 8 - 5 * 27;
        for (int i = 0; i < 10; ++i) {
            const Place inside = placeAt(image, 8, i, ratio);
            QCOMPARE(inside, i < first ? Place::First : Place::Second);
            QCOMPARE(placeAt(image, outside, i, ratio),
                     i < split.rest ? Place::Second : Place::Empty);
        }
    }
};

QTEST_MAIN(SplitPictureTest)
#include "SplitPictureTest.moc"

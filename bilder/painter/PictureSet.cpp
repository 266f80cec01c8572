// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureSet.h"

#include "BoxSizes.h"
#include "Canvas.h"
#include "Exercise.h"
#include "PicturePaths.h"
#include "Star.h"
#include "TenFrame.h"

#include <QPainterPath>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace {
// Draws the pictures of an adding exercise: starting quantities, a start picture and rewards. A
// table built on first use maps each file name to a function that takes only the pixel ratio;
// names() lists the keys, and draw() looks one up and runs it. Each of these functions lays out
// its picture in the fixed coordinates of a BoxSizes box, paints on a Canvas of its own and
// returns what finish() gives. File names come from PicturePaths, so a renamed picture needs no
// change here.
const QColor kInk(0x37, 0x47, 0x4F);
const QColor kCream(0xFF, 0xF8, 0xE7);

// The name of a picture in its folder, from the path the program looks for.
QString fileName(const std::string& programPath) {
    return QString::fromStdString(std::filesystem::path(programPath).filename().string());
}

// Two ten-frames side by side, "inside" with `first` counters and then
// `toTen` of the second colour, "outside" with `rest` of the second
// colour, and a line of words under each.
QImage twoFrames(int first, int toTen, int rest, const QString& underInside,
                 const QString& underOutside, qreal ratio) {
    constexpr BoxSizes::Size box = BoxSizes::kSmall;
    Canvas c(box.width, box.height, kCream, kCream, ratio);
    constexpr double cell = 27;
    const double top = 30;
    const TenFrame inside(QPointF(8, top), cell, Qt::white);
    const TenFrame outside(QPointF(box.width - 8 - 5 * cell, top), cell, QColor(0xF1, 0xF8, 0xE9));
    inside.draw(c.painter(), first, toTen);
    outside.draw(c.painter(), 0, rest);
    const double below = top + inside.height() + 26;
    c.text(underInside, QPointF(8 + inside.width() / 2, below), 20, kInk);
    c.text(underOutside, QPointF(box.width - 8 - outside.width() / 2, below), 20, kInk);
    return c.finish();
}

// The starting quantity in one ten-frame, and beside it the empty frame
// "outside" where the rest of the sum goes once the ten is full.
QImage quantity(int n, qreal ratio) {
    return twoFrames(n, 0, 0, QStringLiteral("innen"), QStringLiteral("außen"), ratio);
}

void sun(QPainter& p, QPointF centre, double r) {
    p.setPen(QPen(QColor(0xFB, 0xBC, 0x05), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const QPointF d(std::cos(a), std::sin(a));
        // The rays stand 30 degrees apart and leave a gap of 4 around the disc: for r = 22 they
        // run from 26 to 34 from the centre.
        p.drawLine(centre + d * (r + 4), centre + d * (r + 12));
    }
    p.setBrush(QColor(0xFF, 0xD5, 0x4F));
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(kInk);
    p.drawEllipse(centre + QPointF(-r / 3, -r / 5), 2.5, 2.5);
    p.drawEllipse(centre + QPointF(r / 3, -r / 5), 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 200
    // degrees over 140 more gives 340, passing the lowest point at 270, hence a smile.
    p.drawArc(QRectF(centre.x() - r / 2, centre.y() - r / 3, r, r * 0.8), 200 * 16, 140 * 16);
}

// 7 + 5 as the children will learn to see it: three of the five fill the
// ten, two go outside.
QImage start(qreal ratio) {
    constexpr BoxSizes::Size box = BoxSizes::kLarge;
    Canvas c(box.width, box.height, QColor(0xE3, 0xF2, 0xFD), kCream, ratio);
    sun(c.painter(), QPointF(46, 44), 22);
    c.text(QStringLiteral("Los geht's!"), QPointF(220, 42), 34, kInk);
    constexpr double cell = 30;
    const TenFrame inside(QPointF(30, 95), cell, Qt::white);
    const TenFrame outside(QPointF(box.width - 30 - 5 * cell, 95), cell, QColor(0xF1, 0xF8, 0xE9));
    // The 3 here and the 2 below are the second addend split in two, so both are passed as
    // `second` and get the same colour. Another sum means changing both calls and the text
    // together.
    inside.draw(c.painter(), 7, 3);
    outside.draw(c.painter(), 0, 2);
    c.text(QStringLiteral("7 + 5 = 10 + 2"), QPointF(200, 190), 24, kInk);
    return c.finish();
}

// `base` is the middle of the foot's lower edge; y grows downwards, so the negative offsets build
// the cup 120 upwards. The handles are drawn before the cup, whose filling then hides their inner
// parts.
void trophy(QPainter& p, QPointF base) {
    QPainterPath cup;
    cup.moveTo(base + QPointF(-45, -120));
    cup.lineTo(base + QPointF(45, -120));
    cup.cubicTo(base + QPointF(45, -70), base + QPointF(25, -50), base + QPointF(8, -45));
    cup.lineTo(base + QPointF(8, -25));
    cup.lineTo(base + QPointF(30, -12));
    cup.lineTo(base + QPointF(30, 0));
    cup.lineTo(base + QPointF(-30, 0));
    cup.lineTo(base + QPointF(-30, -12));
    cup.lineTo(base + QPointF(-8, -25));
    cup.lineTo(base + QPointF(-8, -45));
    cup.cubicTo(base + QPointF(-25, -50), base + QPointF(-45, -70), base + QPointF(-45, -120));
    p.setPen(QPen(QColor(0xE0, 0x8A, 0x00), 7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(base + QPointF(-52, -100), 16, 20);
    p.drawEllipse(base + QPointF(52, -100), 16, 20);
    p.setPen(QPen(QColor(0xE0, 0x8A, 0x00), 2.5));
    p.setBrush(QColor(0xFF, 0xC1, 0x07));
    p.drawPath(cup);
    Star::draw(p, base + QPointF(0, -88), 18);
}

QRectF around(QPointF centre, double radius) {
    // The star's outline reaches a little past its points.
    const double r = radius + 3;
    return {centre.x() - r, centre.y() - r, 2 * r, 2 * r};
}

// One more star for every five right answers; the end of the series brings
// the cup among all five stars. The confetti comes last and keeps off them.
constexpr int kStages = Exercise::kSeriesLength / Exercise::kStageLength;

QImage reward(int count, qreal ratio) {
    // One word for each stage, in order. If the series gets longer, add words too: std::array
    // fills missing entries with null pointers without an error.
    static const std::array<const char*, kStages> words{"Super!", "Toll!", "Prima!", "Klasse!",
                                                        "Geschafft!"};
    // `count` must be a multiple of five from 5 to 25, as table() passes it; a stage of 0 would
    // index before the first word.
    const int stage = count / Exercise::kStageLength;
    Canvas c(BoxSizes::kLarge.width, BoxSizes::kLarge.height, QColor(0xFF, 0xF3, 0xE0),
             QColor(0xE8, 0xF5, 0xE9), ratio);
    QList<QRectF> clear;
    const auto star = [&](QPointF centre, double radius) {
        Star::draw(c.painter(), centre, radius);
        clear << around(centre, radius);
    };
    if (count < Exercise::kSeriesLength) {
        const double radius = 26 + 3 * stage;
        const double step = 2.3 * radius;
        // Centres the row on x = 200. At stage 4 the radius is 38 and the step 87.4, so the
        // centres run from 68.9 to 331.1 and the points stay inside the width of 400.
        const double first = 200 - step * (stage - 1) / 2.0;
        for (int i = 0; i < stage; ++i) {
            star(QPointF(first + i * step, 90), radius);
        }
        clear << c.text(QString::fromUtf8(words[static_cast<std::size_t>(stage - 1)]),
                        QPointF(200, 170), 40, kInk);
    } else {
        const QPointF base(200, 178);
        trophy(c.painter(), base);
        // The handles reach 68 to either side and their pen 3.5 further, so 72 just covers them.
        clear << QRectF(base + QPointF(-72, -124), base + QPointF(72, 2));
        // One star for each stage of the series in an arch over the cup.
        for (int i = 0; i < kStages; ++i) {
            // The angle runs from pi to 2 pi, where the sine is not positive, so the arch rises: i
            // = 0 lands at (50, 118), i = 2 at (200, 26), i = 4 at (350, 118). The divisor is a
            // double, as an integer one would cut the fractions to 0.
            const double a = M_PI * (1.0 + i / (kStages - 1.0));
            star(QPointF(200 + 150 * std::cos(a), 118 + 92 * std::sin(a)), 22);
        }
        clear << c.text(QString::fromUtf8(words[kStages - 1]), QPointF(200, 202), 28, kInk);
    }
    for (QRectF& box : clear) {
        box.adjust(-2, -2, 2, 2);
    }
    // Both numbers follow from the stage and not from the ratio, so every ratio asks for the same
    // confetti: 32 and 1001 at stage 1, 80 and 1005 at stage 5.
    c.confetti(20 + 12 * stage, 1000u + static_cast<unsigned>(stage), clear);
    return c.finish();
}

using Drawing = std::function<QImage(qreal)>;

// The program's own table of pictures, each with its drawing.
const std::map<QString, Drawing>& table() {
    static const std::map<QString, Drawing> pictures = [] {
        std::map<QString, Drawing> all;
        const PicturePaths::QuantityTable quantities = PicturePaths::quantityPictures();
        for (int n = 0; n < PicturePaths::kQuantityCount; ++n) {
            // `n` is captured by value because the function outlives the loop; a reference would
            // dangle when the drawing is run.
            all[fileName(quantities[static_cast<std::size_t>(n)])] = [n](qreal ratio) {
                return quantity(n, ratio);
            };
        }
        all[fileName(PicturePaths::startPicture())] = start;
        for (int count = Exercise::kStageLength; count <= Exercise::kSeriesLength;
             count += Exercise::kStageLength) {
            all[fileName(PicturePaths::rewardPicture(count))] = [count](qreal ratio) {
                return reward(count, ratio);
            };
        }
        return all;
    }();
    return pictures;
}
} // namespace

QStringList PictureSet::names() {
    QStringList names;
    // A std::map iterates in key order, so the names come out sorted, not in the order they were
    // entered.
    for (const auto& entry : table()) {
        names << entry.first;
    }
    return names;
}

QImage PictureSet::drawSplit(const Split& split, qreal ratio) {
    // The quantity picture of the task, its ten filled up and the rest
    // outside, each step under its frame.
    return twoFrames(split.first, split.toTen, split.rest,
                     QString::fromStdString(split.firstStep()),
                     QString::fromStdString(split.secondStep()), ratio);
}

QImage PictureSet::draw(const QString& name, qreal ratio) {
    const auto found = table().find(name);
    if (found == table().end()) {
        throw std::invalid_argument("no picture " + name.toStdString());
    }
    return found->second(ratio);
}

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures on screens of a higher device pixel ratio, on three screens
// of ratio 1, 1.5 and 2.
#include "WindowDriver.h"

#include "InFolder.h"
#include "PictureSet.h"
#include "PictureVariant.h"
#include "ProcessMemory.h"
#include "SharpPicture.h"
#include "ThreeScreens.h"

#include <QApplication>
#include <QDataStream>
#include <QPainter>
#include <QTest>

#include <sys/stat.h>

namespace {

// The mean difference of two pictures of the same size, per colour channel.
double meanDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return 255;
    }
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

QImage smooth(const QImage& picture, QSize size) {
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// A picture of the shipped set as the painter writes it, with its sources.
void writeShipped(const InFolder& folder, const QString& name) {
    const QImage picture = PictureSet::draw(name, 1);
    folder.writeImage(name, picture, "BMP");
    for (const int scale : PictureVariant::kScales) {
        QImage source = PictureSet::draw(name, scale);
        PictureVariant::stamp(source, picture);
        folder.writeImage(PictureVariant::path(name, scale).section('/', -1), source,
                          PictureVariant::kFormat);
    }
}

// `picture` as a 32-bit Windows bitmap that keeps its transparency, as an
// image editor writes one (a version 4 header with an alpha mask); Qt's
// own writer drops the alpha.
QByteArray bitmapWithAlpha(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    constexpr quint32 kHeaders = 14 + 108;
    const auto pixelBytes = static_cast<quint32>(argb.width() * argb.height() * 4);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0x4D42) << quint32(kHeaders + pixelBytes) << quint32(0) << kHeaders;
    out << quint32(108) << qint32(argb.width()) << qint32(argb.height()) << quint16(1)
        << quint16(32) << quint32(3) << pixelBytes << qint32(2835) << qint32(2835) << quint32(0)
        << quint32(0);
    out << quint32(0x00FF0000) << quint32(0x0000FF00) << quint32(0x000000FF) << quint32(0xFF000000)
        << quint32(0x73524742);
    for (int i = 0; i < 12; ++i) {
        out << quint32(0); // colour space end points and gamma: unused
    }
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            out << quint32(row[x]);
        }
    }
    return bytes;
}

} // namespace

class SharpPictureTest : public QObject {
    Q_OBJECT
private slots:
    // One window moved from screen to screen shows each shipped picture as
    // the painter draws it at that screen's ratio: at ratio 1 the bitmap's
    // own pixels, at 2 its source to the pixel, at 1.5 the source brought
    // down smoothly, far closer to the drawing than the bitmap blown up.
    void theShippedPicturesAreDrawnForEachScreen() {
        WindowDriver d;
        QCOMPARE(d.boxes.take(), QStringList());
        const auto check = [&d](const QString& name, qreal ratio) {
            QVERIFY2(ThreeScreens::moveTo(d.window(), ratio),
                     "the window did not reach the screen");
            const QImage shown = shownPicture(d);
            const QImage drawn = PictureSet::draw(name, ratio);
            QCOMPARE(shown.size(), drawn.size());
            if (ratio == 1) {
                QCOMPARE(
                    shown,
                    QImage(QStringLiteral("bilder/") + name).convertToFormat(QImage::Format_RGB32));
            } else if (ratio == 2) {
                QCOMPARE(shown, drawn.convertToFormat(QImage::Format_RGB32));
            } else {
                const double sharp = meanDifference(shown, drawn);
                const double blownUp =
                    meanDifference(smooth(PictureSet::draw(name, 1), drawn.size()), drawn);
                QVERIFY2(sharp < 1.0 && sharp * 3 < blownUp,
                         qPrintable(QStringLiteral("%1 at %2: %3 from the drawing, blown up %4")
                                        .arg(name)
                                        .arg(ratio)
                                        .arg(sharp)
                                        .arg(blownUp)));
            }
        };
        for (const qreal ratio : {2.0, 1.5, 1.0, 2.0}) {
            check(QStringLiteral("bild_start.bmp"), ratio);
        }
        d.start(2);
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            check(QStringLiteral("07.bmp"), ratio);
        }
        QCOMPARE(d.boxes.take(), QStringList());
    }

    // Whatever stands beside a picture, the child sees that picture: a
    // source that does not belong to it is passed over without a word.
    void aSourceIsUsedOnlyForItsOwnPicture_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("thrice"); // seen from the 3x source, else from its own 1x
        QTest::newRow("a teacher's picture beside the old sources") << "teacher" << false;
        QTest::newRow("the old picture with its left half made transparent")
            << "transparent" << false;
        QTest::newRow("a source of another picture") << "other" << false;
        QTest::newRow("a source of the wrong size") << "wrong size" << false;
        QTest::newRow("a wrong 2x, a good 3x") << "wrong size, 3x kept" << true;
        QTest::newRow("a source that is no picture") << "garbage" << false;
        QTest::newRow("a FIFO as source") << "fifo" << false;
        QTest::newRow("a folder as source") << "folder" << false;
        QTest::newRow("only the bitmap") << "none" << false;
    }
    void aSourceIsUsedOnlyForItsOwnPicture() {
        QFETCH(QString, change);
        QFETCH(bool, thrice);
        InFolder folder;
        const QString name = QStringLiteral("07.bmp");
        writeShipped(folder, name);
        QImage own = PictureSet::draw(name, 1);
        const QString twice = QStringLiteral("bilder/07@2x.png");
        const QString threeTimes = QStringLiteral("bilder/07@3x.png");
        if (change == "teacher") {
            own = numberedImage(300, 145);
            folder.writeImage(name, own, "BMP");
        } else if (change == "transparent") {
            own = own.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < own.height(); ++y) {
                for (int x = 0; x < own.width() / 2; ++x) {
                    own.setPixel(x, y, own.pixel(x, y) & RGB_MASK);
                }
            }
            folder.write(name, bitmapWithAlpha(own));
            QVERIFY(QImage(QStringLiteral("bilder/07.bmp")).hasAlphaChannel());
        } else {
            QVERIFY(QFile::remove(twice));
            if (!change.contains("3x kept")) {
                QVERIFY(QFile::remove(threeTimes));
            }
            if (change == "other") {
                QImage source = PictureSet::draw(QStringLiteral("06.bmp"), 2);
                PictureVariant::stamp(source, PictureSet::draw(QStringLiteral("06.bmp"), 1));
                QVERIFY(source.save(twice, PictureVariant::kFormat));
            } else if (change.startsWith("wrong size")) {
                QImage source = PictureSet::draw(name, 3);
                PictureVariant::stamp(source, own);
                QVERIFY(source.save(twice, PictureVariant::kFormat));
            } else if (change == "garbage") {
                folder.write(QStringLiteral("07@2x.png"), QByteArray(5000, 'x'));
            } else if (change == "fifo") {
                QCOMPARE(mkfifo(QFile::encodeName(twice).constData(), 0600), 0);
            } else if (change == "folder") {
                QVERIFY(QDir().mkdir(twice));
            }
        }
        WindowDriver d;
        d.boxes.take();
        QVERIFY(ThreeScreens::moveTo(d.window(), 2));
        d.start(2);
        QCOMPARE(d.boxes.take(), QStringList());
        QImage expected = smooth(thrice ? PictureSet::draw(name, 3) : own, QSize(600, 290));
        if (own.hasAlphaChannel()) {
            // What is transparent shows the window behind it.
            expected.fill(d.window().palette().color(QPalette::Window));
            QPainter(&expected).drawImage(
                0, 0, own.scaled(600, 290, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        QCOMPARE(shownPicture(d), expected);
    }

    // A picture replaced while the program runs is seen at once, never its
    // predecessor's sharper source from memory.
    void aPictureReplacedWhileRunningIsSeen() {
        InFolder folder;
        const QString name = QStringLiteral("07.bmp");
        writeShipped(folder, name);
        WindowDriver d;
        d.boxes.take();
        QVERIFY(ThreeScreens::moveTo(d.window(), 2));
        d.start(2);
        QCOMPARE(shownPicture(d), PictureSet::draw(name, 2).convertToFormat(QImage::Format_RGB32));
        const QImage teachers = numberedImage(300, 145);
        folder.writeImage(name, teachers, "BMP");
        d.click(d.elements().stopButton);
        d.boxes.take(); // the folder has no start picture
        d.start(2);
        QCOMPARE(d.boxes.take(), QStringList());
        QCOMPARE(shownPicture(d), smooth(teachers, QSize(600, 290)));
    }

    // Sources that come after the picture was drawn, as a web page fetches
    // them once the screen's ratio has changed, are drawn once the box
    // looks again; until then the picture stays as it was scaled.
    void sourcesThatComeLaterAreSeenWhenTheBoxLooksAgain() {
        InFolder folder;
        const QString name = QStringLiteral("07.bmp");
        const QImage picture = PictureSet::draw(name, 1);
        folder.writeImage(name, picture, "BMP");
        WindowDriver d;
        d.boxes.take();
        QVERIFY(ThreeScreens::moveTo(d.window(), 2));
        d.start(2);
        QCOMPARE(d.boxes.take(), QStringList());
        const QImage scaled = smooth(picture, QSize(600, 290));
        QCOMPARE(shownPicture(d), scaled);
        writeShipped(folder, name);
        QCOMPARE(shownPicture(d), scaled);
        d.elements().picture->lookAgain();
        QCOMPARE(shownPicture(d), PictureSet::draw(name, 2).convertToFormat(QImage::Format_RGB32));
    }

    // A teacher's picture of another size stands where it stands at ratio
    // 1: a smaller one in the middle of the box, a larger one cut equally on
    // opposite sides, of which only the part seen is scaled.
    void aPictureOfAnotherSizeStandsWhereItStands_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("seen");    // the part of the picture in the box
        QTest::addColumn<QPoint>("placed"); // where that part lands, at ratio 2
        QTest::newRow("100 x 45") << QSize(100, 45) << QRect(0, 0, 100, 45) << QPoint(200, 100);
        QTest::newRow("500 x 300") << QSize(500, 300) << QRect(100, 77, 300, 145) << QPoint(0, 0);
        QTest::newRow("a wide photograph")
            << QSize(4000, 100) << QRect(1850, 0, 300, 100) << QPoint(0, 44);
    }
    void aPictureOfAnotherSizeStandsWhereItStands() {
        QFETCH(QSize, size);
        QFETCH(QRect, seen);
        QFETCH(QPoint, placed);
        InFolder folder;
        const QImage picture = numberedImage(size.width(), size.height());
        folder.writeImage(QStringLiteral("07.bmp"), picture, "BMP");
        WindowDriver d;
        d.boxes.take();
        QVERIFY(ThreeScreens::moveTo(d.window(), 2));
        d.start(2);
        QImage expected(QSize(600, 290), QImage::Format_RGB32);
        expected.fill(d.window().palette().color(QPalette::Window));
        QPainter(&expected).drawImage(placed, smooth(picture.copy(seen), seen.size() * 2));
        QCOMPARE(shownPicture(d), expected);
    }

    // A screen beyond the largest source gets the largest source there is,
    // brought to size: at 3.5 and 4 the 3x source, not the 2x one.
    void theLargestSourceServesBeyondIt_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("threeTimesShipped");
        QTest::addColumn<int>("from"); // the source drawn, 1 for the bitmap
        QTest::newRow("1.25") << 1.25 << true << 2;
        QTest::newRow("2.5") << 2.5 << true << 3;
        QTest::newRow("3.5") << 3.5 << true << 3;
        QTest::newRow("4") << 4.0 << true << 3;
        QTest::newRow("4 without the 3x source") << 4.0 << false << 2;
    }
    void theLargestSourceServesBeyondIt() {
        QFETCH(qreal, ratio);
        QFETCH(bool, threeTimesShipped);
        QFETCH(int, from);
        InFolder folder;
        const QString name = QStringLiteral("07.bmp");
        writeShipped(folder, name);
        if (!threeTimesShipped) {
            QVERIFY(QFile::remove(QStringLiteral("bilder/07@3x.png")));
        }
        const QImage picture(QStringLiteral("bilder/07.bmp"));
        const QSize size(qRound(300 * ratio), qRound(145 * ratio));
        const QImage shown = SharpPicture::forRatio(
            picture, [&picture] { return PictureVariant::fingerprint(picture); },
            QStringLiteral("bilder/07.bmp"), ratio);
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 smooth(PictureSet::draw(name, from), size));
    }

    // The sharper pictures kept in memory stay within their bound however
    // many different pictures a teacher's folder holds.
    void theKeptSourcesStayWithinTheirBound() {
        InFolder folder;
        const auto showAll = [&folder](int first, int count) {
            for (int n = first; n < first + count; ++n) {
                const QString name = QStringLiteral("bild%1.bmp").arg(n);
                QImage picture(800, 800, QImage::Format_RGB32);
                picture.fill(QColor::fromHsv(n * 37 % 360, 200, 200));
                folder.writeImage(name, picture, "BMP");
                QImage source = picture.scaled(1600, 1600);
                PictureVariant::stamp(source, picture);
                folder.writeImage(PictureVariant::path(name, 2).section('/', -1), source,
                                  PictureVariant::kFormat);
                const QImage shown = SharpPicture::forRatio(
                    picture, [&picture] { return PictureVariant::fingerprint(picture); },
                    QStringLiteral("bilder/") + name, 2);
                QCOMPARE(shown.size(), QSize(1600, 1600));
            }
        };
        // Enough to fill the bound of 32 MiB, at 10 MiB a picture.
        showAll(0, 4);
        const long filled = ProcessMemory::residentKiB(ProcessMemory::Freed::Returned);
        showAll(4, 16);
        const long grown = ProcessMemory::residentKiB(ProcessMemory::Freed::Returned) - filled;
        QVERIFY2(grown < 40 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(grown)));
    }

    // A bad file gets the same box at every ratio, and the task still shows.
    void aBadPictureGetsTheSameBoxAtEveryRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("missing");
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const QByteArray at = QByteArray::number(ratio);
            QTest::newRow("missing at " + at) << ratio << true;
            QTest::newRow("no bitmap at " + at) << ratio << false;
        }
    }
    void aBadPictureGetsTheSameBoxAtEveryRatio() {
        QFETCH(qreal, ratio);
        QFETCH(bool, missing);
        InFolder folder;
        writeShipped(folder, QStringLiteral("07.bmp"));
        QVERIFY(QFile::remove(QStringLiteral("bilder/07.bmp")));
        if (!missing) {
            folder.write(QStringLiteral("07.bmp"), QByteArray("BM") + QByteArray(100, '\0'));
        }
        WindowDriver d;
        d.boxes.take();
        QVERIFY(ThreeScreens::moveTo(d.window(), ratio));
        d.start(2);
        const QString expected =
            missing ? QStringLiteral("Datei %1/bilder/07.bmp kann nicht geöffnet werden. %2")
                          .arg(folder.path(), QString::fromLocal8Bit(std::strerror(ENOENT)))
                    : QStringLiteral("Bitmap ist ungültig");
        QCOMPARE(d.boxes.take(), QStringList{expected});
        ASSERT_SCREEN(d, Screen::Task);
    }
};

THREE_SCREENS_TEST_MAIN(SharpPictureTest)
#include "SharpPictureTest.moc"

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDriver.h"

#include "InFolder.h"
#include "ProcessMemory.h"
#include "ScriptedRandom.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The box text expected for a picture that does not exist. strerror() is asked at run time, so the
// reason matches whatever locale the test runs under. The arguments go in with a single arg()
// call, so a percent sign in the folder's path is not taken for a placeholder.
QString cannotOpen(const QString& folder, const QString& name) {
    return QStringLiteral("Datei %1/bilder/%2 kann nicht geöffnet werden. %3")
        .arg(folder, name, QString::fromLocal8Bit(std::strerror(ENOENT)));
}

// Overwrites four bytes from "at" on, lowest byte first: 30000 is 0x7530 and becomes 30 75 00 00.
// It does not lengthen the array, which must already reach to at + 4.
void putLittleEndian(QByteArray& bytes, int at, quint32 value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

// A bitmap as drawing programs save it: 24 or 32 bits a pixel, rows from the
// bottom up or from the top down, 32-bit ones plain or with bit fields that
// follow a short header or stand in a version 5 header.
enum class Fields { None, AfterHeader, InV5Header };
// Lays out the file header of 14 bytes, the info header, the colour masks if they stand apart, and
// then the rows. Bits must be 24 or 32, since the pixel loop writes whole bytes for blue, green
// and red.
QByteArray bitmap(const QImage& image, int bits, bool topDown, Fields fields) {
    const int width = image.width();
    const int height = image.height();
    // Rows are padded to a multiple of four bytes. At 298 pixels of 24 bits, 7152 + 31 = 7183 bits
    // make 224 whole groups of 32, so 896 bytes: 894 of pixels and 2 of padding.
    const int rowBytes = (width * bits + 31) / 32 * 4;
    const int infoSize = fields == Fields::InV5Header ? 124 : 40;
    // The pixels begin at 14 + 40 = 54 for a plain bitmap, at 66 with three masks of four bytes
    // after the header, and at 138 with the version 5 header, which holds the masks itself.
    const int pixelsAt = 14 + infoSize + (fields == Fields::AfterHeader ? 12 : 0);
    // Zeros from the start, so row padding, the fourth byte of a 32-bit pixel and the header
    // fields not set below stay 0.
    QByteArray bytes(pixelsAt + rowBytes * height, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLittleEndian(bytes, 2, static_cast<quint32>(bytes.size()));
    putLittleEndian(bytes, 10, static_cast<quint32>(pixelsAt));
    putLittleEndian(bytes, 14, static_cast<quint32>(infoSize));
    putLittleEndian(bytes, 18, static_cast<quint32>(width));
    // A negative height marks rows stored from the top down. The cast keeps its two's complement
    // bits: -143 is written as 0xffffff71.
    putLittleEndian(bytes, 22, static_cast<quint32>(topDown ? -height : height));
    // One write fills two neighbouring fields of 16 bits: the number of planes, which is 1, and
    // the bits a pixel. For 24 bits the value is 0x00180001.
    putLittleEndian(bytes, 26, 1 | (static_cast<quint32>(bits) << 16));
    // Compression 0 means plain pixels, 3 means that colour masks say where each channel lies.
    putLittleEndian(bytes, 30, fields == Fields::None ? 0 : 3);
    putLittleEndian(bytes, 34, static_cast<quint32>(rowBytes * height));
    putLittleEndian(bytes, 38, 2835);
    putLittleEndian(bytes, 42, 2835);
    if (fields != Fields::None) {
        // Offset 54 serves both forms: it is where a header of 40 bytes ends, and also where the
        // version 5 header keeps its masks.
        const int masksAt = 14 + 40;
        putLittleEndian(bytes, masksAt, 0x00ff0000);
        putLittleEndian(bytes, masksAt + 4, 0x0000ff00);
        putLittleEndian(bytes, masksAt + 8, 0x000000ff);
    }
    if (fields == Fields::InV5Header) {
        putLittleEndian(bytes, 14 + 56, 0x73524742); // sRGB
    }
    for (int row = 0; row < height; ++row) {
        // "row" counts in file order, y in the image. Bottom up with a height of 143, the first
        // row written is y = 142.
        const int y = topDown ? row : height - 1 - row;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int at = pixelsAt + row * rowBytes + x * bits / 8;
            // Blue, green, red in this order agrees with the masks above once a pixel is read as a
            // little-endian number: red is the third byte, 0x00ff0000.
            bytes[at] = static_cast<char>(qBlue(pixel));
            bytes[at + 1] = static_cast<char>(qGreen(pixel));
            bytes[at + 2] = static_cast<char>(qRed(pixel));
        }
    }
    return bytes;
}

} // namespace

// The window loads its start picture while WindowDriver is being built, so files have to be in
// place before that line. take() hands over the boxes gathered so far and empties the list; tests
// about a task's picture call it once first, to drop what the launch reported.
class PictureTest : public QObject {
    Q_OBJECT
private slots:
    // With no pictures at all each load is reported once, and the series
    // still runs to the end with every screen as it should be.
    void aWholeSeriesWithoutAnyPicture() {
        InFolder folder;
        // The path is relative, so this must come after InFolder has changed the current folder;
        // before it, the pictures of the folder the test was started in would be deleted.
        QDir(QStringLiteral("bilder")).removeRecursively();
        WindowDriver d;
        ExerciseWindow& window = d.window();
        const WindowElements& e = d.elements();
        QCOMPARE(d.boxes.take(), QStringList{cannotOpen(folder.path(), "bild_start.bmp")});
        ASSERT_SCREEN(d, Screen::Start);
        d.press(Qt::Key_Return);
        QCOMPARE(d.boxes.take(), QStringList{cannotOpen(folder.path(), "09.bmp")});
        ASSERT_SCREEN(d, Screen::Task);
        // Each right answer loads exactly one picture: the next task's, or a reward's after 5, 10,
        // 15 and 20, or the final one after 25. A failed load is not remembered, so 09.bmp is
        // tried and reported anew for each task.
        for (int n = 1; n <= 25; ++n) {
            d.answerRight();
            QCOMPARE(e.countField->text(), QString::number(n));
            QVERIFY(e.picture->picture().isNull());
            QCOMPARE(e.picture->accessibleDescription(), QStringLiteral("Kein Bild"));
            const QStringList boxes = d.boxes.take();
            // Asked before the test for multiples of five, which 25 would also pass.
            if (n == 25) {
                QCOMPARE(boxes, QStringList{cannotOpen(folder.path(), "bilder_richtige_25.bmp")});
                ASSERT_SCREEN(d, Screen::Final);
            } else if (n % 5 == 0) {
                QCOMPARE(
                    boxes,
                    QStringList{cannotOpen(
                        folder.path(),
                        QStringLiteral("bilder_richtige_%1.bmp").arg(n, 2, 10, QLatin1Char('0')))});
                ASSERT_SCREEN(d, Screen::Reward);
                d.click(e.startButton);
                QCOMPARE(d.boxes.take(), QStringList{cannotOpen(folder.path(), "09.bmp")});
                ASSERT_SCREEN(d, Screen::Task);
            } else {
                QCOMPARE(boxes, QStringList{cannotOpen(folder.path(), "09.bmp")});
                ASSERT_SCREEN(d, Screen::Task);
                QCOMPARE(e.answerField->text(), QStringLiteral("?"));
            }
        }
        // Stop without its start picture still returns to the start.
        d.click(e.startButton);
        QCOMPARE(d.boxes.take(), QStringList{cannotOpen(folder.path(), "09.bmp")});
        // Brings the count to 1 so that the 0 after Stop shows a reset. The next task's box is
        // dropped, leaving just the one from Stop to compare.
        d.answerRight();
        d.boxes.take();
        d.click(e.stopButton);
        QCOMPARE(d.boxes.take(), QStringList{cannotOpen(folder.path(), "bild_start.bmp")});
        ASSERT_SCREEN(d, Screen::StartAfterStop);
        QCOMPARE(window.exercise().correctCount(), 0);
    }

    void aBadPictureIsReportedAndTheTaskStillShows_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // empty: not a valid bitmap
        const QByteArray bmp = encoded(numberedImage(laidOut("Image1.task").size()), "BMP");
        // 54 bytes are both headers without any pixels. Width and height are then overwritten at
        // offsets 18 and 22.
        QByteArray huge = bmp.left(54);
        putLittleEndian(huge, 18, 30000);
        putLittleEndian(huge, 22, 30000);
        // At three bytes a pixel a row of this width takes 90000 bytes, so 300000 bytes hold
        // little more than three of the 30000 rows claimed. There is data to start on, but far
        // less than the header promises.
        QByteArray hugeWithRows = huge + QByteArray(300000, '\x7f');
        QTest::newRow("missing") << "missing" << QByteArray()
                                 << QString::fromLocal8Bit(std::strerror(ENOENT));
        QTest::newRow("folder named 07.bmp")
            << "folder" << QByteArray() << QString::fromLocal8Bit(std::strerror(EISDIR));
        QTest::newRow("empty") << "file" << QByteArray() << QString();
        QTest::newRow("text") << "file" << QByteArray("Hallo, ich bin kein Bild.\n") << QString();
        QTest::newRow("PNG under a .bmp name")
            << "file" << encoded(numberedImage(30, 20), "PNG") << QString();
        QTest::newRow("only the header") << "file" << bmp.left(54) << QString();
        QTest::newRow("cut in half") << "file" << bmp.left(bmp.size() / 2) << QString();
        QTest::newRow("one byte short") << "file" << bmp.left(bmp.size() - 1) << QString();
        QTest::newRow("claims 30000 x 30000") << "file" << hugeWithRows << QString();
        // The link leads to /dev/zero, which never ends: reading until the end of the file would
        // not return.
        QTest::newRow("device") << "device" << QByteArray() << QString();
    }
    void aBadPictureIsReportedAndTheTaskStillShows() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        InFolder folder;
        // A good start picture keeps the launch free of boxes, and gives the test a picture that
        // must vanish when the task's own fails.
        folder.writeImage("bild_start.bmp", numberedImage(laidOut("Image1").size()), "BMP");
        // "missing" has no branch of its own: nothing is put there, and 07.bmp does not exist.
        if (kind == "file") {
            folder.write("07.bmp", bytes);
        } else if (kind == "folder") {
            QDir().mkpath(QStringLiteral("bilder/07.bmp"));
        } else if (kind == "device") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("bilder/07.bmp")));
        }
        WindowDriver d;
        QCOMPARE(d.elements().picture->picture().size(), laidOut("Image1").size());
        // Measured with the window already up, so that the difference covers the load of the bad
        // picture and not the launch.
        const long before = ProcessMemory::residentKiB();
        // Level 2 asks with 7 as the first addend and therefore loads 07.bmp.
        d.start(2);
        const QString expected =
            reason.isEmpty()
                ? QStringLiteral("Bitmap ist ungültig")
                : QStringLiteral("Datei %1/bilder/07.bmp kann nicht geöffnet werden. %2")
                      .arg(folder.path(), reason);
        QCOMPARE(d.boxes.take(), QStringList{expected});
        ASSERT_SCREEN(d, Screen::Task);
        QCOMPARE(d.elements().firstAddend->text(), QStringLiteral("7"));
        QVERIFY2(d.elements().picture->picture().isNull(),
                 "the start picture is not left standing");
        // The limit is 64 MiB. The bitmap claiming 30000 x 30000 would need about 2.7 GB at three
        // bytes a pixel, so memory taken on the header's word would show here.
        QVERIFY2(ProcessMemory::residentKiB() - before < 64 * 1024, "memory stays bounded");
        // The program goes on: the next task is judged as usual.
        d.answerRight();
        QCOMPARE(d.elements().countField->text(), QStringLiteral("1"));
    }

    // A FIFO is refused by what it is, before it is opened: opening one
    // waits for a writer, so the window would freeze for good, and an open
    // would let a program that waits to write into it go on.
    void aFifoIsRefusedUnopened_data() {
        QTest::addColumn<QString>("name"); // where the FIFO lies; 07.bmp links to it otherwise
        QTest::newRow("FIFO") << "07.bmp";
        QTest::newRow("link to a FIFO") << "pipe";
    }
    void aFifoIsRefusedUnopened() {
        QFETCH(QString, name);
        InFolder folder;
        // mkfifo() and inotify want the path as bytes in the file system's encoding.
        const QByteArray fifo = QFile::encodeName(QStringLiteral("bilder/") + name);
        QCOMPARE(mkfifo(fifo.constData(), 0644), 0);
        if (name != QStringLiteral("07.bmp")) {
            // A relative link target is resolved from the folder the link lies in, so "pipe" means
            // bilder/pipe.
            QVERIFY(QFile::link(name, QStringLiteral("bilder/07.bmp")));
        }
        // Non-blocking, because the test hopes for no event at all: the read further down would
        // otherwise wait for ever.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        // A failing QVERIFY or QCOMPARE returns from the slot at once; the guard closes the
        // descriptor on that way out too.
        const auto closeWatch = qScopeGuard([watch] { close(watch); });
        // The watch is on the FIFO itself, also when 07.bmp is a link to it, and is set before the
        // window exists so that no open can slip by.
        QVERIFY(inotify_add_watch(watch, fifo.constData(), IN_OPEN) >= 0);
        WindowDriver d;
        d.boxes.take();
        d.start(2);
        QCOMPARE(d.boxes.take(), QStringList{QStringLiteral("Bitmap ist ungültig")});
        char events[4096];
        // -1 with EAGAIN means that the queue is empty: nobody opened the FIFO. A single open
        // would have made read() return an event.
        QCOMPARE(read(watch, events, sizeof events), ssize_t(-1));
        QCOMPARE(errno, EAGAIN);
        ASSERT_SCREEN(d, Screen::Task);
        QCOMPARE(d.elements().firstAddend->text(), QStringLiteral("7"));
        // The program goes on: the next task is judged as usual.
        d.answerRight();
        QCOMPARE(d.elements().countField->text(), QStringLiteral("1"));
    }

    // Found at launch the FIFO must not keep the window from opening.
    void aFifoAsStartPictureIsReportedAtOnce() {
        InFolder folder;
        QCOMPARE(mkfifo("bilder/bild_start.bmp", 0644), 0);
        WindowDriver d;
        QCOMPARE(d.boxes.take(), QStringList{QStringLiteral("Bitmap ist ungültig")});
        ASSERT_SCREEN(d, Screen::Start);
        QVERIFY(d.window().isVisible());
    }

    // A link is followed: a good picture behind it shows as if it stood there.
    void aLinkToAPictureShowsIt() {
        InFolder folder;
        folder.writeImage("bild7.bmp", numberedImage(laidOut("Image1.task").size()), "BMP");
        // The target is named from the link's own folder: bilder/bild7.bmp.
        QVERIFY(QFile::link(QStringLiteral("bild7.bmp"), QStringLiteral("bilder/07.bmp")));
        WindowDriver d;
        d.boxes.take();
        d.start(2);
        QCOMPARE(d.boxes.take(), QStringList());
        QCOMPARE(d.elements().picture->picture().size(), laidOut("Image1.task").size());
    }

    // At a mixed level the picture is that of the first addend drawn, not of
    // the level's lowest.
    void theTaskPictureIsThatOfTheFirstAddend_data() {
        // The draws are indexes handed out in order, first for the first addend and then for the
        // second. At level 6, with 7, 8 and 9 to choose from, a 2 picks 7 + 2 = 9. A level with
        // one first addend draws just for the second, so the row "6" has a single number.
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<int>("first");
        QTest::newRow("8, 9 at its foot") << 5 << QList<int>{0, 0} << 8;
        QTest::newRow("7, 8, 9 at its top") << 6 << QList<int>{2, 0} << 9;
        QTest::newRow("6, 7, 8, 9 in the middle") << 7 << QList<int>{2, 0} << 8;
        QTest::newRow("5, 6, 7, 8, 9 in the middle") << 8 << QList<int>{2, 0} << 7;
        QTest::newRow("6") << 1 << QList<int>{0} << 6;
    }
    void theTaskPictureIsThatOfTheFirstAddend() {
        QFETCH(int, level);
        QFETCH(QList<int>, draws);
        QFETCH(int, first);
        auto random = std::make_unique<ScriptedRandom>();
        // Filled before the driver is built, because the generator is moved into it there.
        random->script.assign(draws.begin(), draws.end());
        WindowDriver d(std::move(random));
        d.start(level);
        QCOMPARE(d.boxes.take(), QStringList());
        QCOMPARE(d.elements().firstAddend->text(), QString::number(first));
        // No InFolder here: the test reads the program's pictures from the current folder, so it
        // must be run where "bilder" lies. The number is padded to two digits, 8 giving 08.bmp.
        const QImage expected(QStringLiteral("bilder/%1.bmp").arg(first, 2, 10, QLatin1Char('0')));
        QVERIFY(!expected.isNull());
        // Both sides are brought to one format, since the same pixels in different formats need
        // not compare equal.
        QCOMPARE(d.elements().picture->picture().convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
    }

    // The reason for a picture that cannot be opened is the system's own, in
    // the user's language (run once more under a German locale by ctest).
    void theReasonIsInTheUsersLanguage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("german");
        QTest::newRow("missing") << "missing"
                                 << QStringLiteral("Datei oder Verzeichnis nicht gefunden");
        QTest::newRow("folder") << "folder" << QStringLiteral("Ist ein Verzeichnis");
    }
    void theReasonIsInTheUsersLanguage() {
        QFETCH(QString, kind);
        QFETCH(QString, german);
        // With a null pointer setlocale() only asks for the locale and changes nothing. The
        // expected texts are the German ones of the C library, so another language has to skip.
        if (!QByteArray(std::setlocale(LC_MESSAGES, nullptr)).startsWith("de_")) {
            QSKIP("no German locale in this run");
        }
        InFolder folder;
        // For "missing" nothing needs doing, as a fresh InFolder has no start picture.
        if (kind == "folder") {
            QDir().mkpath(QStringLiteral("bilder/bild_start.bmp"));
        }
        WindowDriver d;
        QCOMPARE(d.boxes.take(),
                 QStringList{QStringLiteral("Datei %1/bilder/bild_start.bmp kann nicht geöffnet "
                                            "werden. %2")
                                 .arg(folder.path(), german)});
    }

    // A current folder deleted under the running program: the message still
    // names where the picture was looked for.
    void aDeletedCurrentFolderIsNamed() {
        QTemporaryDir parent;
        // The canonical path, because the temporary folder may be reached through a link while the
        // system reports the current folder with links resolved.
        const QString gone = QDir(parent.path()).canonicalPath() + QStringLiteral("/weg");
        QVERIFY(QDir().mkdir(gone));
        const QString previous = QDir::currentPath();
        // In place before the current folder changes. It also runs before "parent" is destroyed,
        // so the process has left the temporary folder by the time that is removed.
        const auto back = qScopeGuard([&previous] { QDir::setCurrent(previous); });
        QVERIFY(QDir::setCurrent(gone));
        // Linux allows removing a folder that is still current; after that the system can no
        // longer give its path.
        QVERIFY(QDir().rmdir(gone));
        WindowDriver d;
        QCOMPARE(d.boxes.take(), QStringList{cannotOpen(gone, "bild_start.bmp")});
        ASSERT_SCREEN(d, Screen::Start);
    }

    void anUnreadablePictureIsReported() {
        // Permission bits do not stop root from reading, so the load would succeed and no box
        // would come.
        if (geteuid() == 0) {
            QSKIP("root reads every file; run as another user to see this case");
        }
        InFolder folder;
        folder.writeImage("07.bmp", numberedImage(laidOut("Image1.task").size()), "BMP");
        // The file is there but has no read permission, so opening it fails with EACCES, unlike
        // the missing file's ENOENT.
        QFile::setPermissions(QStringLiteral("bilder/07.bmp"), QFileDevice::WriteOwner);
        WindowDriver d;
        d.boxes.take();
        d.start(2);
        QCOMPARE(
            d.boxes.take(),
            QStringList{QStringLiteral("Datei %1/bilder/07.bmp kann nicht geöffnet werden. %2")
                            .arg(folder.path(), QString::fromLocal8Bit(std::strerror(EACCES)))});
        ASSERT_SCREEN(d, Screen::Task);
    }

    // A teacher's own pictures, as drawing programs save them, are shown as
    // they were drawn.
    void aBitmapAsDrawingProgramsSaveItIsShown_data() {
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("topDown");
        QTest::addColumn<int>("fields");
        QTest::newRow("24 bits, bottom up") << 24 << false << int(Fields::None);
        QTest::newRow("24 bits, top down") << 24 << true << int(Fields::None);
        QTest::newRow("32 bits, plain") << 32 << false << int(Fields::None);
        QTest::newRow("32 bits, top down") << 32 << true << int(Fields::None);
        QTest::newRow("32 bits, bit fields") << 32 << false << int(Fields::AfterHeader);
        QTest::newRow("32 bits, bit fields, top down") << 32 << true << int(Fields::AfterHeader);
        QTest::newRow("32 bits, version 5 header") << 32 << false << int(Fields::InV5Header);
    }
    void aBitmapAsDrawingProgramsSaveItIsShown() {
        QFETCH(int, bits);
        QFETCH(bool, topDown);
        QFETCH(int, fields);
        InFolder folder;
        // A width of 298 gives 24-bit rows of 894 bytes, which need padding, so a reader that
        // ignores the padding shows a slanted picture.
        const QImage picture = numberedImage(298, 143);
        folder.write("07.bmp", bitmap(picture, bits, topDown, Fields(fields)));
        WindowDriver d;
        d.boxes.take();
        d.start(2);
        QCOMPARE(d.boxes.take(), QStringList());
        QCOMPARE(d.elements().picture->picture().convertToFormat(QImage::Format_RGB32), picture);
    }

    // A picture keeps its own size, centred in the box: a larger one shows
    // its middle, a smaller one has the window's background around it.
    void aPictureIsCentredAndNeverScaled_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("placed"); // where the picture's corner lands in the box
        // The box is 300 x 145 and the corner lands at half the difference, rounded towards zero:
        // (300 - 500) / 2 = -100 and (145 - 300) / 2 = -77.
        QTest::newRow("500 x 300, its middle") << QSize(500, 300) << QPoint(-100, -77);
        QTest::newRow("100 x 45, centred") << QSize(100, 45) << QPoint(100, 50);
        QTest::newRow("exactly the box") << laidOut("Image1.task").size() << QPoint(0, 0);
        // One pixel too many gives -1 / 2 = 0, so the picture starts at the box's corner and loses
        // its last column and row.
        QTest::newRow("one pixel wider and higher") << QSize(301, 146) << QPoint(0, 0);
    }
    void aPictureIsCentredAndNeverScaled() {
        QFETCH(QSize, size);
        QFETCH(QPoint, placed);
        InFolder folder;
        const QImage picture = numberedImage(size.width(), size.height());
        folder.writeImage("07.bmp", picture, "BMP");
        WindowDriver d;
        d.boxes.take();
        d.start(2);
        QCOMPARE(d.boxes.take(), QStringList());
        const QImage shown = shownPicture(d);
        QImage expected(laidOut("Image1.task").size(), QImage::Format_RGB32);
        // The background goes in first and the picture over it, so a small picture keeps a margin
        // in the window's colour, while a large one is clipped at the edges of the image.
        expected.fill(d.window().palette().color(QPalette::Window));
        // The painter is a temporary that ends with this statement, so the image is finished
        // before it is compared.
        QPainter(&expected).drawImage(placed, picture);
        QCOMPARE(shown, expected);
    }
};

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"

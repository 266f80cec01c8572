#include "FormDriver.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

// Runs a test in a current directory of its own, and goes back afterwards.
class InFolder {
public:
    InFolder() : previous_(QDir::currentPath()) {
        QDir::setCurrent(dir_.path());
        QDir().mkdir(QStringLiteral("bilder"));
    }
    ~InFolder() { QDir::setCurrent(previous_); }
    QString path() const { return QDir::current().canonicalPath(); }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(QStringLiteral("bilder/") + name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    void writeImage(const QString& name, const QImage& image, const char* format) const {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        write(name, bytes);
    }

private:
    QTemporaryDir dir_;
    QString previous_;
};

QString cannotOpen(const QString& folder, const QString& name) {
    return QStringLiteral("Datei %1/bilder/%2 kann nicht geöffnet werden. %3")
        .arg(folder, name, QString::fromLocal8Bit(std::strerror(ENOENT)));
}

// Every pixel tells where it came from.
QImage numberedImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 64 + (y / 256) * 16));
        }
    }
    return image;
}

void startLevelSeven(FormDriver& d) {
    d.chooseLevel(2);
    d.click(d.form().BtStart);
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT
private slots:
    // With no pictures at all each load is reported once, and the series
    // still runs to the end with every screen as it should be.
    void aWholeSeriesWithoutAnyPicture() {
        InFolder folder;
        QDir(QStringLiteral("bilder")).removeRecursively();
        FormDriver d;
        TForm1& f = d.form();
        QCOMPARE(d.boxes.take(), QStringList{cannotOpen(folder.path(), "bild_start.bmp")});
        EXPECT_SCREEN(d, Screen::Start);
        d.press(Qt::Key_Return);
        QCOMPARE(d.boxes.take(), QStringList{cannotOpen(folder.path(), "09.bmp")});
        EXPECT_SCREEN(d, Screen::Task);
        for (int n = 1; n <= 25; ++n) {
            d.answerRight();
            QCOMPARE(f.Edit2->text(), QString::number(n));
            QVERIFY(f.Image1->Picture().isNull());
            const QStringList boxes = d.boxes.take();
            if (n == 25) {
                QCOMPARE(boxes, QStringList{cannotOpen(folder.path(), "bilder_richtige_25.bmp")});
                EXPECT_SCREEN(d, Screen::Final);
            } else if (n % 5 == 0) {
                QCOMPARE(boxes, QStringList{cannotOpen(folder.path(),
                                                       QStringLiteral("bilder_richtige_%1.bmp")
                                                           .arg(n, 2, 10, QLatin1Char('0')))});
                EXPECT_SCREEN(d, Screen::Reward);
                d.click(f.BtStart);
                QCOMPARE(d.boxes.take(), QStringList{cannotOpen(folder.path(), "09.bmp")});
                EXPECT_SCREEN(d, Screen::Task);
            } else {
                QCOMPARE(boxes, QStringList{cannotOpen(folder.path(), "09.bmp")});
                EXPECT_SCREEN(d, Screen::Task);
                QCOMPARE(f.Edit1->text(), QStringLiteral("?"));
            }
        }
    }

    void whatIsNoBitmapIsReportedAndTheTaskStillShows_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        numberedImage(30, 20).save(&buffer, "PNG");
        QByteArray bmp;
        QBuffer bmpBuffer(&bmp);
        bmpBuffer.open(QIODevice::WriteOnly);
        numberedImage(30, 20).save(&bmpBuffer, "BMP");
        QTest::newRow("PNG under a .bmp name") << png;
        QTest::newRow("text") << QByteArray("Hallo, ich bin kein Bild.\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only the header") << bmp.left(54);
    }
    void whatIsNoBitmapIsReportedAndTheTaskStillShows() {
        QFETCH(QByteArray, bytes);
        InFolder folder;
        folder.writeImage("bild_start.bmp", numberedImage(400, 220), "BMP");
        folder.write("07.bmp", bytes);
        FormDriver d;
        QCOMPARE(d.form().Image1->Picture().size(), QSize(400, 220));
        startLevelSeven(d);
        QCOMPARE(d.boxes.take(), QStringList{"Bitmap ist ungültig"});
        EXPECT_SCREEN(d, Screen::Task);
        QCOMPARE(d.form().Lb3->text(), QStringLiteral("7"));
        QVERIFY2(d.form().Image1->Picture().isNull(), "the start picture is not left standing");
    }

    void aLargePictureShowsItsMiddleInTheSmallBox() {
        InFolder folder;
        const QImage picture = numberedImage(500, 300);
        folder.writeImage("07.bmp", picture, "BMP");
        FormDriver d;
        d.boxes.take();
        startLevelSeven(d);
        QCOMPARE(d.boxes.take(), QStringList());
        const QImage shown = d.form().Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(300, 145));
        QCOMPARE(shown, picture.copy(100, 77, 300, 145));
    }

    void aSmallPictureIsCentredUnscaled() {
        InFolder folder;
        const QImage picture = numberedImage(100, 45);
        folder.writeImage("07.bmp", picture, "BMP");
        FormDriver d;
        d.boxes.take();
        startLevelSeven(d);
        const QImage shown = d.form().Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.copy(100, 50, 100, 45), picture);
        const QColor background = d.form().palette().color(QPalette::Window);
        QCOMPARE(shown.pixelColor(99, 72), background);
        QCOMPARE(shown.pixelColor(200, 72), background);
    }
};

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"

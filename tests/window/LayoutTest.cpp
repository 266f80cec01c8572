// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LaidOut.h"
#include "WindowDriver.h"

#include <QFontInfo>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <string>
#include <vector>

namespace {

// The columns of a drawn field that hold text of the field's text colour.
std::pair<int, int> inkColumns(QWidget* field) {
    const QImage image = field->grab().toImage();
    const QColor ink = field->palette().color(QPalette::Text);
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (nearColour(image.pixelColor(x, y), ink, 100)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void elementsStandWhereTheLayoutPutsThem() {
        WindowDriver d;
        ExerciseWindow& window = d.window();
        d.press(Qt::Key_Return);
        // Each element stands where the layout's table puts it, by its name.
        std::vector<std::pair<QWidget*, QRect>> boxes;
        for (QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const std::string name = widget->objectName().toStdString();
            const std::string inTable = name == "Image1" ? "Image1.task" : name;
            for (const Layout::Named& named : Layout::kBoxes) {
                if (named.name == inTable) {
                    const Layout::Box b = named.box;
                    boxes.push_back({widget, QRect(b.left, b.top, b.width, b.height)});
                }
            }
        }
        // The answer field, the picture, the labels, the count, both buttons
        // and the level choice: each found in the table.
        QCOMPARE(int(boxes.size()), 13);
        for (const auto& [widget, box] : boxes) {
            QCOMPARE(widget->pos(), box.topLeft());
            // Labels grow to their text; everything else keeps its size.
            if (qobject_cast<QLabel*>(widget) != nullptr) {
                QVERIFY(widget->width() >= box.width() && widget->height() >= box.height());
            } else {
                QCOMPARE(widget->size(), box.size());
            }
            QVERIFY2(window.rect().contains(widget->geometry()), qPrintable(widget->objectName()));
        }
    }

    // The window may grow but never shrink below what it holds, on any
    // screen; with the number pad, below what it holds with the pad.
    void theWindowKeepsRoomForWhatItHolds_data() {
        QTest::addColumn<PadChoice>("pad");
        QTest::addColumn<QSize>("least");
        QTest::newRow("without the pad") << PadChoice::Never << laidOut("client").size();
        // The offscreen platform's screen is 800 wide: the pad's keys are
        // narrowed so that the window fits it.
        QTest::newRow("with the pad")
            << PadChoice::Always << QSize(790, laidOut("clientWithPad").height());
    }
    void theWindowKeepsRoomForWhatItHolds() {
        QFETCH(PadChoice, pad);
        QFETCH(QSize, least);
        WindowDriver d(nullptr, pad);
        ExerciseWindow& window = d.window();
        d.press(Qt::Key_Return);
        window.resize(250, 150);
        QCOMPARE(window.size(), least);
        for (const QWidget* element : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(element->isHidden() || window.rect().contains(element->geometry()),
                     qPrintable(element->objectName()));
        }
        QCOMPARE(d.pad() != nullptr && !d.pad()->isHidden(), pad == PadChoice::Always);
        window.resize(900, 600);
        QCOMPARE(window.size(), QSize(900, 600));
    }

    // On a screen of 800 x 600, the smallest a school's touch screen is,
    // every key of the pad is whole on the screen and at least a
    // fingertip's size, and the laid-out elements stand in their places.
    void everyKeyIsWholeOnANarrowScreen() {
        WindowDriver d(nullptr, PadChoice::Always);
        ExerciseWindow& window = d.window();
        const QRect screen = window.screen()->availableGeometry();
        // The offscreen platform's screen: 800 wide, and taller than 600.
        QVERIFY(screen.width() == 800 && screen.height() >= 600);
        d.press(Qt::Key_Return);
        ASSERT_SCREEN(d, Screen::Task);
        QVERIFY2(screen.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("the window stands at %1,%2 %3 x %4")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
        const QList<QPushButton*> keys = d.pad()->findChildren<QPushButton*>();
        QCOMPARE(keys.size(), 12);
        for (QPushButton* key : keys) {
            const QRect onScreen(key->mapToGlobal(QPoint(0, 0)), key->size());
            const QSize drawn = drawnSize(key);
            QVERIFY2(screen.contains(onScreen) && drawn.width() >= 35 && drawn.height() >= 35,
                     qPrintable(QStringLiteral("%1: %2 x %3")
                                    .arg(key->objectName())
                                    .arg(drawn.width())
                                    .arg(drawn.height())));
        }
        QCOMPARE(d.pad()->pos(), laidOut("NumberPad").topLeft());
    }

    void fontsAreTheStandInsAtTheirSizes() {
        WindowDriver d;
        ExerciseWindow& window = d.window();
        const WindowElements& e = d.elements();
        QCOMPARE(QFontInfo(e.firstAddend->font()).family(), QStringLiteral("Andika"));
        QCOMPARE(QFontInfo(e.answerField->font()).family(), QStringLiteral("Andika"));
        QCOMPARE(QFontInfo(e.countCaption->font()).family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(e.firstAddend->font().pixelSize(), 64);
        QVERIFY(e.firstAddend->font().bold());
        QCOMPARE(e.answerField->font().pixelSize(), 40);
        QCOMPARE(e.countCaption->font().pixelSize(), 19);
        QCOMPARE(e.startButton->font().pixelSize(), 13);
        QCOMPARE(window.font().pixelSize(), 11);
    }

    void everyTextStandsWhole() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        for (int i = 0; i < e.levelChoice->count(); ++i) {
            QRadioButton* item = e.levelChoice->item(i);
            QVERIFY2(item->sizeHint().width() <= item->width(), qPrintable(item->text()));
            QVERIFY(e.levelChoice->rect().contains(item->geometry()));
        }
        QStyleOptionGroupBox option;
        option.initFrom(e.levelChoice);
        option.text = e.levelChoice->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect caption = e.levelChoice->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, e.levelChoice);
        QVERIFY(caption.width() >= e.levelChoice->fontMetrics().horizontalAdvance(option.text));
        QVERIFY(e.levelChoice->rect().contains(caption));

        for (const QString& caption : {QStringLiteral("Start"), QStringLiteral("Weiter")}) {
            e.startButton->setText(caption);
            QVERIFY2(e.startButton->fontMetrics().horizontalAdvance(caption) + 8 <=
                         e.startButton->width(),
                     qPrintable(caption));
        }
        e.startButton->setText(QStringLiteral("Start"));
        d.press(Qt::Key_Return);
        for (QLabel* label :
             {static_cast<QLabel*>(e.countCaption), static_cast<QLabel*>(e.question),
              static_cast<QLabel*>(e.motto), static_cast<QLabel*>(e.plusSign)}) {
            QVERIFY(label->isVisible());
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
    }

    // Every sum the program can ask, and the question mark, fit the answer
    // field with room to spare on both sides.
    void everyAnswerIsWholeInTheField() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        e.answerField->setTextColor(Qt::black);
        QStringList texts{QStringLiteral("?")};
        for (int sum = 11; sum <= 17; ++sum) {
            texts << QString::number(sum);
        }
        for (const QString& text : texts) {
            e.answerField->setText(text);
            e.answerField->deselect();
            const auto [first, last] = inkColumns(e.answerField);
            QVERIFY2(last >= first, qPrintable(text));
            QVERIFY2(first >= 3 && last <= e.answerField->width() - 4,
                     qPrintable(
                         QStringLiteral("%1 drawn from %2 to %3").arg(text).arg(first).arg(last)));
        }
    }

    // Up to three characters stand whole in the field: neither end scrolled
    // out of sight, wherever the cursor is. A "?" left before the digits
    // must be seen.
    void threeCharactersStandWhole_data() {
        QTest::addColumn<QString>("text");
        for (const char* text : {"?", "8", "88", "?16", "16?", "888", "-17", "+12", " 12", "12 ",
                                 "WWW", "ÄÖÜ", "?W"}) {
            QTest::newRow(text) << QString::fromUtf8(text);
        }
    }
    void threeCharactersStandWhole() {
        QFETCH(QString, text);
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        e.answerField->setText(text);
        const QRect inside = e.answerField->contentsRect();
        // Both ends of the text at once: the cursor at one, the selection's
        // anchor at the other.
        const int length = static_cast<int>(text.size());
        for (const auto& [anchor, cursor] : {std::pair{0, length}, std::pair{length, 0}}) {
            e.answerField->setSelection(anchor, cursor - anchor);
            // The field places its text as it draws it.
            e.answerField->grab();
            for (const auto query : {Qt::ImAnchorRectangle, Qt::ImCursorRectangle}) {
                const int x = e.answerField->inputMethodQuery(query).toRect().center().x();
                QVERIFY2(x >= inside.left() && x <= inside.right(),
                         qPrintable(QStringLiteral("%1 drawn at x = %2, field inside %3..%4")
                                        .arg(query == Qt::ImAnchorRectangle ? "anchor" : "cursor")
                                        .arg(x)
                                        .arg(inside.left())
                                        .arg(inside.right())));
            }
        }
        // The sums keep the font they have always had.
        if (text.size() <= 2 && text.front().isDigit()) {
            QCOMPARE(e.answerField->font().pixelSize(), 40);
        }
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"

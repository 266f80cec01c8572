#include "FormDriver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

// Whatever lands in the answer field, typed or pasted, either counts as a
// number or is reported with the exact text and changes nothing.
class AnswerTest : public QObject {
    Q_OBJECT
private slots:
    void textThatIsNoNumberChangesNothing_data() {
        QTest::addColumn<QString>("text");
        for (const char* text :
             {"?", "", " ", "-", "+", "1x", "x1", "1 2", "+-1", "--1", "- 1", "1.0", "1,0", "0x10",
              "2147483648", "-2147483649", "99999999999999999999"}) {
            QTest::newRow(text[0] == '\0' ? "empty" : text) << QString::fromLatin1(text);
        }
        QTest::newRow("fullwidth digits") << QStringLiteral("１２");
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("١٢");
        QTest::newRow("tab before") << QStringLiteral("\t12");
        QTest::newRow("escape") << QStringLiteral("1\x1b"
                                                  "2");
        QTest::newRow("bell after") << QStringLiteral("12\a");
        QTest::newRow("full length") << QString(32767, QLatin1Char('1'));
        QTest::newRow("longer than the field") << QString(40000, QLatin1Char('7'));
    }
    void textThatIsNoNumberChangesNothing() {
        QFETCH(QString, text);
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        d.answerRight();
        d.answerWrong();
        const QString task = f.Lb3->text() + "+" + f.Lb5->text();
        QGuiApplication::clipboard()->setText(text);
        d.press(Qt::Key_A, Qt::ControlModifier);
        d.press(Qt::Key_V, Qt::ControlModifier);
        const QString inField = f.Edit1->text();
        QVERIFY(!inField.isEmpty() || text.isEmpty());
        QVERIFY(inField.size() <= f.Edit1->maxLength());
        d.press(Qt::Key_Return);
        QCOMPARE(d.boxes.take(), QStringList{"'" + inField + "' ist kein gültiger Integerwert"});
        QCOMPARE(f.Edit1->text(), inField);
        QCOMPARE(f.Edit1->FontColor(), QColor(255, 0, 0));
        QCOMPARE(f.Edit2->text(), QStringLiteral("1"));
        QCOMPARE(f.State().richtige(), 1);
        QCOMPARE(f.Lb3->text() + "+" + f.Lb5->text(), task);
        EXPECT_SCREEN(d, Screen::Task);
        // And the child simply goes on.
        d.press(Qt::Key_A, Qt::ControlModifier);
        d.answerRight();
        QCOMPARE(f.Edit2->text(), QStringLiteral("2"));
    }
};

QTEST_MAIN(AnswerTest)
#include "AnswerTest.moc"

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IntegerText.h"
#include "ConversionError.h"
#include "RulesTest.h"

#include <cstdint>
#include <limits>
#include <string>

// Pins down which texts IntegerText takes as a 32-bit number, what its error says about the
// others, and that format gives text parse reads back. Accepted are leading spaces, then at most
// one sign, then decimal digits up to the end of the text. The tests run over data rows, apart
// from the last, which has fixed values.
class IntegerTextTest : public QObject {
    Q_OBJECT

private slots:
    void acceptedTextGivesItsNumber_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint32>("value");
        const auto row = [](const char* text, qint32 value) {
            QTest::addRow("\"%s\"", text) << QByteArray(text) << value;
        };
        row("12", 12);
        row(" 12", 12);
        row("   12", 12);
        row("+12", 12);
        row("-3", -3);
        row(" -3", -3);
        row("007", 7);
        row("0", 0);
        row("-0", 0);
        row("2147483647", std::numeric_limits<std::int32_t>::max());
        // The lowest value has no positive counterpart in 32 bits, so a parser that collects the
        // digits as a positive qint32 and negates at the end would overflow here.
        row("-2147483648", std::numeric_limits<std::int32_t>::min());
        // The range is decided by the value, not by the number of digits: leading zeros do not
        // count towards an overflow.
        row("+0002147483647", std::numeric_limits<std::int32_t>::max());
    }
    void acceptedTextGivesItsNumber() {
        QFETCH(QByteArray, text);
        QFETCH(qint32, value);
        QCOMPARE(IntegerText::parse(text.toStdString()), value);
    }

    void rejectedTextRaisesTheConversionErrorNamingIt_data() {
        QTest::addColumn<QByteArray>("text");
        // Only spaces may lead, so a tab is refused, and nothing may follow the digits. The
        // numbers just outside the range, 2147483648 and -2147483649, are refused rather than
        // wrapped. Two literals are split after a hex escape, because the escape would otherwise
        // take the digits that follow as its own.
        for (const char* text : {"12 ",
                                 "?",
                                 "",
                                 " ",
                                 "-",
                                 "+",
                                 "1x",
                                 "x1",
                                 "1 2",
                                 "+-1",
                                 "--1",
                                 "- 1",
                                 "\t12",
                                 "12\n",
                                 "1.0",
                                 "1,0",
                                 "0x10",
                                 "2147483648",
                                 "-2147483649",
                                 "99999999999999999999",
                                 "\xEF\xBC\x91\xEF\xBC\x92",
                                 "\xD9\xA1\xD9\xA2",
                                 "1\x01"
                                 "2",
                                 "\x7f"
                                 "12"}) {
            // Percent encoding keeps control characters and non-ASCII bytes out of the row's name.
            QTest::addRow("%s", QByteArray(text).toPercentEncoding().constData())
                << QByteArray(text);
        }
    }
    void rejectedTextRaisesTheConversionErrorNamingIt() {
        QFETCH(QByteArray, text);
        try {
            IntegerText::parse(text.toStdString());
            // Reached only if parse did not throw. An exception of another type is not caught
            // here.
            QFAIL("accepted");
        } catch (const ConversionError& e) {
            // The message repeats the text unchanged between quotes, blanks and control characters
            // included.
            QCOMPARE(std::string(e.what()),
                     "'" + text.toStdString() + "' ist kein gültiger Integerwert");
        }
    }

    void formatsPlainDecimalThatParsesBack_data() {
        QTest::addColumn<qint32>("value");
        for (std::int32_t v : {0, 7, 12, 25, -3, std::numeric_limits<std::int32_t>::max(),
                               std::numeric_limits<std::int32_t>::min()}) {
            QTest::addRow("%d", v) << v;
        }
    }
    void formatsPlainDecimalThatParsesBack() {
        QFETCH(qint32, value);
        const std::string text = IntegerText::format(value);
        QCOMPARE(IntegerText::parse(text), value);
        // parse also takes a plus sign and leading spaces, so the round trip alone would not
        // notice them. front() needs a text that is not empty, which the comparison before has
        // shown, since parse refuses "".
        QVERIFY(text.front() != '+' && text.front() != ' ');
    }

    // Zeros in front would pass the round trip too, as "007" reads as 7, so the exact text is
    // compared.
    void formatsWithoutLeadingZeros() {
        QCOMPARE(IntegerText::format(5), std::string("5"));
        QCOMPARE(IntegerText::format(10), std::string("10"));
    }
};

QTEST_APPLESS_MAIN(IntegerTextTest)
#include "IntegerTextTest.moc"

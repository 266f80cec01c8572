// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDriver.h"

#include <QFontInfo>
#include <QStyleOptionGroupBox>
#include <QTest>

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
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        const std::pair<QWidget*, QRect> laidOut[] = {
            {f.Image1, {16, 48, 300, 145}},      {f.Label1, {192, 304, 68, 24}},
            {f.Label2, {80, 16, 56, 24}},        {f.Lb3, {128, 208, 91, 83}},
            {f.Lb4, {248, 208, 32, 83}},         {f.Lb5, {320, 208, 91, 83}},
            {f.Lb6, {432, 200, 32, 83}},         {f.Label3, {40, 384, 318, 13}},
            {f.Edit1, {504, 208, 49, 60}},       {f.BtStart, {48, 312, 75, 25}},
            {f.BtStop, {296, 312, 75, 25}},      {f.Edit2, {192, 328, 33, 24}},
            {f.RadioGroup1, {480, 24, 105, 169}}};
        for (const auto& [widget, box] : laidOut) {
            QCOMPARE(widget->pos(), box.topLeft());
            // Labels grow to their text; everything else keeps its size.
            if (qobject_cast<QLabel*>(widget) != nullptr) {
                QVERIFY(widget->width() >= box.width() && widget->height() >= box.height());
            } else {
                QCOMPARE(widget->size(), box.size());
            }
            QVERIFY2(f.rect().contains(widget->geometry()), qPrintable(widget->objectName()));
        }
    }

    void fontsAreTheStandInsAtTheirSizes() {
        FormDriver d;
        TForm1& f = d.form();
        QCOMPARE(QFontInfo(f.Lb3->font()).family(), QStringLiteral("Andika"));
        QCOMPARE(QFontInfo(f.Edit1->font()).family(), QStringLiteral("Andika"));
        QCOMPARE(QFontInfo(f.Label1->font()).family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(f.Lb3->font().pixelSize(), 64);
        QVERIFY(f.Lb3->font().bold());
        QCOMPARE(f.Edit1->font().pixelSize(), 40);
        QCOMPARE(f.Label1->font().pixelSize(), 19);
        QCOMPARE(f.BtStart->font().pixelSize(), 13);
        QCOMPARE(f.font().pixelSize(), 11);
    }

    void everyTextStandsWhole() {
        FormDriver d;
        TForm1& f = d.form();
        for (int i = 0; i < f.RadioGroup1->Count(); ++i) {
            QRadioButton* item = f.RadioGroup1->Item(i);
            QVERIFY2(item->sizeHint().width() <= item->width(), qPrintable(item->text()));
            QVERIFY(f.RadioGroup1->rect().contains(item->geometry()));
        }
        QStyleOptionGroupBox option;
        option.initFrom(f.RadioGroup1);
        option.text = f.RadioGroup1->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect caption = f.RadioGroup1->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, f.RadioGroup1);
        QVERIFY(caption.width() >= f.RadioGroup1->fontMetrics().horizontalAdvance(option.text));
        QVERIFY(f.RadioGroup1->rect().contains(caption));

        for (const QString& caption : {QStringLiteral("Start"), QStringLiteral("Weiter")}) {
            f.BtStart->setText(caption);
            QVERIFY2(f.BtStart->fontMetrics().horizontalAdvance(caption) + 8 <= f.BtStart->width(),
                     qPrintable(caption));
        }
        f.BtStart->setText(QStringLiteral("Start"));
        d.press(Qt::Key_Return);
        for (QLabel* label : {static_cast<QLabel*>(f.Label1), static_cast<QLabel*>(f.Label2),
                              static_cast<QLabel*>(f.Label3), static_cast<QLabel*>(f.Lb4)}) {
            QVERIFY(label->isVisible());
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
    }

    // Every sum the program can ask, and the question mark, fit the answer
    // field with room to spare on both sides.
    void everyAnswerIsWholeInTheField() {
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        f.Edit1->SetFontColor(Qt::black);
        QStringList texts{QStringLiteral("?")};
        for (int sum = 11; sum <= 17; ++sum) {
            texts << QString::number(sum);
        }
        for (const QString& text : texts) {
            f.Edit1->setText(text);
            f.Edit1->deselect();
            const auto [first, last] = inkColumns(f.Edit1);
            QVERIFY2(last >= first, qPrintable(text));
            QVERIFY2(first >= 3 && last <= f.Edit1->width() - 4,
                     qPrintable(
                         QStringLiteral("%1 drawn from %2 to %3").arg(text).arg(first).arg(last)));
        }
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"

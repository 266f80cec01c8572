// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include "ClockRandom.h"
#include "GeneralErrorHandler.h"
#include "GermanTexts.h"
#include "IntegerText.h"
#include "Level.h"
#include "Look.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include <algorithm>

namespace {
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QString kStartDescription = QStringLiteral("Startbild");

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QStringList levelLabels() {
    QStringList labels;
    for (const Level& level : Level::all()) {
        labels << QString::fromUtf8(level.label.data(), static_cast<qsizetype>(level.label.size()));
    }
    return labels;
}

// The field must show every sum whole; all two-digit numbers cover them.
QStringList twoDigitSamples() {
    QStringList samples;
    for (int n = 10; n < 100; ++n) {
        samples << QString::number(n);
    }
    return samples;
}
} // namespace

TForm1::TForm1(std::unique_ptr<RandomSource> random)
    : random_(random ? std::move(random) : std::make_unique<ClockRandom>()), exercise_(*random_) {
    Look::Apply();
    GermanTexts::Install();
    setFont(Look::Font(Look::kSans, 11));
    resize(kClientSize);
    // The icon's resource sits in a static library: named here, it is linked in.
    Q_INIT_RESOURCE(fenster_icon);
    setWindowIcon(QIcon(QStringLiteral(":/fenster.png")));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(WindowPlacement::Fit(kLaidOut, screen->availableGeometry()));
    }
    createElements();
    GeneralErrorHandler::Guard([this] { FormCreate(); });
}

void TForm1::createElements() {
    const QFont heading = Look::Font(Look::kSans, 19);
    const QFont digits = Look::Font(Look::kDigits, 64, true);
    const auto digitsLabel = [&](QRect box, const QString& text) {
        auto* label = new TLabel(this, box, Qt::AlignCenter);
        label->setFont(digits);
        label->SetCaption(text);
        label->hide();
        return label;
    };

    Image1 = new TImage(this, 16, 48, kLargeBox.width(), kLargeBox.height());

    Label1 = new TLabel(this, {192, 304, 68, 24});
    Label1->setFont(heading);
    Label1->SetCaption(QStringLiteral("Richtige"));
    Label1->hide();

    Label2 = new TLabel(this, {80, 16, 56, 24});
    Label2->setFont(heading);
    Label2->hide();

    Lb3 = digitsLabel({128, 208, 91, 83}, {});
    Lb4 = digitsLabel({248, 208, 32, 83}, QStringLiteral("+"));
    Lb5 = digitsLabel({320, 208, 91, 83}, {});
    Lb6 = digitsLabel({432, 200, 32, 83}, QStringLiteral("="));

    Label3 = new TLabel(this, {40, 384, 318, 13});
    Label3->SetCaption(QStringLiteral("„Erst bis zur 10 – dann den Rest.“"));

    Edit1 = new TEdit(this, {504, 208, 49, 60});
    Edit1->setFont(Look::Font(Look::kDigits, 40, true));
    Edit1->SetBackground(kYellow);
    // Black from the start: on a dark desktop the system's text colour
    // would be light, and unreadable on the yellow field.
    Edit1->SetFontColor(kBlack);
    // One or two digits sit in the middle of the box, where the eye expects the answer.
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->FitText(twoDigitSamples());
    Edit1->OnKeyPress = [this](QChar key) {
        GeneralErrorHandler::Guard([this, key] { Edit1KeyPress(key); });
    };
    Edit1->hide();

    const QFont buttons = Look::Font(Look::kSans, 13, true);
    BtStart = new TButton(this, {48, 312, 75, 25}, QStringLiteral("Start"));
    BtStart->setFont(buttons);
    connect(BtStart, &QPushButton::clicked, this,
            [this] { GeneralErrorHandler::Guard([this] { BtStartClick(); }); });

    BtStop = new TButton(this, {296, 312, 75, 25}, QStringLiteral("Stop"));
    BtStop->setFont(buttons);
    connect(BtStop, &QPushButton::clicked, this,
            [this] { GeneralErrorHandler::Guard([this] { BtStopClick(); }); });
    BtStop->hide();

    Edit2 = new TEdit(this, {192, 328, 33, 24});
    Edit2->setFont(Look::Font(Look::kSans, 13));
    Edit2->setReadOnly(true);
    // Tab still reaches the count as laid out, but a click or tap on it
    // must not take the keyboard from the answer field.
    Edit2->setFocusPolicy(Qt::TabFocus);
    Edit2->hide();

    RadioGroup1 = new TRadioGroup(this, {480, 24, 105, 169}, QStringLiteral("Ausgangsmenge"),
                                  levelLabels(), Level::kDefaultIndex);

    setTabOrder(Edit1, BtStart);
    setTabOrder(BtStart, BtStop);
    setTabOrder(BtStop, Edit2);
    for (int i = 0; i < RadioGroup1->Count(); ++i) {
        setTabOrder(i == 0 ? static_cast<QWidget*>(Edit2) : RadioGroup1->Item(i - 1),
                    RadioGroup1->Item(i));
    }
    nameElements();
    BtStart->setFocus();
}

void TForm1::nameElements() {
    const std::pair<QWidget*, const char*> names[] = {{Image1, "Image1"},
                                                      {Label1, "Label1"},
                                                      {Label2, "Label2"},
                                                      {Lb3, "Lb3"},
                                                      {Lb4, "Lb4"},
                                                      {Lb5, "Lb5"},
                                                      {Lb6, "Lb6"},
                                                      {Label3, "Label3"},
                                                      {Edit1, "Edit1"},
                                                      {BtStart, "BtStart"},
                                                      {BtStop, "BtStop"},
                                                      {Edit2, "Edit2"},
                                                      {RadioGroup1, "RadioGroup1"}};
    for (const auto& [element, name] : names) {
        element->setObjectName(QLatin1String(name));
    }
    // What a screen reader says; the buttons, labels and the level choice
    // are named by their own captions.
    Image1->setAccessibleName(QStringLiteral("Bild"));
    Edit1->setAccessibleName(QStringLiteral("Antwort"));
    Edit2->setAccessibleName(QStringLiteral("Richtige"));
}

void TForm1::FormCreate() {
    setWindowTitle(QStringLiteral(" Addition 10-er Übergang : Auswahl"));
    Label2->SetCaption(QStringLiteral("Wie viele innen, wie viele außen?"));
    bild_dateien = PicturePaths::quantityPictures();
    showPicture(PicturePaths::startPicture(), kStartDescription);
    exercise_.resetCount();
}

void TForm1::Edit1KeyPress(QChar key) {
    if (key == QChar('\r')) {
        Eingabe_zahl();
    }
}

void TForm1::BtStartClick() {
    RadioGroup1->hide();
    random_->reseed();
    showTaskScreen();
    askNewTask();
    Edit2->setText(fromUtf8(IntegerText::format(exercise_.richtige())));
}

void TForm1::BtStopClick() {
    showStartScreen();
    exercise_.resetCount();
}

void TForm1::get_bild_nr() {
    exercise_.drawTask(RadioGroup1->ItemIndex());
}

void TForm1::Zahlen_Anzeigen() {
    const int shown = exercise_.bild_nr();
    showPicture(bild_dateien.at(static_cast<std::size_t>(shown)),
                QStringLiteral("%1 Plättchen im Zehnerfeld").arg(shown));
    const QString first = fromUtf8(IntegerText::format(exercise_.summand_1()));
    const QString second = fromUtf8(IntegerText::format(exercise_.summand_2()));
    Lb3->SetCaption(first);
    Lb5->SetCaption(second);
    // The large digits read as one sentence where the answer is typed.
    Edit1->setAccessibleDescription(QStringLiteral("%1 plus %2 gleich").arg(first, second));
}

void TForm1::Eingabe_zahl() {
    const Verdict verdict = exercise_.judge(Edit1->text().toStdString());
    if (verdict.kind != Verdict::Kind::Wrong) {
        Edit2->setText(fromUtf8(IntegerText::format(verdict.count)));
    }
    switch (verdict.kind) {
    case Verdict::Kind::Wrong:
        Edit1->clear();
        Edit1->SetFontColor(kRed);
        return;
    case Verdict::Kind::NextTask:
        showTaskScreen();
        askNewTask();
        Edit1->SetFontColor(kBlack);
        return;
    case Verdict::Kind::StageEnd:
        showRewardScreen(verdict);
        return;
    case Verdict::Kind::SeriesEnd:
        showFinalScreen(verdict);
        return;
    }
}

void TForm1::showStartScreen() {
    setBox(kLargeBox);
    showPicture(PicturePaths::startPicture(), kStartDescription);
    BtStart->setText(QStringLiteral("Start"));
    // The question line stays from the series; it is gone only at launch
    // and after the series end.
    showOnly({BtStart, RadioGroup1, Label2});
    // As at launch, Enter starts the next series.
    BtStart->setFocus();
    showFocusFrame();
}

void TForm1::showFocusFrame() {
    // Qt draws the focus frame only after the keyboard has moved the focus,
    // and a mouse click hides it again; on the start screen an adult should
    // always see that Enter presses "Start".
    setAttribute(Qt::WA_KeyboardFocusChange);
    update();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showFocusFrame();
}

void TForm1::showTaskScreen() {
    setBox(kSmallBox);
    showOnly({Label1, Label2, Lb3, Lb4, Lb5, Lb6, Edit2, BtStop, Edit1});
    Edit1->setFocus();
}

void TForm1::askNewTask() {
    get_bild_nr();
    Zahlen_Anzeigen();
    Edit1->setText(QStringLiteral("?"));
    Edit1->SelectAll();
}

void TForm1::showRewardScreen(const Verdict& verdict) {
    setBox(kLargeBox);
    showPicture(verdict.picture,
                QStringLiteral("Belohnung für %1 richtige Antworten").arg(verdict.count));
    BtStart->setText(QStringLiteral("Weiter"));
    showOnly({BtStart, BtStop, Label1, Label2, Edit2});
}

void TForm1::showFinalScreen(const Verdict& verdict) {
    setBox(kLargeBox);
    showPicture(verdict.picture,
                QStringLiteral("Pokal für %1 richtige Antworten").arg(verdict.count));
    BtStart->setText(QStringLiteral("Start"));
    showOnly({BtStart});
}

void TForm1::showOnly(std::initializer_list<QWidget*> shown) {
    const auto isShown = [&shown](const QWidget* element) {
        return std::find(shown.begin(), shown.end(), element) != shown.end();
    };
    // The window's own focus child, not the application's focus: without a
    // window manager the window is never active and hasFocus() is false,
    // yet keys still go to that child.
    if (focusWidget() == Edit1 && !isShown(Edit1)) {
        parkFocus();
    }
    // Image1 and Label3 stand on every screen; everything else is the screen's choice.
    for (QObject* child : children()) {
        auto* element = qobject_cast<QWidget*>(child);
        if (element != nullptr && element != Image1 && element != Label3) {
            element->setVisible(isShown(element));
        }
    }
}

void TForm1::setBox(QSize size) {
    Image1->SetSize(size.width(), size.height());
}

void TForm1::showPicture(const std::string& path, const QString& description) {
    // A picture that cannot be read is reported, and the screen goes on to
    // what it would show with the picture: the task, the count and the
    // buttons must never lag behind a missing file.
    try {
        Image1->LoadFromFile(fromUtf8(path));
        Image1->setAccessibleDescription(description);
    } catch (const std::exception& e) {
        Image1->Clear();
        Image1->setAccessibleDescription(QStringLiteral("Kein Bild"));
        GeneralErrorHandler::Report(QString::fromStdString(e.what()));
    }
}

void TForm1::parkFocus() {
    // When the focused field disappears Qt hands the focus on to the next
    // button, where the child's next Enter would press it and skip the
    // picture. The window itself keeps the focus instead; Tab reaches the
    // button.
    setFocus(Qt::OtherFocusReason);
}

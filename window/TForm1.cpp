#include "TForm1.h"

#include "ClockRandom.h"
#include "GeneralErrorHandler.h"
#include "IntegerText.h"
#include "Level.h"
#include "Look.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace {
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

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
    setFont(Look::Font(Look::kSans, 11));
    resize(kClientSize);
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
    BtStart->setFocus();
}

void TForm1::FormCreate() {
    setWindowTitle(QStringLiteral(" Addition 10-er Übergang : Auswahl"));
    Label2->SetCaption(QStringLiteral("Wie viele innen, wie viele außen?"));
    bild_dateien = PicturePaths::quantityPictures();
    showPicture(PicturePaths::startPicture());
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
    setBox(kSmallBox);
    Label1->show();
    Label2->show();
    showTaskElements(true);
    Edit2->show();
    BtStop->show();
    BtStart->hide();
    Edit1->show();
    Edit1->setFocus();
    get_bild_nr();
    Zahlen_Anzeigen();
    Edit1->setText(QStringLiteral("?"));
    Edit1->selectAll();
    Edit2->setText(fromUtf8(IntegerText::format(exercise_.richtige())));
}

void TForm1::BtStopClick() {
    setBox(kLargeBox);
    showPicture(PicturePaths::startPicture());
    BtStart->setText(QStringLiteral("Start"));
    BtStart->show();
    Label1->hide();
    showTaskElements(false);
    Edit2->hide();
    BtStop->hide();
    Edit1->hide();
    RadioGroup1->show();
    exercise_.resetCount();
    // Back to the start screen as at launch, where Enter starts a series.
    BtStart->setFocus();
}

void TForm1::get_bild_nr() {
    exercise_.drawTask(RadioGroup1->ItemIndex());
}

void TForm1::Zahlen_Anzeigen() {
    showPicture(bild_dateien.at(static_cast<std::size_t>(exercise_.bild_nr())));
    Lb3->SetCaption(fromUtf8(IntegerText::format(exercise_.summand_1())));
    Lb5->SetCaption(fromUtf8(IntegerText::format(exercise_.summand_2())));
}

void TForm1::Eingabe_zahl() {
    const Verdict verdict = exercise_.judge(Edit1->text().toStdString());
    if (verdict.kind == Verdict::Kind::Wrong) {
        Edit1->clear();
        Edit1->SetFontColor(kRed);
        return;
    }
    Edit2->setText(fromUtf8(IntegerText::format(verdict.count)));
    switch (verdict.kind) {
    case Verdict::Kind::StageEnd:
        setBox(kLargeBox);
        showPicture(verdict.picture);
        parkFocus();
        Edit1->hide();
        BtStart->setText(QStringLiteral("Weiter"));
        BtStart->show();
        showTaskElements(false);
        break;
    case Verdict::Kind::SeriesEnd:
        setBox(kLargeBox);
        showPicture(verdict.picture);
        BtStart->setText(QStringLiteral("Start"));
        BtStart->show();
        parkFocus();
        for (QWidget* element : {static_cast<QWidget*>(BtStop), static_cast<QWidget*>(Label1),
                                 static_cast<QWidget*>(Label2), static_cast<QWidget*>(Edit1),
                                 static_cast<QWidget*>(Edit2)}) {
            element->hide();
        }
        showTaskElements(false);
        break;
    default:
        setBox(kSmallBox);
        get_bild_nr();
        Zahlen_Anzeigen();
        Edit1->SetFontColor(kBlack);
        Edit1->setFocus();
        Edit1->setText(QStringLiteral("?"));
        Edit1->selectAll();
        break;
    }
}

void TForm1::setBox(QSize size) {
    Image1->SetSize(size.width(), size.height());
}

void TForm1::showPicture(const std::string& path) {
    // A picture that cannot be read is reported, and the screen goes on to
    // what it would show with the picture: the task, the count and the
    // buttons must never lag behind a missing file.
    try {
        Image1->LoadFromFile(fromUtf8(path));
    } catch (const std::exception& e) {
        Image1->Clear();
        GeneralErrorHandler::Report(QString::fromStdString(e.what()));
    }
}

void TForm1::showTaskElements(bool visible) {
    for (TLabel* label : {Lb3, Lb4, Lb5, Lb6}) {
        label->setVisible(visible);
    }
}

void TForm1::parkFocus() {
    // When the focused field disappears Qt hands the focus on to the next
    // button, where the child's next Enter would press it and skip the
    // picture. The window itself keeps the focus instead; Tab reaches the
    // button.
    setFocus(Qt::OtherFocusReason);
}

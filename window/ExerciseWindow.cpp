// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExerciseWindow.h"

#include "AnswerField.h"
#include "ClockRandom.h"
#include "ConversionError.h"
#include "EnterButton.h"
#include "GeneralErrorHandler.h"
#include "GrowingLabel.h"
#include "IntegerText.h"
#include "Level.h"
#include "Look.h"
#include "NumberPad.h"
#include "PictureBox.h"
#include "PictureError.h"
#include "RadioGroupBox.h"
#include "Screen.h"
#include "ScreenReader.h"
#include "SpeakButton.h"
#include "Spoken.h"
#include "TouchWatch.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace {
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QString kStartDescription = QStringLiteral("Startbild");
// What the answer field holds until the child types.
const QString kNoAnswerYet = QStringLiteral("?");
const QString kNoVoiceNotice =
    QStringLiteral("Vorlesen ist eingeschaltet, aber auf diesem Gerät spricht keine deutsche "
                   "Stimme. Das Programm bleibt still.");

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QString numberText(int number) {
    return fromUtf8(IntegerText::format(number));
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

// No exception may reach Qt's event loop: each handler hands its failure to
// the general error handler, which shows it and lets the child go on.
template <typename Handler> auto guarded(Handler handler) {
    return [handler] { GeneralErrorHandler::guard(handler); };
}
} // namespace

ExerciseWindow::ExerciseWindow(std::unique_ptr<RandomSource> random, PadChoice pad)
    : random_(random ? std::move(random) : std::make_unique<ClockRandom>()), exercise_(*random_) {
    setObjectName(QStringLiteral("Form1"));
    setFont(Look::font(Look::kSans, 11));
    resize(kClientSize);
    // Made smaller, the window would hide the task or the level choice.
    setMinimumSize(kClientSize);
    // The icon's resource sits in a static library: named here, it is linked in.
    Q_INIT_RESOURCE(window_icon);
    setWindowIcon(QIcon(QStringLiteral(":/window.png")));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(WindowPlacement::fit(kLaidOut, screen->availableGeometry()));
    }
    createElements();
    GeneralErrorHandler::guard([this] { prepareLaunch(); });
    if (pad == PadChoice::Always || (pad == PadChoice::Auto && TouchWatch::touchScreenPresent())) {
        enterTouchMode();
    } else if (pad == PadChoice::Auto) {
        touchWatch_ = new TouchWatch(this);
        connect(touchWatch_, &TouchWatch::touched, this, guarded([this] { enterTouchMode(); }));
    }
}

void ExerciseWindow::createElements() {
    const QFont heading = Look::font(Look::kSans, 19);
    const QFont digits = Look::font(Look::kDigits, 64, true);
    const auto digitsLabel = [&](QRect box, const QString& text) {
        auto* label = new GrowingLabel(this, box, Qt::AlignCenter);
        label->setFont(digits);
        label->setCaption(text);
        label->hide();
        return label;
    };

    picture_ = new PictureBox(this, laidOut("Image1"));
    Screen::whenFilesArrive(*picture_, [box = picture_] { box->lookAgain(); });

    countCaption_ = new GrowingLabel(this, laidOut("Label1"));
    countCaption_->setFont(heading);
    countCaption_->setCaption(QStringLiteral("Richtige"));
    countCaption_->hide();

    question_ = new GrowingLabel(this, laidOut("Label2"));
    question_->setFont(heading);
    question_->hide();

    firstAddend_ = digitsLabel(laidOut("Lb3"), {});
    plusSign_ = digitsLabel(laidOut("Lb4"), QStringLiteral("+"));
    secondAddend_ = digitsLabel(laidOut("Lb5"), {});
    equalsSign_ = digitsLabel(laidOut("Lb6"), QStringLiteral("="));

    motto_ = new GrowingLabel(this, laidOut("Label3"));
    motto_->setCaption(QStringLiteral("„Erst bis zur 10 – dann den Rest.“"));

    answerField_ = new AnswerField(this, laidOut("Edit1"));
    answerField_->setFont(Look::font(Look::kDigits, 40, true));
    answerField_->setBackgroundColor(kYellow);
    // Black from the start: on a dark desktop the system's text colour
    // would be light, and unreadable on the yellow field.
    answerField_->setTextColor(kBlack);
    // One or two digits sit in the middle of the box, where the eye expects the answer.
    answerField_->setAlignment(Qt::AlignCenter);
    answerField_->fitText(twoDigitSamples());
    connect(answerField_, &AnswerField::submitted, this, guarded([this] { checkAnswer(); }));
    answerField_->hide();

    const QFont buttons = Look::font(Look::kSans, 13, true);
    startButton_ = new EnterButton(this, laidOut("BtStart"), QStringLiteral("Start"));
    startButton_->setFont(buttons);
    connect(startButton_, &QPushButton::clicked, this, guarded([this] { startClicked(); }));

    stopButton_ = new EnterButton(this, laidOut("BtStop"), QStringLiteral("Stop"));
    stopButton_->setFont(buttons);
    connect(stopButton_, &QPushButton::clicked, this, guarded([this] { stopClicked(); }));
    stopButton_->hide();

    countField_ = new QLineEdit(this);
    countField_->setGeometry(laidOut("Edit2"));
    countField_->setFont(Look::font(Look::kSans, 13));
    countField_->setReadOnly(true);
    // Tab still reaches the count as laid out, but a click or tap on it
    // must not take the keyboard from the answer field.
    countField_->setFocusPolicy(Qt::TabFocus);
    countField_->hide();

    levelChoice_ = new RadioGroupBox(this, laidOut("RadioGroup1"), QStringLiteral("Ausgangsmenge"),
                                     levelLabels(), Level::kDefaultIndex);

    setTabOrder(answerField_, startButton_);
    setTabOrder(startButton_, stopButton_);
    setTabOrder(stopButton_, countField_);
    for (int i = 0; i < levelChoice_->count(); ++i) {
        setTabOrder(i == 0 ? static_cast<QWidget*>(countField_) : levelChoice_->item(i - 1),
                    levelChoice_->item(i));
    }
    nameElements();
    startButton_->setFocus();
}

void ExerciseWindow::nameElements() {
    const std::pair<QWidget*, const char*> names[] = {
        {picture_, "Image1"},         {countCaption_, "Label1"}, {question_, "Label2"},
        {firstAddend_, "Lb3"},        {plusSign_, "Lb4"},        {secondAddend_, "Lb5"},
        {equalsSign_, "Lb6"},         {motto_, "Label3"},        {answerField_, "Edit1"},
        {startButton_, "BtStart"},    {stopButton_, "BtStop"},   {countField_, "Edit2"},
        {levelChoice_, "RadioGroup1"}};
    for (const auto& [element, name] : names) {
        element->setObjectName(QLatin1String(name));
    }
    // What a screen reader says; the buttons, labels and the level choice
    // are named by their own captions.
    picture_->setAccessibleName(QStringLiteral("Bild"));
    answerField_->setAccessibleName(QStringLiteral("Antwort"));
    countField_->setAccessibleName(QStringLiteral("Richtige"));
}

void ExerciseWindow::prepareLaunch() {
    setWindowTitle(QStringLiteral(" Addition 10-er Übergang : Auswahl"));
    question_->setCaption(QStringLiteral("Wie viele innen, wie viele außen?"));
    quantityPictures_ = PicturePaths::quantityPictures();
    showPicture(PicturePaths::startPicture(), kStartDescription);
    exercise_.resetCount();
}

void ExerciseWindow::startClicked() {
    levelChoice_->hide();
    random_->reseed();
    showTaskScreen();
    askNewTask();
    countField_->setText(numberText(exercise_.correctCount()));
    ScreenReader::announce(this, answerField_->accessibleDescription());
    say([this] {
        return question_->text().toStdString() + " " +
               Spoken::task(exercise_.firstAddend(), exercise_.secondAddend());
    });
}

ExerciseWindow::~ExerciseWindow() {
    // The handler outlives the window; it must not call into a window gone,
    // also after the voice turned out to be missing.
    if (speakButton_ != nullptr || voiceNotice_ != nullptr) {
        GeneralErrorHandler::whenReported(nullptr);
    }
}

void ExerciseWindow::readAloud(Voice voice) {
    voice_ = std::move(voice);
    if (speakButton_ == nullptr) {
        speakButton_ = new SpeakButton(this, laidOut("SpeakButton"));
        speakButton_->setObjectName(QStringLiteral("SpeakButton"));
        speakButton_->setVisible(!answerField_->isHidden());
        connect(speakButton_, &QPushButton::clicked, this, guarded([this] {
                    say([this] {
                        return Spoken::task(exercise_.firstAddend(), exercise_.secondAddend());
                    });
                }));
    }
    // The box's own text stays as it is; the child hears what to do. A
    // failure the child cannot act on is not said.
    GeneralErrorHandler::whenReported([this](const std::exception* error) {
        if (const auto* notANumber = dynamic_cast<const ConversionError*>(error)) {
            const std::string& typed = notANumber->typed();
            const bool nothingTyped =
                typed.empty() || QString::fromStdString(typed) == kNoAnswerYet;
            say([nothingTyped] {
                return nothingTyped ? Spoken::noNumberYet() : Spoken::onlyDigits();
            });
        } else if (dynamic_cast<const PictureError*>(error) != nullptr) {
            say(Spoken::pictureMissing);
        }
    });
}

void ExerciseWindow::voiceMissing() {
    voice_ = nullptr;
    if (speakButton_ != nullptr) {
        speakButton_->hide();
        std::exchange(speakButton_, nullptr)->deleteLater();
    }
    if (voiceNotice_ != nullptr) {
        return;
    }
    // For the adult who set speech on: said once, on the start screen,
    // beside Start; the child goes on as usual.
    voiceNotice_ = new QLabel(this);
    voiceNotice_->setObjectName(QStringLiteral("VoiceNotice"));
    voiceNotice_->setGeometry(laidOut("VoiceNotice"));
    voiceNotice_->setWordWrap(true);
    voiceNotice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    voiceNotice_->setText(kNoVoiceNotice);
    voiceNotice_->setVisible(!levelChoice_->isHidden());
    noticeShown_ = !voiceNotice_->isHidden();
}

void ExerciseWindow::stopClicked() {
    showStartScreen();
    exercise_.resetCount();
}

void ExerciseWindow::drawTask() {
    exercise_.drawTask(levelChoice_->checkedIndex());
}

void ExerciseWindow::showTask() {
    const int quantity = exercise_.firstAddend();
    showPicture(quantityPictures_.at(static_cast<std::size_t>(quantity)),
                QStringLiteral("%1 Plättchen im Zehnerfeld").arg(quantity));
    const QString first = numberText(exercise_.firstAddend());
    const QString second = numberText(exercise_.secondAddend());
    firstAddend_->setCaption(first);
    secondAddend_->setCaption(second);
    // The large digits read as one sentence where the answer is typed.
    answerField_->setAccessibleDescription(
        ScreenReader::task(exercise_.firstAddend(), exercise_.secondAddend()));
}

void ExerciseWindow::checkAnswer() {
    const Verdict verdict = exercise_.judge(answerField_->text().toStdString());
    if (verdict.kind != Verdict::Kind::Wrong) {
        countField_->setText(numberText(verdict.count));
    }
    // What a screen reader says after a right answer: what comes next.
    QString next;
    switch (verdict.kind) {
    case Verdict::Kind::Wrong:
        answerField_->clear();
        answerField_->setTextColor(kRed);
        if (splitDrawing_) {
            showSplit();
        }
        say([this] {
            return Spoken::tryAgain() +
                   (splitDrawing_ ? " " + Spoken::split(Split::of(exercise_.firstAddend(),
                                                                  exercise_.secondAddend()))
                                  : std::string());
        });
        ScreenReader::announce(this,
                               ScreenReader::afterWrong(answerField_->accessibleDescription()));
        return;
    case Verdict::Kind::NextTask:
        showTaskScreen();
        askNewTask();
        answerField_->setTextColor(kBlack);
        next = answerField_->accessibleDescription();
        say([this, &verdict] {
            return Spoken::praise(verdict.count) + " " +
                   Spoken::task(exercise_.firstAddend(), exercise_.secondAddend());
        });
        break;
    case Verdict::Kind::StageEnd:
        showRewardScreen(verdict);
        next = ScreenReader::rewardPicture(verdict.count);
        say([&verdict] { return Spoken::reward(verdict.count); });
        break;
    case Verdict::Kind::SeriesEnd:
        showFinalScreen(verdict);
        next = ScreenReader::finalPicture(verdict.count);
        say([&verdict] { return Spoken::seriesEnd(verdict.count); });
        break;
    }
    ScreenReader::announce(this, ScreenReader::afterRight(verdict.count, next));
}

void ExerciseWindow::showStartScreen() {
    setBox(BoxSizes::kLarge);
    showPicture(PicturePaths::startPicture(), kStartDescription);
    startButton_->setText(QStringLiteral("Start"));
    // The question line stays from the series; it is gone only at launch
    // and after the series end.
    showOnly({startButton_, levelChoice_, question_});
    if (voiceNotice_ != nullptr && !noticeShown_) {
        voiceNotice_->show();
        noticeShown_ = true;
    }
    // As at launch, Enter starts the next series.
    startButton_->setFocus();
    showFocusFrame();
}

void ExerciseWindow::showFocusFrame() {
    // Qt draws the focus frame only after the keyboard has moved the focus,
    // and a mouse click hides it again; on the start screen an adult should
    // always see that Enter presses "Start", even in a window that no window
    // manager ever activates.
    setAttribute(Qt::WA_KeyboardFocusChange);
    update();
}

void ExerciseWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showFocusFrame();
}

void ExerciseWindow::showTaskScreen() {
    setBox(BoxSizes::kSmall);
    showOnly({countCaption_, question_, firstAddend_, plusSign_, secondAddend_, equalsSign_,
              countField_, stopButton_, answerField_});
    answerField_->setFocus();
}

void ExerciseWindow::askNewTask() {
    drawTask();
    showTask();
    answerField_->setText(kNoAnswerYet);
    answerField_->selectAllUntilEdited();
}

void ExerciseWindow::showRewardScreen(const Verdict& verdict) {
    setBox(BoxSizes::kLarge);
    showPicture(verdict.picture, ScreenReader::rewardPicture(verdict.count));
    startButton_->setText(QStringLiteral("Weiter"));
    showOnly({startButton_, stopButton_, countCaption_, question_, countField_});
}

void ExerciseWindow::showFinalScreen(const Verdict& verdict) {
    setBox(BoxSizes::kLarge);
    showPicture(verdict.picture, ScreenReader::finalPicture(verdict.count));
    startButton_->setText(QStringLiteral("Start"));
    showOnly({startButton_});
}

void ExerciseWindow::showOnly(std::initializer_list<QWidget*> shown) {
    const auto isShown = [&shown](const QWidget* element) {
        return std::find(shown.begin(), shown.end(), element) != shown.end();
    };
    // The window's own focus child, not the application's focus: without a
    // window manager the window is never active and hasFocus() is false,
    // yet keys still go to that child.
    if (focusWidget() == answerField_ && !isShown(answerField_)) {
        parkFocus();
    }
    // The picture and the motto stand on every screen; everything else is
    // the screen's choice, and the pad goes with the answer field.
    for (QObject* child : children()) {
        auto* element = qobject_cast<QWidget*>(child);
        if (element != nullptr && element != picture_ && element != motto_) {
            const bool withAnswer = element == pad_ || element == speakButton_;
            element->setVisible(withAnswer ? isShown(answerField_) : isShown(element));
        }
    }
}

void ExerciseWindow::enterTouchMode() {
    if (pad_ != nullptr) {
        return;
    }
    // Called from inside the watch's own filter: it goes once that returns.
    if (touchWatch_ != nullptr) {
        std::exchange(touchWatch_, nullptr)->deleteLater();
    }
    // Start, Weiter and Stop grow downwards, where nothing stands below them
    // on any screen; their places and widths stay as laid out.
    for (EnterButton* button : {startButton_, stopButton_}) {
        button->resize(button->width(), std::max(button->height(), Look::kTouchTarget));
    }
    GeneralErrorHandler::setTouchTargets(true);
    // The pad stands in for the system's on-screen keyboard.
    answerField_->setOnScreenKeyboard(false);
    // Made only here: a desktop without a touch screen starts without it.
    const int key = padKeySize();
    pad_ = new NumberPad(this, kPadPlace, answerField_, key);
    pad_->setObjectName(QStringLiteral("NumberPad"));
    const QSize withPad(kTouchClientSize.width() - NumberPad::sizeFor(NumberPad::kKey).width() +
                            NumberPad::sizeFor(key).width(),
                        kTouchClientSize.height());
    const QRect outer(frameGeometry().topLeft(), withPad + frameSize());
    setMinimumSize(withPad);
    resize(withPad);
    if (const QScreen* shownOn = screen()) {
        move(WindowPlacement::fit(outer, shownOn->availableGeometry()));
    }
    pad_->setVisible(!answerField_->isHidden());
}

QSize ExerciseWindow::frameSize() const {
    // A window not yet shown has no frame the program can know of; the
    // window manager's is taken as large as the laid-out one until then.
    return (frameGeometry().size() - size()).expandedTo(kLaidOut.size() - kClientSize);
}

int ExerciseWindow::padKeySize() const {
    const QScreen* shownOn = screen();
    if (shownOn == nullptr || !Screen::windowMustFitScreen()) {
        return NumberPad::kKey;
    }
    // On a narrow screen (800 pixels) the pad's keys are made smaller, never
    // below a fingertip, until the window with its frame fits: a key cut off
    // at the screen's edge is one a child cannot tap.
    const int room = shownOn->availableGeometry().width() - frameSize().width() -
                     (kTouchClientSize.width() - NumberPad::sizeFor(NumberPad::kKey).width());
    return std::clamp((room - 2 * NumberPad::kGap) / 3, Look::kTouchTarget, NumberPad::kKey);
}

void ExerciseWindow::setBox(BoxSizes::Size size) {
    // The top-left corner stays where it is laid out.
    picture_->resize(size.width, size.height);
}

void ExerciseWindow::showPicture(const std::string& path, const QString& description) {
    // A picture that cannot be read is reported, and the screen goes on to
    // what it would show with the picture: the task, the count and the
    // buttons must never lag behind a missing file.
    try {
        picture_->load(fromUtf8(path));
        picture_->setAccessibleDescription(description);
    } catch (const std::exception& e) {
        picture_->clear();
        picture_->setAccessibleDescription(QStringLiteral("Kein Bild"));
        GeneralErrorHandler::report(e);
    }
}

void ExerciseWindow::showSplit() {
    const Split split = Split::of(exercise_.firstAddend(), exercise_.secondAddend());
    picture_->showDrawn([split, draw = splitDrawing_](qreal ratio) { return draw(split, ratio); });
    picture_->setAccessibleDescription(QString::fromStdString(split.inWords()));
}

void ExerciseWindow::parkFocus() {
    // When the focused field disappears Qt hands the focus on to the next
    // button, where the child's next Enter would press it and skip the
    // picture. The window itself keeps the focus instead; Tab reaches the
    // button.
    setFocus(Qt::OtherFocusReason);
}

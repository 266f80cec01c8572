// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoxSizes.h"
#include "Exercise.h"
#include "LaidOut.h"
#include "PadChoice.h"
#include "PicturePaths.h"
#include "RandomSource.h"
#include "Split.h"

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>

class AnswerField;
class EnterButton;
class GrowingLabel;
class NumberPad;
class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroupBox;
class TouchWatch;

// The program's one window: the level choice, the task in large digits, the
// yellow answer field, the count and the Start/Weiter and Stop buttons.
// Each element carries the object name of its place in the layout (Image1,
// Edit1, BtStart, …), by which the layout and its tests trace it; screen
// readers know it by its role and accessible name.
class ExerciseWindow : public QWidget {
    Q_OBJECT

public:
    // The outer size and place of the window as laid out.
    static constexpr QRect kLaidOut = laidOut("Form1");
    static constexpr QSize kClientSize = laidOut("client").size();
    // At a touch screen the number pad stands to the right of the laid-out
    // window, which keeps everything where it is laid out; with keys of
    // full size the window is this large.
    static constexpr QPoint kPadPlace = laidOut("NumberPad").topLeft();
    static constexpr QSize kTouchClientSize = laidOut("clientWithPad").size();

    explicit ExerciseWindow(std::unique_ptr<RandomSource> random = nullptr,
                            PadChoice pad = PadChoice::Auto);
    ~ExerciseWindow() override;

    const Exercise& exercise() const { return exercise_; }

    // Draws the split of a task over ten at a device pixel ratio.
    using SplitDrawing = std::function<QImage(const Split&, qreal ratio)>;
    // A teacher's choice, off unless asked for: after a wrong answer the
    // picture box shows the way over ten for this task, first up to ten,
    // then the rest, drawn by `draw` (the painter's, which the start hands
    // in), until the right answer brings the next task. Nothing: off.
    void showSplitAfterMistakes(SplitDrawing draw) { splitDrawing_ = std::move(draw); }

    // Says a text aloud, ending what it said before; returns at once.
    using Voice = std::function<void(const QString&)>;
    // A teacher's choice, off unless asked for: the question, each task, a
    // word after each answer, the rewards, the end and the boxes' messages
    // said aloud by `voice`, in words a child understands. Nothing: silent.
    void readAloud(Voice voice);
    // The machine has no German voice: the speaker goes, and the start
    // screen says so once.
    void voiceMissing();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createElements();
    void nameElements();
    // The window's set-up at creation: title, question, picture table and
    // start picture.
    void prepareLaunch();
    // The handlers of the buttons and the answer field.
    void startClicked();
    void stopClicked();
    void checkAnswer();

    // The steps of a task: draw it for the chosen level, then show its
    // picture and addends.
    void drawTask();
    void showTask();

    // The screens of a series: each sets the box and its picture and shows
    // exactly its own elements (the picture and the motto stand on every screen).
    void showStartScreen();
    void showTaskScreen();
    void showRewardScreen(const Verdict& verdict);
    void showFinalScreen(const Verdict& verdict);
    void showOnly(std::initializer_list<QWidget*> shown);
    // A new task on the task screen, with "?" selected in the answer field.
    void askNewTask();

    void setBox(BoxSizes::Size size);
    void showPicture(const std::string& path, const QString& description);
    void showSplit();
    // The words are made only when speech is on: the answer's way stays as
    // short as without it.
    template <typename Words> void say(Words words) const {
        if (voice_) {
            voice_(QString::fromStdString(words()));
        }
    }
    void parkFocus();
    void showFocusFrame();
    // Everything a child taps grows to a fingertip's size, and the number
    // pad comes with the answer field. Once on, for the rest of the run.
    void enterTouchMode();
    // The pad's keys as large as the screen leaves room for.
    int padKeySize() const;
    // What the window's frame adds to its size, at least as laid out.
    QSize frameSize() const;

    PictureBox* picture_;        // Image1
    GrowingLabel* countCaption_; // Label1
    GrowingLabel* question_;     // Label2
    GrowingLabel* firstAddend_;  // Lb3
    GrowingLabel* plusSign_;     // Lb4
    GrowingLabel* secondAddend_; // Lb5
    GrowingLabel* equalsSign_;   // Lb6
    GrowingLabel* motto_;        // Label3
    AnswerField* answerField_;   // Edit1
    EnterButton* startButton_;   // BtStart
    EnterButton* stopButton_;    // BtStop
    QLineEdit* countField_;      // Edit2
    RadioGroupBox* levelChoice_; // RadioGroup1
    // Made with touch mode, and only then.
    NumberPad* pad_ = nullptr;
    TouchWatch* touchWatch_ = nullptr;

    PicturePaths::QuantityTable quantityPictures_;
    std::unique_ptr<RandomSource> random_;
    Exercise exercise_;
    SplitDrawing splitDrawing_;
    Voice voice_;
    QPushButton* speakButton_ = nullptr;
    QLabel* voiceNotice_ = nullptr;
    bool noticeShown_ = false;
};

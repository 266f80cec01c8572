// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Exercise.h"
#include "PicturePaths.h"
#include "RandomSource.h"
#include "TButton.h"
#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TRadioGroup.h"

#include <QWidget>

#include <initializer_list>
#include <memory>

// The program's one window: the level choice, the task in large digits, the
// yellow answer field, the count and the Start/Weiter and Stop buttons.
class TForm1 : public QWidget {
public:
    // The outer size and place of the window as laid out.
    static constexpr QRect kLaidOut{955, 356, 603, 440};
    static constexpr QSize kClientSize{595, 413};
    static constexpr QSize kLargeBox{400, 220};
    static constexpr QSize kSmallBox{300, 145};

    explicit TForm1(std::unique_ptr<RandomSource> random = nullptr);

    // Event handlers.
    void FormCreate();
    void Edit1KeyPress(QChar key);
    void BtStartClick();
    void BtStopClick();

    // Steps of the exercise.
    void get_bild_nr();
    void Zahlen_Anzeigen();
    void Eingabe_zahl();

    const Exercise& State() const { return exercise_; }

    TImage* Image1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Lb3;
    TLabel* Lb4;
    TLabel* Lb5;
    TLabel* Lb6;
    TLabel* Label3;
    TEdit* Edit1;
    TButton* BtStart;
    TButton* BtStop;
    TEdit* Edit2;
    TRadioGroup* RadioGroup1;

    PicturePaths::QuantityTable bild_dateien;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createElements();
    void nameElements();

    // The screens of a series: each sets the box and its picture and shows
    // exactly its own elements (Image1 and Label3 stand on every screen).
    void showStartScreen();
    void showTaskScreen();
    void showRewardScreen(const Verdict& verdict);
    void showFinalScreen(const Verdict& verdict);
    void showOnly(std::initializer_list<QWidget*> shown);
    // A new task on the task screen, with "?" selected in the answer field.
    void askNewTask();

    void setBox(QSize size);
    void showPicture(const std::string& path, const QString& description);
    void parkFocus();
    void showFocusFrame();

    std::unique_ptr<RandomSource> random_;
    Exercise exercise_;
};

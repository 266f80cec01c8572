// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnswerField.h"
#include "PictureBox.h"
#include "RadioGroupBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The window's elements, found by the object names the layout gives them,
// as a reader of the layout knows them.
struct WindowElements {
    explicit WindowElements(QWidget& window);

    PictureBox* picture;        // Image1
    QLabel* countCaption;       // Label1
    QLabel* question;           // Label2
    QLabel* firstAddend;        // Lb3
    QLabel* plusSign;           // Lb4
    QLabel* secondAddend;       // Lb5
    QLabel* equalsSign;         // Lb6
    QLabel* motto;              // Label3
    AnswerField* answerField;   // Edit1
    QPushButton* startButton;   // BtStart
    QPushButton* stopButton;    // BtStop
    QLineEdit* countField;      // Edit2
    RadioGroupBox* levelChoice; // RadioGroup1
};

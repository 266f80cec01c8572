// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowElements.h"

namespace {
// Looks up the window's child widgets once, by object name and type, and keeps them as plain
// pointers for the tests. A missing name or a different widget type ends the run through qFatal,
// so a constructed WindowElements holds no null pointer.
template <typename Element> Element* named(QWidget& window, const char* name) {
    auto* element = window.findChild<Element*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (element == nullptr) {
        qFatal("the window has no element %s of the expected kind", name);
    }
    return element;
}
} // namespace

// The pointers are borrowed: they dangle once the window is destroyed, so the window must outlive
// this object.
WindowElements::WindowElements(QWidget& window)
    : picture(named<PictureBox>(window, "Image1")), countCaption(named<QLabel>(window, "Label1")),
      question(named<QLabel>(window, "Label2")), firstAddend(named<QLabel>(window, "Lb3")),
      plusSign(named<QLabel>(window, "Lb4")), secondAddend(named<QLabel>(window, "Lb5")),
      equalsSign(named<QLabel>(window, "Lb6")), motto(named<QLabel>(window, "Label3")),
      answerField(named<AnswerField>(window, "Edit1")),
      startButton(named<QPushButton>(window, "BtStart")),
      stopButton(named<QPushButton>(window, "BtStop")),
      countField(named<QLineEdit>(window, "Edit2")),
      levelChoice(named<RadioGroupBox>(window, "RadioGroup1")) {}

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>

class QObject;
class QWidget;

// What the program asks of the screen it is shown on beyond what Qt gives
// alike on every platform: how its window is shown and fitted, whether a
// finger may touch it, and files that come to it later. A desktop (desktop/,
// for Linux and Windows alike) and a web page (wasm/) each bring their side.
namespace Screen {

// Shows the program's one window as the platform presents a program: on a
// desktop as a window of its own; in a web page without a frame at the top
// left of the page's screen, which the page keeps at the window's size.
void showWindow(QWidget& window);

// Whether the device has a touch screen, where the system knows it better
// than Qt's list of input devices (in a web page Qt always lists one);
// nothing where that list is right.
std::optional<bool> touchScreenPresent();

// Whether the window must fit the screen it stands on, as on a desktop;
// a web page scales the window down to fit instead.
bool windowMustFitScreen();

// Has `arrived` called in `receiver`'s event loop, for as long as
// `receiver` lives, whenever files the program reads arrive after it
// started: a web page fetches the sharper pictures a screen needs when the
// screen's ratio changes. Never where every file is there from the start.
void whenFilesArrive(QObject& receiver, std::function<void()> arrived);

} // namespace Screen

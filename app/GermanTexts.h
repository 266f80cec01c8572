// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt's own texts (the answer field's context menu, the buttons of a message
// box) in German like the rest of the window, whatever the desktop's locale.
namespace GermanTexts {

// Safe to call more than once; without Qt's translations installed the
// texts stay as Qt wrote them.
void install();

} // namespace GermanTexts

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// When the window offers its number pad for touch screens.
enum class PadChoice {
    // When the system reports a touch screen, or from the first touch on.
    Auto,
    Always,
    Never,
};

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// What a typed answer leads to.
struct Verdict {
    enum class Kind {
        Wrong,    // field emptied and red, nothing counted
        NextTask, // counted; a new task follows on the task screen
        StageEnd, // counted; reward picture, go on with "Weiter"
        SeriesEnd // counted; final picture, the count starts again at 0
    };

    Kind kind = Kind::Wrong;
    int count = 0;       // the count to show, after this answer
    std::string picture; // reward picture for StageEnd and SeriesEnd
};

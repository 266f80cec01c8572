// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the exercise gets its chance from. The program uses a clock-seeded
// generator; tests put in a source whose draws they choose.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A uniform integer from 0 to n - 1, for n >= 1.
    virtual int draw(int n) = 0;

    // Called at every Start or Weiter so that each series differs.
    virtual void reseed() = 0;
};

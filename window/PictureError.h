// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// A picture that could not be read; the message is the one shown to the user.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // What the user reads for anything that opens but is no usable bitmap.
    static constexpr const char* kInvalid = "Bitmap ist ungültig";
};

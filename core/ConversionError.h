// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// Raised when a typed answer is not a whole number; the message names the
// text exactly as it was typed.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text)
        : std::runtime_error("'" + text + "' ist kein gültiger Integerwert"), typed_(text) {}

    const std::string& typed() const { return typed_; }

private:
    std::string typed_;
};

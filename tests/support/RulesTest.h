// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt Test for the tests of the rules, which speak std::string: a failed
// comparison of two strings shows both. The overload must be seen before
// Qt Test's own templates are, so this header includes <QTest>.
#include <QByteArray>

#include <string>

namespace QTest {
inline char* toString(const std::string& text) {
    return qstrdup(("\"" + text + "\"").c_str());
}
} // namespace QTest

#include <QTest>

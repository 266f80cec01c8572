// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace System {

// Why a call failed with `error` (an errno value), in the user's language.
QString reasonFor(int error);

} // namespace System

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Standard input, output and error as the C library and Qt take them for
// granted, whatever the launcher left. A launcher that closed standard error
// would otherwise hand its number to the display connection, and Qt's first
// warning would be written into the display's protocol.
class StandardStreams {
public:
    // Before anything else opens a file or a connection.
    static void secure();
};

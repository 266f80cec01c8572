// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Startup.h"

int main(int argc, char* argv[]) {
    return Startup::run(argc, argv);
}

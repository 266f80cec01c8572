// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's Windows plugin includes <wintab.h> for tablet input. Debian's source
// of Qt leaves Wacom's header out (its licence forbids changes): Wine's own
// free one stands in, as wintab-wine.h beside this file. It leans on two
// macros of Wine's own headers, and Qt on the calling convention's name in
// Wacom's.
#ifndef QT_WINTAB_FROM_WINE_H
#define QT_WINTAB_FROM_WINE_H
#include <windows.h>
#ifndef WINELIB_NAME_AW
#ifdef UNICODE
#define WINELIB_NAME_AW(name) name##W
#else
#define WINELIB_NAME_AW(name) name##A
#endif
#define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif
#ifndef API
#define API WINAPI
#endif
#include "wintab-wine.h"
#endif

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt for the browser, after dist/qt-features.cmake: widgets on the
# browser's platform and one thread, as a page served without special
# headers has; image formats beyond PNG, BMP and XPM (drag and drop draws
# its cursors from XPM), widgets and dialogs the program never shows, the
# MIME database, calendars beyond the Gregorian and style sheets left out: every part left out is a part no child downloads. Qt itself
# throws no exceptions.
set(CMAKE_TOOLCHAIN_FILE /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    CACHE FILEPATH "")
set(QT_QMAKE_TARGET_MKSPEC wasm-emscripten CACHE STRING "")
set(CMAKE_BUILD_TYPE MinSizeRel CACHE STRING "")
foreach(feature imageformat_xpm draganddrop)
    set(FEATURE_${feature} ON CACHE BOOL "")
endforeach()
foreach(feature thread pdf movie imageformat_ppm imageformat_xbm textodfwriter
                textmarkdownreader textmarkdownwriter filesystemmodel filedialog fscompleter
                colordialog fontdialog wizard mdiarea graphicsview calendarwidget datetimeedit
                undoview lcdnumber dial keysequenceedit columnview sessionmanager
                mimetype jalalicalendar hijricalendar islamiccivilcalendar
                itemviews listview listwidget treeview treewidget tableview tablewidget
                combobox fontcombobox completer datawidgetmapper mainwindow dockwidget toolbar
                menubar statusbar toolbox splitter tabbar tabwidget textedit textbrowser
                syntaxhighlighter splashscreen inputdialog progressdialog errormessage
                commandlinkbutton undocommand undostack undogroup
                systemtrayicon whatsthis sizegrip style_stylesheet)
    set(FEATURE_${feature} OFF CACHE BOOL "")
endforeach()

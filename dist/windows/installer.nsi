; SPDX-FileCopyrightText: 2026 The Addition 10 authors
;
; SPDX-License-Identifier: GPL-3.0-or-later

; The installer for Windows: per machine, German, with a Start-menu entry,
; an optional desktop shortcut and an uninstaller; /S installs and
; uninstalls without a question, for a school's software distribution;
; /ZAHLENFELD=immer (or nie, auto) is the admin's choice of the number pad,
; which the shortcuts pass on.
; makensis is given VERSION, FOLDER (the portable folder, which is what is
; installed), INSTALL_LIST and UNINSTALL_LIST (its files, for the installer
; and the uninstaller), ICON and OUTFILE.

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"
!include "FileFunc.nsh"

!define NAME "Addition 10-er Übergang"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\de.addition10.addition10"
!define LINK "${NAME}.lnk"

; What every shortcut passes on: "" or --zahlenfeld=CHOICE.
Var PadArguments

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Addition 10"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1031 "FileDescription" "${NAME}: Installation"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "CompanyName" "The Addition 10 authors"
VIAddVersionKey /LANG=1031 "LegalCopyright" "The Addition 10 authors, GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_LICENSE "${FOLDER}/Lizenzen/GPL-3.0-or-later.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "${NAME} braucht ein 64-Bit-Windows." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    SetShellVarContext all
    StrCpy $PadArguments ""
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/ZAHLENFELD=" $1
    ${IfNot} ${Errors}
        ${If} $1 S== "immer"
        ${OrIf} $1 S== "nie"
        ${OrIf} $1 S== "auto"
            StrCpy $PadArguments "--zahlenfeld=$1"
        ${Else}
            MessageBox MB_ICONSTOP "/ZAHLENFELD kann nur immer, nie oder auto sein, nicht „$1“." /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

; The program looks for its pictures in the folder it is started in, so
; every shortcut starts it in its own folder (the working folder of a
; shortcut is the output path when it is made).
Function StartProgram
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\addition10.exe" $PadArguments'
FunctionEnd

Section "${NAME}" SectionProgram
    SectionIn RO
    SetOutPath "$INSTDIR"
    !include "${INSTALL_LIST}"
    WriteUninstaller "$INSTDIR\Deinstallieren.exe"
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\${LINK}" "$INSTDIR\addition10.exe" "$PadArguments" \
        "$INSTDIR\addition10.exe" 0
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Addition 10 authors"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\addition10.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Verknüpfung auf dem Desktop" SectionDesktop
    SetOutPath "$INSTDIR"
    CreateShortCut "$DESKTOP\${LINK}" "$INSTDIR\addition10.exe" "$PadArguments" \
        "$INSTDIR\addition10.exe" 0
SectionEnd

; Only what the installer put there is removed, never the folder's other
; contents: a folder chosen by hand may hold more.
Section "Uninstall"
    Delete "$SMPROGRAMS\${LINK}"
    Delete "$DESKTOP\${LINK}"
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\Deinstallieren.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

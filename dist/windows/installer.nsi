; SPDX-FileCopyrightText: 2026 The Addition 10 authors
;
; SPDX-License-Identifier: GPL-3.0-or-later

; The installer for Windows: per machine, German, with a Start-menu entry,
; an optional desktop shortcut and an uninstaller; /S installs and
; uninstalls without a question, for a school's software distribution;
; /ZAHLENFELD=immer (or nie, auto) is the admin's choice of the number pad,
; /ZERLEGEN=1 (or 0) that of the split over ten after a wrong answer,
; /VORLESEN=1 (or 0) that of speech.
; The choice lives where the program reads it, HKLM\Software\Addition 10,
; as the Windows Installer package keeps it too: a later run that is not
; given it keeps it, as an upgrade keeps the folder.
; makensis is given VERSION, FOLDER (the portable folder, which is what is
; installed), INSTALL_LIST and UNINSTALL_LIST (its files, for the installer
; and the uninstaller), ICON, OUTFILE and MSI_UPGRADE_CODE (that of the
; Windows Installer package, which this installer makes way for).

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"

!define NAME "Addition 10-er Übergang"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\de.addition10.addition10"
!define LINK "${NAME}.lnk"
!define CHOICES_KEY "Software\Addition 10"

; immer, nie or auto: given, kept from before, or auto.
Var PadChoice
Var SplitChoice
Var SpeechChoice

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
    ; Two entries in "Apps & Features" would each remove the other's links.
    System::Call 'msi::MsiEnumRelatedProductsW(w "${MSI_UPGRADE_CODE}", i 0, i 0, w .r1) i .r0'
    ${If} $0 = 0
        MessageBox MB_ICONSTOP "${NAME} ist schon mit dem Windows-Installer-Paket (.msi) installiert. Bitte zuerst dort deinstallieren (Apps & Features), dann dieses Programm installieren." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    ; A software distribution may pass each switch in quotes
    ; ("/ZAHLENFELD=immer"), where GetOptions would not see it.
    ${GetParameters} $0
    ${WordReplace} $0 '"' "" "+" $0
    ReadRegStr $PadChoice HKLM "${CHOICES_KEY}" "Zahlenfeld"
    ${If} $PadChoice == ""
        StrCpy $PadChoice "auto"
    ${EndIf}
    ReadRegStr $SplitChoice HKLM "${CHOICES_KEY}" "Zerlegen"
    ${If} $SplitChoice == ""
        StrCpy $SplitChoice "0"
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/ZERLEGEN=" $1
    ${IfNot} ${Errors}
        ${If} $1 S== "1"
        ${OrIf} $1 S== "0"
            StrCpy $SplitChoice $1
        ${Else}
            MessageBox MB_ICONSTOP "/ZERLEGEN kann nur 1 (an) oder 0 (aus) sein, nicht „$1“." /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${EndIf}
    ReadRegStr $SpeechChoice HKLM "${CHOICES_KEY}" "Vorlesen"
    ${If} $SpeechChoice == ""
        StrCpy $SpeechChoice "0"
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/VORLESEN=" $1
    ${IfNot} ${Errors}
        ${If} $1 S== "1"
        ${OrIf} $1 S== "0"
            StrCpy $SpeechChoice $1
        ${Else}
            MessageBox MB_ICONSTOP "/VORLESEN kann nur 1 (an) oder 0 (aus) sein, nicht „$1“." /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/ZAHLENFELD=" $1
    ${IfNot} ${Errors}
        ${If} $1 S== "immer"
        ${OrIf} $1 S== "nie"
        ${OrIf} $1 S== "auto"
            StrCpy $PadChoice $1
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
; shortcut is the output path when it is made). No shortcut passes a
; choice on: the program reads them itself, so that group policy can
; change them without touching the shortcuts.
Function StartProgram
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\addition10.exe"'
FunctionEnd

Section "${NAME}" SectionProgram
    SectionIn RO
    ; An earlier installation goes first, by its own uninstaller, so that
    ; none of its files stays behind (the choice was read before).
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\Deinstallieren.exe"
        ExecWait '"$0\Deinstallieren.exe" /S _?=$0'
        Delete "$0\Deinstallieren.exe"
        RMDir "$0"
    ${EndIf}
    SetOutPath "$INSTDIR"
    !include "${INSTALL_LIST}"
    WriteUninstaller "$INSTDIR\Deinstallieren.exe"
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\${LINK}" "$INSTDIR\addition10.exe" "" \
        "$INSTDIR\addition10.exe" 0
    WriteRegStr HKLM "${CHOICES_KEY}" "Zahlenfeld" "$PadChoice"
    WriteRegStr HKLM "${CHOICES_KEY}" "Zerlegen" "$SplitChoice"
    WriteRegStr HKLM "${CHOICES_KEY}" "Vorlesen" "$SpeechChoice"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Addition 10 authors"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\addition10.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
    ; Run where it lies (_?=, last and unquoted), the uninstaller returns
    ; when the program is gone; otherwise it hands its work to a copy of
    ; itself and returns at once, and a software distribution that looks
    ; right after would find the program still there.
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\Deinstallieren.exe" /S _?=$INSTDIR'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Verknüpfung auf dem Desktop" SectionDesktop
    SetOutPath "$INSTDIR"
    CreateShortCut "$DESKTOP\${LINK}" "$INSTDIR\addition10.exe" "" \
        "$INSTDIR\addition10.exe" 0
SectionEnd

; Only what the installer put there is removed, never the folder's other
; contents: a folder chosen by hand may hold more.
Section "Uninstall"
    Delete "$SMPROGRAMS\${LINK}"
    Delete "$DESKTOP\${LINK}"
    !include "${UNINSTALL_LIST}"
    ; Run where it lies, the uninstaller cannot delete itself. Windows lets
    ; it move out of the folder, into the temporary files, where it is
    ; deleted at the next start of Windows; where even that is refused (as
    ; Wine does), it is deleted in its place at the next start.
    ClearErrors
    Delete "$INSTDIR\Deinstallieren.exe"
    ${If} ${Errors}
        GetTempFileName $0
        Delete $0
        ClearErrors
        Rename "$INSTDIR\Deinstallieren.exe" $0
        ${If} ${Errors}
            Delete /REBOOTOK "$INSTDIR\Deinstallieren.exe"
        ${Else}
            Delete /REBOOTOK $0
        ${EndIf}
    ${EndIf}
    RMDir /REBOOTOK "$INSTDIR"
    DeleteRegValue HKLM "${CHOICES_KEY}" "Zahlenfeld"
    DeleteRegValue HKLM "${CHOICES_KEY}" "Zerlegen"
    DeleteRegValue HKLM "${CHOICES_KEY}" "Vorlesen"
    DeleteRegKey /ifempty HKLM "${CHOICES_KEY}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

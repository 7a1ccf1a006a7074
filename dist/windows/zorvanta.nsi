; The Windows installer, made by NSIS (makensis) from the packed folder:
;   makensis -DVALTOZAT=1.1 -DVALTOZAT4=1.1.0.0 -DFORRAS=DIR -DADATOK=FILE.nsh -DIKON=ICO
;            -DKIMENET=SETUP.exe zorvanta.nsi
; FORRAS holds zorvanta.exe, data\, README.txt and LICENSE.txt; ADATOK (from
; cmake/nsis_adatok.cmake) the size and the uninstaller's list of data files. Per user and without
; administrator rights by default; /S installs (and uninstalls) silently,
; /D=DIR chooses the folder.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "${ADATOK}"

!define NEV "Zorvanta"
!define TORLES_KULCS "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvanta"

Name "${NEV}"
OutFile "${KIMENET}"
InstallDir "$LOCALAPPDATA\Programs\Zorvanta"
InstallDirRegKey HKCU "${TORLES_KULCS}" "InstallLocation"
BrandingText "${NEV} ${VALTOZAT}"
VIProductVersion "${VALTOZAT4}"
VIAddVersionKey "ProductName" "${NEV}"
VIAddVersionKey "ProductVersion" "${VALTOZAT}"
VIAddVersionKey "FileVersion" "${VALTOZAT}"
VIAddVersionKey "FileDescription" "${NEV} ${VALTOZAT} setup"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 The Zorvanta developers, MIT License"

!define MUI_ICON "${IKON}"
!define MUI_UNICON "${IKON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zorvanta.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "--scaled"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_LICENSE "${FORRAS}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; $0: the game as a shortcut names it. Wine's shell follows a shortcut by the
; target path it stores in the ANSI code page, where a folder named outside it
; is lost (the profile of a user named "Őrző" becomes "Orzo", which is not
; there), and not by its Unicode item list; the short (8.3) name of the same
; file survives that. Windows follows the item list: it gets the full name.
Function Parancsikon
  StrCpy $0 "$INSTDIR\zorvanta.exe"
  System::Call 'kernel32::GetModuleHandleW(w "ntdll.dll") p.r1'
  System::Call 'kernel32::GetProcAddress(p r1, m "wine_get_version") p.r2'
  ${If} $2 P<> 0
    GetFullPathName /SHORT $1 "$0"
    ${If} $1 != ""
      StrCpy $0 $1
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "Zorvanta" SecJatek
  SectionIn RO
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${FORRAS}\zorvanta.exe"
  File "${FORRAS}\README.txt"
  File "${FORRAS}\LICENSE.txt"
  SetOutPath "$INSTDIR\data"
  File /r "${FORRAS}\data\*"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  Call Parancsikon
  CreateShortcut "$SMPROGRAMS\Zorvanta.lnk" "$0" "--scaled" "$INSTDIR\zorvanta.exe" 0
  ; The entry of "Apps & features" (and "Programs and Features").
  WriteRegStr HKCU "${TORLES_KULCS}" "DisplayName" "${NEV}"
  WriteRegStr HKCU "${TORLES_KULCS}" "DisplayVersion" "${VALTOZAT}"
  WriteRegStr HKCU "${TORLES_KULCS}" "Publisher" "The Zorvanta developers"
  WriteRegStr HKCU "${TORLES_KULCS}" "DisplayIcon" "$INSTDIR\zorvanta.exe,0"
  WriteRegStr HKCU "${TORLES_KULCS}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${TORLES_KULCS}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${TORLES_KULCS}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${TORLES_KULCS}" "NoModify" 1
  WriteRegDWORD HKCU "${TORLES_KULCS}" "NoRepair" 1
  WriteRegDWORD HKCU "${TORLES_KULCS}" "EstimatedSize" ${MERET_KB}
SectionEnd

Section /o "Desktop shortcut" SecAsztal
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  Call Parancsikon
  CreateShortcut "$DESKTOP\Zorvanta.lnk" "$0" "--scaled" "$INSTDIR\zorvanta.exe" 0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecJatek} "The game and its data, a Start menu entry."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecAsztal} "A shortcut on the desktop."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Only what was installed goes: the player's progress and settings (in the
; profile, or a kod.dat an older version left in the data folder) stay.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Zorvanta.lnk"
  Delete "$DESKTOP\Zorvanta.lnk"
  Delete "$INSTDIR\zorvanta.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  !insertmacro ADAT_TORLES
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${TORLES_KULCS}"
SectionEnd

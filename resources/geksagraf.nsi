; SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: per machine into Program Files, a Start-menu entry with the icon,
; an uninstaller in Programs and Features; /S installs or uninstalls silently.
; makensis -DVERSION=... -DPUBLISHER_FILE=... -DOUTFILE=... -DICON=...
;   -DINSTALL_FILES=... -DUNINSTALL_FILES=...
; (PUBLISHER_FILE defines PUBLISHER and COPYRIGHT)
; (tools/package-windows.sh writes both lists of files, sorted, so that the installer is the
; same from every build)
; A 64-bit installer for the 64-bit program: its files and registry entries go to the 64-bit views.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!include "${PUBLISHER_FILE}"
!define TITLE "ГЕКСАГРАФ"
!define PROGRAM "geksagraf.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\geksagraf"
; The status of a silent run that found the program running (Windows' own for a file in use:
; ERROR_SHARING_VIOLATION), of one cancelled by the user, and of one that carries on elsewhere.
!define STATUS_RUNNING 32
!define STATUS_CANCELLED 1
!define STATUS_DONE 0

Name "${TITLE}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${TITLE}"
; Installed again, it goes where it was.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
; The common controls of version 6, Windows 10 and 11, sharp at every scale.
XPStyle on
ManifestSupportedOS {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}
ManifestDPIAware true
ManifestDPIAwareness "PerMonitorV2,System"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${TITLE}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка ${TITLE}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

!define RUNNING_TEXT "${TITLE} запущен из $INSTDIR. Закройте его и нажмите «Повтор»."
!define RUNNING_SILENT "${TITLE} запущен из $INSTDIR: закройте его и повторите."

; Says $0 on the console or the pipe that started a silent run: UTF-16 to a console, UTF-8
; to anything else.
!macro SAY un
Function ${un}Say
  System::Call 'kernel32::GetStdHandle(i -12) p .r1'
  ${If} $1 P<= 0
    System::Call 'kernel32::AttachConsole(i -1)'
    System::Call 'kernel32::CreateFileW(w "CONOUT$$", i 0x40000000, i 2, p 0, i 3, i 0, p 0) p .r1'
  ${EndIf}
  ${If} $1 P<= 0
    Return
  ${EndIf}
  StrCpy $0 "$0$\r$\n"
  System::Call 'kernel32::GetConsoleMode(p r1, *i .r2) i .r3'
  ${If} $3 <> 0
    StrLen $2 $0
    System::Call 'kernel32::WriteConsoleW(p r1, w r0, i r2, *i .r3, p 0)'
  ${Else}
    System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w r0, i -1, p 0, i 0, p 0, p 0) i .r2'
    System::Alloc $2
    Pop $3
    System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w r0, i -1, p r3, i r2, p 0, p 0)'
    IntOp $2 $2 - 1
    System::Call 'kernel32::WriteFile(p r1, p r3, i r2, *i .r4, p 0)'
    System::Free $3
  ${EndIf}
FunctionEnd
!macroend
!insertmacro SAY ""
!insertmacro SAY "un."

; A running program holds its .exe open: Windows lets nobody write it. Until it is closed,
; nothing is put down or taken away; a silent run ends with STATUS_RUNNING and says why.
!macro CLOSE_RUNNING_COPY un
Function ${un}CloseRunningCopy
  ${Do}
    ${IfNot} ${FileExists} "$INSTDIR\${PROGRAM}"
      Return
    ${EndIf}
    ClearErrors
    FileOpen $0 "$INSTDIR\${PROGRAM}" a
    ${IfNot} ${Errors}
      FileClose $0
      Return
    ${EndIf}
    ${If} ${Silent}
      StrCpy $0 "${RUNNING_SILENT}"
      Call ${un}Say
      SetErrorLevel ${STATUS_RUNNING}
      Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${RUNNING_TEXT}" IDRETRY retry
    SetErrorLevel ${STATUS_CANCELLED}
    Quit
    retry:
  ${Loop}
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_COPY ""
!insertmacro CLOSE_RUNNING_COPY "un."

Function .onInit
  SetShellVarContext all
FunctionEnd

; The uninstall entry starts the uninstaller in place (_?=), so that whoever started it learns
; from its status that the program was running. Only a copy outside the folder can remove the
; uninstaller itself: started again without _?=, it makes one and runs on from there.
Function un.onInit
  SetShellVarContext all
  Call un.CloseRunningCopy
  ${If} $EXEDIR == $INSTDIR
    ${If} ${Silent}
      Exec '"$EXEPATH" /S'
    ${Else}
      Exec '"$EXEPATH"'
    ${EndIf}
    SetErrorLevel ${STATUS_DONE}
    Quit
  ${EndIf}
FunctionEnd

Section
  Call CloseRunningCopy
  !include "${INSTALL_FILES}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" _?=$INSTDIR'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${TITLE}.lnk"
  !include "${UNINSTALL_FILES}"
  ; The uninstaller in place may take a moment to end after handing over to this copy.
  ${For} $0 1 50
    Delete "$INSTDIR\${UNINSTALLER}"
    ${IfNot} ${FileExists} "$INSTDIR\${UNINSTALLER}"
      ${Break}
    ${EndIf}
    Sleep 100
  ${Next}
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

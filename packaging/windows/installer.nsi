# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The per-user Windows installer: no administrator rights, into the user's own programs folder, with a
# Start-menu shortcut, an entry in "Apps" and an uninstaller that removes what it installed and nothing
# else. Neither changes anything while Zintabel runs: a running program cannot be replaced or removed,
# and a copy half replaced or half removed is one the user can neither see nor remove. makensis gets the
# build's files and version as defines:
#   makensis -DVERSION=1.0.0.6 -DPRODUCT_VERSION=1.0.0.0 -DPUBLISHER=... -DCOMPANY=... -DEXE=zintabel.exe
#            -DPHOTO_EXE=zintabel-photo.exe -DLICENSE=LICENSE.txt -DREADME=README.txt -DICON=zintabel.ico -DOUTFILE=setup.exe installer.nsi
# and, where the project has them, -DABOUT_URL=... -DHELP_URL=... for the links of the Apps entry.

Unicode true
# Debian's Wine runs 64-bit programs only, and Zintabel is one.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zintabel"
!define SHORTCUT "$SMPROGRAMS\Zintabel.lnk"

Name "Zintabel"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Zintabel"
# Installing again goes where the last copy went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Zintabel ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_LANGDLL_ALLLANGUAGES
# Asked before any language is chosen, so in all three.
!define MUI_LANGDLL_WINDOWTITLE "Zintabel"
!define MUI_LANGDLL_INFO "Sprache wählen / Choose a language / Choisir la langue"
# The language chosen is kept with the Apps entry: the uninstaller speaks it without asking, and the next
# setup asks with it chosen.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Language"
!define MUI_LANGDLL_ALWAYSSHOW
!define MUI_FINISHPAGE_RUN "$INSTDIR\zintabel.exe"
# Asked before the first page, in the language chosen: .onInit still speaks the language Windows has.
!define MUI_CUSTOMFUNCTION_GUIINIT WaitUntilCopiesClosed
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.WaitUntilProgramClosed

!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

# The first is taken when the Windows display language is none of the three.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_RESERVEFILE_LANGDLL

# $R0 is the program that is running. The buttons are Windows' own, in the language of Windows, and not
# named in French, where their words differ between versions of Windows.
LangString ProgramRunning ${LANG_ENGLISH} "Zintabel is running:$\r$\n$R0$\r$\n$\r$\nPlease close Zintabel, then choose Retry. Cancel ends the setup and changes nothing."
LangString ProgramRunning ${LANG_GERMAN} "Zintabel läuft gerade:$\r$\n$R0$\r$\n$\r$\nBitte schließen Sie Zintabel und wählen Sie dann Wiederholen. Abbrechen beendet die Installation, ohne etwas zu ändern."
LangString ProgramRunning ${LANG_FRENCH} "Zintabel est ouvert :$\r$\n$R0$\r$\n$\r$\nVeuillez fermer Zintabel, puis réessayer. Annuler met fin à l’installation sans rien modifier."
LangString RemovalRunning ${LANG_ENGLISH} "Zintabel is running and cannot be removed:$\r$\n$R0$\r$\n$\r$\nPlease close Zintabel, then choose Retry. Cancel keeps Zintabel installed as it is."
LangString RemovalRunning ${LANG_GERMAN} "Zintabel läuft gerade und kann nicht entfernt werden:$\r$\n$R0$\r$\n$\r$\nBitte schließen Sie Zintabel und wählen Sie dann Wiederholen. Abbrechen lässt Zintabel installiert, wie es ist."
LangString RemovalRunning ${LANG_FRENCH} "Zintabel est ouvert et ne peut pas être supprimé :$\r$\n$R0$\r$\n$\r$\nVeuillez fermer Zintabel, puis réessayer. Annuler laisse Zintabel installé tel quel."

# The setup's own version record, in German like the program's.
VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Zintabel für Widerstände – Installation"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "InternalName" "Zintabel"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" ""

# Whether the program $R0 can be replaced or removed: it is not there, or it can be opened for writing,
# which Windows refuses while it runs. Gives 1 or 0 in $R1; changes nothing.
!macro DEFINE_IS_REPLACEABLE PREFIX
Function ${PREFIX}IsReplaceable
  StrCpy $R1 1
  ${If} ${FileExists} "$R0"
    ClearErrors
    FileOpen $R2 "$R0" a
    ${If} ${Errors}
      StrCpy $R1 0
    ${Else}
      FileClose $R2
    ${EndIf}
  ${EndIf}
FunctionEnd
!macroend
!insertmacro DEFINE_IS_REPLACEABLE ""
!insertmacro DEFINE_IS_REPLACEABLE "un."

# Returns once the program $R0 can be replaced or removed. Until then it asks the user to close it, with
# Retry and Cancel; on Cancel, and at once when silent, it ends here with exit code 2.
!macro DEFINE_WAIT_UNTIL_CLOSED PREFIX MESSAGE
Function ${PREFIX}WaitUntilClosed
  retry:
    Call ${PREFIX}IsReplaceable
    StrCmp $R1 1 closed
    IfSilent cancel
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${MESSAGE}" IDRETRY retry
  cancel:
    SetErrorLevel 2
    Quit
  closed:
FunctionEnd
!macroend
!insertmacro DEFINE_WAIT_UNTIL_CLOSED "" "$(ProgramRunning)"
!insertmacro DEFINE_WAIT_UNTIL_CLOSED "un." "$(RemovalRunning)"

# The copy the setup would replace: the one installed before, wherever it is, and one in the folder it
# installs into.
Function WaitUntilCopiesClosed
  ReadRegStr $R3 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R3 != ""
    StrCpy $R0 "$R3\zintabel.exe"
    Call WaitUntilClosed
  ${EndIf}
  StrCpy $R0 "$INSTDIR\zintabel.exe"
  Call WaitUntilClosed
FunctionEnd

Function un.WaitUntilProgramClosed
  StrCpy $R0 "$INSTDIR\zintabel.exe"
  Call un.WaitUntilClosed
FunctionEnd

Function .onInit
  # Preselected from the language chosen before, or else from the Windows display language; silent
  # installs ask nothing.
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

# A copy installed before, of this version or another, in this folder or another, is removed by its own
# uninstaller first, so that one copy, one shortcut and one entry remain. Returns in $0 the folder that
# copy was in, and in $1 whether its installer made the folder that one is in.
Function RemoveEarlierCopy
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegDWORD $1 HKCU "${UNINSTALL_KEY}" "MadeParentFolder"
  ${If} $0 == ""
  ${OrIfNot} ${FileExists} "$0\Uninstall.exe"
    Return
  ${EndIf}
  # _? runs it in place and waits for it, instead of from a copy that returns at once; it cannot
  # remove itself then, nor its folder. One that refuses, as Zintabel was started meanwhile, leaves its
  # copy whole: the user may close Zintabel and retry, or this setup ends, having changed nothing.
  removal:
    ExecWait '"$0\Uninstall.exe" /S _?=$0' $R4
    StrCmp $R4 0 removed
    StrCpy $R0 "$0\zintabel.exe"
    IfSilent stop
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" IDRETRY removal
  stop:
    SetErrorLevel 2
    Quit
  removed:
  Delete "$0\Uninstall.exe"
  RMDir "$0"
  ${If} $1 == 1
    ${GetParent} "$0" $2
    RMDir "$2"
  ${EndIf}
FunctionEnd

Section
  # Again: the folder may have been changed since, or Zintabel started.
  Call WaitUntilCopiesClosed
  Call RemoveEarlierCopy
  # Whether the folder the program's folder is in is the installer's to remove again: made now, or made
  # by the installer of the copy just removed.
  ${GetParent} "$INSTDIR" $2
  ${GetParent} "$0" $3
  StrCpy $4 0
  ${IfNot} ${FileExists} "$2\*.*"
    StrCpy $4 1
  ${ElseIf} $1 == 1
  ${AndIf} $2 == $3
    StrCpy $4 1
  ${EndIf}

  # The uninstaller, the entry and the shortcut before the program: should writing the program fail,
  # what there is can be seen and removed.
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortCut "${SHORTCUT}" "$INSTDIR\zintabel.exe" "" "$INSTDIR\zintabel.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Zintabel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zintabel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "MadeParentFolder" $4
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Language" $LANGUAGE
  !ifdef ABOUT_URL
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${ABOUT_URL}"
  !endif
  !ifdef HELP_URL
    WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "${HELP_URL}"
  !endif

  File "/oname=zintabel.exe" "${EXE}"
  File "/oname=zintabel-photo.exe" "${PHOTO_EXE}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  File "/oname=README.txt" "${README}"
  ${GetSize} "$INSTDIR" "/S=0K" $5 $6 $7
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $5
SectionEnd

# Only what the installer made: a file of the user's in the folder keeps the folder. The program goes
# first: should it be started again meanwhile, nothing is removed, and the user can try again.
Section "Uninstall"
  ReadRegDWORD $1 HKCU "${UNINSTALL_KEY}" "MadeParentFolder"
  StrCpy $R0 "$INSTDIR\zintabel.exe"
  program:
    ClearErrors
    Delete "$R0"
    ${If} ${Errors}
      Call un.WaitUntilClosed
      Goto program
    ${EndIf}
  Delete "$INSTDIR\zintabel-photo.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  ${If} $1 == 1
    ${GetParent} "$INSTDIR" $2
    RMDir "$2"
  ${EndIf}
  Delete "${SHORTCUT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

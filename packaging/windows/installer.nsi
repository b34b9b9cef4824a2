# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The per-user Windows installer: no administrator rights, into the user's own programs folder, with a
# Start-menu shortcut, an entry in "Apps" and an uninstaller that removes what it installed and nothing
# else. makensis gets the build's files and version as defines:
#   makensis -DVERSION=1.0.0.6 -DPRODUCT_VERSION=1.0.0.0 -DPUBLISHER=... -DCOMPANY=... -DEXE=zintabel.exe
#            -DLICENSE=LICENSE.txt -DREADME=README.txt -DICON=zintabel.ico -DOUTFILE=setup.exe installer.nsi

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
!define MUI_FINISHPAGE_RUN "$INSTDIR\zintabel.exe"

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

# The setup's own version record, in German like the program's.
VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Zintabel für Widerstände – Installation"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "InternalName" "Zintabel"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" ""

Function .onInit
  # Preselected from the Windows display language; silent installs ask nothing.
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
  # remove itself then, nor its folder.
  ExecWait '"$0\Uninstall.exe" /S _?=$0'
  Delete "$0\Uninstall.exe"
  RMDir "$0"
  ${If} $1 == 1
    ${GetParent} "$0" $2
    RMDir "$2"
  ${EndIf}
FunctionEnd

Section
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

  SetOutPath "$INSTDIR"
  File "/oname=zintabel.exe" "${EXE}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  File "/oname=README.txt" "${README}"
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
  ${GetSize} "$INSTDIR" "/S=0K" $5 $6 $7
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $5
SectionEnd

# Only what the installer made: a file of the user's in the folder keeps the folder.
Section "Uninstall"
  ReadRegDWORD $1 HKCU "${UNINSTALL_KEY}" "MadeParentFolder"
  Delete "$INSTDIR\zintabel.exe"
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

; The Windows installer: Lumivor for the current user alone, without administrator rights,
; in %LOCALAPPDATA%\Programs\Lumivor, with a Start-menu entry and an uninstaller listed
; among the installed apps. scripts/build-windows runs makensis on it with VERSION (the
; project's), STAGING (the folder of the files to install) and OUTFILE defined.
; 64-bit, as the programs are: Wine's 64-bit prefix, without its 32-bit part, runs it too.
Target amd64-unicode
!include LogicLib.nsh
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumivor"

Name "Lumivor ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Lumivor"
; An update goes where the installed copy is, the user's data file with it, wherever /D= or
; the directory page put it.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Lumivor"
  ; The Start-menu folder of this user, not that of all users.
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGING}\lumivor.exe"
  File "${STAGING}\lumivor-report.exe"
  File "${STAGING}\README.txt"
  File "${STAGING}\LICENSE.txt"
  File "${STAGING}\lumivor.html"
  ; The sample data file is the user's to edit: an update keeps the user's times.
  SetOverwrite off
  File "${STAGING}\lumivor.txt"
  SetOverwrite on
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Lumivor.lnk" "$INSTDIR\lumivor.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Lumivor"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Lumivor"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lumivor.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Sets $0 to 1 where $INSTDIR\lumivor.txt holds the very bytes of the sample this uninstaller
; was written with, and to 0 where the user has changed it or it is not there.
Function un.DataFileIsTheSample
  InitPluginsDir
  File "/oname=$PLUGINSDIR\sample.txt" "${STAGING}\lumivor.txt"
  StrCpy $0 0
  ClearErrors
  FileOpen $1 "$INSTDIR\lumivor.txt" r
  FileOpen $2 "$PLUGINSDIR\sample.txt" r
  ${IfNot} ${Errors}
    ; A byte of each in turn; the error flag is set as a file ends.
    ${Do}
      FileReadByte $1 $3
      ${If} ${Errors}
        FileReadByte $2 $4
        ${IfThen} ${Errors} ${|} StrCpy $0 1 ${|}
        ${Break}
      ${EndIf}
      FileReadByte $2 $4
      ${IfThen} ${Errors} ${|} ${Break} ${|}
    ${LoopWhile} $3 == $4
  ${EndIf}
  FileClose $1
  FileClose $2
  ClearErrors
FunctionEnd

Section "Uninstall"
  SetShellVarContext current
  ; The folder goes last, so that once it is gone the uninstaller is done.
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  Delete "$SMPROGRAMS\Lumivor.lnk"
  ; Only what the installer put there: other files the user keeps in the folder stay, and so
  ; does the folder then. The data file goes only as the sample it was: the user's own times
  ; stay.
  Delete "$INSTDIR\lumivor.exe"
  Delete "$INSTDIR\lumivor-report.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\lumivor.html"
  Call un.DataFileIsTheSample
  ${If} $0 == 1
    Delete "$INSTDIR\lumivor.txt"
  ${EndIf}
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd

; The Windows installer of とてぽんのはたあげゲーム, for Debian's NSIS (makensis):
; per user, with no administrator rights, into %LOCALAPPDATA%\Programs\Totepon,
; with a Start-menu shortcut and an entry in Apps & features. The silent
; switches are NSIS's own: /S, and /D=folder (last on the command line).
;
; scripts/windows/package.sh runs it with these defined:
;   VERSION   the game's version (1.0.0)
;   ROOT      the folder to install, laid out as installed: totepon.exe, its
;             DLLs and plugins, share\totepon\Sound\ and totepon.ico
;   FILES     an include file that removes exactly those files and folders
;   SIZE_KB   their size, for Apps & features
;   ICON      the icon of the installer and the uninstaller
;   OUTFILE   the installer to write
;
; The installed game keeps its best score in %APPDATA%\totepon\Data, which
; the uninstaller leaves alone: it is the player's, not the program's.

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Totepon"
!define PUBLISHER "とてぽん工房"

Name "$(GameName)"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Totepon"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText " "

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "とてぽんのはたあげゲーム"
VIAddVersionKey /LANG=0 "FileDescription" "とてぽんのはたあげゲーム Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "(C) 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\totepon.exe"
; The finish page names the licences of the libraries that come with the
; game, in the licenses folder beside it, and offers to show their list.
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\licenses\THIRD-PARTY.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(ShowLicences)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks the language of Windows: Japanese, or else English.
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"

; The game's name as its desktop entry gives it, in each language.
LangString GameName ${LANG_JAPANESE} "とてぽんのはたあげゲーム"
LangString GameName ${LANG_ENGLISH} "Totepon's Flag Game"
LangString FinishText ${LANG_JAPANESE} "$(GameName) をインストールしました。$\r$\n$\r$\nライブラリのライセンスは licenses フォルダーにあります。"
LangString FinishText ${LANG_ENGLISH} "$(GameName) is installed.$\r$\n$\r$\nThe licences of the libraries that come with it are in the licenses folder where it is installed."
LangString ShowLicences ${LANG_JAPANESE} "ライセンスの一覧を見る"
LangString ShowLicences ${LANG_ENGLISH} "Show the list of licences (licenses\THIRD-PARTY.txt)"

Section
  SetOutPath "$INSTDIR"
  File /r "${ROOT}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut opens the game in its folder, with the icon of every size.
  CreateShortcut "$SMPROGRAMS\$(GameName).lnk" "$INSTDIR\totepon.exe" "" "$INSTDIR\totepon.ico" 0
  ; The uninstaller may run in another language: it finds the shortcut by
  ; the name it was given.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Shortcut" "$SMPROGRAMS\$(GameName).lnk"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "$(GameName)"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\totepon.ico"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "Shortcut"
  ${If} $0 != ""
    Delete "$0"
  ${EndIf}
  ; Exactly the files installed, then their folders once empty: a folder
  ; chosen with /D= may hold the player's own files too.
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

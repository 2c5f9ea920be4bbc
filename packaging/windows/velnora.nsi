; Velnora's installer for 64-bit Windows, in Spanish. packaging/windows/CMakeLists.txt runs makensis
; with VERSION (the program's version), STAGE (the folder of the package's files), FILES (the
; lists of those files: InstallFiles, RemoveFiles), ICON (the program's icon) and OUTFILE.
;
; It installs for the current user (the default, without administrator rights, into
; %LOCALAPPDATA%\Programs\Velnora, registry under HKCU) or for all users (Program Files, registry
; under HKLM): the user chooses on the first page, or with /CurrentUser or /AllUsers on the command
; line (silent installs: /S). Choosing all users without administrator rights starts the installer
; again through Windows' elevation prompt. It makes the Start-menu entry, offers Velnora in "Abrir
; con" for .txt files (never as their default program) and the entry in "Aplicaciones y
; características". The uninstaller removes exactly these and leaves what the user added.
Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include nsDialogs.nsh
!include FileFunc.nsh
!include "${FILES}"

!define UNINSTALLER "desinstalar.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velnora"
!define APPLICATION_KEY "Software\Classes\Applications\velnora-window.exe"
!define TXT_OPEN_WITH "Software\Classes\.txt\OpenWithList"
!define ERROR_ELEVATION_REQUIRED 740

Name "Velnora"
OutFile "${OUTFILE}"
BrandingText "Velnora ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Velnora"
VIAddVersionKey /LANG=0 "FileDescription" "Instalador de Velnora"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Tolvek"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

Var AllUsers        ; 1: for all users, 0: for the current user
Var ModeGiven       ; 1 when /CurrentUser or /AllUsers chose the mode (no page then)
Var FolderGiven     ; 1 when /D= chose the folder
Var CurrentUserButton

Page custom ChooseUsersPage LeaveChooseUsersPage
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

; Points the shell folders ($SMPROGRAMS) and SHCTX at all users or at the current user.
!macro UseShellContext
  ${If} $AllUsers == 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

; The shell context and, unless /D= gave one, the folder for $AllUsers.
Function UseMode
  !insertmacro UseShellContext
  ${If} $FolderGiven != 1
    ${If} $AllUsers == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\Velnora"
    ${Else}
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Velnora"
    ${EndIf}
  ${EndIf}
FunctionEnd

Function .onInit
  StrCpy $FolderGiven 0
  ${If} $INSTDIR != ""
    StrCpy $FolderGiven 1
  ${EndIf}
  StrCpy $AllUsers 0
  StrCpy $ModeGiven 0
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/AllUsers" $1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    StrCpy $ModeGiven 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $0 "/CurrentUser" $1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 0
    StrCpy $ModeGiven 1
  ${EndIf}
  ; A silent install for all users cannot show the elevation prompt: it needs to be started with
  ; administrator rights.
  ${If} $AllUsers == 1
  ${AndIf} ${Silent}
    Call IsAdministrator
    Pop $1
    ${If} $1 != 1
      SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
      Quit
    ${EndIf}
  ${EndIf}
  Call UseMode
FunctionEnd

; Pushes 1 when this process has administrator rights, else 0.
!macro IsAdministrator PREFIX
  Function ${PREFIX}IsAdministrator
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 == "Admin"
      Push 1
    ${Else}
      Push 0
    ${EndIf}
  FunctionEnd
!macroend
!insertmacro IsAdministrator ""
!insertmacro IsAdministrator "un."

Function ChooseUsersPage
  ${If} $ModeGiven == 1
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "Tipo de instalación" "Elija para quién se instala Velnora."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 24u "Velnora puede instalarse solo para usted, sin permisos de administrador, o para todos los usuarios de este equipo."
  Pop $0
  ${NSD_CreateRadioButton} 10u 34u 100% 12u "Solo para &mí (en mi carpeta de programas)"
  Pop $CurrentUserButton
  ${NSD_CreateRadioButton} 10u 52u 100% 12u "Para &todos los usuarios (en Archivos de programa; pide permisos de administrador)"
  Pop $1
  ${If} $AllUsers == 1
    ${NSD_Check} $1
  ${Else}
    ${NSD_Check} $CurrentUserButton
  ${EndIf}
  nsDialogs::Show
FunctionEnd

; For all users without administrator rights, the installer starts again through the elevation
; prompt with /AllUsers, and this one ends.
Function LeaveChooseUsersPage
  ${NSD_GetState} $CurrentUserButton $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $AllUsers 0
  ${Else}
    StrCpy $AllUsers 1
    Call IsAdministrator
    Pop $0
    ${If} $0 != 1
      ExecShell "runas" "$EXEPATH" "/AllUsers"
      Quit
    ${EndIf}
  ${EndIf}
  Call UseMode
FunctionEnd

Section
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\Velnora.lnk" "$INSTDIR\velnora-window.exe"

  ; "Abrir con" for .txt files, without touching their default program.
  WriteRegStr SHCTX "${APPLICATION_KEY}" "FriendlyAppName" "Velnora"
  WriteRegStr SHCTX "${APPLICATION_KEY}\SupportedTypes" ".txt" ""
  WriteRegStr SHCTX "${APPLICATION_KEY}\shell\open\command" "" '"$INSTDIR\velnora-window.exe" "%1"'
  WriteRegStr SHCTX "${TXT_OPEN_WITH}\velnora-window.exe" "" ""

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Velnora"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Tolvek"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velnora-window.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
  ; Tells Explorer that the "Abrir con" lists changed.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The uninstaller serves the install it sits in: all users when HKLM's entry names its folder.
Function un.onInit
  StrCpy $AllUsers 0
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    StrCpy $AllUsers 1
    Call un.IsAdministrator
    Pop $0
    ${If} $0 != 1
      ${If} ${Silent}
        SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
      ${Else}
        ExecShell "runas" "$INSTDIR\${UNINSTALLER}"
      ${EndIf}
      Quit
    ${EndIf}
  ${EndIf}
  !insertmacro UseShellContext
FunctionEnd

Section Uninstall
  !insertmacro RemoveFiles
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Velnora.lnk"
  DeleteRegKey SHCTX "${APPLICATION_KEY}"
  DeleteRegKey SHCTX "${TXT_OPEN_WITH}\velnora-window.exe"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; The keys above those go only when they are left empty, that is, when the installer made them
  ; for its entries: .txt's list in either hive, and in a fresh user's hive the parents too (which
  ; HKLM always has, empty or not).
  DeleteRegKey /ifempty SHCTX "${TXT_OPEN_WITH}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.txt"
  ${If} $AllUsers == 0
    DeleteRegKey /ifempty HKCU "Software\Classes\Applications"
    DeleteRegKey /ifempty HKCU "Software\Classes"
    DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
  ${EndIf}
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

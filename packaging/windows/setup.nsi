; The Windows setup program: installs the files of the release ZIP, for the current user
; (default, no administrator rights) or for everyone (administrator rights), with a
; Start-menu entry, an optional desktop shortcut, an optional PATH entry and an uninstall
; entry. Built by scripts/windows/make-windows-setup.sh, which defines:
;   VERSION      the program's version (the CMake project version)
;   VIVERSION    the same as four numbers, for the file's version resource
;   PAYLOAD      the unpacked ZIP
;   FILES_NSH    the File commands for every file of the ZIP
;   UNFILES_NSH  the Delete and RMDir commands for them
;   SIZE_KB      the installed size in KiB
;   LICENSE_TXT  the licence text with CR LF line ends
;   WIZARD_BMP   the picture of the welcome and finish pages
;   OUTFILE      the setup program to write
;
; Command line (besides NSIS's own /S and /D=folder, which must come last):
;   /ALLUSERS     install for everyone (Program Files, HKLM); needs administrator rights
;   /CURRENTUSER  install for the current user only (the default)
;   /DESKTOP      also put a shortcut on the desktop
;   /PATH         add the program folder to PATH
; The uninstaller takes /S (keeps the user's settings) and the mode it was installed in.
; Exit codes: 0 done, 1 cancelled, 2 stopped (Tallyvane running, or /S /ALLUSERS without
; administrator rights).

; A 64-bit setup program for the 64-bit programs: it runs where they run, and sees the
; registry and the folders as they do.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include nsDialogs.nsh
!include x64.nsh
!include WinMessages.nsh

!define PRODUCT "Tallyvane"
!define PUBLISHER "The Tallyvane authors"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tallyvane"
!define USER_ENV_KEY "Environment"
!define MACHINE_ENV_KEY "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VIVERSION}"
VIFileVersion "${VIVERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "GNU General Public License 3 or later"

Var AllUsers      ; 1: for everyone
Var Elevated      ; 1: started again with administrator rights by the setup itself
Var Upgrade       ; 1: the uninstaller only takes away the program files (before an upgrade)
Var GivenDir      ; the folder given with /D=
Var ScopeUser
Var ScopeAll

!define MUI_ICON "${__FILEDIR__}/tallyvane.ico"
!define MUI_UNICON "${__FILEDIR__}/tallyvane.ico"
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD_BMP}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WIZARD_BMP}"
!define MULTIUSER_INSTALLMODEPAGE ; the texts of the "who installs" page, in every language

!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenElevated
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenElevated
!insertmacro MUI_PAGE_LICENSE "${LICENSE_TXT}"
Page custom ScopePage ScopePageLeave
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tallyvane.exe"
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!include "${__FILEDIR__}/setup-texts.nsh"

; ---------------------------------------------------------------- shared helpers

; Whether the program folder's executables are in use: a running executable cannot be
; opened for writing.
!macro RUNNING_CHECK un
Function ${un}CheckRunning
  ${Do}
    StrCpy $0 0
    ${If} ${FileExists} "$INSTDIR\tallyvane.exe"
      ClearErrors
      FileOpen $1 "$INSTDIR\tallyvane.exe" a
      ${If} ${Errors}
        StrCpy $0 1
      ${Else}
        FileClose $1
      ${EndIf}
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\tallyvane-cli.exe"
      ClearErrors
      FileOpen $1 "$INSTDIR\tallyvane-cli.exe" a
      ${If} ${Errors}
        StrCpy $0 1
      ${Else}
        FileClose $1
      ${EndIf}
    ${EndIf}
    ${If} $0 = 0
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(TextRunning)" /SD IDCANCEL IDRETRY retry
    ${Break}
    retry:
  ${Loop}
  DetailPrint "$(TextRunning)"
  SetErrorLevel 2
  Quit
FunctionEnd
!macroend
!insertmacro RUNNING_CHECK ""
!insertmacro RUNNING_CHECK "un."

; The PATH value that the setup changes: the user's, or the machine's for everyone.
; Out: $R0, the value ("" when there is none); $R9: 1 when it may be written back, 0 when
; it is longer than this program's strings hold (ReadRegStr then reads nothing), or no
; text: then it is left as it is.
!macro READ_PATH_IN root key
  ClearErrors
  ReadRegStr $R0 ${root} "${key}" "Path"
  StrCpy $R9 1
  ${If} ${Errors}
    StrCpy $R0 ""
    StrCpy $R8 0
    ${Do}
      ClearErrors
      EnumRegValue $R7 ${root} "${key}" $R8
      ${If} ${Errors}
      ${OrIf} $R7 == ""
        ${Break}
      ${EndIf}
      ${If} $R7 == "Path"
        StrCpy $R9 0
        ${Break}
      ${EndIf}
      IntOp $R8 $R8 + 1
    ${Loop}
  ${Else}
    StrLen $R7 $R0
    ${If} $R7 >= ${NSIS_MAX_STRLEN_LESS_ONE}
      StrCpy $R9 0
    ${EndIf}
  ${EndIf}
!macroend
!define /math NSIS_MAX_STRLEN_LESS_ONE ${NSIS_MAX_STRLEN} - 1
!macro READ_PATH_FUNCTION un
Function ${un}ReadPath
  ${If} $AllUsers = 1
    !insertmacro READ_PATH_IN HKLM "${MACHINE_ENV_KEY}"
  ${Else}
    !insertmacro READ_PATH_IN HKCU "${USER_ENV_KEY}"
  ${EndIf}
FunctionEnd
!macroend
!insertmacro READ_PATH_FUNCTION ""
!insertmacro READ_PATH_FUNCTION "un."
!macro WRITE_PATH value
  ${If} $AllUsers = 1
    WriteRegExpandStr HKLM "${MACHINE_ENV_KEY}" "Path" "${value}"
  ${ElseIf} "${value}" == ""
    DeleteRegValue HKCU "${USER_ENV_KEY}" "Path"
  ${Else}
    WriteRegExpandStr HKCU "${USER_ENV_KEY}" "Path" "${value}"
  ${EndIf}
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=1000
!macroend

; $R0: a PATH value, $R1: a folder. Out: $R2, the value without the entries naming that
; folder (with or without a final "\", any case), every other entry and separator kept
; as it was; $R3: how many entries went.
!macro PATH_WITHOUT un
Function ${un}PathWithout
  StrCpy $R2 ""
  StrCpy $R3 0
  StrCpy $R4 $R0 ; what is left to read
  StrCpy $R7 0   ; whether an entry has been kept (a separator goes before the next)
  ${Do}
    ; $R5: the next entry, up to the next ";" or the end
    StrCpy $R6 0
    ${Do}
      StrCpy $R5 $R4 1 $R6
      ${If} $R5 == ""
      ${OrIf} $R5 == ";"
        ${Break}
      ${EndIf}
      IntOp $R6 $R6 + 1
    ${Loop}
    StrCpy $R8 $R5 ; ";" when another entry follows
    StrCpy $R5 $R4 $R6
    IntOp $R6 $R6 + 1
    StrCpy $R4 $R4 "" $R6
    ${If} $R5 == $R1
    ${OrIf} $R5 == "$R1\"
      IntOp $R3 $R3 + 1
    ${Else}
      ${If} $R7 = 1
        StrCpy $R2 "$R2;"
      ${EndIf}
      StrCpy $R2 "$R2$R5"
      StrCpy $R7 1
    ${EndIf}
    ${If} $R8 != ";"
      ${Break}
    ${EndIf}
  ${Loop}
FunctionEnd
!macroend
!insertmacro PATH_WITHOUT ""
!insertmacro PATH_WITHOUT "un."

!macro ADMIN_CHECK out
  UserInfo::GetAccountType
  Pop ${out}
!macroend

; Where a mode installs, and which registry root and shell folders it uses.
!macro USE_MODE un
Function ${un}UseMode
  ${If} $AllUsers = 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd
!macroend
!insertmacro USE_MODE ""
!insertmacro USE_MODE "un."

Function DefaultFolder
  ${If} $AllUsers = 1
    StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
  ${Else}
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
  ${EndIf}
  ; An earlier installation in this mode is replaced where it lies.
  ReadRegStr $0 SHCTX "${UNINST_KEY}" "InstallLocation"
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

; ---------------------------------------------------------------- pages

Function SkipWhenElevated
  ${If} $Elevated = 1
    Abort
  ${EndIf}
FunctionEnd

Function ScopePage
  ${If} $Elevated = 1
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "$(MULTIUSER_TEXT_INSTALLMODE_TITLE)" \
    "$(MULTIUSER_TEXT_INSTALLMODE_SUBTITLE)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 30u "$(MULTIUSER_INNERTEXT_INSTALLMODE_TOP)"
  Pop $0
  ${NSD_CreateRadioButton} 10u 40u 280u 12u "$(MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER)"
  Pop $ScopeUser
  ${NSD_CreateLabel} 22u 53u 268u 20u "$(TextScopeUserDetail)"
  Pop $0
  ${NSD_CreateRadioButton} 10u 80u 280u 12u "$(MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS)"
  Pop $ScopeAll
  ${NSD_CreateLabel} 22u 93u 268u 20u "$(TextScopeAllDetail)"
  Pop $0
  ${If} $AllUsers = 1
    ${NSD_Check} $ScopeAll
  ${Else}
    ${NSD_Check} $ScopeUser
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ScopePageLeave
  ${NSD_GetState} $ScopeAll $0
  ${If} $0 = ${BST_CHECKED}
    !insertmacro ADMIN_CHECK $1
    ${If} $1 != "Admin"
      ; The setup starts again with administrator rights and carries on from here.
      ClearErrors
      ExecShell "runas" "$EXEPATH" "/ALLUSERS /ELEVATED /LANGID=$LANGUAGE"
      ${If} ${Errors}
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(TextNoAdmin)"
        Abort
      ${EndIf}
      Quit
    ${EndIf}
    StrCpy $AllUsers 1
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  Call UseMode
  Call DefaultFolder
  ${If} $GivenDir != ""
    StrCpy $INSTDIR $GivenDir
  ${EndIf}
FunctionEnd

Function DirectoryLeave
  Call CheckRunning
FunctionEnd

; ---------------------------------------------------------------- installing

Section "!$(SectionProgram)" SectionProgram
  SectionIn RO
  Call CheckRunning
  ; An earlier version's files go first, so that none it had and this one has not stays.
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    ExecWait '"$INSTDIR\uninstall.exe" /S /UPGRADE _?=$INSTDIR'
  ${EndIf}
  !include "${FILES_NSH}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\tallyvane.exe" "" \
    "$INSTDIR\tallyvane.exe" 0

  ${If} $AllUsers = 1
    StrCpy $0 "/ALLUSERS"
  ${Else}
    StrCpy $0 "/CURRENTUSER"
  ${EndIf}
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINST_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\tallyvane.exe,0"
  WriteRegStr SHCTX "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD SHCTX "${UNINST_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegStr SHCTX "${UNINST_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" $0'
  WriteRegStr SHCTX "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" $0 /S'
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoRepair" 1
  WriteRegStr SHCTX "${UNINST_KEY}" "Language" "$LANGUAGE"
SectionEnd

Section /o "$(SectionDesktop)" SectionDesktop
  SetOutPath "$INSTDIR"
  CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\tallyvane.exe" "" "$INSTDIR\tallyvane.exe" 0
SectionEnd

Section /o "$(SectionPath)" SectionPath
  Call ReadPath
  StrCpy $R1 $INSTDIR
  Call PathWithout
  StrLen $0 $R0
  StrLen $1 $INSTDIR
  IntOp $0 $0 + $1
  ${If} $R3 > 0
    DetailPrint "PATH: $INSTDIR"
  ${ElseIf} $R9 = 0
  ${OrIf} $0 >= ${NSIS_MAX_STRLEN_LESS_ONE}
    ; Longer than this setup program can read and write back whole: left as it is.
    DetailPrint "$(TextPathTooLong)"
    MessageBox MB_OK|MB_ICONINFORMATION "$(TextPathTooLong)" /SD IDOK
  ${Else}
    ${If} $R0 == ""
      StrCpy $R0 $INSTDIR
    ${Else}
      StrCpy $R0 "$R0;$INSTDIR"
    ${EndIf}
    !insertmacro WRITE_PATH $R0
    WriteRegDWORD SHCTX "${UNINST_KEY}" "PathEntry" 1
    DetailPrint "PATH: $INSTDIR"
  ${EndIf}
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} "$(SectionProgramText)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktop} "$(SectionDesktopText)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionPath} "$(SectionPathText)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
  StrCpy $AllUsers 0
  StrCpy $Elevated 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/LANGID=" $0
  ${IfNot} ${Errors}
    StrCpy $LANGUAGE $0
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/ELEVATED" $0
  ${IfNot} ${Errors}
    StrCpy $Elevated 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/DESKTOP" $0
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SectionDesktop}
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/PATH" $0
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SectionPath}
  ${EndIf}

  ; The mode: the one asked for, else that of an earlier installation (the current
  ; user's first), else for the current user.
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $0
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  ${Else}
    ClearErrors
    ${GetOptions} $R0 "/CURRENTUSER" $0
    ${If} ${Errors}
      ReadRegStr $0 HKCU "${UNINST_KEY}" "InstallLocation"
      SetRegView 64
      ReadRegStr $1 HKLM "${UNINST_KEY}" "InstallLocation"
      ${If} $0 == ""
      ${AndIf} $1 != ""
        StrCpy $AllUsers 1
      ${EndIf}
    ${EndIf}
  ${EndIf}
  SetRegView 64

  ${If} $AllUsers = 1
    !insertmacro ADMIN_CHECK $0
    ${If} $0 != "Admin"
    ${AndIf} ${Silent}
      ; Nothing can ask for the rights in a silent installation.
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${EndIf}

  ; /D=folder was given when $INSTDIR is already set.
  StrCpy $1 $INSTDIR
  Call UseMode
  Call DefaultFolder
  StrCpy $GivenDir $1
  ${If} $1 != ""
    StrCpy $INSTDIR $1
  ${EndIf}

  ${IfNot} ${Silent}
  ${AndIf} $Elevated = 0
    ; The language of Windows' display is chosen; the user may take another.
    LangDLL::LangDialog "${PRODUCT} ${VERSION}" \
      "Please select a language. / Bitte wählen Sie eine Sprache. / Choisissez une langue." \
      A "English" ${LANG_ENGLISH} "Deutsch" ${LANG_GERMAN} "Français" ${LANG_FRENCH} ""
    Pop $0
    ${If} $0 == "cancel"
      Abort
    ${EndIf}
    StrCpy $LANGUAGE $0
  ${EndIf}
FunctionEnd

; ---------------------------------------------------------------- uninstalling

Section "Uninstall"
  Call un.CheckRunning
  !include "${UNFILES_NSH}"
  ${If} $Upgrade = 1
    Return
  ${EndIf}

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$DESKTOP\${PRODUCT}.lnk"

  ReadRegDWORD $0 SHCTX "${UNINST_KEY}" "PathEntry"
  ${If} $0 = 1
    Call un.ReadPath
    ${If} $R9 = 0
      DetailPrint "$(TextPathTooLong)"
      MessageBox MB_OK|MB_ICONINFORMATION "$(TextPathTooLong)" /SD IDOK
    ${Else}
      StrCpy $R1 $INSTDIR
      Call un.PathWithout
      ${If} $R3 > 0
        !insertmacro WRITE_PATH $R2
      ${EndIf}
    ${EndIf}
  ${EndIf}
  DeleteRegKey SHCTX "${UNINST_KEY}"

  ; The user's own files: the settings and the texture preview, beside the program or,
  ; where its folder could not be written, in the profile of the user who uninstalls.
  SetShellVarContext current
  StrCpy $1 0
  ${If} ${FileExists} "$INSTDIR\settings.ini"
  ${OrIf} ${FileExists} "$INSTDIR\tmp.png"
  ${OrIf} ${FileExists} "$APPDATA\tallyvane\settings.ini"
  ${OrIf} ${FileExists} "$LOCALAPPDATA\Tallyvane\cache\tmp.png"
    StrCpy $1 1
  ${EndIf}
  ${If} $1 = 1
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(TextRemoveSettings)" /SD IDNO IDNO keep
    Delete "$INSTDIR\settings.ini"
    Delete "$INSTDIR\tmp.png"
    Delete "$APPDATA\tallyvane\settings.ini"
    RMDir "$APPDATA\tallyvane"
    Delete "$LOCALAPPDATA\Tallyvane\cache\tmp.png"
    RMDir "$LOCALAPPDATA\Tallyvane\cache"
    RMDir "$LOCALAPPDATA\Tallyvane"
  keep:
  ${EndIf}
  Call un.UseMode
  Delete "$INSTDIR\uninstall.exe"
  ; Only when nothing of the user's is left in it.
  RMDir "$INSTDIR"
SectionEnd

Function un.onInit
  StrCpy $AllUsers 0
  StrCpy $Upgrade 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $0
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/UPGRADE" $0
  ${IfNot} ${Errors}
    StrCpy $Upgrade 1
  ${EndIf}
  SetRegView 64
  Call un.UseMode
  ReadRegStr $0 SHCTX "${UNINST_KEY}" "Language"
  ${If} $0 != ""
    StrCpy $LANGUAGE $0
  ${EndIf}
  ${If} $AllUsers = 1
  ${AndIf} $Upgrade = 0
    !insertmacro ADMIN_CHECK $0
    ${If} $0 != "Admin"
      ${If} ${Silent}
        SetErrorLevel 2
        Quit
      ${EndIf}
      ExecShell "runas" "$INSTDIR\uninstall.exe" "/ALLUSERS"
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

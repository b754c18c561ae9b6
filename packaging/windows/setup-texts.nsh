; The setup program's own texts in its three languages (NSIS and Modern UI bring the rest).

LangString SectionProgram ${LANG_ENGLISH} "Tallyvane"
LangString SectionProgram ${LANG_GERMAN} "Tallyvane"
LangString SectionProgram ${LANG_FRENCH} "Tallyvane"

LangString SectionProgramText ${LANG_ENGLISH} \
  "The window program, tallyvane-cli, the user manuals and a Start-menu entry."
LangString SectionProgramText ${LANG_GERMAN} \
  "Das Fensterprogramm, tallyvane-cli, die Handbücher und ein Eintrag im Startmenü."
LangString SectionProgramText ${LANG_FRENCH} \
  "Le programme à fenêtres, tallyvane-cli, les manuels et une entrée dans le menu Démarrer."

LangString SectionDesktop ${LANG_ENGLISH} "Desktop shortcut"
LangString SectionDesktop ${LANG_GERMAN} "Desktop-Verknüpfung"
LangString SectionDesktop ${LANG_FRENCH} "Icône sur le Bureau"

LangString SectionDesktopText ${LANG_ENGLISH} "A shortcut to Tallyvane on the desktop."
LangString SectionDesktopText ${LANG_GERMAN} "Eine Verknüpfung zu Tallyvane auf dem Desktop."
LangString SectionDesktopText ${LANG_FRENCH} "Un raccourci vers Tallyvane sur le Bureau."

LangString SectionPath ${LANG_ENGLISH} "Add to PATH"
LangString SectionPath ${LANG_GERMAN} "Zu PATH hinzufügen"
LangString SectionPath ${LANG_FRENCH} "Ajouter au PATH"

LangString SectionPathText ${LANG_ENGLISH} \
  "Adds the program folder to PATH, so that tallyvane-cli can be started from any command prompt. Uninstalling takes it away again."
LangString SectionPathText ${LANG_GERMAN} \
  "Fügt den Programmordner zu PATH hinzu, damit tallyvane-cli in jeder Eingabeaufforderung gestartet werden kann. Die Deinstallation entfernt ihn wieder."
LangString SectionPathText ${LANG_FRENCH} \
  "Ajoute le dossier du programme au PATH, pour lancer tallyvane-cli depuis toute invite de commandes. La désinstallation l'en retire."

LangString TextScopeUserDetail ${LANG_ENGLISH} \
  "Into your own folder (AppData\Local\Programs). No administrator rights needed."
LangString TextScopeUserDetail ${LANG_GERMAN} \
  "In Ihren eigenen Ordner (AppData\Local\Programs). Ohne Administratorrechte."
LangString TextScopeUserDetail ${LANG_FRENCH} \
  "Dans votre propre dossier (AppData\Local\Programs). Sans droits d'administrateur."

LangString TextScopeAllDetail ${LANG_ENGLISH} \
  "Into the Program Files folder. Windows asks for administrator rights."
LangString TextScopeAllDetail ${LANG_GERMAN} \
  "In den Ordner Programme. Windows fragt nach Administratorrechten."
LangString TextScopeAllDetail ${LANG_FRENCH} \
  "Dans le dossier Programmes. Windows demande les droits d'administrateur."

LangString TextNoAdmin ${LANG_ENGLISH} \
  "Installing for everyone needs administrator rights. Choose $\"only for me$\", or start the setup again as an administrator."
LangString TextNoAdmin ${LANG_GERMAN} \
  "Die Installation für alle Benutzer braucht Administratorrechte. Wählen Sie $\"nur für mich$\" oder starten Sie das Setup als Administrator."
LangString TextNoAdmin ${LANG_FRENCH} \
  "L'installation pour tous les utilisateurs demande les droits d'administrateur. Choisissez $\"pour moi uniquement$\" ou relancez l'installation en tant qu'administrateur."

LangString TextRunning ${LANG_ENGLISH} \
  "Tallyvane is running from $INSTDIR. End it (End program), then click Retry."
LangString TextRunning ${LANG_GERMAN} \
  "Tallyvane läuft aus $INSTDIR. Beenden Sie es (Programm beenden) und klicken Sie dann auf Wiederholen."
LangString TextRunning ${LANG_FRENCH} \
  "Tallyvane est en cours d'exécution depuis $INSTDIR. Quittez-le (Fin du programme), puis cliquez sur Réessayer."

LangString TextPathTooLong ${LANG_ENGLISH} \
  "PATH is too long for this setup program to change it safely; it was left as it is."
LangString TextPathTooLong ${LANG_GERMAN} \
  "PATH ist zu lang, um ihn sicher zu ändern; er bleibt unverändert."
LangString TextPathTooLong ${LANG_FRENCH} \
  "Le PATH est trop long pour être modifié sans risque ; il reste inchangé."

LangString TextRemoveSettings ${LANG_ENGLISH} \
  "Also remove your Tallyvane settings (settings.ini) and the texture preview (tmp.png)?"
LangString TextRemoveSettings ${LANG_GERMAN} \
  "Auch Ihre Tallyvane-Einstellungen (settings.ini) und die Texturvorschau (tmp.png) entfernen?"
LangString TextRemoveSettings ${LANG_FRENCH} \
  "Supprimer aussi vos réglages de Tallyvane (settings.ini) et l'aperçu de texture (tmp.png) ?"

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr_FR">
<context>
    <name>Affichage</name>
    <message>
        <source>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>l&apos;affichage « %1 » (DISPLAY) ne répond pas ou refuse la connexion</source>
        <extracomment>%1: the X11 display&apos;s name, as in DISPLAY</extracomment>
        <translation>die Anzeige „%1“ (DISPLAY) antwortet nicht oder verweigert die Verbindung</translation>
    </message>
    <message>
        <source>KOVA n&apos;a trouvé aucun affichage graphique : %1. Lancez KOVA depuis une session de bureau.
</source>
        <translation>KOVA hat keine grafische Anzeige gefunden: %1. Starten Sie KOVA aus einer Desktop-Sitzung.
</translation>
    </message>
    <message>
        <source>%1 ; %2</source>
        <extracomment>two reasons why no display could be used, one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>la prise en charge de Wayland par Qt n&apos;est pas installée (paquet qt6-wayland)</source>
        <translation>die Wayland-Unterstützung von Qt ist nicht installiert (Paket qt6-wayland)</translation>
    </message>
    <message>
        <source>la plateforme « %1 » de Qt n&apos;est pas installée</source>
        <translation>die Qt-Plattform „%1“ ist nicht installiert</translation>
    </message>
    <message>
        <source>le compositeur Wayland « %1 » (WAYLAND_DISPLAY) ne répond pas</source>
        <translation>der Wayland-Compositor „%1“ (WAYLAND_DISPLAY) antwortet nicht</translation>
    </message>
    <message>
        <source>DISPLAY n&apos;est pas défini</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>l&apos;affichage « %1 » (DISPLAY) n&apos;a pas d&apos;écran %2</source>
        <extracomment>%1: the X11 display&apos;s name, %2: the screen number it names</extracomment>
        <translation>die Anzeige „%1“ (DISPLAY) hat keinen Bildschirm %2</translation>
    </message>
</context>
<context>
    <name>BandeTemps</name>
    <message>
        <source>%1: %2 %3% %4 cl</source>
        <extracomment>a drink on the curve screen&apos;s time strip: %1 its time, %2 the drink, %3 its strength, %4 its volume</extracomment>
        <translation>%1: %4 cl %2 mit %3 %</translation>
    </message>
    <message>
        <source>repas</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>Sandwich</translation>
    </message>
    <message>
        <source>%1%2 ans
%3cm %4kg</source>
        <extracomment>a consumer on the curve screen: %1 man or woman, %2 age, %3 height, %4 weight</extracomment>
        <translation>%1%2 J.
%3cm %4kg</translation>
    </message>
    <message>
        <source>H </source>
        <translation>M </translation>
    </message>
    <message>
        <source>F </source>
        <translation>W </translation>
    </message>
    <message>
        <source>%1%2 ans, %3 cm, %4 kg</source>
        <extracomment>a consumer on the curve screen, on one line: %1 man or woman, %2 age, %3 height, %4 weight</extracomment>
        <translation>%1%2 Jahre, %3 cm, %4 kg</translation>
    </message>
    <message>
        <source>Homme </source>
        <translation>Mann </translation>
    </message>
    <message>
        <source>Femme </source>
        <translation>Frau </translation>
    </message>
</context>
<context>
    <name>BandeauConsos</name>
    <message>
        <source> -click   : efface la consommation ou le repas sélectionné (cadre rouge) -double-click   : efface toutes les consommations et repas.</source>
        <translation>Klick: löscht das ausgewählte Getränk oder Essen (roter Rahmen). Doppelklick: löscht alle Getränke und alles Essen.</translation>
    </message>
    <message>
        <source>%1 cl de %2 à %3 %</source>
        <extracomment>a drink: %1 its volume in centilitres, %2 the drink&apos;s name, %3 its strength in % vol</extracomment>
        <translation>%1 cl %2 mit %3 %</translation>
    </message>
    <message>
        <source>repas</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>Sandwich</translation>
    </message>
    <message>
        <source>%1 g d&apos;alcool pur : %2</source>
        <comment>a drink&apos;s pure alcohol in whole grams, then its count in standard drinks (&quot;1,6 verre standard&quot;)</comment>
        <translation>%1 g reiner Alkohol: %2</translation>
    </message>
</context>
<context>
    <name>Boites</name>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Bouteilles</name>
    <message>
        <source>vin</source>
        <translation>Wein</translation>
    </message>
    <message>
        <source>apéritif</source>
        <translation>Spirituose</translation>
    </message>
    <message>
        <source>digestif</source>
        <translation>Digestif</translation>
    </message>
    <message>
        <source>cocktail</source>
        <translation>Likörwein</translation>
    </message>
    <message>
        <source>bière</source>
        <translation>Bier</translation>
    </message>
    <message>
        <source>prémix</source>
        <translation>Alcopop</translation>
    </message>
    <message>
        <source>verre à vin</source>
        <translation>Weinglas</translation>
    </message>
    <message>
        <source>verre à whisky</source>
        <translation>Whiskyglas</translation>
    </message>
    <message>
        <source>verre à digestif</source>
        <translation>Digestifglas</translation>
    </message>
    <message>
        <source>verre à cocktail</source>
        <translation>Cocktailglas</translation>
    </message>
    <message>
        <source>verre à bière</source>
        <translation>Bierglas</translation>
    </message>
    <message>
        <source>verre à prémix</source>
        <translation>Alcopop-Glas</translation>
    </message>
</context>
<context>
    <name>EcranConsommateur</name>
    <message>
        <source>MASCULIN</source>
        <translation>MÄNNLICH</translation>
    </message>
    <message>
        <source>FEMININ</source>
        <translation>WEIBLICH</translation>
    </message>
    <message>
        <source>%1 ANS</source>
        <extracomment>an age in years, on the profile screen</extracomment>
        <translation>%1 JAHRE</translation>
    </message>
    <message>
        <source>%1 KG</source>
        <extracomment>a weight in kilograms, on the profile screen</extracomment>
        <translation>%1 KG</translation>
    </message>
    <message>
        <source>%1 CM</source>
        <extracomment>a height in centimetres, on the profile screen</extracomment>
        <translation>%1 CM</translation>
    </message>
</context>
<context>
    <name>EcranConsommation</name>
    <message>
        <source>vin</source>
        <translation>Wein</translation>
    </message>
    <message>
        <source>apéritif</source>
        <translation>Spirituose</translation>
    </message>
    <message>
        <source>digestif</source>
        <translation>Digestif</translation>
    </message>
    <message>
        <source>vin cuit</source>
        <translation>Likörwein</translation>
    </message>
    <message>
        <source>bière</source>
        <translation>Bier</translation>
    </message>
    <message>
        <source>prémix</source>
        <translation>Alcopop</translation>
    </message>
    <message>
        <source>repas</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>Sandwich</translation>
    </message>
    <message>
        <source>Voulez-vous effacer toutes les consommations ?</source>
        <translation>Möchten Sie alle Getränke und alles Essen löschen?</translation>
    </message>
</context>
<context>
    <name>EcranCourbe</name>
    <message>
        <source>%1 — jeunes conducteurs</source>
        <extracomment>Over the line of the novice drivers&apos; limit: %1 the limit with its unit (&quot;0,2 gr&quot;, &quot;0 ‰&quot;).</extracomment>
        <translation>%1 — Fahranfänger</translation>
    </message>
    <message>
        <source>Risque multiplié par %1</source>
        <extracomment>the risk of an accident at the level read, against sober driving; %1: a factor such as 2 or 10</extracomment>
        <translation>Unfallrisiko %1-mal so hoch</translation>
    </message>
    <message>
        <source>Afficher les deux courbes</source>
        <translation>Beide Kurven anzeigen</translation>
    </message>
</context>
<context>
    <name>FichierEntier</name>
    <message>
        <source>ce dossier ne peut pas recevoir de fichier</source>
        <translation>dieser Ordner kann keine Dateien aufnehmen</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>le dossier ou le fichier n&apos;existe pas</source>
        <translation>der Ordner oder die Datei existiert nicht</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>un fichier de ce nom existe déjà</source>
        <translation>eine Datei mit diesem Namen gibt es bereits</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>support en lecture seule</source>
        <translation>schreibgeschützter Datenträger</translation>
    </message>
    <message>
        <source>fichier trop grand pour le support</source>
        <translation>Datei zu groß für den Datenträger</translation>
    </message>
    <message>
        <source>nom trop long</source>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>trop de liens symboliques</source>
        <translation>zu viele symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>erreur de lecture ou d&apos;écriture du support</source>
        <translation>Lese- oder Schreibfehler des Datenträgers</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>zu viele offene Dateien</translation>
    </message>
    <message>
        <source>fichier occupé</source>
        <translation>Datei belegt</translation>
    </message>
    <message>
        <source>périphérique absent</source>
        <translation>Gerät nicht vorhanden</translation>
    </message>
    <message>
        <source>erreur du système (%1)</source>
        <extracomment>%1: the system&apos;s error number, when it has no text for it</extracomment>
        <translation>Systemfehler (%1)</translation>
    </message>
</context>
<context>
    <name>Heure</name>
    <message>
        <source>journée %1</source>
        <extracomment>the day of the evening an hour falls in: 1, 2 or 3</extracomment>
        <translation>Tag %1</translation>
    </message>
</context>
<context>
    <name>Impression</name>
    <message>
        <source>Voulez-vous imprimer ?</source>
        <translation>Möchten Sie drucken?</translation>
    </message>
    <message>
        <source>Erreur d&apos;impression : le moteur de calcul n&apos;est pas chargé</source>
        <translation>Druckfehler: Das Berechnungsmodul ist nicht geladen</translation>
    </message>
    <message>
        <source>Le rapport est enregistré dans le fichier :
%1</source>
        <extracomment>%1: the PDF file&apos;s whole path</extracomment>
        <translation>Der Bericht wurde in dieser Datei gespeichert:
%1</translation>
    </message>
</context>
<context>
    <name>Imprimante</name>
    <message>
        <source>« %1 »</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>aucune imprimante n&apos;est installée</source>
        <translation>kein Drucker ist installiert</translation>
    </message>
    <message>
        <source>aucune imprimante n&apos;est choisie par défaut</source>
        <translation>kein Standarddrucker ist festgelegt</translation>
    </message>
    <message>
        <source>l&apos;imprimante %1 n&apos;est pas disponible</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>der Drucker %1 ist nicht verfügbar</translation>
    </message>
    <message>
        <source>la page de l&apos;imprimante %1 est trop petite</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>die Seite des Druckers %1 ist zu klein</translation>
    </message>
    <message>
        <source>le document est déjà terminé</source>
        <translation>das Dokument ist bereits abgeschlossen</translation>
    </message>
    <message>
        <source>l&apos;imprimante %1 refuse le document</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>der Drucker %1 lehnt das Dokument ab</translation>
    </message>
    <message>
        <source>l&apos;envoi à l&apos;imprimante %1 a échoué</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>das Senden an den Drucker %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>le dossier %1 n&apos;existe pas</source>
        <extracomment>%1: the folder&apos;s path in quotes</extracomment>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un dossier</source>
        <extracomment>%1: a path in quotes</extracomment>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>le document PDF ne peut pas être fait</source>
        <translation>das PDF-Dokument kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <extracomment>%1: the file&apos;s path in quotes, %2: the system&apos;s reason</extracomment>
        <translation>die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>texte vide</source>
        <translation>leerer Text</translation>
    </message>
    <message>
        <source>texte en trop après la fin</source>
        <translation>überzähliger Text nach dem Ende</translation>
    </message>
    <message>
        <source>la fin du texte</source>
        <translation>das Ende des Textes</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>fin du texte inattendue</source>
        <translation>unerwartetes Ende des Textes</translation>
    </message>
    <message>
        <source>%1, pas %2</source>
        <extracomment>in an evening file: what was expected, then what was found</extracomment>
        <translation>%1, nicht %2</translation>
    </message>
    <message>
        <source>caractère %1 inattendu</source>
        <extracomment>in an evening file: %1 the character found, in quotes</extracomment>
        <translation>unerwartetes Zeichen %1</translation>
    </message>
    <message>
        <source>imbrication trop profonde</source>
        <translation>zu tief verschachtelt</translation>
    </message>
    <message>
        <source>clé entre guillemets attendue</source>
        <translation>Schlüssel in Anführungszeichen erwartet</translation>
    </message>
    <message>
        <source>clé %1 en double</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>Schlüssel %1 doppelt</translation>
    </message>
    <message>
        <source>« : » attendu</source>
        <translation>„:“ erwartet</translation>
    </message>
    <message>
        <source>« , » ou « } » attendu</source>
        <translation>„,“ oder „}“ erwartet</translation>
    </message>
    <message>
        <source>« , » ou « ] » attendu</source>
        <translation>„,“ oder „]“ erwartet</translation>
    </message>
    <message>
        <source>« \u » suivi de quatre chiffres hexadécimaux attendu</source>
        <translation>„\u“ gefolgt von vier Hexadezimalziffern erwartet</translation>
    </message>
    <message>
        <source>guillemet fermant manquant</source>
        <translation>schließendes Anführungszeichen fehlt</translation>
    </message>
    <message>
        <source>caractère de contrôle %1 dans un texte</source>
        <extracomment>in an evening file: %1 the character&apos;s code, as U+0007</extracomment>
        <translation>Steuerzeichen %1 in einem Text</translation>
    </message>
    <message>
        <source>seconde moitié de caractère sans la première</source>
        <translation>zweite Hälfte eines Zeichens ohne die erste</translation>
    </message>
    <message>
        <source>première moitié de caractère sans la seconde</source>
        <translation>erste Hälfte eines Zeichens ohne die zweite</translation>
    </message>
    <message>
        <source>%1 inattendu après « \ »</source>
        <extracomment>in an evening file: %1 the character after a backslash</extracomment>
        <translation>unerwartetes %1 nach „\“</translation>
    </message>
    <message>
        <source>nombre mal formé</source>
        <translation>fehlerhafte Zahl</translation>
    </message>
    <message>
        <source>mot inconnu (true, false ou null attendu)</source>
        <translation>unbekanntes Wort (true, false oder null erwartet)</translation>
    </message>
    <message>
        <source>octet invalide en UTF-8</source>
        <translation>ungültiges Byte in UTF-8</translation>
    </message>
</context>
<context>
    <name>LigneDeCommande</name>
    <message>
        <source>Utilisation : %1 [OPTION] [SOIRÉE.kova]
KOVA, démonstrateur d&apos;alcoolémie pour la prévention : un ou deux consommateurs,
ce qu&apos;ils boivent et mangent, et leur courbe d&apos;alcoolémie face au taux légal.

  -h, --help      affiche cette aide et quitte
  -v, --version   affiche la version et quitte

SOIRÉE.kova : une soirée enregistrée, ouverte au démarrage.

Touches :
  Page suivante, Page précédente   écran suivant, écran précédent
  F5            rejoue la soirée sur la courbe ; F5 ou Échap l&apos;arrête
  L             sur la courbe : limite générale ou des jeunes conducteurs
  . ou B        écran noir ; une touche ou un clic le lève
  Ctrl+S        enregistre la soirée dans un fichier
  Ctrl+O        ouvre une soirée enregistrée
  Fin           quitte le programme

Réglages : kova.ini, lu dans le dossier courant, sinon dans
~/.config/kova/ ($XDG_CONFIG_HOME/kova/), sinon dans /etc/xdg/kova/
(ou les dossiers de $XDG_CONFIG_DIRS).

Code de retour : 0 à la fin normale, %2 sans affichage graphique (ni DISPLAY
ni WAYLAND_DISPLAY utilisable), %3 pour une ligne de commande refusée.
</source>
        <translation>Aufruf: %1 [OPTION] [ABEND.kova]
KOVA, Blutalkohol-Demonstrator für die Prävention: eine oder zwei Personen,
was sie trinken und essen, und ihre Blutalkoholkurve und die gesetzliche Grenze.

  -h, --help      diese Hilfe anzeigen und beenden
  -v, --version   die Version anzeigen und beenden

ABEND.kova: ein gespeicherter Abend, beim Start geöffnet.

Tasten:
  Bild ab, Bild auf   nächster Bildschirm, vorheriger Bildschirm
  F5            spielt den Abend auf der Kurve ab; F5 oder Esc hält ihn an
  L             auf der Kurve: allgemeine Grenze oder die für Fahranfänger
  . oder B      schwarzer Bildschirm; eine Taste oder ein Klick hebt ihn auf
  Strg+S        speichert den Abend in einer Datei
  Strg+O        öffnet einen gespeicherten Abend
  Ende          beendet das Programm

Einstellungen: kova.ini, gelesen im aktuellen Ordner, sonst in
~/.config/kova/ ($XDG_CONFIG_HOME/kova/), sonst in /etc/xdg/kova/
(oder den Ordnern von $XDG_CONFIG_DIRS).

Rückgabewert: 0 bei normalem Ende, %2 ohne grafische Anzeige (weder DISPLAY
noch WAYLAND_DISPLAY verwendbar), %3 bei einer abgelehnten Befehlszeile.
</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>on the error output: %1 the program&apos;s name, %2 what was wrong with the command line</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Essayez « %1 --help » pour en savoir plus.
</source>
        <extracomment>%1: the program&apos;s name as it was started</extracomment>
        <translation>„%1 --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>option inconnue « %1 »</source>
        <extracomment>%1: the option given on the command line</extracomment>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>argument inattendu « %1 » : il faut le nom d&apos;un fichier de soirée</source>
        <translation>unerwartetes Argument „%1“: Der Name einer Abend-Datei wird erwartet</translation>
    </message>
    <message>
        <source>argument inattendu « %1 » : KOVA n&apos;ouvre qu&apos;une soirée à la fois</source>
        <extracomment>%1: the second file named on the command line</extracomment>
        <translation>unerwartetes Argument „%1“: KOVA öffnet nur einen Abend auf einmal</translation>
    </message>
    <message>
        <source>Logiciel libre sous licence GPL-3.0 ou ultérieure, sans aucune garantie.
</source>
        <translation>Freie Software unter der Lizenz GPL-3.0 oder neuer, ohne jede Gewährleistung.
</translation>
    </message>
</context>
<context>
    <name>Limite</name>
    <message>
        <source>Jamais au-dessus de la limite</source>
        <translation>Nie über der Grenze</translation>
    </message>
    <message>
        <source>Sous la limite à %1</source>
        <translation>Unter der Grenze ab %1</translation>
    </message>
    <message>
        <source>Alcoolémie nulle à %1</source>
        <extracomment>the time the level is back to zero, as &quot;13:05 (journée 2)&quot;</extracomment>
        <translation>Kein Alkohol mehr ab %1</translation>
    </message>
</context>
<context>
    <name>MentionLegale</name>
    <message>
        <source>KOVA est un outil de prévention : les courbes sont des estimations, pas une mesure de l&apos;alcoolémie.</source>
        <translation>KOVA ist ein Präventionswerkzeug: Die Kurven sind Schätzungen, keine Messung des Blutalkohols.</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Sélectionner le consommateur 1</source>
        <translation>Person&#xa0;1 wählen</translation>
    </message>
    <message>
        <source>Sélectionner le consommateur 2</source>
        <translation>Person&#xa0;2 wählen</translation>
    </message>
    <message>
        <source>Effacer le consommateur 1 et ses consommations</source>
        <translation>Person&#xa0;1 und ihre Getränke löschen</translation>
    </message>
    <message>
        <source>Effacer le consommateur 2 et ses consommations</source>
        <translation>Person&#xa0;2 und ihre Getränke löschen</translation>
    </message>
    <message>
        <source>Copie consommateur 1 et ses consommations vers 2</source>
        <translation>Person&#xa0;1 und ihre Getränke auf 2 kopieren</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Le consommateur</source>
        <translation>Die Person</translation>
    </message>
    <message>
        <source>La consommation</source>
        <translation>Die Getränke</translation>
    </message>
    <message>
        <source>La courbe</source>
        <translation>Die Kurve</translation>
    </message>
    <message>
        <source>Mode d&apos;emploi</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Voulez-vous quitter ?</source>
        <translation>Möchten Sie KOVA beenden?</translation>
    </message>
    <message>
        <source>Voulez-vous copier le consommateur 1 et ses consommations sur le consommateur 2</source>
        <translation>Möchten Sie Person&#xa0;1 und ihre Getränke auf Person&#xa0;2 kopieren?</translation>
    </message>
    <message>
        <source>Voulez-vous effacer le consommateur %1</source>
        <extracomment>%1: the consumer&apos;s number, 1 or 2</extracomment>
        <translation>Möchten Sie Person&#xa0;%1 löschen?</translation>
    </message>
</context>
<context>
    <name>Parametres</name>
    <message>
        <source>kova.ini : pays « %1 » inconnu, KOVA compte comme en France (pays=fr).
</source>
        <translation>kova.ini: unbekanntes Land „%1“, KOVA rechnet wie in Frankreich (pays=fr).
</translation>
    </message>
    <message>
        <source>Le fichier de réglages ne peut pas être lu&#xa0;:
%1

KOVA garde ses réglages par défaut.</source>
        <translation>Die Einstellungsdatei kann nicht gelesen werden:
%1

KOVA behält seine Standardeinstellungen.</translation>
    </message>
</context>
<context>
    <name>Programme</name>
    <message>
        <source>Le moteur de calcul de KOVA est absent ou endommagé&#xa0;:
%1

Aucune courbe ni aucun taux ne peut être calculé. Réinstallez KOVA pour retrouver les courbes.</source>
        <translation>Das Berechnungsmodul von KOVA fehlt oder ist beschädigt:
%1

Es können weder Kurven noch Blutalkoholwerte berechnet werden. Installieren Sie KOVA neu, um die Kurven wieder zu erhalten.</translation>
    </message>
</context>
<context>
    <name>Rapport</name>
    <message>
        <source>Limite des jeunes conducteurs : %1</source>
        <translation>Grenze für Fahranfänger: %1</translation>
    </message>
    <message>
        <source>division par zéro</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>consommateur</source>
        <translation>Person</translation>
    </message>
    <message>
        <source> Homme </source>
        <translation> Mann </translation>
    </message>
    <message>
        <source> Femme </source>
        <translation> Frau </translation>
    </message>
    <message>
        <source>%1 ans </source>
        <extracomment>the consumer&apos;s age on the report</extracomment>
        <translation>%1 Jahre </translation>
    </message>
    <message>
        <source>%1 cms </source>
        <extracomment>the consumer&apos;s height on the report</extracomment>
        <translation>%1 cm </translation>
    </message>
    <message>
        <source>%1 kgs</source>
        <extracomment>the consumer&apos;s weight on the report</extracomment>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>repas</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>Sandwich</translation>
    </message>
    <message>
        <source>consommations</source>
        <translation>Getränke</translation>
    </message>
    <message>
        <source>courbe</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>la page est trop petite pour le rapport</source>
        <translation>die Seite ist zu klein für den Bericht</translation>
    </message>
    <message>
        <source>Rien à imprimer : le consommateur %1 n&apos;a aucune consommation.</source>
        <extracomment>%1: the consumer&apos;s number, 1 or 2</extracomment>
        <translation>Nichts zu drucken: Person&#xa0;%1 hat weder Getränke noch Essen.</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Erreur d&apos;impression : %1</source>
        <extracomment>%1: why the report could not be printed</extracomment>
        <translation>Druckfehler: %1</translation>
    </message>
    <message>
        <source>KOVA %1 consommateur %2</source>
        <extracomment>The report&apos;s file name: %1 the date and time, %2 the consumer&apos;s number.</extracomment>
        <translation>KOVA %1 Person %2</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH&apos;h&apos;mm</source>
        <extracomment>The date and time in the report&apos;s file name, as QDateTime::toString() reads it; no colon, which some file systems refuse.</extracomment>
        <translation>yyyy-MM-dd HH.mm &apos;Uhr&apos;</translation>
    </message>
    <message>
        <source>Total : %1, %2 g d&apos;alcool pur</source>
        <comment>the evening&apos;s drinks: &quot;6,0 verres standard&quot;, then whole grams</comment>
        <translation>Gesamt: %1, %2 g reiner Alkohol</translation>
    </message>
</context>
<context>
    <name>Soiree</name>
    <message>
        <source>ce n&apos;est pas une soirée KOVA : le texte n&apos;est pas un objet JSON</source>
        <translation>kein KOVA-Abend: Der Text ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une soirée KOVA : « format » manque</source>
        <translation>kein KOVA-Abend: „format“ fehlt</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une soirée KOVA : « format » n&apos;est pas « %1 »</source>
        <extracomment>%1: the format name an evening file must carry</extracomment>
        <translation>kein KOVA-Abend: „format“ ist nicht „%1“</translation>
    </message>
    <message>
        <source>version %1 plus récente que celle du programme (%2)</source>
        <extracomment>%1: the file&apos;s format version, %2: the newest this program reads</extracomment>
        <translation>Version %1 ist neuer als die des Programms (%2)</translation>
    </message>
    <message>
        <source>version %1 inconnue</source>
        <extracomment>%1: the file&apos;s format version</extracomment>
        <translation>unbekannte Version %1</translation>
    </message>
    <message>
        <source>consommateur courant %1 impossible (1 ou 2)</source>
        <extracomment>%1: the number the file gives</extracomment>
        <translation>gewählte Person&#xa0;%1 ungültig (erlaubt: 1 oder 2)</translation>
    </message>
    <message>
        <source>2 consommateurs attendus, pas %1</source>
        <extracomment>%1: how many consumers the file holds</extracomment>
        <translation>2 Personen erwartet, nicht %1</translation>
    </message>
    <message>
        <source>consommateur %1</source>
        <extracomment>where in an evening file: %1 the consumer&apos;s number</extracomment>
        <translation>Person&#xa0;%1</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>%1: where in the evening file (a consumer, an entry), %2: what is wrong there</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 manque</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 vaut %2, un nombre entier est attendu</source>
        <extracomment>%1: a key of the evening file, %2: its value</extracomment>
        <translation>%1 ist %2, erwartet wird eine ganze Zahl</translation>
    </message>
    <message>
        <source>clé %1 inconnue</source>
        <translation>unbekannter Schlüssel %1</translation>
    </message>
    <message>
        <source>un objet JSON est attendu</source>
        <translation>ein JSON-Objekt wird erwartet</translation>
    </message>
    <message>
        <source>sexe %1 inconnu (« homme » ou « femme »)</source>
        <extracomment>%1: the file&apos;s value, in quotes</extracomment>
        <translation>unbekannter Wert %1 für „sexe“ („homme“ oder „femme“)</translation>
    </message>
    <message>
        <source>%1, consommation %2</source>
        <extracomment>where in an evening file: %1 the consumer, %2 the entry&apos;s number</extracomment>
        <translation>%1, Eintrag&#xa0;%2</translation>
    </message>
    <message>
        <source>clé %1 inattendue pour un %2</source>
        <extracomment>%1: a key of the evening file, %2: the kind of entry (&quot;repas&quot;)</extracomment>
        <translation>unerwarteter Schlüssel %1 bei „%2“</translation>
    </message>
    <message>
        <source>nature %1 inconnue (« boisson », « repas » ou « sandwich »)</source>
        <extracomment>%1: the file&apos;s value, in quotes</extracomment>
        <translation>unbekannter Wert %1 für „nature“ („boisson“, „repas“ oder „sandwich“)</translation>
    </message>
    <message>
        <source>bouteille %1 inconnue (1 à %2)</source>
        <extracomment>%1: the file&apos;s bottle number, %2: the number of bottles</extracomment>
        <translation>unbekannte Flasche %1 (1 bis %2)</translation>
    </message>
    <message>
        <source>verre %1 impossible pour la bouteille %2 (verre %3)</source>
        <extracomment>%1: the file&apos;s glass number, %2: the bottle, %3: the glass that bottle is served in</extracomment>
        <translation>Glas %1 ungültig für Flasche %2 (erlaubt: Glas %3)</translation>
    </message>
    <message>
        <source>contenance %1 cl impossible pour ce verre (%2 à %3 cl)</source>
        <extracomment>%1: the file&apos;s volume, %2 and %3: the glass&apos;s bounds</extracomment>
        <translation>Menge %1 cl ungültig für dieses Glas (erlaubt: %2 bis %3 cl)</translation>
    </message>
    <message>
        <source>titrage %1 % impossible (%2 à %3 %)</source>
        <extracomment>%1: the file&apos;s strength, %2 and %3: the bottle&apos;s bounds, in % vol</extracomment>
        <translation>Alkoholgehalt %1 % ungültig (erlaubt: %2 bis %3 %)</translation>
    </message>
    <message>
        <source>trop grand pour une soirée (%1 Kio, %2 Kio au plus)</source>
        <extracomment>%1: the file&apos;s size, %2: the largest evening file read</extracomment>
        <translation>zu groß für einen Abend (%1 KiB, höchstens %2 KiB)</translation>
    </message>
    <message>
        <source>texte %1</source>
        <extracomment>in an evening file: %1 a text found, in quotes</extracomment>
        <translation>Text %1</translation>
    </message>
    <message>
        <source>le texte est vide</source>
        <translation>der Text ist leer</translation>
    </message>
    <message>
        <source>JSON invalide, ligne %1, colonne %2 : %3</source>
        <extracomment>%3: the JSON reader&apos;s reason</extracomment>
        <translation>ungültiges JSON, Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>cette soirée ne pourrait pas être rouverte : %1</source>
        <extracomment>%1: what the check of the written file found wrong</extracomment>
        <translation>dieser Abend ließe sich nicht wieder öffnen: %1</translation>
    </message>
    <message>
        <source>cette soirée ne pourrait pas être rouverte telle quelle</source>
        <translation>dieser Abend ließe sich nicht unverändert wieder öffnen</translation>
    </message>
    <message>
        <source>le fichier existant est protégé en écriture</source>
        <translation>die vorhandene Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>le fichier n&apos;existe pas</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>fichier %1</source>
        <extracomment>%1: a file&apos;s path, in quotes</extracomment>
        <translation>Datei %1</translation>
    </message>
    <message>
        <source>âge %1 ans impossible (%2 à %3 ans)</source>
        <extracomment>in an evening file: %1 the age written, %2 and %3 the profile&apos;s bounds</extracomment>
        <translation>Alter %1 Jahre ungültig (erlaubt: %2 bis %3 Jahre)</translation>
    </message>
    <message>
        <source>poids %1 kg impossible (%2 à %3 kg)</source>
        <translation>Gewicht %1 kg ungültig (erlaubt: %2 bis %3 kg)</translation>
    </message>
    <message>
        <source>taille %1 cm impossible (%2 à %3 cm)</source>
        <translation>Größe %1 cm ungültig (erlaubt: %2 bis %3 cm)</translation>
    </message>
    <message numerus="yes">
        <source>%n consommations, %1 au plus</source>
        <comment>too many entries for one consumer</comment>
        <translation>
            <numerusform>%n Eintrag, höchstens %1</numerusform>
            <numerusform>%n Einträge, höchstens %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 doit être true ou false</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 muss true oder false sein</translation>
    </message>
    <message>
        <source>%1 doit être une liste</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 muss eine Liste sein</translation>
    </message>
    <message>
        <source>%1 doit être un nombre entier</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>%1 doit être un texte comme « journée 1 20:30 »</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 muss ein Text wie „journée 1 20:30“ sein</translation>
    </message>
    <message>
        <source>%1 doit être « homme » ou « femme »</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 muss „homme“ oder „femme“ sein</translation>
    </message>
    <message>
        <source>%1 doit être « boisson », « repas » ou « sandwich »</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 muss „boisson“, „repas“ oder „sandwich“ sein</translation>
    </message>
    <message>
        <source>heure de saisie %1 illisible (écrite comme « journée 1 20:30 »)</source>
        <extracomment>in an evening file: %1 the consumer&apos;s entry time as written, in quotes</extracomment>
        <translation>Eingabezeit %1 unlesbar (geschrieben wie „journée 1 20:30“)</translation>
    </message>
    <message>
        <source>heure de saisie %1 hors de la soirée (de « %2 » à « %3 »)</source>
        <extracomment>in an evening file: %1 the consumer&apos;s entry time as written, %2 and %3 the first and last times allowed</extracomment>
        <translation>Eingabezeit %1 außerhalb des Abends (von „%2“ bis „%3“)</translation>
    </message>
    <message>
        <source>heure de saisie %1 impossible : les heures vont de %2 en %2 minutes</source>
        <extracomment>in an evening file: %1 the consumer&apos;s entry time as written, %2 the step in minutes</extracomment>
        <translation>Eingabezeit %1 ungültig: Die Zeiten gehen in Schritten von %2 Minuten</translation>
    </message>
    <message>
        <source>heure %1 illisible (écrite comme « journée 1 20:30 »)</source>
        <extracomment>in an evening file: %1 the time of an entry as written, in quotes</extracomment>
        <translation>Uhrzeit %1 unlesbar (geschrieben wie „journée 1 20:30“)</translation>
    </message>
    <message>
        <source>heure %1 hors de la soirée (de « %2 » à « %3 »)</source>
        <extracomment>in an evening file: %1 the time of an entry as written, %2 and %3 the first and last times allowed</extracomment>
        <translation>Uhrzeit %1 außerhalb des Abends (von „%2“ bis „%3“)</translation>
    </message>
    <message>
        <source>heure %1 impossible : les heures vont de %2 en %2 minutes</source>
        <extracomment>in an evening file: %1 the time of an entry as written, %2 the step in minutes</extracomment>
        <translation>Uhrzeit %1 ungültig: Die Zeiten gehen in Schritten von %2 Minuten</translation>
    </message>
</context>
<context>
    <name>Soirees</name>
    <message>
        <source>Remplacer la soirée en cours ?</source>
        <translation>Den laufenden Abend ersetzen?</translation>
    </message>
    <message>
        <source>Enregistrer la soirée</source>
        <translation>Abend speichern</translation>
    </message>
    <message>
        <source>Ouvrir une soirée</source>
        <translation>Abend öffnen</translation>
    </message>
    <message>
        <source>Soirées KOVA (*.kova)</source>
        <translation>KOVA-Abende (*.kova)</translation>
    </message>
    <message>
        <source>Soirée KOVA</source>
        <translation>KOVA-Abend</translation>
    </message>
    <message>
        <source>Erreur d&apos;enregistrement : %1

Fichier : %2</source>
        <extracomment>%1: why the system refused, %2: the file</extracomment>
        <translation>Speichern fehlgeschlagen: %1

Datei: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir la soirée : %1

Fichier : %2</source>
        <extracomment>%1: what is wrong in the file, where, %2: the file</extracomment>
        <translation>Der Abend kann nicht geöffnet werden: %1

Datei: %2</translation>
    </message>
</context>
</TS>

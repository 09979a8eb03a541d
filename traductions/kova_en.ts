<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>Affichage</name>
    <message>
        <source>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</source>
        <translation>neither DISPLAY nor WAYLAND_DISPLAY is set</translation>
    </message>
    <message>
        <source>l&apos;affichage « %1 » (DISPLAY) ne répond pas ou refuse la connexion</source>
        <extracomment>%1: the X11 display&apos;s name, as in DISPLAY</extracomment>
        <translation>the display “%1” (DISPLAY) does not answer or refuses the connection</translation>
    </message>
    <message>
        <source>KOVA n&apos;a trouvé aucun affichage graphique : %1. Lancez KOVA depuis une session de bureau.
</source>
        <translation>KOVA found no graphical display: %1. Start KOVA from a desktop session.
</translation>
    </message>
    <message>
        <source>%1 ; %2</source>
        <extracomment>two reasons why no display could be used, one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>la prise en charge de Wayland par Qt n&apos;est pas installée (paquet qt6-wayland)</source>
        <translation>Qt&apos;s Wayland support is not installed (package qt6-wayland)</translation>
    </message>
    <message>
        <source>la plateforme « %1 » de Qt n&apos;est pas installée</source>
        <translation>Qt&apos;s platform “%1” is not installed</translation>
    </message>
    <message>
        <source>le compositeur Wayland « %1 » (WAYLAND_DISPLAY) ne répond pas</source>
        <translation>the Wayland compositor “%1” (WAYLAND_DISPLAY) does not answer</translation>
    </message>
    <message>
        <source>DISPLAY n&apos;est pas défini</source>
        <translation>DISPLAY is not set</translation>
    </message>
    <message>
        <source>l&apos;affichage « %1 » (DISPLAY) n&apos;a pas d&apos;écran %2</source>
        <extracomment>%1: the X11 display&apos;s name, %2: the screen number it names</extracomment>
        <translation>the display “%1” (DISPLAY) has no screen %2</translation>
    </message>
</context>
<context>
    <name>BandeTemps</name>
    <message>
        <source>%1: %2 %3% %4 cl</source>
        <extracomment>a drink on the curve screen&apos;s time strip: %1 its time, %2 the drink, %3 its strength, %4 its volume</extracomment>
        <translation>%1: %4 cl of %2 at %3 %</translation>
    </message>
    <message>
        <source>repas</source>
        <translation>meal</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>sandwich</translation>
    </message>
    <message>
        <source>%1%2 ans
%3cm %4kg</source>
        <extracomment>a consumer on the curve screen: %1 man or woman, %2 age, %3 height, %4 weight</extracomment>
        <translation>%1%2 yrs
%3cm %4kg</translation>
    </message>
    <message>
        <source>H </source>
        <translation>M </translation>
    </message>
    <message>
        <source>F </source>
        <translation>F </translation>
    </message>
    <message>
        <source>%1%2 ans, %3 cm, %4 kg</source>
        <extracomment>a consumer on the curve screen, on one line: %1 man or woman, %2 age, %3 height, %4 weight</extracomment>
        <translation>%1%2 years, %3 cm, %4 kg</translation>
    </message>
    <message>
        <source>Homme </source>
        <translation>Man </translation>
    </message>
    <message>
        <source>Femme </source>
        <translation>Woman </translation>
    </message>
</context>
<context>
    <name>BandeauConsos</name>
    <message>
        <source> -click   : efface la consommation ou le repas sélectionné (cadre rouge) -double-click   : efface toutes les consommations et repas.</source>
        <translation>Click: clears the selected drink or meal (red frame). Double-click: clears all drinks and meals.</translation>
    </message>
    <message>
        <source>%1 cl de %2 à %3 %</source>
        <extracomment>a drink: %1 its volume in centilitres, %2 the drink&apos;s name, %3 its strength in % vol</extracomment>
        <translation>%1 cl of %2 at %3 %</translation>
    </message>
    <message>
        <source>repas</source>
        <translation>meal</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>sandwich</translation>
    </message>
    <message>
        <source>%1 g d&apos;alcool pur : %2</source>
        <comment>a drink&apos;s pure alcohol in whole grams, then its count in standard drinks (&quot;1,6 verre standard&quot;)</comment>
        <translation>%1 g of pure alcohol: %2</translation>
    </message>
</context>
<context>
    <name>Boites</name>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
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
        <translation>wine</translation>
    </message>
    <message>
        <source>apéritif</source>
        <translation>spirits</translation>
    </message>
    <message>
        <source>digestif</source>
        <translation>digestif</translation>
    </message>
    <message>
        <source>cocktail</source>
        <translation>fortified wine</translation>
    </message>
    <message>
        <source>bière</source>
        <translation>beer</translation>
    </message>
    <message>
        <source>prémix</source>
        <translation>alcopop</translation>
    </message>
    <message>
        <source>verre à vin</source>
        <translation>wine glass</translation>
    </message>
    <message>
        <source>verre à whisky</source>
        <translation>whisky glass</translation>
    </message>
    <message>
        <source>verre à digestif</source>
        <translation>digestif glass</translation>
    </message>
    <message>
        <source>verre à cocktail</source>
        <translation>cocktail glass</translation>
    </message>
    <message>
        <source>verre à bière</source>
        <translation>beer glass</translation>
    </message>
    <message>
        <source>verre à prémix</source>
        <translation>alcopop glass</translation>
    </message>
</context>
<context>
    <name>EcranConsommateur</name>
    <message>
        <source>MASCULIN</source>
        <translation>MALE</translation>
    </message>
    <message>
        <source>FEMININ</source>
        <translation>FEMALE</translation>
    </message>
    <message>
        <source>%1 ANS</source>
        <extracomment>an age in years, on the profile screen</extracomment>
        <translation>%1 YEARS</translation>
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
        <translation>wine</translation>
    </message>
    <message>
        <source>apéritif</source>
        <translation>spirits</translation>
    </message>
    <message>
        <source>digestif</source>
        <translation>digestif</translation>
    </message>
    <message>
        <source>vin cuit</source>
        <translation>fortified wine</translation>
    </message>
    <message>
        <source>bière</source>
        <translation>beer</translation>
    </message>
    <message>
        <source>prémix</source>
        <translation>alcopop</translation>
    </message>
    <message>
        <source>repas</source>
        <translation>meal</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>sandwich</translation>
    </message>
    <message>
        <source>Voulez-vous effacer toutes les consommations ?</source>
        <translation>Do you want to clear all drinks and meals?</translation>
    </message>
</context>
<context>
    <name>EcranCourbe</name>
    <message>
        <source>%1 — jeunes conducteurs</source>
        <extracomment>Over the line of the novice drivers&apos; limit: %1 the limit with its unit (&quot;0,2 gr&quot;, &quot;0 ‰&quot;).</extracomment>
        <translation>%1 — novice drivers</translation>
    </message>
    <message>
        <source>Risque multiplié par %1</source>
        <extracomment>the risk of an accident at the level read, against sober driving; %1: a factor such as 2 or 10</extracomment>
        <translation>Accident risk ×%1</translation>
    </message>
    <message>
        <source>Afficher les deux courbes</source>
        <translation>Show both curves</translation>
    </message>
</context>
<context>
    <name>FichierEntier</name>
    <message>
        <source>ce dossier ne peut pas recevoir de fichier</source>
        <translation>this folder cannot take files</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>le dossier ou le fichier n&apos;existe pas</source>
        <translation>the folder or the file does not exist</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>un fichier de ce nom existe déjà</source>
        <translation>a file of that name already exists</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>support en lecture seule</source>
        <translation>read-only medium</translation>
    </message>
    <message>
        <source>fichier trop grand pour le support</source>
        <translation>file too large for the medium</translation>
    </message>
    <message>
        <source>nom trop long</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>trop de liens symboliques</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>erreur de lecture ou d&apos;écriture du support</source>
        <translation>read or write error on the medium</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>fichier occupé</source>
        <translation>file busy</translation>
    </message>
    <message>
        <source>périphérique absent</source>
        <translation>device missing</translation>
    </message>
    <message>
        <source>erreur du système (%1)</source>
        <extracomment>%1: the system&apos;s error number, when it has no text for it</extracomment>
        <translation>system error (%1)</translation>
    </message>
</context>
<context>
    <name>Heure</name>
    <message>
        <source>journée %1</source>
        <extracomment>the day of the evening an hour falls in: 1, 2 or 3</extracomment>
        <translation>day %1</translation>
    </message>
</context>
<context>
    <name>Impression</name>
    <message>
        <source>Voulez-vous imprimer ?</source>
        <translation>Do you want to print?</translation>
    </message>
    <message>
        <source>Erreur d&apos;impression : le moteur de calcul n&apos;est pas chargé</source>
        <translation>Printing error: the calculation engine is not loaded</translation>
    </message>
    <message>
        <source>Le rapport est enregistré dans le fichier :
%1</source>
        <extracomment>%1: the PDF file&apos;s whole path</extracomment>
        <translation>The report has been saved to the file:
%1</translation>
    </message>
</context>
<context>
    <name>Imprimante</name>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>aucune imprimante n&apos;est installée</source>
        <translation>no printer is installed</translation>
    </message>
    <message>
        <source>aucune imprimante n&apos;est choisie par défaut</source>
        <translation>no default printer is set</translation>
    </message>
    <message>
        <source>l&apos;imprimante %1 n&apos;est pas disponible</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>the printer %1 is not available</translation>
    </message>
    <message>
        <source>la page de l&apos;imprimante %1 est trop petite</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>the page of the printer %1 is too small</translation>
    </message>
    <message>
        <source>le document est déjà terminé</source>
        <translation>the document is already finished</translation>
    </message>
    <message>
        <source>l&apos;imprimante %1 refuse le document</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>the printer %1 refuses the document</translation>
    </message>
    <message>
        <source>l&apos;envoi à l&apos;imprimante %1 a échoué</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>sending to the printer %1 failed</translation>
    </message>
    <message>
        <source>le dossier %1 n&apos;existe pas</source>
        <extracomment>%1: the folder&apos;s path in quotes</extracomment>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un dossier</source>
        <extracomment>%1: a path in quotes</extracomment>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>le document PDF ne peut pas être fait</source>
        <translation>the PDF document cannot be made</translation>
    </message>
    <message>
        <source>le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <extracomment>%1: the file&apos;s path in quotes, %2: the system&apos;s reason</extracomment>
        <translation>the file %1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>texte vide</source>
        <translation>empty text</translation>
    </message>
    <message>
        <source>texte en trop après la fin</source>
        <translation>extra text after the end</translation>
    </message>
    <message>
        <source>la fin du texte</source>
        <translation>the end of the text</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>fin du texte inattendue</source>
        <translation>unexpected end of the text</translation>
    </message>
    <message>
        <source>%1, pas %2</source>
        <extracomment>in an evening file: what was expected, then what was found</extracomment>
        <translation>%1, not %2</translation>
    </message>
    <message>
        <source>caractère %1 inattendu</source>
        <extracomment>in an evening file: %1 the character found, in quotes</extracomment>
        <translation>unexpected character %1</translation>
    </message>
    <message>
        <source>imbrication trop profonde</source>
        <translation>nested too deep</translation>
    </message>
    <message>
        <source>clé entre guillemets attendue</source>
        <translation>key in double quotes expected</translation>
    </message>
    <message>
        <source>clé %1 en double</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>key %1 given twice</translation>
    </message>
    <message>
        <source>« : » attendu</source>
        <translation>“:” expected</translation>
    </message>
    <message>
        <source>« , » ou « } » attendu</source>
        <translation>“,” or “}” expected</translation>
    </message>
    <message>
        <source>« , » ou « ] » attendu</source>
        <translation>“,” or “]” expected</translation>
    </message>
    <message>
        <source>« \u » suivi de quatre chiffres hexadécimaux attendu</source>
        <translation>“\u” followed by four hexadecimal digits expected</translation>
    </message>
    <message>
        <source>guillemet fermant manquant</source>
        <translation>closing quote missing</translation>
    </message>
    <message>
        <source>caractère de contrôle %1 dans un texte</source>
        <extracomment>in an evening file: %1 the character&apos;s code, as U+0007</extracomment>
        <translation>control character %1 in a text</translation>
    </message>
    <message>
        <source>seconde moitié de caractère sans la première</source>
        <translation>second half of a character without the first</translation>
    </message>
    <message>
        <source>première moitié de caractère sans la seconde</source>
        <translation>first half of a character without the second</translation>
    </message>
    <message>
        <source>%1 inattendu après « \ »</source>
        <extracomment>in an evening file: %1 the character after a backslash</extracomment>
        <translation>unexpected %1 after “\”</translation>
    </message>
    <message>
        <source>nombre mal formé</source>
        <translation>malformed number</translation>
    </message>
    <message>
        <source>mot inconnu (true, false ou null attendu)</source>
        <translation>unknown word (true, false or null expected)</translation>
    </message>
    <message>
        <source>octet invalide en UTF-8</source>
        <translation>invalid byte in UTF-8</translation>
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
        <translation>Usage: %1 [OPTION] [EVENING.kova]
KOVA, a blood-alcohol demonstrator for prevention: one or two drinkers,
what they drink and eat, and their blood-alcohol curve against the legal limit.

  -h, --help      show this help and exit
  -v, --version   show the version and exit

EVENING.kova: a saved evening, opened at start-up.

Keys:
  Page Down, Page Up   next screen, previous screen
  F5            replays the evening along the curve; F5 or Esc stops it
  L             on the curve: the general limit or the novice drivers&apos; one
  . or B        black screen; a key or a click lifts it
  Ctrl+S        saves the evening to a file
  Ctrl+O        opens a saved evening
  End           quits the program

Settings: kova.ini, read in the current folder, else in
~/.config/kova/ ($XDG_CONFIG_HOME/kova/), else in /etc/xdg/kova/
(or the folders of $XDG_CONFIG_DIRS).

Exit status: 0 on a normal end, %2 without a graphical display (no usable
DISPLAY or WAYLAND_DISPLAY), %3 for a refused command line.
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
        <translation>Try “%1 --help” for more information.
</translation>
    </message>
    <message>
        <source>option inconnue « %1 »</source>
        <extracomment>%1: the option given on the command line</extracomment>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>argument inattendu « %1 » : il faut le nom d&apos;un fichier de soirée</source>
        <translation>unexpected argument “%1”: the name of an evening file is needed</translation>
    </message>
    <message>
        <source>argument inattendu « %1 » : KOVA n&apos;ouvre qu&apos;une soirée à la fois</source>
        <extracomment>%1: the second file named on the command line</extracomment>
        <translation>unexpected argument “%1”: KOVA opens one evening at a time</translation>
    </message>
    <message>
        <source>Logiciel libre sous licence GPL-3.0 ou ultérieure, sans aucune garantie.
</source>
        <translation>Free software under the GPL-3.0-or-later licence, with no warranty.
</translation>
    </message>
</context>
<context>
    <name>Limite</name>
    <message>
        <source>Jamais au-dessus de la limite</source>
        <translation>Never above the limit</translation>
    </message>
    <message>
        <source>Sous la limite à %1</source>
        <translation>Below the limit at %1</translation>
    </message>
    <message>
        <source>Alcoolémie nulle à %1</source>
        <extracomment>the time the level is back to zero, as &quot;13:05 (journée 2)&quot;</extracomment>
        <translation>Back to zero at %1</translation>
    </message>
</context>
<context>
    <name>MentionLegale</name>
    <message>
        <source>KOVA est un outil de prévention : les courbes sont des estimations, pas une mesure de l&apos;alcoolémie.</source>
        <translation>KOVA is a prevention tool: the curves are estimates, not a measurement of blood alcohol.</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Sélectionner le consommateur 1</source>
        <translation>Select drinker&#xa0;1</translation>
    </message>
    <message>
        <source>Sélectionner le consommateur 2</source>
        <translation>Select drinker&#xa0;2</translation>
    </message>
    <message>
        <source>Effacer le consommateur 1 et ses consommations</source>
        <translation>Clear drinker&#xa0;1 and their drinks</translation>
    </message>
    <message>
        <source>Effacer le consommateur 2 et ses consommations</source>
        <translation>Clear drinker&#xa0;2 and their drinks</translation>
    </message>
    <message>
        <source>Copie consommateur 1 et ses consommations vers 2</source>
        <translation>Copy drinker&#xa0;1 and their drinks onto 2</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Le consommateur</source>
        <translation>The drinker</translation>
    </message>
    <message>
        <source>La consommation</source>
        <translation>The drinks</translation>
    </message>
    <message>
        <source>La courbe</source>
        <translation>The curve</translation>
    </message>
    <message>
        <source>Mode d&apos;emploi</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Voulez-vous quitter ?</source>
        <translation>Do you want to quit?</translation>
    </message>
    <message>
        <source>Voulez-vous copier le consommateur 1 et ses consommations sur le consommateur 2</source>
        <translation>Do you want to copy drinker&#xa0;1 and their drinks onto drinker&#xa0;2?</translation>
    </message>
    <message>
        <source>Voulez-vous effacer le consommateur %1</source>
        <extracomment>%1: the consumer&apos;s number, 1 or 2</extracomment>
        <translation>Do you want to clear drinker&#xa0;%1?</translation>
    </message>
</context>
<context>
    <name>Parametres</name>
    <message>
        <source>kova.ini : pays « %1 » inconnu, KOVA compte comme en France (pays=fr).
</source>
        <translation>kova.ini: unknown country “%1”, KOVA counts as in France (pays=fr).
</translation>
    </message>
    <message>
        <source>Le fichier de réglages ne peut pas être lu&#xa0;:
%1

KOVA garde ses réglages par défaut.</source>
        <translation>The settings file cannot be read:
%1

KOVA keeps its default settings.</translation>
    </message>
</context>
<context>
    <name>Programme</name>
    <message>
        <source>Le moteur de calcul de KOVA est absent ou endommagé&#xa0;:
%1

Aucune courbe ni aucun taux ne peut être calculé. Réinstallez KOVA pour retrouver les courbes.</source>
        <translation>KOVA&apos;s calculation engine is missing or damaged:
%1

No curve and no level can be calculated. Reinstall KOVA to get the curves back.</translation>
    </message>
</context>
<context>
    <name>Rapport</name>
    <message>
        <source>Limite des jeunes conducteurs : %1</source>
        <translation>Novice drivers&apos; limit: %1</translation>
    </message>
    <message>
        <source>division par zéro</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>consommateur</source>
        <translation>drinker</translation>
    </message>
    <message>
        <source> Homme </source>
        <translation> Man </translation>
    </message>
    <message>
        <source> Femme </source>
        <translation> Woman </translation>
    </message>
    <message>
        <source>%1 ans </source>
        <extracomment>the consumer&apos;s age on the report</extracomment>
        <translation>%1 years </translation>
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
        <translation>meal</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>sandwich</translation>
    </message>
    <message>
        <source>consommations</source>
        <translation>drinks</translation>
    </message>
    <message>
        <source>courbe</source>
        <translation>curve</translation>
    </message>
    <message>
        <source>la page est trop petite pour le rapport</source>
        <translation>the page is too small for the report</translation>
    </message>
    <message>
        <source>Rien à imprimer : le consommateur %1 n&apos;a aucune consommation.</source>
        <extracomment>%1: the consumer&apos;s number, 1 or 2</extracomment>
        <translation>Nothing to print: drinker&#xa0;%1 has no drinks or meals.</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>Erreur d&apos;impression : %1</source>
        <extracomment>%1: why the report could not be printed</extracomment>
        <translation>Printing error: %1</translation>
    </message>
    <message>
        <source>KOVA %1 consommateur %2</source>
        <extracomment>The report&apos;s file name: %1 the date and time, %2 the consumer&apos;s number.</extracomment>
        <translation>KOVA %1 drinker %2</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH&apos;h&apos;mm</source>
        <extracomment>The date and time in the report&apos;s file name, as QDateTime::toString() reads it; no colon, which some file systems refuse.</extracomment>
        <translation>yyyy-MM-dd HH.mm</translation>
    </message>
    <message>
        <source>Total : %1, %2 g d&apos;alcool pur</source>
        <comment>the evening&apos;s drinks: &quot;6,0 verres standard&quot;, then whole grams</comment>
        <translation>Total: %1, %2 g of pure alcohol</translation>
    </message>
</context>
<context>
    <name>Soiree</name>
    <message>
        <source>ce n&apos;est pas une soirée KOVA : le texte n&apos;est pas un objet JSON</source>
        <translation>not a KOVA evening: the text is not a JSON object</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une soirée KOVA : « format » manque</source>
        <translation>not a KOVA evening: “format” is missing</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une soirée KOVA : « format » n&apos;est pas « %1 »</source>
        <extracomment>%1: the format name an evening file must carry</extracomment>
        <translation>not a KOVA evening: “format” is not “%1”</translation>
    </message>
    <message>
        <source>version %1 plus récente que celle du programme (%2)</source>
        <extracomment>%1: the file&apos;s format version, %2: the newest this program reads</extracomment>
        <translation>version %1 is newer than the program&apos;s (%2)</translation>
    </message>
    <message>
        <source>version %1 inconnue</source>
        <extracomment>%1: the file&apos;s format version</extracomment>
        <translation>unknown version %1</translation>
    </message>
    <message>
        <source>consommateur courant %1 impossible (1 ou 2)</source>
        <extracomment>%1: the number the file gives</extracomment>
        <translation>current drinker&#xa0;%1 out of range (1 or 2)</translation>
    </message>
    <message>
        <source>2 consommateurs attendus, pas %1</source>
        <extracomment>%1: how many consumers the file holds</extracomment>
        <translation>2 drinkers expected, not %1</translation>
    </message>
    <message>
        <source>consommateur %1</source>
        <extracomment>where in an evening file: %1 the consumer&apos;s number</extracomment>
        <translation>drinker&#xa0;%1</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>%1: where in the evening file (a consumer, an entry), %2: what is wrong there</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 manque</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1 vaut %2, un nombre entier est attendu</source>
        <extracomment>%1: a key of the evening file, %2: its value</extracomment>
        <translation>%1 is %2, a whole number is expected</translation>
    </message>
    <message>
        <source>clé %1 inconnue</source>
        <translation>unknown key %1</translation>
    </message>
    <message>
        <source>un objet JSON est attendu</source>
        <translation>a JSON object is expected</translation>
    </message>
    <message>
        <source>sexe %1 inconnu (« homme » ou « femme »)</source>
        <extracomment>%1: the file&apos;s value, in quotes</extracomment>
        <translation>unknown “sexe” %1 (“homme” or “femme”)</translation>
    </message>
    <message>
        <source>%1, consommation %2</source>
        <extracomment>where in an evening file: %1 the consumer, %2 the entry&apos;s number</extracomment>
        <translation>%1, entry&#xa0;%2</translation>
    </message>
    <message>
        <source>clé %1 inattendue pour un %2</source>
        <extracomment>%1: a key of the evening file, %2: the kind of entry (&quot;repas&quot;)</extracomment>
        <translation>unexpected key %1 for a %2</translation>
    </message>
    <message>
        <source>nature %1 inconnue (« boisson », « repas » ou « sandwich »)</source>
        <extracomment>%1: the file&apos;s value, in quotes</extracomment>
        <translation>unknown “nature” %1 (“boisson”, “repas” or “sandwich”)</translation>
    </message>
    <message>
        <source>bouteille %1 inconnue (1 à %2)</source>
        <extracomment>%1: the file&apos;s bottle number, %2: the number of bottles</extracomment>
        <translation>unknown bottle %1 (1 to %2)</translation>
    </message>
    <message>
        <source>verre %1 impossible pour la bouteille %2 (verre %3)</source>
        <extracomment>%1: the file&apos;s glass number, %2: the bottle, %3: the glass that bottle is served in</extracomment>
        <translation>glass %1 does not go with bottle %2 (glass %3)</translation>
    </message>
    <message>
        <source>contenance %1 cl impossible pour ce verre (%2 à %3 cl)</source>
        <extracomment>%1: the file&apos;s volume, %2 and %3: the glass&apos;s bounds</extracomment>
        <translation>volume %1 cl out of range for this glass (%2–%3 cl)</translation>
    </message>
    <message>
        <source>titrage %1 % impossible (%2 à %3 %)</source>
        <extracomment>%1: the file&apos;s strength, %2 and %3: the bottle&apos;s bounds, in % vol</extracomment>
        <translation>strength %1 % out of range (%2–%3 %)</translation>
    </message>
    <message>
        <source>trop grand pour une soirée (%1 Kio, %2 Kio au plus)</source>
        <extracomment>%1: the file&apos;s size, %2: the largest evening file read</extracomment>
        <translation>too large for an evening (%1 KiB, %2 KiB at most)</translation>
    </message>
    <message>
        <source>texte %1</source>
        <extracomment>in an evening file: %1 a text found, in quotes</extracomment>
        <translation>text %1</translation>
    </message>
    <message>
        <source>le texte est vide</source>
        <translation>the text is empty</translation>
    </message>
    <message>
        <source>JSON invalide, ligne %1, colonne %2 : %3</source>
        <extracomment>%3: the JSON reader&apos;s reason</extracomment>
        <translation>invalid JSON, line %1, column %2: %3</translation>
    </message>
    <message>
        <source>cette soirée ne pourrait pas être rouverte : %1</source>
        <extracomment>%1: what the check of the written file found wrong</extracomment>
        <translation>this evening could not be opened again: %1</translation>
    </message>
    <message>
        <source>cette soirée ne pourrait pas être rouverte telle quelle</source>
        <translation>this evening could not be opened again as it is</translation>
    </message>
    <message>
        <source>le fichier existant est protégé en écriture</source>
        <translation>the existing file is write-protected</translation>
    </message>
    <message>
        <source>le fichier n&apos;existe pas</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>not an ordinary file</translation>
    </message>
    <message>
        <source>fichier %1</source>
        <extracomment>%1: a file&apos;s path, in quotes</extracomment>
        <translation>file %1</translation>
    </message>
    <message>
        <source>âge %1 ans impossible (%2 à %3 ans)</source>
        <extracomment>in an evening file: %1 the age written, %2 and %3 the profile&apos;s bounds</extracomment>
        <translation>age %1 years out of range (%2–%3 years)</translation>
    </message>
    <message>
        <source>poids %1 kg impossible (%2 à %3 kg)</source>
        <translation>weight %1 kg out of range (%2–%3 kg)</translation>
    </message>
    <message>
        <source>taille %1 cm impossible (%2 à %3 cm)</source>
        <translation>height %1 cm out of range (%2–%3 cm)</translation>
    </message>
    <message numerus="yes">
        <source>%n consommations, %1 au plus</source>
        <comment>too many entries for one consumer</comment>
        <translation>
            <numerusform>%n entry, %1 at most</numerusform>
            <numerusform>%n entries, %1 at most</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 doit être true ou false</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 must be true or false</translation>
    </message>
    <message>
        <source>%1 doit être une liste</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 must be a list</translation>
    </message>
    <message>
        <source>%1 doit être un nombre entier</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 must be a whole number</translation>
    </message>
    <message>
        <source>%1 doit être un texte comme « journée 1 20:30 »</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 must be a text such as “journée 1 20:30”</translation>
    </message>
    <message>
        <source>%1 doit être « homme » ou « femme »</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 must be “homme” or “femme”</translation>
    </message>
    <message>
        <source>%1 doit être « boisson », « repas » ou « sandwich »</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 must be “boisson”, “repas” or “sandwich”</translation>
    </message>
    <message>
        <source>heure de saisie %1 illisible (écrite comme « journée 1 20:30 »)</source>
        <extracomment>in an evening file: %1 the consumer&apos;s entry time as written, in quotes</extracomment>
        <translation>entry time %1 unreadable (written as “journée 1 20:30”)</translation>
    </message>
    <message>
        <source>heure de saisie %1 hors de la soirée (de « %2 » à « %3 »)</source>
        <extracomment>in an evening file: %1 the consumer&apos;s entry time as written, %2 and %3 the first and last times allowed</extracomment>
        <translation>entry time %1 outside the evening (from “%2” to “%3”)</translation>
    </message>
    <message>
        <source>heure de saisie %1 impossible : les heures vont de %2 en %2 minutes</source>
        <extracomment>in an evening file: %1 the consumer&apos;s entry time as written, %2 the step in minutes</extracomment>
        <translation>entry time %1 not allowed: times go in steps of %2 minutes</translation>
    </message>
    <message>
        <source>heure %1 illisible (écrite comme « journée 1 20:30 »)</source>
        <extracomment>in an evening file: %1 the time of an entry as written, in quotes</extracomment>
        <translation>time %1 unreadable (written as “journée 1 20:30”)</translation>
    </message>
    <message>
        <source>heure %1 hors de la soirée (de « %2 » à « %3 »)</source>
        <extracomment>in an evening file: %1 the time of an entry as written, %2 and %3 the first and last times allowed</extracomment>
        <translation>time %1 outside the evening (from “%2” to “%3”)</translation>
    </message>
    <message>
        <source>heure %1 impossible : les heures vont de %2 en %2 minutes</source>
        <extracomment>in an evening file: %1 the time of an entry as written, %2 the step in minutes</extracomment>
        <translation>time %1 not allowed: times go in steps of %2 minutes</translation>
    </message>
</context>
<context>
    <name>Soirees</name>
    <message>
        <source>Remplacer la soirée en cours ?</source>
        <translation>Replace the current evening?</translation>
    </message>
    <message>
        <source>Enregistrer la soirée</source>
        <translation>Save the evening</translation>
    </message>
    <message>
        <source>Ouvrir une soirée</source>
        <translation>Open an evening</translation>
    </message>
    <message>
        <source>Soirées KOVA (*.kova)</source>
        <translation>KOVA evenings (*.kova)</translation>
    </message>
    <message>
        <source>Soirée KOVA</source>
        <translation>KOVA evening</translation>
    </message>
    <message>
        <source>Erreur d&apos;enregistrement : %1

Fichier : %2</source>
        <extracomment>%1: why the system refused, %2: the file</extracomment>
        <translation>Could not save: %1

File: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir la soirée : %1

Fichier : %2</source>
        <extracomment>%1: what is wrong in the file, where, %2: the file</extracomment>
        <translation>Cannot open the evening: %1

File: %2</translation>
    </message>
</context>
</TS>

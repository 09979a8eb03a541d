<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="fr_FR">
<context>
    <name>Affichage</name>
    <message>
        <source>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</source>
        <translation>DISPLAY noch WAYLAND_DISPLAY is ingesteld</translation>
    </message>
    <message>
        <source>l&apos;affichage « %1 » (DISPLAY) ne répond pas ou refuse la connexion</source>
        <extracomment>%1: the X11 display&apos;s name, as in DISPLAY</extracomment>
        <translation>het beeldscherm “%1” (DISPLAY) reageert niet of weigert de verbinding</translation>
    </message>
    <message>
        <source>KOVA n&apos;a trouvé aucun affichage graphique : %1. Lancez KOVA depuis une session de bureau.
</source>
        <translation>KOVA heeft geen grafisch beeldscherm gevonden: %1. Start KOVA vanuit een bureaubladsessie.
</translation>
    </message>
    <message>
        <source>%1 ; %2</source>
        <extracomment>two reasons why no display could be used, one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>la prise en charge de Wayland par Qt n&apos;est pas installée (paquet qt6-wayland)</source>
        <translation>de Wayland-ondersteuning van Qt is niet geïnstalleerd (pakket qt6-wayland)</translation>
    </message>
    <message>
        <source>la plateforme « %1 » de Qt n&apos;est pas installée</source>
        <translation>het Qt-platform “%1” is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>le compositeur Wayland « %1 » (WAYLAND_DISPLAY) ne répond pas</source>
        <translation>de Wayland-compositor “%1” (WAYLAND_DISPLAY) reageert niet</translation>
    </message>
    <message>
        <source>DISPLAY n&apos;est pas défini</source>
        <translation>DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>l&apos;affichage « %1 » (DISPLAY) n&apos;a pas d&apos;écran %2</source>
        <extracomment>%1: the X11 display&apos;s name, %2: the screen number it names</extracomment>
        <translation>het beeldscherm “%1” (DISPLAY) heeft geen scherm %2</translation>
    </message>
</context>
<context>
    <name>BandeTemps</name>
    <message>
        <source>%1: %2 %3% %4 cl</source>
        <extracomment>a drink on the curve screen&apos;s time strip: %1 its time, %2 the drink, %3 its strength, %4 its volume</extracomment>
        <translation>%1: %4 cl %2 van %3 %</translation>
    </message>
    <message>
        <source>repas</source>
        <translation>maaltijd</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>broodje</translation>
    </message>
    <message>
        <source>%1%2 ans
%3cm %4kg</source>
        <extracomment>a consumer on the curve screen: %1 man or woman, %2 age, %3 height, %4 weight</extracomment>
        <translation>%1%2 jr
%3cm %4kg</translation>
    </message>
    <message>
        <source>H </source>
        <translation>M </translation>
    </message>
    <message>
        <source>F </source>
        <translation>V </translation>
    </message>
    <message>
        <source>%1%2 ans, %3 cm, %4 kg</source>
        <extracomment>a consumer on the curve screen, on one line: %1 man or woman, %2 age, %3 height, %4 weight</extracomment>
        <translation>%1%2 jaar, %3 cm, %4 kg</translation>
    </message>
    <message>
        <source>Homme </source>
        <translation>Man </translation>
    </message>
    <message>
        <source>Femme </source>
        <translation>Vrouw </translation>
    </message>
</context>
<context>
    <name>BandeauConsos</name>
    <message>
        <source> -click   : efface la consommation ou le repas sélectionné (cadre rouge) -double-click   : efface toutes les consommations et repas.</source>
        <translation>Klik: wist het geselecteerde drankje of de maaltijd (rood kader). Dubbelklik: wist alle drankjes en maaltijden.</translation>
    </message>
    <message>
        <source>%1 cl de %2 à %3 %</source>
        <extracomment>a drink: %1 its volume in centilitres, %2 the drink&apos;s name, %3 its strength in % vol</extracomment>
        <translation>%1 cl %2 van %3 %</translation>
    </message>
    <message>
        <source>repas</source>
        <translation>maaltijd</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>broodje</translation>
    </message>
    <message>
        <source>%1 g d&apos;alcool pur : %2</source>
        <comment>a drink&apos;s pure alcohol in whole grams, then its count in standard drinks (&quot;1,6 verre standard&quot;)</comment>
        <translation>%1 g zuivere alcohol: %2</translation>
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
        <translation>Nee</translation>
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
        <translation>wijn</translation>
    </message>
    <message>
        <source>apéritif</source>
        <translation>sterke drank</translation>
    </message>
    <message>
        <source>digestif</source>
        <translation>digestief</translation>
    </message>
    <message>
        <source>cocktail</source>
        <translation>likeurwijn</translation>
    </message>
    <message>
        <source>bière</source>
        <translation>bier</translation>
    </message>
    <message>
        <source>prémix</source>
        <translation>alcopop</translation>
    </message>
    <message>
        <source>verre à vin</source>
        <translation>wijnglas</translation>
    </message>
    <message>
        <source>verre à whisky</source>
        <translation>whiskyglas</translation>
    </message>
    <message>
        <source>verre à digestif</source>
        <translation>digestiefglas</translation>
    </message>
    <message>
        <source>verre à cocktail</source>
        <translation>cocktailglas</translation>
    </message>
    <message>
        <source>verre à bière</source>
        <translation>bierglas</translation>
    </message>
    <message>
        <source>verre à prémix</source>
        <translation>alcopopglas</translation>
    </message>
</context>
<context>
    <name>EcranConsommateur</name>
    <message>
        <source>MASCULIN</source>
        <translation>MAN</translation>
    </message>
    <message>
        <source>FEMININ</source>
        <translation>VROUW</translation>
    </message>
    <message>
        <source>%1 ANS</source>
        <extracomment>an age in years, on the profile screen</extracomment>
        <translation>%1 JAAR</translation>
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
        <translation>wijn</translation>
    </message>
    <message>
        <source>apéritif</source>
        <translation>sterke drank</translation>
    </message>
    <message>
        <source>digestif</source>
        <translation>digestief</translation>
    </message>
    <message>
        <source>vin cuit</source>
        <translation>likeurwijn</translation>
    </message>
    <message>
        <source>bière</source>
        <translation>bier</translation>
    </message>
    <message>
        <source>prémix</source>
        <translation>alcopop</translation>
    </message>
    <message>
        <source>repas</source>
        <translation>maaltijd</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>broodje</translation>
    </message>
    <message>
        <source>Voulez-vous effacer toutes les consommations ?</source>
        <translation>Wilt u alle drankjes en maaltijden wissen?</translation>
    </message>
</context>
<context>
    <name>EcranCourbe</name>
    <message>
        <source>%1 — jeunes conducteurs</source>
        <extracomment>Over the line of the novice drivers&apos; limit: %1 the limit with its unit (&quot;0,2 gr&quot;, &quot;0 ‰&quot;).</extracomment>
        <translation>%1 — beginnende bestuurders</translation>
    </message>
    <message>
        <source>Risque multiplié par %1</source>
        <extracomment>the risk of an accident at the level read, against sober driving; %1: a factor such as 2 or 10</extracomment>
        <translation>Ongevalsrisico %1 keer zo groot</translation>
    </message>
    <message>
        <source>Afficher les deux courbes</source>
        <translation>Beide curves tonen</translation>
    </message>
</context>
<context>
    <name>FichierEntier</name>
    <message>
        <source>ce dossier ne peut pas recevoir de fichier</source>
        <translation>in deze map kunnen geen bestanden worden opgeslagen</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>bewerking niet toegestaan</translation>
    </message>
    <message>
        <source>le dossier ou le fichier n&apos;existe pas</source>
        <translation>de map of het bestand bestaat niet</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>een deel van het pad is geen map</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>un fichier de ce nom existe déjà</source>
        <translation>er bestaat al een bestand met deze naam</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>geen ruimte meer op de schijf</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>schijfquotum overschreden</translation>
    </message>
    <message>
        <source>support en lecture seule</source>
        <translation>alleen-lezen medium</translation>
    </message>
    <message>
        <source>fichier trop grand pour le support</source>
        <translation>bestand te groot voor het medium</translation>
    </message>
    <message>
        <source>nom trop long</source>
        <translation>naam te lang</translation>
    </message>
    <message>
        <source>trop de liens symboliques</source>
        <translation>te veel symbolische koppelingen</translation>
    </message>
    <message>
        <source>erreur de lecture ou d&apos;écriture du support</source>
        <translation>lees- of schrijffout op het medium</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>te veel geopende bestanden</translation>
    </message>
    <message>
        <source>fichier occupé</source>
        <translation>bestand bezet</translation>
    </message>
    <message>
        <source>périphérique absent</source>
        <translation>apparaat ontbreekt</translation>
    </message>
    <message>
        <source>erreur du système (%1)</source>
        <extracomment>%1: the system&apos;s error number, when it has no text for it</extracomment>
        <translation>systeemfout (%1)</translation>
    </message>
</context>
<context>
    <name>Heure</name>
    <message>
        <source>journée %1</source>
        <extracomment>the day of the evening an hour falls in: 1, 2 or 3</extracomment>
        <translation>dag %1</translation>
    </message>
</context>
<context>
    <name>Impression</name>
    <message>
        <source>Voulez-vous imprimer ?</source>
        <translation>Wilt u afdrukken?</translation>
    </message>
    <message>
        <source>Erreur d&apos;impression : le moteur de calcul n&apos;est pas chargé</source>
        <translation>Afdrukfout: de rekenmodule is niet geladen</translation>
    </message>
    <message>
        <source>Le rapport est enregistré dans le fichier :
%1</source>
        <extracomment>%1: the PDF file&apos;s whole path</extracomment>
        <translation>Het rapport is opgeslagen in het bestand:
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
        <translation>er is geen printer geïnstalleerd</translation>
    </message>
    <message>
        <source>aucune imprimante n&apos;est choisie par défaut</source>
        <translation>er is geen standaardprinter ingesteld</translation>
    </message>
    <message>
        <source>l&apos;imprimante %1 n&apos;est pas disponible</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>printer %1 is niet beschikbaar</translation>
    </message>
    <message>
        <source>la page de l&apos;imprimante %1 est trop petite</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>de pagina van printer %1 is te klein</translation>
    </message>
    <message>
        <source>le document est déjà terminé</source>
        <translation>het document is al voltooid</translation>
    </message>
    <message>
        <source>l&apos;imprimante %1 refuse le document</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>printer %1 weigert het document</translation>
    </message>
    <message>
        <source>l&apos;envoi à l&apos;imprimante %1 a échoué</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>verzenden naar printer %1 is mislukt</translation>
    </message>
    <message>
        <source>le dossier %1 n&apos;existe pas</source>
        <extracomment>%1: the folder&apos;s path in quotes</extracomment>
        <translation>de map %1 bestaat niet</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un dossier</source>
        <extracomment>%1: a path in quotes</extracomment>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>le document PDF ne peut pas être fait</source>
        <translation>het PDF-document kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <extracomment>%1: the file&apos;s path in quotes, %2: the system&apos;s reason</extracomment>
        <translation>het bestand %1 kon niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>texte vide</source>
        <translation>lege tekst</translation>
    </message>
    <message>
        <source>texte en trop après la fin</source>
        <translation>tekst over na het einde</translation>
    </message>
    <message>
        <source>la fin du texte</source>
        <translation>het einde van de tekst</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>fin du texte inattendue</source>
        <translation>onverwacht einde van de tekst</translation>
    </message>
    <message>
        <source>%1, pas %2</source>
        <extracomment>in an evening file: what was expected, then what was found</extracomment>
        <translation>%1, niet %2</translation>
    </message>
    <message>
        <source>caractère %1 inattendu</source>
        <extracomment>in an evening file: %1 the character found, in quotes</extracomment>
        <translation>onverwacht teken %1</translation>
    </message>
    <message>
        <source>imbrication trop profonde</source>
        <translation>te diep genest</translation>
    </message>
    <message>
        <source>clé entre guillemets attendue</source>
        <translation>sleutel tussen aanhalingstekens verwacht</translation>
    </message>
    <message>
        <source>clé %1 en double</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>sleutel %1 dubbel</translation>
    </message>
    <message>
        <source>« : » attendu</source>
        <translation>“:” verwacht</translation>
    </message>
    <message>
        <source>« , » ou « } » attendu</source>
        <translation>“,” of “}” verwacht</translation>
    </message>
    <message>
        <source>« , » ou « ] » attendu</source>
        <translation>“,” of “]” verwacht</translation>
    </message>
    <message>
        <source>« \u » suivi de quatre chiffres hexadécimaux attendu</source>
        <translation>“\u” gevolgd door vier hexadecimale cijfers verwacht</translation>
    </message>
    <message>
        <source>guillemet fermant manquant</source>
        <translation>sluitend aanhalingsteken ontbreekt</translation>
    </message>
    <message>
        <source>caractère de contrôle %1 dans un texte</source>
        <extracomment>in an evening file: %1 the character&apos;s code, as U+0007</extracomment>
        <translation>stuurteken %1 in een tekst</translation>
    </message>
    <message>
        <source>seconde moitié de caractère sans la première</source>
        <translation>tweede helft van een teken zonder de eerste</translation>
    </message>
    <message>
        <source>première moitié de caractère sans la seconde</source>
        <translation>eerste helft van een teken zonder de tweede</translation>
    </message>
    <message>
        <source>%1 inattendu après « \ »</source>
        <extracomment>in an evening file: %1 the character after a backslash</extracomment>
        <translation>onverwacht %1 na “\”</translation>
    </message>
    <message>
        <source>nombre mal formé</source>
        <translation>ongeldig getal</translation>
    </message>
    <message>
        <source>mot inconnu (true, false ou null attendu)</source>
        <translation>onbekend woord (true, false of null verwacht)</translation>
    </message>
    <message>
        <source>octet invalide en UTF-8</source>
        <translation>ongeldige byte in UTF-8</translation>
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
        <translation>Gebruik: %1 [OPTIE] [AVOND.kova]
KOVA, bloedalcoholdemonstratie voor preventie: een of twee personen,
wat ze drinken en eten, en hun bloedalcoholcurve tegenover de wettelijke limiet.

  -h, --help      deze hulp tonen en afsluiten
  -v, --version   de versie tonen en afsluiten

AVOND.kova: een opgeslagen avond, geopend bij het starten.

Toetsen:
  Page Down, Page Up   volgend scherm, vorig scherm
  F5            speelt de avond af langs de curve; F5 of Esc stopt het
  L             op de curve: algemene limiet of die voor beginnende bestuurders
  . of B        zwart scherm; een toets of een klik heft het op
  Ctrl+S        slaat de avond op in een bestand
  Ctrl+O        opent een opgeslagen avond
  End           sluit het programma af

Instellingen: kova.ini, gelezen in de huidige map, anders in
~/.config/kova/ ($XDG_CONFIG_HOME/kova/), anders in /etc/xdg/kova/
(of de mappen van $XDG_CONFIG_DIRS).

Afsluitcode: 0 bij een normaal einde, %2 zonder grafisch beeldscherm (geen
bruikbare DISPLAY of WAYLAND_DISPLAY), %3 bij een geweigerde opdrachtregel.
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
        <translation>Typ “%1 --help” voor meer informatie.
</translation>
    </message>
    <message>
        <source>option inconnue « %1 »</source>
        <extracomment>%1: the option given on the command line</extracomment>
        <translation>onbekende optie “%1”</translation>
    </message>
    <message>
        <source>argument inattendu « %1 » : il faut le nom d&apos;un fichier de soirée</source>
        <translation>onverwacht argument “%1”: de naam van een avondbestand is nodig</translation>
    </message>
    <message>
        <source>argument inattendu « %1 » : KOVA n&apos;ouvre qu&apos;une soirée à la fois</source>
        <extracomment>%1: the second file named on the command line</extracomment>
        <translation>onverwacht argument “%1”: KOVA opent maar één avond tegelijk</translation>
    </message>
    <message>
        <source>Logiciel libre sous licence GPL-3.0 ou ultérieure, sans aucune garantie.
</source>
        <translation>Vrije software onder de licentie GPL-3.0 of later, zonder enige garantie.
</translation>
    </message>
</context>
<context>
    <name>Limite</name>
    <message>
        <source>Jamais au-dessus de la limite</source>
        <translation>Nooit boven de limiet</translation>
    </message>
    <message>
        <source>Sous la limite à %1</source>
        <translation>Onder de limiet om %1</translation>
    </message>
    <message>
        <source>Alcoolémie nulle à %1</source>
        <extracomment>the time the level is back to zero, as &quot;13:05 (journée 2)&quot;</extracomment>
        <translation>Geen alcohol meer om %1</translation>
    </message>
</context>
<context>
    <name>MentionLegale</name>
    <message>
        <source>KOVA est un outil de prévention : les courbes sont des estimations, pas une mesure de l&apos;alcoolémie.</source>
        <translation>KOVA is een hulpmiddel voor preventie: de curves zijn schattingen, geen meting van het bloedalcoholgehalte.</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Sélectionner le consommateur 1</source>
        <translation>Persoon 1 kiezen</translation>
    </message>
    <message>
        <source>Sélectionner le consommateur 2</source>
        <translation>Persoon 2 kiezen</translation>
    </message>
    <message>
        <source>Effacer le consommateur 1 et ses consommations</source>
        <translation>Persoon 1 en de drankjes wissen</translation>
    </message>
    <message>
        <source>Effacer le consommateur 2 et ses consommations</source>
        <translation>Persoon 2 en de drankjes wissen</translation>
    </message>
    <message>
        <source>Copie consommateur 1 et ses consommations vers 2</source>
        <translation>Persoon 1 en de drankjes naar 2 kopiëren</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Le consommateur</source>
        <translation>De persoon</translation>
    </message>
    <message>
        <source>La consommation</source>
        <translation>De drankjes</translation>
    </message>
    <message>
        <source>La courbe</source>
        <translation>De curve</translation>
    </message>
    <message>
        <source>Mode d&apos;emploi</source>
        <translation>Hoe werkt het?</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Voulez-vous quitter ?</source>
        <translation>Wilt u KOVA afsluiten?</translation>
    </message>
    <message>
        <source>Voulez-vous copier le consommateur 1 et ses consommations sur le consommateur 2</source>
        <translation>Wilt u persoon&#xa0;1 en de drankjes naar persoon&#xa0;2 kopiëren?</translation>
    </message>
    <message>
        <source>Voulez-vous effacer le consommateur %1</source>
        <extracomment>%1: the consumer&apos;s number, 1 or 2</extracomment>
        <translation>Wilt u persoon&#xa0;%1 wissen?</translation>
    </message>
</context>
<context>
    <name>Parametres</name>
    <message>
        <source>kova.ini : pays « %1 » inconnu, KOVA compte comme en France (pays=fr).
</source>
        <translation>kova.ini: onbekend land ‘%1’, KOVA rekent zoals in Frankrijk (pays=fr).
</translation>
    </message>
    <message>
        <source>Le fichier de réglages ne peut pas être lu&#xa0;:
%1

KOVA garde ses réglages par défaut.</source>
        <translation>Het instellingenbestand kan niet worden gelezen:
%1

KOVA houdt zijn standaardinstellingen aan.</translation>
    </message>
</context>
<context>
    <name>Programme</name>
    <message>
        <source>Le moteur de calcul de KOVA est absent ou endommagé&#xa0;:
%1

Aucune courbe ni aucun taux ne peut être calculé. Réinstallez KOVA pour retrouver les courbes.</source>
        <translation>De rekenmodule van KOVA ontbreekt of is beschadigd:
%1

Er kan geen curve en geen promillage worden berekend. Installeer KOVA opnieuw om de curves terug te krijgen.</translation>
    </message>
</context>
<context>
    <name>Rapport</name>
    <message>
        <source>Limite des jeunes conducteurs : %1</source>
        <translation>Limiet voor beginnende bestuurders: %1</translation>
    </message>
    <message>
        <source>division par zéro</source>
        <translation>deling door nul</translation>
    </message>
    <message>
        <source>consommateur</source>
        <translation>persoon</translation>
    </message>
    <message>
        <source> Homme </source>
        <translation> Man </translation>
    </message>
    <message>
        <source> Femme </source>
        <translation> Vrouw </translation>
    </message>
    <message>
        <source>%1 ans </source>
        <extracomment>the consumer&apos;s age on the report</extracomment>
        <translation>%1 jaar </translation>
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
        <translation>maaltijd</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>broodje</translation>
    </message>
    <message>
        <source>consommations</source>
        <translation>drankjes</translation>
    </message>
    <message>
        <source>courbe</source>
        <translation>curve</translation>
    </message>
    <message>
        <source>la page est trop petite pour le rapport</source>
        <translation>de pagina is te klein voor het rapport</translation>
    </message>
    <message>
        <source>Rien à imprimer : le consommateur %1 n&apos;a aucune consommation.</source>
        <extracomment>%1: the consumer&apos;s number, 1 or 2</extracomment>
        <translation>Niets af te drukken: persoon&#xa0;%1 heeft geen drankjes of maaltijden.</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>onvoldoende geheugen</translation>
    </message>
    <message>
        <source>Erreur d&apos;impression : %1</source>
        <extracomment>%1: why the report could not be printed</extracomment>
        <translation>Afdrukfout: %1</translation>
    </message>
    <message>
        <source>KOVA %1 consommateur %2</source>
        <extracomment>The report&apos;s file name: %1 the date and time, %2 the consumer&apos;s number.</extracomment>
        <translation>KOVA %1 persoon %2</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH&apos;h&apos;mm</source>
        <extracomment>The date and time in the report&apos;s file name, as QDateTime::toString() reads it; no colon, which some file systems refuse.</extracomment>
        <translation>yyyy-MM-dd HH.mm &apos;uur&apos;</translation>
    </message>
    <message>
        <source>Total : %1, %2 g d&apos;alcool pur</source>
        <comment>the evening&apos;s drinks: &quot;6,0 verres standard&quot;, then whole grams</comment>
        <translation>Totaal: %1, %2 g zuivere alcohol</translation>
    </message>
</context>
<context>
    <name>Soiree</name>
    <message>
        <source>ce n&apos;est pas une soirée KOVA : le texte n&apos;est pas un objet JSON</source>
        <translation>geen KOVA-avond: de tekst is geen JSON-object</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une soirée KOVA : « format » manque</source>
        <translation>geen KOVA-avond: “format” ontbreekt</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une soirée KOVA : « format » n&apos;est pas « %1 »</source>
        <extracomment>%1: the format name an evening file must carry</extracomment>
        <translation>geen KOVA-avond: “format” is niet “%1”</translation>
    </message>
    <message>
        <source>version %1 plus récente que celle du programme (%2)</source>
        <extracomment>%1: the file&apos;s format version, %2: the newest this program reads</extracomment>
        <translation>versie %1 is nieuwer dan die van het programma (%2)</translation>
    </message>
    <message>
        <source>version %1 inconnue</source>
        <extracomment>%1: the file&apos;s format version</extracomment>
        <translation>onbekende versie %1</translation>
    </message>
    <message>
        <source>consommateur courant %1 impossible (1 ou 2)</source>
        <extracomment>%1: the number the file gives</extracomment>
        <translation>gekozen persoon&#xa0;%1 ongeldig (toegestaan: 1 of 2)</translation>
    </message>
    <message>
        <source>2 consommateurs attendus, pas %1</source>
        <extracomment>%1: how many consumers the file holds</extracomment>
        <translation>2 personen verwacht, niet %1</translation>
    </message>
    <message>
        <source>consommateur %1</source>
        <extracomment>where in an evening file: %1 the consumer&apos;s number</extracomment>
        <translation>persoon&#xa0;%1</translation>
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
        <translation>%1 ontbreekt</translation>
    </message>
    <message>
        <source>%1 vaut %2, un nombre entier est attendu</source>
        <extracomment>%1: a key of the evening file, %2: its value</extracomment>
        <translation>%1 is %2, een geheel getal wordt verwacht</translation>
    </message>
    <message>
        <source>clé %1 inconnue</source>
        <translation>onbekende sleutel %1</translation>
    </message>
    <message>
        <source>un objet JSON est attendu</source>
        <translation>een JSON-object wordt verwacht</translation>
    </message>
    <message>
        <source>sexe %1 inconnu (« homme » ou « femme »)</source>
        <extracomment>%1: the file&apos;s value, in quotes</extracomment>
        <translation>onbekende waarde %1 voor “sexe” (“homme” of “femme”)</translation>
    </message>
    <message>
        <source>%1, consommation %2</source>
        <extracomment>where in an evening file: %1 the consumer, %2 the entry&apos;s number</extracomment>
        <translation>%1, consumptie&#xa0;%2</translation>
    </message>
    <message>
        <source>clé %1 inattendue pour un %2</source>
        <extracomment>%1: a key of the evening file, %2: the kind of entry (&quot;repas&quot;)</extracomment>
        <translation>onverwachte sleutel %1 bij “%2”</translation>
    </message>
    <message>
        <source>nature %1 inconnue (« boisson », « repas » ou « sandwich »)</source>
        <extracomment>%1: the file&apos;s value, in quotes</extracomment>
        <translation>onbekende waarde %1 voor “nature” (“boisson”, “repas” of “sandwich”)</translation>
    </message>
    <message>
        <source>bouteille %1 inconnue (1 à %2)</source>
        <extracomment>%1: the file&apos;s bottle number, %2: the number of bottles</extracomment>
        <translation>onbekende fles %1 (1 tot %2)</translation>
    </message>
    <message>
        <source>verre %1 impossible pour la bouteille %2 (verre %3)</source>
        <extracomment>%1: the file&apos;s glass number, %2: the bottle, %3: the glass that bottle is served in</extracomment>
        <translation>glas %1 ongeldig bij fles %2 (toegestaan: glas %3)</translation>
    </message>
    <message>
        <source>contenance %1 cl impossible pour ce verre (%2 à %3 cl)</source>
        <extracomment>%1: the file&apos;s volume, %2 and %3: the glass&apos;s bounds</extracomment>
        <translation>inhoud %1 cl ongeldig voor dit glas (toegestaan: %2 tot %3 cl)</translation>
    </message>
    <message>
        <source>titrage %1 % impossible (%2 à %3 %)</source>
        <extracomment>%1: the file&apos;s strength, %2 and %3: the bottle&apos;s bounds, in % vol</extracomment>
        <translation>alcoholpercentage %1 % ongeldig (toegestaan: %2 tot %3 %)</translation>
    </message>
    <message>
        <source>trop grand pour une soirée (%1 Kio, %2 Kio au plus)</source>
        <extracomment>%1: the file&apos;s size, %2: the largest evening file read</extracomment>
        <translation>te groot voor een avond (%1 KiB, maximaal %2 KiB)</translation>
    </message>
    <message>
        <source>texte %1</source>
        <extracomment>in an evening file: %1 a text found, in quotes</extracomment>
        <translation>tekst %1</translation>
    </message>
    <message>
        <source>le texte est vide</source>
        <translation>de tekst is leeg</translation>
    </message>
    <message>
        <source>JSON invalide, ligne %1, colonne %2 : %3</source>
        <extracomment>%3: the JSON reader&apos;s reason</extracomment>
        <translation>ongeldige JSON, regel %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>cette soirée ne pourrait pas être rouverte : %1</source>
        <extracomment>%1: what the check of the written file found wrong</extracomment>
        <translation>deze avond zou niet opnieuw kunnen worden geopend: %1</translation>
    </message>
    <message>
        <source>cette soirée ne pourrait pas être rouverte telle quelle</source>
        <translation>deze avond zou niet ongewijzigd opnieuw kunnen worden geopend</translation>
    </message>
    <message>
        <source>le fichier existant est protégé en écriture</source>
        <translation>het bestaande bestand is tegen schrijven beveiligd</translation>
    </message>
    <message>
        <source>le fichier n&apos;existe pas</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>fichier %1</source>
        <extracomment>%1: a file&apos;s path, in quotes</extracomment>
        <translation>bestand %1</translation>
    </message>
    <message>
        <source>âge %1 ans impossible (%2 à %3 ans)</source>
        <extracomment>in an evening file: %1 the age written, %2 and %3 the profile&apos;s bounds</extracomment>
        <translation>leeftijd %1 jaar ongeldig (toegestaan: %2 tot %3 jaar)</translation>
    </message>
    <message>
        <source>poids %1 kg impossible (%2 à %3 kg)</source>
        <translation>gewicht %1 kg ongeldig (toegestaan: %2 tot %3 kg)</translation>
    </message>
    <message>
        <source>taille %1 cm impossible (%2 à %3 cm)</source>
        <translation>lengte %1 cm ongeldig (toegestaan: %2 tot %3 cm)</translation>
    </message>
    <message numerus="yes">
        <source>%n consommations, %1 au plus</source>
        <comment>too many entries for one consumer</comment>
        <translation>
            <numerusform>%n consumptie, maximaal %1</numerusform>
            <numerusform>%n consumpties, maximaal %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 doit être true ou false</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 moet true of false zijn</translation>
    </message>
    <message>
        <source>%1 doit être une liste</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 moet een lijst zijn</translation>
    </message>
    <message>
        <source>%1 doit être un nombre entier</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 moet een geheel getal zijn</translation>
    </message>
    <message>
        <source>%1 doit être un texte comme « journée 1 20:30 »</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 moet een tekst zoals “journée 1 20:30” zijn</translation>
    </message>
    <message>
        <source>%1 doit être « homme » ou « femme »</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 moet “homme” of “femme” zijn</translation>
    </message>
    <message>
        <source>%1 doit être « boisson », « repas » ou « sandwich »</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 moet “boisson”, “repas” of “sandwich” zijn</translation>
    </message>
    <message>
        <source>heure de saisie %1 illisible (écrite comme « journée 1 20:30 »)</source>
        <extracomment>in an evening file: %1 the consumer&apos;s entry time as written, in quotes</extracomment>
        <translation>invoertijd %1 onleesbaar (geschreven als “journée 1 20:30”)</translation>
    </message>
    <message>
        <source>heure de saisie %1 hors de la soirée (de « %2 » à « %3 »)</source>
        <extracomment>in an evening file: %1 the consumer&apos;s entry time as written, %2 and %3 the first and last times allowed</extracomment>
        <translation>invoertijd %1 buiten de avond (van “%2” tot “%3”)</translation>
    </message>
    <message>
        <source>heure de saisie %1 impossible : les heures vont de %2 en %2 minutes</source>
        <extracomment>in an evening file: %1 the consumer&apos;s entry time as written, %2 the step in minutes</extracomment>
        <translation>invoertijd %1 ongeldig: de tijden gaan per %2 minuten</translation>
    </message>
    <message>
        <source>heure %1 illisible (écrite comme « journée 1 20:30 »)</source>
        <extracomment>in an evening file: %1 the time of an entry as written, in quotes</extracomment>
        <translation>tijd %1 onleesbaar (geschreven als “journée 1 20:30”)</translation>
    </message>
    <message>
        <source>heure %1 hors de la soirée (de « %2 » à « %3 »)</source>
        <extracomment>in an evening file: %1 the time of an entry as written, %2 and %3 the first and last times allowed</extracomment>
        <translation>tijd %1 buiten de avond (van “%2” tot “%3”)</translation>
    </message>
    <message>
        <source>heure %1 impossible : les heures vont de %2 en %2 minutes</source>
        <extracomment>in an evening file: %1 the time of an entry as written, %2 the step in minutes</extracomment>
        <translation>tijd %1 ongeldig: de tijden gaan per %2 minuten</translation>
    </message>
</context>
<context>
    <name>Soirees</name>
    <message>
        <source>Remplacer la soirée en cours ?</source>
        <translation>De huidige avond vervangen?</translation>
    </message>
    <message>
        <source>Enregistrer la soirée</source>
        <translation>Avond opslaan</translation>
    </message>
    <message>
        <source>Ouvrir une soirée</source>
        <translation>Avond openen</translation>
    </message>
    <message>
        <source>Soirées KOVA (*.kova)</source>
        <translation>KOVA-avonden (*.kova)</translation>
    </message>
    <message>
        <source>Soirée KOVA</source>
        <translation>KOVA-avond</translation>
    </message>
    <message>
        <source>Erreur d&apos;enregistrement : %1

Fichier : %2</source>
        <extracomment>%1: why the system refused, %2: the file</extracomment>
        <translation>Opslaan mislukt: %1

Bestand: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir la soirée : %1

Fichier : %2</source>
        <extracomment>%1: what is wrong in the file, where, %2: the file</extracomment>
        <translation>Kan de avond niet openen: %1

Bestand: %2</translation>
    </message>
</context>
</TS>

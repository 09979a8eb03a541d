<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fr_FR">
<context>
    <name>Affichage</name>
    <message>
        <source>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</source>
        <translation>né DISPLAY né WAYLAND_DISPLAY è impostato</translation>
    </message>
    <message>
        <source>l&apos;affichage « %1 » (DISPLAY) ne répond pas ou refuse la connexion</source>
        <extracomment>%1: the X11 display&apos;s name, as in DISPLAY</extracomment>
        <translation>il display «%1» (DISPLAY) non risponde o rifiuta la connessione</translation>
    </message>
    <message>
        <source>KOVA n&apos;a trouvé aucun affichage graphique : %1. Lancez KOVA depuis une session de bureau.
</source>
        <translation>KOVA non ha trovato alcun display grafico: %1. Avvia KOVA da una sessione desktop.
</translation>
    </message>
    <message>
        <source>%1 ; %2</source>
        <extracomment>two reasons why no display could be used, one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>la prise en charge de Wayland par Qt n&apos;est pas installée (paquet qt6-wayland)</source>
        <translation>il supporto Wayland di Qt non è installato (pacchetto qt6-wayland)</translation>
    </message>
    <message>
        <source>la plateforme « %1 » de Qt n&apos;est pas installée</source>
        <translation>la piattaforma Qt «%1» non è installata</translation>
    </message>
    <message>
        <source>le compositeur Wayland « %1 » (WAYLAND_DISPLAY) ne répond pas</source>
        <translation>il compositor Wayland «%1» (WAYLAND_DISPLAY) non risponde</translation>
    </message>
    <message>
        <source>DISPLAY n&apos;est pas défini</source>
        <translation>DISPLAY non è impostato</translation>
    </message>
    <message>
        <source>l&apos;affichage « %1 » (DISPLAY) n&apos;a pas d&apos;écran %2</source>
        <extracomment>%1: the X11 display&apos;s name, %2: the screen number it names</extracomment>
        <translation>il display «%1» (DISPLAY) non ha lo schermo %2</translation>
    </message>
</context>
<context>
    <name>BandeTemps</name>
    <message>
        <source>%1: %2 %3% %4 cl</source>
        <extracomment>a drink on the curve screen&apos;s time strip: %1 its time, %2 the drink, %3 its strength, %4 its volume</extracomment>
        <translation>%1: %4 cl di %2 al %3 %</translation>
    </message>
    <message>
        <source>repas</source>
        <translation>pasto</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>panino</translation>
    </message>
    <message>
        <source>%1%2 ans
%3cm %4kg</source>
        <extracomment>a consumer on the curve screen: %1 man or woman, %2 age, %3 height, %4 weight</extracomment>
        <translation>%1%2 anni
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
        <translation>%1%2 anni, %3 cm, %4 kg</translation>
    </message>
    <message>
        <source>Homme </source>
        <translation>Uomo </translation>
    </message>
    <message>
        <source>Femme </source>
        <translation>Donna </translation>
    </message>
</context>
<context>
    <name>BandeauConsos</name>
    <message>
        <source> -click   : efface la consommation ou le repas sélectionné (cadre rouge) -double-click   : efface toutes les consommations et repas.</source>
        <translation>Clic: cancella la bevanda o il pasto selezionato (riquadro rosso). Doppio clic: cancella tutte le bevande e i pasti.</translation>
    </message>
    <message>
        <source>%1 cl de %2 à %3 %</source>
        <extracomment>a drink: %1 its volume in centilitres, %2 the drink&apos;s name, %3 its strength in % vol</extracomment>
        <translation>%1 cl di %2 al %3 %</translation>
    </message>
    <message>
        <source>repas</source>
        <translation>pasto</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>panino</translation>
    </message>
    <message>
        <source>%1 g d&apos;alcool pur : %2</source>
        <comment>a drink&apos;s pure alcohol in whole grams, then its count in standard drinks (&quot;1,6 verre standard&quot;)</comment>
        <translation>%1 g di alcol puro: %2</translation>
    </message>
</context>
<context>
    <name>Boites</name>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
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
        <translation>vino</translation>
    </message>
    <message>
        <source>apéritif</source>
        <translation>superalcolico</translation>
    </message>
    <message>
        <source>digestif</source>
        <translation>digestivo</translation>
    </message>
    <message>
        <source>cocktail</source>
        <translation>vino liquoroso</translation>
    </message>
    <message>
        <source>bière</source>
        <translation>birra</translation>
    </message>
    <message>
        <source>prémix</source>
        <translation>alcopop</translation>
    </message>
    <message>
        <source>verre à vin</source>
        <translation>bicchiere da vino</translation>
    </message>
    <message>
        <source>verre à whisky</source>
        <translation>bicchiere da whisky</translation>
    </message>
    <message>
        <source>verre à digestif</source>
        <translation>bicchierino da digestivo</translation>
    </message>
    <message>
        <source>verre à cocktail</source>
        <translation>coppa da cocktail</translation>
    </message>
    <message>
        <source>verre à bière</source>
        <translation>bicchiere da birra</translation>
    </message>
    <message>
        <source>verre à prémix</source>
        <translation>bicchiere da alcopop</translation>
    </message>
</context>
<context>
    <name>EcranConsommateur</name>
    <message>
        <source>MASCULIN</source>
        <translation>MASCHILE</translation>
    </message>
    <message>
        <source>FEMININ</source>
        <translation>FEMMINILE</translation>
    </message>
    <message>
        <source>%1 ANS</source>
        <extracomment>an age in years, on the profile screen</extracomment>
        <translation>%1 ANNI</translation>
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
        <translation>vino</translation>
    </message>
    <message>
        <source>apéritif</source>
        <translation>superalcolico</translation>
    </message>
    <message>
        <source>digestif</source>
        <translation>digestivo</translation>
    </message>
    <message>
        <source>vin cuit</source>
        <translation>vino liquoroso</translation>
    </message>
    <message>
        <source>bière</source>
        <translation>birra</translation>
    </message>
    <message>
        <source>prémix</source>
        <translation>alcopop</translation>
    </message>
    <message>
        <source>repas</source>
        <translation>pasto</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>panino</translation>
    </message>
    <message>
        <source>Voulez-vous effacer toutes les consommations ?</source>
        <translation>Vuoi cancellare tutte le bevande e i pasti?</translation>
    </message>
</context>
<context>
    <name>EcranCourbe</name>
    <message>
        <source>%1 — jeunes conducteurs</source>
        <extracomment>Over the line of the novice drivers&apos; limit: %1 the limit with its unit (&quot;0,2 gr&quot;, &quot;0 ‰&quot;).</extracomment>
        <translation>%1 — neopatentati</translation>
    </message>
    <message>
        <source>Risque multiplié par %1</source>
        <extracomment>the risk of an accident at the level read, against sober driving; %1: a factor such as 2 or 10</extracomment>
        <translation>Rischio di incidente ×%1</translation>
    </message>
    <message>
        <source>Afficher les deux courbes</source>
        <translation>Mostra le due curve</translation>
    </message>
</context>
<context>
    <name>FichierEntier</name>
    <message>
        <source>ce dossier ne peut pas recevoir de fichier</source>
        <translation>questa cartella non può contenere file</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>accesso negato</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operazione non permessa</translation>
    </message>
    <message>
        <source>le dossier ou le fichier n&apos;existe pas</source>
        <translation>la cartella o il file non esiste</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>un fichier de ce nom existe déjà</source>
        <translation>esiste già un file con questo nome</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>spazio esaurito sul disco</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>quota del disco superata</translation>
    </message>
    <message>
        <source>support en lecture seule</source>
        <translation>supporto di sola lettura</translation>
    </message>
    <message>
        <source>fichier trop grand pour le support</source>
        <translation>file troppo grande per il supporto</translation>
    </message>
    <message>
        <source>nom trop long</source>
        <translation>nome troppo lungo</translation>
    </message>
    <message>
        <source>trop de liens symboliques</source>
        <translation>troppi collegamenti simbolici</translation>
    </message>
    <message>
        <source>erreur de lecture ou d&apos;écriture du support</source>
        <translation>errore di lettura o scrittura del supporto</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>troppi file aperti</translation>
    </message>
    <message>
        <source>fichier occupé</source>
        <translation>file occupato</translation>
    </message>
    <message>
        <source>périphérique absent</source>
        <translation>dispositivo assente</translation>
    </message>
    <message>
        <source>erreur du système (%1)</source>
        <extracomment>%1: the system&apos;s error number, when it has no text for it</extracomment>
        <translation>errore di sistema (%1)</translation>
    </message>
</context>
<context>
    <name>Heure</name>
    <message>
        <source>journée %1</source>
        <extracomment>the day of the evening an hour falls in: 1, 2 or 3</extracomment>
        <translation>giorno %1</translation>
    </message>
</context>
<context>
    <name>Impression</name>
    <message>
        <source>Voulez-vous imprimer ?</source>
        <translation>Vuoi stampare?</translation>
    </message>
    <message>
        <source>Erreur d&apos;impression : le moteur de calcul n&apos;est pas chargé</source>
        <translation>Errore di stampa: il motore di calcolo non è caricato</translation>
    </message>
    <message>
        <source>Le rapport est enregistré dans le fichier :
%1</source>
        <extracomment>%1: the PDF file&apos;s whole path</extracomment>
        <translation>Il rapporto è stato salvato nel file:
%1</translation>
    </message>
</context>
<context>
    <name>Imprimante</name>
    <message>
        <source>« %1 »</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>aucune imprimante n&apos;est installée</source>
        <translation>nessuna stampante è installata</translation>
    </message>
    <message>
        <source>aucune imprimante n&apos;est choisie par défaut</source>
        <translation>nessuna stampante predefinita è impostata</translation>
    </message>
    <message>
        <source>l&apos;imprimante %1 n&apos;est pas disponible</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>la stampante %1 non è disponibile</translation>
    </message>
    <message>
        <source>la page de l&apos;imprimante %1 est trop petite</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>la pagina della stampante %1 è troppo piccola</translation>
    </message>
    <message>
        <source>le document est déjà terminé</source>
        <translation>il documento è già terminato</translation>
    </message>
    <message>
        <source>l&apos;imprimante %1 refuse le document</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>la stampante %1 rifiuta il documento</translation>
    </message>
    <message>
        <source>l&apos;envoi à l&apos;imprimante %1 a échoué</source>
        <extracomment>%1: the printer&apos;s name in quotes</extracomment>
        <translation>l&apos;invio alla stampante %1 non è riuscito</translation>
    </message>
    <message>
        <source>le dossier %1 n&apos;existe pas</source>
        <extracomment>%1: the folder&apos;s path in quotes</extracomment>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un dossier</source>
        <extracomment>%1: a path in quotes</extracomment>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>le document PDF ne peut pas être fait</source>
        <translation>impossibile creare il documento PDF</translation>
    </message>
    <message>
        <source>le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <extracomment>%1: the file&apos;s path in quotes, %2: the system&apos;s reason</extracomment>
        <translation>impossibile scrivere il file %1: %2</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>texte vide</source>
        <translation>testo vuoto</translation>
    </message>
    <message>
        <source>texte en trop après la fin</source>
        <translation>testo in più dopo la fine</translation>
    </message>
    <message>
        <source>la fin du texte</source>
        <translation>la fine del testo</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>fin du texte inattendue</source>
        <translation>fine del testo inattesa</translation>
    </message>
    <message>
        <source>%1, pas %2</source>
        <extracomment>in an evening file: what was expected, then what was found</extracomment>
        <translation>%1, non %2</translation>
    </message>
    <message>
        <source>caractère %1 inattendu</source>
        <extracomment>in an evening file: %1 the character found, in quotes</extracomment>
        <translation>carattere %1 inatteso</translation>
    </message>
    <message>
        <source>imbrication trop profonde</source>
        <translation>annidamento troppo profondo</translation>
    </message>
    <message>
        <source>clé entre guillemets attendue</source>
        <translation>chiave tra virgolette attesa</translation>
    </message>
    <message>
        <source>clé %1 en double</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>chiave %1 ripetuta</translation>
    </message>
    <message>
        <source>« : » attendu</source>
        <translation>«:» atteso</translation>
    </message>
    <message>
        <source>« , » ou « } » attendu</source>
        <translation>«,» o «}» atteso</translation>
    </message>
    <message>
        <source>« , » ou « ] » attendu</source>
        <translation>«,» o «]» atteso</translation>
    </message>
    <message>
        <source>« \u » suivi de quatre chiffres hexadécimaux attendu</source>
        <translation>«\u» seguito da quattro cifre esadecimali atteso</translation>
    </message>
    <message>
        <source>guillemet fermant manquant</source>
        <translation>virgolette di chiusura mancanti</translation>
    </message>
    <message>
        <source>caractère de contrôle %1 dans un texte</source>
        <extracomment>in an evening file: %1 the character&apos;s code, as U+0007</extracomment>
        <translation>carattere di controllo %1 in un testo</translation>
    </message>
    <message>
        <source>seconde moitié de caractère sans la première</source>
        <translation>seconda metà di un carattere senza la prima</translation>
    </message>
    <message>
        <source>première moitié de caractère sans la seconde</source>
        <translation>prima metà di un carattere senza la seconda</translation>
    </message>
    <message>
        <source>%1 inattendu après « \ »</source>
        <extracomment>in an evening file: %1 the character after a backslash</extracomment>
        <translation>%1 inatteso dopo «\»</translation>
    </message>
    <message>
        <source>nombre mal formé</source>
        <translation>numero malformato</translation>
    </message>
    <message>
        <source>mot inconnu (true, false ou null attendu)</source>
        <translation>parola sconosciuta (atteso true, false o null)</translation>
    </message>
    <message>
        <source>octet invalide en UTF-8</source>
        <translation>byte non valido in UTF-8</translation>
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
        <translation>Uso: %1 [OPZIONE] [SERATA.kova]
KOVA, dimostratore del tasso alcolemico per la prevenzione: una o due persone,
ciò che bevono e mangiano, e la loro curva alcolemica rispetto al limite
di legge.

  -h, --help      mostra questo aiuto ed esce
  -v, --version   mostra la versione ed esce

SERATA.kova: una serata salvata, aperta all&apos;avvio.

Tasti:
  Pagina giù, Pagina su   schermata seguente, schermata precedente
  F5            ripercorre la serata sulla curva; F5 o Esc la ferma
  L             sulla curva: limite generale o quello dei neopatentati
  . o B         schermo nero; un tasto o un clic lo toglie
  Ctrl+S        salva la serata in un file
  Ctrl+O        apre una serata salvata
  Fine          esce dal programma

Impostazioni: kova.ini, letto nella cartella corrente, altrimenti in
~/.config/kova/ ($XDG_CONFIG_HOME/kova/), altrimenti in /etc/xdg/kova/
(o nelle cartelle di $XDG_CONFIG_DIRS).

Codice di uscita: 0 alla fine normale, %2 senza display grafico (né DISPLAY
né WAYLAND_DISPLAY utilizzabile), %3 per una riga di comando rifiutata.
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
        <translation>Prova «%1 --help» per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>option inconnue « %1 »</source>
        <extracomment>%1: the option given on the command line</extracomment>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>argument inattendu « %1 » : il faut le nom d&apos;un fichier de soirée</source>
        <translation>argomento inatteso «%1»: serve il nome di un file di serata</translation>
    </message>
    <message>
        <source>argument inattendu « %1 » : KOVA n&apos;ouvre qu&apos;une soirée à la fois</source>
        <extracomment>%1: the second file named on the command line</extracomment>
        <translation>argomento inatteso «%1»: KOVA apre una sola serata alla volta</translation>
    </message>
    <message>
        <source>Logiciel libre sous licence GPL-3.0 ou ultérieure, sans aucune garantie.
</source>
        <translation>Software libero con licenza GPL-3.0 o successiva, senza alcuna garanzia.
</translation>
    </message>
</context>
<context>
    <name>Limite</name>
    <message>
        <source>Jamais au-dessus de la limite</source>
        <translation>Mai sopra il limite</translation>
    </message>
    <message>
        <source>Sous la limite à %1</source>
        <translation>Sotto il limite alle %1</translation>
    </message>
    <message>
        <source>Alcoolémie nulle à %1</source>
        <extracomment>the time the level is back to zero, as &quot;13:05 (journée 2)&quot;</extracomment>
        <translation>Tasso zero alle %1</translation>
    </message>
</context>
<context>
    <name>MentionLegale</name>
    <message>
        <source>KOVA est un outil de prévention : les courbes sont des estimations, pas une mesure de l&apos;alcoolémie.</source>
        <translation>KOVA è uno strumento di prevenzione: le curve sono stime, non una misura del tasso alcolemico.</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Sélectionner le consommateur 1</source>
        <translation>Scegli la persona&#xa0;1</translation>
    </message>
    <message>
        <source>Sélectionner le consommateur 2</source>
        <translation>Scegli la persona&#xa0;2</translation>
    </message>
    <message>
        <source>Effacer le consommateur 1 et ses consommations</source>
        <translation>Cancella la persona&#xa0;1 e le sue bevande</translation>
    </message>
    <message>
        <source>Effacer le consommateur 2 et ses consommations</source>
        <translation>Cancella la persona&#xa0;2 e le sue bevande</translation>
    </message>
    <message>
        <source>Copie consommateur 1 et ses consommations vers 2</source>
        <translation>Copia la persona&#xa0;1 e le sue bevande su 2</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Le consommateur</source>
        <translation>La persona</translation>
    </message>
    <message>
        <source>La consommation</source>
        <translation>Le bevande</translation>
    </message>
    <message>
        <source>La courbe</source>
        <translation>La curva</translation>
    </message>
    <message>
        <source>Mode d&apos;emploi</source>
        <translation>Come si usa</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Voulez-vous quitter ?</source>
        <translation>Vuoi uscire da KOVA?</translation>
    </message>
    <message>
        <source>Voulez-vous copier le consommateur 1 et ses consommations sur le consommateur 2</source>
        <translation>Vuoi copiare la persona&#xa0;1 e le sue bevande sulla persona&#xa0;2?</translation>
    </message>
    <message>
        <source>Voulez-vous effacer le consommateur %1</source>
        <extracomment>%1: the consumer&apos;s number, 1 or 2</extracomment>
        <translation>Vuoi cancellare la persona&#xa0;%1?</translation>
    </message>
</context>
<context>
    <name>Parametres</name>
    <message>
        <source>kova.ini : pays « %1 » inconnu, KOVA compte comme en France (pays=fr).
</source>
        <translation>kova.ini: paese «%1» sconosciuto, KOVA conta come in Francia (pays=fr).
</translation>
    </message>
    <message>
        <source>Le fichier de réglages ne peut pas être lu&#xa0;:
%1

KOVA garde ses réglages par défaut.</source>
        <translation>Il file delle impostazioni non può essere letto:
%1

KOVA mantiene le impostazioni predefinite.</translation>
    </message>
</context>
<context>
    <name>Programme</name>
    <message>
        <source>Le moteur de calcul de KOVA est absent ou endommagé&#xa0;:
%1

Aucune courbe ni aucun taux ne peut être calculé. Réinstallez KOVA pour retrouver les courbes.</source>
        <translation>Il motore di calcolo di KOVA manca o è danneggiato:
%1

Non è possibile calcolare né curve né tassi. Reinstalla KOVA per ritrovare le curve.</translation>
    </message>
</context>
<context>
    <name>Rapport</name>
    <message>
        <source>Limite des jeunes conducteurs : %1</source>
        <translation>Limite per i neopatentati: %1</translation>
    </message>
    <message>
        <source>division par zéro</source>
        <translation>divisione per zero</translation>
    </message>
    <message>
        <source>consommateur</source>
        <translation>persona</translation>
    </message>
    <message>
        <source> Homme </source>
        <translation> Uomo </translation>
    </message>
    <message>
        <source> Femme </source>
        <translation> Donna </translation>
    </message>
    <message>
        <source>%1 ans </source>
        <extracomment>the consumer&apos;s age on the report</extracomment>
        <translation>%1 anni </translation>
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
        <translation>pasto</translation>
    </message>
    <message>
        <source>sandwich</source>
        <translation>panino</translation>
    </message>
    <message>
        <source>consommations</source>
        <translation>bevande</translation>
    </message>
    <message>
        <source>courbe</source>
        <translation>curva</translation>
    </message>
    <message>
        <source>la page est trop petite pour le rapport</source>
        <translation>la pagina è troppo piccola per il rapporto</translation>
    </message>
    <message>
        <source>Rien à imprimer : le consommateur %1 n&apos;a aucune consommation.</source>
        <extracomment>%1: the consumer&apos;s number, 1 or 2</extracomment>
        <translation>Niente da stampare: la persona&#xa0;%1 non ha né bevande né pasti.</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>Erreur d&apos;impression : %1</source>
        <extracomment>%1: why the report could not be printed</extracomment>
        <translation>Errore di stampa: %1</translation>
    </message>
    <message>
        <source>KOVA %1 consommateur %2</source>
        <extracomment>The report&apos;s file name: %1 the date and time, %2 the consumer&apos;s number.</extracomment>
        <translation>KOVA %1 persona %2</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH&apos;h&apos;mm</source>
        <extracomment>The date and time in the report&apos;s file name, as QDateTime::toString() reads it; no colon, which some file systems refuse.</extracomment>
        <translation>yyyy-MM-dd HH.mm</translation>
    </message>
    <message>
        <source>Total : %1, %2 g d&apos;alcool pur</source>
        <comment>the evening&apos;s drinks: &quot;6,0 verres standard&quot;, then whole grams</comment>
        <translation>Totale: %1, %2 g di alcol puro</translation>
    </message>
</context>
<context>
    <name>Soiree</name>
    <message>
        <source>ce n&apos;est pas une soirée KOVA : le texte n&apos;est pas un objet JSON</source>
        <translation>non è una serata KOVA: il testo non è un oggetto JSON</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une soirée KOVA : « format » manque</source>
        <translation>non è una serata KOVA: manca «format»</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une soirée KOVA : « format » n&apos;est pas « %1 »</source>
        <extracomment>%1: the format name an evening file must carry</extracomment>
        <translation>non è una serata KOVA: «format» non è «%1»</translation>
    </message>
    <message>
        <source>version %1 plus récente que celle du programme (%2)</source>
        <extracomment>%1: the file&apos;s format version, %2: the newest this program reads</extracomment>
        <translation>versione %1 più recente di quella del programma (%2)</translation>
    </message>
    <message>
        <source>version %1 inconnue</source>
        <extracomment>%1: the file&apos;s format version</extracomment>
        <translation>versione %1 sconosciuta</translation>
    </message>
    <message>
        <source>consommateur courant %1 impossible (1 ou 2)</source>
        <extracomment>%1: the number the file gives</extracomment>
        <translation>persona scelta&#xa0;%1 non valida (1 o 2)</translation>
    </message>
    <message>
        <source>2 consommateurs attendus, pas %1</source>
        <extracomment>%1: how many consumers the file holds</extracomment>
        <translation>attese 2 persone, non %1</translation>
    </message>
    <message>
        <source>consommateur %1</source>
        <extracomment>where in an evening file: %1 the consumer&apos;s number</extracomment>
        <translation>persona&#xa0;%1</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>%1: where in the evening file (a consumer, an entry), %2: what is wrong there</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 manque</source>
        <translation>manca %1</translation>
    </message>
    <message>
        <source>%1 vaut %2, un nombre entier est attendu</source>
        <extracomment>%1: a key of the evening file, %2: its value</extracomment>
        <translation>%1 vale %2, è atteso un numero intero</translation>
    </message>
    <message>
        <source>clé %1 inconnue</source>
        <translation>chiave %1 sconosciuta</translation>
    </message>
    <message>
        <source>un objet JSON est attendu</source>
        <translation>è atteso un oggetto JSON</translation>
    </message>
    <message>
        <source>sexe %1 inconnu (« homme » ou « femme »)</source>
        <extracomment>%1: the file&apos;s value, in quotes</extracomment>
        <translation>valore %1 sconosciuto per «sexe» («homme» o «femme»)</translation>
    </message>
    <message>
        <source>%1, consommation %2</source>
        <extracomment>where in an evening file: %1 the consumer, %2 the entry&apos;s number</extracomment>
        <translation>%1, consumazione&#xa0;%2</translation>
    </message>
    <message>
        <source>clé %1 inattendue pour un %2</source>
        <extracomment>%1: a key of the evening file, %2: the kind of entry (&quot;repas&quot;)</extracomment>
        <translation>chiave %1 inattesa per «%2»</translation>
    </message>
    <message>
        <source>nature %1 inconnue (« boisson », « repas » ou « sandwich »)</source>
        <extracomment>%1: the file&apos;s value, in quotes</extracomment>
        <translation>valore %1 sconosciuto per «nature» («boisson», «repas» o «sandwich»)</translation>
    </message>
    <message>
        <source>bouteille %1 inconnue (1 à %2)</source>
        <extracomment>%1: the file&apos;s bottle number, %2: the number of bottles</extracomment>
        <translation>bottiglia %1 sconosciuta (da 1 a %2)</translation>
    </message>
    <message>
        <source>verre %1 impossible pour la bouteille %2 (verre %3)</source>
        <extracomment>%1: the file&apos;s glass number, %2: the bottle, %3: the glass that bottle is served in</extracomment>
        <translation>bicchiere %1 non valido per la bottiglia %2 (bicchiere %3)</translation>
    </message>
    <message>
        <source>contenance %1 cl impossible pour ce verre (%2 à %3 cl)</source>
        <extracomment>%1: the file&apos;s volume, %2 and %3: the glass&apos;s bounds</extracomment>
        <translation>quantità %1 cl non valida per questo bicchiere (da %2 a %3 cl)</translation>
    </message>
    <message>
        <source>titrage %1 % impossible (%2 à %3 %)</source>
        <extracomment>%1: the file&apos;s strength, %2 and %3: the bottle&apos;s bounds, in % vol</extracomment>
        <translation>gradazione %1 % non valida (da %2 a %3 %)</translation>
    </message>
    <message>
        <source>trop grand pour une soirée (%1 Kio, %2 Kio au plus)</source>
        <extracomment>%1: the file&apos;s size, %2: the largest evening file read</extracomment>
        <translation>troppo grande per una serata (%1 KiB, al massimo %2 KiB)</translation>
    </message>
    <message>
        <source>texte %1</source>
        <extracomment>in an evening file: %1 a text found, in quotes</extracomment>
        <translation>testo %1</translation>
    </message>
    <message>
        <source>le texte est vide</source>
        <translation>il testo è vuoto</translation>
    </message>
    <message>
        <source>JSON invalide, ligne %1, colonne %2 : %3</source>
        <extracomment>%3: the JSON reader&apos;s reason</extracomment>
        <translation>JSON non valido, riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>cette soirée ne pourrait pas être rouverte : %1</source>
        <extracomment>%1: what the check of the written file found wrong</extracomment>
        <translation>questa serata non potrebbe essere riaperta: %1</translation>
    </message>
    <message>
        <source>cette soirée ne pourrait pas être rouverte telle quelle</source>
        <translation>questa serata non potrebbe essere riaperta così com’è</translation>
    </message>
    <message>
        <source>le fichier existant est protégé en écriture</source>
        <translation>il file esistente è protetto da scrittura</translation>
    </message>
    <message>
        <source>le fichier n&apos;existe pas</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>fichier %1</source>
        <extracomment>%1: a file&apos;s path, in quotes</extracomment>
        <translation>file %1</translation>
    </message>
    <message>
        <source>âge %1 ans impossible (%2 à %3 ans)</source>
        <extracomment>in an evening file: %1 the age written, %2 and %3 the profile&apos;s bounds</extracomment>
        <translation>età %1 anni fuori dai limiti (da %2 a %3 anni)</translation>
    </message>
    <message>
        <source>poids %1 kg impossible (%2 à %3 kg)</source>
        <translation>peso %1 kg fuori dai limiti (da %2 a %3 kg)</translation>
    </message>
    <message>
        <source>taille %1 cm impossible (%2 à %3 cm)</source>
        <translation>altezza %1 cm fuori dai limiti (da %2 a %3 cm)</translation>
    </message>
    <message numerus="yes">
        <source>%n consommations, %1 au plus</source>
        <comment>too many entries for one consumer</comment>
        <translation>
            <numerusform>%n consumazione, al massimo %1</numerusform>
            <numerusform>%n consumazioni, al massimo %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 doit être true ou false</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 deve essere true o false</translation>
    </message>
    <message>
        <source>%1 doit être une liste</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 deve essere una lista</translation>
    </message>
    <message>
        <source>%1 doit être un nombre entier</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 deve essere un numero intero</translation>
    </message>
    <message>
        <source>%1 doit être un texte comme « journée 1 20:30 »</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 deve essere un testo come «journée 1 20:30»</translation>
    </message>
    <message>
        <source>%1 doit être « homme » ou « femme »</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 deve essere «homme» o «femme»</translation>
    </message>
    <message>
        <source>%1 doit être « boisson », « repas » ou « sandwich »</source>
        <extracomment>in an evening file: %1 a key, in quotes</extracomment>
        <translation>%1 deve essere «boisson», «repas» o «sandwich»</translation>
    </message>
    <message>
        <source>heure de saisie %1 illisible (écrite comme « journée 1 20:30 »)</source>
        <extracomment>in an evening file: %1 the consumer&apos;s entry time as written, in quotes</extracomment>
        <translation>ora di inserimento %1 illeggibile (scritta come «journée 1 20:30»)</translation>
    </message>
    <message>
        <source>heure de saisie %1 hors de la soirée (de « %2 » à « %3 »)</source>
        <extracomment>in an evening file: %1 the consumer&apos;s entry time as written, %2 and %3 the first and last times allowed</extracomment>
        <translation>ora di inserimento %1 fuori dalla serata (da «%2» a «%3»)</translation>
    </message>
    <message>
        <source>heure de saisie %1 impossible : les heures vont de %2 en %2 minutes</source>
        <extracomment>in an evening file: %1 the consumer&apos;s entry time as written, %2 the step in minutes</extracomment>
        <translation>ora di inserimento %1 non valida: le ore vanno di %2 in %2 minuti</translation>
    </message>
    <message>
        <source>heure %1 illisible (écrite comme « journée 1 20:30 »)</source>
        <extracomment>in an evening file: %1 the time of an entry as written, in quotes</extracomment>
        <translation>ora %1 illeggibile (scritta come «journée 1 20:30»)</translation>
    </message>
    <message>
        <source>heure %1 hors de la soirée (de « %2 » à « %3 »)</source>
        <extracomment>in an evening file: %1 the time of an entry as written, %2 and %3 the first and last times allowed</extracomment>
        <translation>ora %1 fuori dalla serata (da «%2» a «%3»)</translation>
    </message>
    <message>
        <source>heure %1 impossible : les heures vont de %2 en %2 minutes</source>
        <extracomment>in an evening file: %1 the time of an entry as written, %2 the step in minutes</extracomment>
        <translation>ora %1 non valida: le ore vanno di %2 in %2 minuti</translation>
    </message>
</context>
<context>
    <name>Soirees</name>
    <message>
        <source>Remplacer la soirée en cours ?</source>
        <translation>Vuoi sostituire la serata in corso?</translation>
    </message>
    <message>
        <source>Enregistrer la soirée</source>
        <translation>Salva la serata</translation>
    </message>
    <message>
        <source>Ouvrir une soirée</source>
        <translation>Apri una serata</translation>
    </message>
    <message>
        <source>Soirées KOVA (*.kova)</source>
        <translation>Serate KOVA (*.kova)</translation>
    </message>
    <message>
        <source>Soirée KOVA</source>
        <translation>Serata KOVA</translation>
    </message>
    <message>
        <source>Erreur d&apos;enregistrement : %1

Fichier : %2</source>
        <extracomment>%1: why the system refused, %2: the file</extracomment>
        <translation>Errore di salvataggio: %1

File: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir la soirée : %1

Fichier : %2</source>
        <extracomment>%1: what is wrong in the file, where, %2: the file</extracomment>
        <translation>Impossibile aprire la serata: %1

File: %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Autostart</name>
    <message>
        <source>Holiday countdown ornament for the desktop</source>
        <translation>Décoration de fêtes avec compte à rebours pour le bureau</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>write the ornament&apos;s frame to a PNG file and exit</source>
        <translation>écrire l&apos;image de la décoration dans un fichier PNG et quitter</translation>
    </message>
    <message>
        <source>the frame&apos;s skin: a skin&apos;s name or a PNG file</source>
        <translation>l&apos;habillage de l&apos;image : nom d&apos;un habillage ou fichier PNG</translation>
    </message>
    <message>
        <source>the frame&apos;s moment (default: now)</source>
        <translation>le moment de l&apos;image (par défaut : maintenant)</translation>
    </message>
    <message>
        <source>the occasion counted down to (default: dec25)</source>
        <translation>la fête visée par le compte à rebours (par défaut : dec25)</translation>
    </message>
    <message>
        <source>device pixels to a logical pixel, 0.5 to 4 (default: 1)</source>
        <translation>pixels de l&apos;écran par pixel logique, de 0.5 à 4 (par défaut : 1)</translation>
    </message>
    <message>
        <source>draw the frame without stars</source>
        <translation>dessiner l&apos;image sans étoiles</translation>
    </message>
    <message>
        <source>draw the text without its shadow</source>
        <translation>dessiner le texte sans son ombre</translation>
    </message>
    <message>
        <source>Usage: glimmerpine [OPTION]...
Puts a holiday countdown ornament on the desktop. Started again while it runs on the same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Utilisation : glimmerpine [OPTION]…
Place sur le bureau une décoration de fêtes avec compte à rebours. Si le programme tourne déjà sur cet écran, le relancer affiche la décoration en cours et s&apos;arrête là.

Options :
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin cannot be read.
</source>
        <translation>Code de retour : 0 en cas de succès, 2 si la ligne de commande n&apos;est pas comprise ou si l&apos;habillage de l&apos;image ne peut pas être lu.
</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>moins d&apos;une minute</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1. Temps restant : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>There is no skin file &quot;%1&quot; in %2</source>
        <translation>Aucun fichier d&apos;habillage &quot;%1&quot; dans %2</translation>
    </message>
    <message>
        <source>Cannot show the skin &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;afficher l&apos;habillage &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>its frame would be %1</source>
        <translation>son image ferait %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at scale %3, over the limit of %4 pixels a side and %5 pixels in all</source>
        <translation>%1 × %2 pixels à l&apos;échelle %3, au-delà de la limite de %4 pixels par côté et de %5 pixels en tout</translation>
    </message>
    <message>
        <source>Cannot draw the frame: it would be %1</source>
        <translation>Impossible de dessiner l&apos;image : elle ferait %1</translation>
    </message>
    <message>
        <source>There is no sound named &quot;%1&quot;</source>
        <translation>Aucun son ne s&apos;appelle &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is no sound file &quot;%1&quot; in %2</source>
        <translation>Aucun fichier son &quot;%1&quot; dans %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; does not exist</source>
        <translation>Le fichier son &quot;%1&quot; n&apos;existe pas</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read: %2</source>
        <translation>Impossible de lire le fichier son &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a sound file</source>
        <translation>&quot;%1&quot; est un dossier, pas un fichier son</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>&quot;%1&quot; n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is empty</source>
        <translation>Le fichier son &quot;%1&quot; est vide</translation>
    </message>
    <message>
        <source>No audio device is available: %1</source>
        <translation>Aucun périphérique audio disponible : %1</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is not an mp3 file or is damaged</source>
        <translation>Le fichier son &quot;%1&quot; n&apos;est pas un fichier MP3 ou il est endommagé</translation>
    </message>
    <message>
        <source>No sound is open</source>
        <translation>Aucun son n&apos;est ouvert</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>unexpected end of data (the file is truncated)</source>
        <translation>fin inattendue des données (le fichier est tronqué)</translation>
    </message>
    <message>
        <source>Cannot load the PNG picture &quot;%1&quot;: %2</source>
        <translation>Impossible de charger l&apos;image PNG &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>not a PNG file</source>
        <translation>ce n&apos;est pas un fichier PNG</translation>
    </message>
    <message>
        <source>the picture is too large to load (%1 x %2 pixels; at most %3 pixels a side and %4 pixels in all)</source>
        <translation>l&apos;image est trop grande pour être chargée (%1 × %2 pixels ; au plus %3 pixels par côté et %4 pixels en tout)</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;: cannot write &quot;%2&quot;: %3</source>
        <translation>Impossible de créer l&apos;entrée de démarrage automatique de &apos;%1&apos; : impossible d&apos;écrire &quot;%2&quot; : %3</translation>
    </message>
    <message>
        <source>Failed to delete the autostart entry &apos;%1&apos;: cannot remove &quot;%2&quot;: %3</source>
        <translation>Impossible de supprimer l&apos;entrée de démarrage automatique &apos;%1&apos; : impossible de supprimer &quot;%2&quot; : %3</translation>
    </message>
    <message>
        <source>Cannot find the home folder: HOME is not set</source>
        <translation>Impossible de trouver le dossier personnel : HOME n&apos;est pas défini</translation>
    </message>
    <message>
        <source>%1 or in %2</source>
        <translation>%1 ni dans %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>a folder on its path is a file</source>
        <translation>un dossier de son chemin est un fichier</translation>
    </message>
    <message>
        <source>%1; it is kept as &quot;%2&quot; and the defaults are used</source>
        <translation>%1 ; le fichier est conservé sous &quot;%2&quot; et les valeurs par défaut sont utilisées</translation>
    </message>
    <message>
        <source>Settings not saved. %1</source>
        <translation>Paramètres non enregistrés. %1</translation>
    </message>
    <message>
        <source>Cannot read settings from &quot;%1&quot;: %2</source>
        <translation>Impossible de lire les paramètres de &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot save settings to &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer les paramètres dans &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot make the skins folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier des habillages &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Couleur…</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Souhaiter un joyeux Noël à un ami…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Afficher/Masquer</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fête</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Habillages</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every Half Hour</source>
        <translation>Toutes les demi-heures</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Load at Startup</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Display Shadow</source>
        <translation>Afficher l&apos;ombre</translation>
    </message>
    <message>
        <source>Show Days Remaining</source>
        <translation>Afficher les jours restants</translation>
    </message>
    <message>
        <source>Show Stars</source>
        <translation>Afficher les étoiles</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Open Skins Folder</source>
        <translation>Ouvrir le dossier des habillages</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>Écouter maintenant</translation>
    </message>
    <message>
        <source>Lock Position</source>
        <translation>Verrouiller la position</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75&#x202f;%</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100&#x202f;%</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150&#x202f;%</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200&#x202f;%</translation>
    </message>
    <message>
        <source>Another Date...</source>
        <translation>Autre date…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Notify on the Day</source>
        <translation>Notifier le jour venu</translation>
    </message>
</context>
<context>
    <name>OccasionDialog</name>
    <message>
        <source>Another Date</source>
        <translation>Autre date</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Heure :</translation>
    </message>
    <message>
        <source>&amp;Every year</source>
        <translation>&amp;Chaque année</translation>
    </message>
</context>
<context>
    <name>Occasions</name>
    <message>
        <source>Christmas - December 24 %1</source>
        <translation>Veille de Noël – 24 décembre %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 24 %1</source>
        <translation>Jusqu&apos;à la veille de Noël – 24 décembre %1</translation>
    </message>
    <message>
        <source>Christmas - December 25 %1</source>
        <translation>Noël – 25 décembre %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 25 %1</source>
        <translation>Jusqu&apos;à Noël – 25 décembre %1</translation>
    </message>
    <message>
        <source>New Year - January 1 %1</source>
        <translation>Nouvel An – 1er janvier %1</translation>
    </message>
    <message>
        <source>Till New Year - January 1 %1</source>
        <translation>Jusqu&apos;au Nouvel An – 1er janvier %1</translation>
    </message>
    <message>
        <source>Julian Christmas - January 7 %1</source>
        <translation>Noël orthodoxe – 7 janvier %1</translation>
    </message>
    <message>
        <source>Till Julian Christmas - January 7 %1</source>
        <translation>Jusqu&apos;au Noël orthodoxe – 7 janvier %1</translation>
    </message>
    <message>
        <source>Till %1 - %2</source>
        <translation>Jusqu&apos;à %1 – %2</translation>
    </message>
    <message>
        <source>Happy New Year!</source>
        <translation>Bonne année !</translation>
    </message>
    <message>
        <source>Merry Christmas!</source>
        <translation>Joyeux Noël !</translation>
    </message>
</context>
</TS>

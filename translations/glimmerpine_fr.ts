<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
Puts a holiday countdown ornament on the desktop. Started again while it runs on the
same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Utilisation : glimmerpine [OPTION]...
Place sur le bureau une décoration de fêtes avec compte à rebours. Relancé alors qu&apos;il tourne
sur le même écran, il affiche la décoration déjà lancée et s&apos;arrête.

Options :
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin
cannot be read.
</source>
        <translation>Code de retour : 0 en cas de succès, 2 si la ligne de commande n&apos;est pas comprise ou si
l&apos;habillage de l&apos;image ne peut pas être lu.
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
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Couleur...</translation>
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
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Souhaiter un joyeux Noël à un ami...</translation>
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
        <translation>Police...</translation>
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
</context>
<context>
    <name>Occasions</name>
    <message>
        <source>Christmas - December 24 %1</source>
        <translation>Réveillon de Noël – 24 décembre %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 24 %1</source>
        <translation>Jusqu&apos;au réveillon de Noël – 24 décembre %1</translation>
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
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>write the ornament&apos;s frame to a PNG file and exit</source>
        <translation>scrive l&apos;immagine della decorazione in un file PNG ed esce</translation>
    </message>
    <message>
        <source>the frame&apos;s skin: a skin&apos;s name or a PNG file</source>
        <translation>il tema dell&apos;immagine: nome di un tema o file PNG</translation>
    </message>
    <message>
        <source>the frame&apos;s moment (default: now)</source>
        <translation>il momento dell&apos;immagine (predefinito: adesso)</translation>
    </message>
    <message>
        <source>the occasion counted down to (default: dec25)</source>
        <translation>la ricorrenza del conto alla rovescia (predefinito: dec25)</translation>
    </message>
    <message>
        <source>device pixels to a logical pixel, 0.5 to 4 (default: 1)</source>
        <translation>pixel del dispositivo per pixel logico, da 0.5 a 4 (predefinito: 1)</translation>
    </message>
    <message>
        <source>draw the frame without stars</source>
        <translation>disegna l&apos;immagine senza stelle</translation>
    </message>
    <message>
        <source>draw the text without its shadow</source>
        <translation>disegna il testo senza ombra</translation>
    </message>
    <message>
        <source>Usage: glimmerpine [OPTION]...
Puts a holiday countdown ornament on the desktop. Started again while it runs on the
same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Uso: glimmerpine [OPZIONE]...
Mette sul desktop una decorazione natalizia con il conto alla rovescia. Avviato di nuovo mentre
è in esecuzione sullo stesso schermo, mostra la decorazione già avviata ed esce.

Opzioni:
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin
cannot be read.
</source>
        <translation>Stato di uscita: 0 se va tutto bene, 2 se la riga di comando non è comprensibile o il tema
dell&apos;immagine non si può leggere.
</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>meno di un minuto</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1. Tempo rimasto: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Colore...</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Augura buon Natale a un amico...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Mostra/Nascondi</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Ricorrenza</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temi</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Every Half Hour</source>
        <translation>Ogni mezz&apos;ora</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Carattere...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Load at Startup</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Display Shadow</source>
        <translation>Mostra l&apos;ombra</translation>
    </message>
    <message>
        <source>Show Days Remaining</source>
        <translation>Mostra i giorni rimanenti</translation>
    </message>
    <message>
        <source>Show Stars</source>
        <translation>Mostra le stelle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Open Skins Folder</source>
        <translation>Apri la cartella dei temi</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>Riproduci ora</translation>
    </message>
    <message>
        <source>Lock Position</source>
        <translation>Blocca posizione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200%</translation>
    </message>
</context>
<context>
    <name>Occasions</name>
    <message>
        <source>Christmas - December 24 %1</source>
        <translation>Vigilia di Natale – 24 dicembre %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 24 %1</source>
        <translation>Fino alla Vigilia di Natale – 24 dicembre %1</translation>
    </message>
    <message>
        <source>Christmas - December 25 %1</source>
        <translation>Natale – 25 dicembre %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 25 %1</source>
        <translation>Fino a Natale – 25 dicembre %1</translation>
    </message>
    <message>
        <source>New Year - January 1 %1</source>
        <translation>Capodanno – 1º gennaio %1</translation>
    </message>
    <message>
        <source>Till New Year - January 1 %1</source>
        <translation>Fino a Capodanno – 1º gennaio %1</translation>
    </message>
    <message>
        <source>Julian Christmas - January 7 %1</source>
        <translation>Natale ortodosso – 7 gennaio %1</translation>
    </message>
    <message>
        <source>Till Julian Christmas - January 7 %1</source>
        <translation>Fino al Natale ortodosso – 7 gennaio %1</translation>
    </message>
</context>
</TS>

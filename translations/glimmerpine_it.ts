<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Autostart</name>
    <message>
        <source>Holiday countdown ornament for the desktop</source>
        <translation>Decorazione natalizia con il conto alla rovescia per il desktop</translation>
    </message>
</context>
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
Puts a holiday countdown ornament on the desktop. Started again while it runs on the same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Uso: glimmerpine [OPZIONE]…
Mette sul desktop una decorazione natalizia con il conto alla rovescia. Se è già in esecuzione su questo display, avviarlo di nuovo mostra la decorazione attiva ed esce.

Opzioni:
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin cannot be read.
</source>
        <translation>Stato d&apos;uscita: 0 in caso di successo, 2 se la riga di comando non è compresa o se il tema dell&apos;immagine non può essere letto.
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
    <name>Errors</name>
    <message>
        <source>There is no skin file &quot;%1&quot; in %2</source>
        <translation>Nessun file di tema &quot;%1&quot; in %2</translation>
    </message>
    <message>
        <source>Cannot show the skin &quot;%1&quot;: %2</source>
        <translation>Impossibile mostrare il tema &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>its frame would be %1</source>
        <translation>la sua immagine sarebbe di %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at scale %3, over the limit of %4 pixels a side and %5 pixels in all</source>
        <translation>%1 × %2 pixel in scala %3, oltre il limite di %4 pixel per lato e %5 pixel in tutto</translation>
    </message>
    <message>
        <source>Cannot draw the frame: it would be %1</source>
        <translation>Impossibile disegnare l&apos;immagine: sarebbe di %1</translation>
    </message>
    <message>
        <source>There is no sound named &quot;%1&quot;</source>
        <translation>Nessun suono si chiama &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is no sound file &quot;%1&quot; in %2</source>
        <translation>Nessun file audio &quot;%1&quot; in %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; does not exist</source>
        <translation>Il file audio &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read: %2</source>
        <translation>Impossibile leggere il file audio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a sound file</source>
        <translation>&quot;%1&quot; è una cartella, non un file audio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>&quot;%1&quot; non è un file regolare</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is empty</source>
        <translation>Il file audio &quot;%1&quot; è vuoto</translation>
    </message>
    <message>
        <source>No audio device is available: %1</source>
        <translation>Nessun dispositivo audio disponibile: %1</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is not an mp3 file or is damaged</source>
        <translation>Il file audio &quot;%1&quot; non è un file MP3 o è danneggiato</translation>
    </message>
    <message>
        <source>No sound is open</source>
        <translation>Nessun suono è aperto</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <source>unexpected end of data (the file is truncated)</source>
        <translation>fine inattesa dei dati (il file è troncato)</translation>
    </message>
    <message>
        <source>Cannot load the PNG picture &quot;%1&quot;: %2</source>
        <translation>Impossibile caricare l&apos;immagine PNG &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>not a PNG file</source>
        <translation>non è un file PNG</translation>
    </message>
    <message>
        <source>the picture is too large to load (%1 x %2 pixels; at most %3 pixels a side and %4 pixels in all)</source>
        <translation>l&apos;immagine è troppo grande per essere caricata (%1 × %2 pixel; al massimo %3 pixel per lato e %4 pixel in tutto)</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;: cannot write &quot;%2&quot;: %3</source>
        <translation>Impossibile creare la voce di avvio automatico di &apos;%1&apos;: impossibile scrivere &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Failed to delete the autostart entry &apos;%1&apos;: cannot remove &quot;%2&quot;: %3</source>
        <translation>Impossibile eliminare la voce di avvio automatico &apos;%1&apos;: impossibile rimuovere &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot find the home folder: HOME is not set</source>
        <translation>Impossibile trovare la cartella home: HOME non è impostata</translation>
    </message>
    <message>
        <source>%1 or in %2</source>
        <translation>%1 né in %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>a folder on its path is a file</source>
        <translation>una cartella del suo percorso è un file</translation>
    </message>
    <message>
        <source>%1; it is kept as &quot;%2&quot; and the defaults are used</source>
        <translation>%1; il file viene conservato come &quot;%2&quot; e si usano i valori predefiniti</translation>
    </message>
    <message>
        <source>Settings not saved. %1</source>
        <translation>Impostazioni non salvate. %1</translation>
    </message>
    <message>
        <source>Cannot read settings from &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere le impostazioni da &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot save settings to &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare le impostazioni in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot make the skins folder &quot;%1&quot;: %2</source>
        <translation>Impossibile creare la cartella dei temi &quot;%1&quot;: %2</translation>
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
        <translation>&amp;Colore…</translation>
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
        <translation>Informazioni…</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Augura buon Natale a un amico…</translation>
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
        <translation>Carattere…</translation>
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
    <message>
        <source>Another Date...</source>
        <translation>Altra data…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Notify on the Day</source>
        <translation>Avvisa il giorno</translation>
    </message>
</context>
<context>
    <name>OccasionDialog</name>
    <message>
        <source>Another Date</source>
        <translation>Altra data</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Ora:</translation>
    </message>
    <message>
        <source>&amp;Every year</source>
        <translation>Ogni &amp;anno</translation>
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
    <message>
        <source>Till %1 - %2</source>
        <translation>Fino a %1 – %2</translation>
    </message>
    <message>
        <source>Happy New Year!</source>
        <translation>Buon anno!</translation>
    </message>
    <message>
        <source>Merry Christmas!</source>
        <translation>Buon Natale!</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>write the ornament&apos;s frame to a PNG file and exit</source>
        <translation>das Bild des Schmucks in eine PNG-Datei schreiben und beenden</translation>
    </message>
    <message>
        <source>the frame&apos;s skin: a skin&apos;s name or a PNG file</source>
        <translation>das Design des Bildes: Name eines Designs oder eine PNG-Datei</translation>
    </message>
    <message>
        <source>the frame&apos;s moment (default: now)</source>
        <translation>der Zeitpunkt des Bildes (Vorgabe: jetzt)</translation>
    </message>
    <message>
        <source>the occasion counted down to (default: dec25)</source>
        <translation>der Anlass, bis zu dem gezählt wird (Vorgabe: dec25)</translation>
    </message>
    <message>
        <source>device pixels to a logical pixel, 0.5 to 4 (default: 1)</source>
        <translation>Gerätepixel je logischem Pixel, 0.5 bis 4 (Vorgabe: 1)</translation>
    </message>
    <message>
        <source>draw the frame without stars</source>
        <translation>das Bild ohne Sterne zeichnen</translation>
    </message>
    <message>
        <source>draw the text without its shadow</source>
        <translation>den Text ohne Schatten zeichnen</translation>
    </message>
    <message>
        <source>Usage: glimmerpine [OPTION]...
Puts a holiday countdown ornament on the desktop. Started again while it runs on the
same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Aufruf: glimmerpine [OPTION]...
Stellt einen Countdown-Schmuck für die Feiertage auf den Desktop. Erneut gestartet, während er
auf derselben Anzeige läuft, zeigt er den laufenden Schmuck und endet.

Optionen:
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin
cannot be read.
</source>
        <translation>Rückgabewert: 0 bei Erfolg, 2 wenn die Befehlszeile nicht verstanden wird oder das Design des
Bildes nicht gelesen werden kann.
</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>weniger als eine Minute</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1: noch %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Farbe...</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Einem Freund frohe Weihnachten wünschen...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Zeigen/Verbergen</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Anlass</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Designs</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Jede Stunde</translation>
    </message>
    <message>
        <source>Every Half Hour</source>
        <translation>Jede halbe Stunde</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schrift...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Load at Startup</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Display Shadow</source>
        <translation>Schatten anzeigen</translation>
    </message>
    <message>
        <source>Show Days Remaining</source>
        <translation>Verbleibende Tage anzeigen</translation>
    </message>
    <message>
        <source>Show Stars</source>
        <translation>Sterne anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Open Skins Folder</source>
        <translation>Designordner öffnen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Leise</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Laut</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>Jetzt abspielen</translation>
    </message>
    <message>
        <source>Lock Position</source>
        <translation>Position sperren</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75&#xa0;%</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100&#xa0;%</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150&#xa0;%</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Occasions</name>
    <message>
        <source>Christmas - December 24 %1</source>
        <translation>Heiligabend – 24. Dezember %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 24 %1</source>
        <translation>Bis Heiligabend – 24. Dezember %1</translation>
    </message>
    <message>
        <source>Christmas - December 25 %1</source>
        <translation>Weihnachten – 25. Dezember %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 25 %1</source>
        <translation>Bis Weihnachten – 25. Dezember %1</translation>
    </message>
    <message>
        <source>New Year - January 1 %1</source>
        <translation>Neujahr – 1. Januar %1</translation>
    </message>
    <message>
        <source>Till New Year - January 1 %1</source>
        <translation>Bis Neujahr – 1. Januar %1</translation>
    </message>
    <message>
        <source>Julian Christmas - January 7 %1</source>
        <translation>Orthodoxes Weihnachtsfest – 7. Januar %1</translation>
    </message>
    <message>
        <source>Till Julian Christmas - January 7 %1</source>
        <translation>Bis zum orthodoxen Weihnachtsfest – 7. Januar %1</translation>
    </message>
</context>
</TS>

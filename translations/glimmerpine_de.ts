<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Autostart</name>
    <message>
        <source>Holiday countdown ornament for the desktop</source>
        <translation>Countdown-Schmuck für die Feiertage auf dem Desktop</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version anzeigen und beenden</translation>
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
Puts a holiday countdown ornament on the desktop. Started again while it runs on the same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Aufruf: glimmerpine [OPTION]…
Stellt einen Countdown-Schmuck für die Feiertage auf den Desktop. Läuft er auf dieser Anzeige bereits, zeigt ein erneuter Start den laufenden Schmuck und endet.

Optionen:
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin cannot be read.
</source>
        <translation>Rückgabewert: 0 bei Erfolg, 2, wenn die Befehlszeile nicht verstanden wird oder das Design des Bildes nicht gelesen werden kann.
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
    <name>Errors</name>
    <message>
        <source>There is no skin file &quot;%1&quot; in %2</source>
        <translation>Die Design-Datei &quot;%1&quot; gibt es nicht in %2</translation>
    </message>
    <message>
        <source>Cannot show the skin &quot;%1&quot;: %2</source>
        <translation>Das Design &quot;%1&quot; kann nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>its frame would be %1</source>
        <translation>sein Bild wäre %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at scale %3, over the limit of %4 pixels a side and %5 pixels in all</source>
        <translation>%1 × %2 Pixel bei Skalierung %3, über der Grenze von %4 Pixeln je Seite und %5 Pixeln insgesamt</translation>
    </message>
    <message>
        <source>Cannot draw the frame: it would be %1</source>
        <translation>Das Bild kann nicht gezeichnet werden: es wäre %1</translation>
    </message>
    <message>
        <source>There is no sound named &quot;%1&quot;</source>
        <translation>Es gibt keinen Klang namens &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is no sound file &quot;%1&quot; in %2</source>
        <translation>Die Klangdatei &quot;%1&quot; gibt es nicht in %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; does not exist</source>
        <translation>Die Klangdatei &quot;%1&quot; existiert nicht</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Klangdatei &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a sound file</source>
        <translation>&quot;%1&quot; ist ein Ordner, keine Klangdatei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>&quot;%1&quot; ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is empty</source>
        <translation>Die Klangdatei &quot;%1&quot; ist leer</translation>
    </message>
    <message>
        <source>No audio device is available: %1</source>
        <translation>Kein Audiogerät verfügbar: %1</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is not an mp3 file or is damaged</source>
        <translation>Die Klangdatei &quot;%1&quot; ist keine MP3-Datei oder beschädigt</translation>
    </message>
    <message>
        <source>No sound is open</source>
        <translation>Es ist kein Klang geöffnet</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>unexpected end of data (the file is truncated)</source>
        <translation>unerwartetes Ende der Daten (die Datei ist abgeschnitten)</translation>
    </message>
    <message>
        <source>Cannot load the PNG picture &quot;%1&quot;: %2</source>
        <translation>Das PNG-Bild &quot;%1&quot; kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>not a PNG file</source>
        <translation>keine PNG-Datei</translation>
    </message>
    <message>
        <source>the picture is too large to load (%1 x %2 pixels; at most %3 pixels a side and %4 pixels in all)</source>
        <translation>das Bild ist zu groß zum Laden (%1 × %2 Pixel; höchstens %3 Pixel je Seite und %4 Pixel insgesamt)</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;: cannot write &quot;%2&quot;: %3</source>
        <translation>Der Autostart-Eintrag von &apos;%1&apos; kann nicht angelegt werden: &quot;%2&quot; kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>Failed to delete the autostart entry &apos;%1&apos;: cannot remove &quot;%2&quot;: %3</source>
        <translation>Der Autostart-Eintrag &apos;%1&apos; kann nicht gelöscht werden: &quot;%2&quot; kann nicht entfernt werden: %3</translation>
    </message>
    <message>
        <source>Cannot find the home folder: HOME is not set</source>
        <translation>Der persönliche Ordner ist nicht zu finden: HOME ist nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 or in %2</source>
        <translation>%1 oder in %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>a folder on its path is a file</source>
        <translation>ein Ordner auf seinem Pfad ist eine Datei</translation>
    </message>
    <message>
        <source>%1; it is kept as &quot;%2&quot; and the defaults are used</source>
        <translation>%1; die Datei wird als &quot;%2&quot; aufbewahrt, es gelten die Vorgaben</translation>
    </message>
    <message>
        <source>Settings not saved. %1</source>
        <translation>Einstellungen nicht gespeichert. %1</translation>
    </message>
    <message>
        <source>Cannot read settings from &quot;%1&quot;: %2</source>
        <translation>Die Einstellungen aus &quot;%1&quot; können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot save settings to &quot;%1&quot;: %2</source>
        <translation>Die Einstellungen können nicht in &quot;%1&quot; gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot make the skins folder &quot;%1&quot;: %2</source>
        <translation>Der Designordner &quot;%1&quot; kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Farbe…</translation>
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
        <translation>Über…</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Einem Freund frohe Weihnachten wünschen…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Anzeigen/Ausblenden</translation>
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
        <translation>Schriftart…</translation>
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
    <message>
        <source>Another Date...</source>
        <translation>Anderes Datum…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Notify on the Day</source>
        <translation>Am Tag benachrichtigen</translation>
    </message>
</context>
<context>
    <name>OccasionDialog</name>
    <message>
        <source>Another Date</source>
        <translation>Anderes Datum</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>&amp;Every year</source>
        <translation>&amp;Jedes Jahr</translation>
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
    <message>
        <source>Till %1 - %2</source>
        <translation>Bis %1 – %2</translation>
    </message>
    <message>
        <source>Happy New Year!</source>
        <translation>Frohes neues Jahr!</translation>
    </message>
    <message>
        <source>Merry Christmas!</source>
        <translation>Frohe Weihnachten!</translation>
    </message>
</context>
</TS>

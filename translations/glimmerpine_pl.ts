<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Autostart</name>
    <message>
        <source>Holiday countdown ornament for the desktop</source>
        <translation>Świąteczna ozdoba z odliczaniem na pulpit</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>wyświetla tę pomoc i kończy działanie</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>wyświetla wersję i kończy działanie</translation>
    </message>
    <message>
        <source>write the ornament&apos;s frame to a PNG file and exit</source>
        <translation>zapisuje obraz ozdoby do pliku PNG i kończy działanie</translation>
    </message>
    <message>
        <source>the frame&apos;s skin: a skin&apos;s name or a PNG file</source>
        <translation>skórka obrazu: nazwa skórki albo plik PNG</translation>
    </message>
    <message>
        <source>the frame&apos;s moment (default: now)</source>
        <translation>chwila przedstawiona na obrazie (domyślnie: teraz)</translation>
    </message>
    <message>
        <source>the occasion counted down to (default: dec25)</source>
        <translation>święto, do którego trwa odliczanie (domyślnie: dec25)</translation>
    </message>
    <message>
        <source>device pixels to a logical pixel, 0.5 to 4 (default: 1)</source>
        <translation>pikseli urządzenia na piksel logiczny, od 0.5 do 4 (domyślnie: 1)</translation>
    </message>
    <message>
        <source>draw the frame without stars</source>
        <translation>rysuje obraz bez gwiazdek</translation>
    </message>
    <message>
        <source>draw the text without its shadow</source>
        <translation>rysuje tekst bez cienia</translation>
    </message>
    <message>
        <source>Usage: glimmerpine [OPTION]...
Puts a holiday countdown ornament on the desktop. Started again while it runs on the same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Użycie: glimmerpine [OPCJA]…
Umieszcza na pulpicie świąteczną ozdobę z odliczaniem. Jeśli program już działa na tym ekranie, ponowne uruchomienie pokazuje działającą ozdobę i kończy się.

Opcje:
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin cannot be read.
</source>
        <translation>Kod wyjścia: 0 po pomyślnym zakończeniu, 2, gdy wiersz poleceń jest niezrozumiały albo nie można odczytać skórki obrazu.
</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>mniej niż minuta</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1. Pozostało: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>There is no skin file &quot;%1&quot; in %2</source>
        <translation>Brak pliku skórki &quot;%1&quot; w %2</translation>
    </message>
    <message>
        <source>Cannot show the skin &quot;%1&quot;: %2</source>
        <translation>Nie można wyświetlić skórki &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>its frame would be %1</source>
        <translation>jej obraz miałby %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at scale %3, over the limit of %4 pixels a side and %5 pixels in all</source>
        <translation>%1 × %2 pikseli w skali %3, ponad limit %4 pikseli na bok i %5 pikseli łącznie</translation>
    </message>
    <message>
        <source>Cannot draw the frame: it would be %1</source>
        <translation>Nie można narysować obrazu: miałby %1</translation>
    </message>
    <message>
        <source>There is no sound named &quot;%1&quot;</source>
        <translation>Brak dźwięku o nazwie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is no sound file &quot;%1&quot; in %2</source>
        <translation>Brak pliku dźwiękowego &quot;%1&quot; w %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; does not exist</source>
        <translation>Plik dźwiękowy &quot;%1&quot; nie istnieje</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read: %2</source>
        <translation>Nie można odczytać pliku dźwiękowego &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a sound file</source>
        <translation>&quot;%1&quot; to katalog, a nie plik dźwiękowy</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>&quot;%1&quot; nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is empty</source>
        <translation>Plik dźwiękowy &quot;%1&quot; jest pusty</translation>
    </message>
    <message>
        <source>No audio device is available: %1</source>
        <translation>Brak dostępnego urządzenia dźwiękowego: %1</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is not an mp3 file or is damaged</source>
        <translation>Plik dźwiękowy &quot;%1&quot; nie jest plikiem MP3 albo jest uszkodzony</translation>
    </message>
    <message>
        <source>No sound is open</source>
        <translation>Żaden dźwięk nie jest otwarty</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>unexpected end of data (the file is truncated)</source>
        <translation>nieoczekiwany koniec danych (plik jest obcięty)</translation>
    </message>
    <message>
        <source>Cannot load the PNG picture &quot;%1&quot;: %2</source>
        <translation>Nie można wczytać obrazu PNG &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>not a PNG file</source>
        <translation>to nie jest plik PNG</translation>
    </message>
    <message>
        <source>the picture is too large to load (%1 x %2 pixels; at most %3 pixels a side and %4 pixels in all)</source>
        <translation>obraz jest za duży, by go wczytać (%1 × %2 pikseli; najwyżej %3 pikseli na bok i %4 pikseli łącznie)</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>to jest katalog</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;: cannot write &quot;%2&quot;: %3</source>
        <translation>Nie można utworzyć wpisu autostartu &apos;%1&apos;: nie można zapisać &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Failed to delete the autostart entry &apos;%1&apos;: cannot remove &quot;%2&quot;: %3</source>
        <translation>Nie można usunąć wpisu autostartu &apos;%1&apos;: nie można usunąć &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot find the home folder: HOME is not set</source>
        <translation>Nie można znaleźć katalogu domowego: HOME nie jest ustawione</translation>
    </message>
    <message>
        <source>%1 or in %2</source>
        <translation>%1 ani w %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>a folder on its path is a file</source>
        <translation>jeden z katalogów na jego ścieżce jest plikiem</translation>
    </message>
    <message>
        <source>%1; it is kept as &quot;%2&quot; and the defaults are used</source>
        <translation>%1; plik zachowano jako &quot;%2&quot; i użyto ustawień domyślnych</translation>
    </message>
    <message>
        <source>Settings not saved. %1</source>
        <translation>Nie zapisano ustawień. %1</translation>
    </message>
    <message>
        <source>Cannot read settings from &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać ustawień z &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot save settings to &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać ustawień w &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot make the skins folder &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć folderu skórek &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Kolor…</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>About...</source>
        <translation>O programie…</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Złóż przyjacielowi życzenia świąteczne…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Pokaż/Ukryj</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Święto</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Skórki</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Every Half Hour</source>
        <translation>Co pół godziny</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Czcionka…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Load at Startup</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Display Shadow</source>
        <translation>Pokazuj cień</translation>
    </message>
    <message>
        <source>Show Days Remaining</source>
        <translation>Pokazuj pozostałe dni</translation>
    </message>
    <message>
        <source>Show Stars</source>
        <translation>Pokazuj gwiazdki</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Open Skins Folder</source>
        <translation>Otwórz folder skórek</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Cicha</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Głośna</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>Odtwórz teraz</translation>
    </message>
    <message>
        <source>Lock Position</source>
        <translation>Zablokuj położenie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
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
        <translation>Inna data…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Notify on the Day</source>
        <translation>Powiadom w dniu</translation>
    </message>
</context>
<context>
    <name>OccasionDialog</name>
    <message>
        <source>Another Date</source>
        <translation>Inna data</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Godzina:</translation>
    </message>
    <message>
        <source>&amp;Every year</source>
        <translation>&amp;Co roku</translation>
    </message>
</context>
<context>
    <name>Occasions</name>
    <message>
        <source>Christmas - December 24 %1</source>
        <translation>Wigilia – 24 grudnia %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 24 %1</source>
        <translation>Do Wigilii – 24 grudnia %1</translation>
    </message>
    <message>
        <source>Christmas - December 25 %1</source>
        <translation>Boże Narodzenie – 25 grudnia %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 25 %1</source>
        <translation>Do Bożego Narodzenia – 25 grudnia %1</translation>
    </message>
    <message>
        <source>New Year - January 1 %1</source>
        <translation>Nowy Rok – 1 stycznia %1</translation>
    </message>
    <message>
        <source>Till New Year - January 1 %1</source>
        <translation>Do Nowego Roku – 1 stycznia %1</translation>
    </message>
    <message>
        <source>Julian Christmas - January 7 %1</source>
        <translation>Prawosławne Boże Narodzenie – 7 stycznia %1</translation>
    </message>
    <message>
        <source>Till Julian Christmas - January 7 %1</source>
        <translation>Do prawosławnego Bożego Narodzenia – 7 stycznia %1</translation>
    </message>
    <message>
        <source>Till %1 - %2</source>
        <translation>Do wydarzenia „%1” – %2</translation>
    </message>
    <message>
        <source>Happy New Year!</source>
        <translation>Szczęśliwego Nowego Roku!</translation>
    </message>
    <message>
        <source>Merry Christmas!</source>
        <translation>Wesołych Świąt!</translation>
    </message>
</context>
</TS>

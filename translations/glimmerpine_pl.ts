<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
Puts a holiday countdown ornament on the desktop. Started again while it runs on the
same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Użycie: glimmerpine [OPCJA]...
Umieszcza na pulpicie świąteczną ozdobę z odliczaniem. Uruchomiony ponownie, gdy działa już na
tym samym ekranie, pokazuje działającą ozdobę i kończy działanie.

Opcje:
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin
cannot be read.
</source>
        <translation>Kod wyjścia: 0 po powodzeniu, 2 gdy wiersz poleceń jest niezrozumiały albo nie można odczytać
skórki obrazu.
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
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Kolor...</translation>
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
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Złóż przyjacielowi życzenia świąteczne...</translation>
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
        <translation>Czcionka...</translation>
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
</context>
</TS>

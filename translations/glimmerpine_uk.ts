<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Autostart</name>
    <message>
        <source>Holiday countdown ornament for the desktop</source>
        <translation>Святкова прикраса зі зворотним відліком для робочого столу</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>показати цю довідку й вийти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показати версію й вийти</translation>
    </message>
    <message>
        <source>write the ornament&apos;s frame to a PNG file and exit</source>
        <translation>записати зображення прикраси у файл PNG і вийти</translation>
    </message>
    <message>
        <source>the frame&apos;s skin: a skin&apos;s name or a PNG file</source>
        <translation>оформлення зображення: назва оформлення або файл PNG</translation>
    </message>
    <message>
        <source>the frame&apos;s moment (default: now)</source>
        <translation>момент на зображенні (типово: зараз)</translation>
    </message>
    <message>
        <source>the occasion counted down to (default: dec25)</source>
        <translation>свято, до якого йде відлік (типово: dec25)</translation>
    </message>
    <message>
        <source>device pixels to a logical pixel, 0.5 to 4 (default: 1)</source>
        <translation>пікселів пристрою на логічний піксель, від 0.5 до 4 (типово: 1)</translation>
    </message>
    <message>
        <source>draw the frame without stars</source>
        <translation>малювати зображення без зірок</translation>
    </message>
    <message>
        <source>draw the text without its shadow</source>
        <translation>малювати текст без тіні</translation>
    </message>
    <message>
        <source>Usage: glimmerpine [OPTION]...
Puts a holiday countdown ornament on the desktop. Started again while it runs on the same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Використання: glimmerpine [ПАРАМЕТР]…
Ставить на робочий стіл святкову прикрасу зі зворотним відліком. Якщо програма вже працює на цьому дисплеї, повторний запуск покаже наявну прикрасу й завершиться.

Параметри:
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin cannot be read.
</source>
        <translation>Код завершення: 0 у разі успіху, 2, якщо не вдалося розібрати командний рядок або прочитати оформлення зображення.
</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>менше хвилини</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Зворотний відлік</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1. Залишилося: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>There is no skin file &quot;%1&quot; in %2</source>
        <translation>Файл оформлення &quot;%1&quot; не знайдено в %2</translation>
    </message>
    <message>
        <source>Cannot show the skin &quot;%1&quot;: %2</source>
        <translation>Не вдається показати оформлення &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>its frame would be %1</source>
        <translation>його зображення мало б розмір %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at scale %3, over the limit of %4 pixels a side and %5 pixels in all</source>
        <translation>%1 × %2 пікселів за масштабу %3, понад межу в %4 пікселів на бік і %5 пікселів загалом</translation>
    </message>
    <message>
        <source>Cannot draw the frame: it would be %1</source>
        <translation>Не вдається намалювати зображення: воно мало б розмір %1</translation>
    </message>
    <message>
        <source>There is no sound named &quot;%1&quot;</source>
        <translation>Немає звуку з назвою &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is no sound file &quot;%1&quot; in %2</source>
        <translation>Звуковий файл &quot;%1&quot; не знайдено в %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; does not exist</source>
        <translation>Звуковий файл &quot;%1&quot; не існує</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read: %2</source>
        <translation>Не вдається прочитати звуковий файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a sound file</source>
        <translation>&quot;%1&quot; — це тека, а не звуковий файл</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>&quot;%1&quot; не є звичайним файлом</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is empty</source>
        <translation>Звуковий файл &quot;%1&quot; порожній</translation>
    </message>
    <message>
        <source>No audio device is available: %1</source>
        <translation>Немає доступного звукового пристрою: %1</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is not an mp3 file or is damaged</source>
        <translation>Звуковий файл &quot;%1&quot; не є файлом MP3 або пошкоджений</translation>
    </message>
    <message>
        <source>No sound is open</source>
        <translation>Немає відкритого звуку</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостатньо пам’яті</translation>
    </message>
    <message>
        <source>unexpected end of data (the file is truncated)</source>
        <translation>неочікуваний кінець даних (файл обрізано)</translation>
    </message>
    <message>
        <source>Cannot load the PNG picture &quot;%1&quot;: %2</source>
        <translation>Не вдається завантажити зображення PNG &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>not a PNG file</source>
        <translation>це не файл PNG</translation>
    </message>
    <message>
        <source>the picture is too large to load (%1 x %2 pixels; at most %3 pixels a side and %4 pixels in all)</source>
        <translation>зображення завелике для завантаження (%1 × %2 пікселів; щонайбільше %3 пікселів на бік і %4 пікселів загалом)</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;: cannot write &quot;%2&quot;: %3</source>
        <translation>Не вдається створити запис автозапуску &apos;%1&apos;: не вдається записати &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Failed to delete the autostart entry &apos;%1&apos;: cannot remove &quot;%2&quot;: %3</source>
        <translation>Не вдається видалити запис автозапуску &apos;%1&apos;: не вдається вилучити &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot find the home folder: HOME is not set</source>
        <translation>Не вдається знайти домашню теку: HOME не задано</translation>
    </message>
    <message>
        <source>%1 or in %2</source>
        <translation>%1 або в %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>немає такого файлу</translation>
    </message>
    <message>
        <source>a folder on its path is a file</source>
        <translation>одна з тек на його шляху — файл</translation>
    </message>
    <message>
        <source>%1; it is kept as &quot;%2&quot; and the defaults are used</source>
        <translation>%1; файл збережено як &quot;%2&quot;, використано типові значення</translation>
    </message>
    <message>
        <source>Settings not saved. %1</source>
        <translation>Налаштування не збережено. %1</translation>
    </message>
    <message>
        <source>Cannot read settings from &quot;%1&quot;: %2</source>
        <translation>Не вдається прочитати налаштування з &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot save settings to &quot;%1&quot;: %2</source>
        <translation>Не вдається зберегти налаштування в &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot make the skins folder &quot;%1&quot;: %2</source>
        <translation>Не вдалося створити теку оформлень &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Колір…</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Колір</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>About...</source>
        <translation>Про програму…</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Привітати друга з Різдвом…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Показати/Сховати</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Свято</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Оформлення</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Щогодини</translation>
    </message>
    <message>
        <source>Every Half Hour</source>
        <translation>Щопівгодини</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Шрифт…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Load at Startup</source>
        <translation>Запускати під час входу в систему</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Поверх усіх вікон</translation>
    </message>
    <message>
        <source>Display Shadow</source>
        <translation>Показувати тінь</translation>
    </message>
    <message>
        <source>Show Days Remaining</source>
        <translation>Показувати, скільки днів лишилося</translation>
    </message>
    <message>
        <source>Show Stars</source>
        <translation>Показувати зірки</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Another Date...</source>
        <translation>Інша дата…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Notify on the Day</source>
        <translation>Сповістити в цей день</translation>
    </message>
    <message>
        <source>Open Skins Folder</source>
        <translation>Відкрити теку оформлень</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Тиха</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайна</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Гучна</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>Відтворити зараз</translation>
    </message>
    <message>
        <source>Lock Position</source>
        <translation>Закріпити положення</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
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
    <name>OccasionDialog</name>
    <message>
        <source>Another Date</source>
        <translation>Інша дата</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Назва:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Дата:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Час:</translation>
    </message>
    <message>
        <source>&amp;Every year</source>
        <translation>&amp;Щороку</translation>
    </message>
</context>
<context>
    <name>Occasions</name>
    <message>
        <source>Christmas - December 24 %1</source>
        <translation>Святвечір — 24 грудня %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 24 %1</source>
        <translation>До Святвечора — 24 грудня %1</translation>
    </message>
    <message>
        <source>Christmas - December 25 %1</source>
        <translation>Різдво Христове — 25 грудня %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 25 %1</source>
        <translation>До Різдва Христового — 25 грудня %1</translation>
    </message>
    <message>
        <source>New Year - January 1 %1</source>
        <translation>Новий рік — 1 січня %1</translation>
    </message>
    <message>
        <source>Till New Year - January 1 %1</source>
        <translation>До Нового року — 1 січня %1</translation>
    </message>
    <message>
        <source>Julian Christmas - January 7 %1</source>
        <translation>Різдво за юліанським календарем — 7 січня %1</translation>
    </message>
    <message>
        <source>Till Julian Christmas - January 7 %1</source>
        <translation>До Різдва за юліанським календарем — 7 січня %1</translation>
    </message>
    <message>
        <source>Till %1 - %2</source>
        <translation>До події «%1» — %2</translation>
    </message>
    <message>
        <source>Happy New Year!</source>
        <translation>З Новим роком!</translation>
    </message>
    <message>
        <source>Merry Christmas!</source>
        <translation>З Різдвом Христовим!</translation>
    </message>
</context>
</TS>

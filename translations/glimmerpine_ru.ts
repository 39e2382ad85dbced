<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Autostart</name>
    <message>
        <source>Holiday countdown ornament for the desktop</source>
        <translation>Праздничное украшение с обратным отсчётом для рабочего стола</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>write the ornament&apos;s frame to a PNG file and exit</source>
        <translation>записать изображение украшения в файл PNG и выйти</translation>
    </message>
    <message>
        <source>the frame&apos;s skin: a skin&apos;s name or a PNG file</source>
        <translation>оформление изображения: название оформления или файл PNG</translation>
    </message>
    <message>
        <source>the frame&apos;s moment (default: now)</source>
        <translation>момент на изображении (по умолчанию: сейчас)</translation>
    </message>
    <message>
        <source>the occasion counted down to (default: dec25)</source>
        <translation>праздник, до которого идёт отсчёт (по умолчанию: dec25)</translation>
    </message>
    <message>
        <source>device pixels to a logical pixel, 0.5 to 4 (default: 1)</source>
        <translation>пикселей устройства на логический пиксель, от 0.5 до 4 (по умолчанию: 1)</translation>
    </message>
    <message>
        <source>draw the frame without stars</source>
        <translation>рисовать изображение без звёзд</translation>
    </message>
    <message>
        <source>draw the text without its shadow</source>
        <translation>рисовать текст без тени</translation>
    </message>
    <message>
        <source>Usage: glimmerpine [OPTION]...
Puts a holiday countdown ornament on the desktop. Started again while it runs on the same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Использование: glimmerpine [ПАРАМЕТР]…
Ставит на рабочий стол праздничное украшение с обратным отсчётом. Если программа уже запущена на этом дисплее, повторный запуск покажет работающее украшение и завершится.

Параметры:
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin cannot be read.
</source>
        <translation>Код завершения: 0 при успехе, 2, если не удалось разобрать командную строку или прочитать оформление изображения.
</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>меньше минуты</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1. Осталось: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>There is no skin file &quot;%1&quot; in %2</source>
        <translation>Файл оформления &quot;%1&quot; не найден в %2</translation>
    </message>
    <message>
        <source>Cannot show the skin &quot;%1&quot;: %2</source>
        <translation>Не удаётся показать оформление &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>its frame would be %1</source>
        <translation>его изображение было бы размером %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at scale %3, over the limit of %4 pixels a side and %5 pixels in all</source>
        <translation>%1 × %2 пикселей при масштабе %3, больше предела в %4 пикселей по стороне и %5 пикселей всего</translation>
    </message>
    <message>
        <source>Cannot draw the frame: it would be %1</source>
        <translation>Не удаётся нарисовать изображение: оно было бы размером %1</translation>
    </message>
    <message>
        <source>There is no sound named &quot;%1&quot;</source>
        <translation>Нет звука с именем &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is no sound file &quot;%1&quot; in %2</source>
        <translation>Звуковой файл &quot;%1&quot; не найден в %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; does not exist</source>
        <translation>Звуковой файл &quot;%1&quot; не существует</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read: %2</source>
        <translation>Не удаётся прочитать звуковой файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a sound file</source>
        <translation>&quot;%1&quot; — это папка, а не звуковой файл</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>&quot;%1&quot; не является обычным файлом</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is empty</source>
        <translation>Звуковой файл &quot;%1&quot; пуст</translation>
    </message>
    <message>
        <source>No audio device is available: %1</source>
        <translation>Нет доступного звукового устройства: %1</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is not an mp3 file or is damaged</source>
        <translation>Звуковой файл &quot;%1&quot; не является файлом MP3 или повреждён</translation>
    </message>
    <message>
        <source>No sound is open</source>
        <translation>Нет открытого звука</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>unexpected end of data (the file is truncated)</source>
        <translation>неожиданный конец данных (файл обрезан)</translation>
    </message>
    <message>
        <source>Cannot load the PNG picture &quot;%1&quot;: %2</source>
        <translation>Не удаётся загрузить изображение PNG &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>not a PNG file</source>
        <translation>это не файл PNG</translation>
    </message>
    <message>
        <source>the picture is too large to load (%1 x %2 pixels; at most %3 pixels a side and %4 pixels in all)</source>
        <translation>изображение слишком велико для загрузки (%1 × %2 пикселей; не больше %3 пикселей по стороне и %4 пикселей всего)</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;: cannot write &quot;%2&quot;: %3</source>
        <translation>Не удаётся создать запись автозапуска &apos;%1&apos;: не удаётся записать &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Failed to delete the autostart entry &apos;%1&apos;: cannot remove &quot;%2&quot;: %3</source>
        <translation>Не удаётся удалить запись автозапуска &apos;%1&apos;: не удаётся удалить &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot find the home folder: HOME is not set</source>
        <translation>Не удаётся найти домашнюю папку: HOME не задана</translation>
    </message>
    <message>
        <source>%1 or in %2</source>
        <translation>%1 или в %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <source>a folder on its path is a file</source>
        <translation>одна из папок на его пути — файл</translation>
    </message>
    <message>
        <source>%1; it is kept as &quot;%2&quot; and the defaults are used</source>
        <translation>%1; файл сохранён как &quot;%2&quot;, используются значения по умолчанию</translation>
    </message>
    <message>
        <source>Settings not saved. %1</source>
        <translation>Настройки не сохранены. %1</translation>
    </message>
    <message>
        <source>Cannot read settings from &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать настройки из &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot save settings to &quot;%1&quot;: %2</source>
        <translation>Не удаётся сохранить настройки в &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot make the skins folder &quot;%1&quot;: %2</source>
        <translation>Не удалось создать папку оформлений &quot;%1&quot;: %2</translation>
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
        <translation>&amp;Цвет…</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>About...</source>
        <translation>О программе…</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Поздравить друга с Рождеством…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Показать/Скрыть</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Праздник</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Каждый час</translation>
    </message>
    <message>
        <source>Every Half Hour</source>
        <translation>Каждые полчаса</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Шрифт…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Load at Startup</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Display Shadow</source>
        <translation>Показывать тень</translation>
    </message>
    <message>
        <source>Show Days Remaining</source>
        <translation>Показывать оставшиеся дни</translation>
    </message>
    <message>
        <source>Show Stars</source>
        <translation>Показывать звёзды</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Open Skins Folder</source>
        <translation>Открыть папку оформлений</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Тихая</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Громкая</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>Воспроизвести сейчас</translation>
    </message>
    <message>
        <source>Lock Position</source>
        <translation>Закрепить положение</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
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
        <translation>Другая дата…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Notify on the Day</source>
        <translation>Уведомить в этот день</translation>
    </message>
</context>
<context>
    <name>OccasionDialog</name>
    <message>
        <source>Another Date</source>
        <translation>Другая дата</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Дата:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Время:</translation>
    </message>
    <message>
        <source>&amp;Every year</source>
        <translation>&amp;Каждый год</translation>
    </message>
</context>
<context>
    <name>Occasions</name>
    <message>
        <source>Christmas - December 24 %1</source>
        <translation>Сочельник — 24 декабря %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 24 %1</source>
        <translation>До Сочельника — 24 декабря %1</translation>
    </message>
    <message>
        <source>Christmas - December 25 %1</source>
        <translation>Католическое Рождество — 25 декабря %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 25 %1</source>
        <translation>До католического Рождества — 25 декабря %1</translation>
    </message>
    <message>
        <source>New Year - January 1 %1</source>
        <translation>Новый год — 1 января %1</translation>
    </message>
    <message>
        <source>Till New Year - January 1 %1</source>
        <translation>До Нового года — 1 января %1</translation>
    </message>
    <message>
        <source>Julian Christmas - January 7 %1</source>
        <translation>Православное Рождество — 7 января %1</translation>
    </message>
    <message>
        <source>Till Julian Christmas - January 7 %1</source>
        <translation>До православного Рождества — 7 января %1</translation>
    </message>
    <message>
        <source>Till %1 - %2</source>
        <translation>До события «%1» — %2</translation>
    </message>
    <message>
        <source>Happy New Year!</source>
        <translation>С Новым годом!</translation>
    </message>
    <message>
        <source>Merry Christmas!</source>
        <translation>С Рождеством!</translation>
    </message>
</context>
</TS>

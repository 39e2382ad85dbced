<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
Puts a holiday countdown ornament on the desktop. Started again while it runs on the
same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Использование: glimmerpine [ПАРАМЕТР]...
Ставит на рабочий стол праздничное украшение с обратным отсчётом. Запущенная повторно, пока
она работает на том же дисплее, программа показывает запущенное украшение и завершается.

Параметры:
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin
cannot be read.
</source>
        <translation>Код возврата: 0 при успехе, 2, если командная строка не понята или оформление изображения
не удаётся прочитать.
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
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Цвет...</translation>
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
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Поздравить друга с Рождеством...</translation>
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
        <translation>Шрифт...</translation>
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
        <translation>Рождество — 25 декабря %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 25 %1</source>
        <translation>До Рождества — 25 декабря %1</translation>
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
        <translation>Рождество Христово — 7 января %1</translation>
    </message>
    <message>
        <source>Till Julian Christmas - January 7 %1</source>
        <translation>До Рождества Христова — 7 января %1</translation>
    </message>
</context>
</TS>

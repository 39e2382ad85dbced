<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
Puts a holiday countdown ornament on the desktop. Started again while it runs on the
same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Використання: glimmerpine [ПАРАМЕТР]...
Ставить на робочий стіл святкову прикрасу зі зворотним відліком. Запущена знову, поки вона
працює на тому самому дисплеї, програма показує запущену прикрасу й завершується.

Параметри:
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin
cannot be read.
</source>
        <translation>Код виходу: 0 в разі успіху, 2, якщо командний рядок не зрозумілий або оформлення зображення
не вдається прочитати.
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
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Колір...</translation>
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
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Привітати друга з Різдвом...</translation>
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
        <translation>Шрифт...</translation>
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
        <translation>Показувати залишок днів</translation>
    </message>
    <message>
        <source>Show Stars</source>
        <translation>Показувати зірки</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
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
</context>
</TS>

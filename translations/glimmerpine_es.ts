<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>write the ornament&apos;s frame to a PNG file and exit</source>
        <translation>escribir la imagen del adorno en un archivo PNG y salir</translation>
    </message>
    <message>
        <source>the frame&apos;s skin: a skin&apos;s name or a PNG file</source>
        <translation>el aspecto de la imagen: nombre de un aspecto o archivo PNG</translation>
    </message>
    <message>
        <source>the frame&apos;s moment (default: now)</source>
        <translation>el momento de la imagen (por defecto: ahora)</translation>
    </message>
    <message>
        <source>the occasion counted down to (default: dec25)</source>
        <translation>la fecha de la cuenta atrás (por defecto: dec25)</translation>
    </message>
    <message>
        <source>device pixels to a logical pixel, 0.5 to 4 (default: 1)</source>
        <translation>píxeles del dispositivo por píxel lógico, de 0.5 a 4 (por defecto: 1)</translation>
    </message>
    <message>
        <source>draw the frame without stars</source>
        <translation>dibujar la imagen sin estrellas</translation>
    </message>
    <message>
        <source>draw the text without its shadow</source>
        <translation>dibujar el texto sin su sombra</translation>
    </message>
    <message>
        <source>Usage: glimmerpine [OPTION]...
Puts a holiday countdown ornament on the desktop. Started again while it runs on the
same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Uso: glimmerpine [OPCIÓN]...
Pone en el escritorio un adorno navideño con cuenta atrás. Si se inicia de nuevo mientras
se ejecuta en la misma pantalla, muestra el adorno que ya está en marcha y termina.

Opciones:
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin
cannot be read.
</source>
        <translation>Estado de salida: 0 si todo va bien, 2 si no se entiende la línea de órdenes o no se puede
leer el aspecto de la imagen.
</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>menos de un minuto</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1. Tiempo restante: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Color...</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Felicitar la Navidad a un amigo...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Mostrar/Ocultar</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Aspectos</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every Half Hour</source>
        <translation>Cada media hora</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Load at Startup</source>
        <translation>Iniciar al entrar en la sesión</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Display Shadow</source>
        <translation>Mostrar sombra</translation>
    </message>
    <message>
        <source>Show Days Remaining</source>
        <translation>Mostrar días restantes</translation>
    </message>
    <message>
        <source>Show Stars</source>
        <translation>Mostrar estrellas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Open Skins Folder</source>
        <translation>Abrir la carpeta de aspectos</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>Reproducir ahora</translation>
    </message>
    <message>
        <source>Lock Position</source>
        <translation>Bloquear posición</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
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
        <translation>Nochebuena – 24 de diciembre de %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 24 %1</source>
        <translation>Hasta Nochebuena – 24 de diciembre de %1</translation>
    </message>
    <message>
        <source>Christmas - December 25 %1</source>
        <translation>Navidad – 25 de diciembre de %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 25 %1</source>
        <translation>Hasta Navidad – 25 de diciembre de %1</translation>
    </message>
    <message>
        <source>New Year - January 1 %1</source>
        <translation>Año Nuevo – 1 de enero de %1</translation>
    </message>
    <message>
        <source>Till New Year - January 1 %1</source>
        <translation>Hasta Año Nuevo – 1 de enero de %1</translation>
    </message>
    <message>
        <source>Julian Christmas - January 7 %1</source>
        <translation>Navidad ortodoxa – 7 de enero de %1</translation>
    </message>
    <message>
        <source>Till Julian Christmas - January 7 %1</source>
        <translation>Hasta la Navidad ortodoxa – 7 de enero de %1</translation>
    </message>
</context>
</TS>

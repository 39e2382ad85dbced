<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Autostart</name>
    <message>
        <source>Holiday countdown ornament for the desktop</source>
        <translation>Adorno navideño con cuenta atrás para el escritorio</translation>
    </message>
</context>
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
Puts a holiday countdown ornament on the desktop. Started again while it runs on the same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Uso: glimmerpine [OPCIÓN]…
Coloca en el escritorio un adorno navideño con cuenta atrás. Si ya se está ejecutando en esta pantalla, al iniciarlo de nuevo se muestra el adorno en marcha y se sale.

Opciones:
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin cannot be read.
</source>
        <translation>Código de salida: 0 si todo va bien, 2 si no se entiende la línea de órdenes o no se puede leer el aspecto de la imagen.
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
    <name>Errors</name>
    <message>
        <source>There is no skin file &quot;%1&quot; in %2</source>
        <translation>No hay ningún archivo de aspecto &quot;%1&quot; en %2</translation>
    </message>
    <message>
        <source>Cannot show the skin &quot;%1&quot;: %2</source>
        <translation>No se puede mostrar el aspecto &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>its frame would be %1</source>
        <translation>su imagen tendría %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at scale %3, over the limit of %4 pixels a side and %5 pixels in all</source>
        <translation>%1 × %2 píxeles a escala %3, por encima del límite de %4 píxeles por lado y %5 píxeles en total</translation>
    </message>
    <message>
        <source>Cannot draw the frame: it would be %1</source>
        <translation>No se puede dibujar la imagen: tendría %1</translation>
    </message>
    <message>
        <source>There is no sound named &quot;%1&quot;</source>
        <translation>No hay ningún sonido llamado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is no sound file &quot;%1&quot; in %2</source>
        <translation>No hay ningún archivo de sonido &quot;%1&quot; en %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; does not exist</source>
        <translation>El archivo de sonido &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer el archivo de sonido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a sound file</source>
        <translation>&quot;%1&quot; es una carpeta, no un archivo de sonido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>&quot;%1&quot; no es un archivo normal</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is empty</source>
        <translation>El archivo de sonido &quot;%1&quot; está vacío</translation>
    </message>
    <message>
        <source>No audio device is available: %1</source>
        <translation>No hay ningún dispositivo de audio disponible: %1</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is not an mp3 file or is damaged</source>
        <translation>El archivo de sonido &quot;%1&quot; no es un archivo MP3 o está dañado</translation>
    </message>
    <message>
        <source>No sound is open</source>
        <translation>No hay ningún sonido abierto</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>unexpected end of data (the file is truncated)</source>
        <translation>fin inesperado de los datos (el archivo está truncado)</translation>
    </message>
    <message>
        <source>Cannot load the PNG picture &quot;%1&quot;: %2</source>
        <translation>No se puede cargar la imagen PNG &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>not a PNG file</source>
        <translation>no es un archivo PNG</translation>
    </message>
    <message>
        <source>the picture is too large to load (%1 x %2 pixels; at most %3 pixels a side and %4 pixels in all)</source>
        <translation>la imagen es demasiado grande para cargarla (%1 × %2 píxeles; como máximo %3 píxeles por lado y %4 píxeles en total)</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;: cannot write &quot;%2&quot;: %3</source>
        <translation>No se puede crear la entrada de inicio automático de &apos;%1&apos;: no se puede escribir &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Failed to delete the autostart entry &apos;%1&apos;: cannot remove &quot;%2&quot;: %3</source>
        <translation>No se puede eliminar la entrada de inicio automático &apos;%1&apos;: no se puede quitar &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot find the home folder: HOME is not set</source>
        <translation>No se encuentra la carpeta personal: HOME no está definida</translation>
    </message>
    <message>
        <source>%1 or in %2</source>
        <translation>%1 ni en %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>a folder on its path is a file</source>
        <translation>una carpeta de su ruta es un archivo</translation>
    </message>
    <message>
        <source>%1; it is kept as &quot;%2&quot; and the defaults are used</source>
        <translation>%1; el archivo se conserva como &quot;%2&quot; y se usan los valores predeterminados</translation>
    </message>
    <message>
        <source>Settings not saved. %1</source>
        <translation>No se guardó la configuración. %1</translation>
    </message>
    <message>
        <source>Cannot read settings from &quot;%1&quot;: %2</source>
        <translation>No se puede leer la configuración de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot save settings to &quot;%1&quot;: %2</source>
        <translation>No se puede guardar la configuración en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot make the skins folder &quot;%1&quot;: %2</source>
        <translation>No se puede crear la carpeta de aspectos &quot;%1&quot;: %2</translation>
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
        <translation>&amp;Color…</translation>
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
        <translation>Acerca de…</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Felicitar la Navidad a un amigo…</translation>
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
        <translation>Fuente…</translation>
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
    <message>
        <source>Another Date...</source>
        <translation>Otra fecha…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Notify on the Day</source>
        <translation>Avisar el día</translation>
    </message>
</context>
<context>
    <name>OccasionDialog</name>
    <message>
        <source>Another Date</source>
        <translation>Otra fecha</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>&amp;Every year</source>
        <translation>Cada &amp;año</translation>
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
    <message>
        <source>Till %1 - %2</source>
        <translation>Hasta %1 – %2</translation>
    </message>
    <message>
        <source>Happy New Year!</source>
        <translation>¡Feliz Año Nuevo!</translation>
    </message>
    <message>
        <source>Merry Christmas!</source>
        <translation>¡Feliz Navidad!</translation>
    </message>
</context>
</TS>

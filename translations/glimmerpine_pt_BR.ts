<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Autostart</name>
    <message>
        <source>Holiday countdown ornament for the desktop</source>
        <translation>Enfeite de festas com contagem regressiva para a área de trabalho</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>write the ornament&apos;s frame to a PNG file and exit</source>
        <translation>grava a imagem do enfeite em um arquivo PNG e sai</translation>
    </message>
    <message>
        <source>the frame&apos;s skin: a skin&apos;s name or a PNG file</source>
        <translation>o tema da imagem: nome de um tema ou arquivo PNG</translation>
    </message>
    <message>
        <source>the frame&apos;s moment (default: now)</source>
        <translation>o momento da imagem (padrão: agora)</translation>
    </message>
    <message>
        <source>the occasion counted down to (default: dec25)</source>
        <translation>a data da contagem regressiva (padrão: dec25)</translation>
    </message>
    <message>
        <source>device pixels to a logical pixel, 0.5 to 4 (default: 1)</source>
        <translation>pixels do dispositivo por pixel lógico, de 0.5 a 4 (padrão: 1)</translation>
    </message>
    <message>
        <source>draw the frame without stars</source>
        <translation>desenha a imagem sem estrelas</translation>
    </message>
    <message>
        <source>draw the text without its shadow</source>
        <translation>desenha o texto sem a sombra</translation>
    </message>
    <message>
        <source>Usage: glimmerpine [OPTION]...
Puts a holiday countdown ornament on the desktop. Started again while it runs on the same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Uso: glimmerpine [OPÇÃO]…
Coloca na área de trabalho um enfeite de festas com contagem regressiva. Se ele já estiver em execução nesta tela, iniciá-lo de novo mostra o enfeite em execução e sai.

Opções:
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin cannot be read.
</source>
        <translation>Código de saída: 0 em caso de sucesso, 2 quando a linha de comando não é entendida ou o tema da imagem não pode ser lido.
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
        <translation>menos de um minuto</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1. Tempo restante: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>There is no skin file &quot;%1&quot; in %2</source>
        <translation>Não há arquivo de tema &quot;%1&quot; em %2</translation>
    </message>
    <message>
        <source>Cannot show the skin &quot;%1&quot;: %2</source>
        <translation>Não é possível mostrar o tema &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>its frame would be %1</source>
        <translation>a imagem teria %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at scale %3, over the limit of %4 pixels a side and %5 pixels in all</source>
        <translation>%1 × %2 pixels na escala %3, acima do limite de %4 pixels por lado e %5 pixels no total</translation>
    </message>
    <message>
        <source>Cannot draw the frame: it would be %1</source>
        <translation>Não é possível desenhar a imagem: ela teria %1</translation>
    </message>
    <message>
        <source>There is no sound named &quot;%1&quot;</source>
        <translation>Não há som chamado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is no sound file &quot;%1&quot; in %2</source>
        <translation>Não há arquivo de som &quot;%1&quot; em %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; does not exist</source>
        <translation>O arquivo de som &quot;%1&quot; não existe</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read: %2</source>
        <translation>Não é possível ler o arquivo de som &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a sound file</source>
        <translation>&quot;%1&quot; é uma pasta, não um arquivo de som</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>&quot;%1&quot; não é um arquivo comum</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is empty</source>
        <translation>O arquivo de som &quot;%1&quot; está vazio</translation>
    </message>
    <message>
        <source>No audio device is available: %1</source>
        <translation>Nenhum dispositivo de áudio disponível: %1</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is not an mp3 file or is damaged</source>
        <translation>O arquivo de som &quot;%1&quot; não é um arquivo MP3 ou está danificado</translation>
    </message>
    <message>
        <source>No sound is open</source>
        <translation>Nenhum som está aberto</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>unexpected end of data (the file is truncated)</source>
        <translation>fim inesperado dos dados (o arquivo está truncado)</translation>
    </message>
    <message>
        <source>Cannot load the PNG picture &quot;%1&quot;: %2</source>
        <translation>Não é possível carregar a imagem PNG &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>not a PNG file</source>
        <translation>não é um arquivo PNG</translation>
    </message>
    <message>
        <source>the picture is too large to load (%1 x %2 pixels; at most %3 pixels a side and %4 pixels in all)</source>
        <translation>a imagem é grande demais para ser carregada (%1 × %2 pixels; no máximo %3 pixels por lado e %4 pixels no total)</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;: cannot write &quot;%2&quot;: %3</source>
        <translation>Não é possível criar a entrada de início automático de &apos;%1&apos;: não é possível gravar &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Failed to delete the autostart entry &apos;%1&apos;: cannot remove &quot;%2&quot;: %3</source>
        <translation>Não é possível excluir a entrada de início automático &apos;%1&apos;: não é possível remover &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot find the home folder: HOME is not set</source>
        <translation>Não é possível encontrar a pasta pessoal: HOME não está definida</translation>
    </message>
    <message>
        <source>%1 or in %2</source>
        <translation>%1 nem em %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>a folder on its path is a file</source>
        <translation>uma pasta do seu caminho é um arquivo</translation>
    </message>
    <message>
        <source>%1; it is kept as &quot;%2&quot; and the defaults are used</source>
        <translation>%1; o arquivo é mantido como &quot;%2&quot; e os valores padrão são usados</translation>
    </message>
    <message>
        <source>Settings not saved. %1</source>
        <translation>Configurações não salvas. %1</translation>
    </message>
    <message>
        <source>Cannot read settings from &quot;%1&quot;: %2</source>
        <translation>Não é possível ler as configurações de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot save settings to &quot;%1&quot;: %2</source>
        <translation>Não é possível salvar as configurações em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot make the skins folder &quot;%1&quot;: %2</source>
        <translation>Não é possível criar a pasta de temas &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Cor…</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>About...</source>
        <translation>Sobre…</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Desejar Feliz Natal a um amigo…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Mostrar/Ocultar</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>A cada hora</translation>
    </message>
    <message>
        <source>Every Half Hour</source>
        <translation>A cada meia hora</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fonte…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Load at Startup</source>
        <translation>Iniciar ao entrar na sessão</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Display Shadow</source>
        <translation>Mostrar sombra</translation>
    </message>
    <message>
        <source>Show Days Remaining</source>
        <translation>Mostrar dias restantes</translation>
    </message>
    <message>
        <source>Show Stars</source>
        <translation>Mostrar estrelas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Open Skins Folder</source>
        <translation>Abrir a pasta de temas</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Baixo</translation>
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
        <translation>Tocar agora</translation>
    </message>
    <message>
        <source>Lock Position</source>
        <translation>Travar posição</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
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
        <translation>Outra data…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Notify on the Day</source>
        <translation>Avisar no dia</translation>
    </message>
</context>
<context>
    <name>OccasionDialog</name>
    <message>
        <source>Another Date</source>
        <translation>Outra data</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>&amp;Every year</source>
        <translation>Todo &amp;ano</translation>
    </message>
</context>
<context>
    <name>Occasions</name>
    <message>
        <source>Christmas - December 24 %1</source>
        <translation>Véspera de Natal – 24 de dezembro de %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 24 %1</source>
        <translation>Até a Véspera de Natal – 24 de dezembro de %1</translation>
    </message>
    <message>
        <source>Christmas - December 25 %1</source>
        <translation>Natal – 25 de dezembro de %1</translation>
    </message>
    <message>
        <source>Till Christmas - December 25 %1</source>
        <translation>Até o Natal – 25 de dezembro de %1</translation>
    </message>
    <message>
        <source>New Year - January 1 %1</source>
        <translation>Ano-Novo – 1º de janeiro de %1</translation>
    </message>
    <message>
        <source>Till New Year - January 1 %1</source>
        <translation>Até o Ano-Novo – 1º de janeiro de %1</translation>
    </message>
    <message>
        <source>Julian Christmas - January 7 %1</source>
        <translation>Natal ortodoxo – 7 de janeiro de %1</translation>
    </message>
    <message>
        <source>Till Julian Christmas - January 7 %1</source>
        <translation>Até o Natal ortodoxo – 7 de janeiro de %1</translation>
    </message>
    <message>
        <source>Till %1 - %2</source>
        <translation>Até %1 – %2</translation>
    </message>
    <message>
        <source>Happy New Year!</source>
        <translation>Feliz Ano Novo!</translation>
    </message>
    <message>
        <source>Merry Christmas!</source>
        <translation>Feliz Natal!</translation>
    </message>
</context>
</TS>

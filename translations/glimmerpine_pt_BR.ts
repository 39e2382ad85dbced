<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
Puts a holiday countdown ornament on the desktop. Started again while it runs on the
same display, it shows the running ornament and leaves.

Options:
</source>
        <translation>Uso: glimmerpine [OPÇÃO]...
Coloca na área de trabalho um enfeite de festas com contagem regressiva. Iniciado de novo
enquanto roda na mesma tela, mostra o enfeite que já está rodando e sai.

Opções:
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 when the command line is not understood or the frame&apos;s skin
cannot be read.
</source>
        <translation>Status de saída: 0 em caso de sucesso, 2 quando a linha de comando não é entendida ou o tema
da imagem não pode ser lido.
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
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Cor...</translation>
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
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Merry Christmas a Friend...</source>
        <translation>Desejar Feliz Natal a um amigo...</translation>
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
        <translation>Fonte...</translation>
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
</context>
</TS>

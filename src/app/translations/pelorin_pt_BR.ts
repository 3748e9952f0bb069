<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CellGrid</name>
    <message>
        <source>out</source>
        <translation>para fora</translation>
    </message>
    <message>
        <source>in</source>
        <translation>para dentro</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>sentido horário</translation>
    </message>
    <message>
        <source>counter-clockwise</source>
        <translation>sentido anti-horário</translation>
    </message>
    <message>
        <source>north</source>
        <translation>norte</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>nordeste</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sudeste</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sul</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>sudoeste</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>noroeste</translation>
    </message>
    <message>
        <source>east</source>
        <translation>leste</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
    <message>
        <source>up</source>
        <translation>acima</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abaixo</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>choose a smaller scale, or SVG or PDF.</source>
        <translation>escolha uma escala menor, ou SVG ou PDF.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is too large for an image (at most %3 a side and %4 pixels): %5</source>
        <translation>Uma imagem de %1 x %2 pixels é grande demais para um arquivo de imagem (no máximo %3 por lado e %4 pixels): %5</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <source>: too large for PNG (at most %1 a side and %2 pixels)</source>
        <translation>: grande demais para PNG (no máximo %1 por lado e %2 pixels)</translation>
    </message>
    <message>
        <source>a PDF page is at most %1 pt a side</source>
        <translation>uma página PDF tem no máximo %1 pt por lado</translation>
    </message>
    <message>
        <source>, one point each (%1)</source>
        <translation>, um ponto cada (%1)</translation>
    </message>
    <message>
        <source>: scaled down to a page of %1 x %2 pt, as %3</source>
        <translation>: reduzida a uma página de %1 x %2 pt, pois %3</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar a imagem como “%1”: %2</translation>
    </message>
    <message>
        <source>zoom out to copy it, or export it.</source>
        <translation>diminua o zoom para copiá-la, ou exporte-a.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Desenho SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>How many pixels, or points in an SVG or PDF, each drawing unit takes</source>
        <translation>Quantos pixels, ou pontos em SVG ou PDF, cada unidade de desenho ocupa</translation>
    </message>
    <message>
        <source>Sc&amp;ale:</source>
        <translation>&amp;Escala:</translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <translation>&amp;Procurar em:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Tipo de arquivo:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagem</translation>
    </message>
</context>
<context>
    <name>FileDialogTexts</name>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>The files and folders of the folder shown; Enter opens a folder</source>
        <translation>Os arquivos e pastas da pasta mostrada; Enter abre uma pasta</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Procurar em</translation>
    </message>
    <message>
        <source>The folder whose files are listed</source>
        <translation>A pasta cujos arquivos são listados</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>The name of the file to write</source>
        <translation>O nome do arquivo a gravar</translation>
    </message>
    <message>
        <source>The name of the file to open</source>
        <translation>O nome do arquivo a abrir</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>The kind of file, and which files are listed</source>
        <translation>O tipo de arquivo, e quais arquivos são listados</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Writes the file</source>
        <translation>Grava o arquivo</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>Abre o arquivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes the dialog without choosing a file</source>
        <translation>Fecha a janela sem escolher um arquivo</translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Fecha esta janela</translation>
    </message>
</context>
<context>
    <name>LetterLanguage</name>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Inglês</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Alemão</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Francês</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Espanhol</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>I&amp;taliano</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Neerlandês</translation>
    </message>
    <message>
        <source>&amp;Portuguese (Brazil)</source>
        <translation>&amp;Português (Brasil)</translation>
    </message>
</context>
<context>
    <name>MaskFromSource</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: no such file</source>
        <translation>não é possível ler %1: o arquivo não existe</translation>
    </message>
    <message>
        <source>cannot read %1: not a valid SVG picture</source>
        <translation>não é possível ler %1: não é uma imagem SVG válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not one of %2</source>
        <translation>“%1” não é nenhum destes nomes: %2</translation>
    </message>
    <message>
        <source>the text is blank</source>
        <translation>o texto está em branco</translation>
    </message>
    <message>
        <source>the mask leaves no cell of a %1 x %2 maze</source>
        <translation>a máscara não deixa nenhuma célula de um labirinto de %1 x %2</translation>
    </message>
</context>
<context>
    <name>MazeChain</name>
    <message>
        <source>%1 cell</source>
        <translation>%1 célula</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 células</translation>
    </message>
    <message>
        <source>no maze meets the bounds on the solution path and the difficulty among %1 maze numbers from #%2 (maze %3 of the book)</source>
        <translation>nenhum labirinto cumpre os limites do caminho da solução e da dificuldade entre %1 números do labirinto a partir de #%2 (labirinto %3 do caderno)</translation>
    </message>
    <message>
        <source>no maze has a solution path of at least %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>nenhum labirinto tem um caminho da solução de pelo menos %1 entre %2 números do labirinto a partir de #%3 (labirinto %4 do caderno)</translation>
    </message>
    <message>
        <source>no maze has a solution path of at most %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>nenhum labirinto tem um caminho da solução de no máximo %1 entre %2 números do labirinto a partir de #%3 (labirinto %4 do caderno)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of at least %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>nenhum labirinto tem uma dificuldade de pelo menos %1 entre %2 números do labirinto a partir de #%3 (labirinto %4 do caderno)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of at most %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>nenhum labirinto tem uma dificuldade de no máximo %1 entre %2 números do labirinto a partir de #%3 (labirinto %4 do caderno)</translation>
    </message>
    <message>
        <source>no maze has a solution path of %1 to %2 cells among %3 maze numbers from #%4 (maze %5 of the book)</source>
        <translation>nenhum labirinto tem um caminho da solução de %1 a %2 células entre %3 números do labirinto a partir de #%4 (labirinto %5 do caderno)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of %1 to %2 among %3 maze numbers from #%4 (maze %5 of the book)</source>
        <translation>nenhum labirinto tem uma dificuldade de %1 a %2 entre %3 números do labirinto a partir de #%4 (labirinto %5 do caderno)</translation>
    </message>
    <message>
        <source>%1 character</source>
        <translation>%1 caractere</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <source>line %1: the message of %2 is longer than the path of maze %3 (#%4, %5, grown to %6 x %7)</source>
        <translation>linha %1: a mensagem de %2 é mais longa que o caminho do labirinto %3 (#%4, %5, aumentado para %6 x %7)</translation>
    </message>
    <message>
        <source>line %1: the message of %2 is longer than the path of maze %3 (#%4, %5)</source>
        <translation>linha %1: a mensagem de %2 é mais longa que o caminho do labirinto %3 (#%4, %5)</translation>
    </message>
</context>
<context>
    <name>MazeSettings</name>
    <message>
        <source>&amp;Columns Across</source>
        <translation>&amp;Colunas</translation>
    </message>
    <message>
        <source>&amp;Rows Down</source>
        <translation>&amp;Linhas</translation>
    </message>
    <message>
        <source>&amp;Width of Cells</source>
        <translation>Largura &amp;das células</translation>
    </message>
    <message>
        <source>&amp;Height of Cells</source>
        <translation>&amp;Altura das células</translation>
    </message>
    <message>
        <source>&amp;Left Border</source>
        <translation>&amp;Margem esquerda</translation>
    </message>
    <message>
        <source>&amp;Top Border</source>
        <translation>Margem &amp;superior</translation>
    </message>
    <message>
        <source>&quot;T&amp;ail&quot; of Openings</source>
        <translation>“Cauda” das a&amp;berturas</translation>
    </message>
    <message>
        <source>&amp;Pen Width</source>
        <translation>&amp;Espessura do traço</translation>
    </message>
    <message>
        <source>Hunt Algorithm</source>
        <translation>Algoritmo de caça (Hunt)</translation>
    </message>
    <message>
        <source>Recursive Backtracking (DFS)</source>
        <translation>Retrocesso recursivo (em profundidade)</translation>
    </message>
    <message>
        <source>Prim&apos;s Algorithm (BFS)</source>
        <translation>Algoritmo de Prim (em largura)</translation>
    </message>
    <message>
        <source>Wilson&apos;s Algorithm (Uniform)</source>
        <translation>Algoritmo de Wilson (uniforme)</translation>
    </message>
    <message>
        <source>Aldous-Broder (Uniform)</source>
        <translation>Aldous-Broder (uniforme)</translation>
    </message>
    <message>
        <source>Kruskal&apos;s Algorithm</source>
        <translation>Algoritmo de Kruskal</translation>
    </message>
    <message>
        <source>Eller&apos;s Algorithm (Row by Row)</source>
        <translation>Algoritmo de Eller (linha a linha)</translation>
    </message>
    <message>
        <source>Growing Tree (Mix)</source>
        <translation>Árvore crescente (mistura)</translation>
    </message>
    <message>
        <source>Binary Tree</source>
        <translation>Árvore binária</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Sidewinder (serpenteante)</translation>
    </message>
    <message>
        <source>Recursive Division</source>
        <translation>Divisão recursiva</translation>
    </message>
</context>
<context>
    <name>MazeSpeech</name>
    <message>
        <source>north</source>
        <translation>norte</translation>
    </message>
    <message>
        <source>east</source>
        <translation>leste</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sul</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>%1 (the entrance)</source>
        <translation>%1 (a entrada)</translation>
    </message>
    <message>
        <source>%1 (the exit)</source>
        <translation>%1 (a saída)</translation>
    </message>
    <message>
        <source>%1 maze, %2 cells, maze number %3, solution length %4</source>
        <translation>Labirinto (%1), %2 células, número do labirinto %3, comprimento da solução %4</translation>
    </message>
    <message>
        <source>Rectangular maze, %1 columns by %2 rows, maze number %3, solution length %4</source>
        <translation>Labirinto retangular, %1 colunas por %2 linhas, número do labirinto %3, comprimento da solução %4</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>%1; no way on</source>
        <translation>%1; sem passagem</translation>
    </message>
    <message>
        <source>%1; open: %2</source>
        <translation>%1; aberto: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The centre</source>
        <translation>O centro</translation>
    </message>
    <message>
        <source>Ring %1, cell %2</source>
        <translation>Anel %1, célula %2</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Célula %1</translation>
    </message>
</context>
<context>
    <name>MazeStatistics</name>
    <message>
        <source>Cells</source>
        <translation>Células</translation>
    </message>
    <message>
        <source>Passages</source>
        <translation>Passagens</translation>
    </message>
    <message>
        <source>Solution length</source>
        <translation>Comprimento da solução</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Cobertura</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Becos sem saída</translation>
    </message>
    <message>
        <source>Dead-end share</source>
        <translation>Proporção de becos sem saída</translation>
    </message>
    <message>
        <source>Dead-end depths</source>
        <translation>Profundidades dos becos sem saída</translation>
    </message>
    <message>
        <source>Mean dead-end depth</source>
        <translation>Profundidade média dos becos sem saída</translation>
    </message>
    <message>
        <source>Decision points</source>
        <translation>Pontos de decisão</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>Ramificações</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Laços</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Walk cost</source>
        <translation>Custo da caminhada</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Estrelas</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the message</source>
        <translation>Fecha a mensagem</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>“%1” já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Replaces the file</source>
        <translation>Substitui o arquivo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Keeps the file and goes back to choose another name</source>
        <translation>Mantém o arquivo e volta para escolher outro nome</translation>
    </message>
</context>
<context>
    <name>MessageLines</name>
    <message>
        <source>line %1: not UTF-8 text</source>
        <translation>linha %1: não é texto UTF-8</translation>
    </message>
    <message>
        <source>line %1: only characters U+0000 to U+00FF can be drawn</source>
        <translation>linha %1: só os caracteres U+0000 a U+00FF podem ser desenhados</translation>
    </message>
    <message>
        <source>line %1: at most %2 characters</source>
        <translation>linha %1: no máximo %2 caracteres</translation>
    </message>
    <message>
        <source>line %1: more than %2 messages, and a book has at most %2 mazes</source>
        <translation>linha %1: mais de %2 mensagens, e um caderno tem no máximo %2 labirintos</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
</context>
<context>
    <name>PelorinState</name>
    <message>
        <source> - Maze #%1</source>
        <translation> – Labirinto nº %1</translation>
    </message>
    <message>
        <source> (Message: %1)</source>
        <translation> (Mensagem: %1)</translation>
    </message>
    <message>
        <source> (Solution Length: %1)</source>
        <translation> (Comprimento da solução: %1)</translation>
    </message>
    <message>
        <source> (Zoom: %1x)</source>
        <translation> (Ampliação: %1x)</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>No printer is installed. Install a printer to print the maze.</source>
        <translation>Nenhuma impressora está instalada. Instale uma impressora para imprimir o labirinto.</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>a impressora</translation>
    </message>
    <message>
        <source>Printing could not start on %1.</source>
        <translation>Não foi possível iniciar a impressão em %1.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>A impressão falhou: %1</translation>
    </message>
    <message>
        <source>The page could not be sent to %1.</source>
        <translation>Não foi possível enviar a página para %1.</translation>
    </message>
    <message>
        <source>Printer Scale: %1</source>
        <translation>Escala de impressão: %1</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>no printer is chosen</source>
        <translation>nenhuma impressora foi escolhida</translation>
    </message>
    <message>
        <source>the print system has no paper of this size</source>
        <translation>o sistema de impressão não tem papel deste tamanho</translation>
    </message>
</context>
<context>
    <name>ShapeSettings</name>
    <message>
        <source>R&amp;ings</source>
        <translation>&amp;Anéis</translation>
    </message>
    <message>
        <source>Rings of cells around the centre cell of a circle</source>
        <translation>Anéis de células em volta da célula central de um círculo</translation>
    </message>
    <message>
        <source>Cells along a &amp;Side</source>
        <translation>Célula&amp;s por lado</translation>
    </message>
    <message>
        <source>Cells along each side of a hexagon or triangle in its own outline</source>
        <translation>Células ao longo de cada lado de um hexágono ou triângulo em seu próprio contorno</translation>
    </message>
    <message>
        <source>&amp;Loops</source>
        <translation>&amp;Laços</translation>
    </message>
    <message>
        <source>Percent of the dead ends opened into loops</source>
        <translation>Porcentagem dos becos sem saída abertos em laços</translation>
    </message>
    <message>
        <source>Growing Tree Mi&amp;x</source>
        <translation>&amp;Mistura da árvore crescente</translation>
    </message>
    <message>
        <source>Growing tree: percent of steps from a random cell rather than the newest</source>
        <translation>Árvore crescente: porcentagem de passos a partir de uma célula ao acaso em vez da mais nova</translation>
    </message>
    <message>
        <source>Its &amp;Own Shape</source>
        <translation>Forma &amp;própria</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Retângulo</translation>
    </message>
    <message>
        <source>O&amp;utline</source>
        <translation>&amp;Contorno</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Coração</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losango</translation>
    </message>
    <message>
        <source>Ring with a Hole</source>
        <translation>Anel com furo</translation>
    </message>
    <message>
        <source>&amp;Built-in Outline</source>
        <translation>Contorno incluí&amp;do</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Imagem</translation>
    </message>
</context>
<context>
    <name>ShapeTable</name>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
</context>
<context>
    <name>SheetPlan</name>
    <message>
        <source>margins of %1 mm are less than the safe margin of %2 in that a book with a bleed keeps: give at least %3 mm</source>
        <translation>margens de %1 mm são menores que a margem de segurança de %2 in que um caderno com sangria mantém: informe pelo menos %3 mm</translation>
    </message>
    <message>
        <source>margins of %1 mm are less than the safe margin of %2 in that a book with a gutter keeps: give at least %3 mm</source>
        <translation>margens de %1 mm são menores que a margem de segurança de %2 in que um caderno com medianiz mantém: informe pelo menos %3 mm</translation>
    </message>
    <message>
        <source>the gutter table goes up to %1 pages and this book has %2; give the gutter in millimetres</source>
        <translation>a tabela de medianizes vai até %1 páginas e este caderno tem %2; informe a medianiz em milímetros</translation>
    </message>
    <message>
        <source>large print needs cells of at least %1 mm, and a maze of %2 x %3 cells at %4 a page gets %5 mm; no maze fits: take fewer mazes a page, a larger page or smaller margins</source>
        <translation>a letra grande precisa de células de pelo menos %1 mm, e um labirinto de %2 x %3 células com %4 por página as tem de %5 mm; nenhum labirinto cabe: escolha menos labirintos por página, uma página maior ou margens menores</translation>
    </message>
    <message>
        <source>large print needs cells of at least %1 mm, and a maze of %2 x %3 cells at %4 a page gets %5 mm: at most %6 x %7 cells fit</source>
        <translation>a letra grande precisa de células de pelo menos %1 mm, e um labirinto de %2 x %3 células com %4 por página as tem de %5 mm: cabem no máximo %6 x %7 células</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>give the width and the height with a unit (mm, in or pt), as 150x200mm or 6x9in</source>
        <translation>informe a largura e a altura com uma unidade (mm, in ou pt), como 150x200mm ou 6x9in</translation>
    </message>
    <message>
        <source>give the width and the height as numbers with a unit, as 150x200mm or 6x9in</source>
        <translation>informe a largura e a altura como números com uma unidade, como 150x200mm ou 6x9in</translation>
    </message>
    <message>
        <source>each side from 1 to 200 in (25.4 to 5080 mm, 72 to 14400 pt)</source>
        <translation>cada lado de 1 a 200 in (25.4 a 5080 mm, 72 a 14400 pt)</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>Generate mazes to solve on screen or on paper</source>
        <translation>Gera labirintos para resolver na tela ou no papel</translation>
    </message>
    <message>
        <source>About Pelorin</source>
        <translation>Sobre o Pelorin</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Pelorin %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Licence: %3&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pelorin %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Licença: %3&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TDialogPrompts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Takes the text entered</source>
        <translation>Aceita o texto digitado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Fecha a janela sem mudar nada</translation>
    </message>
</context>
<context>
    <name>TMazeView</name>
    <message>
        <source>Maze</source>
        <translation>Labirinto</translation>
    </message>
</context>
<context>
    <name>TPelorinForm</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Set &amp;Maze #...</source>
        <translation>&amp;Número do labirinto...</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup...</source>
        <translation>&amp;Configurar impressora...</translation>
    </message>
    <message>
        <source>Generate &amp;New Maze</source>
        <translation>&amp;Gerar novo labirinto</translation>
    </message>
    <message>
        <source>Maze Op&amp;tions...</source>
        <translation>&amp;Opções do labirinto...</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation>Redu&amp;zir</translation>
    </message>
    <message>
        <source>Recenter</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>&amp;Traditional Maze</source>
        <translation>La&amp;birinto clássico</translation>
    </message>
    <message>
        <source>Show &amp;Letters</source>
        <translation>Mostrar &amp;letras</translation>
    </message>
    <message>
        <source>Show &amp;Message</source>
        <translation>&amp;Mostrar mensagem</translation>
    </message>
    <message>
        <source>Show &amp;Solution</source>
        <translation>Mostrar sol&amp;ução</translation>
    </message>
    <message>
        <source>Set M&amp;essage...</source>
        <translation>&amp;Digitar mensagem...</translation>
    </message>
    <message>
        <source>&amp;Highlight Message</source>
        <translation>Des&amp;tacar mensagem</translation>
    </message>
    <message>
        <source>Sol&amp;ve Maze</source>
        <translation>Resol&amp;ver labirinto</translation>
    </message>
    <message>
        <source>Solve Maze; once solved, the same maze again</source>
        <translation>Resolver labirinto; depois de resolvido, o mesmo labirinto de novo</translation>
    </message>
    <message>
        <source>&amp;Worksheets...</source>
        <translation>Fol&amp;has de atividades...</translation>
    </message>
    <message>
        <source>Exp&amp;ort Picture...</source>
        <translation>E&amp;xportar imagem...</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Co&amp;piar imagem</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajustar à &amp;janela</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atalhos de teclado</translation>
    </message>
    <message>
        <source>&amp;About Pelorin</source>
        <translation>&amp;Sobre o Pelorin</translation>
    </message>
    <message>
        <source>High &amp;Contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>High Contrast: the desktop&apos;s colours, thicker walls and solution line</source>
        <translation>Alto contraste: as cores da área de trabalho, paredes e linha da solução mais grossas</translation>
    </message>
    <message>
        <source>Maze Sh&amp;ape...</source>
        <translation>&amp;Forma do labirinto...</translation>
    </message>
    <message>
        <source>The maze is out of view: %1 brings it back.</source>
        <translation>O labirinto está fora de vista: %1 o traz de volta.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aju&amp;da</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>The window&apos;s menus: Alt with a menu&apos;s underlined letter opens it</source>
        <translation>Os menus da janela: Alt com a letra sublinhada de um menu o abre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>New mazes, the view, printing, worksheets, pictures and Exit</source>
        <translation>Novos labirintos, a visualização, a impressão, as folhas de atividades, as imagens e Sair</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>The keyboard shortcuts and the program&apos;s version</source>
        <translation>Os atalhos de teclado e a versão do programa</translation>
    </message>
    <message>
        <source>Maze commands</source>
        <translation>Comandos do labirinto</translation>
    </message>
    <message>
        <source>The window&apos;s commands, opened at the pointer or with the Menu key</source>
        <translation>Os comandos da janela, abertos no ponteiro ou com a tecla Menu</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>The maze could not be drawn: %1</source>
        <translation>Não foi possível desenhar o labirinto: %1</translation>
    </message>
    <message>
        <source>In the maze</source>
        <translation>No labirinto</translation>
    </message>
    <message>
        <source>In the maze, also while solving</source>
        <translation>No labirinto, também ao resolver</translation>
    </message>
    <message>
        <source>While solving</source>
        <translation>Ao resolver</translation>
    </message>
    <message>
        <source>Once solved</source>
        <translation>Depois de resolvido</translation>
    </message>
    <message>
        <source>%1 (in the maze)</source>
        <translation>%1 (no labirinto)</translation>
    </message>
    <message>
        <source>%1 (while solving)</source>
        <translation>%1 (ao resolver)</translation>
    </message>
    <message>
        <source>%1 (once solved)</source>
        <translation>%1 (depois de resolvido)</translation>
    </message>
    <message>
        <source>Move the view a cell</source>
        <translation>Mover a visualização uma célula</translation>
    </message>
    <message>
        <source>Move the view a page up or down</source>
        <translation>Mover a visualização uma página para cima ou para baixo</translation>
    </message>
    <message>
        <source>Move the marker a cell</source>
        <translation>Mover o marcador uma célula</translation>
    </message>
    <message>
        <source>Move the marker a cell up, left, down or right</source>
        <translation>Mover o marcador uma célula para cima, para a esquerda, para baixo ou para a direita</translation>
    </message>
    <message>
        <source>On hexagons, move the marker north-west or north-east (W, A, S, D: north, south-west, south, south-east)</source>
        <translation>Em hexágonos, mover o marcador para noroeste ou nordeste (W, A, S, D: norte, sudoeste, sul, sudeste)</translation>
    </message>
    <message>
        <source>Run to the next junction or dead end</source>
        <translation>Correr até o próximo cruzamento ou beco sem saída</translation>
    </message>
    <message>
        <source>Run up, left, down or right</source>
        <translation>Correr para cima, para a esquerda, para baixo ou para a direita</translation>
    </message>
    <message>
        <source>Step back along the trail</source>
        <translation>Voltar um passo pelo rastro</translation>
    </message>
    <message>
        <source>Go back to the last junction</source>
        <translation>Voltar ao último cruzamento</translation>
    </message>
    <message>
        <source>Hint: the next cell on the way out blinks</source>
        <translation>Dica: a próxima célula rumo à saída pisca</translation>
    </message>
    <message>
        <source>Stop solving</source>
        <translation>Parar de resolver</translation>
    </message>
    <message>
        <source>Solve the same maze again</source>
        <translation>Resolver o mesmo labirinto de novo</translation>
    </message>
    <message>
        <source>Drag with the left button</source>
        <translation>Arrastar com o botão esquerdo</translation>
    </message>
    <message>
        <source>Move the picture</source>
        <translation>Mover a imagem</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roda do mouse</translation>
    </message>
    <message>
        <source>Move the view up or down</source>
        <translation>Mover a visualização para cima ou para baixo</translation>
    </message>
    <message>
        <source>Shift+Wheel</source>
        <translation>Shift+roda</translation>
    </message>
    <message>
        <source>Move the view across</source>
        <translation>Mover a visualização para o lado</translation>
    </message>
    <message>
        <source>Ctrl+Wheel</source>
        <translation>Ctrl+roda</translation>
    </message>
    <message>
        <source>Zoom in or out about the pointer</source>
        <translation>Ampliar ou reduzir em volta do ponteiro</translation>
    </message>
    <message>
        <source>Right button, Menu key</source>
        <translation>Botão direito, tecla Menu</translation>
    </message>
    <message>
        <source>Open the popup menu</source>
        <translation>Abrir o menu de contexto</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+letra sublinhada</translation>
    </message>
    <message>
        <source>Open that menu; then the item&apos;s letter runs it</source>
        <translation>Abrir esse menu; depois a letra de um item o executa</translation>
    </message>
    <message>
        <source>Click a cell in the marker&apos;s row or column</source>
        <translation>Clicar numa célula da linha ou da coluna do marcador</translation>
    </message>
    <message>
        <source>Move the marker there</source>
        <translation>Mover o marcador para lá</translation>
    </message>
    <message>
        <source>Click a neighbouring cell (shapes other than the rectangle)</source>
        <translation>Clicar numa célula vizinha (formas que não o retângulo)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>The mouse and the menus</source>
        <translation>O mouse e os menus</translation>
    </message>
    <message>
        <source>Maze number</source>
        <translation>Número do labirinto</translation>
    </message>
    <message>
        <source>A whole number, in decimal or with a hexadecimal prefix, or rand for a new maze</source>
        <translation>Um número inteiro, em decimal ou com prefixo hexadecimal, ou rand para um novo labirinto</translation>
    </message>
    <message>
        <source>Select Maze</source>
        <translation>Escolher labirinto</translation>
    </message>
    <message>
        <source>Enter New Maze Number</source>
        <translation>Digite um novo número do labirinto</translation>
    </message>
    <message>
        <source>Error! Invalid integer entered!  Please try again.</source>
        <translation>Erro! Número inteiro inválido!  Tente de novo.</translation>
    </message>
    <message>
        <source>%1

%2 or Enter solves this maze again, %3 makes a new one, Escape stops solving.</source>
        <translation>%1

%2 ou Enter resolve este labirinto de novo, %3 cria um novo, Esc para de resolver.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>The text laid along the solution path among the letters</source>
        <translation>O texto colocado ao longo do caminho da solução entre as letras</translation>
    </message>
    <message>
        <source>Enter Solution Message</source>
        <translation>Digite a mensagem da solução</translation>
    </message>
    <message>
        <source>Maze Stat&amp;istics...</source>
        <translation>Estatísticas do labi&amp;rinto...</translation>
    </message>
    <message>
        <source>Letter Lan&amp;guage</source>
        <translation>Idioma das l&amp;etras</translation>
    </message>
    <message>
        <source>What the maze shows, solving it, its settings, its statistics and high contrast</source>
        <translation>O que o labirinto mostra, a resolução, as configurações, as estatísticas e o alto contraste</translation>
    </message>
    <message>
        <source>Letter language</source>
        <translation>Idioma das letras</translation>
    </message>
    <message>
        <source>Whose letter frequencies the random letters follow; the maze and its next number stay</source>
        <translation>O idioma cujas frequências as letras aleatórias seguem; o labirinto e o próximo número continuam</translation>
    </message>
</context>
<context>
    <name>TPelorinOpts</name>
    <message>
        <source>Ma&amp;ze Generation Algorithm</source>
        <translation>Algoritmo de &amp;geração</translation>
    </message>
    <message>
        <source>&amp;Auto-Correct Settings</source>
        <translation>Corrigir con&amp;figurações automaticamente</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Columns across</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>How many cells the maze has from left to right</source>
        <translation>Quantas células o labirinto tem da esquerda para a direita</translation>
    </message>
    <message>
        <source>Rows down</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>How many cells the maze has from top to bottom</source>
        <translation>Quantas células o labirinto tem de cima para baixo</translation>
    </message>
    <message>
        <source>Width of cells</source>
        <translation>Largura das células</translation>
    </message>
    <message>
        <source>The width of one cell, in drawing units</source>
        <translation>A largura de uma célula, em unidades de desenho</translation>
    </message>
    <message>
        <source>Height of cells</source>
        <translation>Altura das células</translation>
    </message>
    <message>
        <source>The height of one cell, in drawing units</source>
        <translation>A altura de uma célula, em unidades de desenho</translation>
    </message>
    <message>
        <source>Left border</source>
        <translation>Margem esquerda</translation>
    </message>
    <message>
        <source>The space left of the maze, in drawing units</source>
        <translation>O espaço à esquerda do labirinto, em unidades de desenho</translation>
    </message>
    <message>
        <source>Top border</source>
        <translation>Margem superior</translation>
    </message>
    <message>
        <source>The space above the maze, in drawing units</source>
        <translation>O espaço acima do labirinto, em unidades de desenho</translation>
    </message>
    <message>
        <source>Tail of openings</source>
        <translation>Cauda das aberturas</translation>
    </message>
    <message>
        <source>In the box style, how far the short lines at each opening reach across the border, in drawing units</source>
        <translation>No estilo de caixas, até onde as linhas curtas de cada abertura avançam na margem, em unidades de desenho</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Espessura do traço</translation>
    </message>
    <message>
        <source>How thick the walls are drawn, in drawing units</source>
        <translation>A espessura com que as paredes são desenhadas, em unidades de desenho</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Takes these settings and draws the maze with them</source>
        <translation>Aceita estas configurações e desenha o labirinto com elas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Fecha a janela sem mudar nada</translation>
    </message>
    <message>
        <source>Maze generation algorithm</source>
        <translation>Algoritmo de geração do labirinto</translation>
    </message>
    <message>
        <source>How the maze is grown; each algorithm gives other mazes</source>
        <translation>Como o labirinto é construído; cada algoritmo dá outros labirintos</translation>
    </message>
    <message>
        <source>Auto-correct settings</source>
        <translation>Corrigir configurações automaticamente</translation>
    </message>
    <message>
        <source>On OK, lowers the pen width and the tail where they are too wide for the cells</source>
        <translation>Ao confirmar, reduz a espessura do traço e a cauda onde são largas demais para as células</translation>
    </message>
</context>
<context>
    <name>TSaveFileDialog</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>“%1” é uma pasta.</translation>
    </message>
</context>
<context>
    <name>TShapeDialog</name>
    <message>
        <source>Maze Shape</source>
        <translation>Forma do labirinto</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Forma:</translation>
    </message>
    <message>
        <source>&amp;Mask Source</source>
        <translation>Ori&amp;gem da máscara</translation>
    </message>
    <message>
        <source>Outli&amp;ne:</source>
        <translation>Co&amp;ntorno:</translation>
    </message>
    <message>
        <source>Wor&amp;d or text:</source>
        <translation>Pala&amp;vra ou texto:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Ar&amp;quivo:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Proc&amp;urar...</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Canc&amp;elar</translation>
    </message>
    <message>
        <source>Mask Picture</source>
        <translation>Imagem da máscara</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg);;All files (*)</source>
        <translation>Imagens (*.png *.svg);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>The outline of the maze and the form of its cells</source>
        <translation>O contorno do labirinto e a forma das suas células</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Whether a hexagon or triangle maze keeps its own shape or fills a rectangle</source>
        <translation>Se um labirinto hexagonal ou triangular mantém a própria forma ou preenche um retângulo</translation>
    </message>
    <message>
        <source>Mask source</source>
        <translation>Origem da máscara</translation>
    </message>
    <message>
        <source>Where the cells a mask keeps come from</source>
        <translation>De onde vêm as células que uma máscara mantém</translation>
    </message>
    <message>
        <source>Built-in outline</source>
        <translation>Contorno incluído</translation>
    </message>
    <message>
        <source>The outline the mask keeps the cells of</source>
        <translation>O contorno cujas células a máscara mantém</translation>
    </message>
    <message>
        <source>Mask text</source>
        <translation>Texto da máscara</translation>
    </message>
    <message>
        <source>A word or short text whose letters the mask keeps</source>
        <translation>Uma palavra ou um texto curto cujas letras a máscara mantém</translation>
    </message>
    <message>
        <source>Mask picture file</source>
        <translation>Arquivo de imagem da máscara</translation>
    </message>
    <message>
        <source>A PNG or SVG picture whose dark parts the mask keeps</source>
        <translation>Uma imagem PNG ou SVG cujas partes escuras a máscara mantém</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Choose the mask&apos;s picture file</source>
        <translation>Escolher o arquivo de imagem da máscara</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>A maze of the settings chosen</source>
        <translation>Um labirinto com as configurações escolhidas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Takes the shape and draws the maze</source>
        <translation>Aceita a forma e desenha o labirinto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Fecha a janela sem mudar nada</translation>
    </message>
    <message>
        <source>An outline of the maze</source>
        <translation>Um contorno do labirinto</translation>
    </message>
    <message>
        <source>Where the mask comes from</source>
        <translation>De onde vem a máscara</translation>
    </message>
</context>
<context>
    <name>TShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Every key and mouse action of the window, grouped by where it acts: keys, then what they do</source>
        <translation>Cada tecla e ação do mouse da janela, agrupadas por onde agem: as teclas e depois o que fazem</translation>
    </message>
</context>
<context>
    <name>TSolveMode</name>
    <message>
        <source>, 1 hint</source>
        <translation>, 1 dica</translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation>, %1 dicas</translation>
    </message>
    <message>
        <source>Solved in %1 moves (%2)%3.</source>
        <translation>Resolvido em %1 movimentos (%2)%3.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Teclas: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TSolveStrip</name>
    <message>
        <source>Moves: %1</source>
        <translation>Movimentos: %1</translation>
    </message>
    <message>
        <source>Letters: </source>
        <translation>Letras: </translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Mensagem: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Maze Statistics</source>
        <translation>Estatísticas do labirinto</translation>
    </message>
    <message>
        <source>No maze has been drawn yet.</source>
        <translation>Nenhum labirinto foi desenhado ainda.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidade</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Becos sem saída</translation>
    </message>
    <message>
        <source>&amp;Figures:</source>
        <translation>&amp;Dados:</translation>
    </message>
    <message>
        <source>&amp;Dead ends by depth:</source>
        <translation>&amp;Becos sem saída por profundidade:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Each measure of the maze shown: its cells, solution path, dead ends, decision points, turns, the expected steps of a random walker and the difficulty</source>
        <translation>Cada medida do labirinto mostrado: as células, o caminho da solução, os becos sem saída, os pontos de decisão, as curvas, os passos esperados de um caminhante aleatório e a dificuldade</translation>
    </message>
    <message>
        <source>Dead ends by depth</source>
        <translation>Becos sem saída por profundidade</translation>
    </message>
    <message>
        <source>How many dead ends lead how many cells away from the solution path or a fork: depth, count, and a bar</source>
        <translation>Quantos becos sem saída se afastam quantas células do caminho da solução ou de um cruzamento: profundidade, quantidade e uma barra</translation>
    </message>
    <message>
        <source>Maze #%1 could not be measured: %2</source>
        <translation>Não foi possível medir o labirinto nº %1: %2</translation>
    </message>
    <message>
        <source>Maze #%1</source>
        <translation>Labirinto nº %1</translation>
    </message>
    <message>
        <source>Difficulty %1 of %2   %3</source>
        <translation>Dificuldade %1 de %2   %3</translation>
    </message>
    <message>
        <source>%1% of the dead ends</source>
        <translation>%1% dos becos sem saída</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>No %1 maze has a solution path of %2 cells or more: the longest possible is %3.</source>
        <translation>Nenhum labirinto de %1 tem um caminho da solução de %2 células ou mais: o mais longo possível tem %3.</translation>
    </message>
    <message>
        <source>No %1 maze has a solution path of %2 cells or fewer: the shortest possible is %3.</source>
        <translation>Nenhum labirinto de %1 tem um caminho da solução de %2 células ou menos: o mais curto possível tem %3.</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Folhas de atividades</translation>
    </message>
    <message>
        <source>or a size: 6x9in</source>
        <translation>ou um tamanho: 6x9in</translation>
    </message>
    <message>
        <source>A paper of the list, or any size with a unit: 150x200mm, 6x9in or 432x648pt</source>
        <translation>Um papel da lista, ou qualquer tamanho com unidade: 150x200mm, 6x9in ou 432x648pt</translation>
    </message>
    <message>
        <source>Lan&amp;dscape</source>
        <translation>Paisa&amp;gem</translation>
    </message>
    <message>
        <source>N&amp;ame and date line</source>
        <translation>Lin&amp;ha para nome e data</translation>
    </message>
    <message>
        <source>The first page&apos;s number; odd numbers are right-hand pages</source>
        <translation>O número da primeira página; os ímpares são páginas da direita</translation>
    </message>
    <message>
        <source>E&amp;xtra blank page for an even count</source>
        <translation>Página em branco e&amp;xtra para um total par</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no answer pages</comment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>As many a page as stay clear (cells of %1 mm)</source>
        <translation>Quantas por página continuarem legíveis (células de %1 mm)</translation>
    </message>
    <message>
        <source>%1 a page</source>
        <translation>%1 por página</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no gutter</comment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>From the page count</source>
        <translation>Conforme o número de páginas</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ordinary, with start and finish marks</source>
        <translation>Normal, com marcas de início e fim</translation>
    </message>
    <message>
        <source>Large print, with start and finish marks</source>
        <translation>Letra grande, com marcas de início e fim</translation>
    </message>
    <message>
        <source>The window&apos;s maze (%1)</source>
        <translation>O labirinto da janela (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>One message per line, laid along each maze&apos;s path</source>
        <translation>Uma mensagem por linha, colocada ao longo do caminho de cada labirinto</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Carregar...</translation>
    </message>
    <message>
        <source>&amp;Mazes:</source>
        <translation>&amp;Labirintos:</translation>
    </message>
    <message>
        <source>Di&amp;fficulty:</source>
        <translation>Di&amp;ficuldade:</translation>
    </message>
    <message>
        <source>&amp;up to</source>
        <translation>&amp;até</translation>
    </message>
    <message>
        <source>Solution lengt&amp;h:</source>
        <translation>Comprimento da &amp;solução:</translation>
    </message>
    <message>
        <source>Per &amp;page:</source>
        <translation>&amp;Por página:</translation>
    </message>
    <message>
        <source>Pap&amp;er:</source>
        <translation>Pap&amp;el:</translation>
    </message>
    <message>
        <source>Ma&amp;rgins:</source>
        <translation>Ma&amp;rgens:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>Instr&amp;uções:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Idi&amp;oma:</translation>
    </message>
    <message>
        <source>Page num&amp;bers from:</source>
        <translation>&amp;Números de página a partir de:</translation>
    </message>
    <message>
        <source>Ans&amp;wer pages:</source>
        <translation>Páginas &amp;de soluções:</translation>
    </message>
    <message>
        <source>Answer ke&amp;y title:</source>
        <translation>Título das solu&amp;ções:</translation>
    </message>
    <message>
        <source>&amp;Gutter:</source>
        <translation>Mediani&amp;z:</translation>
    </message>
    <message>
        <source>Print si&amp;ze:</source>
        <translation>La&amp;yout de impressão:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Soluções</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>First answer page</source>
        <translation>Primeira página de soluções</translation>
    </message>
    <message>
        <source>Stop loo&amp;king</source>
        <translation>Parar a &amp;busca</translation>
    </message>
    <message>
        <source>Sa&amp;ve PDF...</source>
        <translation>Sal&amp;var PDF...</translation>
    </message>
    <message>
        <source>Pri&amp;nt...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fechar &amp;janela</translation>
    </message>
    <message>
        <source>Number of mazes</source>
        <translation>Número de labirintos</translation>
    </message>
    <message>
        <source>How many mazes the book holds</source>
        <translation>Quantos labirintos o caderno contém</translation>
    </message>
    <message>
        <source>Mazes per page</source>
        <translation>Labirintos por página</translation>
    </message>
    <message>
        <source>How many mazes each puzzle page holds</source>
        <translation>Quantos labirintos cada página de passatempos contém</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamanho do papel</translation>
    </message>
    <message>
        <source>The size of the book&apos;s pages</source>
        <translation>O tamanho das páginas do caderno</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Turns the pages on their side</source>
        <translation>Deita as páginas na horizontal</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margens</translation>
    </message>
    <message>
        <source>The blank border around each page, in millimetres</source>
        <translation>A borda em branco em volta de cada página, em milímetros</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Printed at the top of each puzzle page</source>
        <translation>Impresso no alto de cada página de passatempos</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>Impressas abaixo do título</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Linha para nome e data</translation>
    </message>
    <message>
        <source>Adds a line for a name and the date to each puzzle page</source>
        <translation>Acrescenta a cada página de passatempos uma linha para um nome e a data</translation>
    </message>
    <message>
        <source>Language of the book</source>
        <translation>Idioma do caderno</translation>
    </message>
    <message>
        <source>The language of the words printed on the pages: the answer pages&apos; title, the name and date line, the labels and the start and finish marks</source>
        <translation>O idioma das palavras impressas nas páginas: o título das páginas de soluções, a linha para nome e data, as legendas e as marcas de início e fim</translation>
    </message>
    <message>
        <source>Page numbers from</source>
        <translation>Números de página a partir de</translation>
    </message>
    <message>
        <source>The number of the book&apos;s first page, at the outer bottom corner; none for no page numbers</source>
        <translation>O número da primeira página do caderno, no canto inferior externo; nenhuma para não numerar</translation>
    </message>
    <message>
        <source>Extra blank page for an even count</source>
        <translation>Página em branco extra para um total par</translation>
    </message>
    <message>
        <source>Adds a blank page at the end when the book would have an odd number of pages</source>
        <translation>Acrescenta uma página em branco no fim quando o caderno teria um número ímpar de páginas</translation>
    </message>
    <message>
        <source>Answer pages</source>
        <translation>Páginas de soluções</translation>
    </message>
    <message>
        <source>Whether the book ends with pages of every maze solved, and how many answers each page holds</source>
        <translation>Se o caderno termina com páginas de cada labirinto resolvido, e quantas soluções cada página contém</translation>
    </message>
    <message>
        <source>Answer key title</source>
        <translation>Título das soluções</translation>
    </message>
    <message>
        <source>Printed at the top of each answer page</source>
        <translation>Impresso no alto de cada página de soluções</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Sangria</translation>
    </message>
    <message>
        <source>Adds an eighth of an inch at the top, the bottom and the outer edge of each page</source>
        <translation>Acrescenta um oitavo de polegada em cima, embaixo e na borda externa de cada página</translation>
    </message>
    <message>
        <source>Gutter</source>
        <translation>Medianiz</translation>
    </message>
    <message>
        <source>The inner margin for binding: none, from the page count, or in millimetres</source>
        <translation>A margem interna para a encadernação: nenhuma, conforme o número de páginas ou em milímetros</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Tamanho da letra</translation>
    </message>
    <message>
        <source>Ordinary mazes, mazes with start and finish marks, or large print for young and older solvers</source>
        <translation>Labirintos normais, labirintos com marcas de início e fim, ou letra grande para jogadores pequenos e idosos</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Shortest solution length</source>
        <translation>Comprimento mínimo da solução</translation>
    </message>
    <message>
        <source>Only mazes whose solution path has at least this many cells; none for no bound</source>
        <translation>Só labirintos cujo caminho da solução tem pelo menos tantas células; nenhuma para sem limite</translation>
    </message>
    <message>
        <source>Longest solution length</source>
        <translation>Comprimento máximo da solução</translation>
    </message>
    <message>
        <source>Only mazes whose solution path has at most this many cells; none for no bound</source>
        <translation>Só labirintos cujo caminho da solução tem no máximo tantas células; nenhuma para sem limite</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>One message per line, each laid along the solution path of its own maze</source>
        <translation>Uma mensagem por linha, cada uma ao longo do caminho da solução do seu labirinto</translation>
    </message>
    <message>
        <source>Load messages</source>
        <translation>Carregar mensagens</translation>
    </message>
    <message>
        <source>Reads the messages from a text file, one per line</source>
        <translation>Lê as mensagens de um arquivo de texto, uma por linha</translation>
    </message>
    <message>
        <source>Grow mazes to fit their messages</source>
        <translation>Aumentar os labirintos para as mensagens</translation>
    </message>
    <message>
        <source>Makes a maze larger when its message is longer than its solution path</source>
        <translation>Aumenta um labirinto quando a mensagem é mais longa que o caminho da solução</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>Parar a busca</translation>
    </message>
    <message>
        <source>Stops the search for mazes within the bounds</source>
        <translation>Para a busca de labirintos dentro dos limites</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message>
        <source>Saves the book as a PDF file</source>
        <translation>Salva o caderno como arquivo PDF</translation>
    </message>
    <message>
        <source>Prints the book</source>
        <translation>Imprime o caderno</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Closes the dialog</source>
        <translation>Fecha a janela</translation>
    </message>
    <message>
        <source>Paper: %1.</source>
        <translation>Papel: %1.</translation>
    </message>
    <message>
        <source>The shortest solution length is more than the longest.</source>
        <translation>O comprimento mínimo da solução é maior que o máximo.</translation>
    </message>
    <message>
        <source>Messages, %1</source>
        <translation>Mensagens, %1</translation>
    </message>
    <message>
        <source>%1 mazes need %1 messages; there are %2.</source>
        <translation>%1 labirintos precisam de %1 mensagens; há %2.</translation>
    </message>
    <message>
        <source>searching...</source>
        <translation>buscando...</translation>
    </message>
    <message>
        <source>No answer pages</source>
        <translation>Sem páginas de soluções</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parada</translation>
    </message>
    <message>
        <source>The search was stopped; change a choice to search again.</source>
        <translation>A busca foi parada; mude uma escolha para buscar de novo.</translation>
    </message>
    <message>
        <source>Load Messages</source>
        <translation>Carregar mensagens</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>Não foi possível ler “%1”: %2</translation>
    </message>
    <message>
        <source>Save Worksheets</source>
        <translation>Salvar folhas de atividades</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1 %2 as &quot;%3&quot;.</source>
        <translation>Salvo: %1 %2 como “%3”.</translation>
    </message>
    <message>
        <source>page</source>
        <translation>página</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>páginas</translation>
    </message>
    <message>
        <source>No %1 maze, grown as far as it goes, has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Nenhum labirinto de %1, aumentado o máximo possível, tem uma dificuldade de %2 ou mais: a mais alta possível é %3.</translation>
    </message>
    <message>
        <source>No %1 maze has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Nenhum labirinto de %1 tem uma dificuldade de %2 ou mais: a mais alta possível é %3.</translation>
    </message>
    <message>
        <source>No %1 maze, grown as far as it goes, with a solution path of at least %4 cells has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Nenhum labirinto de %1, aumentado o máximo possível, com um caminho da solução de pelo menos %4 células tem uma dificuldade de %2 ou mais: a mais alta possível é %3.</translation>
    </message>
    <message>
        <source>No %1 maze with a solution path of at least %4 cells has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Nenhum labirinto de %1 com um caminho da solução de pelo menos %4 células tem uma dificuldade de %2 ou mais: a mais alta possível é %3.</translation>
    </message>
    <message>
        <source>Bleed of 1/&amp;8 in at the top, the bottom and the outer edge</source>
        <translation>Sangria de 1/&amp;8 de polegada em cima, embaixo e na borda externa</translation>
    </message>
    <message>
        <source>Easier mazes first, &amp;judged by difficulty</source>
        <translation>Labirintos mais f&amp;áceis primeiro, julgados pela dificuldade</translation>
    </message>
    <message>
        <source>Show difficulty and 1 to &amp;5 stars in labels</source>
        <translation>Mostrar a dificuldade e de 1 a &amp;5 estrelas nas legendas</translation>
    </message>
    <message>
        <source>Grow mazes as their me&amp;ssages require</source>
        <translation>Aumentar os labirintos conforme as &amp;mensagens requerem</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>of 1&amp;0</source>
        <translation>de 1&amp;0</translation>
    </message>
    <message>
        <source>Re&amp;quired difficulty:</source>
        <translation>Dificuldade re&amp;querida:</translation>
    </message>
    <message>
        <source>Messages, &amp;1 a line:</source>
        <translation>Mensagens, &amp;1 por linha:</translation>
    </message>
    <message>
        <source>The size of the mazes: the window&apos;s own, or the size, shortest solution length and band of difficulties of a difficulty</source>
        <translation>O tamanho dos labirintos: o da janela, ou o tamanho, o comprimento mínimo da solução e a faixa de dificuldades de um nível</translation>
    </message>
    <message>
        <source>Lowest difficulty</source>
        <translation>Dificuldade mínima</translation>
    </message>
    <message>
        <source>Only mazes whose measured difficulty, from 0 for a corridor to 10, is at least this; 0 for no bound</source>
        <translation>Só labirintos cuja dificuldade medida, de 0 para um corredor a 10, seja pelo menos esta; 0 para nenhum limite</translation>
    </message>
    <message>
        <source>Highest difficulty</source>
        <translation>Dificuldade máxima</translation>
    </message>
    <message>
        <source>Only mazes whose measured difficulty, from 0 for a corridor to 10, is at most this; 10 for no bound</source>
        <translation>Só labirintos cuja dificuldade medida, de 0 para um corredor a 10, seja no máximo esta; 10 para nenhum limite</translation>
    </message>
    <message>
        <source>Easier mazes first</source>
        <translation>Labirintos mais fáceis primeiro</translation>
    </message>
    <message>
        <source>Puts the book&apos;s mazes in order of difficulty, the easier first; mazes of one difficulty stay in the order found, each with its message</source>
        <translation>Ordena os labirintos do caderno por dificuldade, os mais fáceis primeiro; os de mesma dificuldade ficam na ordem encontrada, cada um com sua mensagem</translation>
    </message>
    <message>
        <source>Show each maze&apos;s difficulty</source>
        <translation>Mostrar a dificuldade de cada labirinto</translation>
    </message>
    <message>
        <source>Adds each maze&apos;s difficulty and a line of one to five stars to its label</source>
        <translation>Acrescenta à legenda de cada labirinto sua dificuldade e uma linha de uma a cinco estrelas</translation>
    </message>
    <message>
        <source>The lowest required difficulty is more than the highest.</source>
        <translation>A menor dificuldade requerida é maior que a maior.</translation>
    </message>
</context>
<context>
    <name>WorksheetOutput</name>
    <message>
        <source>No printer is installed. Install a printer to print the worksheets.</source>
        <translation>Nenhuma impressora está instalada. Instale uma impressora para imprimir as folhas de atividades.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stops: nothing is written or sent</source>
        <translation>Para: nada é gravado nem enviado</translation>
    </message>
    <message>
        <source>The worksheets could not be made: %1</source>
        <translation>Não foi possível criar as folhas de atividades: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>Não foi possível gravar “%1”: %2</translation>
    </message>
    <message>
        <source>Saving worksheets...</source>
        <translation>Salvando as folhas de atividades...</translation>
    </message>
    <message>
        <source>Printing worksheets...</source>
        <translation>Imprimindo as folhas de atividades...</translation>
    </message>
    <message>
        <source>The worksheets could not be sent to the printer: %1</source>
        <translation>Não foi possível enviar as folhas de atividades para a impressora: %1</translation>
    </message>
    <message>
        <source>Grading the mazes by difficulty...</source>
        <translation>Avaliando a dificuldade dos labirintos...</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CellGrid</name>
    <message>
        <source>out</source>
        <translation>hacia fuera</translation>
    </message>
    <message>
        <source>in</source>
        <translation>hacia dentro</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>en sentido horario</translation>
    </message>
    <message>
        <source>counter-clockwise</source>
        <translation>en sentido antihorario</translation>
    </message>
    <message>
        <source>north</source>
        <translation>norte</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>noreste</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sureste</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>suroeste</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>noroeste</translation>
    </message>
    <message>
        <source>east</source>
        <translation>este</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>choose a smaller scale, or SVG or PDF.</source>
        <translation>elija una escala menor, o SVG o PDF.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is too large for an image (at most %3 a side and %4 pixels): %5</source>
        <translation>Una imagen de %1 x %2 píxeles es demasiado grande para un archivo de imagen (como máximo %3 por lado y %4 píxeles): %5</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 píxeles</translation>
    </message>
    <message>
        <source>: too large for PNG (at most %1 a side and %2 pixels)</source>
        <translation>: demasiado grande para PNG (como máximo %1 por lado y %2 píxeles)</translation>
    </message>
    <message>
        <source>a PDF page is at most %1 pt a side</source>
        <translation>una página PDF mide como máximo %1 pt por lado</translation>
    </message>
    <message>
        <source>, one point each (%1)</source>
        <translation>, un punto cada uno (%1)</translation>
    </message>
    <message>
        <source>: scaled down to a page of %1 x %2 pt, as %3</source>
        <translation>: reducida a una página de %1 x %2 pt, ya que %3</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar la imagen como «%1»: %2</translation>
    </message>
    <message>
        <source>zoom out to copy it, or export it.</source>
        <translation>aleje la vista para copiarla, o expórtela.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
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
        <translation>Cuántos píxeles, o puntos en SVG o PDF, ocupa cada unidad de dibujo</translation>
    </message>
    <message>
        <source>Sc&amp;ale:</source>
        <translation>&amp;Escala:</translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <translation>&amp;Buscar en:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Tipo de archivo:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
</context>
<context>
    <name>FileDialogTexts</name>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>The files and folders of the folder shown; Enter opens a folder</source>
        <translation>Los archivos y carpetas de la carpeta mostrada; Intro abre una carpeta</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Buscar en</translation>
    </message>
    <message>
        <source>The folder whose files are listed</source>
        <translation>La carpeta cuyos archivos se muestran</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>The name of the file to write</source>
        <translation>El nombre del archivo que se escribirá</translation>
    </message>
    <message>
        <source>The name of the file to open</source>
        <translation>El nombre del archivo que se abrirá</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>The kind of file, and which files are listed</source>
        <translation>La clase de archivo, y qué archivos se muestran</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Writes the file</source>
        <translation>Escribe el archivo</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>Abre el archivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes the dialog without choosing a file</source>
        <translation>Cierra el diálogo sin elegir un archivo</translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
</context>
<context>
    <name>LetterLanguage</name>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Inglés</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Alemán</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Francés</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Español</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>I&amp;taliano</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Neerlandés</translation>
    </message>
    <message>
        <source>&amp;Portuguese (Brazil)</source>
        <translation>&amp;Portugués (Brasil)</translation>
    </message>
</context>
<context>
    <name>MaskFromSource</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: no such file</source>
        <translation>no se puede leer %1: el archivo no existe</translation>
    </message>
    <message>
        <source>cannot read %1: not a valid SVG picture</source>
        <translation>no se puede leer %1: no es una imagen SVG válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not one of %2</source>
        <translation>«%1» no es ninguno de estos nombres: %2</translation>
    </message>
    <message>
        <source>the text is blank</source>
        <translation>el texto está vacío</translation>
    </message>
    <message>
        <source>the mask leaves no cell of a %1 x %2 maze</source>
        <translation>la máscara no deja ninguna celda de un laberinto de %1 x %2</translation>
    </message>
</context>
<context>
    <name>MazeChain</name>
    <message>
        <source>%1 cell</source>
        <translation>%1 celda</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 celdas</translation>
    </message>
    <message>
        <source>no maze meets the bounds on the solution path and the difficulty among %1 maze numbers from #%2 (maze %3 of the book)</source>
        <translation>ningún laberinto cumple los límites del camino de la solución y de la dificultad entre %1 números de laberinto desde #%2 (laberinto %3 del cuaderno)</translation>
    </message>
    <message>
        <source>no maze has a solution path of at least %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>ningún laberinto tiene un camino de la solución de al menos %1 entre %2 números de laberinto desde #%3 (laberinto %4 del cuaderno)</translation>
    </message>
    <message>
        <source>no maze has a solution path of at most %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>ningún laberinto tiene un camino de la solución de como máximo %1 entre %2 números de laberinto desde #%3 (laberinto %4 del cuaderno)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of at least %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>ningún laberinto tiene una dificultad de al menos %1 entre %2 números de laberinto desde #%3 (laberinto %4 del cuaderno)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of at most %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>ningún laberinto tiene una dificultad de como máximo %1 entre %2 números de laberinto desde #%3 (laberinto %4 del cuaderno)</translation>
    </message>
    <message>
        <source>no maze has a solution path of %1 to %2 cells among %3 maze numbers from #%4 (maze %5 of the book)</source>
        <translation>ningún laberinto tiene un camino de la solución de %1 a %2 celdas entre %3 números de laberinto desde #%4 (laberinto %5 del cuaderno)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of %1 to %2 among %3 maze numbers from #%4 (maze %5 of the book)</source>
        <translation>ningún laberinto tiene una dificultad de %1 a %2 entre %3 números de laberinto desde #%4 (laberinto %5 del cuaderno)</translation>
    </message>
    <message>
        <source>%1 character</source>
        <translation>%1 carácter</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <source>line %1: the message of %2 is longer than the path of maze %3 (#%4, %5, grown to %6 x %7)</source>
        <translation>línea %1: el mensaje de %2 es más largo que el camino del laberinto %3 (#%4, %5, agrandado a %6 x %7)</translation>
    </message>
    <message>
        <source>line %1: the message of %2 is longer than the path of maze %3 (#%4, %5)</source>
        <translation>línea %1: el mensaje de %2 es más largo que el camino del laberinto %3 (#%4, %5)</translation>
    </message>
</context>
<context>
    <name>MazeSettings</name>
    <message>
        <source>&amp;Columns Across</source>
        <translation>&amp;Columnas</translation>
    </message>
    <message>
        <source>&amp;Rows Down</source>
        <translation>&amp;Filas</translation>
    </message>
    <message>
        <source>&amp;Width of Cells</source>
        <translation>Anc&amp;ho de las celdas</translation>
    </message>
    <message>
        <source>&amp;Height of Cells</source>
        <translation>Alto de &amp;las celdas</translation>
    </message>
    <message>
        <source>&amp;Left Border</source>
        <translation>Margen &amp;izquierdo</translation>
    </message>
    <message>
        <source>&amp;Top Border</source>
        <translation>&amp;Margen superior</translation>
    </message>
    <message>
        <source>&quot;T&amp;ail&quot; of Openings</source>
        <translation>«Cola» de las a&amp;berturas</translation>
    </message>
    <message>
        <source>&amp;Pen Width</source>
        <translation>&amp;Grosor del trazo</translation>
    </message>
    <message>
        <source>Hunt Algorithm</source>
        <translation>Algoritmo de caza (Hunt)</translation>
    </message>
    <message>
        <source>Recursive Backtracking (DFS)</source>
        <translation>Retroceso recursivo (en profundidad)</translation>
    </message>
    <message>
        <source>Prim&apos;s Algorithm (BFS)</source>
        <translation>Algoritmo de Prim (en anchura)</translation>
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
        <translation>Algoritmo de Eller (fila a fila)</translation>
    </message>
    <message>
        <source>Growing Tree (Mix)</source>
        <translation>Árbol creciente (mezcla)</translation>
    </message>
    <message>
        <source>Binary Tree</source>
        <translation>Árbol binario</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Sidewinder (serpenteo)</translation>
    </message>
    <message>
        <source>Recursive Division</source>
        <translation>División recursiva</translation>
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
        <translation>este</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>%1 (the entrance)</source>
        <translation>%1 (la entrada)</translation>
    </message>
    <message>
        <source>%1 (the exit)</source>
        <translation>%1 (la salida)</translation>
    </message>
    <message>
        <source>%1 maze, %2 cells, maze number %3, solution length %4</source>
        <translation>Laberinto (%1), %2 celdas, número de laberinto %3, longitud de la solución %4</translation>
    </message>
    <message>
        <source>Rectangular maze, %1 columns by %2 rows, maze number %3, solution length %4</source>
        <translation>Laberinto rectangular, %1 columnas por %2 filas, número de laberinto %3, longitud de la solución %4</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>%1; no way on</source>
        <translation>%1; sin salida</translation>
    </message>
    <message>
        <source>%1; open: %2</source>
        <translation>%1; abierto: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The centre</source>
        <translation>El centro</translation>
    </message>
    <message>
        <source>Ring %1, cell %2</source>
        <translation>Anillo %1, celda %2</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Celda %1</translation>
    </message>
</context>
<context>
    <name>MazeStatistics</name>
    <message>
        <source>Cells</source>
        <translation>Celdas</translation>
    </message>
    <message>
        <source>Passages</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Solution length</source>
        <translation>Longitud de la solución</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Cobertura</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Callejones sin salida</translation>
    </message>
    <message>
        <source>Dead-end share</source>
        <translation>Proporción de callejones sin salida</translation>
    </message>
    <message>
        <source>Dead-end depths</source>
        <translation>Profundidades de los callejones sin salida</translation>
    </message>
    <message>
        <source>Mean dead-end depth</source>
        <translation>Profundidad media de los callejones sin salida</translation>
    </message>
    <message>
        <source>Decision points</source>
        <translation>Puntos de decisión</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>Ramificaciones</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Giros</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Bucles</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Walk cost</source>
        <translation>Coste del recorrido</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Estrellas</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Closes the message</source>
        <translation>Cierra el mensaje</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Replaces the file</source>
        <translation>Reemplaza el archivo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Keeps the file and goes back to choose another name</source>
        <translation>Conserva el archivo y vuelve para elegir otro nombre</translation>
    </message>
</context>
<context>
    <name>MessageLines</name>
    <message>
        <source>line %1: not UTF-8 text</source>
        <translation>línea %1: no es texto UTF-8</translation>
    </message>
    <message>
        <source>line %1: only characters U+0000 to U+00FF can be drawn</source>
        <translation>línea %1: solo se pueden dibujar los caracteres U+0000 a U+00FF</translation>
    </message>
    <message>
        <source>line %1: at most %2 characters</source>
        <translation>línea %1: como máximo %2 caracteres</translation>
    </message>
    <message>
        <source>line %1: more than %2 messages, and a book has at most %2 mazes</source>
        <translation>línea %1: más de %2 mensajes, y un cuaderno tiene como máximo %2 laberintos</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
</context>
<context>
    <name>PelorinState</name>
    <message>
        <source> - Maze #%1</source>
        <translation> – Laberinto n.º %1</translation>
    </message>
    <message>
        <source> (Message: %1)</source>
        <translation> (Mensaje: %1)</translation>
    </message>
    <message>
        <source> (Solution Length: %1)</source>
        <translation> (Longitud de la solución: %1)</translation>
    </message>
    <message>
        <source> (Zoom: %1x)</source>
        <translation> (Ampliación: %1x)</translation>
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
        <translation>No hay ninguna impresora instalada. Instale una impresora para imprimir el laberinto.</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>la impresora</translation>
    </message>
    <message>
        <source>Printing could not start on %1.</source>
        <translation>No se pudo empezar a imprimir en %1.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>La impresión falló: %1</translation>
    </message>
    <message>
        <source>The page could not be sent to %1.</source>
        <translation>No se pudo enviar la página a %1.</translation>
    </message>
    <message>
        <source>Printer Scale: %1</source>
        <translation>Escala de impresión: %1</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>no printer is chosen</source>
        <translation>no hay ninguna impresora elegida</translation>
    </message>
    <message>
        <source>the print system has no paper of this size</source>
        <translation>el sistema de impresión no tiene papel de este tamaño</translation>
    </message>
</context>
<context>
    <name>ShapeSettings</name>
    <message>
        <source>R&amp;ings</source>
        <translation>An&amp;illos</translation>
    </message>
    <message>
        <source>Rings of cells around the centre cell of a circle</source>
        <translation>Anillos de celdas alrededor de la celda central de un círculo</translation>
    </message>
    <message>
        <source>Cells along a &amp;Side</source>
        <translation>Cel&amp;das por lado</translation>
    </message>
    <message>
        <source>Cells along each side of a hexagon or triangle in its own outline</source>
        <translation>Celdas a lo largo de cada lado de un hexágono o triángulo con su propio contorno</translation>
    </message>
    <message>
        <source>&amp;Loops</source>
        <translation>&amp;Bucles</translation>
    </message>
    <message>
        <source>Percent of the dead ends opened into loops</source>
        <translation>Porcentaje de callejones sin salida abiertos en bucles</translation>
    </message>
    <message>
        <source>Growing Tree Mi&amp;x</source>
        <translation>&amp;Mezcla del árbol creciente</translation>
    </message>
    <message>
        <source>Growing tree: percent of steps from a random cell rather than the newest</source>
        <translation>Árbol creciente: porcentaje de pasos desde una celda al azar en vez de la más nueva</translation>
    </message>
    <message>
        <source>Its &amp;Own Shape</source>
        <translation>&amp;Su propia forma</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectángulo</translation>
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
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Ring with a Hole</source>
        <translation>Anillo con agujero</translation>
    </message>
    <message>
        <source>&amp;Built-in Outline</source>
        <translation>Contorno incl&amp;uido</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>Ima&amp;gen</translation>
    </message>
</context>
<context>
    <name>ShapeTable</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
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
        <translation>Triángulo</translation>
    </message>
</context>
<context>
    <name>SheetPlan</name>
    <message>
        <source>margins of %1 mm are less than the safe margin of %2 in that a book with a bleed keeps: give at least %3 mm</source>
        <translation>unos márgenes de %1 mm son menores que el margen de seguridad de %2 in que respeta un cuaderno con sangrado: indique al menos %3 mm</translation>
    </message>
    <message>
        <source>margins of %1 mm are less than the safe margin of %2 in that a book with a gutter keeps: give at least %3 mm</source>
        <translation>unos márgenes de %1 mm son menores que el margen de seguridad de %2 in que respeta un cuaderno con medianil: indique al menos %3 mm</translation>
    </message>
    <message>
        <source>the gutter table goes up to %1 pages and this book has %2; give the gutter in millimetres</source>
        <translation>la tabla de medianiles llega hasta %1 páginas y este cuaderno tiene %2; indique el medianil en milímetros</translation>
    </message>
    <message>
        <source>large print needs cells of at least %1 mm, and a maze of %2 x %3 cells at %4 a page gets %5 mm; no maze fits: take fewer mazes a page, a larger page or smaller margins</source>
        <translation>la letra grande necesita celdas de al menos %1 mm, y un laberinto de %2 x %3 celdas a %4 por página las tiene de %5 mm; no cabe ningún laberinto: elija menos laberintos por página, una página más grande o márgenes más pequeños</translation>
    </message>
    <message>
        <source>large print needs cells of at least %1 mm, and a maze of %2 x %3 cells at %4 a page gets %5 mm: at most %6 x %7 cells fit</source>
        <translation>la letra grande necesita celdas de al menos %1 mm, y un laberinto de %2 x %3 celdas a %4 por página las tiene de %5 mm: caben como máximo %6 x %7 celdas</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>give the width and the height with a unit (mm, in or pt), as 150x200mm or 6x9in</source>
        <translation>indique el ancho y el alto con una unidad (mm, in o pt), como 150x200mm o 6x9in</translation>
    </message>
    <message>
        <source>give the width and the height as numbers with a unit, as 150x200mm or 6x9in</source>
        <translation>indique el ancho y el alto como números con una unidad, como 150x200mm o 6x9in</translation>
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
        <translation>Genera laberintos para resolver en pantalla o en papel</translation>
    </message>
    <message>
        <source>About Pelorin</source>
        <translation>Acerca de Pelorin</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Pelorin %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Licence: %3&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pelorin %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Licencia: %3&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TDialogPrompts</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Takes the text entered</source>
        <translation>Toma el texto introducido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Cierra el diálogo sin cambiar nada</translation>
    </message>
</context>
<context>
    <name>TMazeView</name>
    <message>
        <source>Maze</source>
        <translation>Laberinto</translation>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Set &amp;Maze #...</source>
        <translation>&amp;Número de laberinto...</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup...</source>
        <translation>Configurar im&amp;presora...</translation>
    </message>
    <message>
        <source>Generate &amp;New Maze</source>
        <translation>&amp;Generar nuevo laberinto</translation>
    </message>
    <message>
        <source>Maze Op&amp;tions...</source>
        <translation>&amp;Opciones del laberinto...</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation>Ale&amp;jar</translation>
    </message>
    <message>
        <source>Recenter</source>
        <translation>Volver al centro</translation>
    </message>
    <message>
        <source>&amp;Traditional Maze</source>
        <translation>&amp;Laberinto clásico</translation>
    </message>
    <message>
        <source>Show &amp;Letters</source>
        <translation>&amp;Mostrar letras</translation>
    </message>
    <message>
        <source>Show &amp;Message</source>
        <translation>Mos&amp;trar mensaje</translation>
    </message>
    <message>
        <source>Show &amp;Solution</source>
        <translation>Mostrar sol&amp;ución</translation>
    </message>
    <message>
        <source>Set M&amp;essage...</source>
        <translation>&amp;Escribir mensaje...</translation>
    </message>
    <message>
        <source>&amp;Highlight Message</source>
        <translation>&amp;Resaltar mensaje</translation>
    </message>
    <message>
        <source>Sol&amp;ve Maze</source>
        <translation>Resolver la&amp;berinto</translation>
    </message>
    <message>
        <source>Solve Maze; once solved, the same maze again</source>
        <translation>Resolver laberinto; una vez resuelto, el mismo laberinto otra vez</translation>
    </message>
    <message>
        <source>&amp;Worksheets...</source>
        <translation>&amp;Hojas de ejercicios...</translation>
    </message>
    <message>
        <source>Exp&amp;ort Picture...</source>
        <translation>E&amp;xportar imagen...</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>&amp;About Pelorin</source>
        <translation>Acerca &amp;de Pelorin</translation>
    </message>
    <message>
        <source>High &amp;Contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>High Contrast: the desktop&apos;s colours, thicker walls and solution line</source>
        <translation>Alto contraste: los colores del escritorio, paredes y línea de solución más gruesas</translation>
    </message>
    <message>
        <source>Maze Sh&amp;ape...</source>
        <translation>&amp;Forma del laberinto...</translation>
    </message>
    <message>
        <source>The maze is out of view: %1 brings it back.</source>
        <translation>El laberinto está fuera de la vista: %1 lo trae de vuelta.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Ar&amp;chivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>The window&apos;s menus: Alt with a menu&apos;s underlined letter opens it</source>
        <translation>Los menús de la ventana: Alt con la letra subrayada de un menú lo abre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New mazes, the view, printing, worksheets, pictures and Exit</source>
        <translation>Laberintos nuevos, la vista, la impresión, las hojas de ejercicios, las imágenes y Salir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The keyboard shortcuts and the program&apos;s version</source>
        <translation>Los atajos de teclado y la versión del programa</translation>
    </message>
    <message>
        <source>Maze commands</source>
        <translation>Órdenes del laberinto</translation>
    </message>
    <message>
        <source>The window&apos;s commands, opened at the pointer or with the Menu key</source>
        <translation>Las órdenes de la ventana, abiertas en el puntero o con la tecla Menú</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>The maze could not be drawn: %1</source>
        <translation>No se pudo dibujar el laberinto: %1</translation>
    </message>
    <message>
        <source>In the maze</source>
        <translation>En el laberinto</translation>
    </message>
    <message>
        <source>In the maze, also while solving</source>
        <translation>En el laberinto, también al resolver</translation>
    </message>
    <message>
        <source>While solving</source>
        <translation>Al resolver</translation>
    </message>
    <message>
        <source>Once solved</source>
        <translation>Una vez resuelto</translation>
    </message>
    <message>
        <source>%1 (in the maze)</source>
        <translation>%1 (en el laberinto)</translation>
    </message>
    <message>
        <source>%1 (while solving)</source>
        <translation>%1 (al resolver)</translation>
    </message>
    <message>
        <source>%1 (once solved)</source>
        <translation>%1 (una vez resuelto)</translation>
    </message>
    <message>
        <source>Move the view a cell</source>
        <translation>Mover la vista una celda</translation>
    </message>
    <message>
        <source>Move the view a page up or down</source>
        <translation>Mover la vista una página arriba o abajo</translation>
    </message>
    <message>
        <source>Move the marker a cell</source>
        <translation>Mover el marcador una celda</translation>
    </message>
    <message>
        <source>Move the marker a cell up, left, down or right</source>
        <translation>Mover el marcador una celda arriba, a la izquierda, abajo o a la derecha</translation>
    </message>
    <message>
        <source>On hexagons, move the marker north-west or north-east (W, A, S, D: north, south-west, south, south-east)</source>
        <translation>En hexágonos, mover el marcador al noroeste o al noreste (W, A, S, D: norte, suroeste, sur, sureste)</translation>
    </message>
    <message>
        <source>Run to the next junction or dead end</source>
        <translation>Correr hasta el siguiente cruce o callejón sin salida</translation>
    </message>
    <message>
        <source>Run up, left, down or right</source>
        <translation>Correr arriba, a la izquierda, abajo o a la derecha</translation>
    </message>
    <message>
        <source>Step back along the trail</source>
        <translation>Retroceder un paso por el rastro</translation>
    </message>
    <message>
        <source>Go back to the last junction</source>
        <translation>Volver al último cruce</translation>
    </message>
    <message>
        <source>Hint: the next cell on the way out blinks</source>
        <translation>Pista: parpadea la siguiente celda hacia la salida</translation>
    </message>
    <message>
        <source>Stop solving</source>
        <translation>Dejar de resolver</translation>
    </message>
    <message>
        <source>Solve the same maze again</source>
        <translation>Resolver otra vez el mismo laberinto</translation>
    </message>
    <message>
        <source>Drag with the left button</source>
        <translation>Arrastrar con el botón izquierdo</translation>
    </message>
    <message>
        <source>Move the picture</source>
        <translation>Mover la imagen</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Move the view up or down</source>
        <translation>Mover la vista arriba o abajo</translation>
    </message>
    <message>
        <source>Shift+Wheel</source>
        <translation>Mayús+Rueda</translation>
    </message>
    <message>
        <source>Move the view across</source>
        <translation>Mover la vista de lado</translation>
    </message>
    <message>
        <source>Ctrl+Wheel</source>
        <translation>Ctrl+Rueda</translation>
    </message>
    <message>
        <source>Zoom in or out about the pointer</source>
        <translation>Acercar o alejar en torno al puntero</translation>
    </message>
    <message>
        <source>Right button, Menu key</source>
        <translation>Botón derecho, tecla Menú</translation>
    </message>
    <message>
        <source>Open the popup menu</source>
        <translation>Abrir el menú contextual</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+letra subrayada</translation>
    </message>
    <message>
        <source>Open that menu; then the item&apos;s letter runs it</source>
        <translation>Abrir ese menú; luego la letra de una orden la ejecuta</translation>
    </message>
    <message>
        <source>Click a cell in the marker&apos;s row or column</source>
        <translation>Pulsar una celda de la fila o la columna del marcador</translation>
    </message>
    <message>
        <source>Move the marker there</source>
        <translation>Mover allí el marcador</translation>
    </message>
    <message>
        <source>Click a neighbouring cell (shapes other than the rectangle)</source>
        <translation>Pulsar una celda vecina (formas distintas del rectángulo)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>The mouse and the menus</source>
        <translation>El ratón y los menús</translation>
    </message>
    <message>
        <source>Maze number</source>
        <translation>Número de laberinto</translation>
    </message>
    <message>
        <source>A whole number, in decimal or with a hexadecimal prefix, or rand for a new maze</source>
        <translation>Un número entero, en decimal o con un prefijo hexadecimal, o rand para un laberinto nuevo</translation>
    </message>
    <message>
        <source>Select Maze</source>
        <translation>Elegir laberinto</translation>
    </message>
    <message>
        <source>Enter New Maze Number</source>
        <translation>Introduzca un número de laberinto nuevo</translation>
    </message>
    <message>
        <source>Error! Invalid integer entered!  Please try again.</source>
        <translation>¡Error! ¡El número entero no es válido!  Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1

%2 or Enter solves this maze again, %3 makes a new one, Escape stops solving.</source>
        <translation>%1

%2 o Intro resuelve otra vez este laberinto, %3 crea uno nuevo, Escape deja de resolver.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>The text laid along the solution path among the letters</source>
        <translation>El texto colocado a lo largo del camino de la solución entre las letras</translation>
    </message>
    <message>
        <source>Enter Solution Message</source>
        <translation>Introduzca el mensaje de la solución</translation>
    </message>
    <message>
        <source>Maze Stat&amp;istics...</source>
        <translation>Estad&amp;ísticas del laberinto...</translation>
    </message>
    <message>
        <source>Letter Lan&amp;guage</source>
        <translation>I&amp;dioma de las letras</translation>
    </message>
    <message>
        <source>What the maze shows, solving it, its settings, its statistics and high contrast</source>
        <translation>Lo que muestra el laberinto, su resolución, sus ajustes, sus estadísticas y el alto contraste</translation>
    </message>
    <message>
        <source>Letter language</source>
        <translation>Idioma de las letras</translation>
    </message>
    <message>
        <source>Whose letter frequencies the random letters follow; the maze and its next number stay</source>
        <translation>El idioma cuyas frecuencias siguen las letras al azar; el laberinto y su número siguiente no cambian</translation>
    </message>
</context>
<context>
    <name>TPelorinOpts</name>
    <message>
        <source>Ma&amp;ze Generation Algorithm</source>
        <translation>Algoritmo &amp;de generación</translation>
    </message>
    <message>
        <source>&amp;Auto-Correct Settings</source>
        <translation>Corregir a&amp;justes automáticamente</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Canc&amp;elar</translation>
    </message>
    <message>
        <source>Columns across</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>How many cells the maze has from left to right</source>
        <translation>Cuántas celdas tiene el laberinto de izquierda a derecha</translation>
    </message>
    <message>
        <source>Rows down</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>How many cells the maze has from top to bottom</source>
        <translation>Cuántas celdas tiene el laberinto de arriba abajo</translation>
    </message>
    <message>
        <source>Width of cells</source>
        <translation>Ancho de las celdas</translation>
    </message>
    <message>
        <source>The width of one cell, in drawing units</source>
        <translation>El ancho de una celda, en unidades de dibujo</translation>
    </message>
    <message>
        <source>Height of cells</source>
        <translation>Alto de las celdas</translation>
    </message>
    <message>
        <source>The height of one cell, in drawing units</source>
        <translation>El alto de una celda, en unidades de dibujo</translation>
    </message>
    <message>
        <source>Left border</source>
        <translation>Margen izquierdo</translation>
    </message>
    <message>
        <source>The space left of the maze, in drawing units</source>
        <translation>El espacio a la izquierda del laberinto, en unidades de dibujo</translation>
    </message>
    <message>
        <source>Top border</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>The space above the maze, in drawing units</source>
        <translation>El espacio sobre el laberinto, en unidades de dibujo</translation>
    </message>
    <message>
        <source>Tail of openings</source>
        <translation>Cola de las aberturas</translation>
    </message>
    <message>
        <source>In the box style, how far the short lines at each opening reach across the border, in drawing units</source>
        <translation>En el estilo de cajas, hasta dónde llegan en el margen las líneas cortas de cada abertura, en unidades de dibujo</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Grosor del trazo</translation>
    </message>
    <message>
        <source>How thick the walls are drawn, in drawing units</source>
        <translation>Qué grosor tienen las paredes dibujadas, en unidades de dibujo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Takes these settings and draws the maze with them</source>
        <translation>Toma estos ajustes y dibuja el laberinto con ellos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Cierra el diálogo sin cambiar nada</translation>
    </message>
    <message>
        <source>Maze generation algorithm</source>
        <translation>Algoritmo de generación del laberinto</translation>
    </message>
    <message>
        <source>How the maze is grown; each algorithm gives other mazes</source>
        <translation>Cómo se construye el laberinto; cada algoritmo da otros laberintos</translation>
    </message>
    <message>
        <source>Auto-correct settings</source>
        <translation>Corregir ajustes automáticamente</translation>
    </message>
    <message>
        <source>On OK, lowers the pen width and the tail where they are too wide for the cells</source>
        <translation>Al aceptar, reduce el grosor del trazo y la cola donde son demasiado anchos para las celdas</translation>
    </message>
</context>
<context>
    <name>TSaveFileDialog</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» es una carpeta.</translation>
    </message>
</context>
<context>
    <name>TShapeDialog</name>
    <message>
        <source>Maze Shape</source>
        <translation>Forma del laberinto</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Forma:</translation>
    </message>
    <message>
        <source>&amp;Mask Source</source>
        <translation>&amp;Origen de la máscara</translation>
    </message>
    <message>
        <source>Outli&amp;ne:</source>
        <translation>Co&amp;ntorno:</translation>
    </message>
    <message>
        <source>Wor&amp;d or text:</source>
        <translation>&amp;Palabra o texto:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Arc&amp;hivo:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Mask Picture</source>
        <translation>Imagen de la máscara</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg);;All files (*)</source>
        <translation>Imágenes (*.png *.svg);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>The outline of the maze and the form of its cells</source>
        <translation>El contorno del laberinto y la forma de sus celdas</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Whether a hexagon or triangle maze keeps its own shape or fills a rectangle</source>
        <translation>Si un laberinto hexagonal o triangular conserva su propia forma o llena un rectángulo</translation>
    </message>
    <message>
        <source>Mask source</source>
        <translation>Origen de la máscara</translation>
    </message>
    <message>
        <source>Where the cells a mask keeps come from</source>
        <translation>De dónde vienen las celdas que conserva una máscara</translation>
    </message>
    <message>
        <source>Built-in outline</source>
        <translation>Contorno incluido</translation>
    </message>
    <message>
        <source>The outline the mask keeps the cells of</source>
        <translation>El contorno cuyas celdas conserva la máscara</translation>
    </message>
    <message>
        <source>Mask text</source>
        <translation>Texto de la máscara</translation>
    </message>
    <message>
        <source>A word or short text whose letters the mask keeps</source>
        <translation>Una palabra o un texto corto cuyas letras conserva la máscara</translation>
    </message>
    <message>
        <source>Mask picture file</source>
        <translation>Archivo de imagen de la máscara</translation>
    </message>
    <message>
        <source>A PNG or SVG picture whose dark parts the mask keeps</source>
        <translation>Una imagen PNG o SVG cuyas partes oscuras conserva la máscara</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Choose the mask&apos;s picture file</source>
        <translation>Elegir el archivo de imagen de la máscara</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>A maze of the settings chosen</source>
        <translation>Un laberinto con los ajustes elegidos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Takes the shape and draws the maze</source>
        <translation>Toma la forma y dibuja el laberinto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Cierra el diálogo sin cambiar nada</translation>
    </message>
    <message>
        <source>An outline of the maze</source>
        <translation>Un contorno del laberinto</translation>
    </message>
    <message>
        <source>Where the mask comes from</source>
        <translation>De dónde viene la máscara</translation>
    </message>
</context>
<context>
    <name>TShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Every key and mouse action of the window, grouped by where it acts: keys, then what they do</source>
        <translation>Cada tecla y acción del ratón de la ventana, agrupadas según dónde actúan: las teclas y luego lo que hacen</translation>
    </message>
</context>
<context>
    <name>TSolveMode</name>
    <message>
        <source>, 1 hint</source>
        <translation>, 1 pista</translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation>, %1 pistas</translation>
    </message>
    <message>
        <source>Solved in %1 moves (%2)%3.</source>
        <translation>Resuelto en %1 movimientos (%2)%3.</translation>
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
        <translation>Movimientos: %1</translation>
    </message>
    <message>
        <source>Letters: </source>
        <translation>Letras: </translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Mensaje: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Maze Statistics</source>
        <translation>Estadísticas del laberinto</translation>
    </message>
    <message>
        <source>No maze has been drawn yet.</source>
        <translation>Todavía no se ha dibujado ningún laberinto.</translation>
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
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Callejones sin salida</translation>
    </message>
    <message>
        <source>&amp;Figures:</source>
        <translation>&amp;Datos:</translation>
    </message>
    <message>
        <source>&amp;Dead ends by depth:</source>
        <translation>Callejones sin salida por &amp;profundidad:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Each measure of the maze shown: its cells, solution path, dead ends, decision points, turns, the expected steps of a random walker and the difficulty</source>
        <translation>Cada medida del laberinto mostrado: sus celdas, el camino de la solución, los callejones sin salida, los puntos de decisión, los giros, los pasos esperados de un caminante al azar y la dificultad</translation>
    </message>
    <message>
        <source>Dead ends by depth</source>
        <translation>Callejones sin salida por profundidad</translation>
    </message>
    <message>
        <source>How many dead ends lead how many cells away from the solution path or a fork: depth, count, and a bar</source>
        <translation>Cuántos callejones sin salida se alejan cuántas celdas del camino de la solución o de un cruce: profundidad, número y una barra</translation>
    </message>
    <message>
        <source>Maze #%1 could not be measured: %2</source>
        <translation>No se pudo medir el laberinto n.º %1: %2</translation>
    </message>
    <message>
        <source>Maze #%1</source>
        <translation>Laberinto n.º %1</translation>
    </message>
    <message>
        <source>Difficulty %1 of %2   %3</source>
        <translation>Dificultad %1 de %2   %3</translation>
    </message>
    <message>
        <source>%1% of the dead ends</source>
        <translation>%1&#xa0;% de los callejones sin salida</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>No %1 maze has a solution path of %2 cells or more: the longest possible is %3.</source>
        <translation>Ningún laberinto de %1 tiene un camino de solución de %2 celdas o más: el más largo posible tiene %3.</translation>
    </message>
    <message>
        <source>No %1 maze has a solution path of %2 cells or fewer: the shortest possible is %3.</source>
        <translation>Ningún laberinto de %1 tiene un camino de solución de %2 celdas o menos: el más corto posible tiene %3.</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Hojas de ejercicios</translation>
    </message>
    <message>
        <source>or a size: 6x9in</source>
        <translation>o un tamaño: 6x9in</translation>
    </message>
    <message>
        <source>A paper of the list, or any size with a unit: 150x200mm, 6x9in or 432x648pt</source>
        <translation>Un papel de la lista, o cualquier tamaño con unidad: 150x200mm, 6x9in o 432x648pt</translation>
    </message>
    <message>
        <source>Lan&amp;dscape</source>
        <translation>Hori&amp;zontal</translation>
    </message>
    <message>
        <source>N&amp;ame and date line</source>
        <translation>Línea de nombre &amp;y fecha</translation>
    </message>
    <message>
        <source>The first page&apos;s number; odd numbers are right-hand pages</source>
        <translation>El número de la primera página; los impares son páginas de la derecha</translation>
    </message>
    <message>
        <source>E&amp;xtra blank page for an even count</source>
        <translation>Página en blanco e&amp;xtra para un número par</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no answer pages</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>As many a page as stay clear (cells of %1 mm)</source>
        <translation>Tantas por página como sigan legibles (celdas de %1 mm)</translation>
    </message>
    <message>
        <source>%1 a page</source>
        <translation>%1 por página</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no gutter</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>From the page count</source>
        <translation>Según el número de páginas</translation>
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
        <translation>Normal, con marcas de inicio y meta</translation>
    </message>
    <message>
        <source>Large print, with start and finish marks</source>
        <translation>Letra grande, con marcas de inicio y meta</translation>
    </message>
    <message>
        <source>The window&apos;s maze (%1)</source>
        <translation>El laberinto de la ventana (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>One message per line, laid along each maze&apos;s path</source>
        <translation>Un mensaje por línea, colocado a lo largo del camino de cada laberinto</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Cargar...</translation>
    </message>
    <message>
        <source>&amp;Mazes:</source>
        <translation>&amp;Laberintos:</translation>
    </message>
    <message>
        <source>Di&amp;fficulty:</source>
        <translation>Ni&amp;vel de dificultad:</translation>
    </message>
    <message>
        <source>&amp;up to</source>
        <translation>&amp;hasta</translation>
    </message>
    <message>
        <source>Solution lengt&amp;h:</source>
        <translation>Longitud de la &amp;solución:</translation>
    </message>
    <message>
        <source>Per &amp;page:</source>
        <translation>Por pá&amp;gina:</translation>
    </message>
    <message>
        <source>Pap&amp;er:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>Ma&amp;rgins:</source>
        <translation>&amp;Márgenes:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>Inst&amp;rucciones:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Idi&amp;oma:</translation>
    </message>
    <message>
        <source>Page num&amp;bers from:</source>
        <translation>&amp;Números de página desde:</translation>
    </message>
    <message>
        <source>Ans&amp;wer pages:</source>
        <translation>Páginas &amp;de soluciones:</translation>
    </message>
    <message>
        <source>Answer ke&amp;y title:</source>
        <translation>Tít&amp;ulo de las soluciones:</translation>
    </message>
    <message>
        <source>&amp;Gutter:</source>
        <translation>M&amp;edianil:</translation>
    </message>
    <message>
        <source>Print si&amp;ze:</source>
        <translation>Tama&amp;ño de letra:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>First answer page</source>
        <translation>Primera página de soluciones</translation>
    </message>
    <message>
        <source>Stop loo&amp;king</source>
        <translation>Dejar de &amp;buscar</translation>
    </message>
    <message>
        <source>Sa&amp;ve PDF...</source>
        <translation>Guardar PD&amp;F...</translation>
    </message>
    <message>
        <source>Pri&amp;nt...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Cerr&amp;ar</translation>
    </message>
    <message>
        <source>Number of mazes</source>
        <translation>Número de laberintos</translation>
    </message>
    <message>
        <source>How many mazes the book holds</source>
        <translation>Cuántos laberintos contiene el cuaderno</translation>
    </message>
    <message>
        <source>Mazes per page</source>
        <translation>Laberintos por página</translation>
    </message>
    <message>
        <source>How many mazes each puzzle page holds</source>
        <translation>Cuántos laberintos contiene cada página de pasatiempos</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>The size of the book&apos;s pages</source>
        <translation>El tamaño de las páginas del cuaderno</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Turns the pages on their side</source>
        <translation>Pone las páginas en horizontal</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>The blank border around each page, in millimetres</source>
        <translation>El borde en blanco alrededor de cada página, en milímetros</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Printed at the top of each puzzle page</source>
        <translation>Impreso arriba en cada página de pasatiempos</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>Impresas bajo el título</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Línea de nombre y fecha</translation>
    </message>
    <message>
        <source>Adds a line for a name and the date to each puzzle page</source>
        <translation>Añade a cada página de pasatiempos una línea para un nombre y la fecha</translation>
    </message>
    <message>
        <source>Language of the book</source>
        <translation>Idioma del cuaderno</translation>
    </message>
    <message>
        <source>The language of the words printed on the pages: the answer pages&apos; title, the name and date line, the labels and the start and finish marks</source>
        <translation>El idioma de las palabras impresas en las páginas: el título de las páginas de soluciones, la línea de nombre y fecha, las etiquetas y las marcas de inicio y meta</translation>
    </message>
    <message>
        <source>Page numbers from</source>
        <translation>Números de página desde</translation>
    </message>
    <message>
        <source>The number of the book&apos;s first page, at the outer bottom corner; none for no page numbers</source>
        <translation>El número de la primera página del cuaderno, en la esquina inferior exterior; ninguna para no numerar</translation>
    </message>
    <message>
        <source>Extra blank page for an even count</source>
        <translation>Página en blanco extra para un número par</translation>
    </message>
    <message>
        <source>Adds a blank page at the end when the book would have an odd number of pages</source>
        <translation>Añade una página en blanco al final cuando el cuaderno tendría un número impar de páginas</translation>
    </message>
    <message>
        <source>Answer pages</source>
        <translation>Páginas de soluciones</translation>
    </message>
    <message>
        <source>Whether the book ends with pages of every maze solved, and how many answers each page holds</source>
        <translation>Si el cuaderno termina con páginas de cada laberinto resuelto, y cuántas soluciones contiene cada página</translation>
    </message>
    <message>
        <source>Answer key title</source>
        <translation>Título de las soluciones</translation>
    </message>
    <message>
        <source>Printed at the top of each answer page</source>
        <translation>Impreso arriba en cada página de soluciones</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Sangrado</translation>
    </message>
    <message>
        <source>Adds an eighth of an inch at the top, the bottom and the outer edge of each page</source>
        <translation>Añade un octavo de pulgada arriba, abajo y en el borde exterior de cada página</translation>
    </message>
    <message>
        <source>Gutter</source>
        <translation>Medianil</translation>
    </message>
    <message>
        <source>The inner margin for binding: none, from the page count, or in millimetres</source>
        <translation>El margen interior para la encuadernación: ninguno, según el número de páginas o en milímetros</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>Ordinary mazes, mazes with start and finish marks, or large print for young and older solvers</source>
        <translation>Laberintos normales, laberintos con marcas de inicio y meta, o letra grande para jugadores pequeños y mayores</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Shortest solution length</source>
        <translation>Longitud mínima de la solución</translation>
    </message>
    <message>
        <source>Only mazes whose solution path has at least this many cells; none for no bound</source>
        <translation>Solo laberintos cuyo camino de solución tiene al menos tantas celdas; ninguna para no poner límite</translation>
    </message>
    <message>
        <source>Longest solution length</source>
        <translation>Longitud máxima de la solución</translation>
    </message>
    <message>
        <source>Only mazes whose solution path has at most this many cells; none for no bound</source>
        <translation>Solo laberintos cuyo camino de solución tiene como mucho tantas celdas; ninguna para no poner límite</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>One message per line, each laid along the solution path of its own maze</source>
        <translation>Un mensaje por línea, cada uno a lo largo del camino de solución de su laberinto</translation>
    </message>
    <message>
        <source>Load messages</source>
        <translation>Cargar mensajes</translation>
    </message>
    <message>
        <source>Reads the messages from a text file, one per line</source>
        <translation>Lee los mensajes de un archivo de texto, uno por línea</translation>
    </message>
    <message>
        <source>Grow mazes to fit their messages</source>
        <translation>Agrandar los laberintos para sus mensajes</translation>
    </message>
    <message>
        <source>Makes a maze larger when its message is longer than its solution path</source>
        <translation>Agranda un laberinto cuando su mensaje es más largo que su camino de solución</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>Dejar de buscar</translation>
    </message>
    <message>
        <source>Stops the search for mazes within the bounds</source>
        <translation>Detiene la búsqueda de laberintos dentro de los límites</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Saves the book as a PDF file</source>
        <translation>Guarda el cuaderno como archivo PDF</translation>
    </message>
    <message>
        <source>Prints the book</source>
        <translation>Imprime el cuaderno</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the dialog</source>
        <translation>Cierra el diálogo</translation>
    </message>
    <message>
        <source>Paper: %1.</source>
        <translation>Papel: %1.</translation>
    </message>
    <message>
        <source>The shortest solution length is more than the longest.</source>
        <translation>La longitud mínima de la solución supera la máxima.</translation>
    </message>
    <message>
        <source>Messages, %1</source>
        <translation>Mensajes, %1</translation>
    </message>
    <message>
        <source>%1 mazes need %1 messages; there are %2.</source>
        <translation>%1 laberintos necesitan %1 mensajes; hay %2.</translation>
    </message>
    <message>
        <source>searching...</source>
        <translation>buscando...</translation>
    </message>
    <message>
        <source>No answer pages</source>
        <translation>Sin páginas de soluciones</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>The search was stopped; change a choice to search again.</source>
        <translation>La búsqueda se detuvo; cambie una opción para buscar de nuevo.</translation>
    </message>
    <message>
        <source>Load Messages</source>
        <translation>Cargar mensajes</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>No se pudo leer «%1»: %2</translation>
    </message>
    <message>
        <source>Save Worksheets</source>
        <translation>Guardar hojas de ejercicios</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1 %2 as &quot;%3&quot;.</source>
        <translation>Guardado: %1 %2 como «%3».</translation>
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
        <translation>Ningún laberinto de %1, agrandado todo lo posible, tiene una dificultad de %2 o más: la más alta posible es %3.</translation>
    </message>
    <message>
        <source>No %1 maze has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Ningún laberinto de %1 tiene una dificultad de %2 o más: la más alta posible es %3.</translation>
    </message>
    <message>
        <source>No %1 maze, grown as far as it goes, with a solution path of at least %4 cells has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Ningún laberinto de %1, agrandado todo lo posible, con un camino de solución de al menos %4 celdas tiene una dificultad de %2 o más: la más alta posible es %3.</translation>
    </message>
    <message>
        <source>No %1 maze with a solution path of at least %4 cells has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Ningún laberinto de %1 con un camino de solución de al menos %4 celdas tiene una dificultad de %2 o más: la más alta posible es %3.</translation>
    </message>
    <message>
        <source>Bleed of 1/&amp;8 in at the top, the bottom and the outer edge</source>
        <translation>Sangrado de 1/&amp;8 de pulgada arriba, abajo y en el borde exterior</translation>
    </message>
    <message>
        <source>Easier mazes first, &amp;judged by difficulty</source>
        <translation>Laberintos más fáciles primero, &amp;juzgados por su dificultad</translation>
    </message>
    <message>
        <source>Show difficulty and 1 to &amp;5 stars in labels</source>
        <translation>Mostrar la dificultad y de 1 a &amp;5 estrellas en las etiquetas</translation>
    </message>
    <message>
        <source>Grow mazes as their me&amp;ssages require</source>
        <translation>Agrandar los laberintos seg&amp;ún requieran sus mensajes</translation>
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
        <translation>Dificultad re&amp;querida:</translation>
    </message>
    <message>
        <source>Messages, &amp;1 a line:</source>
        <translation>Mensajes, &amp;1 por línea:</translation>
    </message>
    <message>
        <source>The size of the mazes: the window&apos;s own, or the size, shortest solution length and band of difficulties of a difficulty</source>
        <translation>El tamaño de los laberintos: el de la ventana, o el tamaño, la longitud mínima de la solución y el intervalo de dificultades de un nivel</translation>
    </message>
    <message>
        <source>Lowest difficulty</source>
        <translation>Dificultad mínima</translation>
    </message>
    <message>
        <source>Only mazes whose measured difficulty, from 0 for a corridor to 10, is at least this; 0 for no bound</source>
        <translation>Solo laberintos cuya dificultad medida, de 0 para un pasillo a 10, sea al menos esta; 0 para ningún límite</translation>
    </message>
    <message>
        <source>Highest difficulty</source>
        <translation>Dificultad máxima</translation>
    </message>
    <message>
        <source>Only mazes whose measured difficulty, from 0 for a corridor to 10, is at most this; 10 for no bound</source>
        <translation>Solo laberintos cuya dificultad medida, de 0 para un pasillo a 10, sea como mucho esta; 10 para ningún límite</translation>
    </message>
    <message>
        <source>Easier mazes first</source>
        <translation>Laberintos más fáciles primero</translation>
    </message>
    <message>
        <source>Puts the book&apos;s mazes in order of difficulty, the easier first; mazes of one difficulty stay in the order found, each with its message</source>
        <translation>Ordena los laberintos del cuaderno por dificultad, los más fáciles primero; los de igual dificultad quedan en el orden en que se encontraron, cada uno con su mensaje</translation>
    </message>
    <message>
        <source>Show each maze&apos;s difficulty</source>
        <translation>Mostrar la dificultad de cada laberinto</translation>
    </message>
    <message>
        <source>Adds each maze&apos;s difficulty and a line of one to five stars to its label</source>
        <translation>Añade a la etiqueta de cada laberinto su dificultad y una línea de una a cinco estrellas</translation>
    </message>
    <message>
        <source>The lowest required difficulty is more than the highest.</source>
        <translation>La dificultad requerida más baja es mayor que la más alta.</translation>
    </message>
</context>
<context>
    <name>WorksheetOutput</name>
    <message>
        <source>No printer is installed. Install a printer to print the worksheets.</source>
        <translation>No hay ninguna impresora instalada. Instale una impresora para imprimir las hojas de ejercicios.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stops: nothing is written or sent</source>
        <translation>Detiene: no se escribe ni se envía nada</translation>
    </message>
    <message>
        <source>The worksheets could not be made: %1</source>
        <translation>No se pudieron crear las hojas de ejercicios: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Saving worksheets...</source>
        <translation>Guardando las hojas de ejercicios...</translation>
    </message>
    <message>
        <source>Printing worksheets...</source>
        <translation>Imprimiendo las hojas de ejercicios...</translation>
    </message>
    <message>
        <source>The worksheets could not be sent to the printer: %1</source>
        <translation>No se pudieron enviar las hojas de ejercicios a la impresora: %1</translation>
    </message>
    <message>
        <source>Grading the mazes by difficulty...</source>
        <translation>Calificando los laberintos por dificultad...</translation>
    </message>
</context>
</TS>

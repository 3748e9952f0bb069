<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CellGrid</name>
    <message>
        <source>out</source>
        <translation>verso l’esterno</translation>
    </message>
    <message>
        <source>in</source>
        <translation>verso l’interno</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>in senso orario</translation>
    </message>
    <message>
        <source>counter-clockwise</source>
        <translation>in senso antiorario</translation>
    </message>
    <message>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>nord-est</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sud-est</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sud</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>sud-ovest</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>nord-ovest</translation>
    </message>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ovest</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>up</source>
        <translation>su</translation>
    </message>
    <message>
        <source>down</source>
        <translation>giù</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>choose a smaller scale, or SVG or PDF.</source>
        <translation>scegli una scala più piccola, oppure SVG o PDF.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is too large for an image (at most %3 a side and %4 pixels): %5</source>
        <translation>Un’immagine di %1 x %2 pixel è troppo grande per un file immagine (al massimo %3 per lato e %4 pixel): %5</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixel</translation>
    </message>
    <message>
        <source>: too large for PNG (at most %1 a side and %2 pixels)</source>
        <translation>: troppo grande per PNG (al massimo %1 per lato e %2 pixel)</translation>
    </message>
    <message>
        <source>a PDF page is at most %1 pt a side</source>
        <translation>una pagina PDF misura al massimo %1 pt per lato</translation>
    </message>
    <message>
        <source>, one point each (%1)</source>
        <translation>, un punto ciascuno (%1)</translation>
    </message>
    <message>
        <source>: scaled down to a page of %1 x %2 pt, as %3</source>
        <translation>: ridotta a una pagina di %1 x %2 pt, poiché %3</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare l’immagine come «%1»: %2</translation>
    </message>
    <message>
        <source>zoom out to copy it, or export it.</source>
        <translation>riduci lo zoom per copiarla, oppure esportala.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>How many pixels, or points in an SVG or PDF, each drawing unit takes</source>
        <translation>Quanti pixel, o punti in un SVG o PDF, occupa ogni unità di disegno</translation>
    </message>
    <message>
        <source>Sc&amp;ale:</source>
        <translation>Sca&amp;la:</translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <translation>&amp;Cerca in:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Tipo di file:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Esporta immagine</translation>
    </message>
</context>
<context>
    <name>FileDialogTexts</name>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>The files and folders of the folder shown; Enter opens a folder</source>
        <translation>I file e le cartelle della cartella mostrata; Invio apre una cartella</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Cerca in</translation>
    </message>
    <message>
        <source>The folder whose files are listed</source>
        <translation>La cartella di cui sono elencati i file</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>The name of the file to write</source>
        <translation>Il nome del file da scrivere</translation>
    </message>
    <message>
        <source>The name of the file to open</source>
        <translation>Il nome del file da aprire</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>The kind of file, and which files are listed</source>
        <translation>Il genere di file, e quali file sono elencati</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Writes the file</source>
        <translation>Scrive il file</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>Apre il file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Closes the dialog without choosing a file</source>
        <translation>Chiude la finestra senza scegliere un file</translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Chiude questa finestra</translation>
    </message>
</context>
<context>
    <name>LetterLanguage</name>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Inglese</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Tedesco</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Francese</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Spagnolo</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>It&amp;aliano</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Olandese</translation>
    </message>
    <message>
        <source>&amp;Portuguese (Brazil)</source>
        <translation>&amp;Portoghese (Brasile)</translation>
    </message>
</context>
<context>
    <name>MaskFromSource</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: no such file</source>
        <translation>impossibile leggere %1: il file non esiste</translation>
    </message>
    <message>
        <source>cannot read %1: not a valid SVG picture</source>
        <translation>impossibile leggere %1: non è un’immagine SVG valida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not one of %2</source>
        <translation>«%1» non è nessuno di questi nomi: %2</translation>
    </message>
    <message>
        <source>the text is blank</source>
        <translation>il testo è vuoto</translation>
    </message>
    <message>
        <source>the mask leaves no cell of a %1 x %2 maze</source>
        <translation>la maschera non lascia alcuna cella di un labirinto di %1 x %2</translation>
    </message>
</context>
<context>
    <name>MazeChain</name>
    <message>
        <source>%1 cell</source>
        <translation>%1 cella</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 celle</translation>
    </message>
    <message>
        <source>no maze meets the bounds on the solution path and the difficulty among %1 maze numbers from #%2 (maze %3 of the book)</source>
        <translation>nessun labirinto rispetta i limiti del percorso della soluzione e della difficoltà tra %1 numeri del labirinto da #%2 (labirinto %3 del libretto)</translation>
    </message>
    <message>
        <source>no maze has a solution path of at least %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>nessun labirinto ha un percorso della soluzione di almeno %1 tra %2 numeri del labirinto da #%3 (labirinto %4 del libretto)</translation>
    </message>
    <message>
        <source>no maze has a solution path of at most %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>nessun labirinto ha un percorso della soluzione di al massimo %1 tra %2 numeri del labirinto da #%3 (labirinto %4 del libretto)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of at least %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>nessun labirinto ha una difficoltà di almeno %1 tra %2 numeri del labirinto da #%3 (labirinto %4 del libretto)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of at most %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>nessun labirinto ha una difficoltà di al massimo %1 tra %2 numeri del labirinto da #%3 (labirinto %4 del libretto)</translation>
    </message>
    <message>
        <source>no maze has a solution path of %1 to %2 cells among %3 maze numbers from #%4 (maze %5 of the book)</source>
        <translation>nessun labirinto ha un percorso della soluzione da %1 a %2 celle tra %3 numeri del labirinto da #%4 (labirinto %5 del libretto)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of %1 to %2 among %3 maze numbers from #%4 (maze %5 of the book)</source>
        <translation>nessun labirinto ha una difficoltà da %1 a %2 tra %3 numeri del labirinto da #%4 (labirinto %5 del libretto)</translation>
    </message>
    <message>
        <source>%1 character</source>
        <translation>%1 carattere</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caratteri</translation>
    </message>
    <message>
        <source>line %1: the message of %2 is longer than the path of maze %3 (#%4, %5, grown to %6 x %7)</source>
        <translation>riga %1: il messaggio di %2 è più lungo del percorso del labirinto %3 (#%4, %5, ingrandito a %6 x %7)</translation>
    </message>
    <message>
        <source>line %1: the message of %2 is longer than the path of maze %3 (#%4, %5)</source>
        <translation>riga %1: il messaggio di %2 è più lungo del percorso del labirinto %3 (#%4, %5)</translation>
    </message>
</context>
<context>
    <name>MazeSettings</name>
    <message>
        <source>&amp;Columns Across</source>
        <translation>&amp;Colonne</translation>
    </message>
    <message>
        <source>&amp;Rows Down</source>
        <translation>&amp;Righe</translation>
    </message>
    <message>
        <source>&amp;Width of Cells</source>
        <translation>&amp;Larghezza delle celle</translation>
    </message>
    <message>
        <source>&amp;Height of Cells</source>
        <translation>&amp;Altezza delle celle</translation>
    </message>
    <message>
        <source>&amp;Left Border</source>
        <translation>&amp;Margine sinistro</translation>
    </message>
    <message>
        <source>&amp;Top Border</source>
        <translation>Margin&amp;e superiore</translation>
    </message>
    <message>
        <source>&quot;T&amp;ail&quot; of Openings</source>
        <translation>«Coda» &amp;delle aperture</translation>
    </message>
    <message>
        <source>&amp;Pen Width</source>
        <translation>&amp;Spessore del tratto</translation>
    </message>
    <message>
        <source>Hunt Algorithm</source>
        <translation>Algoritmo di caccia (Hunt)</translation>
    </message>
    <message>
        <source>Recursive Backtracking (DFS)</source>
        <translation>Backtracking ricorsivo (in profondità)</translation>
    </message>
    <message>
        <source>Prim&apos;s Algorithm (BFS)</source>
        <translation>Algoritmo di Prim (in ampiezza)</translation>
    </message>
    <message>
        <source>Wilson&apos;s Algorithm (Uniform)</source>
        <translation>Algoritmo di Wilson (uniforme)</translation>
    </message>
    <message>
        <source>Aldous-Broder (Uniform)</source>
        <translation>Aldous-Broder (uniforme)</translation>
    </message>
    <message>
        <source>Kruskal&apos;s Algorithm</source>
        <translation>Algoritmo di Kruskal</translation>
    </message>
    <message>
        <source>Eller&apos;s Algorithm (Row by Row)</source>
        <translation>Algoritmo di Eller (riga per riga)</translation>
    </message>
    <message>
        <source>Growing Tree (Mix)</source>
        <translation>Albero crescente (mescolanza)</translation>
    </message>
    <message>
        <source>Binary Tree</source>
        <translation>Albero binario</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Sidewinder (serpeggiante)</translation>
    </message>
    <message>
        <source>Recursive Division</source>
        <translation>Divisione ricorsiva</translation>
    </message>
</context>
<context>
    <name>MazeSpeech</name>
    <message>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sud</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ovest</translation>
    </message>
    <message>
        <source>%1 (the entrance)</source>
        <translation>%1 (l’entrata)</translation>
    </message>
    <message>
        <source>%1 (the exit)</source>
        <translation>%1 (l’uscita)</translation>
    </message>
    <message>
        <source>%1 maze, %2 cells, maze number %3, solution length %4</source>
        <translation>Labirinto (%1), %2 celle, numero del labirinto %3, lunghezza della soluzione %4</translation>
    </message>
    <message>
        <source>Rectangular maze, %1 columns by %2 rows, maze number %3, solution length %4</source>
        <translation>Labirinto rettangolare, %1 colonne per %2 righe, numero del labirinto %3, lunghezza della soluzione %4</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>%1; no way on</source>
        <translation>%1; nessun passaggio</translation>
    </message>
    <message>
        <source>%1; open: %2</source>
        <translation>%1; aperto: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The centre</source>
        <translation>Il centro</translation>
    </message>
    <message>
        <source>Ring %1, cell %2</source>
        <translation>Anello %1, cella %2</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Cella %1</translation>
    </message>
</context>
<context>
    <name>MazeStatistics</name>
    <message>
        <source>Cells</source>
        <translation>Celle</translation>
    </message>
    <message>
        <source>Passages</source>
        <translation>Passaggi</translation>
    </message>
    <message>
        <source>Solution length</source>
        <translation>Lunghezza della soluzione</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Copertura</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Vicoli ciechi</translation>
    </message>
    <message>
        <source>Dead-end share</source>
        <translation>Quota di vicoli ciechi</translation>
    </message>
    <message>
        <source>Dead-end depths</source>
        <translation>Profondità dei vicoli ciechi</translation>
    </message>
    <message>
        <source>Mean dead-end depth</source>
        <translation>Profondità media dei vicoli ciechi</translation>
    </message>
    <message>
        <source>Decision points</source>
        <translation>Punti di decisione</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>Diramazioni</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Svolte</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Anelli chiusi</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Walk cost</source>
        <translation>Costo del cammino</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Stelle</translation>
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
        <translation>Chiude il messaggio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Replaces the file</source>
        <translation>Sostituisce il file</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Keeps the file and goes back to choose another name</source>
        <translation>Mantiene il file e torna indietro per scegliere un altro nome</translation>
    </message>
</context>
<context>
    <name>MessageLines</name>
    <message>
        <source>line %1: not UTF-8 text</source>
        <translation>riga %1: non è testo UTF-8</translation>
    </message>
    <message>
        <source>line %1: only characters U+0000 to U+00FF can be drawn</source>
        <translation>riga %1: si possono disegnare solo i caratteri da U+0000 a U+00FF</translation>
    </message>
    <message>
        <source>line %1: at most %2 characters</source>
        <translation>riga %1: al massimo %2 caratteri</translation>
    </message>
    <message>
        <source>line %1: more than %2 messages, and a book has at most %2 mazes</source>
        <translation>riga %1: più di %2 messaggi, e un libretto ha al massimo %2 labirinti</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>non si può leggere: %1</translation>
    </message>
</context>
<context>
    <name>PelorinState</name>
    <message>
        <source> - Maze #%1</source>
        <translation> – Labirinto n. %1</translation>
    </message>
    <message>
        <source> (Message: %1)</source>
        <translation> (Messaggio: %1)</translation>
    </message>
    <message>
        <source> (Solution Length: %1)</source>
        <translation> (Lunghezza della soluzione: %1)</translation>
    </message>
    <message>
        <source> (Zoom: %1x)</source>
        <translation> (Ingrandimento: %1x)</translation>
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
        <translation>Non è installata alcuna stampante. Installa una stampante per stampare il labirinto.</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>la stampante</translation>
    </message>
    <message>
        <source>Printing could not start on %1.</source>
        <translation>Impossibile avviare la stampa su %1.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Stampa non riuscita: %1</translation>
    </message>
    <message>
        <source>The page could not be sent to %1.</source>
        <translation>Impossibile inviare la pagina a %1.</translation>
    </message>
    <message>
        <source>Printer Scale: %1</source>
        <translation>Scala di stampa: %1</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>no printer is chosen</source>
        <translation>non è scelta alcuna stampante</translation>
    </message>
    <message>
        <source>the print system has no paper of this size</source>
        <translation>il sistema di stampa non ha carta di questo formato</translation>
    </message>
</context>
<context>
    <name>ShapeSettings</name>
    <message>
        <source>R&amp;ings</source>
        <translation>&amp;Anelli</translation>
    </message>
    <message>
        <source>Rings of cells around the centre cell of a circle</source>
        <translation>Anelli di celle attorno alla cella centrale di un cerchio</translation>
    </message>
    <message>
        <source>Cells along a &amp;Side</source>
        <translation>Celle per &amp;lato</translation>
    </message>
    <message>
        <source>Cells along each side of a hexagon or triangle in its own outline</source>
        <translation>Celle lungo ogni lato di un esagono o triangolo nel proprio contorno</translation>
    </message>
    <message>
        <source>&amp;Loops</source>
        <translation>Anelli c&amp;hiusi</translation>
    </message>
    <message>
        <source>Percent of the dead ends opened into loops</source>
        <translation>Percentuale di vicoli ciechi aperti in anelli chiusi</translation>
    </message>
    <message>
        <source>Growing Tree Mi&amp;x</source>
        <translation>Mescolanza dell’al&amp;bero crescente</translation>
    </message>
    <message>
        <source>Growing tree: percent of steps from a random cell rather than the newest</source>
        <translation>Albero crescente: percentuale di passi da una cella a caso anziché dalla più recente</translation>
    </message>
    <message>
        <source>Its &amp;Own Shape</source>
        <translation>For&amp;ma propria</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rettangolo</translation>
    </message>
    <message>
        <source>O&amp;utline</source>
        <translation>&amp;Contorno</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cuore</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stella</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Ring with a Hole</source>
        <translation>Anello con foro</translation>
    </message>
    <message>
        <source>&amp;Built-in Outline</source>
        <translation>Contorno &amp;incorporato</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Testo</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>Imma&amp;gine</translation>
    </message>
</context>
<context>
    <name>ShapeTable</name>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Esagono</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangolo</translation>
    </message>
</context>
<context>
    <name>SheetPlan</name>
    <message>
        <source>margins of %1 mm are less than the safe margin of %2 in that a book with a bleed keeps: give at least %3 mm</source>
        <translation>margini di %1 mm sono inferiori al margine di sicurezza di %2 in che rispetta un libretto con abbondanza: indica almeno %3 mm</translation>
    </message>
    <message>
        <source>margins of %1 mm are less than the safe margin of %2 in that a book with a gutter keeps: give at least %3 mm</source>
        <translation>margini di %1 mm sono inferiori al margine di sicurezza di %2 in che rispetta un libretto con margine di rilegatura: indica almeno %3 mm</translation>
    </message>
    <message>
        <source>the gutter table goes up to %1 pages and this book has %2; give the gutter in millimetres</source>
        <translation>la tabella dei margini di rilegatura arriva fino a %1 pagine e questo libretto ne ha %2; indica il margine di rilegatura in millimetri</translation>
    </message>
    <message>
        <source>large print needs cells of at least %1 mm, and a maze of %2 x %3 cells at %4 a page gets %5 mm; no maze fits: take fewer mazes a page, a larger page or smaller margins</source>
        <translation>i caratteri grandi richiedono celle di almeno %1 mm, e un labirinto di %2 x %3 celle a %4 per pagina le ha di %5 mm; non entra nessun labirinto: scegli meno labirinti per pagina, una pagina più grande o margini più piccoli</translation>
    </message>
    <message>
        <source>large print needs cells of at least %1 mm, and a maze of %2 x %3 cells at %4 a page gets %5 mm: at most %6 x %7 cells fit</source>
        <translation>i caratteri grandi richiedono celle di almeno %1 mm, e un labirinto di %2 x %3 celle a %4 per pagina le ha di %5 mm: entrano al massimo %6 x %7 celle</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>give the width and the height with a unit (mm, in or pt), as 150x200mm or 6x9in</source>
        <translation>indica la larghezza e l’altezza con un’unità (mm, in o pt), come 150x200mm o 6x9in</translation>
    </message>
    <message>
        <source>give the width and the height as numbers with a unit, as 150x200mm or 6x9in</source>
        <translation>indica la larghezza e l’altezza come numeri con un’unità, come 150x200mm o 6x9in</translation>
    </message>
    <message>
        <source>each side from 1 to 200 in (25.4 to 5080 mm, 72 to 14400 pt)</source>
        <translation>ogni lato da 1 a 200 in (da 25.4 a 5080 mm, da 72 a 14400 pt)</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>Generate mazes to solve on screen or on paper</source>
        <translation>Genera labirinti da risolvere sullo schermo o su carta</translation>
    </message>
    <message>
        <source>About Pelorin</source>
        <translation>Informazioni su Pelorin</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Pelorin %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Licence: %3&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pelorin %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Licenza: %3&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</translation>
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
        <translation>Accetta il testo inserito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Chiude la finestra senza cambiare nulla</translation>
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
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Set &amp;Maze #...</source>
        <translation>&amp;Numero del labirinto...</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup...</source>
        <translation>Imposta&amp;zioni stampante...</translation>
    </message>
    <message>
        <source>Generate &amp;New Maze</source>
        <translation>&amp;Genera nuovo labirinto</translation>
    </message>
    <message>
        <source>Maze Op&amp;tions...</source>
        <translation>&amp;Opzioni del labirinto...</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation>&amp;Rimpicciolisci</translation>
    </message>
    <message>
        <source>Recenter</source>
        <translation>Ricentra</translation>
    </message>
    <message>
        <source>&amp;Traditional Maze</source>
        <translation>&amp;Labirinto classico</translation>
    </message>
    <message>
        <source>Show &amp;Letters</source>
        <translation>&amp;Mostra lettere</translation>
    </message>
    <message>
        <source>Show &amp;Message</source>
        <translation>Mos&amp;tra messaggio</translation>
    </message>
    <message>
        <source>Show &amp;Solution</source>
        <translation>Mostra sol&amp;uzione</translation>
    </message>
    <message>
        <source>Set M&amp;essage...</source>
        <translation>Scri&amp;vi messaggio...</translation>
    </message>
    <message>
        <source>&amp;Highlight Message</source>
        <translation>Evi&amp;denzia messaggio</translation>
    </message>
    <message>
        <source>Sol&amp;ve Maze</source>
        <translation>Risolvi la&amp;birinto</translation>
    </message>
    <message>
        <source>Solve Maze; once solved, the same maze again</source>
        <translation>Risolvi labirinto; una volta risolto, di nuovo lo stesso labirinto</translation>
    </message>
    <message>
        <source>&amp;Worksheets...</source>
        <translation>Sc&amp;hede di esercizi...</translation>
    </message>
    <message>
        <source>Exp&amp;ort Picture...</source>
        <translation>Es&amp;porta immagine...</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copia immagine</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Adatta alla finestra</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>&amp;About Pelorin</source>
        <translation>&amp;Informazioni su Pelorin</translation>
    </message>
    <message>
        <source>High &amp;Contrast</source>
        <translation>&amp;Contrasto elevato</translation>
    </message>
    <message>
        <source>High Contrast: the desktop&apos;s colours, thicker walls and solution line</source>
        <translation>Contrasto elevato: i colori del desktop, muri e linea della soluzione più spessi</translation>
    </message>
    <message>
        <source>Maze Sh&amp;ape...</source>
        <translation>&amp;Forma del labirinto...</translation>
    </message>
    <message>
        <source>The maze is out of view: %1 brings it back.</source>
        <translation>Il labirinto è fuori vista: %1 lo riporta indietro.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>The window&apos;s menus: Alt with a menu&apos;s underlined letter opens it</source>
        <translation>I menu della finestra: Alt con la lettera sottolineata di un menu lo apre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New mazes, the view, printing, worksheets, pictures and Exit</source>
        <translation>Nuovi labirinti, la vista, la stampa, le schede, le immagini ed Esci</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>The keyboard shortcuts and the program&apos;s version</source>
        <translation>Le scorciatoie da tastiera e la versione del programma</translation>
    </message>
    <message>
        <source>Maze commands</source>
        <translation>Comandi del labirinto</translation>
    </message>
    <message>
        <source>The window&apos;s commands, opened at the pointer or with the Menu key</source>
        <translation>I comandi della finestra, aperti al puntatore o con il tasto Menu</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>The maze could not be drawn: %1</source>
        <translation>Impossibile disegnare il labirinto: %1</translation>
    </message>
    <message>
        <source>In the maze</source>
        <translation>Nel labirinto</translation>
    </message>
    <message>
        <source>In the maze, also while solving</source>
        <translation>Nel labirinto, anche durante la soluzione</translation>
    </message>
    <message>
        <source>While solving</source>
        <translation>Durante la soluzione</translation>
    </message>
    <message>
        <source>Once solved</source>
        <translation>Una volta risolto</translation>
    </message>
    <message>
        <source>%1 (in the maze)</source>
        <translation>%1 (nel labirinto)</translation>
    </message>
    <message>
        <source>%1 (while solving)</source>
        <translation>%1 (durante la soluzione)</translation>
    </message>
    <message>
        <source>%1 (once solved)</source>
        <translation>%1 (una volta risolto)</translation>
    </message>
    <message>
        <source>Move the view a cell</source>
        <translation>Sposta la vista di una cella</translation>
    </message>
    <message>
        <source>Move the view a page up or down</source>
        <translation>Sposta la vista di una pagina su o giù</translation>
    </message>
    <message>
        <source>Move the marker a cell</source>
        <translation>Sposta il segnalino di una cella</translation>
    </message>
    <message>
        <source>Move the marker a cell up, left, down or right</source>
        <translation>Sposta il segnalino di una cella su, a sinistra, giù o a destra</translation>
    </message>
    <message>
        <source>On hexagons, move the marker north-west or north-east (W, A, S, D: north, south-west, south, south-east)</source>
        <translation>Sugli esagoni, sposta il segnalino a nord-ovest o a nord-est (W, A, S, D: nord, sud-ovest, sud, sud-est)</translation>
    </message>
    <message>
        <source>Run to the next junction or dead end</source>
        <translation>Corri fino al prossimo incrocio o vicolo cieco</translation>
    </message>
    <message>
        <source>Run up, left, down or right</source>
        <translation>Corri su, a sinistra, giù o a destra</translation>
    </message>
    <message>
        <source>Step back along the trail</source>
        <translation>Torna indietro di un passo lungo la traccia</translation>
    </message>
    <message>
        <source>Go back to the last junction</source>
        <translation>Torna all’ultimo incrocio</translation>
    </message>
    <message>
        <source>Hint: the next cell on the way out blinks</source>
        <translation>Suggerimento: lampeggia la prossima cella verso l’uscita</translation>
    </message>
    <message>
        <source>Stop solving</source>
        <translation>Smetti di risolvere</translation>
    </message>
    <message>
        <source>Solve the same maze again</source>
        <translation>Risolvi di nuovo lo stesso labirinto</translation>
    </message>
    <message>
        <source>Drag with the left button</source>
        <translation>Trascina con il tasto sinistro</translation>
    </message>
    <message>
        <source>Move the picture</source>
        <translation>Sposta l’immagine</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rotellina</translation>
    </message>
    <message>
        <source>Move the view up or down</source>
        <translation>Sposta la vista su o giù</translation>
    </message>
    <message>
        <source>Shift+Wheel</source>
        <translation>Maiusc+Rotellina</translation>
    </message>
    <message>
        <source>Move the view across</source>
        <translation>Sposta la vista di lato</translation>
    </message>
    <message>
        <source>Ctrl+Wheel</source>
        <translation>Ctrl+Rotellina</translation>
    </message>
    <message>
        <source>Zoom in or out about the pointer</source>
        <translation>Ingrandisci o rimpicciolisci attorno al puntatore</translation>
    </message>
    <message>
        <source>Right button, Menu key</source>
        <translation>Tasto destro, tasto Menu</translation>
    </message>
    <message>
        <source>Open the popup menu</source>
        <translation>Apri il menu contestuale</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+lettera sottolineata</translation>
    </message>
    <message>
        <source>Open that menu; then the item&apos;s letter runs it</source>
        <translation>Apri quel menu; poi la lettera di una voce la esegue</translation>
    </message>
    <message>
        <source>Click a cell in the marker&apos;s row or column</source>
        <translation>Fai clic su una cella della riga o della colonna del segnalino</translation>
    </message>
    <message>
        <source>Move the marker there</source>
        <translation>Sposta lì il segnalino</translation>
    </message>
    <message>
        <source>Click a neighbouring cell (shapes other than the rectangle)</source>
        <translation>Fai clic su una cella vicina (forme diverse dal rettangolo)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>The mouse and the menus</source>
        <translation>Il mouse e i menu</translation>
    </message>
    <message>
        <source>Maze number</source>
        <translation>Numero del labirinto</translation>
    </message>
    <message>
        <source>A whole number, in decimal or with a hexadecimal prefix, or rand for a new maze</source>
        <translation>Un numero intero, decimale o con un prefisso esadecimale, oppure rand per un nuovo labirinto</translation>
    </message>
    <message>
        <source>Select Maze</source>
        <translation>Scegli labirinto</translation>
    </message>
    <message>
        <source>Enter New Maze Number</source>
        <translation>Inserisci un nuovo numero del labirinto</translation>
    </message>
    <message>
        <source>Error! Invalid integer entered!  Please try again.</source>
        <translation>Errore! Numero intero non valido!  Riprova.</translation>
    </message>
    <message>
        <source>%1

%2 or Enter solves this maze again, %3 makes a new one, Escape stops solving.</source>
        <translation>%1

%2 o Invio risolve di nuovo questo labirinto, %3 ne crea uno nuovo, Esc smette di risolvere.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>The text laid along the solution path among the letters</source>
        <translation>Il testo posto lungo il percorso della soluzione tra le lettere</translation>
    </message>
    <message>
        <source>Enter Solution Message</source>
        <translation>Inserisci il messaggio della soluzione</translation>
    </message>
    <message>
        <source>Maze Stat&amp;istics...</source>
        <translation>Statistiche e difficolt&amp;à...</translation>
    </message>
    <message>
        <source>Letter Lan&amp;guage</source>
        <translation>Fre&amp;quenze delle lettere</translation>
    </message>
    <message>
        <source>What the maze shows, solving it, its settings, its statistics and high contrast</source>
        <translation>Cosa mostra il labirinto, la sua soluzione, le sue impostazioni, le sue statistiche e il contrasto elevato</translation>
    </message>
    <message>
        <source>Letter language</source>
        <translation>Frequenze delle lettere</translation>
    </message>
    <message>
        <source>Whose letter frequencies the random letters follow; the maze and its next number stay</source>
        <translation>La lingua di cui le lettere casuali seguono le frequenze; il labirinto e il suo numero successivo restano</translation>
    </message>
</context>
<context>
    <name>TPelorinOpts</name>
    <message>
        <source>Ma&amp;ze Generation Algorithm</source>
        <translation>Algoritmo di &amp;generazione</translation>
    </message>
    <message>
        <source>&amp;Auto-Correct Settings</source>
        <translation>Correggi le &amp;impostazioni automaticamente</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Columns across</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>How many cells the maze has from left to right</source>
        <translation>Quante celle ha il labirinto da sinistra a destra</translation>
    </message>
    <message>
        <source>Rows down</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>How many cells the maze has from top to bottom</source>
        <translation>Quante celle ha il labirinto dall’alto in basso</translation>
    </message>
    <message>
        <source>Width of cells</source>
        <translation>Larghezza delle celle</translation>
    </message>
    <message>
        <source>The width of one cell, in drawing units</source>
        <translation>La larghezza di una cella, in unità di disegno</translation>
    </message>
    <message>
        <source>Height of cells</source>
        <translation>Altezza delle celle</translation>
    </message>
    <message>
        <source>The height of one cell, in drawing units</source>
        <translation>L’altezza di una cella, in unità di disegno</translation>
    </message>
    <message>
        <source>Left border</source>
        <translation>Margine sinistro</translation>
    </message>
    <message>
        <source>The space left of the maze, in drawing units</source>
        <translation>Lo spazio a sinistra del labirinto, in unità di disegno</translation>
    </message>
    <message>
        <source>Top border</source>
        <translation>Margine superiore</translation>
    </message>
    <message>
        <source>The space above the maze, in drawing units</source>
        <translation>Lo spazio sopra il labirinto, in unità di disegno</translation>
    </message>
    <message>
        <source>Tail of openings</source>
        <translation>Coda delle aperture</translation>
    </message>
    <message>
        <source>In the box style, how far the short lines at each opening reach across the border, in drawing units</source>
        <translation>Nello stile a riquadri, fin dove arrivano nel margine le linee corte di ogni apertura, in unità di disegno</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Spessore del tratto</translation>
    </message>
    <message>
        <source>How thick the walls are drawn, in drawing units</source>
        <translation>Quanto sono spessi i muri disegnati, in unità di disegno</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Takes these settings and draws the maze with them</source>
        <translation>Accetta queste impostazioni e disegna il labirinto con esse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Chiude la finestra senza cambiare nulla</translation>
    </message>
    <message>
        <source>Maze generation algorithm</source>
        <translation>Algoritmo di generazione del labirinto</translation>
    </message>
    <message>
        <source>How the maze is grown; each algorithm gives other mazes</source>
        <translation>Come viene costruito il labirinto; ogni algoritmo dà altri labirinti</translation>
    </message>
    <message>
        <source>Auto-correct settings</source>
        <translation>Correggi le impostazioni automaticamente</translation>
    </message>
    <message>
        <source>On OK, lowers the pen width and the tail where they are too wide for the cells</source>
        <translation>Con OK, riduce lo spessore del tratto e la coda dove sono troppo larghi per le celle</translation>
    </message>
</context>
<context>
    <name>TSaveFileDialog</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» è una cartella.</translation>
    </message>
</context>
<context>
    <name>TShapeDialog</name>
    <message>
        <source>Maze Shape</source>
        <translation>Forma del labirinto</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Forma:</translation>
    </message>
    <message>
        <source>&amp;Mask Source</source>
        <translation>Origine &amp;della maschera</translation>
    </message>
    <message>
        <source>Outli&amp;ne:</source>
        <translation>Co&amp;ntorno:</translation>
    </message>
    <message>
        <source>Wor&amp;d or text:</source>
        <translation>&amp;Parola o testo:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Fil&amp;e:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>Mask Picture</source>
        <translation>Immagine della maschera</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg);;All files (*)</source>
        <translation>Immagini (*.png *.svg);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>The outline of the maze and the form of its cells</source>
        <translation>Il contorno del labirinto e la forma delle sue celle</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Whether a hexagon or triangle maze keeps its own shape or fills a rectangle</source>
        <translation>Se un labirinto esagonale o triangolare mantiene la propria forma o riempie un rettangolo</translation>
    </message>
    <message>
        <source>Mask source</source>
        <translation>Origine della maschera</translation>
    </message>
    <message>
        <source>Where the cells a mask keeps come from</source>
        <translation>Da dove vengono le celle che una maschera mantiene</translation>
    </message>
    <message>
        <source>Built-in outline</source>
        <translation>Contorno incorporato</translation>
    </message>
    <message>
        <source>The outline the mask keeps the cells of</source>
        <translation>Il contorno di cui la maschera mantiene le celle</translation>
    </message>
    <message>
        <source>Mask text</source>
        <translation>Testo della maschera</translation>
    </message>
    <message>
        <source>A word or short text whose letters the mask keeps</source>
        <translation>Una parola o un breve testo di cui la maschera mantiene le lettere</translation>
    </message>
    <message>
        <source>Mask picture file</source>
        <translation>File immagine della maschera</translation>
    </message>
    <message>
        <source>A PNG or SVG picture whose dark parts the mask keeps</source>
        <translation>Un’immagine PNG o SVG di cui la maschera mantiene le parti scure</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Choose the mask&apos;s picture file</source>
        <translation>Scegli il file immagine della maschera</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>A maze of the settings chosen</source>
        <translation>Un labirinto con le impostazioni scelte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Takes the shape and draws the maze</source>
        <translation>Accetta la forma e disegna il labirinto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Chiude la finestra senza cambiare nulla</translation>
    </message>
    <message>
        <source>An outline of the maze</source>
        <translation>Un contorno del labirinto</translation>
    </message>
    <message>
        <source>Where the mask comes from</source>
        <translation>Da dove viene la maschera</translation>
    </message>
</context>
<context>
    <name>TShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Every key and mouse action of the window, grouped by where it acts: keys, then what they do</source>
        <translation>Ogni tasto e azione del mouse della finestra, raggruppati per dove agiscono: i tasti, poi cosa fanno</translation>
    </message>
</context>
<context>
    <name>TSolveMode</name>
    <message>
        <source>, 1 hint</source>
        <translation>, 1 suggerimento</translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation>, %1 suggerimenti</translation>
    </message>
    <message>
        <source>Solved in %1 moves (%2)%3.</source>
        <translation>Risolto in %1 mosse (%2)%3.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Tasti: %1</translation>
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
        <translation>Mosse: %1</translation>
    </message>
    <message>
        <source>Letters: </source>
        <translation>Lettere: </translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Messaggio: %1</translation>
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
        <translation>Statistiche del labirinto</translation>
    </message>
    <message>
        <source>No maze has been drawn yet.</source>
        <translation>Non è ancora stato disegnato alcun labirinto.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Vicoli ciechi</translation>
    </message>
    <message>
        <source>&amp;Figures:</source>
        <translation>&amp;Valori:</translation>
    </message>
    <message>
        <source>&amp;Dead ends by depth:</source>
        <translation>Vicoli ciechi per &amp;profondità:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Each measure of the maze shown: its cells, solution path, dead ends, decision points, turns, the expected steps of a random walker and the difficulty</source>
        <translation>Ogni misura del labirinto mostrato: le celle, il percorso della soluzione, i vicoli ciechi, i punti di decisione, le svolte, i passi attesi di un camminatore casuale e la difficoltà</translation>
    </message>
    <message>
        <source>Dead ends by depth</source>
        <translation>Vicoli ciechi per profondità</translation>
    </message>
    <message>
        <source>How many dead ends lead how many cells away from the solution path or a fork: depth, count, and a bar</source>
        <translation>Quanti vicoli ciechi si allontanano di quante celle dal percorso della soluzione o da un incrocio: profondità, numero e una barra</translation>
    </message>
    <message>
        <source>Maze #%1 could not be measured: %2</source>
        <translation>Impossibile misurare il labirinto n. %1: %2</translation>
    </message>
    <message>
        <source>Maze #%1</source>
        <translation>Labirinto n. %1</translation>
    </message>
    <message>
        <source>Difficulty %1 of %2   %3</source>
        <translation>Difficoltà %1 su %2   %3</translation>
    </message>
    <message>
        <source>%1% of the dead ends</source>
        <translation>%1% dei vicoli ciechi</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>No %1 maze has a solution path of %2 cells or more: the longest possible is %3.</source>
        <translation>Nessun labirinto di %1 ha un percorso della soluzione di %2 celle o più: il più lungo possibile ne ha %3.</translation>
    </message>
    <message>
        <source>No %1 maze has a solution path of %2 cells or fewer: the shortest possible is %3.</source>
        <translation>Nessun labirinto di %1 ha un percorso della soluzione di %2 celle o meno: il più corto possibile ne ha %3.</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Schede di esercizi</translation>
    </message>
    <message>
        <source>or a size: 6x9in</source>
        <translation>o un formato: 6x9in</translation>
    </message>
    <message>
        <source>A paper of the list, or any size with a unit: 150x200mm, 6x9in or 432x648pt</source>
        <translation>Una carta dell’elenco, o qualsiasi formato con un’unità: 150x200mm, 6x9in o 432x648pt</translation>
    </message>
    <message>
        <source>Lan&amp;dscape</source>
        <translation>&amp;Orizzontale</translation>
    </message>
    <message>
        <source>N&amp;ame and date line</source>
        <translation>Riga per nome &amp;e data</translation>
    </message>
    <message>
        <source>The first page&apos;s number; odd numbers are right-hand pages</source>
        <translation>Il numero della prima pagina; i numeri dispari sono pagine di destra</translation>
    </message>
    <message>
        <source>E&amp;xtra blank page for an even count</source>
        <translation>Pagina bianca e&amp;xtra se il numero di pagine è dispari</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no answer pages</comment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>As many a page as stay clear (cells of %1 mm)</source>
        <translation>Quante per pagina restano leggibili (celle di %1 mm)</translation>
    </message>
    <message>
        <source>%1 a page</source>
        <translation>%1 per pagina</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no gutter</comment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>From the page count</source>
        <translation>Secondo il numero di pagine</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Ordinary, with start and finish marks</source>
        <translation>Normale, con segni di inizio e arrivo</translation>
    </message>
    <message>
        <source>Large print, with start and finish marks</source>
        <translation>Caratteri grandi, con segni di inizio e arrivo</translation>
    </message>
    <message>
        <source>The window&apos;s maze (%1)</source>
        <translation>Il labirinto della finestra (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>One message per line, laid along each maze&apos;s path</source>
        <translation>Un messaggio per riga, posto lungo il percorso di ogni labirinto</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Carica...</translation>
    </message>
    <message>
        <source>&amp;Mazes:</source>
        <translation>La&amp;birinti:</translation>
    </message>
    <message>
        <source>Di&amp;fficulty:</source>
        <translation>Difficolt&amp;à:</translation>
    </message>
    <message>
        <source>&amp;up to</source>
        <translation>al pi&amp;ù</translation>
    </message>
    <message>
        <source>Solution lengt&amp;h:</source>
        <translation>Lung&amp;hezza della soluzione:</translation>
    </message>
    <message>
        <source>Per &amp;page:</source>
        <translation>&amp;Per pagina:</translation>
    </message>
    <message>
        <source>Pap&amp;er:</source>
        <translation>C&amp;arta:</translation>
    </message>
    <message>
        <source>Ma&amp;rgins:</source>
        <translation>&amp;Margini:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titolo:</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>Istr&amp;uzioni:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>Page num&amp;bers from:</source>
        <translation>&amp;Numeri di pagina da:</translation>
    </message>
    <message>
        <source>Ans&amp;wer pages:</source>
        <translation>Pagine &amp;delle soluzioni:</translation>
    </message>
    <message>
        <source>Answer ke&amp;y title:</source>
        <translation>Titolo delle solu&amp;zioni:</translation>
    </message>
    <message>
        <source>&amp;Gutter:</source>
        <translation>Margine di &amp;rilegatura:</translation>
    </message>
    <message>
        <source>Print si&amp;ze:</source>
        <translation>La&amp;yout di stampa:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>First answer page</source>
        <translation>Prima pagina delle soluzioni</translation>
    </message>
    <message>
        <source>Stop loo&amp;king</source>
        <translation>&amp;Interrompi la ricerca</translation>
    </message>
    <message>
        <source>Sa&amp;ve PDF...</source>
        <translation>Sal&amp;va PDF...</translation>
    </message>
    <message>
        <source>Pri&amp;nt...</source>
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Chiudi la &amp;finestra</translation>
    </message>
    <message>
        <source>Number of mazes</source>
        <translation>Numero di labirinti</translation>
    </message>
    <message>
        <source>How many mazes the book holds</source>
        <translation>Quanti labirinti contiene il libretto</translation>
    </message>
    <message>
        <source>Mazes per page</source>
        <translation>Labirinti per pagina</translation>
    </message>
    <message>
        <source>How many mazes each puzzle page holds</source>
        <translation>Quanti labirinti contiene ogni pagina di giochi</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Formato della carta</translation>
    </message>
    <message>
        <source>The size of the book&apos;s pages</source>
        <translation>Il formato delle pagine del libretto</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Turns the pages on their side</source>
        <translation>Gira le pagine in orizzontale</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>The blank border around each page, in millimetres</source>
        <translation>Il bordo bianco attorno a ogni pagina, in millimetri</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Printed at the top of each puzzle page</source>
        <translation>Stampato in cima a ogni pagina di giochi</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>Stampate sotto il titolo</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Riga per nome e data</translation>
    </message>
    <message>
        <source>Adds a line for a name and the date to each puzzle page</source>
        <translation>Aggiunge a ogni pagina di giochi una riga per un nome e la data</translation>
    </message>
    <message>
        <source>Language of the book</source>
        <translation>Lingua del libretto</translation>
    </message>
    <message>
        <source>The language of the words printed on the pages: the answer pages&apos; title, the name and date line, the labels and the start and finish marks</source>
        <translation>La lingua delle parole stampate sulle pagine: il titolo delle pagine delle soluzioni, la riga per nome e data, le didascalie e i segni di inizio e arrivo</translation>
    </message>
    <message>
        <source>Page numbers from</source>
        <translation>Numeri di pagina da</translation>
    </message>
    <message>
        <source>The number of the book&apos;s first page, at the outer bottom corner; none for no page numbers</source>
        <translation>Il numero della prima pagina del libretto, nell’angolo esterno in basso; nessuna per non numerare</translation>
    </message>
    <message>
        <source>Extra blank page for an even count</source>
        <translation>Pagina bianca extra per un numero pari</translation>
    </message>
    <message>
        <source>Adds a blank page at the end when the book would have an odd number of pages</source>
        <translation>Aggiunge una pagina bianca alla fine quando il libretto avrebbe un numero dispari di pagine</translation>
    </message>
    <message>
        <source>Answer pages</source>
        <translation>Pagine delle soluzioni</translation>
    </message>
    <message>
        <source>Whether the book ends with pages of every maze solved, and how many answers each page holds</source>
        <translation>Se il libretto termina con pagine di ogni labirinto risolto, e quante soluzioni contiene ogni pagina</translation>
    </message>
    <message>
        <source>Answer key title</source>
        <translation>Titolo delle soluzioni</translation>
    </message>
    <message>
        <source>Printed at the top of each answer page</source>
        <translation>Stampato in cima a ogni pagina delle soluzioni</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Abbondanza</translation>
    </message>
    <message>
        <source>Adds an eighth of an inch at the top, the bottom and the outer edge of each page</source>
        <translation>Aggiunge un ottavo di pollice in alto, in basso e sul bordo esterno di ogni pagina</translation>
    </message>
    <message>
        <source>Gutter</source>
        <translation>Margine di rilegatura</translation>
    </message>
    <message>
        <source>The inner margin for binding: none, from the page count, or in millimetres</source>
        <translation>Il margine interno per la rilegatura: nessuno, secondo il numero di pagine o in millimetri</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Dimensione di stampa</translation>
    </message>
    <message>
        <source>Ordinary mazes, mazes with start and finish marks, or large print for young and older solvers</source>
        <translation>Labirinti normali, labirinti con segni di inizio e arrivo, o caratteri grandi per giocatori piccoli e anziani</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Shortest solution length</source>
        <translation>Lunghezza minima della soluzione</translation>
    </message>
    <message>
        <source>Only mazes whose solution path has at least this many cells; none for no bound</source>
        <translation>Solo labirinti il cui percorso della soluzione ha almeno tante celle; nessuna per nessun limite</translation>
    </message>
    <message>
        <source>Longest solution length</source>
        <translation>Lunghezza massima della soluzione</translation>
    </message>
    <message>
        <source>Only mazes whose solution path has at most this many cells; none for no bound</source>
        <translation>Solo labirinti il cui percorso della soluzione ha al massimo tante celle; nessuna per nessun limite</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>One message per line, each laid along the solution path of its own maze</source>
        <translation>Un messaggio per riga, ognuno lungo il percorso della soluzione del proprio labirinto</translation>
    </message>
    <message>
        <source>Load messages</source>
        <translation>Carica messaggi</translation>
    </message>
    <message>
        <source>Reads the messages from a text file, one per line</source>
        <translation>Legge i messaggi da un file di testo, uno per riga</translation>
    </message>
    <message>
        <source>Grow mazes to fit their messages</source>
        <translation>Ingrandisci i labirinti per i messaggi</translation>
    </message>
    <message>
        <source>Makes a maze larger when its message is longer than its solution path</source>
        <translation>Ingrandisce un labirinto quando il suo messaggio è più lungo del percorso della soluzione</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>Interrompi la ricerca</translation>
    </message>
    <message>
        <source>Stops the search for mazes within the bounds</source>
        <translation>Interrompe la ricerca di labirinti entro i limiti</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Saves the book as a PDF file</source>
        <translation>Salva il libretto come file PDF</translation>
    </message>
    <message>
        <source>Prints the book</source>
        <translation>Stampa il libretto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closes the dialog</source>
        <translation>Chiude la finestra</translation>
    </message>
    <message>
        <source>Paper: %1.</source>
        <translation>Carta: %1.</translation>
    </message>
    <message>
        <source>The shortest solution length is more than the longest.</source>
        <translation>La lunghezza minima della soluzione supera quella massima.</translation>
    </message>
    <message>
        <source>Messages, %1</source>
        <translation>Messaggi, %1</translation>
    </message>
    <message>
        <source>%1 mazes need %1 messages; there are %2.</source>
        <translation>%1 labirinti richiedono %1 messaggi; ce ne sono %2.</translation>
    </message>
    <message>
        <source>searching...</source>
        <translation>ricerca in corso...</translation>
    </message>
    <message>
        <source>No answer pages</source>
        <translation>Nessuna pagina delle soluzioni</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotta</translation>
    </message>
    <message>
        <source>The search was stopped; change a choice to search again.</source>
        <translation>La ricerca è stata interrotta; cambia una scelta per cercare di nuovo.</translation>
    </message>
    <message>
        <source>Load Messages</source>
        <translation>Carica messaggi</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>Impossibile leggere «%1»: %2</translation>
    </message>
    <message>
        <source>Save Worksheets</source>
        <translation>Salva schede di esercizi</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1 %2 as &quot;%3&quot;.</source>
        <translation>Salvato: %1 %2 come «%3».</translation>
    </message>
    <message>
        <source>page</source>
        <translation>pagina</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>pagine</translation>
    </message>
    <message>
        <source>No %1 maze, grown as far as it goes, has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Nessun labirinto di %1, ingrandito il più possibile, ha una difficoltà di %2 o più: la più alta possibile è %3.</translation>
    </message>
    <message>
        <source>No %1 maze has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Nessun labirinto di %1 ha una difficoltà di %2 o più: la più alta possibile è %3.</translation>
    </message>
    <message>
        <source>No %1 maze, grown as far as it goes, with a solution path of at least %4 cells has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Nessun labirinto di %1, ingrandito il più possibile, con un percorso della soluzione di almeno %4 celle ha una difficoltà di %2 o più: la più alta possibile è %3.</translation>
    </message>
    <message>
        <source>No %1 maze with a solution path of at least %4 cells has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Nessun labirinto di %1 con un percorso della soluzione di almeno %4 celle ha una difficoltà di %2 o più: la più alta possibile è %3.</translation>
    </message>
    <message>
        <source>Bleed of 1/&amp;8 in at the top, the bottom and the outer edge</source>
        <translation>Abbondanza di 1/&amp;8 di pollice in alto, in basso e sul bordo esterno</translation>
    </message>
    <message>
        <source>Easier mazes first, &amp;judged by difficulty</source>
        <translation>Prima i labirinti più facili, e cos&amp;ì via per difficoltà</translation>
    </message>
    <message>
        <source>Show difficulty and 1 to &amp;5 stars in labels</source>
        <translation>Mostra la difficoltà e da 1 a &amp;5 stelle nelle etichette</translation>
    </message>
    <message>
        <source>Grow mazes as their me&amp;ssages require</source>
        <translation>Ingrandisci i labirinti &amp;quanto richiedono i messaggi</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>of 1&amp;0</source>
        <translation>su 1&amp;0</translation>
    </message>
    <message>
        <source>Re&amp;quired difficulty:</source>
        <translation>&amp;Grado di difficoltà richiesto:</translation>
    </message>
    <message>
        <source>Messages, &amp;1 a line:</source>
        <translation>Messaggi, &amp;1 per riga:</translation>
    </message>
    <message>
        <source>The size of the mazes: the window&apos;s own, or the size, shortest solution length and band of difficulties of a difficulty</source>
        <translation>La dimensione dei labirinti: quella della finestra, o la dimensione, la lunghezza minima della soluzione e la fascia di difficoltà di un livello</translation>
    </message>
    <message>
        <source>Lowest difficulty</source>
        <translation>Difficoltà minima</translation>
    </message>
    <message>
        <source>Only mazes whose measured difficulty, from 0 for a corridor to 10, is at least this; 0 for no bound</source>
        <translation>Solo labirinti la cui difficoltà misurata, da 0 per un corridoio a 10, è almeno questa; 0 per nessun limite</translation>
    </message>
    <message>
        <source>Highest difficulty</source>
        <translation>Difficoltà massima</translation>
    </message>
    <message>
        <source>Only mazes whose measured difficulty, from 0 for a corridor to 10, is at most this; 10 for no bound</source>
        <translation>Solo labirinti la cui difficoltà misurata, da 0 per un corridoio a 10, è al massimo questa; 10 per nessun limite</translation>
    </message>
    <message>
        <source>Easier mazes first</source>
        <translation>Prima i labirinti più facili</translation>
    </message>
    <message>
        <source>Puts the book&apos;s mazes in order of difficulty, the easier first; mazes of one difficulty stay in the order found, each with its message</source>
        <translation>Ordina i labirinti del libretto per difficoltà, prima i più facili; quelli di uguale difficoltà restano nell’ordine trovato, ciascuno con il suo messaggio</translation>
    </message>
    <message>
        <source>Show each maze&apos;s difficulty</source>
        <translation>Mostra la difficoltà di ogni labirinto</translation>
    </message>
    <message>
        <source>Adds each maze&apos;s difficulty and a line of one to five stars to its label</source>
        <translation>Aggiunge all’etichetta di ogni labirinto la sua difficoltà e una riga da una a cinque stelle</translation>
    </message>
    <message>
        <source>The lowest required difficulty is more than the highest.</source>
        <translation>La difficoltà richiesta più bassa supera la più alta.</translation>
    </message>
</context>
<context>
    <name>WorksheetOutput</name>
    <message>
        <source>No printer is installed. Install a printer to print the worksheets.</source>
        <translation>Non è installata alcuna stampante. Installa una stampante per stampare le schede.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stops: nothing is written or sent</source>
        <translation>Interrompe: nulla viene scritto o inviato</translation>
    </message>
    <message>
        <source>The worksheets could not be made: %1</source>
        <translation>Impossibile creare le schede: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>Saving worksheets...</source>
        <translation>Salvataggio delle schede...</translation>
    </message>
    <message>
        <source>Printing worksheets...</source>
        <translation>Stampa delle schede...</translation>
    </message>
    <message>
        <source>The worksheets could not be sent to the printer: %1</source>
        <translation>Impossibile inviare le schede alla stampante: %1</translation>
    </message>
    <message>
        <source>Grading the mazes by difficulty...</source>
        <translation>Valutazione della difficoltà dei labirinti...</translation>
    </message>
</context>
</TS>

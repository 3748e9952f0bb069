<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CellGrid</name>
    <message>
        <source>out</source>
        <translation>naar buiten</translation>
    </message>
    <message>
        <source>in</source>
        <translation>naar binnen</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>met de klok mee</translation>
    </message>
    <message>
        <source>counter-clockwise</source>
        <translation>tegen de klok in</translation>
    </message>
    <message>
        <source>north</source>
        <translation>noord</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>noordoost</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>zuidoost</translation>
    </message>
    <message>
        <source>south</source>
        <translation>zuid</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>zuidwest</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>noordwest</translation>
    </message>
    <message>
        <source>east</source>
        <translation>oost</translation>
    </message>
    <message>
        <source>west</source>
        <translation>west</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>up</source>
        <translation>omhoog</translation>
    </message>
    <message>
        <source>down</source>
        <translation>omlaag</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>choose a smaller scale, or SVG or PDF.</source>
        <translation>kies een kleinere schaal, of SVG of PDF.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is too large for an image (at most %3 a side and %4 pixels): %5</source>
        <translation>Een afbeelding van %1 x %2 pixels is te groot voor een afbeeldingsbestand (hoogstens %3 per zijde en %4 pixels): %5</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <source>: too large for PNG (at most %1 a side and %2 pixels)</source>
        <translation>: te groot voor PNG (hoogstens %1 per zijde en %2 pixels)</translation>
    </message>
    <message>
        <source>a PDF page is at most %1 pt a side</source>
        <translation>een PDF-pagina is hoogstens %1 pt per zijde</translation>
    </message>
    <message>
        <source>, one point each (%1)</source>
        <translation>, elk één punt (%1)</translation>
    </message>
    <message>
        <source>: scaled down to a page of %1 x %2 pt, as %3</source>
        <translation>: verkleind tot een pagina van %1 x %2 pt, want %3</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2</source>
        <translation>De afbeelding kon niet worden opgeslagen als ‘%1’: %2</translation>
    </message>
    <message>
        <source>zoom out to copy it, or export it.</source>
        <translation>zoom uit om haar te kopiëren, of exporteer haar.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>How many pixels, or points in an SVG or PDF, each drawing unit takes</source>
        <translation>Hoeveel pixels, of punten in een SVG of PDF, elke tekeneenheid inneemt</translation>
    </message>
    <message>
        <source>Sc&amp;ale:</source>
        <translation>S&amp;chaal:</translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <translation>&amp;Zoeken in:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Bestandstype:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Afbeelding exporteren</translation>
    </message>
</context>
<context>
    <name>FileDialogTexts</name>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>The files and folders of the folder shown; Enter opens a folder</source>
        <translation>De bestanden en mappen van de getoonde map; Enter opent een map</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Zoeken in</translation>
    </message>
    <message>
        <source>The folder whose files are listed</source>
        <translation>De map waarvan de bestanden getoond worden</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>The name of the file to write</source>
        <translation>De naam van het te schrijven bestand</translation>
    </message>
    <message>
        <source>The name of the file to open</source>
        <translation>De naam van het te openen bestand</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Bestandstype</translation>
    </message>
    <message>
        <source>The kind of file, and which files are listed</source>
        <translation>De soort bestand, en welke bestanden getoond worden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Writes the file</source>
        <translation>Schrijft het bestand</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>Opent het bestand</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Closes the dialog without choosing a file</source>
        <translation>Sluit het venster zonder een bestand te kiezen</translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Sluit dit venster</translation>
    </message>
</context>
<context>
    <name>LetterLanguage</name>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Engels</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Duits</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Frans</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Spaans</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italiaans</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Nederlands</translation>
    </message>
    <message>
        <source>&amp;Portuguese (Brazil)</source>
        <translation>&amp;Portugees (Brazilië)</translation>
    </message>
</context>
<context>
    <name>MaskFromSource</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>cannot read %1: no such file</source>
        <translation>%1 kan niet worden gelezen: het bestand bestaat niet</translation>
    </message>
    <message>
        <source>cannot read %1: not a valid SVG picture</source>
        <translation>%1 kan niet worden gelezen: geen geldige SVG-afbeelding</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not one of %2</source>
        <translation>‘%1’ is geen van deze namen: %2</translation>
    </message>
    <message>
        <source>the text is blank</source>
        <translation>de tekst is leeg</translation>
    </message>
    <message>
        <source>the mask leaves no cell of a %1 x %2 maze</source>
        <translation>het masker laat geen vakje over van een doolhof van %1 x %2</translation>
    </message>
</context>
<context>
    <name>MazeChain</name>
    <message>
        <source>%1 cell</source>
        <translation>%1 vakje</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 vakjes</translation>
    </message>
    <message>
        <source>no maze meets the bounds on the solution path and the difficulty among %1 maze numbers from #%2 (maze %3 of the book)</source>
        <translation>geen doolhof onder %1 doolhofnummers vanaf #%2 haalt de grenzen voor het oplossingspad en de moeilijkheid (doolhof %3 van het boekje)</translation>
    </message>
    <message>
        <source>no maze has a solution path of at least %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>geen doolhof onder %2 doolhofnummers vanaf #%3 heeft een oplossingspad van minstens %1 (doolhof %4 van het boekje)</translation>
    </message>
    <message>
        <source>no maze has a solution path of at most %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>geen doolhof onder %2 doolhofnummers vanaf #%3 heeft een oplossingspad van hoogstens %1 (doolhof %4 van het boekje)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of at least %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>geen doolhof onder %2 doolhofnummers vanaf #%3 heeft een moeilijkheid van minstens %1 (doolhof %4 van het boekje)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of at most %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>geen doolhof onder %2 doolhofnummers vanaf #%3 heeft een moeilijkheid van hoogstens %1 (doolhof %4 van het boekje)</translation>
    </message>
    <message>
        <source>no maze has a solution path of %1 to %2 cells among %3 maze numbers from #%4 (maze %5 of the book)</source>
        <translation>geen doolhof onder %3 doolhofnummers vanaf #%4 heeft een oplossingspad van %1 tot %2 vakjes (doolhof %5 van het boekje)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of %1 to %2 among %3 maze numbers from #%4 (maze %5 of the book)</source>
        <translation>geen doolhof onder %3 doolhofnummers vanaf #%4 heeft een moeilijkheid van %1 tot %2 (doolhof %5 van het boekje)</translation>
    </message>
    <message>
        <source>%1 character</source>
        <translation>%1 teken</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 tekens</translation>
    </message>
    <message>
        <source>line %1: the message of %2 is longer than the path of maze %3 (#%4, %5, grown to %6 x %7)</source>
        <translation>regel %1: het bericht van %2 is langer dan het pad van doolhof %3 (#%4, %5, vergroot tot %6 x %7)</translation>
    </message>
    <message>
        <source>line %1: the message of %2 is longer than the path of maze %3 (#%4, %5)</source>
        <translation>regel %1: het bericht van %2 is langer dan het pad van doolhof %3 (#%4, %5)</translation>
    </message>
</context>
<context>
    <name>MazeSettings</name>
    <message>
        <source>&amp;Columns Across</source>
        <translation>&amp;Kolommen</translation>
    </message>
    <message>
        <source>&amp;Rows Down</source>
        <translation>&amp;Rijen</translation>
    </message>
    <message>
        <source>&amp;Width of Cells</source>
        <translation>Breedte van &amp;de vakjes</translation>
    </message>
    <message>
        <source>&amp;Height of Cells</source>
        <translation>&amp;Hoogte van de vakjes</translation>
    </message>
    <message>
        <source>&amp;Left Border</source>
        <translation>Link&amp;errand</translation>
    </message>
    <message>
        <source>&amp;Top Border</source>
        <translation>&amp;Bovenrand</translation>
    </message>
    <message>
        <source>&quot;T&amp;ail&quot; of Openings</source>
        <translation>‘&amp;Staart’ van de openingen</translation>
    </message>
    <message>
        <source>&amp;Pen Width</source>
        <translation>&amp;Lijndikte</translation>
    </message>
    <message>
        <source>Hunt Algorithm</source>
        <translation>Jachtalgoritme (Hunt)</translation>
    </message>
    <message>
        <source>Recursive Backtracking (DFS)</source>
        <translation>Recursief terugzoeken (diepte eerst)</translation>
    </message>
    <message>
        <source>Prim&apos;s Algorithm (BFS)</source>
        <translation>Algoritme van Prim (breedte eerst)</translation>
    </message>
    <message>
        <source>Wilson&apos;s Algorithm (Uniform)</source>
        <translation>Algoritme van Wilson (uniform)</translation>
    </message>
    <message>
        <source>Aldous-Broder (Uniform)</source>
        <translation>Aldous-Broder (uniform)</translation>
    </message>
    <message>
        <source>Kruskal&apos;s Algorithm</source>
        <translation>Algoritme van Kruskal</translation>
    </message>
    <message>
        <source>Eller&apos;s Algorithm (Row by Row)</source>
        <translation>Algoritme van Eller (rij voor rij)</translation>
    </message>
    <message>
        <source>Growing Tree (Mix)</source>
        <translation>Groeiende boom (mengsel)</translation>
    </message>
    <message>
        <source>Binary Tree</source>
        <translation>Binaire boom</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Sidewinder (slingeraar)</translation>
    </message>
    <message>
        <source>Recursive Division</source>
        <translation>Recursieve deling</translation>
    </message>
</context>
<context>
    <name>MazeSpeech</name>
    <message>
        <source>north</source>
        <translation>noord</translation>
    </message>
    <message>
        <source>east</source>
        <translation>oost</translation>
    </message>
    <message>
        <source>south</source>
        <translation>zuid</translation>
    </message>
    <message>
        <source>west</source>
        <translation>west</translation>
    </message>
    <message>
        <source>%1 (the entrance)</source>
        <translation>%1 (de ingang)</translation>
    </message>
    <message>
        <source>%1 (the exit)</source>
        <translation>%1 (de uitgang)</translation>
    </message>
    <message>
        <source>%1 maze, %2 cells, maze number %3, solution length %4</source>
        <translation>Doolhof (%1), %2 vakjes, doolhofnummer %3, lengte van de oplossing %4</translation>
    </message>
    <message>
        <source>Rectangular maze, %1 columns by %2 rows, maze number %3, solution length %4</source>
        <translation>Rechthoekig doolhof, %1 kolommen bij %2 rijen, doolhofnummer %3, lengte van de oplossing %4</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rij %1, kolom %2</translation>
    </message>
    <message>
        <source>%1; no way on</source>
        <translation>%1; geen doorgang</translation>
    </message>
    <message>
        <source>%1; open: %2</source>
        <translation>%1; open richting: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The centre</source>
        <translation>Het midden</translation>
    </message>
    <message>
        <source>Ring %1, cell %2</source>
        <translation>Ring %1, vakje %2</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Vakje %1</translation>
    </message>
</context>
<context>
    <name>MazeStatistics</name>
    <message>
        <source>Cells</source>
        <translation>Vakjes</translation>
    </message>
    <message>
        <source>Passages</source>
        <translation>Doorgangen</translation>
    </message>
    <message>
        <source>Solution length</source>
        <translation>Lengte van de oplossing</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Doodlopende gangen</translation>
    </message>
    <message>
        <source>Dead-end share</source>
        <translation>Aandeel doodlopende gangen</translation>
    </message>
    <message>
        <source>Dead-end depths</source>
        <translation>Diepten van de doodlopende gangen</translation>
    </message>
    <message>
        <source>Mean dead-end depth</source>
        <translation>Gemiddelde diepte van de doodlopende gangen</translation>
    </message>
    <message>
        <source>Decision points</source>
        <translation>Beslispunten</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>Vertakkingen</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Bochten</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Lussen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Walk cost</source>
        <translation>Loopkosten</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Sterren</translation>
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
        <translation>Sluit de melding</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>‘%1’ bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Replaces the file</source>
        <translation>Vervangt het bestand</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Keeps the file and goes back to choose another name</source>
        <translation>Behoudt het bestand en gaat terug om een andere naam te kiezen</translation>
    </message>
</context>
<context>
    <name>MessageLines</name>
    <message>
        <source>line %1: not UTF-8 text</source>
        <translation>regel %1: geen UTF-8-tekst</translation>
    </message>
    <message>
        <source>line %1: only characters U+0000 to U+00FF can be drawn</source>
        <translation>regel %1: alleen de tekens U+0000 tot U+00FF kunnen worden getekend</translation>
    </message>
    <message>
        <source>line %1: at most %2 characters</source>
        <translation>regel %1: hoogstens %2 tekens</translation>
    </message>
    <message>
        <source>line %1: more than %2 messages, and a book has at most %2 mazes</source>
        <translation>regel %1: meer dan %2 berichten, en een boekje heeft hoogstens %2 doolhoven</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kan niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>PelorinState</name>
    <message>
        <source> - Maze #%1</source>
        <translation> – Doolhof nr. %1</translation>
    </message>
    <message>
        <source> (Message: %1)</source>
        <translation> (Bericht: %1)</translation>
    </message>
    <message>
        <source> (Solution Length: %1)</source>
        <translation> (Lengte van de oplossing: %1)</translation>
    </message>
    <message>
        <source> (Zoom: %1x)</source>
        <translation> (Vergroting: %1x)</translation>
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
        <translation>Er is geen printer geïnstalleerd. Installeer een printer om het doolhof af te drukken.</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>de printer</translation>
    </message>
    <message>
        <source>Printing could not start on %1.</source>
        <translation>Het afdrukken op %1 kon niet beginnen.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Afdrukken mislukt: %1</translation>
    </message>
    <message>
        <source>The page could not be sent to %1.</source>
        <translation>De pagina kon niet naar %1 worden gestuurd.</translation>
    </message>
    <message>
        <source>Printer Scale: %1</source>
        <translation>Afdrukschaal: %1</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>no printer is chosen</source>
        <translation>er is geen printer gekozen</translation>
    </message>
    <message>
        <source>the print system has no paper of this size</source>
        <translation>het afdruksysteem heeft geen papier van dit formaat</translation>
    </message>
</context>
<context>
    <name>ShapeSettings</name>
    <message>
        <source>R&amp;ings</source>
        <translation>&amp;Ringen</translation>
    </message>
    <message>
        <source>Rings of cells around the centre cell of a circle</source>
        <translation>Ringen van vakjes rond het middelste vakje van een cirkel</translation>
    </message>
    <message>
        <source>Cells along a &amp;Side</source>
        <translation>Vakjes &amp;per zijde</translation>
    </message>
    <message>
        <source>Cells along each side of a hexagon or triangle in its own outline</source>
        <translation>Vakjes langs elke zijde van een zeshoek of driehoek in de eigen omtrek</translation>
    </message>
    <message>
        <source>&amp;Loops</source>
        <translation>&amp;Lussen</translation>
    </message>
    <message>
        <source>Percent of the dead ends opened into loops</source>
        <translation>Percentage van de doodlopende gangen dat tot lussen wordt geopend</translation>
    </message>
    <message>
        <source>Growing Tree Mi&amp;x</source>
        <translation>Mengsel van de &amp;groeiende boom</translation>
    </message>
    <message>
        <source>Growing tree: percent of steps from a random cell rather than the newest</source>
        <translation>Groeiende boom: percentage stappen vanaf een willekeurig vakje in plaats van het nieuwste</translation>
    </message>
    <message>
        <source>Its &amp;Own Shape</source>
        <translation>&amp;Eigen vorm</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>Re&amp;chthoek</translation>
    </message>
    <message>
        <source>O&amp;utline</source>
        <translation>&amp;Omtrek</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Ster</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Ruit</translation>
    </message>
    <message>
        <source>Ring with a Hole</source>
        <translation>Ring met een gat</translation>
    </message>
    <message>
        <source>&amp;Built-in Outline</source>
        <translation>&amp;Ingebouwde omtrek</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Tekst</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>A&amp;fbeelding</translation>
    </message>
</context>
<context>
    <name>ShapeTable</name>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masker</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Zeshoek</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Driehoek</translation>
    </message>
</context>
<context>
    <name>SheetPlan</name>
    <message>
        <source>margins of %1 mm are less than the safe margin of %2 in that a book with a bleed keeps: give at least %3 mm</source>
        <translation>marges van %1 mm zijn kleiner dan de veiligheidsmarge van %2 in die een boekje met afloop aanhoudt: geef minstens %3 mm op</translation>
    </message>
    <message>
        <source>margins of %1 mm are less than the safe margin of %2 in that a book with a gutter keeps: give at least %3 mm</source>
        <translation>marges van %1 mm zijn kleiner dan de veiligheidsmarge van %2 in die een boekje met rugmarge aanhoudt: geef minstens %3 mm op</translation>
    </message>
    <message>
        <source>the gutter table goes up to %1 pages and this book has %2; give the gutter in millimetres</source>
        <translation>de tabel van rugmarges gaat tot %1 pagina’s en dit boekje heeft er %2; geef de rugmarge op in millimeters</translation>
    </message>
    <message>
        <source>large print needs cells of at least %1 mm, and a maze of %2 x %3 cells at %4 a page gets %5 mm; no maze fits: take fewer mazes a page, a larger page or smaller margins</source>
        <translation>grote letters vragen vakjes van minstens %1 mm, en een doolhof van %2 x %3 vakjes bij %4 per pagina krijgt %5 mm; er past geen doolhof: neem minder doolhoven per pagina, een grotere pagina of kleinere marges</translation>
    </message>
    <message>
        <source>large print needs cells of at least %1 mm, and a maze of %2 x %3 cells at %4 a page gets %5 mm: at most %6 x %7 cells fit</source>
        <translation>grote letters vragen vakjes van minstens %1 mm, en een doolhof van %2 x %3 vakjes bij %4 per pagina krijgt %5 mm: er passen hoogstens %6 x %7 vakjes</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>give the width and the height with a unit (mm, in or pt), as 150x200mm or 6x9in</source>
        <translation>geef de breedte en de hoogte op met een eenheid (mm, in of pt), zoals 150x200mm of 6x9in</translation>
    </message>
    <message>
        <source>give the width and the height as numbers with a unit, as 150x200mm or 6x9in</source>
        <translation>geef de breedte en de hoogte op als getallen met een eenheid, zoals 150x200mm of 6x9in</translation>
    </message>
    <message>
        <source>each side from 1 to 200 in (25.4 to 5080 mm, 72 to 14400 pt)</source>
        <translation>elke zijde van 1 tot 200 in (25.4 tot 5080 mm, 72 tot 14400 pt)</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>Generate mazes to solve on screen or on paper</source>
        <translation>Doolhoven maken om op het scherm of op papier op te lossen</translation>
    </message>
    <message>
        <source>About Pelorin</source>
        <translation>Over Pelorin</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Pelorin %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Licence: %3&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pelorin %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Licentie: %3&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</translation>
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
        <translation>Neemt de ingevoerde tekst over</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Sluit het venster en verandert niets</translation>
    </message>
</context>
<context>
    <name>TMazeView</name>
    <message>
        <source>Maze</source>
        <translation>Doolhof</translation>
    </message>
</context>
<context>
    <name>TPelorinForm</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Af&amp;sluiten</translation>
    </message>
    <message>
        <source>Set &amp;Maze #...</source>
        <translation>Doolhofnumme&amp;r kiezen...</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup...</source>
        <translation>&amp;Printerinstellingen...</translation>
    </message>
    <message>
        <source>Generate &amp;New Maze</source>
        <translation>&amp;Nieuw doolhof maken</translation>
    </message>
    <message>
        <source>Maze Op&amp;tions...</source>
        <translation>Doolho&amp;fopties...</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>In&amp;zoomen</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Recenter</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>&amp;Traditional Maze</source>
        <translation>&amp;Klassiek doolhof</translation>
    </message>
    <message>
        <source>Show &amp;Letters</source>
        <translation>&amp;Letters tonen</translation>
    </message>
    <message>
        <source>Show &amp;Message</source>
        <translation>Bericht &amp;tonen</translation>
    </message>
    <message>
        <source>Show &amp;Solution</source>
        <translation>&amp;Oplossing tonen</translation>
    </message>
    <message>
        <source>Set M&amp;essage...</source>
        <translation>&amp;Bericht invoeren...</translation>
    </message>
    <message>
        <source>&amp;Highlight Message</source>
        <translation>Bericht &amp;markeren</translation>
    </message>
    <message>
        <source>Sol&amp;ve Maze</source>
        <translation>&amp;Doolhof oplossen</translation>
    </message>
    <message>
        <source>Solve Maze; once solved, the same maze again</source>
        <translation>Doolhof oplossen; eenmaal opgelost, hetzelfde doolhof opnieuw</translation>
    </message>
    <message>
        <source>&amp;Worksheets...</source>
        <translation>&amp;Werkbladen...</translation>
    </message>
    <message>
        <source>Exp&amp;ort Picture...</source>
        <translation>Afbeelding e&amp;xporteren...</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Afbeeldin&amp;g kopiëren</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Aan &amp;venster aanpassen</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Sneltoetsen</translation>
    </message>
    <message>
        <source>&amp;About Pelorin</source>
        <translation>&amp;Over Pelorin</translation>
    </message>
    <message>
        <source>High &amp;Contrast</source>
        <translation>Hoog &amp;contrast</translation>
    </message>
    <message>
        <source>High Contrast: the desktop&apos;s colours, thicker walls and solution line</source>
        <translation>Hoog contrast: de kleuren van het bureaublad, dikkere muren en oplossingslijn</translation>
    </message>
    <message>
        <source>Maze Sh&amp;ape...</source>
        <translation>Vorm van &amp;het doolhof...</translation>
    </message>
    <message>
        <source>The maze is out of view: %1 brings it back.</source>
        <translation>Het doolhof is uit beeld: %1 haalt het terug.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menubalk</translation>
    </message>
    <message>
        <source>The window&apos;s menus: Alt with a menu&apos;s underlined letter opens it</source>
        <translation>De menu’s van het venster: Alt met de onderstreepte letter van een menu opent het</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>New mazes, the view, printing, worksheets, pictures and Exit</source>
        <translation>Nieuwe doolhoven, de weergave, afdrukken, werkbladen, afbeeldingen en Afsluiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>The keyboard shortcuts and the program&apos;s version</source>
        <translation>De sneltoetsen en de versie van het programma</translation>
    </message>
    <message>
        <source>Maze commands</source>
        <translation>Doolhofopdrachten</translation>
    </message>
    <message>
        <source>The window&apos;s commands, opened at the pointer or with the Menu key</source>
        <translation>De opdrachten van het venster, geopend bij de aanwijzer of met de menutoets</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>The maze could not be drawn: %1</source>
        <translation>Het doolhof kon niet worden getekend: %1</translation>
    </message>
    <message>
        <source>In the maze</source>
        <translation>In het doolhof</translation>
    </message>
    <message>
        <source>In the maze, also while solving</source>
        <translation>In het doolhof, ook tijdens het oplossen</translation>
    </message>
    <message>
        <source>While solving</source>
        <translation>Tijdens het oplossen</translation>
    </message>
    <message>
        <source>Once solved</source>
        <translation>Eenmaal opgelost</translation>
    </message>
    <message>
        <source>%1 (in the maze)</source>
        <translation>%1 (in het doolhof)</translation>
    </message>
    <message>
        <source>%1 (while solving)</source>
        <translation>%1 (tijdens het oplossen)</translation>
    </message>
    <message>
        <source>%1 (once solved)</source>
        <translation>%1 (eenmaal opgelost)</translation>
    </message>
    <message>
        <source>Move the view a cell</source>
        <translation>De weergave een vakje verschuiven</translation>
    </message>
    <message>
        <source>Move the view a page up or down</source>
        <translation>De weergave een pagina omhoog of omlaag verschuiven</translation>
    </message>
    <message>
        <source>Move the marker a cell</source>
        <translation>De pion een vakje verplaatsen</translation>
    </message>
    <message>
        <source>Move the marker a cell up, left, down or right</source>
        <translation>De pion een vakje omhoog, naar links, omlaag of naar rechts verplaatsen</translation>
    </message>
    <message>
        <source>On hexagons, move the marker north-west or north-east (W, A, S, D: north, south-west, south, south-east)</source>
        <translation>Op zeshoeken de pion naar het noordwesten of noordoosten verplaatsen (W, A, S, D: noord, zuidwest, zuid, zuidoost)</translation>
    </message>
    <message>
        <source>Run to the next junction or dead end</source>
        <translation>Doorlopen tot de volgende splitsing of doodlopende gang</translation>
    </message>
    <message>
        <source>Run up, left, down or right</source>
        <translation>Omhoog, naar links, omlaag of naar rechts doorlopen</translation>
    </message>
    <message>
        <source>Step back along the trail</source>
        <translation>Een stap terug langs het spoor</translation>
    </message>
    <message>
        <source>Go back to the last junction</source>
        <translation>Terug naar de laatste splitsing</translation>
    </message>
    <message>
        <source>Hint: the next cell on the way out blinks</source>
        <translation>Tip: het volgende vakje op weg naar buiten knippert</translation>
    </message>
    <message>
        <source>Stop solving</source>
        <translation>Stoppen met oplossen</translation>
    </message>
    <message>
        <source>Solve the same maze again</source>
        <translation>Hetzelfde doolhof opnieuw oplossen</translation>
    </message>
    <message>
        <source>Drag with the left button</source>
        <translation>Slepen met de linkerknop</translation>
    </message>
    <message>
        <source>Move the picture</source>
        <translation>De afbeelding verschuiven</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Muiswiel</translation>
    </message>
    <message>
        <source>Move the view up or down</source>
        <translation>De weergave omhoog of omlaag verschuiven</translation>
    </message>
    <message>
        <source>Shift+Wheel</source>
        <translation>Shift+muiswiel</translation>
    </message>
    <message>
        <source>Move the view across</source>
        <translation>De weergave opzij verschuiven</translation>
    </message>
    <message>
        <source>Ctrl+Wheel</source>
        <translation>Ctrl+muiswiel</translation>
    </message>
    <message>
        <source>Zoom in or out about the pointer</source>
        <translation>In- of uitzoomen rond de aanwijzer</translation>
    </message>
    <message>
        <source>Right button, Menu key</source>
        <translation>Rechterknop, menutoets</translation>
    </message>
    <message>
        <source>Open the popup menu</source>
        <translation>Het contextmenu openen</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+onderstreepte letter</translation>
    </message>
    <message>
        <source>Open that menu; then the item&apos;s letter runs it</source>
        <translation>Dat menu openen; daarna voert de letter van een item het uit</translation>
    </message>
    <message>
        <source>Click a cell in the marker&apos;s row or column</source>
        <translation>Klikken op een vakje in de rij of kolom van de pion</translation>
    </message>
    <message>
        <source>Move the marker there</source>
        <translation>De pion daarheen verplaatsen</translation>
    </message>
    <message>
        <source>Click a neighbouring cell (shapes other than the rectangle)</source>
        <translation>Klikken op een naburig vakje (andere vormen dan de rechthoek)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Opdrachten</translation>
    </message>
    <message>
        <source>The mouse and the menus</source>
        <translation>De muis en de menu’s</translation>
    </message>
    <message>
        <source>Maze number</source>
        <translation>Doolhofnummer</translation>
    </message>
    <message>
        <source>A whole number, in decimal or with a hexadecimal prefix, or rand for a new maze</source>
        <translation>Een geheel getal, decimaal of met een hexadecimaal voorvoegsel, of rand voor een nieuw doolhof</translation>
    </message>
    <message>
        <source>Select Maze</source>
        <translation>Doolhof kiezen</translation>
    </message>
    <message>
        <source>Enter New Maze Number</source>
        <translation>Voer een nieuw doolhofnummer in</translation>
    </message>
    <message>
        <source>Error! Invalid integer entered!  Please try again.</source>
        <translation>Fout! Ongeldig geheel getal ingevoerd!  Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1

%2 or Enter solves this maze again, %3 makes a new one, Escape stops solving.</source>
        <translation>%1

%2 of Enter lost dit doolhof opnieuw op, %3 maakt een nieuw, Escape stopt het oplossen.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>The text laid along the solution path among the letters</source>
        <translation>De tekst die tussen de letters langs het oplossingspad ligt</translation>
    </message>
    <message>
        <source>Enter Solution Message</source>
        <translation>Voer het bericht van de oplossing in</translation>
    </message>
    <message>
        <source>Maze Stat&amp;istics...</source>
        <translation>Doolhofstat&amp;istieken...</translation>
    </message>
    <message>
        <source>Letter Lan&amp;guage</source>
        <translation>Taal van de l&amp;etters</translation>
    </message>
    <message>
        <source>What the maze shows, solving it, its settings, its statistics and high contrast</source>
        <translation>Wat het doolhof toont, het oplossen, de instellingen, de statistieken en hoog contrast</translation>
    </message>
    <message>
        <source>Letter language</source>
        <translation>Taal van de letters</translation>
    </message>
    <message>
        <source>Whose letter frequencies the random letters follow; the maze and its next number stay</source>
        <translation>De taal waarvan de willekeurige letters de letterfrequenties volgen; het doolhof en het volgende nummer blijven</translation>
    </message>
</context>
<context>
    <name>TPelorinOpts</name>
    <message>
        <source>Ma&amp;ze Generation Algorithm</source>
        <translation>Algoritme voor het &amp;maken</translation>
    </message>
    <message>
        <source>&amp;Auto-Correct Settings</source>
        <translation>&amp;Instellingen automatisch corrigeren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Columns across</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>How many cells the maze has from left to right</source>
        <translation>Hoeveel vakjes het doolhof van links naar rechts heeft</translation>
    </message>
    <message>
        <source>Rows down</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>How many cells the maze has from top to bottom</source>
        <translation>Hoeveel vakjes het doolhof van boven naar beneden heeft</translation>
    </message>
    <message>
        <source>Width of cells</source>
        <translation>Breedte van de vakjes</translation>
    </message>
    <message>
        <source>The width of one cell, in drawing units</source>
        <translation>De breedte van één vakje, in tekeneenheden</translation>
    </message>
    <message>
        <source>Height of cells</source>
        <translation>Hoogte van de vakjes</translation>
    </message>
    <message>
        <source>The height of one cell, in drawing units</source>
        <translation>De hoogte van één vakje, in tekeneenheden</translation>
    </message>
    <message>
        <source>Left border</source>
        <translation>Linkerrand</translation>
    </message>
    <message>
        <source>The space left of the maze, in drawing units</source>
        <translation>De ruimte links van het doolhof, in tekeneenheden</translation>
    </message>
    <message>
        <source>Top border</source>
        <translation>Bovenrand</translation>
    </message>
    <message>
        <source>The space above the maze, in drawing units</source>
        <translation>De ruimte boven het doolhof, in tekeneenheden</translation>
    </message>
    <message>
        <source>Tail of openings</source>
        <translation>Staart van de openingen</translation>
    </message>
    <message>
        <source>In the box style, how far the short lines at each opening reach across the border, in drawing units</source>
        <translation>In de blokjesstijl, hoe ver de korte lijnen bij elke opening in de rand reiken, in tekeneenheden</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Lijndikte</translation>
    </message>
    <message>
        <source>How thick the walls are drawn, in drawing units</source>
        <translation>Hoe dik de muren worden getekend, in tekeneenheden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Takes these settings and draws the maze with them</source>
        <translation>Neemt deze instellingen over en tekent het doolhof ermee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Sluit het venster en verandert niets</translation>
    </message>
    <message>
        <source>Maze generation algorithm</source>
        <translation>Algoritme voor het maken van het doolhof</translation>
    </message>
    <message>
        <source>How the maze is grown; each algorithm gives other mazes</source>
        <translation>Hoe het doolhof groeit; elk algoritme geeft andere doolhoven</translation>
    </message>
    <message>
        <source>Auto-correct settings</source>
        <translation>Instellingen automatisch corrigeren</translation>
    </message>
    <message>
        <source>On OK, lowers the pen width and the tail where they are too wide for the cells</source>
        <translation>Verlaagt bij OK de lijndikte en de staart waar ze te breed zijn voor de vakjes</translation>
    </message>
</context>
<context>
    <name>TSaveFileDialog</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>‘%1’ is een map.</translation>
    </message>
</context>
<context>
    <name>TShapeDialog</name>
    <message>
        <source>Maze Shape</source>
        <translation>Vorm van het doolhof</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Vorm:</translation>
    </message>
    <message>
        <source>&amp;Mask Source</source>
        <translation>Bron van &amp;het masker</translation>
    </message>
    <message>
        <source>Outli&amp;ne:</source>
        <translation>O&amp;mtrek:</translation>
    </message>
    <message>
        <source>Wor&amp;d or text:</source>
        <translation>&amp;Woord of tekst:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Bestand:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Bla&amp;deren...</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Mask Picture</source>
        <translation>Afbeelding van het masker</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg);;All files (*)</source>
        <translation>Afbeeldingen (*.png *.svg);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>The outline of the maze and the form of its cells</source>
        <translation>De omtrek van het doolhof en de vorm van de vakjes</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Omtrek</translation>
    </message>
    <message>
        <source>Whether a hexagon or triangle maze keeps its own shape or fills a rectangle</source>
        <translation>Of een zeshoekig of driehoekig doolhof de eigen vorm houdt of een rechthoek vult</translation>
    </message>
    <message>
        <source>Mask source</source>
        <translation>Bron van het masker</translation>
    </message>
    <message>
        <source>Where the cells a mask keeps come from</source>
        <translation>Waar de vakjes vandaan komen die een masker houdt</translation>
    </message>
    <message>
        <source>Built-in outline</source>
        <translation>Ingebouwde omtrek</translation>
    </message>
    <message>
        <source>The outline the mask keeps the cells of</source>
        <translation>De omtrek waarvan het masker de vakjes houdt</translation>
    </message>
    <message>
        <source>Mask text</source>
        <translation>Tekst van het masker</translation>
    </message>
    <message>
        <source>A word or short text whose letters the mask keeps</source>
        <translation>Een woord of korte tekst waarvan het masker de letters houdt</translation>
    </message>
    <message>
        <source>Mask picture file</source>
        <translation>Afbeeldingsbestand van het masker</translation>
    </message>
    <message>
        <source>A PNG or SVG picture whose dark parts the mask keeps</source>
        <translation>Een PNG- of SVG-afbeelding waarvan het masker de donkere delen houdt</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Choose the mask&apos;s picture file</source>
        <translation>Het afbeeldingsbestand van het masker kiezen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>A maze of the settings chosen</source>
        <translation>Een doolhof met de gekozen instellingen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Takes the shape and draws the maze</source>
        <translation>Neemt de vorm over en tekent het doolhof</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Sluit het venster en verandert niets</translation>
    </message>
    <message>
        <source>An outline of the maze</source>
        <translation>Een omtrek van het doolhof</translation>
    </message>
    <message>
        <source>Where the mask comes from</source>
        <translation>Waar het masker vandaan komt</translation>
    </message>
</context>
<context>
    <name>TShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Every key and mouse action of the window, grouped by where it acts: keys, then what they do</source>
        <translation>Elke toets- en muisactie van het venster, gegroepeerd naar waar ze werkt: toetsen, dan wat ze doen</translation>
    </message>
</context>
<context>
    <name>TSolveMode</name>
    <message>
        <source>, 1 hint</source>
        <translation>, 1 tip</translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation>, %1 tips</translation>
    </message>
    <message>
        <source>Solved in %1 moves (%2)%3.</source>
        <translation>Opgelost in %1 zetten (%2)%3.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Toetsen: %1</translation>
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
        <translation>Zetten: %1</translation>
    </message>
    <message>
        <source>Letters: </source>
        <translation>Letters: </translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Bericht: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tijd: %1</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Maze Statistics</source>
        <translation>Doolhofstatistieken</translation>
    </message>
    <message>
        <source>No maze has been drawn yet.</source>
        <translation>Er is nog geen doolhof getekend.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Maat</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Diepte</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Doodlopende gangen</translation>
    </message>
    <message>
        <source>&amp;Figures:</source>
        <translation>&amp;Kengetallen:</translation>
    </message>
    <message>
        <source>&amp;Dead ends by depth:</source>
        <translation>&amp;Doodlopende gangen per diepte:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Kengetallen</translation>
    </message>
    <message>
        <source>Each measure of the maze shown: its cells, solution path, dead ends, decision points, turns, the expected steps of a random walker and the difficulty</source>
        <translation>Elke maat van het getoonde doolhof: de vakjes, het oplossingspad, doodlopende gangen, beslispunten, bochten, de verwachte stappen van een willekeurige wandelaar en de moeilijkheid</translation>
    </message>
    <message>
        <source>Dead ends by depth</source>
        <translation>Doodlopende gangen per diepte</translation>
    </message>
    <message>
        <source>How many dead ends lead how many cells away from the solution path or a fork: depth, count, and a bar</source>
        <translation>Hoeveel doodlopende gangen hoeveel vakjes van het oplossingspad of een splitsing af leiden: diepte, aantal en een balk</translation>
    </message>
    <message>
        <source>Maze #%1 could not be measured: %2</source>
        <translation>Doolhof nr. %1 kon niet worden gemeten: %2</translation>
    </message>
    <message>
        <source>Maze #%1</source>
        <translation>Doolhof nr. %1</translation>
    </message>
    <message>
        <source>Difficulty %1 of %2   %3</source>
        <translation>Moeilijkheid %1 van %2   %3</translation>
    </message>
    <message>
        <source>%1% of the dead ends</source>
        <translation>%1% van de doodlopende gangen</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>No %1 maze has a solution path of %2 cells or more: the longest possible is %3.</source>
        <translation>Geen doolhof van %1 heeft een oplossingspad van %2 vakjes of meer: het langst mogelijke heeft er %3.</translation>
    </message>
    <message>
        <source>No %1 maze has a solution path of %2 cells or fewer: the shortest possible is %3.</source>
        <translation>Geen doolhof van %1 heeft een oplossingspad van %2 vakjes of minder: het kortst mogelijke heeft er %3.</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Werkbladen</translation>
    </message>
    <message>
        <source>or a size: 6x9in</source>
        <translation>of een formaat: 6x9in</translation>
    </message>
    <message>
        <source>A paper of the list, or any size with a unit: 150x200mm, 6x9in or 432x648pt</source>
        <translation>Een papier uit de lijst, of elk formaat met een eenheid: 150x200mm, 6x9in of 432x648pt</translation>
    </message>
    <message>
        <source>Lan&amp;dscape</source>
        <translation>Li&amp;ggend</translation>
    </message>
    <message>
        <source>N&amp;ame and date line</source>
        <translation>Regel voor naam &amp;en datum</translation>
    </message>
    <message>
        <source>The first page&apos;s number; odd numbers are right-hand pages</source>
        <translation>Het nummer van de eerste pagina; oneven nummers zijn rechterpagina’s</translation>
    </message>
    <message>
        <source>E&amp;xtra blank page for an even count</source>
        <translation>Eén e&amp;xtra lege pagina voor een even aantal</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no answer pages</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>As many a page as stay clear (cells of %1 mm)</source>
        <translation>Zoveel per pagina als leesbaar blijven (vakjes van %1 mm)</translation>
    </message>
    <message>
        <source>%1 a page</source>
        <translation>%1 per pagina</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no gutter</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>From the page count</source>
        <translation>Naar het aantal pagina’s</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Gewoon</translation>
    </message>
    <message>
        <source>Ordinary, with start and finish marks</source>
        <translation>Gewoon, met begin- en eindmarkeringen</translation>
    </message>
    <message>
        <source>Large print, with start and finish marks</source>
        <translation>Grote letters, met begin- en eindmarkeringen</translation>
    </message>
    <message>
        <source>The window&apos;s maze (%1)</source>
        <translation>Het doolhof van het venster (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>One message per line, laid along each maze&apos;s path</source>
        <translation>Eén bericht per regel, langs het pad van elk doolhof gelegd</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>&amp;Mazes:</source>
        <translation>Dool&amp;hoven:</translation>
    </message>
    <message>
        <source>Di&amp;fficulty:</source>
        <translation>Moeili&amp;jkheid:</translation>
    </message>
    <message>
        <source>&amp;up to</source>
        <translation>&amp;tot</translation>
    </message>
    <message>
        <source>Solution lengt&amp;h:</source>
        <translation>Lengte &amp;van de oplossing:</translation>
    </message>
    <message>
        <source>Per &amp;page:</source>
        <translation>Per pagi&amp;na:</translation>
    </message>
    <message>
        <source>Pap&amp;er:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>Ma&amp;rgins:</source>
        <translation>&amp;Marges:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>T&amp;itel:</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>Aan&amp;wijzing:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>T&amp;aal:</translation>
    </message>
    <message>
        <source>Page num&amp;bers from:</source>
        <translation>Paginan&amp;ummers vanaf:</translation>
    </message>
    <message>
        <source>Ans&amp;wer pages:</source>
        <translation>&amp;Oplossingspagina’s:</translation>
    </message>
    <message>
        <source>Answer ke&amp;y title:</source>
        <translation>Titel van &amp;de oplossingen:</translation>
    </message>
    <message>
        <source>&amp;Gutter:</source>
        <translation>&amp;Rugmarge:</translation>
    </message>
    <message>
        <source>Print si&amp;ze:</source>
        <translation>La&amp;y-out van de druk:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina’s</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Oplossingen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdruk</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Eerste pagina</translation>
    </message>
    <message>
        <source>First answer page</source>
        <translation>Eerste oplossingspagina</translation>
    </message>
    <message>
        <source>Stop loo&amp;king</source>
        <translation>&amp;Zoeken stoppen</translation>
    </message>
    <message>
        <source>Sa&amp;ve PDF...</source>
        <translation>PD&amp;F opslaan...</translation>
    </message>
    <message>
        <source>Pri&amp;nt...</source>
        <translation>Afdru&amp;kken...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Number of mazes</source>
        <translation>Aantal doolhoven</translation>
    </message>
    <message>
        <source>How many mazes the book holds</source>
        <translation>Hoeveel doolhoven het boekje bevat</translation>
    </message>
    <message>
        <source>Mazes per page</source>
        <translation>Doolhoven per pagina</translation>
    </message>
    <message>
        <source>How many mazes each puzzle page holds</source>
        <translation>Hoeveel doolhoven elke puzzelpagina bevat</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformaat</translation>
    </message>
    <message>
        <source>The size of the book&apos;s pages</source>
        <translation>Het formaat van de pagina’s van het boekje</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Turns the pages on their side</source>
        <translation>Legt de pagina’s op hun kant</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>The blank border around each page, in millimetres</source>
        <translation>De lege rand rond elke pagina, in millimeter</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Printed at the top of each puzzle page</source>
        <translation>Bovenaan elke puzzelpagina gedrukt</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Aanwijzing</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>Onder de titel gedrukt</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Regel voor naam en datum</translation>
    </message>
    <message>
        <source>Adds a line for a name and the date to each puzzle page</source>
        <translation>Voegt aan elke puzzelpagina een regel toe voor een naam en de datum</translation>
    </message>
    <message>
        <source>Language of the book</source>
        <translation>Taal van het boekje</translation>
    </message>
    <message>
        <source>The language of the words printed on the pages: the answer pages&apos; title, the name and date line, the labels and the start and finish marks</source>
        <translation>De taal van de woorden die op de pagina’s worden gedrukt: de titel van de oplossingspagina’s, de regel voor naam en datum, de onderschriften en de begin- en eindmarkeringen</translation>
    </message>
    <message>
        <source>Page numbers from</source>
        <translation>Paginanummers vanaf</translation>
    </message>
    <message>
        <source>The number of the book&apos;s first page, at the outer bottom corner; none for no page numbers</source>
        <translation>Het nummer van de eerste pagina van het boekje, in de buitenste onderhoek; geen voor geen paginanummers</translation>
    </message>
    <message>
        <source>Extra blank page for an even count</source>
        <translation>Extra lege pagina voor een even aantal</translation>
    </message>
    <message>
        <source>Adds a blank page at the end when the book would have an odd number of pages</source>
        <translation>Voegt aan het eind een lege pagina toe als het boekje een oneven aantal pagina’s zou hebben</translation>
    </message>
    <message>
        <source>Answer pages</source>
        <translation>Oplossingspagina’s</translation>
    </message>
    <message>
        <source>Whether the book ends with pages of every maze solved, and how many answers each page holds</source>
        <translation>Of het boekje eindigt met pagina’s waarop elk doolhof is opgelost, en hoeveel oplossingen elke pagina bevat</translation>
    </message>
    <message>
        <source>Answer key title</source>
        <translation>Titel van de oplossingen</translation>
    </message>
    <message>
        <source>Printed at the top of each answer page</source>
        <translation>Bovenaan elke oplossingspagina gedrukt</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Afloop</translation>
    </message>
    <message>
        <source>Adds an eighth of an inch at the top, the bottom and the outer edge of each page</source>
        <translation>Voegt boven, onder en aan de buitenrand van elke pagina een achtste inch toe</translation>
    </message>
    <message>
        <source>Gutter</source>
        <translation>Rugmarge</translation>
    </message>
    <message>
        <source>The inner margin for binding: none, from the page count, or in millimetres</source>
        <translation>De binnenmarge voor het inbinden: geen, naar het aantal pagina’s of in millimeter</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message>
        <source>Ordinary mazes, mazes with start and finish marks, or large print for young and older solvers</source>
        <translation>Gewone doolhoven, doolhoven met begin- en eindmarkeringen, of grote letters voor jonge en oudere puzzelaars</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Shortest solution length</source>
        <translation>Kortste lengte van de oplossing</translation>
    </message>
    <message>
        <source>Only mazes whose solution path has at least this many cells; none for no bound</source>
        <translation>Alleen doolhoven waarvan het oplossingspad minstens zoveel vakjes heeft; geen voor geen grens</translation>
    </message>
    <message>
        <source>Longest solution length</source>
        <translation>Langste lengte van de oplossing</translation>
    </message>
    <message>
        <source>Only mazes whose solution path has at most this many cells; none for no bound</source>
        <translation>Alleen doolhoven waarvan het oplossingspad hoogstens zoveel vakjes heeft; geen voor geen grens</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>One message per line, each laid along the solution path of its own maze</source>
        <translation>Eén bericht per regel, elk langs het oplossingspad van zijn eigen doolhof gelegd</translation>
    </message>
    <message>
        <source>Load messages</source>
        <translation>Berichten laden</translation>
    </message>
    <message>
        <source>Reads the messages from a text file, one per line</source>
        <translation>Leest de berichten uit een tekstbestand, één per regel</translation>
    </message>
    <message>
        <source>Grow mazes to fit their messages</source>
        <translation>Doolhoven vergroten voor hun berichten</translation>
    </message>
    <message>
        <source>Makes a maze larger when its message is longer than its solution path</source>
        <translation>Maakt een doolhof groter als het bericht langer is dan het oplossingspad</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>Zoeken stoppen</translation>
    </message>
    <message>
        <source>Stops the search for mazes within the bounds</source>
        <translation>Stopt het zoeken naar doolhoven binnen de grenzen</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Saves the book as a PDF file</source>
        <translation>Slaat het boekje op als PDF-bestand</translation>
    </message>
    <message>
        <source>Prints the book</source>
        <translation>Drukt het boekje af</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Closes the dialog</source>
        <translation>Sluit het venster</translation>
    </message>
    <message>
        <source>Paper: %1.</source>
        <translation>Papier: %1.</translation>
    </message>
    <message>
        <source>The shortest solution length is more than the longest.</source>
        <translation>De kortste lengte van de oplossing is groter dan de langste.</translation>
    </message>
    <message>
        <source>Messages, %1</source>
        <translation>Berichten, %1</translation>
    </message>
    <message>
        <source>%1 mazes need %1 messages; there are %2.</source>
        <translation>%1 doolhoven hebben %1 berichten nodig; er zijn er %2.</translation>
    </message>
    <message>
        <source>searching...</source>
        <translation>zoeken...</translation>
    </message>
    <message>
        <source>No answer pages</source>
        <translation>Geen oplossingspagina’s</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestopt</translation>
    </message>
    <message>
        <source>The search was stopped; change a choice to search again.</source>
        <translation>Het zoeken is gestopt; wijzig een keuze om opnieuw te zoeken.</translation>
    </message>
    <message>
        <source>Load Messages</source>
        <translation>Berichten laden</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>‘%1’ kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Save Worksheets</source>
        <translation>Werkbladen opslaan</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1 %2 as &quot;%3&quot;.</source>
        <translation>%1 %2 opgeslagen als ‘%3’.</translation>
    </message>
    <message>
        <source>page</source>
        <translation>pagina</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>pagina’s</translation>
    </message>
    <message>
        <source>No %1 maze, grown as far as it goes, has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Geen doolhof van %1, zo ver mogelijk vergroot, heeft een moeilijkheid van %2 of meer: de hoogst mogelijke is %3.</translation>
    </message>
    <message>
        <source>No %1 maze has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Geen doolhof van %1 heeft een moeilijkheid van %2 of meer: de hoogst mogelijke is %3.</translation>
    </message>
    <message>
        <source>No %1 maze, grown as far as it goes, with a solution path of at least %4 cells has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Geen doolhof van %1, zo ver mogelijk vergroot, met een oplossingspad van minstens %4 vakjes heeft een moeilijkheid van %2 of meer: de hoogst mogelijke is %3.</translation>
    </message>
    <message>
        <source>No %1 maze with a solution path of at least %4 cells has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Geen doolhof van %1 met een oplossingspad van minstens %4 vakjes heeft een moeilijkheid van %2 of meer: de hoogst mogelijke is %3.</translation>
    </message>
    <message>
        <source>Bleed of 1/&amp;8 in at the top, the bottom and the outer edge</source>
        <translation>Afloop van 1/&amp;8 inch boven, onder en aan de buitenrand</translation>
    </message>
    <message>
        <source>Easier mazes first, &amp;judged by difficulty</source>
        <translation>Makkelijkere doolhoven eerst, &amp;qua moeilijkheid</translation>
    </message>
    <message>
        <source>Show difficulty and 1 to &amp;5 stars in labels</source>
        <translation>Moeilijkheid en 1 tot &amp;5 sterren in de labels tonen</translation>
    </message>
    <message>
        <source>Grow mazes as their me&amp;ssages require</source>
        <translation>Doolhoven vergroten zoals hun beri&amp;chten vereisen</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>of 1&amp;0</source>
        <translation>van 1&amp;0</translation>
    </message>
    <message>
        <source>Re&amp;quired difficulty:</source>
        <translation>Moeilijkheids&amp;bereik:</translation>
    </message>
    <message>
        <source>Messages, &amp;1 a line:</source>
        <translation>Berichten, &amp;1 per regel:</translation>
    </message>
    <message>
        <source>The size of the mazes: the window&apos;s own, or the size, shortest solution length and band of difficulties of a difficulty</source>
        <translation>De grootte van de doolhoven: die van het venster, of de grootte, de kortste oplossingslengte en het bereik van moeilijkheden van een niveau</translation>
    </message>
    <message>
        <source>Lowest difficulty</source>
        <translation>Laagste moeilijkheid</translation>
    </message>
    <message>
        <source>Only mazes whose measured difficulty, from 0 for a corridor to 10, is at least this; 0 for no bound</source>
        <translation>Alleen doolhoven waarvan de gemeten moeilijkheid, van 0 voor een gang tot 10, minstens deze is; 0 voor geen grens</translation>
    </message>
    <message>
        <source>Highest difficulty</source>
        <translation>Hoogste moeilijkheid</translation>
    </message>
    <message>
        <source>Only mazes whose measured difficulty, from 0 for a corridor to 10, is at most this; 10 for no bound</source>
        <translation>Alleen doolhoven waarvan de gemeten moeilijkheid, van 0 voor een gang tot 10, hoogstens deze is; 10 voor geen grens</translation>
    </message>
    <message>
        <source>Easier mazes first</source>
        <translation>Makkelijkere doolhoven eerst</translation>
    </message>
    <message>
        <source>Puts the book&apos;s mazes in order of difficulty, the easier first; mazes of one difficulty stay in the order found, each with its message</source>
        <translation>Zet de doolhoven van het boekje op volgorde van moeilijkheid, de makkelijkere eerst; doolhoven van gelijke moeilijkheid blijven in de gevonden volgorde, elk met zijn bericht</translation>
    </message>
    <message>
        <source>Show each maze&apos;s difficulty</source>
        <translation>Moeilijkheid van elk doolhof tonen</translation>
    </message>
    <message>
        <source>Adds each maze&apos;s difficulty and a line of one to five stars to its label</source>
        <translation>Voegt aan het label van elk doolhof de moeilijkheid en een regel van één tot vijf sterren toe</translation>
    </message>
    <message>
        <source>The lowest required difficulty is more than the highest.</source>
        <translation>De laagste vereiste moeilijkheid is hoger dan de hoogste.</translation>
    </message>
</context>
<context>
    <name>WorksheetOutput</name>
    <message>
        <source>No printer is installed. Install a printer to print the worksheets.</source>
        <translation>Er is geen printer geïnstalleerd. Installeer een printer om de werkbladen af te drukken.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Stops: nothing is written or sent</source>
        <translation>Stopt: er wordt niets geschreven of verstuurd</translation>
    </message>
    <message>
        <source>The worksheets could not be made: %1</source>
        <translation>De werkbladen konden niet worden gemaakt: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>‘%1’ kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Saving worksheets...</source>
        <translation>Werkbladen opslaan...</translation>
    </message>
    <message>
        <source>Printing worksheets...</source>
        <translation>Werkbladen afdrukken...</translation>
    </message>
    <message>
        <source>The worksheets could not be sent to the printer: %1</source>
        <translation>De werkbladen konden niet naar de printer worden gestuurd: %1</translation>
    </message>
    <message>
        <source>Grading the mazes by difficulty...</source>
        <translation>Doolhoven op moeilijkheid beoordelen...</translation>
    </message>
</context>
</TS>

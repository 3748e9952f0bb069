<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CellGrid</name>
    <message>
        <source>out</source>
        <translation>außen</translation>
    </message>
    <message>
        <source>in</source>
        <translation>innen</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>counter-clockwise</source>
        <translation>gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>north</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>Nordosten</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>Südosten</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>Südwesten</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>Nordwesten</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>west</source>
        <translation>Westen</translation>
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
        <translation>oben</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>choose a smaller scale, or SVG or PDF.</source>
        <translation>wählen Sie einen kleineren Maßstab oder SVG bzw. PDF.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is too large for an image (at most %3 a side and %4 pixels): %5</source>
        <translation>Ein Bild von %1 x %2 Pixeln ist zu groß für eine Bilddatei (höchstens %3 je Seite und %4 Pixel): %5</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
    <message>
        <source>: too large for PNG (at most %1 a side and %2 pixels)</source>
        <translation>: zu groß für PNG (höchstens %1 je Seite und %2 Pixel)</translation>
    </message>
    <message>
        <source>a PDF page is at most %1 pt a side</source>
        <translation>eine PDF-Seite misst höchstens %1 pt je Seite</translation>
    </message>
    <message>
        <source>, one point each (%1)</source>
        <translation>, je ein Punkt (%1)</translation>
    </message>
    <message>
        <source>: scaled down to a page of %1 x %2 pt, as %3</source>
        <translation>: verkleinert auf eine Seite von %1 x %2 pt, denn %3</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2</source>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>zoom out to copy it, or export it.</source>
        <translation>verkleinern Sie die Ansicht, um es zu kopieren, oder exportieren Sie es.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>How many pixels, or points in an SVG or PDF, each drawing unit takes</source>
        <translation>Wie viele Pixel, in SVG oder PDF Punkte, jede Zeicheneinheit einnimmt</translation>
    </message>
    <message>
        <source>Sc&amp;ale:</source>
        <translation>&amp;Maßstab:</translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <translation>&amp;Suchen in:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Dateityp:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
</context>
<context>
    <name>FileDialogTexts</name>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>The files and folders of the folder shown; Enter opens a folder</source>
        <translation>Die Dateien und Ordner des angezeigten Ordners; die Eingabetaste öffnet einen Ordner</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <source>The folder whose files are listed</source>
        <translation>Der Ordner, dessen Dateien aufgelistet sind</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>The name of the file to write</source>
        <translation>Der Name der zu schreibenden Datei</translation>
    </message>
    <message>
        <source>The name of the file to open</source>
        <translation>Der Name der zu öffnenden Datei</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>The kind of file, and which files are listed</source>
        <translation>Die Art der Datei und welche Dateien aufgelistet werden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Writes the file</source>
        <translation>Schreibt die Datei</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>Öffnet die Datei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes the dialog without choosing a file</source>
        <translation>Schließt den Dialog, ohne eine Datei zu wählen</translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
</context>
<context>
    <name>LetterLanguage</name>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Englisch</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Französisch</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Spanisch</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italienisch</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Niederländisch</translation>
    </message>
    <message>
        <source>&amp;Portuguese (Brazil)</source>
        <translation>&amp;Portugiesisch (Brasilien)</translation>
    </message>
</context>
<context>
    <name>MaskFromSource</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: no such file</source>
        <translation>%1 kann nicht gelesen werden: die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>cannot read %1: not a valid SVG picture</source>
        <translation>%1 kann nicht gelesen werden: kein gültiges SVG-Bild</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not one of %2</source>
        <translation>„%1“ ist keiner dieser Namen: %2</translation>
    </message>
    <message>
        <source>the text is blank</source>
        <translation>der Text ist leer</translation>
    </message>
    <message>
        <source>the mask leaves no cell of a %1 x %2 maze</source>
        <translation>die Maske lässt keine Zelle eines Labyrinths von %1 x %2 übrig</translation>
    </message>
</context>
<context>
    <name>MazeChain</name>
    <message>
        <source>%1 cell</source>
        <translation>%1 Zelle</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 Zellen</translation>
    </message>
    <message>
        <source>no maze meets the bounds on the solution path and the difficulty among %1 maze numbers from #%2 (maze %3 of the book)</source>
        <translation>kein Labyrinth unter %1 Labyrinthnummern ab #%2 erfüllt die Grenzen für den Lösungsweg und die Schwierigkeit (Labyrinth %3 des Hefts)</translation>
    </message>
    <message>
        <source>no maze has a solution path of at least %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>kein Labyrinth unter %2 Labyrinthnummern ab #%3 hat einen Lösungsweg von mindestens %1 (Labyrinth %4 des Hefts)</translation>
    </message>
    <message>
        <source>no maze has a solution path of at most %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>kein Labyrinth unter %2 Labyrinthnummern ab #%3 hat einen Lösungsweg von höchstens %1 (Labyrinth %4 des Hefts)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of at least %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>kein Labyrinth unter %2 Labyrinthnummern ab #%3 hat eine Schwierigkeit von mindestens %1 (Labyrinth %4 des Hefts)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of at most %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>kein Labyrinth unter %2 Labyrinthnummern ab #%3 hat eine Schwierigkeit von höchstens %1 (Labyrinth %4 des Hefts)</translation>
    </message>
    <message>
        <source>no maze has a solution path of %1 to %2 cells among %3 maze numbers from #%4 (maze %5 of the book)</source>
        <translation>kein Labyrinth unter %3 Labyrinthnummern ab #%4 hat einen Lösungsweg von %1 bis %2 Zellen (Labyrinth %5 des Hefts)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of %1 to %2 among %3 maze numbers from #%4 (maze %5 of the book)</source>
        <translation>kein Labyrinth unter %3 Labyrinthnummern ab #%4 hat eine Schwierigkeit von %1 bis %2 (Labyrinth %5 des Hefts)</translation>
    </message>
    <message>
        <source>%1 character</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <source>line %1: the message of %2 is longer than the path of maze %3 (#%4, %5, grown to %6 x %7)</source>
        <translation>Zeile %1: die Nachricht aus %2 ist länger als der Weg von Labyrinth %3 (#%4, %5, vergrößert auf %6 x %7)</translation>
    </message>
    <message>
        <source>line %1: the message of %2 is longer than the path of maze %3 (#%4, %5)</source>
        <translation>Zeile %1: die Nachricht aus %2 ist länger als der Weg von Labyrinth %3 (#%4, %5)</translation>
    </message>
</context>
<context>
    <name>MazeSettings</name>
    <message>
        <source>&amp;Columns Across</source>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <source>&amp;Rows Down</source>
        <translation>&amp;Zeilen</translation>
    </message>
    <message>
        <source>&amp;Width of Cells</source>
        <translation>Zellen&amp;breite</translation>
    </message>
    <message>
        <source>&amp;Height of Cells</source>
        <translation>Zellen&amp;höhe</translation>
    </message>
    <message>
        <source>&amp;Left Border</source>
        <translation>&amp;Linker Rand</translation>
    </message>
    <message>
        <source>&amp;Top Border</source>
        <translation>Oberer &amp;Rand</translation>
    </message>
    <message>
        <source>&quot;T&amp;ail&quot; of Openings</source>
        <translation>„Auslauf“ &amp;der Öffnungen</translation>
    </message>
    <message>
        <source>&amp;Pen Width</source>
        <translation>Stri&amp;chstärke</translation>
    </message>
    <message>
        <source>Hunt Algorithm</source>
        <translation>Jagd-Algorithmus (Hunt)</translation>
    </message>
    <message>
        <source>Recursive Backtracking (DFS)</source>
        <translation>Rekursives Backtracking (Tiefensuche)</translation>
    </message>
    <message>
        <source>Prim&apos;s Algorithm (BFS)</source>
        <translation>Algorithmus von Prim (Breitensuche)</translation>
    </message>
    <message>
        <source>Wilson&apos;s Algorithm (Uniform)</source>
        <translation>Algorithmus von Wilson (gleichverteilt)</translation>
    </message>
    <message>
        <source>Aldous-Broder (Uniform)</source>
        <translation>Aldous-Broder (gleichverteilt)</translation>
    </message>
    <message>
        <source>Kruskal&apos;s Algorithm</source>
        <translation>Algorithmus von Kruskal</translation>
    </message>
    <message>
        <source>Eller&apos;s Algorithm (Row by Row)</source>
        <translation>Algorithmus von Eller (Zeile für Zeile)</translation>
    </message>
    <message>
        <source>Growing Tree (Mix)</source>
        <translation>Wachsender Baum (Mischung)</translation>
    </message>
    <message>
        <source>Binary Tree</source>
        <translation>Binärbaum</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Sidewinder (Seitenwinder)</translation>
    </message>
    <message>
        <source>Recursive Division</source>
        <translation>Rekursive Teilung</translation>
    </message>
</context>
<context>
    <name>MazeSpeech</name>
    <message>
        <source>north</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>west</source>
        <translation>Westen</translation>
    </message>
    <message>
        <source>%1 (the entrance)</source>
        <translation>%1 (der Eingang)</translation>
    </message>
    <message>
        <source>%1 (the exit)</source>
        <translation>%1 (der Ausgang)</translation>
    </message>
    <message>
        <source>%1 maze, %2 cells, maze number %3, solution length %4</source>
        <translation>Labyrinth (%1), %2 Zellen, Labyrinthnummer %3, Lösungslänge %4</translation>
    </message>
    <message>
        <source>Rectangular maze, %1 columns by %2 rows, maze number %3, solution length %4</source>
        <translation>Rechteckiges Labyrinth, %1 Spalten mal %2 Zeilen, Labyrinthnummer %3, Lösungslänge %4</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1; no way on</source>
        <translation>%1; kein Weg weiter</translation>
    </message>
    <message>
        <source>%1; open: %2</source>
        <translation>%1; offen: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The centre</source>
        <translation>Die Mitte</translation>
    </message>
    <message>
        <source>Ring %1, cell %2</source>
        <translation>Ring %1, Zelle %2</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Zelle %1</translation>
    </message>
</context>
<context>
    <name>MazeStatistics</name>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>Passages</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>Solution length</source>
        <translation>Lösungslänge</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Sackgassen</translation>
    </message>
    <message>
        <source>Dead-end share</source>
        <translation>Anteil der Sackgassen</translation>
    </message>
    <message>
        <source>Dead-end depths</source>
        <translation>Tiefen der Sackgassen</translation>
    </message>
    <message>
        <source>Mean dead-end depth</source>
        <translation>Mittlere Tiefe der Sackgassen</translation>
    </message>
    <message>
        <source>Decision points</source>
        <translation>Entscheidungspunkte</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>Abzweige</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Richtungswechsel</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Schleifen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Walk cost</source>
        <translation>Gehaufwand</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Sterne</translation>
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
        <translation>Schließt die Meldung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Replaces the file</source>
        <translation>Ersetzt die Datei</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Keeps the file and goes back to choose another name</source>
        <translation>Behält die Datei und kehrt zurück, um einen anderen Namen zu wählen</translation>
    </message>
</context>
<context>
    <name>MessageLines</name>
    <message>
        <source>line %1: not UTF-8 text</source>
        <translation>Zeile %1: kein UTF-8-Text</translation>
    </message>
    <message>
        <source>line %1: only characters U+0000 to U+00FF can be drawn</source>
        <translation>Zeile %1: nur die Zeichen U+0000 bis U+00FF können gezeichnet werden</translation>
    </message>
    <message>
        <source>line %1: at most %2 characters</source>
        <translation>Zeile %1: höchstens %2 Zeichen</translation>
    </message>
    <message>
        <source>line %1: more than %2 messages, and a book has at most %2 mazes</source>
        <translation>Zeile %1: mehr als %2 Nachrichten, und ein Heft hat höchstens %2 Labyrinthe</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>PelorinState</name>
    <message>
        <source> - Maze #%1</source>
        <translation> – Labyrinth Nr. %1</translation>
    </message>
    <message>
        <source> (Message: %1)</source>
        <translation> (Nachricht: %1)</translation>
    </message>
    <message>
        <source> (Solution Length: %1)</source>
        <translation> (Lösungslänge: %1)</translation>
    </message>
    <message>
        <source> (Zoom: %1x)</source>
        <translation> (Vergrößerung: %1x)</translation>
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
        <translation>Es ist kein Drucker eingerichtet. Richten Sie einen Drucker ein, um das Labyrinth zu drucken.</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>den Drucker</translation>
    </message>
    <message>
        <source>Printing could not start on %1.</source>
        <translation>Der Druck auf %1 konnte nicht beginnen.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Der Druck ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The page could not be sent to %1.</source>
        <translation>Die Seite konnte nicht an %1 gesendet werden.</translation>
    </message>
    <message>
        <source>Printer Scale: %1</source>
        <translation>Druckmaßstab: %1</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>no printer is chosen</source>
        <translation>es ist kein Drucker gewählt</translation>
    </message>
    <message>
        <source>the print system has no paper of this size</source>
        <translation>das Drucksystem kennt kein Papier dieser Größe</translation>
    </message>
</context>
<context>
    <name>ShapeSettings</name>
    <message>
        <source>R&amp;ings</source>
        <translation>&amp;Ringe</translation>
    </message>
    <message>
        <source>Rings of cells around the centre cell of a circle</source>
        <translation>Ringe von Zellen um die mittlere Zelle eines Kreises</translation>
    </message>
    <message>
        <source>Cells along a &amp;Side</source>
        <translation>&amp;Zellen je Seite</translation>
    </message>
    <message>
        <source>Cells along each side of a hexagon or triangle in its own outline</source>
        <translation>Zellen entlang jeder Seite eines Sechsecks oder Dreiecks in seinem eigenen Umriss</translation>
    </message>
    <message>
        <source>&amp;Loops</source>
        <translation>&amp;Schleifen</translation>
    </message>
    <message>
        <source>Percent of the dead ends opened into loops</source>
        <translation>Prozent der Sackgassen, die zu Schleifen geöffnet werden</translation>
    </message>
    <message>
        <source>Growing Tree Mi&amp;x</source>
        <translation>&amp;Mischung des wachsenden Baums</translation>
    </message>
    <message>
        <source>Growing tree: percent of steps from a random cell rather than the newest</source>
        <translation>Wachsender Baum: Prozent der Schritte von einer zufälligen statt der neuesten Zelle</translation>
    </message>
    <message>
        <source>Its &amp;Own Shape</source>
        <translation>&amp;Eigene Form</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>Re&amp;chteck</translation>
    </message>
    <message>
        <source>O&amp;utline</source>
        <translation>&amp;Umriss</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Ring with a Hole</source>
        <translation>Ring mit Loch</translation>
    </message>
    <message>
        <source>&amp;Built-in Outline</source>
        <translation>Ein&amp;gebauter Umriss</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Bild</translation>
    </message>
</context>
<context>
    <name>ShapeTable</name>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
</context>
<context>
    <name>SheetPlan</name>
    <message>
        <source>margins of %1 mm are less than the safe margin of %2 in that a book with a bleed keeps: give at least %3 mm</source>
        <translation>Ränder von %1 mm sind kleiner als der Sicherheitsrand von %2 in, den ein Heft mit Beschnittzugabe einhält: geben Sie mindestens %3 mm an</translation>
    </message>
    <message>
        <source>margins of %1 mm are less than the safe margin of %2 in that a book with a gutter keeps: give at least %3 mm</source>
        <translation>Ränder von %1 mm sind kleiner als der Sicherheitsrand von %2 in, den ein Heft mit Bundsteg einhält: geben Sie mindestens %3 mm an</translation>
    </message>
    <message>
        <source>the gutter table goes up to %1 pages and this book has %2; give the gutter in millimetres</source>
        <translation>die Tabelle der Bundstege reicht bis %1 Seiten, und dieses Heft hat %2; geben Sie den Bundsteg in Millimetern an</translation>
    </message>
    <message>
        <source>large print needs cells of at least %1 mm, and a maze of %2 x %3 cells at %4 a page gets %5 mm; no maze fits: take fewer mazes a page, a larger page or smaller margins</source>
        <translation>Großdruck braucht Zellen von mindestens %1 mm, und ein Labyrinth von %2 x %3 Zellen bei %4 je Seite bekommt %5 mm; kein Labyrinth passt: nehmen Sie weniger Labyrinthe je Seite, eine größere Seite oder kleinere Ränder</translation>
    </message>
    <message>
        <source>large print needs cells of at least %1 mm, and a maze of %2 x %3 cells at %4 a page gets %5 mm: at most %6 x %7 cells fit</source>
        <translation>Großdruck braucht Zellen von mindestens %1 mm, und ein Labyrinth von %2 x %3 Zellen bei %4 je Seite bekommt %5 mm: höchstens %6 x %7 Zellen passen</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>give the width and the height with a unit (mm, in or pt), as 150x200mm or 6x9in</source>
        <translation>geben Sie Breite und Höhe mit einer Einheit an (mm, in oder pt), etwa 150x200mm oder 6x9in</translation>
    </message>
    <message>
        <source>give the width and the height as numbers with a unit, as 150x200mm or 6x9in</source>
        <translation>geben Sie Breite und Höhe als Zahlen mit einer Einheit an, etwa 150x200mm oder 6x9in</translation>
    </message>
    <message>
        <source>each side from 1 to 200 in (25.4 to 5080 mm, 72 to 14400 pt)</source>
        <translation>jede Seite von 1 bis 200 in (25.4 bis 5080 mm, 72 bis 14400 pt)</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>Generate mazes to solve on screen or on paper</source>
        <translation>Labyrinthe zum Lösen am Bildschirm oder auf Papier erzeugen</translation>
    </message>
    <message>
        <source>About Pelorin</source>
        <translation>Über Pelorin</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Pelorin %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Licence: %3&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pelorin %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Lizenz: %3&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</translation>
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
        <translation>Übernimmt den eingegebenen Text</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Schließt den Dialog und ändert nichts</translation>
    </message>
</context>
<context>
    <name>TMazeView</name>
    <message>
        <source>Maze</source>
        <translation>Labyrinth</translation>
    </message>
</context>
<context>
    <name>TPelorinForm</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Set &amp;Maze #...</source>
        <translation>Labyrinthnummer &amp;wählen...</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup...</source>
        <translation>Druckere&amp;inrichtung...</translation>
    </message>
    <message>
        <source>Generate &amp;New Maze</source>
        <translation>Neues Labyrinth &amp;erzeugen</translation>
    </message>
    <message>
        <source>Maze Op&amp;tions...</source>
        <translation>Labyrinth-&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation>&amp;Verkleinern</translation>
    </message>
    <message>
        <source>Recenter</source>
        <translation>Zurück zur Mitte</translation>
    </message>
    <message>
        <source>&amp;Traditional Maze</source>
        <translation>&amp;Klassisches Labyrinth</translation>
    </message>
    <message>
        <source>Show &amp;Letters</source>
        <translation>Buch&amp;staben zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Message</source>
        <translation>&amp;Nachricht zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Solution</source>
        <translation>Lösung &amp;zeigen</translation>
    </message>
    <message>
        <source>Set M&amp;essage...</source>
        <translation>Na&amp;chricht eingeben...</translation>
    </message>
    <message>
        <source>&amp;Highlight Message</source>
        <translation>Nachricht &amp;hervorheben</translation>
    </message>
    <message>
        <source>Sol&amp;ve Maze</source>
        <translation>&amp;Labyrinth lösen</translation>
    </message>
    <message>
        <source>Solve Maze; once solved, the same maze again</source>
        <translation>Labyrinth lösen; wenn gelöst, dasselbe Labyrinth noch einmal</translation>
    </message>
    <message>
        <source>&amp;Worksheets...</source>
        <translation>&amp;Arbeitsblätter...</translation>
    </message>
    <message>
        <source>Exp&amp;ort Picture...</source>
        <translation>Bild ex&amp;portieren...</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Bild kopie&amp;ren</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Pelorin</source>
        <translation>Über &amp;Pelorin</translation>
    </message>
    <message>
        <source>High &amp;Contrast</source>
        <translation>Hoher Kontr&amp;ast</translation>
    </message>
    <message>
        <source>High Contrast: the desktop&apos;s colours, thicker walls and solution line</source>
        <translation>Hoher Kontrast: die Farben der Arbeitsumgebung, dickere Wände und Lösungslinie</translation>
    </message>
    <message>
        <source>Maze Sh&amp;ape...</source>
        <translation>Labyrinthfor&amp;m...</translation>
    </message>
    <message>
        <source>The maze is out of view: %1 brings it back.</source>
        <translation>Das Labyrinth ist außer Sicht: %1 holt es zurück.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>The window&apos;s menus: Alt with a menu&apos;s underlined letter opens it</source>
        <translation>Die Menüs des Fensters: Alt mit dem unterstrichenen Buchstaben eines Menüs öffnet es</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New mazes, the view, printing, worksheets, pictures and Exit</source>
        <translation>Neue Labyrinthe, die Ansicht, Drucken, Arbeitsblätter, Bilder und Beenden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The keyboard shortcuts and the program&apos;s version</source>
        <translation>Die Tastenkürzel und die Version des Programms</translation>
    </message>
    <message>
        <source>Maze commands</source>
        <translation>Labyrinth-Befehle</translation>
    </message>
    <message>
        <source>The window&apos;s commands, opened at the pointer or with the Menu key</source>
        <translation>Die Befehle des Fensters, am Mauszeiger oder mit der Menütaste geöffnet</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The maze could not be drawn: %1</source>
        <translation>Das Labyrinth konnte nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>In the maze</source>
        <translation>Im Labyrinth</translation>
    </message>
    <message>
        <source>In the maze, also while solving</source>
        <translation>Im Labyrinth, auch beim Lösen</translation>
    </message>
    <message>
        <source>While solving</source>
        <translation>Beim Lösen</translation>
    </message>
    <message>
        <source>Once solved</source>
        <translation>Nach dem Lösen</translation>
    </message>
    <message>
        <source>%1 (in the maze)</source>
        <translation>%1 (im Labyrinth)</translation>
    </message>
    <message>
        <source>%1 (while solving)</source>
        <translation>%1 (beim Lösen)</translation>
    </message>
    <message>
        <source>%1 (once solved)</source>
        <translation>%1 (nach dem Lösen)</translation>
    </message>
    <message>
        <source>Move the view a cell</source>
        <translation>Die Ansicht um eine Zelle verschieben</translation>
    </message>
    <message>
        <source>Move the view a page up or down</source>
        <translation>Die Ansicht um eine Seite nach oben oder unten verschieben</translation>
    </message>
    <message>
        <source>Move the marker a cell</source>
        <translation>Die Markierung um eine Zelle bewegen</translation>
    </message>
    <message>
        <source>Move the marker a cell up, left, down or right</source>
        <translation>Die Markierung um eine Zelle nach oben, links, unten oder rechts bewegen</translation>
    </message>
    <message>
        <source>On hexagons, move the marker north-west or north-east (W, A, S, D: north, south-west, south, south-east)</source>
        <translation>Auf Sechsecken die Markierung nach Nordwesten oder Nordosten bewegen (W, A, S, D: Norden, Südwesten, Süden, Südosten)</translation>
    </message>
    <message>
        <source>Run to the next junction or dead end</source>
        <translation>Bis zur nächsten Abzweigung oder Sackgasse laufen</translation>
    </message>
    <message>
        <source>Run up, left, down or right</source>
        <translation>Nach oben, links, unten oder rechts laufen</translation>
    </message>
    <message>
        <source>Step back along the trail</source>
        <translation>Einen Schritt auf der Spur zurückgehen</translation>
    </message>
    <message>
        <source>Go back to the last junction</source>
        <translation>Zur letzten Abzweigung zurückgehen</translation>
    </message>
    <message>
        <source>Hint: the next cell on the way out blinks</source>
        <translation>Hinweis: Die nächste Zelle auf dem Weg hinaus blinkt</translation>
    </message>
    <message>
        <source>Stop solving</source>
        <translation>Lösen beenden</translation>
    </message>
    <message>
        <source>Solve the same maze again</source>
        <translation>Dasselbe Labyrinth noch einmal lösen</translation>
    </message>
    <message>
        <source>Drag with the left button</source>
        <translation>Mit der linken Taste ziehen</translation>
    </message>
    <message>
        <source>Move the picture</source>
        <translation>Das Bild verschieben</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Move the view up or down</source>
        <translation>Die Ansicht nach oben oder unten verschieben</translation>
    </message>
    <message>
        <source>Shift+Wheel</source>
        <translation>Umschalt+Mausrad</translation>
    </message>
    <message>
        <source>Move the view across</source>
        <translation>Die Ansicht seitwärts verschieben</translation>
    </message>
    <message>
        <source>Ctrl+Wheel</source>
        <translation>Strg+Mausrad</translation>
    </message>
    <message>
        <source>Zoom in or out about the pointer</source>
        <translation>Um den Mauszeiger vergrößern oder verkleinern</translation>
    </message>
    <message>
        <source>Right button, Menu key</source>
        <translation>Rechte Taste, Menütaste</translation>
    </message>
    <message>
        <source>Open the popup menu</source>
        <translation>Das Kontextmenü öffnen</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+unterstrichener Buchstabe</translation>
    </message>
    <message>
        <source>Open that menu; then the item&apos;s letter runs it</source>
        <translation>Dieses Menü öffnen; dann führt der Buchstabe eines Eintrags ihn aus</translation>
    </message>
    <message>
        <source>Click a cell in the marker&apos;s row or column</source>
        <translation>Auf eine Zelle in der Zeile oder Spalte der Markierung klicken</translation>
    </message>
    <message>
        <source>Move the marker there</source>
        <translation>Die Markierung dorthin bewegen</translation>
    </message>
    <message>
        <source>Click a neighbouring cell (shapes other than the rectangle)</source>
        <translation>Auf eine Nachbarzelle klicken (andere Formen als das Rechteck)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>The mouse and the menus</source>
        <translation>Die Maus und die Menüs</translation>
    </message>
    <message>
        <source>Maze number</source>
        <translation>Labyrinthnummer</translation>
    </message>
    <message>
        <source>A whole number, in decimal or with a hexadecimal prefix, or rand for a new maze</source>
        <translation>Eine ganze Zahl, dezimal oder mit hexadezimalem Präfix, oder rand für ein neues Labyrinth</translation>
    </message>
    <message>
        <source>Select Maze</source>
        <translation>Labyrinth wählen</translation>
    </message>
    <message>
        <source>Enter New Maze Number</source>
        <translation>Neue Labyrinthnummer eingeben</translation>
    </message>
    <message>
        <source>Error! Invalid integer entered!  Please try again.</source>
        <translation>Fehler! Ungültige Zahl eingegeben!  Bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>%1

%2 or Enter solves this maze again, %3 makes a new one, Escape stops solving.</source>
        <translation>%1

%2 oder die Eingabetaste löst dieses Labyrinth noch einmal, %3 erzeugt ein neues, Escape beendet das Lösen.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>The text laid along the solution path among the letters</source>
        <translation>Der Text, der zwischen den Buchstaben entlang des Lösungswegs liegt</translation>
    </message>
    <message>
        <source>Enter Solution Message</source>
        <translation>Lösungsnachricht eingeben</translation>
    </message>
    <message>
        <source>Maze Stat&amp;istics...</source>
        <translation>Labyrinth-S&amp;tatistik...</translation>
    </message>
    <message>
        <source>Letter Lan&amp;guage</source>
        <translation>Sprache der B&amp;uchstaben</translation>
    </message>
    <message>
        <source>What the maze shows, solving it, its settings, its statistics and high contrast</source>
        <translation>Was das Labyrinth zeigt, sein Lösen, seine Einstellungen, seine Statistik und hoher Kontrast</translation>
    </message>
    <message>
        <source>Letter language</source>
        <translation>Sprache der Buchstaben</translation>
    </message>
    <message>
        <source>Whose letter frequencies the random letters follow; the maze and its next number stay</source>
        <translation>Die Sprache, deren Buchstabenhäufigkeiten die zufälligen Buchstaben folgen; das Labyrinth und seine nächste Nummer bleiben</translation>
    </message>
</context>
<context>
    <name>TPelorinOpts</name>
    <message>
        <source>Ma&amp;ze Generation Algorithm</source>
        <translation>Al&amp;gorithmus zur Erzeugung</translation>
    </message>
    <message>
        <source>&amp;Auto-Correct Settings</source>
        <translation>&amp;Einstellungen automatisch korrigieren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Columns across</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>How many cells the maze has from left to right</source>
        <translation>Wie viele Zellen das Labyrinth von links nach rechts hat</translation>
    </message>
    <message>
        <source>Rows down</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>How many cells the maze has from top to bottom</source>
        <translation>Wie viele Zellen das Labyrinth von oben nach unten hat</translation>
    </message>
    <message>
        <source>Width of cells</source>
        <translation>Zellenbreite</translation>
    </message>
    <message>
        <source>The width of one cell, in drawing units</source>
        <translation>Die Breite einer Zelle, in Zeicheneinheiten</translation>
    </message>
    <message>
        <source>Height of cells</source>
        <translation>Zellenhöhe</translation>
    </message>
    <message>
        <source>The height of one cell, in drawing units</source>
        <translation>Die Höhe einer Zelle, in Zeicheneinheiten</translation>
    </message>
    <message>
        <source>Left border</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>The space left of the maze, in drawing units</source>
        <translation>Der Platz links vom Labyrinth, in Zeicheneinheiten</translation>
    </message>
    <message>
        <source>Top border</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>The space above the maze, in drawing units</source>
        <translation>Der Platz über dem Labyrinth, in Zeicheneinheiten</translation>
    </message>
    <message>
        <source>Tail of openings</source>
        <translation>Auslauf der Öffnungen</translation>
    </message>
    <message>
        <source>In the box style, how far the short lines at each opening reach across the border, in drawing units</source>
        <translation>Im Kästchenstil, wie weit die kurzen Linien an jeder Öffnung in den Rand reichen, in Zeicheneinheiten</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Strichstärke</translation>
    </message>
    <message>
        <source>How thick the walls are drawn, in drawing units</source>
        <translation>Wie dick die Wände gezeichnet werden, in Zeicheneinheiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Takes these settings and draws the maze with them</source>
        <translation>Übernimmt diese Einstellungen und zeichnet das Labyrinth damit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Schließt den Dialog und ändert nichts</translation>
    </message>
    <message>
        <source>Maze generation algorithm</source>
        <translation>Algorithmus zur Erzeugung</translation>
    </message>
    <message>
        <source>How the maze is grown; each algorithm gives other mazes</source>
        <translation>Wie das Labyrinth wächst; jeder Algorithmus ergibt andere Labyrinthe</translation>
    </message>
    <message>
        <source>Auto-correct settings</source>
        <translation>Einstellungen automatisch korrigieren</translation>
    </message>
    <message>
        <source>On OK, lowers the pen width and the tail where they are too wide for the cells</source>
        <translation>Verringert bei OK die Strichstärke und den Auslauf, wo sie für die Zellen zu breit sind</translation>
    </message>
</context>
<context>
    <name>TSaveFileDialog</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1“ ist ein Ordner.</translation>
    </message>
</context>
<context>
    <name>TShapeDialog</name>
    <message>
        <source>Maze Shape</source>
        <translation>Labyrinthform</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Form:</translation>
    </message>
    <message>
        <source>&amp;Mask Source</source>
        <translation>&amp;Quelle der Maske</translation>
    </message>
    <message>
        <source>Outli&amp;ne:</source>
        <translation>Umr&amp;iss:</translation>
    </message>
    <message>
        <source>Wor&amp;d or text:</source>
        <translation>&amp;Wort oder Text:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Durc&amp;hsuchen...</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Mask Picture</source>
        <translation>Bild der Maske</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg);;All files (*)</source>
        <translation>Bilder (*.png *.svg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>The outline of the maze and the form of its cells</source>
        <translation>Der Umriss des Labyrinths und die Form seiner Zellen</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>Whether a hexagon or triangle maze keeps its own shape or fills a rectangle</source>
        <translation>Ob ein Sechseck- oder Dreieck-Labyrinth seine eigene Form behält oder ein Rechteck füllt</translation>
    </message>
    <message>
        <source>Mask source</source>
        <translation>Quelle der Maske</translation>
    </message>
    <message>
        <source>Where the cells a mask keeps come from</source>
        <translation>Woher die Zellen kommen, die eine Maske behält</translation>
    </message>
    <message>
        <source>Built-in outline</source>
        <translation>Eingebauter Umriss</translation>
    </message>
    <message>
        <source>The outline the mask keeps the cells of</source>
        <translation>Der Umriss, dessen Zellen die Maske behält</translation>
    </message>
    <message>
        <source>Mask text</source>
        <translation>Text der Maske</translation>
    </message>
    <message>
        <source>A word or short text whose letters the mask keeps</source>
        <translation>Ein Wort oder kurzer Text, dessen Buchstaben die Maske behält</translation>
    </message>
    <message>
        <source>Mask picture file</source>
        <translation>Bilddatei der Maske</translation>
    </message>
    <message>
        <source>A PNG or SVG picture whose dark parts the mask keeps</source>
        <translation>Ein PNG- oder SVG-Bild, dessen dunkle Teile die Maske behält</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Choose the mask&apos;s picture file</source>
        <translation>Die Bilddatei der Maske wählen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>A maze of the settings chosen</source>
        <translation>Ein Labyrinth der gewählten Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Takes the shape and draws the maze</source>
        <translation>Übernimmt die Form und zeichnet das Labyrinth</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Schließt den Dialog und ändert nichts</translation>
    </message>
    <message>
        <source>An outline of the maze</source>
        <translation>Ein Umriss des Labyrinths</translation>
    </message>
    <message>
        <source>Where the mask comes from</source>
        <translation>Woher die Maske kommt</translation>
    </message>
</context>
<context>
    <name>TShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Every key and mouse action of the window, grouped by where it acts: keys, then what they do</source>
        <translation>Jede Tasten- und Mausaktion des Fensters, gruppiert nach ihrem Wirkungsort: Tasten, dann was sie bewirken</translation>
    </message>
</context>
<context>
    <name>TSolveMode</name>
    <message>
        <source>, 1 hint</source>
        <translation>, 1 Hinweis</translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation>, %1 Hinweise</translation>
    </message>
    <message>
        <source>Solved in %1 moves (%2)%3.</source>
        <translation>Gelöst in %1 Zügen (%2)%3.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Tasten: %1</translation>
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
        <translation>Züge: %1</translation>
    </message>
    <message>
        <source>Letters: </source>
        <translation>Buchstaben: </translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Nachricht: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Maze Statistics</source>
        <translation>Labyrinth-Statistik</translation>
    </message>
    <message>
        <source>No maze has been drawn yet.</source>
        <translation>Es wurde noch kein Labyrinth gezeichnet.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Sackgassen</translation>
    </message>
    <message>
        <source>&amp;Figures:</source>
        <translation>&amp;Kennzahlen:</translation>
    </message>
    <message>
        <source>&amp;Dead ends by depth:</source>
        <translation>Sackgassen nach &amp;Tiefe:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>Each measure of the maze shown: its cells, solution path, dead ends, decision points, turns, the expected steps of a random walker and the difficulty</source>
        <translation>Jede Kennzahl des gezeigten Labyrinths: seine Zellen, sein Lösungsweg, Sackgassen, Entscheidungspunkte, Richtungswechsel, die erwarteten Schritte eines zufällig Gehenden und die Schwierigkeit</translation>
    </message>
    <message>
        <source>Dead ends by depth</source>
        <translation>Sackgassen nach Tiefe</translation>
    </message>
    <message>
        <source>How many dead ends lead how many cells away from the solution path or a fork: depth, count, and a bar</source>
        <translation>Wie viele Sackgassen wie viele Zellen vom Lösungsweg oder einer Abzweigung wegführen: Tiefe, Anzahl und ein Balken</translation>
    </message>
    <message>
        <source>Maze #%1 could not be measured: %2</source>
        <translation>Labyrinth Nr. %1 konnte nicht gemessen werden: %2</translation>
    </message>
    <message>
        <source>Maze #%1</source>
        <translation>Labyrinth Nr. %1</translation>
    </message>
    <message>
        <source>Difficulty %1 of %2   %3</source>
        <translation>Schwierigkeit %1 von %2   %3</translation>
    </message>
    <message>
        <source>%1% of the dead ends</source>
        <translation>%1&#xa0;% der Sackgassen</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>No %1 maze has a solution path of %2 cells or more: the longest possible is %3.</source>
        <translation>Kein Labyrinth von %1 hat einen Lösungsweg von %2 Zellen oder mehr: der längste mögliche hat %3.</translation>
    </message>
    <message>
        <source>No %1 maze has a solution path of %2 cells or fewer: the shortest possible is %3.</source>
        <translation>Kein Labyrinth von %1 hat einen Lösungsweg von %2 Zellen oder weniger: der kürzeste mögliche hat %3.</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Arbeitsblätter</translation>
    </message>
    <message>
        <source>or a size: 6x9in</source>
        <translation>oder eine Größe: 6x9in</translation>
    </message>
    <message>
        <source>A paper of the list, or any size with a unit: 150x200mm, 6x9in or 432x648pt</source>
        <translation>Ein Papier der Liste oder eine beliebige Größe mit Einheit: 150x200mm, 6x9in oder 432x648pt</translation>
    </message>
    <message>
        <source>Lan&amp;dscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>N&amp;ame and date line</source>
        <translation>Zeile für Na&amp;me und Datum</translation>
    </message>
    <message>
        <source>The first page&apos;s number; odd numbers are right-hand pages</source>
        <translation>Die Nummer der ersten Seite; ungerade Nummern sind rechte Seiten</translation>
    </message>
    <message>
        <source>E&amp;xtra blank page for an even count</source>
        <translation>Leere Seite &amp;für eine gerade Seitenzahl</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no answer pages</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>As many a page as stay clear (cells of %1 mm)</source>
        <translation>So viele je Seite, wie gut lesbar bleiben (Zellen von %1 mm)</translation>
    </message>
    <message>
        <source>%1 a page</source>
        <translation>%1 je Seite</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no gutter</comment>
        <translation>Kein</translation>
    </message>
    <message>
        <source>From the page count</source>
        <translation>Nach der Seitenzahl</translation>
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
        <translation>Normal, mit Start- und Zielmarken</translation>
    </message>
    <message>
        <source>Large print, with start and finish marks</source>
        <translation>Großdruck, mit Start- und Zielmarken</translation>
    </message>
    <message>
        <source>The window&apos;s maze (%1)</source>
        <translation>Das Labyrinth des Fensters (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>One message per line, laid along each maze&apos;s path</source>
        <translation>Eine Nachricht je Zeile, entlang des Wegs jedes Labyrinths gelegt</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>Lad&amp;en...</translation>
    </message>
    <message>
        <source>&amp;Mazes:</source>
        <translation>Lab&amp;yrinthe:</translation>
    </message>
    <message>
        <source>Di&amp;fficulty:</source>
        <translation>Sch&amp;wierigkeit:</translation>
    </message>
    <message>
        <source>&amp;up to</source>
        <translation>&amp;bis</translation>
    </message>
    <message>
        <source>Solution lengt&amp;h:</source>
        <translation>&amp;Lösungslänge:</translation>
    </message>
    <message>
        <source>Per &amp;page:</source>
        <translation>&amp;Je Seite:</translation>
    </message>
    <message>
        <source>Pap&amp;er:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>Ma&amp;rgins:</source>
        <translation>&amp;Ränder:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Anleitung:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Page num&amp;bers from:</source>
        <translation>Seiten&amp;zahlen ab:</translation>
    </message>
    <message>
        <source>Ans&amp;wer pages:</source>
        <translation>Lösungsse&amp;iten:</translation>
    </message>
    <message>
        <source>Answer ke&amp;y title:</source>
        <translation>Titel der Lösun&amp;gen:</translation>
    </message>
    <message>
        <source>&amp;Gutter:</source>
        <translation>B&amp;undsteg:</translation>
    </message>
    <message>
        <source>Print si&amp;ze:</source>
        <translation>Druc&amp;kgröße:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>First answer page</source>
        <translation>Erste Lösungsseite</translation>
    </message>
    <message>
        <source>Stop loo&amp;king</source>
        <translation>Suc&amp;he anhalten</translation>
    </message>
    <message>
        <source>Sa&amp;ve PDF...</source>
        <translation>PDF spei&amp;chern...</translation>
    </message>
    <message>
        <source>Pri&amp;nt...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schlie&amp;ßen</translation>
    </message>
    <message>
        <source>Number of mazes</source>
        <translation>Anzahl der Labyrinthe</translation>
    </message>
    <message>
        <source>How many mazes the book holds</source>
        <translation>Wie viele Labyrinthe das Heft enthält</translation>
    </message>
    <message>
        <source>Mazes per page</source>
        <translation>Labyrinthe je Seite</translation>
    </message>
    <message>
        <source>How many mazes each puzzle page holds</source>
        <translation>Wie viele Labyrinthe jede Rätselseite enthält</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papiergröße</translation>
    </message>
    <message>
        <source>The size of the book&apos;s pages</source>
        <translation>Die Größe der Seiten des Hefts</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Turns the pages on their side</source>
        <translation>Dreht die Seiten ins Querformat</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>The blank border around each page, in millimetres</source>
        <translation>Der leere Rand um jede Seite, in Millimetern</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Printed at the top of each puzzle page</source>
        <translation>Oben auf jede Rätselseite gedruckt</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>Unter den Titel gedruckt</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Zeile für Name und Datum</translation>
    </message>
    <message>
        <source>Adds a line for a name and the date to each puzzle page</source>
        <translation>Fügt jeder Rätselseite eine Zeile für Name und Datum hinzu</translation>
    </message>
    <message>
        <source>Language of the book</source>
        <translation>Sprache des Hefts</translation>
    </message>
    <message>
        <source>The language of the words printed on the pages: the answer pages&apos; title, the name and date line, the labels and the start and finish marks</source>
        <translation>Die Sprache der auf die Seiten gedruckten Wörter: der Titel der Lösungsseiten, die Zeile für Name und Datum, die Beschriftungen und die Start- und Zielmarken</translation>
    </message>
    <message>
        <source>Page numbers from</source>
        <translation>Seitenzahlen ab</translation>
    </message>
    <message>
        <source>The number of the book&apos;s first page, at the outer bottom corner; none for no page numbers</source>
        <translation>Die Nummer der ersten Seite des Hefts, in der äußeren unteren Ecke; keine für keine Seitenzahlen</translation>
    </message>
    <message>
        <source>Extra blank page for an even count</source>
        <translation>Leere Seite für eine gerade Seitenzahl</translation>
    </message>
    <message>
        <source>Adds a blank page at the end when the book would have an odd number of pages</source>
        <translation>Fügt am Ende eine leere Seite hinzu, wenn das Heft eine ungerade Seitenzahl hätte</translation>
    </message>
    <message>
        <source>Answer pages</source>
        <translation>Lösungsseiten</translation>
    </message>
    <message>
        <source>Whether the book ends with pages of every maze solved, and how many answers each page holds</source>
        <translation>Ob das Heft mit Seiten endet, auf denen jedes Labyrinth gelöst ist, und wie viele Lösungen jede Seite enthält</translation>
    </message>
    <message>
        <source>Answer key title</source>
        <translation>Titel der Lösungen</translation>
    </message>
    <message>
        <source>Printed at the top of each answer page</source>
        <translation>Oben auf jede Lösungsseite gedruckt</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Beschnittzugabe</translation>
    </message>
    <message>
        <source>Adds an eighth of an inch at the top, the bottom and the outer edge of each page</source>
        <translation>Fügt oben, unten und am Außenrand jeder Seite ein Achtel Zoll hinzu</translation>
    </message>
    <message>
        <source>Gutter</source>
        <translation>Bundsteg</translation>
    </message>
    <message>
        <source>The inner margin for binding: none, from the page count, or in millimetres</source>
        <translation>Der innere Rand für die Bindung: keiner, nach der Seitenzahl oder in Millimetern</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Druckgröße</translation>
    </message>
    <message>
        <source>Ordinary mazes, mazes with start and finish marks, or large print for young and older solvers</source>
        <translation>Normale Labyrinthe, Labyrinthe mit Start- und Zielmarken oder Großdruck für junge und ältere Rätselfreunde</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Shortest solution length</source>
        <translation>Kürzeste Lösungslänge</translation>
    </message>
    <message>
        <source>Only mazes whose solution path has at least this many cells; none for no bound</source>
        <translation>Nur Labyrinthe, deren Lösungsweg mindestens so viele Zellen hat; keine für keine Grenze</translation>
    </message>
    <message>
        <source>Longest solution length</source>
        <translation>Längste Lösungslänge</translation>
    </message>
    <message>
        <source>Only mazes whose solution path has at most this many cells; none for no bound</source>
        <translation>Nur Labyrinthe, deren Lösungsweg höchstens so viele Zellen hat; keine für keine Grenze</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>One message per line, each laid along the solution path of its own maze</source>
        <translation>Eine Nachricht je Zeile, jede entlang des Lösungswegs ihres eigenen Labyrinths gelegt</translation>
    </message>
    <message>
        <source>Load messages</source>
        <translation>Nachrichten laden</translation>
    </message>
    <message>
        <source>Reads the messages from a text file, one per line</source>
        <translation>Liest die Nachrichten aus einer Textdatei, eine je Zeile</translation>
    </message>
    <message>
        <source>Grow mazes to fit their messages</source>
        <translation>Labyrinthe für ihre Nachrichten vergrößern</translation>
    </message>
    <message>
        <source>Makes a maze larger when its message is longer than its solution path</source>
        <translation>Vergrößert ein Labyrinth, wenn seine Nachricht länger als sein Lösungsweg ist</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>Suche anhalten</translation>
    </message>
    <message>
        <source>Stops the search for mazes within the bounds</source>
        <translation>Hält die Suche nach Labyrinthen innerhalb der Grenzen an</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Saves the book as a PDF file</source>
        <translation>Speichert das Heft als PDF-Datei</translation>
    </message>
    <message>
        <source>Prints the book</source>
        <translation>Druckt das Heft</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the dialog</source>
        <translation>Schließt den Dialog</translation>
    </message>
    <message>
        <source>Paper: %1.</source>
        <translation>Papier: %1.</translation>
    </message>
    <message>
        <source>The shortest solution length is more than the longest.</source>
        <translation>Die kürzeste Lösungslänge ist größer als die längste.</translation>
    </message>
    <message>
        <source>Messages, %1</source>
        <translation>Nachrichten, %1</translation>
    </message>
    <message>
        <source>%1 mazes need %1 messages; there are %2.</source>
        <translation>%1 Labyrinthe brauchen %1 Nachrichten; es gibt %2.</translation>
    </message>
    <message>
        <source>searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>No answer pages</source>
        <translation>Keine Lösungsseiten</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>The search was stopped; change a choice to search again.</source>
        <translation>Die Suche wurde angehalten; ändern Sie eine Auswahl, um erneut zu suchen.</translation>
    </message>
    <message>
        <source>Load Messages</source>
        <translation>Nachrichten laden</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Save Worksheets</source>
        <translation>Arbeitsblätter speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1 %2 as &quot;%3&quot;.</source>
        <translation>%1 %2 als „%3“ gespeichert.</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>No %1 maze, grown as far as it goes, has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Kein Labyrinth von %1, so weit wie möglich vergrößert, hat eine Schwierigkeit von %2 oder mehr: die höchste mögliche ist %3.</translation>
    </message>
    <message>
        <source>No %1 maze has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Kein Labyrinth von %1 hat eine Schwierigkeit von %2 oder mehr: die höchste mögliche ist %3.</translation>
    </message>
    <message>
        <source>No %1 maze, grown as far as it goes, with a solution path of at least %4 cells has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Kein Labyrinth von %1, so weit wie möglich vergrößert, mit einem Lösungsweg von mindestens %4 Zellen hat eine Schwierigkeit von %2 oder mehr: die höchste mögliche ist %3.</translation>
    </message>
    <message>
        <source>No %1 maze with a solution path of at least %4 cells has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Kein Labyrinth von %1 mit einem Lösungsweg von mindestens %4 Zellen hat eine Schwierigkeit von %2 oder mehr: die höchste mögliche ist %3.</translation>
    </message>
    <message>
        <source>Bleed of 1/&amp;8 in at the top, the bottom and the outer edge</source>
        <translation>Beschnittzugabe von 1/&amp;8 Zoll oben, unten und am Außenrand</translation>
    </message>
    <message>
        <source>Easier mazes first, &amp;judged by difficulty</source>
        <translation>Leichtere Labyrinthe zuerst, &amp;nach Schwierigkeit beurteilt</translation>
    </message>
    <message>
        <source>Show difficulty and 1 to &amp;5 stars in labels</source>
        <translation>Schwierigkeit und 1 bis &amp;5 Sterne in den Beschriftungen zeigen</translation>
    </message>
    <message>
        <source>Grow mazes as their me&amp;ssages require</source>
        <translation>Labyrinthe für ihre Nachrichten &amp;vergrößern</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>of 1&amp;0</source>
        <translation>von 1&amp;0</translation>
    </message>
    <message>
        <source>Re&amp;quired difficulty:</source>
        <translation>Gef&amp;orderte Schwierigkeit:</translation>
    </message>
    <message>
        <source>Messages, &amp;1 a line:</source>
        <translation>Nachrichten, &amp;1 pro Zeile:</translation>
    </message>
    <message>
        <source>The size of the mazes: the window&apos;s own, or the size, shortest solution length and band of difficulties of a difficulty</source>
        <translation>Die Größe der Labyrinthe: die des Fensters oder Größe, kürzeste Lösungslänge und Spanne der Schwierigkeiten einer Schwierigkeitsstufe</translation>
    </message>
    <message>
        <source>Lowest difficulty</source>
        <translation>Niedrigste Schwierigkeit</translation>
    </message>
    <message>
        <source>Only mazes whose measured difficulty, from 0 for a corridor to 10, is at least this; 0 for no bound</source>
        <translation>Nur Labyrinthe, deren gemessene Schwierigkeit, von 0 für einen Gang bis 10, mindestens so hoch ist; 0 für keine Grenze</translation>
    </message>
    <message>
        <source>Highest difficulty</source>
        <translation>Höchste Schwierigkeit</translation>
    </message>
    <message>
        <source>Only mazes whose measured difficulty, from 0 for a corridor to 10, is at most this; 10 for no bound</source>
        <translation>Nur Labyrinthe, deren gemessene Schwierigkeit, von 0 für einen Gang bis 10, höchstens so hoch ist; 10 für keine Grenze</translation>
    </message>
    <message>
        <source>Easier mazes first</source>
        <translation>Leichtere Labyrinthe zuerst</translation>
    </message>
    <message>
        <source>Puts the book&apos;s mazes in order of difficulty, the easier first; mazes of one difficulty stay in the order found, each with its message</source>
        <translation>Ordnet die Labyrinthe des Hefts nach Schwierigkeit, die leichteren zuerst; Labyrinthe gleicher Schwierigkeit bleiben in der gefundenen Reihenfolge, jedes mit seiner Nachricht</translation>
    </message>
    <message>
        <source>Show each maze&apos;s difficulty</source>
        <translation>Schwierigkeit jedes Labyrinths zeigen</translation>
    </message>
    <message>
        <source>Adds each maze&apos;s difficulty and a line of one to five stars to its label</source>
        <translation>Ergänzt die Beschriftung jedes Labyrinths um seine Schwierigkeit und eine Reihe von einem bis fünf Sternen</translation>
    </message>
    <message>
        <source>The lowest required difficulty is more than the highest.</source>
        <translation>Die niedrigste geforderte Schwierigkeit ist höher als die höchste.</translation>
    </message>
</context>
<context>
    <name>WorksheetOutput</name>
    <message>
        <source>No printer is installed. Install a printer to print the worksheets.</source>
        <translation>Es ist kein Drucker eingerichtet. Richten Sie einen Drucker ein, um die Arbeitsblätter zu drucken.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stops: nothing is written or sent</source>
        <translation>Bricht ab: nichts wird geschrieben oder gesendet</translation>
    </message>
    <message>
        <source>The worksheets could not be made: %1</source>
        <translation>Die Arbeitsblätter konnten nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Saving worksheets...</source>
        <translation>Arbeitsblätter werden gespeichert...</translation>
    </message>
    <message>
        <source>Printing worksheets...</source>
        <translation>Arbeitsblätter werden gedruckt...</translation>
    </message>
    <message>
        <source>The worksheets could not be sent to the printer: %1</source>
        <translation>Die Arbeitsblätter konnten nicht an den Drucker gesendet werden: %1</translation>
    </message>
    <message>
        <source>Grading the mazes by difficulty...</source>
        <translation>Labyrinthe werden nach Schwierigkeit bewertet...</translation>
    </message>
</context>
</TS>

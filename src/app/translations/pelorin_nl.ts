<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CellGrid</name>
    <message>
        <source>out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>counter-clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north-east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south-east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south-west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north-west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose a smaller scale, or SVG or PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is too large for an image (at most %3 a side and %4 pixels): %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: too large for PNG (at most %1 a side and %2 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a PDF page is at most %1 pt a side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, one point each (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: scaled down to a page of %1 x %2 pt, as %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom out to copy it, or export it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many pixels, or points in an SVG or PDF, each drawing unit takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sc&amp;ale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogTexts</name>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files and folders of the folder shown; Enter opens a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder whose files are listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the file to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the file to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kind of file, and which files are listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the dialog without choosing a file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MazeSettings</name>
    <message>
        <source>&amp;Columns Across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rows Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width of Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Height of Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;T&amp;ail&quot; of Openings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pen Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hunt Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recursive Backtracking (DFS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prim&apos;s Algorithm (BFS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wilson&apos;s Algorithm (Uniform)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aldous-Broder (Uniform)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kruskal&apos;s Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eller&apos;s Algorithm (Row by Row)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growing Tree (Mix)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recursive Division</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MazeSpeech</name>
    <message>
        <source>north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the entrance)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the exit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 maze, %2 cells, maze number %3, solution length %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular maze, %1 columns by %2 rows, maze number %3, solution length %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; no way on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; open: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring %1, cell %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the file and goes back to choose another name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PelorinState</name>
    <message>
        <source> - Maze #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Message: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Solution Length: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Zoom: %1x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>No printer is installed. Install a printer to print the maze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing could not start on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be sent to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Scale: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>no printer is chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print system has no paper of this size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShapeSettings</name>
    <message>
        <source>R&amp;ings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rings of cells around the centre cell of a circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells along a &amp;Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells along each side of a hexagon or triangle in its own outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent of the dead ends opened into loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growing Tree Mi&amp;x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growing tree: percent of steps from a random cell rather than the newest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its &amp;Own Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;utline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring with a Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Built-in Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShapeTable</name>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>Generate mazes to solve on screen or on paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pelorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Pelorin %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Licence: %3&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDialogPrompts</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the text entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMazeView</name>
    <message>
        <source>Maze</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPelorinForm</name>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Maze #...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rinter Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate &amp;New Maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maze Op&amp;tions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Traditional Maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set M&amp;essage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Highlight Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sol&amp;ve Maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve Maze; once solved, the same maze again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Worksheets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exp&amp;ort Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Pelorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High &amp;Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Contrast: the desktop&apos;s colours, thicker walls and solution line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maze Sh&amp;ape...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maze is out of view: %1 brings it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window&apos;s menus: Alt with a menu&apos;s underlined letter opens it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New mazes, the view, printing, worksheets, pictures and Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the maze shows, solving it, its settings and high contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard shortcuts and the program&apos;s version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maze commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window&apos;s commands, opened at the pointer or with the Menu key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maze could not be drawn: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the maze, also while solving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While solving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (in the maze)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (while solving)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (once solved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the view a cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the view a page up or down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the marker a cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the marker a cell up, left, down or right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On hexagons, move the marker north-west or north-east (W, A, S, D: north, south-west, south, south-east)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run to the next junction or dead end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run up, left, down or right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step back along the trail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the last junction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: the next cell on the way out blinks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop solving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve the same maze again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag with the left button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the view up or down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the view across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in or out about the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right button, Menu key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the popup menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open that menu; then the item&apos;s letter runs it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a cell in the marker&apos;s row or column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the marker there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a neighbouring cell (shapes other than the rectangle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse and the menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maze number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A whole number, in decimal or with a hexadecimal prefix, or rand for a new maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter New Maze Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Invalid integer entered!  Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

%2 or Enter solves this maze again, %3 makes a new one, Escape stops solving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text laid along the solution path among the letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Solution Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPelorinOpts</name>
    <message>
        <source>Ma&amp;ze Generation Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auto-Correct Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many cells the maze has from left to right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many cells the maze has from top to bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width of one cell, in drawing units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height of one cell, in drawing units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space left of the maze, in drawing units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space above the maze, in drawing units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tail of openings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the box style, how far the short lines at each opening reach across the border, in drawing units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How thick the walls are drawn, in drawing units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes these settings and draws the maze with them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maze generation algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the maze is grown; each algorithm gives other mazes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-correct settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On OK, lowers the pen width and the tail where they are too wide for the cells</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSaveFileDialog</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TShapeDialog</name>
    <message>
        <source>Maze Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mask Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outli&amp;ne:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wor&amp;d or text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The outline of the maze and the form of its cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether a hexagon or triangle maze keeps its own shape or fills a rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the cells a mask keeps come from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The outline the mask keeps the cells of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A word or short text whose letters the mask keeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask picture file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PNG or SVG picture whose dark parts the mask keeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the mask&apos;s picture file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A maze of the settings chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the shape and draws the maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An outline of the maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the mask comes from</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every key and mouse action of the window, grouped by where it acts: keys, then what they do</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSolveMode</name>
    <message>
        <source>, 1 hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved in %1 moves (%2)%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSolveStrip</name>
    <message>
        <source>Moves: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 maze has a solution path of %2 cells or more: the longest possible is %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 maze has a solution path of %2 cells or fewer: the shortest possible is %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or a size: 6x9in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A paper of the list, or any size with a unit: 150x200mm, 6x9in or 432x648pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lan&amp;dscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;ame and date line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first page&apos;s number; odd numbers are right-hand pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xtra blank page for an even count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>no answer pages</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As many a page as stay clear (cells of %1 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 a page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleed of &amp;1/8 in at the top, the bottom and the outer edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>no gutter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the page count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordinary, with start and finish marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large print, with start and finish marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window&apos;s maze (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One message per line, laid along each maze&apos;s path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow mazes as their messages re&amp;quire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mazes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Di&amp;fficulty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;up to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution lengt&amp;h:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Me&amp;ssages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per &amp;page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pap&amp;er:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;rgins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page num&amp;bers from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ans&amp;wer pages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer ke&amp;y title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gutter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print si&amp;ze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First answer page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop loo&amp;king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri&amp;nt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of mazes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many mazes the book holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mazes per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many mazes each puzzle page holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of the book&apos;s pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns the pages on their side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blank border around each page, in millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed at the top of each puzzle page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a line for a name and the date to each puzzle page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the words printed on the pages: the answer pages&apos; title, the name and date line, the labels and the start and finish marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page numbers from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of the book&apos;s first page, at the outer bottom corner; none for no page numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra blank page for an even count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a blank page at the end when the book would have an odd number of pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the book ends with pages of every maze solved, and how many answers each page holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer key title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed at the top of each answer page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds an eighth of an inch at the top, the bottom and the outer edge of each page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inner margin for binding: none, from the page count, or in millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordinary mazes, mazes with start and finish marks, or large print for young and older solvers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of the mazes: the window&apos;s own, or the size of a difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest solution length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only mazes whose solution path has at least this many cells; none for no bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest solution length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only mazes whose solution path has at most this many cells; none for no bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One message per line, each laid along the solution path of its own maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the messages from a text file, one per line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow mazes to fit their messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes a maze larger when its message is longer than its solution path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the search for mazes within the bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the book as a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortest solution length is more than the longest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mazes need %1 messages; there are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search was stopped; change a choice to search again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Worksheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 %2 as &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorksheetOutput</name>
    <message>
        <source>No printer is installed. Install a printer to print the worksheets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops: nothing is written or sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheets could not be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving worksheets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing worksheets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheets could not be sent to the printer: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

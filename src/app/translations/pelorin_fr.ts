<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CellGrid</name>
    <message>
        <source>out</source>
        <translation>vers l’extérieur</translation>
    </message>
    <message>
        <source>in</source>
        <translation>vers l’intérieur</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>sens horaire</translation>
    </message>
    <message>
        <source>counter-clockwise</source>
        <translation>sens antihoraire</translation>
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
        <translation>sud-ouest</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>nord-ouest</translation>
    </message>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ouest</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>choose a smaller scale, or SVG or PDF.</source>
        <translation>choisissez une échelle plus petite, ou SVG ou PDF.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is too large for an image (at most %3 a side and %4 pixels): %5</source>
        <translation>Une image de %1 x %2 pixels est trop grande pour un fichier image (au plus %3 par côté et %4 pixels) : %5</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <source>: too large for PNG (at most %1 a side and %2 pixels)</source>
        <translation> : trop grande pour le PNG (au plus %1 par côté et %2 pixels)</translation>
    </message>
    <message>
        <source>a PDF page is at most %1 pt a side</source>
        <translation>une page PDF mesure au plus %1 pt de côté</translation>
    </message>
    <message>
        <source>, one point each (%1)</source>
        <translation>, un point chacun (%1)</translation>
    </message>
    <message>
        <source>: scaled down to a page of %1 x %2 pt, as %3</source>
        <translation> : réduite à une page de %1 x %2 pt, car %3</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2</source>
        <translation>L’image n’a pas pu être enregistrée sous « %1 » : %2</translation>
    </message>
    <message>
        <source>zoom out to copy it, or export it.</source>
        <translation>dézoomez pour la copier, ou exportez-la.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>How many pixels, or points in an SVG or PDF, each drawing unit takes</source>
        <translation>Combien de pixels, ou de points en SVG ou PDF, occupe chaque unité de dessin</translation>
    </message>
    <message>
        <source>Sc&amp;ale:</source>
        <translation>É&amp;chelle :</translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <translation>&amp;Regarder dans :</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Type de fichier :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l’image</translation>
    </message>
</context>
<context>
    <name>FileDialogTexts</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>The files and folders of the folder shown; Enter opens a folder</source>
        <translation>Les fichiers et dossiers du dossier affiché ; Entrée ouvre un dossier</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Regarder dans</translation>
    </message>
    <message>
        <source>The folder whose files are listed</source>
        <translation>Le dossier dont les fichiers sont listés</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>The name of the file to write</source>
        <translation>Le nom du fichier à écrire</translation>
    </message>
    <message>
        <source>The name of the file to open</source>
        <translation>Le nom du fichier à ouvrir</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>The kind of file, and which files are listed</source>
        <translation>Le genre de fichier, et quels fichiers sont listés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Writes the file</source>
        <translation>Écrit le fichier</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>Ouvre le fichier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Closes the dialog without choosing a file</source>
        <translation>Ferme la boîte de dialogue sans choisir de fichier</translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
</context>
<context>
    <name>LetterLanguage</name>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Anglais</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>A&amp;llemand</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Français</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Espagnol</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italien</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Néerlandais</translation>
    </message>
    <message>
        <source>&amp;Portuguese (Brazil)</source>
        <translation>&amp;Portugais (Brésil)</translation>
    </message>
</context>
<context>
    <name>MaskFromSource</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>cannot read %1: no such file</source>
        <translation>impossible de lire %1 : le fichier n’existe pas</translation>
    </message>
    <message>
        <source>cannot read %1: not a valid SVG picture</source>
        <translation>impossible de lire %1 : ce n’est pas une image SVG valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not one of %2</source>
        <translation>« %1 » n’est aucun de ces noms : %2</translation>
    </message>
    <message>
        <source>the text is blank</source>
        <translation>le texte est vide</translation>
    </message>
    <message>
        <source>the mask leaves no cell of a %1 x %2 maze</source>
        <translation>le masque ne laisse aucune case d’un labyrinthe de %1 x %2</translation>
    </message>
</context>
<context>
    <name>MazeChain</name>
    <message>
        <source>%1 cell</source>
        <translation>%1 case</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 cases</translation>
    </message>
    <message>
        <source>no maze meets the bounds on the solution path and the difficulty among %1 maze numbers from #%2 (maze %3 of the book)</source>
        <translation>aucun labyrinthe ne respecte les limites du chemin de la solution et de la difficulté parmi %1 numéros de labyrinthe à partir de #%2 (labyrinthe %3 du livret)</translation>
    </message>
    <message>
        <source>no maze has a solution path of at least %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>aucun labyrinthe n’a de chemin de la solution d’au moins %1 parmi %2 numéros de labyrinthe à partir de #%3 (labyrinthe %4 du livret)</translation>
    </message>
    <message>
        <source>no maze has a solution path of at most %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>aucun labyrinthe n’a de chemin de la solution d’au plus %1 parmi %2 numéros de labyrinthe à partir de #%3 (labyrinthe %4 du livret)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of at least %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>aucun labyrinthe n’a de difficulté d’au moins %1 parmi %2 numéros de labyrinthe à partir de #%3 (labyrinthe %4 du livret)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of at most %1 among %2 maze numbers from #%3 (maze %4 of the book)</source>
        <translation>aucun labyrinthe n’a de difficulté d’au plus %1 parmi %2 numéros de labyrinthe à partir de #%3 (labyrinthe %4 du livret)</translation>
    </message>
    <message>
        <source>no maze has a solution path of %1 to %2 cells among %3 maze numbers from #%4 (maze %5 of the book)</source>
        <translation>aucun labyrinthe n’a de chemin de la solution de %1 à %2 cases parmi %3 numéros de labyrinthe à partir de #%4 (labyrinthe %5 du livret)</translation>
    </message>
    <message>
        <source>no maze has a difficulty of %1 to %2 among %3 maze numbers from #%4 (maze %5 of the book)</source>
        <translation>aucun labyrinthe n’a de difficulté de %1 à %2 parmi %3 numéros de labyrinthe à partir de #%4 (labyrinthe %5 du livret)</translation>
    </message>
    <message>
        <source>%1 character</source>
        <translation>%1 caractère</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caractères</translation>
    </message>
    <message>
        <source>line %1: the message of %2 is longer than the path of maze %3 (#%4, %5, grown to %6 x %7)</source>
        <translation>ligne %1 : le message de %2 est plus long que le chemin du labyrinthe %3 (#%4, %5, agrandi à %6 x %7)</translation>
    </message>
    <message>
        <source>line %1: the message of %2 is longer than the path of maze %3 (#%4, %5)</source>
        <translation>ligne %1 : le message de %2 est plus long que le chemin du labyrinthe %3 (#%4, %5)</translation>
    </message>
</context>
<context>
    <name>MazeSettings</name>
    <message>
        <source>&amp;Columns Across</source>
        <translation>&amp;Colonnes</translation>
    </message>
    <message>
        <source>&amp;Rows Down</source>
        <translation>&amp;Lignes</translation>
    </message>
    <message>
        <source>&amp;Width of Cells</source>
        <translation>Largeur &amp;des cases</translation>
    </message>
    <message>
        <source>&amp;Height of Cells</source>
        <translation>&amp;Hauteur des cases</translation>
    </message>
    <message>
        <source>&amp;Left Border</source>
        <translation>Marge &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Top Border</source>
        <translation>&amp;Marge du haut</translation>
    </message>
    <message>
        <source>&quot;T&amp;ail&quot; of Openings</source>
        <translation>« &amp;Queue » des ouvertures</translation>
    </message>
    <message>
        <source>&amp;Pen Width</source>
        <translation>Épaisseur du &amp;trait</translation>
    </message>
    <message>
        <source>Hunt Algorithm</source>
        <translation>Algorithme de chasse (Hunt)</translation>
    </message>
    <message>
        <source>Recursive Backtracking (DFS)</source>
        <translation>Retour sur trace récursif (en profondeur)</translation>
    </message>
    <message>
        <source>Prim&apos;s Algorithm (BFS)</source>
        <translation>Algorithme de Prim (en largeur)</translation>
    </message>
    <message>
        <source>Wilson&apos;s Algorithm (Uniform)</source>
        <translation>Algorithme de Wilson (uniforme)</translation>
    </message>
    <message>
        <source>Aldous-Broder (Uniform)</source>
        <translation>Aldous-Broder (uniforme)</translation>
    </message>
    <message>
        <source>Kruskal&apos;s Algorithm</source>
        <translation>Algorithme de Kruskal</translation>
    </message>
    <message>
        <source>Eller&apos;s Algorithm (Row by Row)</source>
        <translation>Algorithme d’Eller (ligne par ligne)</translation>
    </message>
    <message>
        <source>Growing Tree (Mix)</source>
        <translation>Arbre croissant (mélange)</translation>
    </message>
    <message>
        <source>Binary Tree</source>
        <translation>Arbre binaire</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Sidewinder (serpentin)</translation>
    </message>
    <message>
        <source>Recursive Division</source>
        <translation>Division récursive</translation>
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
        <translation>ouest</translation>
    </message>
    <message>
        <source>%1 (the entrance)</source>
        <translation>%1 (l’entrée)</translation>
    </message>
    <message>
        <source>%1 (the exit)</source>
        <translation>%1 (la sortie)</translation>
    </message>
    <message>
        <source>%1 maze, %2 cells, maze number %3, solution length %4</source>
        <translation>Labyrinthe (%1), %2 cases, numéro de labyrinthe %3, longueur de la solution %4</translation>
    </message>
    <message>
        <source>Rectangular maze, %1 columns by %2 rows, maze number %3, solution length %4</source>
        <translation>Labyrinthe rectangulaire, %1 colonnes sur %2 lignes, numéro de labyrinthe %3, longueur de la solution %4</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1; no way on</source>
        <translation>%1 ; aucun passage</translation>
    </message>
    <message>
        <source>%1; open: %2</source>
        <translation>%1 ; ouvert : %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The centre</source>
        <translation>Le centre</translation>
    </message>
    <message>
        <source>Ring %1, cell %2</source>
        <translation>Anneau %1, case %2</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Case %1</translation>
    </message>
</context>
<context>
    <name>MazeStatistics</name>
    <message>
        <source>Cells</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Passages</source>
        <translation>Passages</translation>
    </message>
    <message>
        <source>Solution length</source>
        <translation>Longueur de la solution</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Impasses</translation>
    </message>
    <message>
        <source>Dead-end share</source>
        <translation>Part des impasses</translation>
    </message>
    <message>
        <source>Dead-end depths</source>
        <translation>Profondeurs des impasses</translation>
    </message>
    <message>
        <source>Mean dead-end depth</source>
        <translation>Profondeur moyenne des impasses</translation>
    </message>
    <message>
        <source>Decision points</source>
        <translation>Points de décision</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>Embranchements</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Virages</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Boucles</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Walk cost</source>
        <translation>Coût de la marche</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Étoiles</translation>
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
        <translation>Ferme le message</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>« %1 » existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Replaces the file</source>
        <translation>Remplace le fichier</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Keeps the file and goes back to choose another name</source>
        <translation>Garde le fichier et revient pour choisir un autre nom</translation>
    </message>
</context>
<context>
    <name>MessageLines</name>
    <message>
        <source>line %1: not UTF-8 text</source>
        <translation>ligne %1 : ce n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>line %1: only characters U+0000 to U+00FF can be drawn</source>
        <translation>ligne %1 : seuls les caractères U+0000 à U+00FF peuvent être dessinés</translation>
    </message>
    <message>
        <source>line %1: at most %2 characters</source>
        <translation>ligne %1 : au plus %2 caractères</translation>
    </message>
    <message>
        <source>line %1: more than %2 messages, and a book has at most %2 mazes</source>
        <translation>ligne %1 : plus de %2 messages, et un livret a au plus %2 labyrinthes</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
</context>
<context>
    <name>PelorinState</name>
    <message>
        <source> - Maze #%1</source>
        <translation> – Labyrinthe n° %1</translation>
    </message>
    <message>
        <source> (Message: %1)</source>
        <translation> (Message : %1)</translation>
    </message>
    <message>
        <source> (Solution Length: %1)</source>
        <translation> (Longueur de la solution : %1)</translation>
    </message>
    <message>
        <source> (Zoom: %1x)</source>
        <translation> (Zoom : %1x)</translation>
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
        <translation>Aucune imprimante n’est installée. Installez une imprimante pour imprimer le labyrinthe.</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>l’imprimante</translation>
    </message>
    <message>
        <source>Printing could not start on %1.</source>
        <translation>L’impression n’a pas pu démarrer sur %1.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>L’impression a échoué : %1</translation>
    </message>
    <message>
        <source>The page could not be sent to %1.</source>
        <translation>La page n’a pas pu être envoyée à %1.</translation>
    </message>
    <message>
        <source>Printer Scale: %1</source>
        <translation>Échelle d’impression : %1</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>no printer is chosen</source>
        <translation>aucune imprimante n’est choisie</translation>
    </message>
    <message>
        <source>the print system has no paper of this size</source>
        <translation>le système d’impression n’a pas de papier de ce format</translation>
    </message>
</context>
<context>
    <name>ShapeSettings</name>
    <message>
        <source>R&amp;ings</source>
        <translation>&amp;Anneaux</translation>
    </message>
    <message>
        <source>Rings of cells around the centre cell of a circle</source>
        <translation>Anneaux de cases autour de la case centrale d’un cercle</translation>
    </message>
    <message>
        <source>Cells along a &amp;Side</source>
        <translation>Cas&amp;es par côté</translation>
    </message>
    <message>
        <source>Cells along each side of a hexagon or triangle in its own outline</source>
        <translation>Cases le long de chaque côté d’un hexagone ou d’un triangle dans son propre contour</translation>
    </message>
    <message>
        <source>&amp;Loops</source>
        <translation>&amp;Boucles</translation>
    </message>
    <message>
        <source>Percent of the dead ends opened into loops</source>
        <translation>Pourcentage des impasses ouvertes en boucles</translation>
    </message>
    <message>
        <source>Growing Tree Mi&amp;x</source>
        <translation>Mélange de &amp;l’arbre croissant</translation>
    </message>
    <message>
        <source>Growing tree: percent of steps from a random cell rather than the newest</source>
        <translation>Arbre croissant : pourcentage des pas partant d’une case au hasard plutôt que de la plus récente</translation>
    </message>
    <message>
        <source>Its &amp;Own Shape</source>
        <translation>&amp;Sa propre forme</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>O&amp;utline</source>
        <translation>&amp;Contour</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Ring with a Hole</source>
        <translation>Anneau troué</translation>
    </message>
    <message>
        <source>&amp;Built-in Outline</source>
        <translation>Contour inté&amp;gré</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Image</translation>
    </message>
</context>
<context>
    <name>ShapeTable</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexagone</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
</context>
<context>
    <name>SheetPlan</name>
    <message>
        <source>margins of %1 mm are less than the safe margin of %2 in that a book with a bleed keeps: give at least %3 mm</source>
        <translation>des marges de %1 mm sont plus petites que la marge de sécurité de %2 in que respecte un livret avec fond perdu : indiquez au moins %3 mm</translation>
    </message>
    <message>
        <source>margins of %1 mm are less than the safe margin of %2 in that a book with a gutter keeps: give at least %3 mm</source>
        <translation>des marges de %1 mm sont plus petites que la marge de sécurité de %2 in que respecte un livret avec petit fond : indiquez au moins %3 mm</translation>
    </message>
    <message>
        <source>the gutter table goes up to %1 pages and this book has %2; give the gutter in millimetres</source>
        <translation>la table des petits fonds va jusqu’à %1 pages et ce livret en a %2 ; indiquez le petit fond en millimètres</translation>
    </message>
    <message>
        <source>large print needs cells of at least %1 mm, and a maze of %2 x %3 cells at %4 a page gets %5 mm; no maze fits: take fewer mazes a page, a larger page or smaller margins</source>
        <translation>les gros caractères demandent des cases d’au moins %1 mm, et un labyrinthe de %2 x %3 cases à %4 par page en a de %5 mm ; aucun labyrinthe ne tient : prenez moins de labyrinthes par page, une page plus grande ou des marges plus petites</translation>
    </message>
    <message>
        <source>large print needs cells of at least %1 mm, and a maze of %2 x %3 cells at %4 a page gets %5 mm: at most %6 x %7 cells fit</source>
        <translation>les gros caractères demandent des cases d’au moins %1 mm, et un labyrinthe de %2 x %3 cases à %4 par page en a de %5 mm : au plus %6 x %7 cases tiennent</translation>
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
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>give the width and the height with a unit (mm, in or pt), as 150x200mm or 6x9in</source>
        <translation>indiquez la largeur et la hauteur avec une unité (mm, in ou pt), comme 150x200mm ou 6x9in</translation>
    </message>
    <message>
        <source>give the width and the height as numbers with a unit, as 150x200mm or 6x9in</source>
        <translation>indiquez la largeur et la hauteur en nombres avec une unité, comme 150x200mm ou 6x9in</translation>
    </message>
    <message>
        <source>each side from 1 to 200 in (25.4 to 5080 mm, 72 to 14400 pt)</source>
        <translation>chaque côté de 1 à 200 in (25.4 à 5080 mm, 72 à 14400 pt)</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>Generate mazes to solve on screen or on paper</source>
        <translation>Générer des labyrinthes à résoudre à l’écran ou sur papier</translation>
    </message>
    <message>
        <source>About Pelorin</source>
        <translation>À propos de Pelorin</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Pelorin %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Licence: %3&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pelorin %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Licence : %3&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</translation>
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
        <translation>Prend le texte saisi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Ferme la boîte de dialogue sans rien changer</translation>
    </message>
</context>
<context>
    <name>TMazeView</name>
    <message>
        <source>Maze</source>
        <translation>Labyrinthe</translation>
    </message>
</context>
<context>
    <name>TPelorinForm</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Set &amp;Maze #...</source>
        <translation>Numéro de la&amp;byrinthe...</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup...</source>
        <translation>&amp;Configurer l’imprimante...</translation>
    </message>
    <message>
        <source>Generate &amp;New Maze</source>
        <translation>&amp;Nouveau labyrinthe</translation>
    </message>
    <message>
        <source>Maze Op&amp;tions...</source>
        <translation>&amp;Options du labyrinthe...</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>Zoom avan&amp;t</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation>&amp;Zoom arrière</translation>
    </message>
    <message>
        <source>Recenter</source>
        <translation>Recentrer</translation>
    </message>
    <message>
        <source>&amp;Traditional Maze</source>
        <translation>&amp;Labyrinthe classique</translation>
    </message>
    <message>
        <source>Show &amp;Letters</source>
        <translation>Affic&amp;her les lettres</translation>
    </message>
    <message>
        <source>Show &amp;Message</source>
        <translation>Afficher le &amp;message</translation>
    </message>
    <message>
        <source>Show &amp;Solution</source>
        <translation>&amp;Afficher la solution</translation>
    </message>
    <message>
        <source>Set M&amp;essage...</source>
        <translation>Saisir le messa&amp;ge...</translation>
    </message>
    <message>
        <source>&amp;Highlight Message</source>
        <translation>&amp;Surligner le message</translation>
    </message>
    <message>
        <source>Sol&amp;ve Maze</source>
        <translation>&amp;Résoudre le labyrinthe</translation>
    </message>
    <message>
        <source>Solve Maze; once solved, the same maze again</source>
        <translation>Résoudre le labyrinthe ; une fois résolu, le même labyrinthe à nouveau</translation>
    </message>
    <message>
        <source>&amp;Worksheets...</source>
        <translation>Fiches &amp;d’exercices...</translation>
    </message>
    <message>
        <source>Exp&amp;ort Picture...</source>
        <translation>&amp;Exporter l’image...</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Co&amp;pier l’image</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About Pelorin</source>
        <translation>À propos &amp;de Pelorin</translation>
    </message>
    <message>
        <source>High &amp;Contrast</source>
        <translation>&amp;Contraste élevé</translation>
    </message>
    <message>
        <source>High Contrast: the desktop&apos;s colours, thicker walls and solution line</source>
        <translation>Contraste élevé : les couleurs du bureau, des murs et une ligne de solution plus épais</translation>
    </message>
    <message>
        <source>Maze Sh&amp;ape...</source>
        <translation>&amp;Forme du labyrinthe...</translation>
    </message>
    <message>
        <source>The maze is out of view: %1 brings it back.</source>
        <translation>Le labyrinthe est hors de vue : %1 le ramène.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>The window&apos;s menus: Alt with a menu&apos;s underlined letter opens it</source>
        <translation>Les menus de la fenêtre : Alt avec la lettre soulignée d’un menu l’ouvre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New mazes, the view, printing, worksheets, pictures and Exit</source>
        <translation>Nouveaux labyrinthes, la vue, l’impression, les fiches, les images et Quitter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The keyboard shortcuts and the program&apos;s version</source>
        <translation>Les raccourcis clavier et la version du programme</translation>
    </message>
    <message>
        <source>Maze commands</source>
        <translation>Commandes du labyrinthe</translation>
    </message>
    <message>
        <source>The window&apos;s commands, opened at the pointer or with the Menu key</source>
        <translation>Les commandes de la fenêtre, ouvertes au pointeur ou avec la touche Menu</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>The maze could not be drawn: %1</source>
        <translation>Le labyrinthe n’a pas pu être dessiné : %1</translation>
    </message>
    <message>
        <source>In the maze</source>
        <translation>Dans le labyrinthe</translation>
    </message>
    <message>
        <source>In the maze, also while solving</source>
        <translation>Dans le labyrinthe, aussi pendant la résolution</translation>
    </message>
    <message>
        <source>While solving</source>
        <translation>Pendant la résolution</translation>
    </message>
    <message>
        <source>Once solved</source>
        <translation>Une fois résolu</translation>
    </message>
    <message>
        <source>%1 (in the maze)</source>
        <translation>%1 (dans le labyrinthe)</translation>
    </message>
    <message>
        <source>%1 (while solving)</source>
        <translation>%1 (pendant la résolution)</translation>
    </message>
    <message>
        <source>%1 (once solved)</source>
        <translation>%1 (une fois résolu)</translation>
    </message>
    <message>
        <source>Move the view a cell</source>
        <translation>Déplacer la vue d’une case</translation>
    </message>
    <message>
        <source>Move the view a page up or down</source>
        <translation>Déplacer la vue d’une page vers le haut ou le bas</translation>
    </message>
    <message>
        <source>Move the marker a cell</source>
        <translation>Déplacer le marqueur d’une case</translation>
    </message>
    <message>
        <source>Move the marker a cell up, left, down or right</source>
        <translation>Déplacer le marqueur d’une case vers le haut, la gauche, le bas ou la droite</translation>
    </message>
    <message>
        <source>On hexagons, move the marker north-west or north-east (W, A, S, D: north, south-west, south, south-east)</source>
        <translation>Sur les hexagones, déplacer le marqueur au nord-ouest ou au nord-est (W, A, S, D : nord, sud-ouest, sud, sud-est)</translation>
    </message>
    <message>
        <source>Run to the next junction or dead end</source>
        <translation>Courir jusqu’au prochain carrefour ou à la prochaine impasse</translation>
    </message>
    <message>
        <source>Run up, left, down or right</source>
        <translation>Courir vers le haut, la gauche, le bas ou la droite</translation>
    </message>
    <message>
        <source>Step back along the trail</source>
        <translation>Reculer d’un pas sur la trace</translation>
    </message>
    <message>
        <source>Go back to the last junction</source>
        <translation>Revenir au dernier carrefour</translation>
    </message>
    <message>
        <source>Hint: the next cell on the way out blinks</source>
        <translation>Indice : la prochaine case vers la sortie clignote</translation>
    </message>
    <message>
        <source>Stop solving</source>
        <translation>Arrêter la résolution</translation>
    </message>
    <message>
        <source>Solve the same maze again</source>
        <translation>Résoudre à nouveau le même labyrinthe</translation>
    </message>
    <message>
        <source>Drag with the left button</source>
        <translation>Glisser avec le bouton gauche</translation>
    </message>
    <message>
        <source>Move the picture</source>
        <translation>Déplacer l’image</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Move the view up or down</source>
        <translation>Déplacer la vue vers le haut ou le bas</translation>
    </message>
    <message>
        <source>Shift+Wheel</source>
        <translation>Maj+Molette</translation>
    </message>
    <message>
        <source>Move the view across</source>
        <translation>Déplacer la vue de côté</translation>
    </message>
    <message>
        <source>Ctrl+Wheel</source>
        <translation>Ctrl+Molette</translation>
    </message>
    <message>
        <source>Zoom in or out about the pointer</source>
        <translation>Zoomer ou dézoomer autour du pointeur</translation>
    </message>
    <message>
        <source>Right button, Menu key</source>
        <translation>Bouton droit, touche Menu</translation>
    </message>
    <message>
        <source>Open the popup menu</source>
        <translation>Ouvrir le menu contextuel</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+lettre soulignée</translation>
    </message>
    <message>
        <source>Open that menu; then the item&apos;s letter runs it</source>
        <translation>Ouvrir ce menu ; la lettre d’une commande l’exécute ensuite</translation>
    </message>
    <message>
        <source>Click a cell in the marker&apos;s row or column</source>
        <translation>Cliquer sur une case de la ligne ou de la colonne du marqueur</translation>
    </message>
    <message>
        <source>Move the marker there</source>
        <translation>Y déplacer le marqueur</translation>
    </message>
    <message>
        <source>Click a neighbouring cell (shapes other than the rectangle)</source>
        <translation>Cliquer sur une case voisine (formes autres que le rectangle)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>The mouse and the menus</source>
        <translation>La souris et les menus</translation>
    </message>
    <message>
        <source>Maze number</source>
        <translation>Numéro de labyrinthe</translation>
    </message>
    <message>
        <source>A whole number, in decimal or with a hexadecimal prefix, or rand for a new maze</source>
        <translation>Un nombre entier, en décimal ou avec un préfixe hexadécimal, ou rand pour un nouveau labyrinthe</translation>
    </message>
    <message>
        <source>Select Maze</source>
        <translation>Choisir le labyrinthe</translation>
    </message>
    <message>
        <source>Enter New Maze Number</source>
        <translation>Saisir un nouveau numéro de labyrinthe</translation>
    </message>
    <message>
        <source>Error! Invalid integer entered!  Please try again.</source>
        <translation>Erreur ! Nombre entier non valide !  Veuillez réessayer.</translation>
    </message>
    <message>
        <source>%1

%2 or Enter solves this maze again, %3 makes a new one, Escape stops solving.</source>
        <translation>%1

%2 ou Entrée résout à nouveau ce labyrinthe, %3 en crée un nouveau, Échap arrête la résolution.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>The text laid along the solution path among the letters</source>
        <translation>Le texte placé le long du chemin de la solution parmi les lettres</translation>
    </message>
    <message>
        <source>Enter Solution Message</source>
        <translation>Saisir le message de la solution</translation>
    </message>
    <message>
        <source>Maze Stat&amp;istics...</source>
        <translation>Statistiques du lab&amp;yrinthe...</translation>
    </message>
    <message>
        <source>Letter Lan&amp;guage</source>
        <translation>Lang&amp;ue des lettres</translation>
    </message>
    <message>
        <source>What the maze shows, solving it, its settings, its statistics and high contrast</source>
        <translation>Ce que montre le labyrinthe, sa résolution, ses réglages, ses statistiques et le contraste élevé</translation>
    </message>
    <message>
        <source>Letter language</source>
        <translation>Langue des lettres</translation>
    </message>
    <message>
        <source>Whose letter frequencies the random letters follow; the maze and its next number stay</source>
        <translation>La langue dont les lettres au hasard suivent les fréquences ; le labyrinthe et son numéro suivant restent</translation>
    </message>
</context>
<context>
    <name>TPelorinOpts</name>
    <message>
        <source>Ma&amp;ze Generation Algorithm</source>
        <translation>&amp;Algorithme de génération</translation>
    </message>
    <message>
        <source>&amp;Auto-Correct Settings</source>
        <translation>Corriger les &amp;réglages automatiquement</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Annul&amp;er</translation>
    </message>
    <message>
        <source>Columns across</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>How many cells the maze has from left to right</source>
        <translation>Combien de cases le labyrinthe compte de gauche à droite</translation>
    </message>
    <message>
        <source>Rows down</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>How many cells the maze has from top to bottom</source>
        <translation>Combien de cases le labyrinthe compte de haut en bas</translation>
    </message>
    <message>
        <source>Width of cells</source>
        <translation>Largeur des cases</translation>
    </message>
    <message>
        <source>The width of one cell, in drawing units</source>
        <translation>La largeur d’une case, en unités de dessin</translation>
    </message>
    <message>
        <source>Height of cells</source>
        <translation>Hauteur des cases</translation>
    </message>
    <message>
        <source>The height of one cell, in drawing units</source>
        <translation>La hauteur d’une case, en unités de dessin</translation>
    </message>
    <message>
        <source>Left border</source>
        <translation>Marge gauche</translation>
    </message>
    <message>
        <source>The space left of the maze, in drawing units</source>
        <translation>L’espace à gauche du labyrinthe, en unités de dessin</translation>
    </message>
    <message>
        <source>Top border</source>
        <translation>Marge du haut</translation>
    </message>
    <message>
        <source>The space above the maze, in drawing units</source>
        <translation>L’espace au-dessus du labyrinthe, en unités de dessin</translation>
    </message>
    <message>
        <source>Tail of openings</source>
        <translation>Queue des ouvertures</translation>
    </message>
    <message>
        <source>In the box style, how far the short lines at each opening reach across the border, in drawing units</source>
        <translation>Dans le style en cases, jusqu’où les traits courts de chaque ouverture s’étendent dans la marge, en unités de dessin</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>How thick the walls are drawn, in drawing units</source>
        <translation>L’épaisseur des murs dessinés, en unités de dessin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Takes these settings and draws the maze with them</source>
        <translation>Prend ces réglages et dessine le labyrinthe avec eux</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Ferme la boîte de dialogue sans rien changer</translation>
    </message>
    <message>
        <source>Maze generation algorithm</source>
        <translation>Algorithme de génération du labyrinthe</translation>
    </message>
    <message>
        <source>How the maze is grown; each algorithm gives other mazes</source>
        <translation>Comment le labyrinthe est construit ; chaque algorithme donne d’autres labyrinthes</translation>
    </message>
    <message>
        <source>Auto-correct settings</source>
        <translation>Corriger les réglages automatiquement</translation>
    </message>
    <message>
        <source>On OK, lowers the pen width and the tail where they are too wide for the cells</source>
        <translation>Avec OK, réduit l’épaisseur du trait et la queue là où elles sont trop larges pour les cases</translation>
    </message>
</context>
<context>
    <name>TSaveFileDialog</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>« %1 » est un dossier.</translation>
    </message>
</context>
<context>
    <name>TShapeDialog</name>
    <message>
        <source>Maze Shape</source>
        <translation>Forme du labyrinthe</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Forme :</translation>
    </message>
    <message>
        <source>&amp;Mask Source</source>
        <translation>Source &amp;du masque</translation>
    </message>
    <message>
        <source>Outli&amp;ne:</source>
        <translation>Co&amp;ntour :</translation>
    </message>
    <message>
        <source>Wor&amp;d or text:</source>
        <translation>&amp;Mot ou texte :</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Fic&amp;hier :</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>Mask Picture</source>
        <translation>Image du masque</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg);;All files (*)</source>
        <translation>Images (*.png *.svg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>The outline of the maze and the form of its cells</source>
        <translation>Le contour du labyrinthe et la forme de ses cases</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Whether a hexagon or triangle maze keeps its own shape or fills a rectangle</source>
        <translation>Si un labyrinthe hexagonal ou triangulaire garde sa propre forme ou remplit un rectangle</translation>
    </message>
    <message>
        <source>Mask source</source>
        <translation>Source du masque</translation>
    </message>
    <message>
        <source>Where the cells a mask keeps come from</source>
        <translation>D’où viennent les cases que garde un masque</translation>
    </message>
    <message>
        <source>Built-in outline</source>
        <translation>Contour intégré</translation>
    </message>
    <message>
        <source>The outline the mask keeps the cells of</source>
        <translation>Le contour dont le masque garde les cases</translation>
    </message>
    <message>
        <source>Mask text</source>
        <translation>Texte du masque</translation>
    </message>
    <message>
        <source>A word or short text whose letters the mask keeps</source>
        <translation>Un mot ou un court texte dont le masque garde les lettres</translation>
    </message>
    <message>
        <source>Mask picture file</source>
        <translation>Fichier image du masque</translation>
    </message>
    <message>
        <source>A PNG or SVG picture whose dark parts the mask keeps</source>
        <translation>Une image PNG ou SVG dont le masque garde les parties sombres</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Choose the mask&apos;s picture file</source>
        <translation>Choisir le fichier image du masque</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>A maze of the settings chosen</source>
        <translation>Un labyrinthe des réglages choisis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Takes the shape and draws the maze</source>
        <translation>Prend la forme et dessine le labyrinthe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Ferme la boîte de dialogue sans rien changer</translation>
    </message>
    <message>
        <source>An outline of the maze</source>
        <translation>Un contour du labyrinthe</translation>
    </message>
    <message>
        <source>Where the mask comes from</source>
        <translation>D’où vient le masque</translation>
    </message>
</context>
<context>
    <name>TShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Every key and mouse action of the window, grouped by where it acts: keys, then what they do</source>
        <translation>Chaque touche et action de la souris de la fenêtre, groupées selon où elles agissent : les touches, puis ce qu’elles font</translation>
    </message>
</context>
<context>
    <name>TSolveMode</name>
    <message>
        <source>, 1 hint</source>
        <translation>, 1 indice</translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation>, %1 indices</translation>
    </message>
    <message>
        <source>Solved in %1 moves (%2)%3.</source>
        <translation>Résolu en %1 déplacements (%2)%3.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Touches : %1</translation>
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
        <translation>Déplacements : %1</translation>
    </message>
    <message>
        <source>Letters: </source>
        <translation>Lettres : </translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Message : %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Temps : %1</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Maze Statistics</source>
        <translation>Statistiques du labyrinthe</translation>
    </message>
    <message>
        <source>No maze has been drawn yet.</source>
        <translation>Aucun labyrinthe n’a encore été dessiné.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Impasses</translation>
    </message>
    <message>
        <source>&amp;Figures:</source>
        <translation>&amp;Chiffres&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Dead ends by depth:</source>
        <translation>&amp;Impasses par profondeur&#xa0;:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Each measure of the maze shown: its cells, solution path, dead ends, decision points, turns, the expected steps of a random walker and the difficulty</source>
        <translation>Chaque mesure du labyrinthe affiché : ses cases, le chemin de la solution, les impasses, les points de décision, les virages, les pas attendus d’un marcheur au hasard et la difficulté</translation>
    </message>
    <message>
        <source>Dead ends by depth</source>
        <translation>Impasses par profondeur</translation>
    </message>
    <message>
        <source>How many dead ends lead how many cells away from the solution path or a fork: depth, count, and a bar</source>
        <translation>Combien d’impasses mènent à combien de cases du chemin de la solution ou d’un carrefour : profondeur, nombre et une barre</translation>
    </message>
    <message>
        <source>Maze #%1 could not be measured: %2</source>
        <translation>Le labyrinthe n° %1 n’a pas pu être mesuré : %2</translation>
    </message>
    <message>
        <source>Maze #%1</source>
        <translation>Labyrinthe n° %1</translation>
    </message>
    <message>
        <source>Difficulty %1 of %2   %3</source>
        <translation>Difficulté %1 sur %2   %3</translation>
    </message>
    <message>
        <source>%1% of the dead ends</source>
        <translation>%1&#xa0;% des impasses</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>No %1 maze has a solution path of %2 cells or more: the longest possible is %3.</source>
        <translation>Aucun labyrinthe de %1 n’a de chemin de solution de %2 cases ou plus : le plus long possible en a %3.</translation>
    </message>
    <message>
        <source>No %1 maze has a solution path of %2 cells or fewer: the shortest possible is %3.</source>
        <translation>Aucun labyrinthe de %1 n’a de chemin de solution de %2 cases ou moins : le plus court possible en a %3.</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Fiches d’exercices</translation>
    </message>
    <message>
        <source>or a size: 6x9in</source>
        <translation>ou un format : 6x9in</translation>
    </message>
    <message>
        <source>A paper of the list, or any size with a unit: 150x200mm, 6x9in or 432x648pt</source>
        <translation>Un papier de la liste, ou tout format avec une unité : 150x200mm, 6x9in ou 432x648pt</translation>
    </message>
    <message>
        <source>Lan&amp;dscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <source>N&amp;ame and date line</source>
        <translation>Ligne o&amp;ù écrire le nom et la date</translation>
    </message>
    <message>
        <source>The first page&apos;s number; odd numbers are right-hand pages</source>
        <translation>Le numéro de la première page ; les numéros impairs sont des pages de droite</translation>
    </message>
    <message>
        <source>E&amp;xtra blank page for an even count</source>
        <translation>Page &amp;blanche pour un nombre pair</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no answer pages</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>As many a page as stay clear (cells of %1 mm)</source>
        <translation>Autant par page qu’il en reste lisibles (cases de %1 mm)</translation>
    </message>
    <message>
        <source>%1 a page</source>
        <translation>%1 par page</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no gutter</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>From the page count</source>
        <translation>Selon le nombre de pages</translation>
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
        <translation>Normal, avec repères de départ et d’arrivée</translation>
    </message>
    <message>
        <source>Large print, with start and finish marks</source>
        <translation>Gros caractères, avec repères de départ et d’arrivée</translation>
    </message>
    <message>
        <source>The window&apos;s maze (%1)</source>
        <translation>Le labyrinthe de la fenêtre (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>One message per line, laid along each maze&apos;s path</source>
        <translation>Un message par ligne, placé le long du chemin de chaque labyrinthe</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>C&amp;harger...</translation>
    </message>
    <message>
        <source>&amp;Mazes:</source>
        <translation>Labyri&amp;nthes :</translation>
    </message>
    <message>
        <source>Di&amp;fficulty:</source>
        <translation>Difficult&amp;é :</translation>
    </message>
    <message>
        <source>&amp;up to</source>
        <translation>&amp;jusqu’à</translation>
    </message>
    <message>
        <source>Solution lengt&amp;h:</source>
        <translation>Longueur de la &amp;solution :</translation>
    </message>
    <message>
        <source>Per &amp;page:</source>
        <translation>&amp;Par page :</translation>
    </message>
    <message>
        <source>Pap&amp;er:</source>
        <translation>Papi&amp;er :</translation>
    </message>
    <message>
        <source>Ma&amp;rgins:</source>
        <translation>Mar&amp;ges :</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Consignes :</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>Page num&amp;bers from:</source>
        <translation>Numéro de la premi&amp;ère page :</translation>
    </message>
    <message>
        <source>Ans&amp;wer pages:</source>
        <translation>Pages de sol&amp;utions :</translation>
    </message>
    <message>
        <source>Answer ke&amp;y title:</source>
        <translation>Titre &amp;des solutions :</translation>
    </message>
    <message>
        <source>&amp;Gutter:</source>
        <translation>Petit f&amp;ond :</translation>
    </message>
    <message>
        <source>Print si&amp;ze:</source>
        <translation>Taille du te&amp;xte :</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>First answer page</source>
        <translation>Première page de solutions</translation>
    </message>
    <message>
        <source>Stop loo&amp;king</source>
        <translation>Arrêter la &amp;recherche</translation>
    </message>
    <message>
        <source>Sa&amp;ve PDF...</source>
        <translation>Sau&amp;vegarder en PDF...</translation>
    </message>
    <message>
        <source>Pri&amp;nt...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Number of mazes</source>
        <translation>Nombre de labyrinthes</translation>
    </message>
    <message>
        <source>How many mazes the book holds</source>
        <translation>Combien de labyrinthes contient le livret</translation>
    </message>
    <message>
        <source>Mazes per page</source>
        <translation>Labyrinthes par page</translation>
    </message>
    <message>
        <source>How many mazes each puzzle page holds</source>
        <translation>Combien de labyrinthes contient chaque page de jeux</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>The size of the book&apos;s pages</source>
        <translation>Le format des pages du livret</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Turns the pages on their side</source>
        <translation>Tourne les pages à l’horizontale</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>The blank border around each page, in millimetres</source>
        <translation>La bordure blanche autour de chaque page, en millimètres</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Printed at the top of each puzzle page</source>
        <translation>Imprimé en haut de chaque page de jeux</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>Imprimées sous le titre</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Ligne pour le nom et la date</translation>
    </message>
    <message>
        <source>Adds a line for a name and the date to each puzzle page</source>
        <translation>Ajoute une ligne pour un nom et la date à chaque page de jeux</translation>
    </message>
    <message>
        <source>Language of the book</source>
        <translation>Langue du livret</translation>
    </message>
    <message>
        <source>The language of the words printed on the pages: the answer pages&apos; title, the name and date line, the labels and the start and finish marks</source>
        <translation>La langue des mots imprimés sur les pages : le titre des pages de solutions, la ligne pour le nom et la date, les légendes et les repères de départ et d’arrivée</translation>
    </message>
    <message>
        <source>Page numbers from</source>
        <translation>Numéros de page à partir de</translation>
    </message>
    <message>
        <source>The number of the book&apos;s first page, at the outer bottom corner; none for no page numbers</source>
        <translation>Le numéro de la première page du livret, dans le coin extérieur du bas ; aucune pour ne pas numéroter</translation>
    </message>
    <message>
        <source>Extra blank page for an even count</source>
        <translation>Page blanche pour un nombre pair</translation>
    </message>
    <message>
        <source>Adds a blank page at the end when the book would have an odd number of pages</source>
        <translation>Ajoute une page blanche à la fin quand le livret aurait un nombre impair de pages</translation>
    </message>
    <message>
        <source>Answer pages</source>
        <translation>Pages de solutions</translation>
    </message>
    <message>
        <source>Whether the book ends with pages of every maze solved, and how many answers each page holds</source>
        <translation>Si le livret se termine par des pages où chaque labyrinthe est résolu, et combien de solutions contient chaque page</translation>
    </message>
    <message>
        <source>Answer key title</source>
        <translation>Titre des solutions</translation>
    </message>
    <message>
        <source>Printed at the top of each answer page</source>
        <translation>Imprimé en haut de chaque page de solutions</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Fond perdu</translation>
    </message>
    <message>
        <source>Adds an eighth of an inch at the top, the bottom and the outer edge of each page</source>
        <translation>Ajoute un huitième de pouce en haut, en bas et au bord extérieur de chaque page</translation>
    </message>
    <message>
        <source>Gutter</source>
        <translation>Petit fond</translation>
    </message>
    <message>
        <source>The inner margin for binding: none, from the page count, or in millimetres</source>
        <translation>La marge intérieure pour la reliure : aucune, selon le nombre de pages, ou en millimètres</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Taille d’impression</translation>
    </message>
    <message>
        <source>Ordinary mazes, mazes with start and finish marks, or large print for young and older solvers</source>
        <translation>Labyrinthes normaux, labyrinthes avec repères de départ et d’arrivée, ou gros caractères pour les jeunes et les aînés</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Shortest solution length</source>
        <translation>Longueur minimale de la solution</translation>
    </message>
    <message>
        <source>Only mazes whose solution path has at least this many cells; none for no bound</source>
        <translation>Seulement les labyrinthes dont le chemin de la solution a au moins autant de cases ; aucune pour aucune limite</translation>
    </message>
    <message>
        <source>Longest solution length</source>
        <translation>Longueur maximale de la solution</translation>
    </message>
    <message>
        <source>Only mazes whose solution path has at most this many cells; none for no bound</source>
        <translation>Seulement les labyrinthes dont le chemin de la solution a au plus autant de cases ; aucune pour aucune limite</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>One message per line, each laid along the solution path of its own maze</source>
        <translation>Un message par ligne, chacun placé le long du chemin de la solution de son labyrinthe</translation>
    </message>
    <message>
        <source>Load messages</source>
        <translation>Charger les messages</translation>
    </message>
    <message>
        <source>Reads the messages from a text file, one per line</source>
        <translation>Lit les messages dans un fichier texte, un par ligne</translation>
    </message>
    <message>
        <source>Grow mazes to fit their messages</source>
        <translation>Agrandir les labyrinthes selon leurs messages</translation>
    </message>
    <message>
        <source>Makes a maze larger when its message is longer than its solution path</source>
        <translation>Agrandit un labyrinthe quand son message est plus long que le chemin de sa solution</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message>
        <source>Stops the search for mazes within the bounds</source>
        <translation>Arrête la recherche de labyrinthes dans les limites</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer le PDF</translation>
    </message>
    <message>
        <source>Saves the book as a PDF file</source>
        <translation>Enregistre le livret dans un fichier PDF</translation>
    </message>
    <message>
        <source>Prints the book</source>
        <translation>Imprime le livret</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the dialog</source>
        <translation>Ferme la boîte de dialogue</translation>
    </message>
    <message>
        <source>Paper: %1.</source>
        <translation>Papier : %1.</translation>
    </message>
    <message>
        <source>The shortest solution length is more than the longest.</source>
        <translation>La longueur minimale de la solution dépasse la longueur maximale.</translation>
    </message>
    <message>
        <source>Messages, %1</source>
        <translation>Messages, %1</translation>
    </message>
    <message>
        <source>%1 mazes need %1 messages; there are %2.</source>
        <translation>%1 labyrinthes demandent %1 messages ; il y en a %2.</translation>
    </message>
    <message>
        <source>searching...</source>
        <translation>recherche...</translation>
    </message>
    <message>
        <source>No answer pages</source>
        <translation>Pas de pages de solutions</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêtée</translation>
    </message>
    <message>
        <source>The search was stopped; change a choice to search again.</source>
        <translation>La recherche a été arrêtée ; changez un choix pour chercher à nouveau.</translation>
    </message>
    <message>
        <source>Load Messages</source>
        <translation>Charger les messages</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>« %1 » n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>Save Worksheets</source>
        <translation>Enregistrer les fiches</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1 %2 as &quot;%3&quot;.</source>
        <translation>Enregistré : %1 %2 sous « %3 ».</translation>
    </message>
    <message>
        <source>page</source>
        <translation>page</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>No %1 maze, grown as far as it goes, has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Aucun labyrinthe de %1, agrandi autant que possible, n’a de difficulté de %2 ou plus : la plus haute possible est %3.</translation>
    </message>
    <message>
        <source>No %1 maze has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Aucun labyrinthe de %1 n’a de difficulté de %2 ou plus : la plus haute possible est %3.</translation>
    </message>
    <message>
        <source>No %1 maze, grown as far as it goes, with a solution path of at least %4 cells has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Aucun labyrinthe de %1, agrandi autant que possible, avec un chemin de solution d’au moins %4 cases n’a de difficulté de %2 ou plus : la plus haute possible est %3.</translation>
    </message>
    <message>
        <source>No %1 maze with a solution path of at least %4 cells has a difficulty of %2 or more: the highest possible is %3.</source>
        <translation>Aucun labyrinthe de %1 avec un chemin de solution d’au moins %4 cases n’a de difficulté de %2 ou plus : la plus haute possible est %3.</translation>
    </message>
    <message>
        <source>Bleed of 1/&amp;8 in at the top, the bottom and the outer edge</source>
        <translation>Fond perdu de 1/&amp;8 de pouce en haut, en bas et au bord extérieur</translation>
    </message>
    <message>
        <source>Easier mazes first, &amp;judged by difficulty</source>
        <translation>Labyrinthes les plus faciles en pre&amp;mier, selon leur difficulté</translation>
    </message>
    <message>
        <source>Show difficulty and 1 to &amp;5 stars in labels</source>
        <translation>Afficher la difficulté et 1 à &amp;5 étoiles dans les légendes</translation>
    </message>
    <message>
        <source>Grow mazes as their me&amp;ssages require</source>
        <translation>&amp;Agrandir les labyrinthes selon leurs messages</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>of 1&amp;0</source>
        <translation>sur 1&amp;0</translation>
    </message>
    <message>
        <source>Re&amp;quired difficulty:</source>
        <translation>Difficulté re&amp;quise&#xa0;:</translation>
    </message>
    <message>
        <source>Messages, &amp;1 a line:</source>
        <translation>Messages, &amp;1 par ligne&#xa0;:</translation>
    </message>
    <message>
        <source>The size of the mazes: the window&apos;s own, or the size, shortest solution length and band of difficulties of a difficulty</source>
        <translation>La taille des labyrinthes : celle de la fenêtre, ou la taille, la longueur de solution minimale et la plage de difficultés d’un niveau</translation>
    </message>
    <message>
        <source>Lowest difficulty</source>
        <translation>Difficulté minimale</translation>
    </message>
    <message>
        <source>Only mazes whose measured difficulty, from 0 for a corridor to 10, is at least this; 0 for no bound</source>
        <translation>Seulement les labyrinthes dont la difficulté mesurée, de 0 pour un couloir à 10, est au moins celle-ci ; 0 pour aucune limite</translation>
    </message>
    <message>
        <source>Highest difficulty</source>
        <translation>Difficulté maximale</translation>
    </message>
    <message>
        <source>Only mazes whose measured difficulty, from 0 for a corridor to 10, is at most this; 10 for no bound</source>
        <translation>Seulement les labyrinthes dont la difficulté mesurée, de 0 pour un couloir à 10, est au plus celle-ci ; 10 pour aucune limite</translation>
    </message>
    <message>
        <source>Easier mazes first</source>
        <translation>Les plus faciles en premier</translation>
    </message>
    <message>
        <source>Puts the book&apos;s mazes in order of difficulty, the easier first; mazes of one difficulty stay in the order found, each with its message</source>
        <translation>Range les labyrinthes du livret par difficulté, les plus faciles d’abord ; ceux de même difficulté restent dans l’ordre trouvé, chacun avec son message</translation>
    </message>
    <message>
        <source>Show each maze&apos;s difficulty</source>
        <translation>Afficher la difficulté de chaque labyrinthe</translation>
    </message>
    <message>
        <source>Adds each maze&apos;s difficulty and a line of one to five stars to its label</source>
        <translation>Ajoute à la légende de chaque labyrinthe sa difficulté et une ligne d’une à cinq étoiles</translation>
    </message>
    <message>
        <source>The lowest required difficulty is more than the highest.</source>
        <translation>La difficulté requise la plus basse dépasse la plus haute.</translation>
    </message>
</context>
<context>
    <name>WorksheetOutput</name>
    <message>
        <source>No printer is installed. Install a printer to print the worksheets.</source>
        <translation>Aucune imprimante n’est installée. Installez une imprimante pour imprimer les fiches.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stops: nothing is written or sent</source>
        <translation>Arrête : rien n’est écrit ni envoyé</translation>
    </message>
    <message>
        <source>The worksheets could not be made: %1</source>
        <translation>Les fiches n’ont pas pu être créées : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>« %1 » n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Saving worksheets...</source>
        <translation>Enregistrement des fiches...</translation>
    </message>
    <message>
        <source>Printing worksheets...</source>
        <translation>Impression des fiches...</translation>
    </message>
    <message>
        <source>The worksheets could not be sent to the printer: %1</source>
        <translation>Les fiches n’ont pas pu être envoyées à l’imprimante : %1</translation>
    </message>
    <message>
        <source>Grading the mazes by difficulty...</source>
        <translation>Évaluation de la difficulté des labyrinthes...</translation>
    </message>
</context>
</TS>

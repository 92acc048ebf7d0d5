<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Un journal de bureau : écrivez une entrée pour chaque jour et conservez-les dans des fichiers journal (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Le fichier journal à ouvrir.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Un seul fichier journal peut être ouvert à la fois.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Il contient plus d’un million d’entrées, plus que ce programme ne peut rouvrir.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Il dépasse %1 Mo, plus que ce programme ne peut contenir.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Le journal n’a pas pu être ouvert.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Le journal n’a pas pu être enregistré.

%1</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Fichiers de personnes (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Les modifications non enregistrées ne pourront plus être récupérées après un plantage : %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Le dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Il ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Ce n’est pas un journal de récupération de ce programme.</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Le texte de cette entrée n’a pas pu être lu, l’entrée n’a donc pas été ouverte. Son fichier reste tel quel.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Cet objet et cette date existent déjà dans ce fichier journal. Modifier l’entrée existante en l’écrasant ?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Écraser ?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Pour supprimer, une entrée du journal doit être sélectionnée dans la grille.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Supprimer l’entrée existante du journal ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>L’entrée a été supprimée, mais son fichier texte n’a pas pu être retiré :
%1</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Un objet doit être saisi.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>L’objet ne doit contenir aucun de ces caractères : &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>L’entrée ne peut pas être enregistrée : un dossier du même nom prend la place de son fichier texte.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Existe déjà pour un autre journal</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Existe déjà</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Entrées du journal</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>C’est un lien vers un fichier qui n’existe pas.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>C’est un lien vers un fichier hors du dossier des entrées.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ce n’est pas un fichier.</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Le texte de cette entrée ne peut pas être ouvert : son objet ou sa date ne peut pas nommer un fichier.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Ce fichier journal existe déjà. Remplacer le journal existant en l’écrasant ?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Écraser ?</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Enregistrer le fichier avant de quitter ?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Enregistrer le fichier ?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Le fichier journal a été modifié sur le disque depuis son ouverture. Le remplacer par les entrées affichées ici ?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Le journal %1 n’a pas pu être ouvert.

%2</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Seul un fichier dont le nom se termine par dry est ouvert comme journal.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, aujourd’hui</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Contient des entrées</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>L’imprimante n’a pas pu commencer le document.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>L’imprimante n’a pas pu commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>L’imprimante n’a pas pu terminer le document.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>L’imprimante a signalé une erreur.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Tallowmere Information Technology</source>
        <translation>Tallowmere Information Technology</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>A Diary Entry must be selected to print. Select a Diary Entry from the grid.</source>
        <translation>Pour imprimer, une entrée du journal doit être sélectionnée. Sélectionnez une entrée dans la grille.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Rien n’a été imprimé.

</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>It does not exist.</source>
        <translation>Il n’existe pas.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Le fichier texte d’une entrée n’a pas pu être lu :
%1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Diary</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Des entrées non enregistrées de %1 du %2 ont été trouvées. Les restaurer ?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Aucune suggestion</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Aucun dictionnaire orthographique n&apos;est installé</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Aucun dictionnaire orthographique n&apos;est installé pour %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is not a file.</source>
        <translation>Ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Il dépasse %1 Mo, plus que ce programme ne peut contenir.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Tallowmere Information Technology Journal pour le bureau</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Version 1</translation>
    </message>
    <message>
        <source>4 Mill Lane, Tallowmere
diary@tallowmere.example
www.tallowmere.example</source>
        <translation>4 Mill Lane, Tallowmere
diary@tallowmere.example
www.tallowmere.example</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 Tallowmere Information Technology. Free software under the MIT License: you may use, copy, change and share it. It comes without warranty of any kind.</source>
        <translation>Copyright © 2026 Tallowmere Information Technology. Logiciel libre sous licence MIT : vous pouvez l’utiliser, le copier, le modifier et le partager. Il est fourni sans aucune garantie.</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>Tallowmere Information Technology Journal - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>Entrée du &amp;journal</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nouvelle entrée</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Modifier l’entrée</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Supprimer l’entrée</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Chercher dans les &amp;textes...</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Journal</translation>
    </message>
</context>
<context>
    <name>frmDiaryDetails</name>
    <message>
        <source>Dairy</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;Objet</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology Chercher dans les textes</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>&amp;Mots à chercher :</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Aucune entrée ne contient ces mots.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>1 entrée trouvée.</translation>
    </message>
    <message>
        <source>%1 entries found.</source>
        <translation>%1 entrées trouvées.</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>manquants : %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>illisibles : %1</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>1 texte d’entrée ignoré</translation>
    </message>
    <message>
        <source>%1 entry texts skipped</source>
        <translation>%1 textes d’entrée ignorés</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Entrées trouvées</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology Impression</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Imprimer la &amp;sélection</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Imprimer &amp;tout</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology Recherche</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>O&amp;bjet</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>Recherche infructueuse.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Journal</translation>
    </message>
</context>
</TS>

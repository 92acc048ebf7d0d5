<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Fichiers zip (*.zip)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Rien n’a été sauvegardé.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Le journal a été sauvegardé dans %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Textes d’entrée dans la sauvegarde : %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Ces textes manquent, la sauvegarde ne les contient donc pas :</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Entrées dont l’objet ou la date ne peut pas nommer un fichier, et qui n’ont donc pas de texte : %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Une sauvegarde contient le journal tel qu’il est enregistré sur le disque, et ce journal n’a pas encore été enregistré. L’enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Le journal contient des modifications pas encore enregistrées. Les enregistrer d’abord, ou sauvegarder le journal tel qu’il est sur le disque ?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>&amp;Enregistrer d’abord</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Sauvegarder tel quel sur le &amp;disque</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>sauvegarde</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Une sauvegarde ne peut pas prendre la place du fichier journal.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Écraser ?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Rien n’a été restauré.</translation>
    </message>
    <message>
        <source>Restoring stopped.</source>
        <translation>La restauration s’est arrêtée.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Le journal a été restauré dans %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Textes placés dans le dossier des entrées : %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Textes déjà présents : %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Textes laissés tels quels, sans ceux de la sauvegarde : %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Textes remplacés par ceux de la sauvegarde : %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Textes de la sauvegarde placés à côté de ceux présents :</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Ouvrir maintenant le journal restauré ?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>Le dossier des entrées contient déjà « %1 », avec un autre texte que celui de la sauvegarde.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Garder le texte présent, le remplacer par celui de la sauvegarde, ou garder les deux, celui de la sauvegarde sous le nom « %1 » ?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Garder</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Garder les &amp;deux</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>Faire de &amp;même pour les autres textes différents</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Restaurer le fichier journal sous</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Le dossier ne peut pas être créé.</translation>
    </message>
</context>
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
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>La sauvegarde contient %1, un nom qui mènerait hors de son dossier.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Ce n’est pas une sauvegarde de journal : elle contient %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Ce n’est pas une sauvegarde de journal : elle ne contient pas un seul fichier journal.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(restauré)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(restauré %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Sauvegarde de journal</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Ce fichier zip est une sauvegarde du journal %1, faite le %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Il contient le fichier journal %1, avec la date, l’heure et l’objet de chaque entrée, et dans le dossier %2 le texte de chaque entrée, un fichier par entrée.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Pour la restaurer, choisissez Fichier, Restaurer une sauvegarde... dans le journal et ouvrez ce fichier. Le journal demande où placer le fichier journal, met les textes dans son dossier des entrées et demande avant de remplacer un texte déjà présent.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>À la main : placez %1 là où vous gardez vos journaux, et les fichiers du dossier %2 dans le dossier des entrées (%3 lors de cette sauvegarde).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Un caractère que certains systèmes refusent dans les noms de fichiers est écrit %XX, le code du caractère (%7C pour |) ; Restaurer une sauvegarde le remet.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet :</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Le texte de cette entrée n’a pas pu être lu : %1</translation>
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
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>L’entrée « %1 » du %2 a été modifiée ici et ailleurs.

Ici, elle a été commencée à %3, ailleurs à %4.

Garder les deux entrées, ou laquelle ?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>modifié sur le disque : fusionné avec les modifications d’ici à l’enregistrement</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>modifié sur le disque, et illisible comme ce journal</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>relu depuis le disque à %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Un outil de synchronisation a laissé des copies des fichiers de ce journal, faites quand ils ont été modifiés sur deux ordinateurs à la fois :

%1

Les fusionner maintenant dans le journal ? Chaque copie va à la corbeille une fois fusionnée ; une copie non fusionnée reste où elle est.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>La copie %1 ne peut pas être lue comme une version de ce journal. Elle reste où elle est.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Le texte de l’entrée « %1 » du %2 a été modifié ici et ailleurs à la fois.

Garder les deux versions dans un seul texte, ou laquelle ?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>La copie a été fusionnée, mais n’a pas pu aller à la corbeille :
%1</translation>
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
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Le texte de cette entrée n’a pas pu être mis à la corbeille :
%1

Le supprimer définitivement ?</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Le texte de cette entrée a été modifié sur le disque depuis son ouverture ici, par un autre ordinateur ou une autre copie du programme.

Garder les deux versions dans un seul texte, ou laquelle ?</translation>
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
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>L’autre version de ce texte, écrite ailleurs</translation>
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
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Fichiers Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Pages web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Le journal ne contient aucune entrée à exporter.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Aucune entrée ne tombe sur les jours choisis.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Rien n’a été exporté.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Journal sans titre</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Exportation du journal...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Écraser ?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Un export ne peut pas prendre la place du fichier journal.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>Le dossier des entrées garde les textes des entrées ; un export ne peut pas y aller.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Le journal a été exporté dans %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Entrées : %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Textes illisibles : %1 (le fichier l’indique à chacun)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Laissées de côté, leur date étant illisible : %1</translation>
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
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Garder la &amp;mienne</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Garder l’&amp;autre</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Garder les &amp;deux</translation>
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
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>La corbeille ne peut pas y être créée.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>La corbeille contient trop de fichiers de ce nom.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Votre dossier de données n’est pas connu : HOME (« %1 ») n’est pas un chemin absolu.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Votre dossier de données n’est pas connu.</translation>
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
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Ce n’est pas un fichier zip, ou il est endommagé.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Son élément %1 ne peut pas être lu : le fichier zip est endommagé.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Son élément %1 dépasse %2 Mo, plus que ce programme ne peut contenir.</translation>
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
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Sau&amp;vegarder...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Restaurer une sauvegarde...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology Exportation</translation>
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
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Toutes les entrées</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>Les &amp;jours du</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Premier jour</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), pour les logiciels de notes et les sites web</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>Page &amp;web (.html), à lire et imprimer dans tout navigateur</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>Texte &amp;brut (.txt)</translation>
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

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
    <message>
        <source>Restoring the backup...</source>
        <translation>Restauration de la sauvegarde...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Textes de la sauvegarde qu’aucune entrée de son journal ne nomme, laissés de côté :</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Le dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Ses fichiers dépasseraient %1 Mo une fois décompressés, plus que ne peut contenir la sauvegarde d’un journal.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Le fichier zip a changé pendant la restauration.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Il n’y a pas assez de place : la restauration a besoin ici de %1 Mo, et le disque n’a que %2 Mo de libres.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Un fichier de ce nom est apparu pendant la restauration de la sauvegarde.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Ce n’est plus un fichier ordinaire.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Ces fichiers n’ont pas pu être remis tels qu’ils étaient :</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>C’est un journal privé, qui s’ouvre avec son mot de passe.</translation>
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
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>La sauvegarde contient %1 plus d’une fois : elle est donc endommagée.</translation>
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
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>C’est un journal privé, qui s’ouvre avec son mot de passe.</translation>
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
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Coupé ici : la suite de ce texte est plus longue que ce qu’une entrée peut contenir.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Marquée d’une étoile</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Non importé : %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Étiquettes : %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importé</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Elle n’a ni titre ni texte.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Le journal contient déjà cette entrée ; elle est ignorée.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Aucun objet libre n’a été trouvé pour elle.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Son objet a été coupé à %1 caractères.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Les caractères qu’un objet ne peut pas contenir ont été remplacés par « _ » (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Une autre entrée de l’importation a ce jour et cet objet ; un numéro a été ajouté.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Le journal contient une entrée de ce jour et de cet objet avec un autre texte ; celle-ci est marquée comme importée.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Son texte a été coupé aux %1 Mo qu’une entrée peut contenir.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Ce texte d’entrée est apparu depuis que l’importation a été préparée ; rien n’a été importé.</translation>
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
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Le journal de récupération n’a pas pu être supprimé ; ses entrées seront donc proposées de nouveau au prochain démarrage : %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Ses modifications appartiennent à un journal privé qui n’est pas ouvert.</translation>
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
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Son texte chiffré n’a pas pu être rouvert, le fichier a donc été laissé tel quel.</translation>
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
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Ce journal est protégé par un mot de passe, mais le fichier qu’écrit l’exportation ne l’est pas : quiconque l’obtient peut lire les entrées. Les écrire en clair ?</translation>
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
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n’a été importé.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Entrées importées : %1. Enregistrez le journal pour les garder.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Importation des entrées...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>Le CSV est rompu à la ligne %1 : un champ entre guillemets qui y commence n’est jamais fermé.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>Le CSV est rompu à la ligne %1 : un champ entre guillemets continue après son guillemet fermant.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>Sa première ligne ne nomme pas de colonnes pour la date et le texte (comme Date, Subject et Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>Le CSV est rompu à la ligne %1 : elle a %2 champs, et l’en-tête en nomme %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Ce n’est pas un fichier texte, et une entrée de journal ne contient que du texte.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, entrée %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Ce n’est pas une exportation de Day One : il ne contient aucun journal au format JSON de Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Ce n’est pas un fichier zip, ou il est endommagé.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Il contient un nom qui mène hors du zip, %1, et n’est pas lu.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Son élément %1 dépasse %2 Mo.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Son élément %1 ne peut pas être lu : le fichier zip est endommagé.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Ce n’est pas du texte UTF-8 : l’octet %1 (ligne %2) n’est pas un caractère UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>Le JSON est rompu à l’octet %1 (ligne %2) : %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Sa date « %1 » n’est pas un jour du calendrier.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (journal en texte brut)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (exportation JSON)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (journal en dossier)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (exportation JSON)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (dossier de données)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (exportation JSON)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Fichiers datés (une entrée par fichier)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (tableur)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl : son journal en texte brut, son exportation JSON ou son journal en dossier (AAAA/MM/JJ.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One : son exportation JSON, compressée ou décompressée</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook : son dossier de données (un fichier AAAA-MM.txt par mois)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary : son exportation JSON</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Un dossier de fichiers dont le nom ou le chemin porte une date (2024-03-19.txt, 2024/03/19.md, le journal d’un carnet Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV : une ligne d’en-tête qui nomme les colonnes de la date et du texte</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Il n’est dans aucun des formats que ce programme importe, à savoir :
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Ce fichier ou ce dossier n’existe pas.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Le texte placé avant la date de la première entrée n’appartient à aucune entrée.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Ce n’est pas une exportation de jrnl : il ne contient aucune liste d’entrées.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrée %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Ce n’est pas une exportation de Mini Diary : il ne contient aucune entrée par jour.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>Le YAML est rompu à la ligne %1, colonne %2 : %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Ce n’est pas un mois de RedNotebook : il n’associe aucun jour à son texte.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, jour %2</translation>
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
        <translation>Garder l’aGarder l’&amp;autreamp;utre</translation>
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
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Ce mot de passe est incorrect. Réessayez, ou utilisez la clé de récupération.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Cette clé de récupération appartient à un autre journal.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Ce n’est pas une clé de récupération : un caractère est mal saisi ou manque.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Saisissez d’abord le mot de passe.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Ouvrir un journal privé</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Le journal « %1 » est protégé par un mot de passe. Saisissez son mot de passe pour l’ouvrir.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Le journal tel qu’il était avant son dernier enregistrement est conservé à côté :
%2

Ouvrir cette copie ? « Enregistrer sous » la met ensuite à la place du journal endommagé.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Enregistrer le fichier ?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Le journal est enregistré avant d’être protégé par un mot de passe. L’enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Protéger par mot de passe</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Le journal n’a pas été protégé et reste tel qu’il était.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Le journal est d’abord enregistré. L’enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Saisissez le mot de passe actuel du journal « %1 ».</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Le mot de passe n’a pas été changé : l’ancien ouvre toujours le journal.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Supprimer le mot de passe</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Le journal et les textes de ses entrées seront lisibles par quiconque obtient les fichiers. Supprimer le mot de passe ?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Le mot de passe n’a pas été supprimé et le journal reste privé.

%1</translation>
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
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Cette clé de récupération appartient à un autre journal.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Ce n’est pas une clé de récupération. Vérifiez qu’aucun caractère n’a été mal saisi ou oublié.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Le fichier est endommagé et ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Le fichier a été écrit par une version plus récente du journal. Ouvrez-le avec cette version.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Le fichier n’est pas protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>La mémoire est insuffisante pour protéger ou ouvrir un journal privé.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>La bibliothèque de chiffrement n’a pas pu démarrer : aucun journal privé ne peut donc être ouvert.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Le journal n’a pas pu être ouvert.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Le journal n’a pas pu être enregistré.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Son contenu chiffré n’a pas pu être rouvert, le fichier a donc été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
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
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Le fichier zip n’a pas pu être écrit (erreur %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Il contient plus de %1 fichiers, plus que ne peut en contenir la sauvegarde d’un journal.</translation>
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
        <source>&amp;Import...</source>
        <translation>I&amp;mporter...</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>&amp;Protéger par mot de passe...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>&amp;Changer le mot de passe...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Supprimer &amp;le mot de passe...</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (privé)</translation>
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
        <source>1 entry text skipped</source>
        <translation>1 texte d’entrée ignoré</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Entrées trouvées</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>%n entrée trouvée.</numerusform>
            <numerusform>%n entrées trouvées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>manquant : %n</numerusform>
            <numerusform>manquants : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>illisible : %n</numerusform>
            <numerusform>illisibles : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>%n texte d’entrée ignoré</numerusform>
            <numerusform>%n textes d’entrée ignorés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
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
        <source>First line of the text</source>
        <translation>Première ligne du texte</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Ce qui se passe, et pourquoi</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology Importation</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Choisissez le fichier ou le dossier du journal d’un autre programme.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Entrées à ajouter :</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Entrées à ajouter</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>&amp;Modifications en route et entrées laissées de côté :</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Modifications en route et entrées laissées de côté</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Source :</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Choisir un &amp;fichier...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Choisir un &amp;dossier...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Journaux d’autres programmes (*.json *.zip *.txt *.csv *.md);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Lu comme : %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Lu comme : %1. Rien ne peut en être importé :
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>À ajouter : %1. Déjà dans le journal, ignorées : %2. Modifiées en route : %3. Laissées de côté : %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Le journal « %1 » et les textes de ses entrées ne seront lisibles qu’avec ce mot de passe ou avec la clé de récupération affichée ensuite. Sans l’un ni l’autre, personne ne pourra rouvrir le journal, pas même les auteurs de ce programme.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Retapez-le :</translation>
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
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Saisissez un mot de passe : plusieurs mots sont faciles à retenir et difficiles à deviner.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Les deux mots de passe ne sont pas encore identiques.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Robustesse : très faible. Il serait deviné tout de suite ; un mot de passe plus long, ou quelques mots, est bien plus difficile à deviner.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Robustesse : faible. Un mot de passe plus long, ou quelques mots, est bien plus difficile à deviner.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Robustesse : moyenne.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Robustesse : forte.</translation>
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
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Clé de récupération</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Cette clé de récupération ouvre le journal « %1 » si son mot de passe est oublié. Copiez-la ou imprimez-la maintenant et gardez-la en lieu sûr, loin de cet ordinateur : elle n’est affichée que cette fois-ci. Sans le mot de passe ni la clé de récupération, personne, pas même les auteurs de ce programme, ne peut ouvrir le journal.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Clé de récupération</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Clé de récupération du journal « %1 »</translation>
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
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Utiliser la clé de &amp;récupération...</translation>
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
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Saisissez la clé de récupération affichée lorsque le journal a été protégé. Les espaces et les tirets ne comptent pas.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Clé de récupération</translation>
    </message>
</context>
</TS>

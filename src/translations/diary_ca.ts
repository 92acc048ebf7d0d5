<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Fitxers zip (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>No s&apos;ha fet cap còpia de seguretat.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Còpia de seguretat</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>S&apos;ha fet la còpia de seguretat del dietari a %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Textos d&apos;entrades a la còpia de seguretat: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Aquests textos falten, de manera que la còpia de seguretat no els conté:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Entrades sense text perquè l&apos;assumpte o la data no poden donar nom a un fitxer: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Una còpia de seguretat conté el dietari tal com està desat al disc, i aquest dietari encara no s&apos;ha desat. Voleu desar-lo ara?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>El dietari té canvis que encara no s&apos;han desat. Voleu desar-los primer o fer la còpia de seguretat del dietari tal com és al disc?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>&amp;Primer desa</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Fes la còpia com és al &amp;disc</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>còpia de seguretat</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Una còpia de seguretat no pot ocupar el lloc del fitxer del dietari.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ja existeix. Voleu substituir-lo?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Voleu sobreescriure?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaura des d&apos;una còpia de seguretat</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>No s&apos;ha restaurat res.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>S&apos;ha restaurat el dietari a %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Textos posats a la carpeta d&apos;entrades: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Textos que ja hi eren: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Textos deixats tal com eren, sense els de la còpia: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Textos substituïts pels de la còpia: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Textos de la còpia posats al costat dels que hi havia:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Voleu obrir ara el dietari restaurat?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>La carpeta d&apos;entrades ja conté «%1», amb un text diferent del de la còpia de seguretat.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Voleu mantenir el text que hi ha, substituir-lo pel de la còpia o mantenir-los tots dos, el de la còpia com a «%1»?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Mantén</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substitueix</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Mantén-los &amp;tots dos</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>Fes el mateix amb la &amp;resta de textos que difereixen</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Restaura el fitxer del dietari com a</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i %n més</numerusform>
            <numerusform>i %n més</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>S&apos;està restaurant la còpia de seguretat...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Textos de la còpia de seguretat que cap entrada del seu dietari no anomena, exclosos:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>No es pot crear la carpeta.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>És un dietari privat, que s&apos;obre amb la seva contrasenya.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Descomprimits, els seus fitxers ocuparien més de %1 MB, més del que pot contenir la còpia de seguretat d&apos;un dietari.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>El fitxer zip ha canviat mentre es restaurava.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>No hi ha prou espai: la restauració necessita %1 MB aquí, i el disc en té %2 MB lliures.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Ha aparegut un fitxer amb aquest nom mentre es restaurava la còpia de seguretat.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Ja no és un fitxer normal.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>No s&apos;han pogut tornar aquests fitxers a l&apos;estat en què eren:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Un dietari d&apos;escriptori: escriviu una entrada per a cada dia i guardeu-les en fitxers de dietari (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Mostra l&apos;ajuda de les opcions de la línia d&apos;ordres.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra la informació de la versió.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>El fitxer de dietari que cal obrir.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Només es pot obrir un fitxer de dietari alhora.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assumpte</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>La còpia de seguretat conté %1, un nom que sortiria de la seva carpeta.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Això no és una còpia de seguretat d&apos;un dietari: conté %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Això no és una còpia de seguretat d&apos;un dietari: no conté exactament un fitxer de dietari.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(restaurat)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(restaurat %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Còpia de seguretat del dietari</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Aquest fitxer zip és una còpia de seguretat del dietari %1, feta el %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Conté el fitxer del dietari %1, amb la data, l&apos;hora i l&apos;assumpte de cada entrada, i a la carpeta %2 el text de cada entrada, un fitxer per entrada.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Per recuperar-la, trieu Fitxer, Restaura des d&apos;una còpia de seguretat... al dietari i obriu aquest fitxer. El dietari pregunta on va el fitxer del dietari, posa els textos a la seva carpeta d&apos;entrades i pregunta abans de substituir un text que ja hi és.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>A mà: poseu %1 on guardeu els dietaris, i els fitxers de la carpeta %2 a la carpeta d&apos;entrades (%3 quan es va fer aquesta còpia).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Un caràcter que alguns sistemes rebutgen en els noms de fitxer s&apos;escriu com a %XX, el codi del caràcter (%7C per a |); Restaura des d&apos;una còpia de seguretat el torna a posar.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>La còpia de seguretat conté %1 més d&apos;una vegada, de manera que està malmesa.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Assumpte:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>No s&apos;ha pogut llegir el text d&apos;aquesta entrada: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>És més gran de %1 MB, més del que pot contenir aquest programa.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>No s&apos;ha pogut obrir el dietari.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No és un fitxer.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>És un dietari privat, que s&apos;obre amb la seva contrasenya.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>No s&apos;ha pogut desar el dietari.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Conté més d&apos;un milió d&apos;entrades, més de les que aquest programa pot tornar a obrir.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Fitxers de persones (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Tallat aquí: la resta d&apos;aquest text és més llarga del que pot contenir una entrada.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Destacada</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>No importat: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Etiquetes: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importada</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>No té ni títol ni text.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>El dietari ja conté aquesta entrada; s&apos;omet.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>No s&apos;ha trobat cap assumpte lliure per a aquesta entrada.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>El seu assumpte s&apos;ha escurçat a %1 caràcters.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Els caràcters que un assumpte no pot contenir s&apos;han substituït per «_» (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Una altra entrada de la importació té aquest dia i aquest assumpte; s&apos;hi ha afegit un número.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>El dietari conté una entrada d&apos;aquest dia i assumpte amb un altre text; aquesta es marca com a importada.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>El seu text s&apos;ha escurçat als %1 MB que pot contenir una entrada.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Aquest text d&apos;entrada ha aparegut després que es preparés la importació; no s&apos;ha importat res.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Els canvis no desats ja no es podran recuperar després d&apos;una fallada: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>No es pot crear la carpeta.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>No s&apos;hi pot escriure.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>No és un registre de recuperació d&apos;aquest programa.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>No s&apos;ha pogut eliminar el registre de recuperació, de manera que en el proper inici se n&apos;oferiran de nou les entrades: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Els seus canvis pertanyen a un dietari privat que no està obert.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>L&apos;entrada «%1» del %2 s&apos;ha modificat aquí i en un altre lloc.

Aquí es va començar a les %3, i a l&apos;altre lloc a les %4.

Voleu mantenir totes dues entrades, o quina?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusiona</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>modificat al disc: es fusionarà amb els canvis d&apos;aquí en desar</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>modificat al disc, i no es pot llegir com aquest dietari</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>tornat a llegir del disc a les %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Una eina de sincronització ha deixat còpies dels fitxers d&apos;aquest dietari, fetes quan es van modificar en dos ordinadors alhora:

%1

Voleu fusionar-les ara amb el dietari? Cada còpia va a la paperera un cop fusionada; una còpia no fusionada es queda on és.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusiona</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>La còpia %1 no es pot llegir com una versió d&apos;aquest dietari. Es queda on és.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>El text de l&apos;entrada «%1» del %2 s&apos;ha modificat aquí i en un altre lloc alhora.

Voleu mantenir totes dues versions en un sol text, o quina?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>La còpia s&apos;ha fusionat, però no s&apos;ha pogut moure a la paperera:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>No s&apos;ha pogut llegir el text d&apos;aquesta entrada, de manera que l&apos;entrada no s&apos;ha obert. El seu fitxer es deixa tal com és.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dietari</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Aquest assumpte i aquesta data ja existeixen en aquest fitxer de dietari. Voleu modificar l&apos;entrada existent sobreescrivint-la?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Voleu sobreescriure?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Per suprimir cal seleccionar una entrada del dietari a la graella.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Voleu suprimir l&apos;entrada del dietari existent?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>S&apos;ha suprimit l&apos;entrada, però no s&apos;ha pogut eliminar el seu fitxer de text:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>El text d&apos;aquesta entrada no s&apos;ha pogut moure a la paperera:
%1

Voleu suprimir-lo definitivament?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Cal introduir l&apos;assumpte.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>L&apos;assumpte no pot contenir cap d&apos;aquests caràcters: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>No es pot desar l&apos;entrada: una carpeta amb el seu nom ocupa el lloc del seu fitxer de text.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Ja existeix per a un altre dietari</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Ja existeix</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>El text d&apos;aquesta entrada s&apos;ha modificat al disc des que es va obrir aquí, des d&apos;un altre ordinador o una altra còpia del programa.

Voleu mantenir totes dues versions en un sol text, o quina?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Entrades del dietari</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>És un enllaç a un fitxer que no existeix.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>És un enllaç a un fitxer de fora de la carpeta d&apos;entrades.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>El text xifrat no s&apos;ha pogut tornar a obrir, de manera que el fitxer s&apos;ha deixat tal com era.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No és un fitxer.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>L&apos;altra versió d&apos;aquest text, escrita en un altre lloc</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>El text d&apos;aquesta entrada no es pot obrir: l&apos;assumpte o la data no poden donar nom a un fitxer.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Fitxers Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Pàgines web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fitxers de text (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>El dietari no té cap entrada per exportar.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Cap entrada no cau en els dies triats.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>No s&apos;ha exportat res.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Dietari sense títol</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>S&apos;està exportant el dietari...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporta</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ja existeix. Voleu substituir-lo?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Voleu sobreescriure?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Una exportació no pot ocupar el lloc del fitxer del dietari.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>La carpeta d&apos;entrades guarda els textos de les entrades; una exportació no hi pot anar.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>S&apos;ha exportat el dietari a %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Entrades: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Textos que no s&apos;han pogut llegir: %1 (el fitxer ho indica a cadascun)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Omeses perquè no se&apos;n pot llegir la data: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Aquest dietari està protegit amb una contrasenya, però el fitxer que escriu Exporta no ho està: qualsevol que l&apos;obtingui en pot llegir les entrades. Voleu escriure-les sense xifrar?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Aquest fitxer de dietari ja existeix. Voleu substituir el dietari existent sobreescrivint-lo?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Voleu sobreescriure?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Només s&apos;obre com a dietari un fitxer el nom del qual acaba en dry.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>No existeix aquest fitxer.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>No s&apos;ha pogut obrir el dietari %1.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Voleu desar el fitxer abans de sortir?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Voleu desar el fitxer?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>El fitxer del dietari ha canviat al disc des que es va obrir. Voleu substituir-lo per les entrades que es mostren aquí?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dietari</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>No s&apos;ha importat res.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Entrades importades: %1. Deseu el dietari per conservar-les.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>S&apos;estan important les entrades...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>El CSV es trenca a la línia %1: un camp entre cometes que hi comença no es tanca mai.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>El CSV es trenca a la línia %1: un camp entre cometes continua després de la cometa de tancament.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>La seva primera línia no anomena cap columna per a la data i el text (com ara Date, Subject i Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>El CSV es trenca a la línia %1: té %2 camps, i la capçalera n&apos;anomena %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línia %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>No és un fitxer de text, i una entrada del dietari només conté text.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, entrada %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>No és una exportació de Day One: no conté cap diari en el JSON de Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>No és un fitxer zip, o està malmès.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Conté un nom que porta fora del zip, %1, i no es llegeix.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>El seu membre %1 és més gran de %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>No es pot llegir el seu membre %1: el fitxer zip està malmès.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>No és text UTF-8: el byte %1 (línia %2) no és un caràcter d&apos;UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>El JSON es trenca al byte %1 (línia %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>La seva data «%1» no és cap dia del calendari.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (diari en text pla)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (exportació JSON)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (diari en carpeta)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (exportació JSON)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (carpeta de dades)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (exportació JSON)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Fitxers datats (una entrada per fitxer)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (full de càlcul)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: el seu diari en text pla, la seva exportació JSON o el seu diari en carpeta (AAAA/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: la seva exportació JSON, comprimida o descomprimida</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: la seva carpeta de dades (un fitxer AAAA-MM.txt per a cada mes)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: la seva exportació JSON</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Una carpeta de fitxers amb dates al nom o al camí (2024-03-19.txt, 2024/03/19.md, el diari d&apos;un quadern de Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: una fila de capçalera que anomena les columnes de la data i del text</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>No està en cap dels formats que importa aquest programa, que són:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>No existeix aquest fitxer o carpeta.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línia %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>El text d&apos;abans de la data de la primera entrada no pertany a cap entrada.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>No és una exportació de jrnl: no conté cap llista d&apos;entrades.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrada %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>No és una exportació de Mini Diary: no conté entrades per dia.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>El YAML es trenca a la línia %1, columna %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>No és un mes de RedNotebook: no associa cap dia amb el seu text.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, dia %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Mantén la &amp;meva</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Mantén l&apos;&amp;altra</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Mantén-les &amp;totes dues</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Calendari</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Avui</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Diumenge</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Dilluns</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dimarts</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Dimecres</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Dijous</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Divendres</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Dissabte</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Conté entrades</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, avui</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>La impressora no ha pogut començar el document.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>La impressora no ha pogut començar una pàgina nova.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>La impressora no ha pogut acabar el document.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>La impressora ha informat d&apos;un error.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>La contrasenya no és correcta. Torneu-ho a provar o feu servir la clau de recuperació.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Aquesta clau de recuperació pertany a un altre dietari.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Això no és una clau de recuperació: hi ha un caràcter mal escrit o que falta.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Primer escriviu la contrasenya.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dietari</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Obre un dietari privat</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>El dietari «%1» està protegit amb una contrasenya. Escriviu-ne la contrasenya per obrir-lo.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Al seu costat es guarda el dietari tal com era abans de l&apos;últim desament:
%2

Voleu obrir aquesta còpia? Després, Desa com a la posa al lloc del dietari malmès.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Voleu desar el fitxer?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>El dietari es desa abans de protegir-lo amb una contrasenya. Voleu desar-lo ara?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Protegeix amb contrasenya</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>El dietari no s&apos;ha protegit i es queda tal com era.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Primer es desa el dietari. Voleu desar-lo ara?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Escriviu la contrasenya actual del dietari «%1».</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Canvia la contrasenya</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>La contrasenya no s&apos;ha canviat: l&apos;antiga encara obre el dietari.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Elimina la contrasenya</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>El dietari i els textos de les seves entrades els podrà llegir qualsevol que tingui els fitxers. Voleu eliminar la contrasenya?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>La contrasenya no s&apos;ha eliminat i el dietari continua sent privat.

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
        <translation>Per imprimir cal seleccionar una entrada del dietari. Seleccioneu una entrada del dietari a la graella.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Impressió</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>No s&apos;ha imprès res.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dietari</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>No s&apos;ha pogut llegir el fitxer de text d&apos;una entrada:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assumpte</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>La contrasenya no és correcta.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Aquesta clau de recuperació pertany a un altre dietari.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Això no és una clau de recuperació. Comproveu si hi ha algun caràcter mal escrit o que falti.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>La contrasenya no pot estar buida.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>El fitxer està malmès i no es pot obrir.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>El fitxer l&apos;ha escrit una versió més nova del dietari. Obriu-lo amb aquella versió.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>El fitxer no està protegit amb contrasenya.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>No hi ha prou memòria per protegir o obrir un dietari privat.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>No s&apos;ha pogut iniciar la biblioteca de xifratge, de manera que no es pot obrir cap dietari privat.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>No s&apos;ha pogut obrir el dietari.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>No s&apos;ha pogut desar el dietari.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>El contingut xifrat no s&apos;ha pogut tornar a obrir, de manera que el fitxer s&apos;ha deixat tal com era.</translation>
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
        <translation>Dietari</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sense títol</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>S&apos;han trobat entrades no desades de %1 del %2. Voleu restaurar-les?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Cap suggeriment</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Afegeix al diccionari</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>No hi ha cap diccionari ortogràfic instal·lat</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>No hi ha cap diccionari ortogràfic instal·lat per a %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Llengua</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>No s&apos;hi pot crear la paperera.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>La paperera conté massa fitxers amb aquest nom.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>No se sap quina és la vostra carpeta de dades: HOME («%1») no és un camí absolut.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>No se sap quina és la vostra carpeta de dades.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>És més gran de %1 MB, més del que pot contenir aquest programa.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No és un fitxer.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>No existeix aquest fitxer.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>No és un fitxer zip, o està malmès.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>No es pot llegir el seu membre %1: el fitxer zip està malmès.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>El seu membre %1 és més gran de %2 MB, més del que pot contenir aquest programa.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>No s&apos;ha pogut escriure el fitxer zip (error %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Conté més de %1 fitxers, més dels que pot contenir la còpia de seguretat d&apos;un dietari.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Dietari de Tallowmere Information Technology per a l&apos;escriptori</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versió 1</translation>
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
        <source>Copyright © 2026 Tallowmere Information Technology. Free software under the MIT License: you may use, copy, change and share it. It comes without warranty of any kind.</source>
        <translation>Copyright © 2026 Tallowmere Information Technology. Programari lliure sota la llicència MIT: podeu usar-lo, copiar-lo, canviar-lo i compartir-lo. Es distribueix sense cap mena de garantia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>Dietari de Tallowmere Information Technology - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sense títol</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dietari</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Desa</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Desa &amp;com a</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporta...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Fes una còpia de se&amp;guretat...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Restaura des d&apos;una còpia de seguretat...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimeix</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Entrada</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Suprimeix</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Cerca als &amp;textos...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>&amp;Protegeix amb contrasenya...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>Can&amp;via la contrasenya...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>E&amp;limina la contrasenya...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Entrada nova</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Edita l&apos;entrada</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Suprimeix l&apos;entrada</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (privat)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mporta...</translation>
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
        <translation>Dietari</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assumpte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Afegeix</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology Exporta</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>D&apos;ac&amp;ord</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entrades</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Totes les entrades</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>Els &amp;dies del</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Primer dia</translation>
    </message>
    <message>
        <source>to</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Últim dia</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), per a programes de notes i llocs web</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>Pàgina &amp;web (.html), per llegir i imprimir en qualsevol navegador</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>Text &amp;pla (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology Cerca als textos</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Cerca &amp;paraules:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Entrades trobades</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Cap entrada no conté aquestes paraules.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>S&apos;ha trobat 1 entrada.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>S&apos;ha omès 1 text d&apos;entrada</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>S&apos;ha trobat %n entrada.</numerusform>
            <numerusform>S&apos;han trobat %n entrades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n que falta</numerusform>
            <numerusform>%n que falten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n que no es pot llegir</numerusform>
            <numerusform>%n que no es poden llegir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>S&apos;ha omès %n text d&apos;entrada</numerusform>
            <numerusform>S&apos;han omès %n textos d&apos;entrades</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assumpte</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Primera línia del text</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Què passa, i per què</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology Importa</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Trieu el fitxer o la carpeta del dietari d&apos;un altre programa.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Entrades que s&apos;afegiran:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Entrades que s&apos;afegiran</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>Can&amp;vis durant la importació i entrades excloses:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Canvis durant la importació i entrades excloses</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Origen:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Tria un &amp;fitxer...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Tria una c&amp;arpeta...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Dietaris d&apos;altres programes (*.json *.zip *.txt *.csv *.md);;Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Llegit com a: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Llegit com a: %1. No se&apos;n pot importar res:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>S&apos;afegiran: %1. Ja eren al dietari, s&apos;ometen: %2. Canviades durant la importació: %3. Excloses: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>El dietari «%1» i els textos de les seves entrades només es podran llegir amb aquesta contrasenya o amb la clau de recuperació que es mostra a continuació. Sense totes dues, ningú no podrà tornar a obrir el dietari, ni tan sols els creadors d&apos;aquest programa.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Contra&amp;senya:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Torneu-la a escriure:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>D&apos;ac&amp;ord</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Escriviu una contrasenya: unes quantes paraules són fàcils de recordar i difícils d&apos;endevinar.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Les dues contrasenyes encara no coincideixen.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Robustesa: molt feble. S&apos;endevinaria de seguida; una contrasenya més llarga, o unes quantes paraules, és molt més difícil d&apos;endevinar.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Robustesa: feble. Una contrasenya més llarga, o unes quantes paraules, és molt més difícil d&apos;endevinar.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Robustesa: acceptable.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Robustesa: forta.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology Imprimeix</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>D&apos;ac&amp;ord</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Imprimeix la &amp;selecció</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Imprimeix-ho &amp;tot</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Clau de recuperació</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Aquesta clau de recuperació obre el dietari «%1» si se n&apos;oblida la contrasenya. Copieu-la o imprimiu-la ara i guardeu-la en un lloc segur, lluny d&apos;aquest ordinador: només es mostra aquesta vegada. Sense la contrasenya i la clau de recuperació ningú, ni tan sols els creadors d&apos;aquest programa, no pot obrir el dietari.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Clau de recuperació</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimeix...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>D&apos;ac&amp;ord</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Clau de recuperació del dietari «%1»</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology Cerca</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>D&apos;ac&amp;ord</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assumpte</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>La cerca no ha trobat res.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dietari</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Contrasenya</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Usa la clau de &amp;recuperació...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>D&apos;ac&amp;ord</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Escriviu la clau de recuperació que es va mostrar quan es va protegir el dietari. Els espais i els guionets no importen.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Clau de recuperació</translation>
    </message>
</context>
</TS>

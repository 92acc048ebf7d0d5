<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Archivos zip (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>No se hizo ninguna copia de seguridad.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Se hizo una copia de seguridad del diario en %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Textos de entrada en la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Faltan estos textos, así que la copia de seguridad no los contiene:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Entradas cuyo asunto o fecha no pueden nombrar un archivo y que por eso no tienen texto: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Una copia de seguridad contiene el diario tal como está guardado en el disco, y este diario aún no se ha guardado. ¿Guardarlo ahora?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>El diario tiene cambios que aún no se han guardado. ¿Guardarlos primero o copiar el diario tal como está en el disco?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>&amp;Guardar primero</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Copiar como está en el &amp;disco</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Una copia de seguridad no puede ocupar el lugar del archivo de diario.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>¿Sobrescribir?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>No se restauró nada.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>El diario se restauró en %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Textos puestos en la carpeta de entradas: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Textos que ya estaban: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Textos dejados como estaban, sin los de la copia: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Textos reemplazados por los de la copia: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Textos de la copia puestos junto a los que había:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>¿Abrir ahora el diario restaurado?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>La carpeta de entradas ya contiene «%1», con un texto distinto del de la copia de seguridad.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>¿Conservar el texto que hay, reemplazarlo por el de la copia de seguridad o conservar ambos, el de la copia como «%1»?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Conservar</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Conservar &amp;ambos</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>Hacer lo mi&amp;smo con los demás textos distintos</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Restaurar el archivo de diario como</translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Restaurando la copia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Textos de la copia que ninguna entrada de su diario nombra, omitidos:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>No se puede crear la carpeta.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Sus archivos ocuparían más de %1 MB descomprimidos, más de lo que puede contener la copia de seguridad de un diario.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>El archivo zip cambió mientras se restauraba.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>No hay espacio suficiente: la restauración necesita aquí %1 MB y el disco tiene %2 MB libres.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Apareció un archivo con este nombre mientras se restauraba la copia de seguridad.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Ya no es un archivo normal.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Estos archivos no se pudieron dejar como estaban:</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Es un diario privado, que se abre con su contraseña.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Un diario de escritorio: escriba una entrada para cada día y guárdelas en archivos de diario (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>El archivo de diario que se abrirá.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Solo se puede abrir un archivo de diario a la vez.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>La copia de seguridad contiene %1, un nombre que llevaría fuera de su carpeta.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>No es una copia de seguridad de un diario: contiene %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>No es una copia de seguridad de un diario: no contiene un único archivo de diario.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(restaurado)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(restaurado %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Copia de seguridad del diario</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Este archivo zip es una copia de seguridad del diario %1, hecha el %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Contiene el archivo de diario %1, con la fecha, la hora y el asunto de cada entrada, y en la carpeta %2 el texto de cada entrada, un archivo por entrada.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Para recuperarla, elija Archivo, Restaurar copia de seguridad... en el diario y abra este archivo. El diario pregunta dónde va el archivo de diario, pone los textos en su carpeta de entradas y pregunta antes de reemplazar un texto que ya esté allí.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>A mano: ponga %1 donde guarde sus diarios, y los archivos de la carpeta %2 en la carpeta de entradas (%3 cuando se hizo esta copia).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Un carácter que algunos sistemas rechazan en los nombres de archivo se escribe como %XX, el código del carácter (%7C para |); Restaurar copia de seguridad lo devuelve.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>La copia de seguridad contiene %1 más de una vez, así que está dañada.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>No se pudo leer el texto de esta entrada: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Contiene más de un millón de entradas, más de las que este programa puede volver a abrir.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Ocupa más de %1 MB, más de lo que este programa puede contener.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>No se pudo abrir el diario.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No es un archivo.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>No se pudo guardar el diario.

%1</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Es un diario privado, que se abre con su contraseña.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Archivos de personas (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Cortado aquí: el resto de este texto es más largo de lo que cabe en una entrada.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Marcada con estrella</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>No importado: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Etiquetas: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importado</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>No tiene ni título ni texto.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>El diario ya contiene esta entrada; se omite.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>No se encontró ningún asunto libre para ella.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Su asunto se recortó a %1 caracteres.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Los caracteres que un asunto no puede contener se sustituyeron por «_» (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Otra entrada de la importación tiene este día y este asunto; se añadió un número.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>El diario contiene una entrada de este día y este asunto con otro texto; esta se marca como importada.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Su texto se recortó a los %1 MB que caben en una entrada.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Este texto de entrada apareció después de planificar la importación; no se importó nada.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Los cambios sin guardar ya no se podrán recuperar tras un cierre inesperado: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>No se puede crear la carpeta.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>No se puede escribir.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>No es un registro de recuperación de este programa.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>No se pudo eliminar el registro de recuperación, así que sus entradas se volverán a ofrecer en el próximo inicio: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Sus cambios pertenecen a un diario privado que no está abierto.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>La entrada «%1» del %2 se cambió aquí y en otro sitio.

Aquí se empezó a las %3, en el otro sitio a las %4.

¿Conservar las dos entradas, o cuál?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>cambiado en el disco: se combinará con los cambios de aquí al guardar</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>cambiado en el disco, y no se puede leer como este diario</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>leído de nuevo del disco a las %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Un programa de sincronización dejó copias de los archivos de este diario, hechas cuando se cambiaron en dos ordenadores a la vez:

%1

¿Combinarlas ahora con el diario? Cada copia va a la papelera una vez combinada; una copia no combinada se queda donde está.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>La copia %1 no se puede leer como una versión de este diario. Se queda donde está.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>El texto de la entrada «%1» del %2 se cambió aquí y en otro sitio a la vez.

¿Conservar las dos versiones en un solo texto, o cuál?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>La copia se combinó, pero no pudo ir a la papelera:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>No se pudo leer el texto de esta entrada, así que no se abrió. Su archivo queda como está.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Este asunto y esta fecha ya existen en este archivo de diario. ¿Modificar la entrada existente sobrescribiéndola?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>¿Sobrescribir?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Para borrar, debe seleccionar una entrada del diario en la cuadrícula.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>¿Borrar la entrada existente del diario?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>La entrada se borró, pero no se pudo quitar su archivo de texto:
%1</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Debe escribir un asunto.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>El asunto no debe contener ninguno de estos caracteres: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>No se puede guardar la entrada: una carpeta con su nombre ocupa el lugar de su archivo de texto.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Ya existe para otro diario</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Ya existe</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>No se pudo mover el texto de esta entrada a la papelera:
%1

¿Borrarlo definitivamente?</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>El texto de esta entrada se cambió en el disco desde que se abrió aquí, por otro ordenador u otra copia del programa.

¿Conservar las dos versiones en un solo texto, o cuál?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Entradas del diario</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>Es un enlace a un archivo que no existe.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>Es un enlace a un archivo fuera de la carpeta de entradas.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No es un archivo.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Su texto cifrado no se pudo volver a abrir, así que el archivo quedó como estaba.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>La otra versión de este texto, escrita en otro sitio</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>No se puede abrir el texto de esta entrada: su asunto o su fecha no pueden nombrar un archivo.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Archivos Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Páginas web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>El diario no contiene entradas que exportar.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Ninguna entrada cae en los días elegidos.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>No se exportó nada.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Diario sin título</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Exportando el diario...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>¿Sobrescribir?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Una exportación no puede ocupar el lugar del archivo de diario.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>La carpeta de entradas guarda los textos de las entradas; una exportación no puede ir allí.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>El diario se exportó a %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Entradas: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Textos que no se pudieron leer: %1 (el archivo lo indica en cada uno)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Omitidas, porque su fecha no se puede leer: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Este diario está protegido con contraseña, pero el archivo que escribe la exportación no lo está: cualquiera que lo obtenga puede leer las entradas. ¿Escribirlas sin protección?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Este archivo de diario ya existe. ¿Reemplazar el diario existente sobrescribiéndolo?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>¿Sobrescribir?</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>¿Guardar el archivo antes de salir?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>¿Guardar archivo?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>El archivo de diario cambió en el disco desde que se abrió. ¿Reemplazarlo con las entradas que se muestran aquí?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>No se pudo abrir el diario %1.

%2</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Solo se abre como diario un archivo cuyo nombre termina en dry.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ese archivo no existe.</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se importó nada.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Entradas importadas: %1. Guarde el diario para conservarlas.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Importando las entradas...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>El CSV se rompe en la línea %1: un campo entre comillas que empieza allí nunca se cierra.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>El CSV se rompe en la línea %1: un campo entre comillas sigue después de su comilla de cierre.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>Su primera línea no nombra columnas para la fecha y el texto (como Date, Subject y Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>El CSV se rompe en la línea %1: tiene %2 campos, y la cabecera nombra %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>No es un archivo de texto, y una entrada del diario solo contiene texto.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, entrada %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>No es una exportación de Day One: no contiene ningún diario en el JSON de Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>No es un archivo zip, o está dañado.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Contiene un nombre que lleva fuera del zip, %1, y no se lee.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Su miembro %1 ocupa más de %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Su miembro %1 no se puede leer: el archivo zip está dañado.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>No es texto UTF-8: el byte %1 (línea %2) no es un carácter de UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>El JSON se rompe en el byte %1 (línea %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Su fecha «%1» no es un día del calendario.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (diario en texto plano)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (exportación JSON)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (diario en carpeta)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (exportación JSON)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (carpeta de datos)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (exportación JSON)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Archivos con fecha (una entrada por archivo)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (hoja de cálculo)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: su diario en texto plano, su exportación JSON o su diario en carpeta (AAAA/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: su exportación JSON, comprimida o descomprimida</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: su carpeta de datos (un archivo AAAA-MM.txt por mes)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: su exportación JSON</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Una carpeta de archivos con la fecha en el nombre o en la ruta (2024-03-19.txt, 2024/03/19.md, el diario de un cuaderno de Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: una fila de cabecera que nombra las columnas de la fecha y del texto</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>No está en ninguno de los formatos que importa este programa, que son:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>No existe ese archivo o carpeta.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>El texto anterior a la fecha de la primera entrada no pertenece a ninguna entrada.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>No es una exportación de jrnl: no contiene ninguna lista de entradas.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrada %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>No es una exportación de Mini Diary: no contiene entradas por día.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>El YAML se rompe en la línea %1, columna %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>No es un mes de RedNotebook: no asigna sus textos a ningún día.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, día %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Conservar la &amp;mía</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Conservar la &amp;otra</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Conservar &amp;ambas</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, hoy</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Contiene entradas</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>La impresora no pudo empezar el documento.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>La impresora no pudo empezar una página nueva.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>La impresora no pudo terminar el documento.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>La impresora informó de un error.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Esa contraseña no es correcta. Inténtelo de nuevo o use la clave de recuperación.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Esa clave de recuperación pertenece a otro diario.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Eso no es una clave de recuperación: hay un carácter mal escrito o falta alguno.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Escriba primero la contraseña.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Abrir un diario privado</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>El diario «%1» está protegido con contraseña. Escriba su contraseña para abrirlo.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

El diario tal como estaba antes de guardarse por última vez se conserva a su lado:
%2

¿Abrir esa copia? Después, «Guardar como» la pone en el lugar del diario dañado.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>¿Guardar archivo?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>El diario se guarda antes de protegerlo con contraseña. ¿Guardarlo ahora?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Proteger con contraseña</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>El diario no se protegió y queda como estaba.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Primero se guarda el diario. ¿Guardarlo ahora?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Escriba la contraseña actual del diario «%1».</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>La contraseña no se cambió: la anterior sigue abriendo el diario.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Quitar contraseña</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>El diario y los textos de sus entradas podrán ser leídos por cualquiera que obtenga los archivos. ¿Quitar la contraseña?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>La contraseña no se quitó y el diario sigue siendo privado.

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
        <translation>Para imprimir, debe seleccionar una entrada del diario. Seleccione una entrada en la cuadrícula.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>No se imprimió nada.

</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>No se pudo leer el archivo de texto de una entrada:
%1</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Esta clave de recuperación pertenece a otro diario.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Esto no es una clave de recuperación. Compruebe si algún carácter está mal escrito o falta.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>El archivo está dañado y no se puede abrir.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>El archivo lo escribió una versión más reciente del diario. Ábralo con esa versión.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>El archivo no está protegido con contraseña.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>No hay memoria suficiente para proteger o abrir un diario privado.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>La biblioteca de cifrado no pudo iniciarse, así que no se puede abrir ningún diario privado.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>No se pudo abrir el diario.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>No se pudo guardar el diario.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Su contenido cifrado no se pudo volver a abrir, así que el archivo quedó como estaba.</translation>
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
        <translation>Diario</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Se encontraron entradas sin guardar de %1 del %2. ¿Restaurarlas?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>No hay sugerencias</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Añadir al diccionario</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>No hay ningún diccionario ortográfico instalado</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>No hay ningún diccionario ortográfico instalado para %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>No se puede crear la papelera ahí.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>La papelera contiene demasiados archivos con este nombre.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>No se conoce su carpeta de datos: HOME («%1») no es una ruta absoluta.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>No se conoce su carpeta de datos.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is not a file.</source>
        <translation>No es un archivo.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Ocupa más de %1 MB, más de lo que este programa puede contener.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>No existe ese archivo.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>No es un archivo zip, o está dañado.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>No se puede leer su elemento %1: el archivo zip está dañado.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Su elemento %1 ocupa más de %2 MB, más de lo que este programa puede contener.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>No se pudo escribir el archivo zip (error %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Contiene más de %1 archivos, más de los que puede contener la copia de seguridad de un diario.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Tallowmere Information Technology Diario para el escritorio</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versión 1</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Copyright © 2026 Tallowmere Information Technology. Free software under the MIT License: you may use, copy, change and share it. It comes without warranty of any kind.</source>
        <translation>Copyright © 2026 Tallowmere Information Technology. Software libre bajo la licencia MIT: puede usarlo, copiarlo, modificarlo y compartirlo. Se ofrece sin garantía de ningún tipo.</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>Tallowmere Information Technology Diario - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Entrada del diario</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>B&amp;uscar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nueva entrada</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Editar entrada</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Borrar entrada</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Buscar en los &amp;textos...</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Copia de segu&amp;ridad...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>Res&amp;taurar copia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mportar...</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>&amp;Proteger con contraseña...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>C&amp;ambiar contraseña...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>&amp;Quitar contraseña...</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (privado)</translation>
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
        <translation>Diario</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;Asunto</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology Exportar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Todas las entradas</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>Los &amp;días del</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Primer día</translation>
    </message>
    <message>
        <source>to</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), para programas de notas y sitios web</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>Página &amp;web (.html), para leer e imprimir en cualquier navegador</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>Texto &amp;plano (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology Buscar en los textos</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Buscar &amp;palabras:</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Ninguna entrada contiene estas palabras.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>1 entrada encontrada.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>1 texto de entrada omitido</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Entradas encontradas</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>%n entrada encontrada.</numerusform>
            <numerusform>%n entradas encontradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>falta: %n</numerusform>
            <numerusform>faltan: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>ilegible: %n</numerusform>
            <numerusform>ilegibles: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>%n texto de entrada omitido</numerusform>
            <numerusform>%n textos de entrada omitidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Primera línea del texto</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Qué ocurre, y por qué</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology Importar</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Elija el archivo o la carpeta del diario de otro programa.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Entradas que se añadirán:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Entradas que se añadirán</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>Cam&amp;bios en el camino y entradas omitidas:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Cambios en el camino y entradas omitidas</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>Elegir &amp;archivo...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Elegir car&amp;peta...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Diarios de otros programas (*.json *.zip *.txt *.csv *.md);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Leído como: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Leído como: %1. No se puede importar nada de ello:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Por añadir: %1. Ya en el diario, omitidas: %2. Cambiadas en el camino: %3. Omitidas por otros motivos: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>El diario «%1» y los textos de sus entradas solo podrán leerse con esta contraseña o con la clave de recuperación que se muestra a continuación. Sin ambas, nadie podrá volver a abrir el diario, ni siquiera los creadores de este programa.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Contra&amp;seña:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Repítala:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Escriba una contraseña: varias palabras son fáciles de recordar y difíciles de adivinar.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Las dos contraseñas todavía no coinciden.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Seguridad: muy débil. Se adivinaría enseguida; una contraseña más larga, o unas cuantas palabras, es mucho más difícil de adivinar.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Seguridad: débil. Una contraseña más larga, o unas cuantas palabras, es mucho más difícil de adivinar.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Seguridad: aceptable.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Seguridad: fuerte.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology Impresión</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Imprimir la &amp;selección</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Imprimir &amp;todo</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Clave de recuperación</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Esta clave de recuperación abre el diario «%1» si se olvida su contraseña. Cópiela o imprímala ahora y guárdela en un lugar seguro, lejos de este equipo: solo se muestra esta vez. Sin la contraseña ni la clave de recuperación nadie, ni siquiera los creadores de este programa, puede abrir el diario.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Clave de recuperación</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Clave de recuperación del diario «%1»</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology Búsqueda</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>A&amp;sunto</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>Búsqueda sin resultados.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Usar clave de &amp;recuperación...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Escriba la clave de recuperación que se mostró al proteger el diario. Los espacios y los guiones no importan.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Clave de recuperación</translation>
    </message>
</context>
</TS>

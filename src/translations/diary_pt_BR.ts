<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Arquivos zip (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Nenhum backup foi feito.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Fazer backup</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>O backup do diário foi feito em %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Textos de entradas no backup: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Estes textos estão faltando, portanto o backup não os contém:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Entradas cujo assunto ou data não pode dar nome a um arquivo e que, portanto, não têm texto: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Um backup contém o diário como ele está salvo no disco, e este diário ainda não foi salvo. Salvá-lo agora?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>O diário tem alterações que ainda não foram salvas. Salvá-las primeiro ou fazer o backup do diário como ele está no disco?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>&amp;Salvar primeiro</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Backup como está no &amp;disco</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>backup</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Um backup não pode ocupar o lugar do arquivo do diário.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 já existe. Substituí-lo?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Sobrescrever?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar do backup</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Nada foi restaurado.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>O diário foi restaurado em %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Textos colocados na pasta das entradas: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Textos que já estavam lá: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Textos deixados como estavam, sem os do backup: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Textos substituídos pelos do backup: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Textos do backup colocados ao lado dos que estavam lá:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Abrir agora o diário restaurado?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>A pasta das entradas já contém “%1”, com um texto diferente do texto do backup.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Manter o texto que está lá, substituí-lo pelo do backup ou manter ambos, o do backup como “%1”?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Manter</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Manter &amp;ambos</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>Fazer o mesmo para os outros textos &amp;diferentes</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Restaurar o arquivo do diário como</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Restaurando o backup...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Textos do backup que nenhuma entrada do seu diário menciona, deixados de fora:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Não é possível criar a pasta.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>É um diário privado, que se abre com a sua senha.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Os seus arquivos ocupariam mais de %1 MB descompactados, mais do que o backup de um diário comporta.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>O arquivo zip mudou enquanto era restaurado.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Não há espaço suficiente: a restauração precisa de %1 MB aqui, e o disco tem %2 MB livres.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Um arquivo com este nome apareceu enquanto o backup era restaurado.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Não é mais um arquivo comum.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Estes arquivos não puderam voltar a ser como eram:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Um diário para o desktop: escreva uma entrada para cada dia e guarde-as em arquivos de diário (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Exibe a ajuda sobre as opções de linha de comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Exibe as informações de versão.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>O arquivo de diário a ser aberto.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Só é possível abrir um arquivo de diário por vez.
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
        <translation>Assunto</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>O backup contém %1, um nome que levaria para fora da sua pasta.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Isto não é um backup de um diário: ele contém %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Isto não é um backup de um diário: ele não contém exatamente um arquivo de diário.</translation>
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
        <translation>Backup do diário</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Este arquivo zip é um backup do diário %1, feito em %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Ele contém o arquivo do diário %1, com a data, a hora e o assunto de cada entrada, e na pasta %2 o texto de cada entrada, um arquivo por entrada.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Para restaurá-lo, escolha Arquivo, Restaurar do backup... no diário e abra este arquivo. O diário pergunta onde colocar o arquivo do diário, coloca os textos na sua pasta das entradas e pergunta antes de substituir um texto que já esteja lá.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>À mão: coloque %1 onde você guarda seus diários e os arquivos da pasta %2 na pasta das entradas (%3 quando este backup foi feito).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Um caractere que alguns sistemas recusam em nomes de arquivo é escrito como %XX, o código do caractere (%7C para |); Restaurar do backup o coloca de volta.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>O backup contém %1 mais de uma vez, portanto está danificado.</translation>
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
        <translation>Assunto:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Não foi possível ler o texto desta entrada: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Ele é maior que %1 MB, mais do que este programa consegue comportar.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Não foi possível abrir o diário.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Não é um arquivo.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>É um diário privado, que se abre com a sua senha.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Não foi possível salvar o diário.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Ele contém mais de um milhão de entradas, mais do que este programa consegue abrir novamente.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Arquivos de pessoas (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Cortado aqui: o restante deste texto é maior do que uma entrada comporta.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Marcada com estrela</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Não importado: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Etiquetas: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importada</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Não tem título nem texto.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>O diário já contém esta entrada; ela é ignorada.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Não foi encontrado um assunto livre para ela.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>O seu assunto foi cortado para %1 caracteres.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Caracteres que um assunto não pode conter foram substituídos por “_” (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Outra entrada da importação tem este dia e assunto; foi acrescentado um número.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>O diário contém uma entrada deste dia e assunto com outro texto; esta é marcada como importada.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>O seu texto foi cortado para os %1 MB que uma entrada comporta.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Este texto de entrada apareceu depois que a importação foi planejada; nada foi importado.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>As alterações não salvas não poderão mais ser recuperadas após uma falha: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Não é possível criar a pasta.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Não é possível gravá-lo.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Não é um registro de recuperação deste programa.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>O registro de recuperação não pôde ser removido, então a próxima inicialização oferecerá as suas entradas novamente: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>As suas alterações pertencem a um diário privado que não está aberto.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>A entrada “%1” de %2 foi alterada aqui e em outro lugar.

Aqui ela foi iniciada às %3; no outro lugar, às %4.

Manter as duas entradas, ou qual delas?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Mesclar</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>alterado no disco: será mesclado com as alterações daqui ao salvar</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>alterado no disco, e não pode ser lido como este diário</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>lido novamente do disco às %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Um programa de sincronização deixou cópias dos arquivos deste diário, feitas quando eles foram alterados em dois computadores ao mesmo tempo:

%1

Mesclá-las ao diário agora? Cada cópia vai para a lixeira depois de mesclada; uma cópia não mesclada fica onde está.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>A cópia %1 não pode ser lida como uma versão deste diário. Ela fica onde está.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>O texto da entrada “%1” de %2 foi alterado aqui e em outro lugar ao mesmo tempo.

Manter as duas versões em um só texto, ou qual delas?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>A cópia foi mesclada, mas não pôde ir para a lixeira:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Não foi possível ler o texto desta entrada, portanto a entrada não foi aberta. O seu arquivo foi deixado como está.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Este assunto e esta data já existem neste arquivo de diário. Sobrescrever a entrada existente?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Sobrescrever?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Para excluir, é preciso selecionar uma entrada do diário na grade.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Excluir a entrada do diário existente?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>A entrada foi excluída, mas não foi possível remover o seu arquivo de texto:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Não foi possível mover o texto desta entrada para a lixeira:
%1

Excluí-lo definitivamente?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>É preciso informar um assunto.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>O assunto não pode conter nenhum destes caracteres: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Não é possível salvar a entrada: uma pasta com o mesmo nome está no lugar do seu arquivo de texto.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Já existe para outro diário</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Já existe</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>O texto desta entrada foi alterado no disco desde que foi aberto aqui, por outro computador ou por outra cópia do programa.

Manter as duas versões em um só texto, ou qual delas?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Entradas do diário</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>É um link para um arquivo que não existe.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>É um link para um arquivo fora da pasta das entradas.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>O seu texto criptografado não pôde ser aberto novamente, portanto o arquivo foi deixado como estava.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Não é um arquivo.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>A outra versão deste texto, escrita em outro lugar</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Não é possível abrir o texto desta entrada: o seu assunto ou a sua data não pode dar nome a um arquivo.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Arquivos Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Páginas web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>O diário não contém entradas para exportar.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Nenhuma entrada cai nos dias escolhidos.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Nada foi exportado.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Diário sem título</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Exportando o diário...</translation>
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
        <translation>%1 já existe. Substituí-lo?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Sobrescrever?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Uma exportação não pode ocupar o lugar do arquivo do diário.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>A pasta das entradas guarda os textos das entradas; uma exportação não pode ir para lá.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>O diário foi exportado para %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Entradas: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Textos que não puderam ser lidos: %1 (o arquivo indica isso em cada um)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Deixadas de fora porque as suas datas não podem ser lidas: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Este diário está protegido com senha, mas o arquivo que Exportar grava não está: qualquer pessoa que o obtenha pode ler as entradas. Gravá-las sem criptografia?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Este arquivo de diário já existe. Substituir o diário existente, sobrescrevendo-o?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Sobrescrever?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Apenas um arquivo cujo nome termina em dry é aberto como diário.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Esse arquivo não existe.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Não foi possível abrir o diário %1.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Salvar o arquivo antes de sair?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Salvar arquivo?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>O arquivo do diário foi alterado no disco depois de ser aberto. Substituí-lo pelas entradas mostradas aqui?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diário</translation>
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
        <translation>Nada foi importado.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Entradas importadas: %1. Salve o diário para mantê-las.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Importando as entradas...</translation>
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
        <translation>O CSV falha na linha %1: um campo entre aspas que começa ali nunca é fechado.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>O CSV falha na linha %1: um campo entre aspas continua depois da aspa que o fecha.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>A sua primeira linha não nomeia colunas para a data e o texto (como Date, Subject e Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>O CSV falha na linha %1: ela tem %2 campos, e o cabeçalho nomeia %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Não é um arquivo de texto, e uma entrada de diário contém apenas texto.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, entrada %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Não é uma exportação do Day One: não contém nenhum diário no JSON do Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Não é um arquivo zip, ou está danificado.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Contém um nome que leva para fora do zip, %1, e não é lido.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>O seu membro %1 é maior que %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>O seu membro %1 não pode ser lido: o arquivo zip está danificado.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Não é texto UTF-8: o byte %1 (linha %2) não é um caractere UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>O JSON falha no byte %1 (linha %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>A sua data “%1” não é um dia do calendário.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (diário em texto simples)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (exportação JSON)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (diário em pastas)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (exportação JSON)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (pasta de dados)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (exportação JSON)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Arquivos datados (uma entrada por arquivo)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (planilha)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: o seu diário em texto simples, a sua exportação JSON ou o seu diário em pastas (AAAA/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: a sua exportação JSON, compactada ou descompactada</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: a sua pasta de dados (um arquivo AAAA-MM.txt para cada mês)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: a sua exportação JSON</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Uma pasta de arquivos com datas nos nomes ou caminhos (2024-03-19.txt, 2024/03/19.md, o diário de um caderno do Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: uma linha de cabeçalho que nomeia as colunas da data e do texto</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Não está em nenhum dos formatos que este programa importa, que são:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Esse arquivo ou pasta não existe.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, linha %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>O texto antes da data da primeira entrada não pertence a nenhuma entrada.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Não é uma exportação do jrnl: não contém nenhuma lista de entradas.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrada %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Não é uma exportação do Mini Diary: não contém entradas por dia.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>O YAML falha na linha %1, coluna %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Não é um mês do RedNotebook: não associa nenhum dia ao seu texto.</translation>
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
        <translation>Manter a &amp;minha</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Manter a &amp;outra</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Manter &amp;ambas</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Contém entradas</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, hoje</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>A impressora não conseguiu iniciar o documento.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>A impressora não conseguiu iniciar uma nova página.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>A impressora não conseguiu concluir o documento.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>A impressora relatou um erro.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Essa senha não está correta. Tente novamente ou use a chave de recuperação.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Essa chave de recuperação pertence a outro diário.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Isso não é uma chave de recuperação: um caractere foi digitado errado ou está faltando.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Digite a senha primeiro.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Abrir um diário privado</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>O diário “%1” está protegido com uma senha. Digite a senha dele para abri-lo.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

O diário como estava antes do último salvamento está guardado ao lado dele:
%2

Abrir essa cópia? Depois, Salvar como a coloca no lugar do diário danificado.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Salvar arquivo?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>O diário é salvo antes de ser protegido com uma senha. Salvá-lo agora?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Proteger com senha</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>O diário não foi protegido e continua como estava.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Primeiro o diário é salvo. Salvá-lo agora?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Digite a senha atual do diário “%1”.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>A senha não foi alterada: a antiga ainda abre o diário.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Remover senha</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>O diário e os textos das suas entradas poderão ser lidos por qualquer pessoa que obtenha os arquivos. Remover a senha?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>A senha não foi removida, e o diário continua privado.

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
        <translation>É preciso selecionar uma entrada do diário para imprimir. Selecione uma entrada do diário na grade.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Nada foi impresso.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diário</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Não foi possível ler o arquivo de texto de uma entrada:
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
        <translation>Assunto</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>A senha não está correta.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Esta chave de recuperação pertence a outro diário.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Isto não é uma chave de recuperação. Verifique se algum caractere foi digitado errado ou está faltando.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>A senha não pode ficar vazia.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>O arquivo está danificado e não pode ser aberto.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>O arquivo foi gravado por uma versão mais recente do diário. Abra-o com essa versão.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>O arquivo não está protegido com senha.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Não há memória suficiente para proteger ou abrir um diário privado.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Não foi possível iniciar a biblioteca de criptografia, portanto nenhum diário privado pode ser aberto.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Não foi possível abrir o diário.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Não foi possível salvar o diário.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>O seu conteúdo criptografado não pôde ser aberto novamente, portanto o arquivo foi deixado como estava.</translation>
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
        <translation>Diário</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Foram encontradas entradas não salvas de %1 de %2. Restaurá-las?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Nenhuma sugestão</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Adicionar ao dicionário</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Nenhum dicionário ortográfico está instalado</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Nenhum dicionário ortográfico está instalado para %1</translation>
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
        <translation>Não é possível criar a lixeira ali.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>A lixeira contém arquivos demais com este nome.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Sua pasta de dados não é conhecida: HOME (“%1”) não é um caminho absoluto.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Sua pasta de dados não é conhecida.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Ele é maior que %1 MB, mais do que este programa consegue comportar.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Não é um arquivo.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Esse arquivo não existe.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Não é um arquivo zip, ou está danificado.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>O seu membro %1 não pode ser lido: o arquivo zip está danificado.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>O seu membro %1 é maior que %2 MB, mais do que este programa consegue comportar.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>O arquivo zip não pôde ser gravado (erro %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Contém mais de %1 arquivos, mais do que o backup de um diário comporta.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Diário Tallowmere Information Technology para o desktop</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versão 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Software livre sob a Licença MIT: você pode usá-lo, copiá-lo, alterá-lo e compartilhá-lo. Ele é fornecido sem garantia de qualquer tipo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>Diário Tallowmere Information Technology - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salvar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Fazer &amp;backup...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Restaurar do backup...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Entrada do diário</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Localizar nos &amp;textos...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Pr&amp;oteger com senha...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>Alterar sen&amp;ha...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Re&amp;mover senha...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nova entrada</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Editar entrada</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Excluir entrada</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (privado)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>Impor&amp;tar...</translation>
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
        <translation>Diário</translation>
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
        <translation>&amp;Assunto</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;dicionar</translation>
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
        <translation>Tallowmere Information Technology - Exportar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>&amp;Todas as entradas</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>Os &amp;dias de</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Primeiro dia</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último dia</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), para programas de notas e sites</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>Página &amp;web (.html), para ler e imprimir em qualquer navegador</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>Texto &amp;simples (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology - Localizar nos textos</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Localizar &amp;palavras:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Entradas encontradas</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Nenhuma entrada contém estas palavras.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>1 entrada encontrada.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>1 texto de entrada ignorado</translation>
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
            <numerusform>%n ausente</numerusform>
            <numerusform>%n ausentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n não pode ser lido</numerusform>
            <numerusform>%n não podem ser lidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>%n texto de entrada ignorado</numerusform>
            <numerusform>%n textos de entrada ignorados</numerusform>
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
        <translation>Assunto</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Primeira linha do texto</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>O que acontece, e por quê</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology - Importar</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Escolha o arquivo ou a pasta do diário de outro programa.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Entradas a adicionar:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Entradas a adicionar</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>&amp;Mudanças durante a importação e entradas deixadas de fora:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Mudanças durante a importação e entradas deixadas de fora</translation>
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
        <translation>&amp;Origem:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Escolher &amp;arquivo...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Escolher &amp;pasta...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Diários de outros programas (*.json *.zip *.txt *.csv *.md);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Lido como: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Lido como: %1. Nada pode ser importado dele:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>A adicionar: %1. Já no diário, ignoradas: %2. Mudadas durante a importação: %3. Deixadas de fora: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>O diário “%1” e os textos das suas entradas só poderão ser lidos com esta senha ou com a chave de recuperação mostrada em seguida. Sem ambas, ninguém poderá abrir o diário novamente, nem mesmo os criadores deste programa.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Digite novamente:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Digite uma senha: várias palavras são fáceis de lembrar e difíceis de adivinhar.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>As duas senhas ainda não são iguais.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Força: muito fraca. Ela seria adivinhada imediatamente; uma senha mais longa, ou algumas palavras, é muito mais difícil de adivinhar.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Força: fraca. Uma senha mais longa, ou algumas palavras, é muito mais difícil de adivinhar.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Força: razoável.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Força: forte.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology - Imprimir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Imprimir &amp;seleção</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Imprimir &amp;tudo</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Chave de recuperação</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Esta chave de recuperação abre o diário “%1” quando a senha dele for esquecida. Copie-a ou imprima-a agora e guarde-a em um lugar seguro, longe deste computador: ela só é mostrada esta vez. Sem a senha e a chave de recuperação, ninguém, nem mesmo os criadores deste programa, pode abrir o diário.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Chave de recuperação</translation>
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
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Chave de recuperação do diário “%1”</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology - Pesquisar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Assunto</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>A pesquisa não encontrou nada.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diário</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Usar chave de &amp;recuperação...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Digite a chave de recuperação que foi mostrada quando o diário foi protegido. Espaços e traços não importam.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Chave de recuperação</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CertificateWindow</name>
    <message>
        <source>Certificate</source>
        <translation>Diplôme</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Certificate of %1</source>
        <translation>Diplôme de %1</translation>
    </message>
    <message>
        <source>Save the certificate as PDF</source>
        <translation>Enregistrer le diplôme en PDF</translation>
    </message>
    <message>
        <source>%1 certificate.pdf</source>
        <translation>%1 diplôme.pdf</translation>
    </message>
</context>
<context>
    <name>ClassViewWindow</name>
    <message>
        <source>Class Progress</source>
        <translation>La classe</translation>
    </message>
    <message>
        <source>Every student with results in this folder</source>
        <translation>Tous les élèves qui ont des résultats dans ce dossier</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Trier :</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>By need</source>
        <translation>Par besoin</translation>
    </message>
    <message>
        <source>Sort the students</source>
        <translation>Trier les élèves</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Dernier test</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Fluent
%1</source>
        <translation>Acquis
%1</translation>
    </message>
    <message>
        <source>Last
practice</source>
        <translation>Dernière
séance</translation>
    </message>
    <message>
        <source>%1: average and trend</source>
        <translation>%1 : moyenne et tendance</translation>
    </message>
    <message>
        <source>%1: facts fluent out of all</source>
        <translation>%1 : calculs acquis sur le total</translation>
    </message>
    <message>
        <source>The day of the last fact practice</source>
        <translation>Le jour du dernier entraînement</translation>
    </message>
    <message>
        <source>&amp;Progress of the student</source>
        <translation>&amp;Progrès de l&apos;élève</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1: %2 tests, average %3%, trend %4</source>
        <translation>%1 : %2 tests, moyenne %3 %, tendance %4</translation>
    </message>
    <message>
        <source>Export the class list</source>
        <translation>Exporter la liste de la classe</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>FORM6</name>
    <message>
        <source>Multiplicaton table</source>
        <translation>Table de multiplication</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Fermer </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FactPractice</name>
    <message>
        <source>The answer log %1, so fact practice cannot start. Ask your teacher to look at it.</source>
        <translation>Le journal des réponses %1 : l&apos;entraînement ne peut donc pas commencer. Demande à ton enseignant de regarder.</translation>
    </message>
    <message>
        <source>%1 - finding out what you know - card %2</source>
        <translation>%1 - ce que tu sais déjà - carte %2</translation>
    </message>
    <message>
        <source>%1 - card %2 of %3</source>
        <translation>%1 - carte %2 sur %3</translation>
    </message>
    <message>
        <source>%1

You can go on practising.</source>
        <translation>%1

Tu peux continuer à t&apos;entraîner.</translation>
    </message>
    <message>
        <source>to 10</source>
        <translation>jusqu&apos;à 10</translation>
    </message>
    <message>
        <source>to 12</source>
        <translation>jusqu&apos;à 12</translation>
    </message>
    <message>
        <source>Well done, %1!</source>
        <translation>Bravo, %1 !</translation>
    </message>
    <message>
        <source>Today Numerola found out which facts you know already.</source>
        <translation>Aujourd&apos;hui, Numerola a regardé les calculs que tu sais déjà.</translation>
    </message>
    <message>
        <source>Cards you answered: %1</source>
        <translation>Cartes répondues : %1</translation>
    </message>
    <message>
        <source>Right answers: %1</source>
        <translation>Bonnes réponses : %1</translation>
    </message>
    <message>
        <source>Facts you learned by heart today: %1</source>
        <translation>Calculs appris par cœur aujourd&apos;hui : %1</translation>
    </message>
    <message>
        <source>Facts you know by heart: %1 of %2</source>
        <translation>Calculs que tu sais par cœur : %1 sur %2</translation>
    </message>
    <message>
        <source>Days in a row you practised: %1</source>
        <translation>Jours d&apos;entraînement de suite : %1</translation>
    </message>
    <message>
        <source>You know every fact by heart. Here is your certificate!</source>
        <translation>Tu sais tous les calculs par cœur. Voici ton diplôme !</translation>
    </message>
    <message>
        <source>%1 knows every addition fact up to %2 by heart.</source>
        <translation>%1 sait par cœur toutes les additions jusqu&apos;à %2.</translation>
    </message>
    <message>
        <source>%1 knows every subtraction fact up to %2 by heart.</source>
        <translation>%1 sait par cœur toutes les soustractions jusqu&apos;à %2.</translation>
    </message>
    <message>
        <source>%1 knows every multiplication fact up to %2 by heart.</source>
        <translation>%1 sait par cœur toutes les multiplications jusqu&apos;à %2.</translation>
    </message>
    <message>
        <source>%1 knows every division fact up to %2 by heart.</source>
        <translation>%1 sait par cœur toutes les divisions jusqu&apos;à %2.</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Diplôme</translation>
    </message>
</context>
<context>
    <name>FactPracticeWindow</name>
    <message>
        <source>Practise my facts</source>
        <translation>Réviser mes calculs</translation>
    </message>
    <message>
        <source>Type your name:</source>
        <translation>Ton prénom :</translation>
    </message>
    <message>
        <source>What do you want to practise?</source>
        <translation>Que veux-tu réviser ?</translation>
    </message>
    <message>
        <source>How far?</source>
        <translation>Jusqu&apos;où ?</translation>
    </message>
    <message>
        <source>to 10</source>
        <translation>jusqu&apos;à 10</translation>
    </message>
    <message>
        <source>to 12</source>
        <translation>jusqu&apos;à 12</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Please type your name first.</source>
        <translation>Écris d&apos;abord ton prénom.</translation>
    </message>
</context>
<context>
    <name>FactSummaryWindow</name>
    <message>
        <source>Practise my facts</source>
        <translation>Réviser mes calculs</translation>
    </message>
    <message>
        <source>My certificate</source>
        <translation>Mon diplôme</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message>
        <source>number taken away</source>
        <translation>nombre enlevé</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>diviseur</translation>
    </message>
    <message>
        <source>top number</source>
        <translation>nombre du haut</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>résultat</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>quotient</translation>
    </message>
    <message>
        <source>bottom number</source>
        <translation>nombre du bas</translation>
    </message>
    <message>
        <source>not yet seen</source>
        <translation>pas encore vu</translation>
    </message>
    <message>
        <source>needs practice</source>
        <translation>à revoir</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>acquis</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>retenu</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file %1 exists already.  Replace it?</source>
        <translation>Le fichier %1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>is a link</source>
        <comment>said of a file: &quot;HROLL.DAT is a link&quot;</comment>
        <translation>est un lien</translation>
    </message>
    <message>
        <source>is a folder</source>
        <comment>said of a file: &quot;HROLL.DAT is a folder&quot;</comment>
        <translation>est un dossier</translation>
    </message>
    <message>
        <source>is a named pipe</source>
        <comment>said of a file: &quot;HROLL.DAT is a named pipe&quot;</comment>
        <translation>est un tube nommé</translation>
    </message>
    <message>
        <source>is a device</source>
        <comment>said of a file: &quot;HROLL.DAT is a device&quot;</comment>
        <translation>est un périphérique</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <comment>said of a file: &quot;HROLL.DAT is not a plain file&quot;</comment>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>c&apos;est un lien</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>c&apos;est un tube nommé</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>c&apos;est un périphérique</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <comment>said of a file: &quot;HROLL.DAT cannot be read (the system&apos;s reason)&quot;</comment>
        <translation>ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>un lien</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is larger than %1, far more than such a file holds</source>
        <comment>said of a file: &quot;HROLL.DAT is larger than 8 MB, far more than such a file holds&quot;</comment>
        <translation>fait plus de %1, bien plus qu&apos;un tel fichier ne contient</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a file&apos;s name and what is wrong with it: &quot;HROLL.DAT is a link&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>Another copy of Numerola (on the computer %1) is storing results in this folder and has not finished; its lock file %2 is in the way.</source>
        <translation>Un autre Numerola (sur l&apos;ordinateur %1) enregistre des résultats dans ce dossier et n&apos;a pas fini ; son fichier de verrou %2 gêne.</translation>
    </message>
    <message>
        <source>Another copy of Numerola is storing results in this folder and has not finished; its lock file %1 is in the way.</source>
        <translation>Un autre Numerola enregistre des résultats dans ce dossier et n&apos;a pas fini ; son fichier de verrou %1 gêne.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made in the folder %2.</source>
        <translation>Le fichier de verrou %1 ne peut pas être créé dans le dossier %2.</translation>
    </message>
    <message>
        <source>Numerola cannot start: the folder %1 does not exist.</source>
        <translation>Numerola ne peut pas démarrer : le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Numerola cannot start: %1 is not a folder.</source>
        <translation>Numerola ne peut pas démarrer : %1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Numerola cannot start: the folder %1 cannot be written to, so no honor roll or results could be stored.</source>
        <translation>Numerola ne peut pas démarrer : impossible d&apos;écrire dans le dossier %1, donc ni le tableau d&apos;honneur ni les résultats ne pourraient être enregistrés.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Addition -  Specific number    Correct %1  Incorrect %2</source>
        <translation>Addition - Nombre choisi    Juste %1  Faux %2</translation>
    </message>
    <message>
        <source>Addition - Add same number      Correct %1  Incorrect %2</source>
        <translation>Addition - Même nombre    Juste %1  Faux %2</translation>
    </message>
    <message>
        <source>Addition - Same plus 1      Correct %1  Incorrect %2</source>
        <translation>Addition - Même nombre plus 1    Juste %1  Faux %2</translation>
    </message>
    <message>
        <source>Addition    Correct %1  Incorrect %2</source>
        <translation>Addition    Juste %1  Faux %2</translation>
    </message>
    <message>
        <source>Subtraction - Specific number    Correct %1  Incorrect %2</source>
        <translation>Soustraction - Nombre choisi    Juste %1  Faux %2</translation>
    </message>
    <message>
        <source>Subtraction    Correct %1  Incorrect %2</source>
        <translation>Soustraction    Juste %1  Faux %2</translation>
    </message>
    <message>
        <source>Mulitplication - Specific number    Correct %1  Incorrect %2</source>
        <translation>Multiplication - Nombre choisi    Juste %1  Faux %2</translation>
    </message>
    <message>
        <source>Multiplication    Correct %1  Incorrect %2</source>
        <translation>Multiplication    Juste %1  Faux %2</translation>
    </message>
    <message>
        <source>Division - Specific number    Correct %1  Incorrect %2</source>
        <translation>Division - Nombre choisi    Juste %1  Faux %2</translation>
    </message>
    <message>
        <source>Division    Correct %1  Incorrect %2</source>
        <translation>Division    Juste %1  Faux %2</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Addition - Add same number </source>
        <translation>Addition - Même nombre</translation>
    </message>
    <message>
        <source>Addition - Number + 1</source>
        <translation>Addition - Nombre + 1</translation>
    </message>
    <message>
        <source>Addition - Specific number</source>
        <translation>Addition - Nombre choisi</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication - Specific</source>
        <translation>Multiplication - Nombre choisi</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Numerola for Windows</source>
        <translation>Numerola pour Windows</translation>
    </message>
    <message>
        <source>DIVISION    SPECIFIC</source>
        <translation>DIVISION    NOMBRE CHOISI</translation>
    </message>
    <message>
        <source>No problem</source>
        <translation>Pas de calcul</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 moins %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 divisé par %2</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>ANSWER</source>
        <translation>RÉPONSE</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to enter number</source>
        <translation>Clique pour écrire le chiffre</translation>
    </message>
    <message>
        <source>Enter answer</source>
        <translation>Valider la réponse</translation>
    </message>
    <message>
        <source>Clear answer box</source>
        <translation>Effacer la réponse</translation>
    </message>
    <message>
        <source>Return to Main Menu</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>Exit Numerola</source>
        <translation>Quitter Numerola</translation>
    </message>
    <message>
        <source>Problem: %1</source>
        <translation>Calcul : %1</translation>
    </message>
    <message>
        <source>Bottom number: %1</source>
        <translation>Nombre du bas : %1</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Times tables</source>
        <translation>Tables de multiplication</translation>
    </message>
    <message>
        <source>Enter the number to multiply with. Click the stop button to end.</source>
        <translation>Écris le nombre par lequel multiplier. Clique sur Stop pour finir.</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicateur</translation>
    </message>
    <message>
        <source>NUMEROLA FOR WINDOWS</source>
        <translation>NUMEROLA POUR WINDOWS</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>REDO ERRORS</source>
        <translation>REFAIRE LES ERREURS</translation>
    </message>
    <message>
        <source>CONTINUOUS TEST</source>
        <translation>TEST EN BOUCLE</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Test Average%1%</source>
        <comment>the average of a student&apos;s tests: &quot;Test Average 85%&quot;</comment>
        <translation>Moyenne%1 %</translation>
    </message>
    <message>
        <source>Test record for %1</source>
        <translation>Tests de %1</translation>
    </message>
    <message>
        <source>   Date           Correct      Test name</source>
        <translation>   Date           Juste        Test</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Shows this student&apos;s progress: a chart, a grid of facts and reports</source>
        <translation>Montre les progrès de l&apos;élève : un graphique, une grille des calculs et des rapports</translation>
    </message>
    <message>
        <source>Click the OK button to clear the results list for this student.</source>
        <translation>Clique sur OK pour effacer les résultats de cet élève.</translation>
    </message>
    <message>
        <source>New Test Results</source>
        <translation>Effacer les résultats</translation>
    </message>
    <message>
        <source>The results file %1 could not be deleted (%2). The results are still stored in it.</source>
        <translation>Le fichier de résultats %1 n&apos;a pas pu être supprimé (%2). Les résultats y sont toujours.</translation>
    </message>
    <message>
        <source>Open test results file</source>
        <translation>Ouvrir un fichier de résultats</translation>
    </message>
    <message>
        <source>The results file %1, so its results cannot be shown.</source>
        <translation>Le fichier de résultats %1 : ses résultats ne peuvent donc pas être montrés.</translation>
    </message>
    <message>
        <source>Studen Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>There are no results for this student.</source>
        <translation>Il n&apos;y a pas de résultats pour cet élève.</translation>
    </message>
    <message>
        <source>Click OK to try again, or Cancel to leave the results list as it is.</source>
        <translation>Clique sur OK pour réessayer, ou sur Annuler pour laisser la liste des résultats telle quelle.</translation>
    </message>
    <message>
        <source>New results were stored for this student after the list was shown, so nothing was cleared. The list now shows them all.</source>
        <translation>De nouveaux résultats de cet élève ont été enregistrés après l&apos;affichage de la liste : rien n&apos;a donc été effacé. La liste les montre maintenant tous.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Numerola for Windows 95</source>
        <translation>Numerola pour Windows 95</translation>
    </message>
    <message>
        <source>Version 3.1</source>
        <translation>Version 3.1</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Incorrect</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Bravo</translation>
    </message>
    <message>
        <source>Default Sounds Entry</source>
        <translation>Sons par défaut</translation>
    </message>
    <message>
        <source>Click on the categoory to change</source>
        <translation>Clique sur un type pour le changer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>The current default sound for %1 is %2.<byte value="xd"/>Do you want to change the sound?</source>
        <translation>Le son par défaut pour %1 est %2.<byte value="xd"/>Veux-tu changer ce son ?</translation>
    </message>
    <message>
        <source>Change default sound</source>
        <translation>Changer le son par défaut</translation>
    </message>
    <message>
        <source>Select a sound for %1</source>
        <translation>Choisis un son pour %1</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Test for %1</source>
        <translation>Test : %1</translation>
    </message>
    <message>
        <source>The numbers cannot be divided evenly.Please enter again</source>
        <translation>La division ne tombe pas juste. Écris d&apos;autres nombres.</translation>
    </message>
    <message>
        <source>The top Input Box must have a higher number. Please enter again.</source>
        <translation>Le nombre du haut doit être plus grand. Écris d&apos;autres nombres.</translation>
    </message>
    <message numerus="yes">
        <source>%1 Problem</source>
        <translation>
            <numerusform>%1 calcul</numerusform>
            <numerusform>%1 calculs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Problems</source>
        <translation>
            <numerusform>%1 calcul</numerusform>
            <numerusform>%1 calculs</numerusform>
        </translation>
    </message>
    <message>
        <source>Create a test</source>
        <translation>Créer un test</translation>
    </message>
    <message>
        <source>Type the numbers into the input boxes.  When both numbers have been entered, click on the &quot;Add to list&quot; button.  Click on the &quot;Save test&quot; button when done.</source>
        <translation>Écris les nombres dans les cases. Quand les deux nombres sont écrits, clique sur « Ajouter ». Clique sur « Enregistrer » à la fin.</translation>
    </message>
    <message>
        <source>Input box</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save test</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>This test already holds %1 problems, the most a test can hold. Save it, then go on with a new test.</source>
        <translation>Ce test a déjà %1 calculs, le maximum. Enregistre-le, puis continue avec un nouveau test.</translation>
    </message>
    <message>
        <source>Enter a name for this test.</source>
        <translation>Donne un nom à ce test.</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>A test file is already using that name. Do you want to overwrite it?</source>
        <translation>Un test porte déjà ce nom. Veux-tu le remplacer ?</translation>
    </message>
    <message>
        <source>The list is kept: you can save it again.</source>
        <translation>La liste est gardée : tu peux l&apos;enregistrer de nouveau.</translation>
    </message>
    <message>
        <source>You have not saved the test yet.  Do you want to save it now?</source>
        <translation>Le test n&apos;est pas encore enregistré. Veux-tu l&apos;enregistrer maintenant ?</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Bravo</translation>
    </message>
    <message>
        <source>Modify Sounds</source>
        <translation>Changer les sons</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Enlever</translation>
    </message>
    <message>
        <source>Test Sound</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Select a category.  You modify the sounds in the list by using the Add and Remove buttons.  You must click on an empty slot to add a sound.</source>
        <translation>Choisis un type. Change la liste avec Ajouter et Enlever. Pour ajouter un son, clique d&apos;abord sur une place vide (EMPTY).</translation>
    </message>
    <message>
        <source>The selection must be EMPTY to add a new sound</source>
        <translation>Choisis une place vide (EMPTY) pour ajouter un son.</translation>
    </message>
    <message>
        <source>Selection message</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Select a sound for %1</source>
        <translation>Choisis un son pour %1</translation>
    </message>
    <message>
        <source>You must leave at least one sound in the list</source>
        <translation>Il doit rester au moins un son dans la liste.</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Create Test</source>
        <translation>Créer un test</translation>
    </message>
    <message>
        <source>Click on the type of test to create.</source>
        <translation>Clique sur le type de test.</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Welcome to Numerola!</source>
        <translation>Bienvenue dans Numerola !</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numerola helps you practise adding, subtracting, multiplying and dividing with flash cards. You can also take tests that a teacher makes for you.&lt;/p&gt;&lt;p&gt;Press &lt;b&gt;F1&lt;/b&gt; in any window to open this help at the page for that window. Close the help with &lt;b&gt;Close&lt;/b&gt; or the Esc key when you are done; everything else stays just as you left it.&lt;/p&gt;&lt;p&gt;When Numerola starts for the very first time it tells you about six sound list files it cannot find yet. That is fine: just press OK each time, and Numerola makes them when you leave through &lt;b&gt;Exit Numerola&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Numerola t&apos;aide à t&apos;entraîner à l&apos;addition, à la soustraction, à la multiplication et à la division avec des cartes. Tu peux aussi faire des tests que ton enseignant prépare pour toi.&lt;/p&gt;&lt;p&gt;Appuie sur &lt;b&gt;F1&lt;/b&gt; dans n&apos;importe quelle fenêtre pour ouvrir cette aide à la bonne page. Ferme l&apos;aide avec &lt;b&gt;Fermer&lt;/b&gt; ou la touche Échap ; tout le reste reste comme tu l&apos;as laissé.&lt;/p&gt;&lt;p&gt;Au tout premier démarrage, Numerola te parle de six listes de sons qu&apos;il ne trouve pas encore. C&apos;est normal : appuie sur OK à chaque fois, et Numerola les crée quand tu quittes avec &lt;b&gt;Quitter Numerola&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The main menu</source>
        <translation>Le menu</translation>
    </message>
    <message>
        <source>&lt;p&gt;This is where every activity starts.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Practice Flash Cards&lt;/b&gt; &amp;ndash; pick addition, subtraction, multiplication or division and practise as long as you like.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Preferences&lt;/b&gt; &amp;ndash; choose how answers are checked, sounds, the pause after a right answer, and the picture behind the cards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Limits&lt;/b&gt; &amp;ndash; choose how big the numbers on the cards may be.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Testing&lt;/b&gt; &amp;ndash; take a test, make a new one, or look at test results.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Help&lt;/b&gt; &amp;ndash; opens this guide.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Exit Numerola&lt;/b&gt; &amp;ndash; saves your sound lists and closes the program. Always leave this way so your sounds are kept.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Tout commence ici.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;S&apos;entraîner&lt;/b&gt; &amp;ndash; choisis l&apos;addition, la soustraction, la multiplication ou la division et entraîne-toi aussi longtemps que tu veux.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Réglages&lt;/b&gt; &amp;ndash; comment les réponses sont vérifiées, les sons, la pause après une bonne réponse et l&apos;image derrière les cartes.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Limites&lt;/b&gt; &amp;ndash; la taille des nombres sur les cartes.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tests&lt;/b&gt; &amp;ndash; faire un test, en créer un nouveau ou voir les résultats.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Aide&lt;/b&gt; &amp;ndash; ouvre ce guide.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Quitter Numerola&lt;/b&gt; &amp;ndash; enregistre tes listes de sons et ferme le programme. Quitte toujours ainsi pour garder tes sons.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Practice Flash Cards</source>
        <translation>S&apos;entraîner</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &lt;b&gt;Addition&lt;/b&gt;, &lt;b&gt;Subtraction&lt;/b&gt;, &lt;b&gt;Multiplication&lt;/b&gt; or &lt;b&gt;Division&lt;/b&gt; to start practising. The cards keep coming until you return to the main menu from the card window. &lt;b&gt;Main Menu&lt;/b&gt; takes you back without practising.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Clique sur &lt;b&gt;Addition&lt;/b&gt;, &lt;b&gt;Soustraction&lt;/b&gt;, &lt;b&gt;Multiplication&lt;/b&gt; ou &lt;b&gt;Division&lt;/b&gt; pour commencer. Les cartes arrivent jusqu&apos;à ce que tu reviennes au menu depuis la fenêtre des cartes. &lt;b&gt;Menu&lt;/b&gt; te ramène sans t&apos;entraîner.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The flash card</source>
        <translation>La carte</translation>
    </message>
    <message>
        <source>&lt;p&gt;Work out the problem on the card and type your answer in the box at the bottom of the card, or click the number buttons along the bottom of the window. Then press &lt;b&gt;Enter&lt;/b&gt; (or the Enter answer button). A right answer turns green for a moment and the next card comes; the window&apos;s title counts your right and wrong answers.&lt;/p&gt;&lt;p&gt;The buttons at the bottom also clear the answer box, take you back to the main menu, and close Numerola.&lt;/p&gt;&lt;p&gt;In a test, &lt;b&gt;STOP&lt;/b&gt; ends the test early.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Calcule le résultat de la carte et écris ta réponse dans la case en bas de la carte, ou clique sur les chiffres en bas de la fenêtre. Puis appuie sur &lt;b&gt;Entrée&lt;/b&gt; (ou sur le bouton pour valider). Une bonne réponse devient verte un instant et la carte suivante arrive ; le titre de la fenêtre compte tes bonnes et tes mauvaises réponses.&lt;/p&gt;&lt;p&gt;Les boutons du bas servent aussi à effacer la réponse, à revenir au menu et à quitter Numerola.&lt;/p&gt;&lt;p&gt;Pendant un test, &lt;b&gt;STOP&lt;/b&gt; arrête le test plus tôt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Enter key on&lt;/b&gt; &amp;ndash; when ticked, an answer is checked when you press Enter; when clear, a right answer is noticed as soon as you type it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Answer on&lt;/b&gt; &amp;ndash; shows an ANSWER button on the card that fills in the right answer.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Set pause&lt;/b&gt; &amp;ndash; how long a right answer stays green.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move flashcard&lt;/b&gt; &amp;ndash; click where the card should stand.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sound on&lt;/b&gt; and &lt;b&gt;Random on&lt;/b&gt; &amp;ndash; sounds, and a different sound each time from the lists.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Modify list&lt;/b&gt; and &lt;b&gt;Default sounds&lt;/b&gt; &amp;ndash; choose the sounds.&lt;/li&gt;&lt;li&gt;&lt;b&gt;No picture&lt;/b&gt; and &lt;b&gt;Load new picture&lt;/b&gt; &amp;ndash; the picture behind the cards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Multiplication table&lt;/b&gt; &amp;ndash; shows every product from 1&amp;nbsp;&amp;times;&amp;nbsp;1 to 12&amp;nbsp;&amp;times;&amp;nbsp;12.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Press &lt;b&gt;OK&lt;/b&gt; to go back to the main menu. Preferences last until Numerola is closed.&lt;/p&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Touche Entrée&lt;/b&gt; &amp;ndash; cochée, une réponse est vérifiée quand tu appuies sur Entrée ; décochée, une bonne réponse est reconnue dès que tu l&apos;écris.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Réponse&lt;/b&gt; &amp;ndash; montre sur la carte un bouton RÉPONSE qui écrit la bonne réponse.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause&lt;/b&gt; &amp;ndash; combien de temps une bonne réponse reste verte.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Déplacer la carte&lt;/b&gt; &amp;ndash; clique là où la carte doit être.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Son&lt;/b&gt; et &lt;b&gt;Hasard&lt;/b&gt; &amp;ndash; les sons, et un son différent à chaque fois, pris dans les listes.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Changer la liste&lt;/b&gt; et &lt;b&gt;Sons par défaut&lt;/b&gt; &amp;ndash; choisir les sons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sans image&lt;/b&gt; et &lt;b&gt;Nouvelle image&lt;/b&gt; &amp;ndash; l&apos;image derrière les cartes.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Table de multiplication&lt;/b&gt; &amp;ndash; montre tous les produits de 1&amp;nbsp;&amp;times;&amp;nbsp;1 à 12&amp;nbsp;&amp;times;&amp;nbsp;12.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Appuie sur &lt;b&gt;OK&lt;/b&gt; pour revenir au menu. Les réglages durent jusqu&apos;à la fermeture de Numerola.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>&lt;p&gt;The boxes on the left set the biggest numbers for each kind of card. On the right you can choose special practice: adding the same number, the same number plus 1, or one chosen number, and a chosen multiplier, divisor or subtractor.&lt;/p&gt;&lt;p&gt;Press &lt;b&gt;OK&lt;/b&gt; when you are done. If a number is too big or too small, Numerola tells you which one, so you can fix it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les cases de gauche donnent les plus grands nombres pour chaque type de carte. À droite, tu peux choisir un entraînement spécial : ajouter le même nombre, le même nombre plus 1 ou un nombre choisi, et un multiplicateur, un diviseur ou un nombre à enlever choisi.&lt;/p&gt;&lt;p&gt;Appuie sur &lt;b&gt;OK&lt;/b&gt; quand tu as fini. Si un nombre est trop grand ou trop petit, Numerola te dit lequel pour que tu puisses le corriger.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run Test&lt;/b&gt; &amp;ndash; choose a test file, type your name, and answer every card. A test can have a time limit.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Run Continuous&lt;/b&gt; &amp;ndash; runs a test over and over until you press STOP.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Create Test&lt;/b&gt; &amp;ndash; a teacher makes a new test.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Student Results&lt;/b&gt; &amp;ndash; shows a student&apos;s saved results and average.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Multiplication Practice&lt;/b&gt; &amp;ndash; goes through one times table until you press Stop.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Exit&lt;/b&gt; &amp;ndash; back to the main menu.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Faire un test&lt;/b&gt; &amp;ndash; choisis un fichier de test, écris ton nom et réponds à chaque carte. Un test peut avoir une limite de temps.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Test en boucle&lt;/b&gt; &amp;ndash; recommence un test encore et encore jusqu&apos;à ce que tu appuies sur STOP.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Créer un test&lt;/b&gt; &amp;ndash; un enseignant prépare un nouveau test.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Résultats&lt;/b&gt; &amp;ndash; montre les résultats enregistrés d&apos;un élève et sa moyenne.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tables de multiplication&lt;/b&gt; &amp;ndash; parcourt une table de multiplication jusqu&apos;à ce que tu appuies sur Stop.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Retour&lt;/b&gt; &amp;ndash; revient au menu.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Making a test</source>
        <translation>Créer un test</translation>
    </message>
    <message>
        <source>&lt;p&gt;First click the kind of test: addition, subtraction, multiplication or division. Then type the two numbers of a problem and click &lt;b&gt;Add to list&lt;/b&gt;. When all the problems are in the list, click &lt;b&gt;Save test&lt;/b&gt; and give the test a name. &lt;b&gt;Clear list&lt;/b&gt; starts again; &lt;b&gt;OK&lt;/b&gt; and &lt;b&gt;Cancel&lt;/b&gt; go back to the testing menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Clique d&apos;abord sur le type de test : addition, soustraction, multiplication ou division. Puis écris les deux nombres d&apos;un calcul et clique sur &lt;b&gt;Ajouter&lt;/b&gt;. Quand tous les calculs sont dans la liste, clique sur &lt;b&gt;Enregistrer&lt;/b&gt; et donne un nom au test. &lt;b&gt;Vider la liste&lt;/b&gt; recommence ; &lt;b&gt;OK&lt;/b&gt; et &lt;b&gt;Annuler&lt;/b&gt; reviennent au menu des tests.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Résultats du test</translation>
    </message>
    <message>
        <source>&lt;p&gt;After a test you see how many problems were right and wrong, and your score. A score above 89 percent puts you on the &lt;b&gt;Honor Roll&lt;/b&gt;!&lt;/p&gt;&lt;p&gt;&lt;b&gt;Print&lt;/b&gt; prints this window with the result written under it: the test, the date, the score, the time taken and each missed problem with the answer given. With no printer, it offers to save the page as a PDF file. &lt;b&gt;Clear Honor Roll&lt;/b&gt; empties the honor roll. &lt;b&gt;Continue&lt;/b&gt; saves the result; tick &lt;b&gt;Redo incorrect problems&lt;/b&gt; first to try the missed problems again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Après un test, tu vois combien de calculs étaient justes et faux, et ton score. Avec plus de 89 pour cent, tu entres au &lt;b&gt;tableau d&apos;honneur&lt;/b&gt; !&lt;/p&gt;&lt;p&gt;&lt;b&gt;Imprimer&lt;/b&gt; imprime cette fenêtre avec le résultat écrit dessous : le test, la date, le score, le temps mis et chaque calcul raté avec la réponse donnée. Sans imprimante, Numerola propose d&apos;enregistrer la page en PDF. &lt;b&gt;Vider le tableau&lt;/b&gt; vide le tableau d&apos;honneur. &lt;b&gt;Continuer&lt;/b&gt; enregistre le résultat ; coche d&apos;abord &lt;b&gt;Refaire les calculs ratés&lt;/b&gt; pour réessayer les calculs ratés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Student results</source>
        <translation>Résultats d&apos;un élève</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose a student&apos;s results file (the student&apos;s name with .RLT) to see every test they have taken, with the date and the score, and their average. &lt;b&gt;Clear list&lt;/b&gt; deletes that student&apos;s results; &lt;b&gt;Continue&lt;/b&gt; goes back.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Choisis le fichier de résultats d&apos;un élève (son nom avec .RLT) pour voir chaque test passé, avec la date et le score, et sa moyenne. &lt;b&gt;Vider la liste&lt;/b&gt; efface les résultats de cet élève ; &lt;b&gt;Continuer&lt;/b&gt; revient en arrière.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Multiplication table</source>
        <translation>Table de multiplication</translation>
    </message>
    <message>
        <source>&lt;p&gt;The table shows every product from 1&amp;nbsp;&amp;times;&amp;nbsp;1 to 12&amp;nbsp;&amp;times;&amp;nbsp;12: find one number along the top, the other down the side, and the answer where they meet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La table montre tous les produits de 1&amp;nbsp;&amp;times;&amp;nbsp;1 à 12&amp;nbsp;&amp;times;&amp;nbsp;12 : cherche un nombre en haut, l&apos;autre sur le côté, et le résultat est là où ils se croisent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Modify Sounds</source>
        <translation>Changer les sons</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each kind of sound (for a wrong answer, a right answer, a question, a message and a congratulation) has its own list. Click a category to see its sounds. To add one, click an empty slot and then &lt;b&gt;Add Sound&lt;/b&gt;; &lt;b&gt;Remove Sound&lt;/b&gt; empties a slot and &lt;b&gt;Test Sound&lt;/b&gt; plays it. &lt;b&gt;OK&lt;/b&gt; and &lt;b&gt;Cancel&lt;/b&gt; go back to the preferences.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Chaque type de son (pour une mauvaise réponse, une bonne réponse, une question, un message et un bravo) a sa propre liste. Clique sur un type pour voir ses sons. Pour en ajouter un, clique sur une place vide puis sur &lt;b&gt;Ajouter&lt;/b&gt; ; &lt;b&gt;Enlever&lt;/b&gt; vide une place et &lt;b&gt;Écouter&lt;/b&gt; la joue. &lt;b&gt;OK&lt;/b&gt; et &lt;b&gt;Annuler&lt;/b&gt; reviennent aux réglages.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Default Sounds</source>
        <translation>Sons par défaut</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a kind of sound to hear which file it uses when random sounds are off, and to choose another. &lt;b&gt;Exit&lt;/b&gt; goes back to the preferences.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Clique sur un type de son pour entendre quel fichier il utilise quand les sons au hasard sont éteints, et pour en choisir un autre. &lt;b&gt;Retour&lt;/b&gt; revient aux réglages.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Where Numerola keeps its files</source>
        <translation>Où Numerola range ses fichiers</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numerola keeps everything in the folder it was started in: the sound lists (the six SND files), the honor roll HROLL.DAT, the tests you make, and each student&apos;s results file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Numerola range tout dans le dossier où il a été lancé : les listes de sons (les six fichiers SND), le tableau d&apos;honneur HROLL.DAT, les tests que tu crées et le fichier de résultats de chaque élève.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Practise my facts</source>
        <translation>Réviser mes calculs</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Practise my facts&lt;/b&gt; in the practice menu helps you learn your facts by heart, a few at a time. Type your name (the same name you use for tests), choose what to practise and how far the facts go, &lt;b&gt;to 10&lt;/b&gt; or &lt;b&gt;to 12&lt;/b&gt;, and click &lt;b&gt;Start&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Type each answer and press &lt;b&gt;Enter&lt;/b&gt;. A fact you know by heart is right and quick. When an answer is wrong or slow, the card shows the right answer, and the fact comes back two cards later. A session lasts about 5 minutes or 40 cards. You can stop at any time with &lt;b&gt;Return to Main Menu&lt;/b&gt; or the Esc key: every answer is kept.&lt;/p&gt;&lt;p&gt;The first time you practise something, Numerola asks each fact once to find out what you know already, so you do not start with facts you know.&lt;/p&gt;&lt;p&gt;For grown-ups: a fact counts as known by heart (fluent) when two of its last three answers were right within 3 seconds plus the child&apos;s own typing time, the last one right. Facts due for review (1, 3, 7 and 21 days after that, sooner for a fact that was slow or forgotten before) come first; at most four new facts come in a session, in a helpful order, each among known ones. Every answer goes into the student&apos;s answer log, NAME.LOG, with the pass &lt;i&gt;practice&lt;/i&gt; (or &lt;i&gt;placement&lt;/i&gt; for the first session&apos;s questions).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Réviser mes calculs&lt;/b&gt;, dans le menu d&apos;entraînement, t&apos;aide à apprendre tes calculs par cœur, quelques-uns à la fois. Écris ton prénom (le même que pour les tests), choisis ce que tu veux réviser et jusqu&apos;où, &lt;b&gt;jusqu&apos;à 10&lt;/b&gt; ou &lt;b&gt;jusqu&apos;à 12&lt;/b&gt;, et clique sur &lt;b&gt;Commencer&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Écris chaque réponse et appuie sur &lt;b&gt;Entrée&lt;/b&gt;. Un calcul que tu sais par cœur est juste et rapide. Quand une réponse est fausse ou lente, la carte montre la bonne réponse, et le calcul revient deux cartes plus tard. Une séance dure environ 5 minutes ou 40 cartes. Tu peux t&apos;arrêter à tout moment avec &lt;b&gt;Retour au menu&lt;/b&gt; ou la touche Échap : chaque réponse est gardée.&lt;/p&gt;&lt;p&gt;La première fois que tu révises quelque chose, Numerola pose chaque calcul une fois pour voir ce que tu sais déjà, pour ne pas commencer par des calculs que tu connais.&lt;/p&gt;&lt;p&gt;Pour les adultes : un calcul est acquis (su par cœur) quand deux de ses trois dernières réponses étaient justes en moins de 3 secondes plus le temps de frappe de l&apos;enfant, la dernière étant juste. Les calculs à revoir (1, 3, 7 et 21 jours après, plus tôt pour un calcul qui a été lent ou déjà oublié) passent en premier ; une séance apporte au plus quatre nouveaux calculs, dans un ordre qui aide, chacun parmi des calculs connus. Chaque réponse va dans le journal des réponses de l&apos;élève, NOM.LOG, avec le passage &lt;i&gt;practice&lt;/i&gt; (ou &lt;i&gt;placement&lt;/i&gt; pour les questions de la première séance).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>After practising your facts</source>
        <translation>Après la révision</translation>
    </message>
    <message>
        <source>&lt;p&gt;At the end of a session you see how many cards you answered and how many were right, how many facts you learned by heart today, how many of all the facts you know by heart, and on how many days in a row you have practised. &lt;b&gt;Main Menu&lt;/b&gt; goes back.&lt;/p&gt;</source>
        <translation>&lt;p&gt;À la fin d&apos;une séance, tu vois combien de cartes tu as répondues et combien étaient justes, combien de calculs tu as appris par cœur aujourd&apos;hui, combien de tous les calculs tu sais par cœur, et combien de jours de suite tu t&apos;es entraîné. &lt;b&gt;Menu&lt;/b&gt; te ramène en arrière.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Your certificate</source>
        <translation>Ton diplôme</translation>
    </message>
    <message>
        <source>&lt;p&gt;When you know every fact by heart, you earn a certificate with your name and the date. &lt;b&gt;Print&lt;/b&gt; prints it, and &lt;b&gt;Save as PDF&lt;/b&gt; saves it as a file to print later or send. &lt;b&gt;Close&lt;/b&gt; goes back.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Quand tu sais tous les calculs par cœur, tu gagnes un diplôme avec ton prénom et la date. &lt;b&gt;Imprimer&lt;/b&gt; l&apos;imprime, et &lt;b&gt;Enregistrer en PDF&lt;/b&gt; le garde dans un fichier à imprimer plus tard ou à envoyer. &lt;b&gt;Fermer&lt;/b&gt; te ramène en arrière.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Progress&lt;/b&gt; in the student results window shows how that student is doing over the &lt;b&gt;Period&lt;/b&gt; chosen at the top: this week, this month, this school term (the last 12 weeks), this year, all, or between two dates.&lt;/p&gt;&lt;p&gt;The summary gives the tests of the period, each kind of problem&apos;s average and trend, the facts fluent out of all, and the facts to practise, those needing it most first. A trend is &lt;i&gt;up&lt;/i&gt; or &lt;i&gt;down&lt;/i&gt; only when the straight line fitted through the period&apos;s tests of that kind rises or falls by 10 points or more from the first test to the last; otherwise it is &lt;i&gt;flat&lt;/i&gt;, and with fewer than 3 tests there is none.&lt;/p&gt;&lt;p&gt;The chart shows the score of each test, one line for each kind of problem, with the honor roll&apos;s line at 90 percent; point at a test to see its date, name and score. The grid shows each fact in the colour of its state: grey not yet seen, orange (!) needs practice, yellow (?) learning, light blue (&amp;#x2713;) fluent, dark blue (&amp;#x2605;) kept. A fact is fluent when it was right within the child&apos;s fluency time in two of its last three tries; kept when it was fluent again a week later. Each square shows the percent right of the last 5 tries; point at it to see its state, its right answers and its median time. Subtraction is laid out by the number taken away and the difference, division by the divisor and the quotient, like the times table. Facts beyond the grid are listed under it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Print&lt;/b&gt; and &lt;b&gt;Save as PDF&lt;/b&gt; make the report chosen beside them: the &lt;i&gt;page for parents&lt;/i&gt; (the headline, the chart and up to five facts with how to practise them at home) or the &lt;i&gt;teacher&apos;s report&lt;/i&gt; (the same, each grid on a page, then the tests). &lt;b&gt;Export CSV&lt;/b&gt; writes the period&apos;s answers and its tests as two files. &lt;b&gt;Make a test of these facts&lt;/b&gt; writes a test file of up to 20 facts to practise of the grid shown.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Class Progress&lt;/b&gt; in the testing menu lists every student of this folder over a period: tests, last test, averages and trends in the grid&apos;s colours, facts fluent and the last practice, with the class&apos;s weakest facts above. Click a column&apos;s header to sort by it, or sort by need (the lowest average first); open a student&apos;s progress from a row.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Progrès&lt;/b&gt;, dans la fenêtre des résultats, montre où en est l&apos;élève pendant la &lt;b&gt;période&lt;/b&gt; choisie en haut : cette semaine, ce mois-ci, ce trimestre (les 12 dernières semaines), cette année, tout, ou entre deux dates.&lt;/p&gt;&lt;p&gt;Le résumé donne les tests de la période, la moyenne et la tendance de chaque opération, les calculs acquis sur le total, et les calculs à revoir, les plus urgents d&apos;abord. Une tendance est &lt;i&gt;en hausse&lt;/i&gt; ou &lt;i&gt;en baisse&lt;/i&gt; seulement quand la droite tracée à travers les tests de cette opération monte ou descend de 10 points ou plus du premier test au dernier ; sinon elle est &lt;i&gt;stable&lt;/i&gt;, et avec moins de 3 tests il n&apos;y en a pas.&lt;/p&gt;&lt;p&gt;Le graphique montre le score de chaque test, une ligne par opération, avec la ligne du tableau d&apos;honneur à 90 pour cent ; pointe un test pour voir sa date, son nom et son score. La grille montre chaque calcul dans la couleur de son état : gris pas encore vu, orange (!) à revoir, jaune (?) en cours, bleu clair (&amp;#x2713;) acquis, bleu foncé (&amp;#x2605;) retenu. Un calcul est acquis quand il était juste dans le temps de l&apos;enfant pour deux de ses trois derniers essais ; retenu quand il était de nouveau acquis une semaine plus tard. Chaque case montre le pourcentage juste des 5 derniers essais ; pointe-la pour voir son état, ses bonnes réponses et son temps médian. La soustraction est rangée par nombre enlevé et résultat, la division par diviseur et quotient, comme la table de multiplication. Les calculs hors de la grille sont listés dessous.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Imprimer&lt;/b&gt; et &lt;b&gt;Enregistrer en PDF&lt;/b&gt; font le rapport choisi à côté : la &lt;i&gt;page pour les parents&lt;/i&gt; (l&apos;essentiel, le graphique et jusqu&apos;à cinq calculs avec une façon de les revoir à la maison) ou le &lt;i&gt;rapport pour l&apos;enseignant&lt;/i&gt; (la même chose, chaque grille sur une page, puis les tests). &lt;b&gt;Exporter en CSV&lt;/b&gt; écrit les réponses et les tests de la période dans deux fichiers. &lt;b&gt;Faire un test de ces calculs&lt;/b&gt; écrit un fichier de test avec jusqu&apos;à 20 calculs à revoir de la grille affichée.&lt;/p&gt;&lt;p&gt;&lt;b&gt;La classe&lt;/b&gt;, dans le menu des tests, montre tous les élèves de ce dossier pendant une période : tests, dernier test, moyennes et tendances dans les couleurs de la grille, calculs acquis et dernier entraînement, avec au-dessus les calculs les plus difficiles pour la classe. Clique sur l&apos;en-tête d&apos;une colonne pour trier, ou trie par besoin (la moyenne la plus basse d&apos;abord) ; ouvre les progrès d&apos;un élève depuis une ligne.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Numerola Help</source>
        <translation>Aide de Numerola</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LIMITSFORM</name>
    <message>
        <source>You have entered an incorrect value for Addition(Highest Total).</source>
        <translation>Ce nombre ne va pas : Addition (Total maximum).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Multiplication(Highest Total).</source>
        <translation>Ce nombre ne va pas : Multiplication (Total maximum).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Multiplication(Highest Multiplier)</source>
        <translation>Ce nombre ne va pas : Multiplication (Multiplicateur maximum).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Multiplication(Specific Multiplier)</source>
        <translation>Ce nombre ne va pas : Multiplication (Multiplicateur choisi).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Division(Highest Divisor)</source>
        <translation>Ce nombre ne va pas : Division (Diviseur maximum).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Division(Specific Divisor)</source>
        <translation>Ce nombre ne va pas : Division (Diviseur choisi).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Subtraction(Highest Subtractor)</source>
        <translation>Ce nombre ne va pas : Soustraction (Nombre à enlever maximum).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Subtraction(Specific Subtractor)</source>
        <translation>Ce nombre ne va pas : Soustraction (Nombre à enlever choisi).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Addition(Specific Number)</source>
        <translation>Ce nombre ne va pas : Addition (Nombre choisi).</translation>
    </message>
    <message>
        <source>Add same number plus 1</source>
        <translation>Même nombre plus 1</translation>
    </message>
    <message>
        <source>Add same number</source>
        <translation>Même nombre</translation>
    </message>
    <message>
        <source>Add specific number</source>
        <translation>Nombre choisi</translation>
    </message>
    <message>
        <source>Specific multiplier</source>
        <translation>Multiplicateur choisi</translation>
    </message>
    <message>
        <source>Limits Entry</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Total maximum</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Highest multiiplier</source>
        <translation>Multiplicateur max.</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Highest divsor</source>
        <translation>Diviseur maximum</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Highest subtractor</source>
        <translation>Soustraire au plus</translation>
    </message>
    <message>
        <source>Specific divisor</source>
        <translation>Diviseur choisi</translation>
    </message>
    <message>
        <source>Specific subtractor</source>
        <translation>Nombre à enlever</translation>
    </message>
    <message>
        <source>No addition card fits these limits: with %5 and %6 on, the smallest card would be %1 + %2 = %3, more than the highest total %4.

Raise the highest total for addition to at least %3, or select %6 and enter a smaller number.</source>
        <translation>Aucune carte d&apos;addition ne respecte ces limites : avec %5 et %6, la plus petite carte serait %1 + %2 = %3, plus que le total maximum %4.

Mets le total maximum de l&apos;addition à %3 au moins, ou choisis %6 et écris un nombre plus petit.</translation>
    </message>
    <message>
        <source>No addition card fits these limits: with %5 on, the smallest card would be %1 + %2 = %3, more than the highest total %4.

Raise the highest total for addition to at least %3.</source>
        <translation>Aucune carte d&apos;addition ne respecte ces limites : avec %5, la plus petite carte serait %1 + %2 = %3, plus que le total maximum %4.

Mets le total maximum de l&apos;addition à %3 au moins.</translation>
    </message>
    <message>
        <source>No addition card fits these limits: with %5 on, the smallest card would be %1 + %2 = %3, more than the highest total %4.

Raise the highest total for addition to at least %3, or select %5 and enter a smaller number.</source>
        <translation>Aucune carte d&apos;addition ne respecte ces limites : avec %5, la plus petite carte serait %1 + %2 = %3, plus que le total maximum %4.

Mets le total maximum de l&apos;addition à %3 au moins, ou choisis %5 et écris un nombre plus petit.</translation>
    </message>
    <message>
        <source>No addition card fits these limits: the smallest card would be %1 + %2 = %3, more than the highest total %4.

Raise the highest total for addition to at least %3.</source>
        <translation>Aucune carte d&apos;addition ne respecte ces limites : la plus petite carte serait %1 + %2 = %3, plus que le total maximum %4.

Mets le total maximum de l&apos;addition à %3 au moins.</translation>
    </message>
    <message>
        <source>No multiplication card fits these limits: with %4 on, the smallest card would be 1 x %1 = %2, more than the highest total %3.

Raise the highest total for multiplication to at least %2, or check %4 and enter a smaller multiplier.</source>
        <translation>Aucune carte de multiplication ne respecte ces limites : avec %4, la plus petite carte serait 1 × %1 = %2, plus que le total maximum %3.

Mets le total maximum de la multiplication à %2 au moins, ou coche %4 et écris un multiplicateur plus petit.</translation>
    </message>
    <message>
        <source>No multiplication card fits these limits: the smallest card would be 1 x %1 = %2, more than the highest total %3.

Raise the highest total for multiplication to at least %2.</source>
        <translation>Aucune carte de multiplication ne respecte ces limites : la plus petite carte serait 1 × %1 = %2, plus que le total maximum %3.

Mets le total maximum de la multiplication à %2 au moins.</translation>
    </message>
</context>
<context>
    <name>MENUFORM</name>
    <message>
        <source>Numerola Main Menu</source>
        <translation>Menu de Numerola</translation>
    </message>
    <message>
        <source>Practice Flash Cards</source>
        <translation>S&apos;entraîner</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit Numerola</source>
        <translation>Quitter Numerola</translation>
    </message>
</context>
<context>
    <name>MENURUN</name>
    <message>
        <source>Practice Flash Cards Menu</source>
        <translation>S&apos;entraîner avec les cartes</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Practise my facts</source>
        <translation>Réviser mes calculs</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Oops!</source>
        <translation>Oups !</translation>
    </message>
    <message>
        <source>No addition card fits the number limits. With &quot;Add same number plus 1&quot; the smallest sum, %1 + %2, is more than the highest total, %3.

Please choose Limits on the main menu and change them.</source>
        <translation>Aucune carte d&apos;addition ne respecte les limites. Avec « Même nombre plus 1 », la plus petite somme, %1 + %2, dépasse le total maximum, %3.

Choisis Limites dans le menu et change-les.</translation>
    </message>
    <message>
        <source>No addition card fits the number limits. With &quot;Add same number&quot; the smallest sum, %1 + %1, is more than the highest total, %2.

Please choose Limits on the main menu and change them.</source>
        <translation>Aucune carte d&apos;addition ne respecte les limites. Avec « Même nombre », la plus petite somme, %1 + %1, dépasse le total maximum, %2.

Choisis Limites dans le menu et change-les.</translation>
    </message>
    <message>
        <source>No addition card fits the number limits. The smallest sum, %1 + %2, is more than the highest total, %3.

Please choose Limits on the main menu and change them.</source>
        <translation>Aucune carte d&apos;addition ne respecte les limites. La plus petite somme, %1 + %2, dépasse le total maximum, %3.

Choisis Limites dans le menu et change-les.</translation>
    </message>
    <message>
        <source>No multiplication card fits the number limits. The smallest product, %1 x %2, is more than the highest total, %3.

Please choose Limits on the main menu and change them.</source>
        <translation>Aucune carte de multiplication ne respecte les limites. Le plus petit produit, %1 × %2, dépasse le total maximum, %3.

Choisis Limites dans le menu et change-les.</translation>
    </message>
    <message>
        <source>The answer could not be kept in the answer log %1: %2</source>
        <translation>La réponse n&apos;a pas pu être gardée dans le journal des réponses %1 : %2</translation>
    </message>
    <message>
        <source>The honor roll %1, so it is not shown and is left as it is; no names can be added to it until that is put right.</source>
        <translation>Le tableau d&apos;honneur %1 : il n&apos;est donc pas affiché et reste tel quel ; aucun nom ne peut y être ajouté tant que ce n&apos;est pas réparé.</translation>
    </message>
    <message>
        <source>The honor roll %1 holds lines longer than %2 characters; they are shown cut short and will be saved that way.</source>
        <translation>Le tableau d&apos;honneur %1 contient des lignes de plus de %2 caractères ; elles sont affichées coupées et seront enregistrées ainsi.</translation>
    </message>
    <message>
        <source>The honor roll could not be saved: %1 %2, so it is left as it is.</source>
        <translation>Le tableau d&apos;honneur n&apos;a pas pu être enregistré : %1 %2, il reste donc tel quel.</translation>
    </message>
    <message>
        <source>The honor roll could not be saved in the file %1: %2</source>
        <translation>Le tableau d&apos;honneur n&apos;a pas pu être enregistré dans le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The result could not be stored in the file %1: %2</source>
        <translation>Le résultat n&apos;a pas pu être enregistré dans le fichier %1 : %2</translation>
    </message>
    <message>
        <source>You do not have enough memory to load this sound. Shut off other applications and try again.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour ce son. Ferme d&apos;autres programmes et réessaie.</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 wasn&apos;t found. It will be created when you exit.</source>
        <translation>%1 est introuvable. Il sera créé quand tu quitteras.</translation>
    </message>
    <message>
        <source>%1, so its default sounds are used. It is left as it is.</source>
        <comment>%1: the sound list and what is wrong with it</comment>
        <translation>%1 : les sons par défaut sont donc utilisés. Le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The sound list %1 %2, so it is not replaced and changes to it are lost.</source>
        <comment>%1: the file&apos;s name; %2: what is wrong with it</comment>
        <translation>La liste de sons %1 %2 : elle n&apos;est donc pas remplacée et ses changements sont perdus.</translation>
    </message>
    <message>
        <source>The sound list %1 could not be saved, so changes to it are lost. Check that the folder can be written to.</source>
        <translation>La liste de sons %1 n&apos;a pas pu être enregistrée : ses changements sont perdus. Vérifie qu&apos;on peut écrire dans le dossier.</translation>
    </message>
    <message>
        <source>Open test file</source>
        <translation>Ouvrir un test</translation>
    </message>
    <message>
        <source>Test|*.TST|Error|*.ERR</source>
        <comment>the file dialog&apos;s filters: a name, |, its pattern (keep the patterns)</comment>
        <translation>Test|*.TST|Erreurs|*.ERR</translation>
    </message>
    <message>
        <source>The test file %1 holds more problems than a test can have.</source>
        <translation>Le fichier de test %1 contient plus de calculs qu&apos;un test ne peut en avoir.</translation>
    </message>
    <message>
        <source>The test file %1, so it cannot be run.</source>
        <comment>%1: the file and what is wrong with it</comment>
        <translation>Le fichier de test %1 : le test ne peut donc pas commencer.</translation>
    </message>
    <message>
        <source>The test file %1 holds no problems.</source>
        <translation>Le fichier de test %1 ne contient aucun calcul.</translation>
    </message>
    <message>
        <source>The test file %1 is not a test: its first record names no kind of problem.</source>
        <translation>Le fichier %1 n&apos;est pas un test : son premier enregistrement ne donne aucun type de calcul.</translation>
    </message>
    <message>
        <source>The test file %1 divides by 0 in problem %2, so it cannot be run.</source>
        <translation>Le fichier de test %1 divise par 0 au calcul %2 : le test ne peut donc pas commencer.</translation>
    </message>
    <message>
        <source>The test file %1 cannot be run: the answer to problem %2 (%3 %4 %5) cannot be typed in the answer box.</source>
        <translation>Le test %1 ne peut pas commencer : la réponse au calcul %2 (%3 %4 %5) ne tient pas dans la case de réponse.</translation>
    </message>
    <message>
        <source>The test could not be saved in the file %1: %2</source>
        <translation>Le test n&apos;a pas pu être enregistré dans le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The name of the sound file %1 has a line break in it, which a sound list cannot keep. Rename the file and choose it again.</source>
        <translation>Le nom du fichier son %1 contient un saut de ligne, qu&apos;une liste de sons ne peut pas garder. Renomme le fichier et choisis-le à nouveau.</translation>
    </message>
    <message>
        <source>The test could not be saved: %1 %2, so it is left as it is.</source>
        <comment>%1: the file&apos;s name; %2: what is wrong with it</comment>
        <translation>Le test n&apos;a pas pu être enregistré : %1 %2, on n&apos;y touche donc pas.</translation>
    </message>
</context>
<context>
    <name>NUMREG7</name>
    <message>
        <source>%1% CORRECT</source>
        <translation>%1 % JUSTE</translation>
    </message>
    <message>
        <source>%1% INCORRECT</source>
        <translation>%1 % FAUX</translation>
    </message>
    <message>
        <source>Test results and honor roll</source>
        <translation>Résultat du test et tableau d&apos;honneur</translation>
    </message>
    <message>
        <source>% Correct</source>
        <translation>% juste</translation>
    </message>
    <message>
        <source>% Incorrect</source>
        <translation>% faux</translation>
    </message>
    <message>
        <source>Test time</source>
        <translation>Temps du test</translation>
    </message>
    <message>
        <source>Finish time</source>
        <translation>Temps mis</translation>
    </message>
    <message>
        <source>CONGRATULATIONS</source>
        <translation>BRAVO</translation>
    </message>
    <message>
        <source>Honor Roll</source>
        <translation>Tableau d&apos;honneur</translation>
    </message>
    <message>
        <source>Clear Honor Roll</source>
        <translation>Vider le tableau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Redo incorrect problems</source>
        <translation>Refaire les erreurs</translation>
    </message>
    <message>
        <source>The honor roll file wasn&apos;t found.  A new one will be created.</source>
        <translation>Le tableau d&apos;honneur est introuvable. Un nouveau sera créé.</translation>
    </message>
    <message>
        <source>The results could not be printed.</source>
        <translation>Le résultat n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Save the results as PDF</source>
        <translation>Enregistrer le résultat en PDF</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.  Save the page as a PDF file instead?</source>
        <translation>Aucune imprimante n&apos;est installée sur cet ordinateur. Enregistrer la page en PDF à la place ?</translation>
    </message>
    <message>
        <source>results.pdf</source>
        <translation>résultat.pdf</translation>
    </message>
    <message>
        <source>Click the OK button to erase all names from the Honor Roll.</source>
        <translation>Clique sur OK pour effacer tous les noms du tableau d&apos;honneur.</translation>
    </message>
    <message>
        <source>New Honor Roll</source>
        <translation>Nouveau tableau d&apos;honneur</translation>
    </message>
</context>
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
</context>
<context>
    <name>PREFMENU</name>
    <message>
        <source>The pause must be from .001 to 65.535 seconds. The pause has not been changed.</source>
        <translation>La pause doit durer de 0,001 à 65,535 secondes. La pause n&apos;a pas été changée.</translation>
    </message>
    <message>
        <source>The file %1.</source>
        <comment>&quot;The file is a link.&quot;</comment>
        <translation>Le fichier %1.</translation>
    </message>
    <message>
        <source>The file could not be found or opened.</source>
        <translation>Le fichier est introuvable ou ne s&apos;ouvre pas.</translation>
    </message>
    <message>
        <source>The file is not a picture this program can read.</source>
        <translation>Le fichier n&apos;est pas une image que ce programme sait lire.</translation>
    </message>
    <message>
        <source>The file is damaged, or the picture is too large for the memory available.</source>
        <translation>Le fichier est abîmé, ou l&apos;image est trop grande pour la mémoire libre.</translation>
    </message>
    <message>
        <source>The picture %1 could not be loaded. %2 The picture shown before has been kept.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être chargée. %2 L&apos;image d&apos;avant est gardée.</translation>
    </message>
    <message>
        <source>Preferences Entry</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Enter key on</source>
        <translation>Touche Entrée</translation>
    </message>
    <message>
        <source>Set pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Answer on</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Move flashcard</source>
        <translation>Déplacer la carte</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Modify list</source>
        <translation>Changer la liste</translation>
    </message>
    <message>
        <source>Random on</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Default sounds</source>
        <translation>Sons par défaut</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Pas d&apos;image</translation>
    </message>
    <message>
        <source>Load new picture</source>
        <translation>Nouvelle image</translation>
    </message>
    <message>
        <source>Multiplication table</source>
        <translation>Table de Pythagore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter the number of seconds you wish to pause after the answer is entered.  Use decimal numbers to pause less than 1 second. Example - .1 .</source>
        <translation>Combien de secondes de pause après la réponse ? Pour moins d&apos;une seconde, écris par exemple .1</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Oups !</translation>
    </message>
    <message>
        <source>Click anywhere on the screen to move the card.</source>
        <translation>Clique n&apos;importe où sur l&apos;écran pour déplacer la carte.</translation>
    </message>
    <message>
        <source>Click on the OK button when you are done.</source>
        <translation>Clique sur OK quand tu as fini.</translation>
    </message>
    <message>
        <source>New Picture</source>
        <translation>Nouvelle image</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>PeriodChooser</name>
    <message>
        <source>P&amp;eriod:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Premier jour</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Dernier jour</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Le fichier PDF %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so nothing was printed.</source>
        <translation>Aucune imprimante n&apos;est installée sur cet ordinateur : rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimer %1</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written: %2</source>
        <translation>Le fichier PDF %1 n’a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Week of %1: 1 test, %2%</source>
        <translation>Semaine du %1 : 1 test, %2 %</translation>
    </message>
    <message>
        <source>Week of %1: %2 tests, average %3%</source>
        <translation>Semaine du %1 : %2 tests, moyenne %3 %</translation>
    </message>
    <message>
        <source>No fact needs practice in this period.</source>
        <translation>Aucun calcul n&apos;est à revoir pour cette période.</translation>
    </message>
    <message>
        <source>%1 student</source>
        <translation>%1 élève</translation>
    </message>
    <message>
        <source>%1 students</source>
        <translation>%1 élèves</translation>
    </message>
    <message>
        <source>The class&apos;s weakest facts: %1.</source>
        <translation>Les calculs les plus difficiles pour la classe : %1.</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation>Calculs : %1</translation>
    </message>
    <message>
        <source>Rows: the %1; columns: the %2.</source>
        <translation>Lignes : %1 ; colonnes : %2.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This school term</source>
        <translation>Ce trimestre</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Between two dates</source>
        <translation>Entre deux dates</translation>
    </message>
    <message>
        <source>every test and answer kept</source>
        <translation>tous les tests et réponses gardés</translation>
    </message>
    <message>
        <source>up to %1</source>
        <translation>jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>from %1 on</source>
        <translation>à partir du %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>this week (%1)</source>
        <translation>cette semaine (%1)</translation>
    </message>
    <message>
        <source>this month (%1)</source>
        <translation>ce mois-ci (%1)</translation>
    </message>
    <message>
        <source>this school term, the last %1 weeks (%2)</source>
        <translation>ce trimestre, les %1 dernières semaines (%2)</translation>
    </message>
    <message>
        <source>this year (%1)</source>
        <translation>cette année (%1)</translation>
    </message>
    <message>
        <source>up</source>
        <translation>en hausse</translation>
    </message>
    <message>
        <source>down</source>
        <translation>en baisse</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>too few tests</source>
        <translation>trop peu de tests</translation>
    </message>
    <message>
        <source>%1 line of %2 could not be read and was left out.</source>
        <translation>%1 ligne de %2 n&apos;a pas pu être lue et a été laissée de côté.</translation>
    </message>
    <message>
        <source>%1 lines of %2 could not be read and were left out.</source>
        <translation>%1 lignes de %2 n&apos;ont pas pu être lues et ont été laissées de côté.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>%1 answer</source>
        <translation>%1 réponse</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 réponses</translation>
    </message>
    <message>
        <source>%1 problem (%2) lies outside the grid and is not drawn: %3.</source>
        <translation>%1 calcul (%2) est hors de la grille et n&apos;est pas dessiné : %3.</translation>
    </message>
    <message>
        <source>%1 problems (%2) lie outside the grid and are not drawn: %3.</source>
        <translation>%1 calculs (%2) sont hors de la grille et ne sont pas dessinés : %3.</translation>
    </message>
    <message>
        <source>right %1 of 1 try</source>
        <translation>juste %1 sur 1 essai</translation>
    </message>
    <message>
        <source>right %1 of the last %2 tries</source>
        <translation>juste %1 sur les %2 derniers essais</translation>
    </message>
    <message>
        <source>%1: %2, %3, median %4 s</source>
        <translation>%1 : %2, %3, médiane %4 s</translation>
    </message>
    <message>
        <source>%1: %2% right of 1 try.</source>
        <translation>%1 : %2 % juste sur 1 essai.</translation>
    </message>
    <message>
        <source>%1: %2% right of the last %3 tries.</source>
        <translation>%1 : %2 % juste sur les %3 derniers essais.</translation>
    </message>
    <message>
        <source>Adding 0 leaves the number as it is.</source>
        <translation>Ajouter 0 ne change pas le nombre.</translation>
    </message>
    <message>
        <source>Count on from the larger number: %1, then %2 more.</source>
        <translation>Compter à partir du plus grand nombre : %1, puis encore %2.</translation>
    </message>
    <message>
        <source>A double: say it together with %1 + %1 and %2 + %2.</source>
        <translation>Un double : le dire avec %1 + %1 et %2 + %2.</translation>
    </message>
    <message>
        <source>Adding 10 to %1 makes %2: one ten more.</source>
        <translation>%1 plus 10 fait %2 : une dizaine de plus.</translation>
    </message>
    <message>
        <source>A near double: one more than %1 + %1 = %2.</source>
        <translation>Presque un double : un de plus que %1 + %1 = %2.</translation>
    </message>
    <message>
        <source>%1 and %2 make ten.</source>
        <translation>%1 et %2 font dix.</translation>
    </message>
    <message>
        <source>Make ten: %1 + %2 is 10 + %3.</source>
        <translation>Passer par dix : %1 + %2, c&apos;est 10 + %3.</translation>
    </message>
    <message>
        <source>Add the tens, then the ones, then put them together.</source>
        <translation>Ajouter les dizaines, puis les unités, puis tout réunir.</translation>
    </message>
    <message>
        <source>A square: picture %1 rows of %1, which make %2.</source>
        <translation>Un carré : imaginer %1 rangées de %1, cela fait %2.</translation>
    </message>
    <message>
        <source>Anything times 0 is 0.</source>
        <translation>Tout nombre fois 0 fait 0.</translation>
    </message>
    <message>
        <source>Anything times 1 is itself.</source>
        <translation>Tout nombre fois 1 reste le même.</translation>
    </message>
    <message>
        <source>Times 2 is a double: %1 + %1.</source>
        <translation>Fois 2, c&apos;est le double : %1 + %1.</translation>
    </message>
    <message>
        <source>Times 10 puts a 0 after the number: %1.</source>
        <translation>Fois 10 ajoute un 0 au nombre : %1.</translation>
    </message>
    <message>
        <source>Times 5 is half of times 10: half of %1.</source>
        <translation>Fois 5, c&apos;est la moitié de fois 10 : la moitié de %1.</translation>
    </message>
    <message>
        <source>Times 9 is times 10 less one %1: %2 - %1.</source>
        <translation>Fois 9, c&apos;est fois 10 moins une fois %1 : %2 - %1.</translation>
    </message>
    <message>
        <source>Times 11 is times 10 and one more %1: %2 + %1.</source>
        <translation>Fois 11, c&apos;est fois 10 plus une fois %1 : %2 + %1.</translation>
    </message>
    <message>
        <source>Times 4 is double the double: %1 doubled is %2, doubled again %3.</source>
        <translation>Fois 4, c&apos;est le double du double : le double de %1 est %2, et encore le double %3.</translation>
    </message>
    <message>
        <source>Times 3 is the double and one more %1: %2 + %1.</source>
        <translation>Fois 3, c&apos;est le double plus une fois %1 : %2 + %1.</translation>
    </message>
    <message>
        <source>Times 6 is times 5 and one more %1: %2 + %1.</source>
        <translation>Fois 6, c&apos;est fois 5 plus une fois %1 : %2 + %1.</translation>
    </message>
    <message>
        <source>Times 8 is times 4 doubled: %1 x 4 = %2, doubled is %3.</source>
        <translation>Fois 8, c&apos;est le double de fois 4 : %1 × 4 = %2, le double fait %3.</translation>
    </message>
    <message>
        <source>Times 7 is times 5 and times 2: %1 + %2.</source>
        <translation>Fois 7, c&apos;est fois 5 et fois 2 : %1 + %2.</translation>
    </message>
    <message>
        <source>Times 12 is times 10 and times 2: %1 + %2.</source>
        <translation>Fois 12, c&apos;est fois 10 et fois 2 : %1 + %2.</translation>
    </message>
    <message>
        <source>Split the larger number into tens and ones and multiply each.</source>
        <translation>Séparer le plus grand nombre en dizaines et unités et multiplier chacune.</translation>
    </message>
    <message>
        <source>Count on from the first number.</source>
        <translation>Compter à partir du premier nombre.</translation>
    </message>
    <message>
        <source>Taking away 0 leaves the number as it is.</source>
        <translation>Enlever 0 ne change pas le nombre.</translation>
    </message>
    <message>
        <source>Think of the addition: %1 + ? = %2.</source>
        <translation>Penser à l&apos;addition : %1 + ? = %2.</translation>
    </message>
    <message>
        <source>Dividing by 1 leaves the number as it is.</source>
        <translation>Diviser par 1 ne change pas le nombre.</translation>
    </message>
    <message>
        <source>Think of the multiplication: %1 x ? = %2.</source>
        <translation>Penser à la multiplication : %1 × ? = %2.</translation>
    </message>
    <message>
        <source>blank: %1</source>
        <translation>vide : %1</translation>
    </message>
    <message>
        <source>Each square shows the percent right of the fact&apos;s last %1 tries and a mark for its state: %2.</source>
        <translation>Chaque case montre le pourcentage juste des %1 derniers essais et un signe pour l&apos;état : %2.</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <translation>Calculs acquis</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Tous les tests</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progrès de %1</translation>
    </message>
    <message>
        <source>Period: %1. Printed on %2.</source>
        <translation>Période : %1. Imprimé le %2.</translation>
    </message>
    <message>
        <source>At a glance</source>
        <translation>En bref</translation>
    </message>
    <message>
        <source>No test was taken and no answer was given in this period.</source>
        <translation>Aucun test et aucune réponse pour cette période.</translation>
    </message>
    <message>
        <source>Facts to practise at home</source>
        <translation>Calculs à revoir à la maison</translation>
    </message>
    <message>
        <source>A few minutes on most days help more than a long time once a week: say each fact with its answer, then cover the answer and say it again.</source>
        <translation>Quelques minutes presque chaque jour aident plus qu&apos;un long moment une fois par semaine : dire chaque calcul avec son résultat, puis cacher le résultat et le redire.</translation>
    </message>
    <message>
        <source>Rows: the %1; columns: the %2. %3</source>
        <translation>Lignes : %1 ; colonnes : %2. %3</translation>
    </message>
    <message>
        <source>No test was taken in this period.</source>
        <translation>Aucun test pour cette période.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Class progress</source>
        <translation>Progrès de la classe</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Dernier test</translation>
    </message>
    <message>
        <source>Fluent %1</source>
        <translation>Acquis %1</translation>
    </message>
    <message>
        <source>Last practice</source>
        <translation>Dernier entraînement</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Legend of the grid&apos;s colours</source>
        <translation>Légende des couleurs de la grille</translation>
    </message>
    <message>
        <source>&amp;Report:</source>
        <translation>&amp;Rapport :</translation>
    </message>
    <message>
        <source>Page for parents</source>
        <translation>Page pour les parents</translation>
    </message>
    <message>
        <source>Teacher&apos;s report</source>
        <translation>Rapport pour l&apos;enseignant</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Enregistrer en &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>&amp;Make a test of these facts...</source>
        <translation>&amp;Faire un test de ces calculs...</translation>
    </message>
    <message>
        <source>A test file of the facts to practise of the grid shown (at most %1)</source>
        <translation>Un fichier de test avec les calculs à revoir de la grille affichée (%1 au plus)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progrès de %1</translation>
    </message>
    <message>
        <source>No answers have been kept for %1 yet, so there is no grid of facts.</source>
        <translation>Aucune réponse de %1 n&apos;est encore gardée : il n&apos;y a donc pas de grille des calculs.</translation>
    </message>
    <message>
        <source>Tests taken in this period: %1; answers kept: %2.</source>
        <translation>Tests de la période : %1 ; réponses gardées : %2.</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 sur %3</translation>
    </message>
    <message>
        <source>Average per operation: %1.</source>
        <translation>Moyenne par opération : %1.</translation>
    </message>
    <message>
        <source>Facts fluent: %1.</source>
        <translation>Calculs acquis : %1.</translation>
    </message>
    <message>
        <source>%1 (%2 right)</source>
        <translation>%1 (%2 juste)</translation>
    </message>
    <message>
        <source>No fact needs practice in this period.</source>
        <translation>Aucun calcul n&apos;est à revoir pour cette période.</translation>
    </message>
    <message>
        <source>Facts to practise: %1.</source>
        <translation>À revoir : %1.</translation>
    </message>
    <message>
        <source>Percent correct per test</source>
        <translation>Pourcentage juste par test</translation>
    </message>
    <message>
        <source>Chart of percent correct per test</source>
        <translation>Graphique du pourcentage juste par test</translation>
    </message>
    <message>
        <source>Stored results</source>
        <translation>Résultats gardés</translation>
    </message>
    <message>
        <source>Honor roll (%1%)</source>
        <translation>Tableau d&apos;honneur (%1 %)</translation>
    </message>
    <message>
        <source>No answers in this period.</source>
        <translation>Aucune réponse pour cette période.</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Rows: the %1; columns: the %2. %3</source>
        <translation>Lignes : %1 ; colonnes : %2. %3</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Enregistrer le rapport en PDF</translation>
    </message>
    <message>
        <source>%1 progress.pdf</source>
        <translation>%1 progrès.pdf</translation>
    </message>
    <message>
        <source>%1 progress for parents.pdf</source>
        <translation>%1 progrès pour les parents.pdf</translation>
    </message>
    <message>
        <source>Export the answers as CSV</source>
        <translation>Exporter les réponses en CSV</translation>
    </message>
    <message>
        <source>The answers were written to %1 and the tests to %2.</source>
        <translation>Les réponses sont dans %1 et les tests dans %2.</translation>
    </message>
    <message>
        <source>Make a test of these facts</source>
        <translation>Faire un test de ces calculs</translation>
    </message>
    <message>
        <source>No %1 fact needs practice in this period, so no test was made.</source>
        <translation>Aucun calcul (%1) n&apos;est à revoir pour cette période : aucun test n&apos;a donc été créé.</translation>
    </message>
    <message>
        <source>Save a test of %1&apos;s facts to practise</source>
        <translation>Enregistrer un test des calculs à revoir de %1</translation>
    </message>
    <message>
        <source>The test %2 holds %1 fact: %3.</source>
        <translation>Le test %2 contient %1 calcul : %3.</translation>
    </message>
    <message>
        <source>The test %2 holds %1 facts: %3.</source>
        <translation>Le test %2 contient %1 calculs : %3.</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Test file</source>
        <translation>Fichier du test</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>%1% correct: %2 of %3 problems right, %4 wrong</source>
        <translation>%1 % juste : %2 calculs justes sur %3, %4 faux</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Temps mis</translation>
    </message>
    <message>
        <source>(not timed)</source>
        <translation>(sans chrono)</translation>
    </message>
    <message>
        <source>No problem was missed.</source>
        <translation>Aucun calcul n&apos;a été raté.</translation>
    </message>
    <message>
        <source>Problems missed</source>
        <translation>Calculs ratés</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Answer given</source>
        <translation>Réponse donnée</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Numerola results</source>
        <translation>Résultats Numerola</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>+</source>
        <comment>the sign of addition on a card</comment>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <comment>the sign of subtraction on a card</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>x</source>
        <comment>the sign of multiplication on a card: x, the times sign or a middle dot, as the reader&apos;s schools write it</comment>
        <translation>×</translation>
    </message>
    <message>
        <source>÷</source>
        <comment>the sign of division on a card: the division sign or a colon, as the reader&apos;s schools write it</comment>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>TESTMENU</name>
    <message>
        <source>Testing menu</source>
        <translation>Menu des tests</translation>
    </message>
    <message>
        <source>Testing Window</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Faire un test</translation>
    </message>
    <message>
        <source>Run Continuous</source>
        <translation>Test en boucle</translation>
    </message>
    <message>
        <source>Create Test</source>
        <translation>Créer un test</translation>
    </message>
    <message>
        <source>Student Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Multiplication Practice</source>
        <translation>Tables de multiplication</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Class Progress</source>
        <translation>La classe</translation>
    </message>
    <message>
        <source>Shows every student of this folder with their tests and progress</source>
        <translation>Montre chaque élève de ce dossier avec ses tests et ses progrès</translation>
    </message>
</context>
<context>
    <name>TestClock</name>
    <message>
        <source>Do you want a timed test?</source>
        <translation>Veux-tu un test chronométré ?</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Enter the amount of time for the test Ex. (00:01:30)</source>
        <translation>Écris le temps du test, par ex. (00:01:30)</translation>
    </message>
    <message>
        <source>TEST TIME</source>
        <translation>TEMPS DU TEST</translation>
    </message>
    <message>
        <source>Your time for this test it up!</source>
        <translation>Le temps du test est fini !</translation>
    </message>
    <message>
        <source>Out of time</source>
        <translation>Temps fini</translation>
    </message>
    <message numerus="yes">
        <source> %1 minutes %2 seconds</source>
        <translation>
            <numerusform> %1 minute %2 secondes</numerusform>
            <numerusform> %1 minutes %2 secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 minute %2 seconds</source>
        <translation>
            <numerusform> %1 minute %2 secondes</numerusform>
            <numerusform> %1 minutes %2 secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes %2 seconds  (%3 to go)</source>
        <translation>
            <numerusform>%1 minute %2 secondes  (encore %3)</numerusform>
            <numerusform>%1 minutes %2 secondes  (encore %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes %2 seconds</source>
        <translation>
            <numerusform>%1 minute %2 secondes</numerusform>
            <numerusform>%1 minutes %2 secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute %2 seconds</source>
        <translation>
            <numerusform>%1 minute %2 secondes</numerusform>
            <numerusform>%1 minutes %2 secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestRunner</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Écris ton prénom.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Sound is now on.  Do you want to turn it off for the test?</source>
        <translation>Le son est activé. Veux-tu le couper pour le test ?</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Click OK to try again, or Cancel to go on without storing this result.</source>
        <translation>Clique sur OK pour réessayer, ou sur Annuler pour continuer sans garder ce résultat.</translation>
    </message>
</context>
</TS>

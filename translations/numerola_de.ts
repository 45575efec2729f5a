<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CertificateWindow</name>
    <message>
        <source>Certificate</source>
        <translation>Urkunde</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF sichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Certificate of %1</source>
        <translation>Urkunde für %1</translation>
    </message>
    <message>
        <source>Save the certificate as PDF</source>
        <translation>Urkunde als PDF sichern</translation>
    </message>
    <message>
        <source>%1 certificate.pdf</source>
        <translation>%1 Urkunde.pdf</translation>
    </message>
</context>
<context>
    <name>ClassViewWindow</name>
    <message>
        <source>Class Progress</source>
        <translation>Die Klasse</translation>
    </message>
    <message>
        <source>Every student with results in this folder</source>
        <translation>Alle Kinder mit Ergebnissen in diesem Ordner</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sortieren:</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>By need</source>
        <translation>Nach Bedarf</translation>
    </message>
    <message>
        <source>Sort the students</source>
        <translation>Kinder sortieren</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Letzter Test</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Fluent
%1</source>
        <translation>Sicher
%1</translation>
    </message>
    <message>
        <source>Last
practice</source>
        <translation>Zuletzt
geübt</translation>
    </message>
    <message>
        <source>%1: average and trend</source>
        <translation>%1: Schnitt und Trend</translation>
    </message>
    <message>
        <source>%1: facts fluent out of all</source>
        <translation>%1: sichere Aufgaben von allen</translation>
    </message>
    <message>
        <source>The day of the last fact practice</source>
        <translation>Der Tag, an dem zuletzt Aufgaben geübt wurden</translation>
    </message>
    <message>
        <source>&amp;Progress of the student</source>
        <translation>&amp;Fortschritt des Kindes</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1: %2 tests, average %3%, trend %4</source>
        <translation>%1: %2 Tests, Schnitt %3 %, Trend %4</translation>
    </message>
    <message>
        <source>Export the class list</source>
        <translation>Klassenliste exportieren</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>FORM6</name>
    <message>
        <source>Multiplicaton table</source>
        <translation>Einmaleins-Tabelle</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Schließen </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FactPractice</name>
    <message>
        <source>The answer log %1, so fact practice cannot start. Ask your teacher to look at it.</source>
        <translation>Das Antwortprotokoll %1, deshalb kann das Üben nicht starten. Frag deine Lehrerin oder deinen Lehrer.</translation>
    </message>
    <message>
        <source>%1 - finding out what you know - card %2</source>
        <translation>%1 - was kannst du schon? - Karte %2</translation>
    </message>
    <message>
        <source>%1 - card %2 of %3</source>
        <translation>%1 - Karte %2 von %3</translation>
    </message>
    <message>
        <source>%1

You can go on practising.</source>
        <translation>%1

Du kannst weiter üben.</translation>
    </message>
    <message>
        <source>to 10</source>
        <translation>bis 10</translation>
    </message>
    <message>
        <source>to 12</source>
        <translation>bis 12</translation>
    </message>
    <message>
        <source>Well done, %1!</source>
        <translation>Gut gemacht, %1!</translation>
    </message>
    <message>
        <source>Today Numerola found out which facts you know already.</source>
        <translation>Heute hat Numerola herausgefunden, welche Aufgaben du schon kannst.</translation>
    </message>
    <message>
        <source>Cards you answered: %1</source>
        <translation>Beantwortete Karten: %1</translation>
    </message>
    <message>
        <source>Right answers: %1</source>
        <translation>Richtige Antworten: %1</translation>
    </message>
    <message>
        <source>Facts you learned by heart today: %1</source>
        <translation>Heute auswendig gelernt: %1</translation>
    </message>
    <message>
        <source>Facts you know by heart: %1 of %2</source>
        <translation>Aufgaben, die du auswendig kannst: %1 von %2</translation>
    </message>
    <message>
        <source>Days in a row you practised: %1</source>
        <translation>Tage hintereinander geübt: %1</translation>
    </message>
    <message>
        <source>You know every fact by heart. Here is your certificate!</source>
        <translation>Du kannst alle Aufgaben auswendig. Hier ist deine Urkunde!</translation>
    </message>
    <message>
        <source>%1 knows every addition fact up to %2 by heart.</source>
        <translation>%1 kann alle Plusaufgaben bis %2 auswendig.</translation>
    </message>
    <message>
        <source>%1 knows every subtraction fact up to %2 by heart.</source>
        <translation>%1 kann alle Minusaufgaben bis %2 auswendig.</translation>
    </message>
    <message>
        <source>%1 knows every multiplication fact up to %2 by heart.</source>
        <translation>%1 kann alle Malaufgaben bis %2 auswendig.</translation>
    </message>
    <message>
        <source>%1 knows every division fact up to %2 by heart.</source>
        <translation>%1 kann alle Geteiltaufgaben bis %2 auswendig.</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Urkunde</translation>
    </message>
</context>
<context>
    <name>FactPracticeWindow</name>
    <message>
        <source>Practise my facts</source>
        <translation>Meine Aufgaben üben</translation>
    </message>
    <message>
        <source>Type your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>What do you want to practise?</source>
        <translation>Was möchtest du üben?</translation>
    </message>
    <message>
        <source>How far?</source>
        <translation>Wie weit?</translation>
    </message>
    <message>
        <source>to 10</source>
        <translation>bis 10</translation>
    </message>
    <message>
        <source>to 12</source>
        <translation>bis 12</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Please type your name first.</source>
        <translation>Schreib bitte zuerst deinen Namen.</translation>
    </message>
</context>
<context>
    <name>FactSummaryWindow</name>
    <message>
        <source>Practise my facts</source>
        <translation>Meine Aufgaben üben</translation>
    </message>
    <message>
        <source>My certificate</source>
        <translation>Meine Urkunde</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message>
        <source>number taken away</source>
        <translation>abgezogene Zahl</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>Teiler</translation>
    </message>
    <message>
        <source>top number</source>
        <translation>obere Zahl</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>bottom number</source>
        <translation>untere Zahl</translation>
    </message>
    <message>
        <source>not yet seen</source>
        <translation>noch nicht geübt</translation>
    </message>
    <message>
        <source>needs practice</source>
        <translation>üben</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>am Lernen</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>sicher</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>behalten</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file %1 exists already.  Replace it?</source>
        <translation>Die Datei %1 gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>is a link</source>
        <comment>said of a file: &quot;HROLL.DAT is a link&quot;</comment>
        <translation>ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>is a folder</source>
        <comment>said of a file: &quot;HROLL.DAT is a folder&quot;</comment>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>is a named pipe</source>
        <comment>said of a file: &quot;HROLL.DAT is a named pipe&quot;</comment>
        <translation>ist eine benannte Pipe</translation>
    </message>
    <message>
        <source>is a device</source>
        <comment>said of a file: &quot;HROLL.DAT is a device&quot;</comment>
        <translation>ist ein Gerät</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <comment>said of a file: &quot;HROLL.DAT is not a plain file&quot;</comment>
        <translation>ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>sie ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>sie ist eine benannte Pipe</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>sie ist ein Gerät</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <comment>said of a file: &quot;HROLL.DAT cannot be read (the system&apos;s reason)&quot;</comment>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>eine Verknüpfung</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>is larger than %1, far more than such a file holds</source>
        <comment>said of a file: &quot;HROLL.DAT is larger than 8 MB, far more than such a file holds&quot;</comment>
        <translation>ist größer als %1, viel mehr, als eine solche Datei enthält</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a file&apos;s name and what is wrong with it: &quot;HROLL.DAT is a link&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>Another copy of Numerola (on the computer %1) is storing results in this folder and has not finished; its lock file %2 is in the way.</source>
        <translation>Ein anderes Numerola (auf dem Computer %1) speichert gerade Ergebnisse in diesem Ordner und ist noch nicht fertig; seine Sperrdatei %2 ist im Weg.</translation>
    </message>
    <message>
        <source>Another copy of Numerola is storing results in this folder and has not finished; its lock file %1 is in the way.</source>
        <translation>Ein anderes Numerola speichert gerade Ergebnisse in diesem Ordner und ist noch nicht fertig; seine Sperrdatei %1 ist im Weg.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made in the folder %2.</source>
        <translation>Die Sperrdatei %1 kann im Ordner %2 nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Numerola cannot start: the folder %1 does not exist.</source>
        <translation>Numerola kann nicht starten: Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>Numerola cannot start: %1 is not a folder.</source>
        <translation>Numerola kann nicht starten: %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>Numerola cannot start: the folder %1 cannot be written to, so no honor roll or results could be stored.</source>
        <translation>Numerola kann nicht starten: In den Ordner %1 kann nicht geschrieben werden, also könnten weder Ehrenliste noch Ergebnisse gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Addition -  Specific number    Correct %1  Incorrect %2</source>
        <translation>Plus - Feste Zahl    Richtig %1  Falsch %2</translation>
    </message>
    <message>
        <source>Addition - Add same number      Correct %1  Incorrect %2</source>
        <translation>Plus - Gleiche Zahl    Richtig %1  Falsch %2</translation>
    </message>
    <message>
        <source>Addition - Same plus 1      Correct %1  Incorrect %2</source>
        <translation>Plus - Gleiche Zahl plus 1    Richtig %1  Falsch %2</translation>
    </message>
    <message>
        <source>Addition    Correct %1  Incorrect %2</source>
        <translation>Plus    Richtig %1  Falsch %2</translation>
    </message>
    <message>
        <source>Subtraction - Specific number    Correct %1  Incorrect %2</source>
        <translation>Minus - Feste Zahl    Richtig %1  Falsch %2</translation>
    </message>
    <message>
        <source>Subtraction    Correct %1  Incorrect %2</source>
        <translation>Minus    Richtig %1  Falsch %2</translation>
    </message>
    <message>
        <source>Mulitplication - Specific number    Correct %1  Incorrect %2</source>
        <translation>Mal - Feste Zahl    Richtig %1  Falsch %2</translation>
    </message>
    <message>
        <source>Multiplication    Correct %1  Incorrect %2</source>
        <translation>Mal    Richtig %1  Falsch %2</translation>
    </message>
    <message>
        <source>Division - Specific number    Correct %1  Incorrect %2</source>
        <translation>Geteilt - Feste Zahl    Richtig %1  Falsch %2</translation>
    </message>
    <message>
        <source>Division    Correct %1  Incorrect %2</source>
        <translation>Geteilt    Richtig %1  Falsch %2</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Addition - Add same number </source>
        <translation>Plus - Gleiche Zahl</translation>
    </message>
    <message>
        <source>Addition - Number + 1</source>
        <translation>Plus - Zahl + 1</translation>
    </message>
    <message>
        <source>Addition - Specific number</source>
        <translation>Plus - Feste Zahl</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiplication - Specific</source>
        <translation>Mal - Feste Zahl</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Numerola for Windows</source>
        <translation>Numerola für Windows</translation>
    </message>
    <message>
        <source>DIVISION    SPECIFIC</source>
        <translation>GETEILT    FESTE ZAHL</translation>
    </message>
    <message>
        <source>No problem</source>
        <translation>Keine Aufgabe</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 geteilt durch %2</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>ANSWER</source>
        <translation>LÖSUNG</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to enter number</source>
        <translation>Klicken, um die Ziffer zu schreiben</translation>
    </message>
    <message>
        <source>Enter answer</source>
        <translation>Antwort prüfen</translation>
    </message>
    <message>
        <source>Clear answer box</source>
        <translation>Antwort löschen</translation>
    </message>
    <message>
        <source>Return to Main Menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <source>Exit Numerola</source>
        <translation>Numerola beenden</translation>
    </message>
    <message>
        <source>Problem: %1</source>
        <translation>Aufgabe: %1</translation>
    </message>
    <message>
        <source>Bottom number: %1</source>
        <translation>Untere Zahl: %1</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>Times tables</source>
        <translation>Einmaleins</translation>
    </message>
    <message>
        <source>Enter the number to multiply with. Click the stop button to end.</source>
        <translation>Gib die Zahl ein, mit der du malnehmen willst. Klicke auf Stopp, um aufzuhören.</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Malzahl</translation>
    </message>
    <message>
        <source>NUMEROLA FOR WINDOWS</source>
        <translation>NUMEROLA FÜR WINDOWS</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>REDO ERRORS</source>
        <translation>FEHLER NOCH MAL</translation>
    </message>
    <message>
        <source>CONTINUOUS TEST</source>
        <translation>TEST IMMER WIEDER</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Test Average%1%</source>
        <comment>the average of a student&apos;s tests: &quot;Test Average 85%&quot;</comment>
        <translation>Durchschnitt%1 %</translation>
    </message>
    <message>
        <source>Test record for %1</source>
        <translation>Tests von %1</translation>
    </message>
    <message>
        <source>   Date           Correct      Test name</source>
        <translation>   Datum          Richtig      Test</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Shows this student&apos;s progress: a chart, a grid of facts and reports</source>
        <translation>Zeigt den Fortschritt des Kindes: ein Diagramm, ein Raster der Aufgaben und Berichte</translation>
    </message>
    <message>
        <source>Click the OK button to clear the results list for this student.</source>
        <translation>Klicke auf OK, um die Ergebnisse dieses Kindes zu löschen.</translation>
    </message>
    <message>
        <source>New Test Results</source>
        <translation>Ergebnisse löschen</translation>
    </message>
    <message>
        <source>The results file %1 could not be deleted (%2). The results are still stored in it.</source>
        <translation>Die Ergebnisdatei %1 konnte nicht gelöscht werden (%2). Die Ergebnisse sind noch darin.</translation>
    </message>
    <message>
        <source>Open test results file</source>
        <translation>Ergebnisdatei öffnen</translation>
    </message>
    <message>
        <source>The results file %1, so its results cannot be shown.</source>
        <translation>Die Ergebnisdatei %1, deshalb können die Ergebnisse nicht gezeigt werden.</translation>
    </message>
    <message>
        <source>Studen Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>There are no results for this student.</source>
        <translation>Für dieses Kind gibt es keine Ergebnisse.</translation>
    </message>
    <message>
        <source>Click OK to try again, or Cancel to leave the results list as it is.</source>
        <translation>Klicke auf OK, um es noch einmal zu versuchen, oder auf Abbrechen, um die Ergebnisliste zu lassen, wie sie ist.</translation>
    </message>
    <message>
        <source>New results were stored for this student after the list was shown, so nothing was cleared. The list now shows them all.</source>
        <translation>Nachdem die Liste gezeigt wurde, sind neue Ergebnisse für dieses Kind gespeichert worden. Deshalb wurde nichts gelöscht. Die Liste zeigt jetzt alle Ergebnisse.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Numerola for Windows 95</source>
        <translation>Numerola für Windows 95</translation>
    </message>
    <message>
        <source>Version 3.1</source>
        <translation>Version 3.1</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Incorrect</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>Default Sounds Entry</source>
        <translation>Standard-Klänge</translation>
    </message>
    <message>
        <source>Click on the categoory to change</source>
        <translation>Klicke auf eine Art, um sie zu ändern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>The current default sound for %1 is %2.<byte value="xd"/>Do you want to change the sound?</source>
        <translation>Der Standard-Klang für %1 ist %2.<byte value="xd"/>Möchtest du den Klang ändern?</translation>
    </message>
    <message>
        <source>Change default sound</source>
        <translation>Standard-Klang ändern</translation>
    </message>
    <message>
        <source>Select a sound for %1</source>
        <translation>Wähle einen Klang für %1</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Test for %1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>The numbers cannot be divided evenly.Please enter again</source>
        <translation>Die Zahlen gehen nicht ohne Rest auf. Bitte gib sie neu ein.</translation>
    </message>
    <message>
        <source>The top Input Box must have a higher number. Please enter again.</source>
        <translation>Die obere Zahl muss größer sein. Bitte gib sie neu ein.</translation>
    </message>
    <message numerus="yes">
        <source>%1 Problem</source>
        <translation>
            <numerusform>%1 Aufgabe</numerusform>
            <numerusform>%1 Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Problems</source>
        <translation>
            <numerusform>%1 Aufgabe</numerusform>
            <numerusform>%1 Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Create a test</source>
        <translation>Test erstellen</translation>
    </message>
    <message>
        <source>Type the numbers into the input boxes.  When both numbers have been entered, click on the &quot;Add to list&quot; button.  Click on the &quot;Save test&quot; button when done.</source>
        <translation>Schreib die Zahlen in die Felder. Wenn beide Zahlen da sind, klicke auf &quot;In die Liste&quot;. Klicke zum Schluss auf &quot;Test speichern&quot;.</translation>
    </message>
    <message>
        <source>Input box</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>In die Liste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Save test</source>
        <translation>Test speichern</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>This test already holds %1 problems, the most a test can hold. Save it, then go on with a new test.</source>
        <translation>Dieser Test hat schon %1 Aufgaben, mehr geht nicht. Sichere ihn und mach mit einem neuen Test weiter.</translation>
    </message>
    <message>
        <source>Enter a name for this test.</source>
        <translation>Gib dem Test einen Namen.</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei sichern</translation>
    </message>
    <message>
        <source>A test file is already using that name. Do you want to overwrite it?</source>
        <translation>Es gibt schon einen Test mit diesem Namen. Möchtest du ihn ersetzen?</translation>
    </message>
    <message>
        <source>The list is kept: you can save it again.</source>
        <translation>Die Liste bleibt: du kannst sie noch einmal sichern.</translation>
    </message>
    <message>
        <source>You have not saved the test yet.  Do you want to save it now?</source>
        <translation>Der Test ist noch nicht gesichert. Möchtest du ihn jetzt sichern?</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>Modify Sounds</source>
        <translation>Klänge ändern</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Klang dazu</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Klang weg</translation>
    </message>
    <message>
        <source>Test Sound</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Select a category.  You modify the sounds in the list by using the Add and Remove buttons.  You must click on an empty slot to add a sound.</source>
        <translation>Wähle eine Art. Mit „Klang dazu“ und „Klang weg“ änderst du die Liste. Für einen neuen Klang klicke zuerst auf einen leeren Platz (EMPTY).</translation>
    </message>
    <message>
        <source>The selection must be EMPTY to add a new sound</source>
        <translation>Wähle einen leeren Platz (EMPTY), um einen neuen Klang hinzuzufügen.</translation>
    </message>
    <message>
        <source>Selection message</source>
        <translation>Hinweis zur Auswahl</translation>
    </message>
    <message>
        <source>Select a sound for %1</source>
        <translation>Wähle einen Klang für %1</translation>
    </message>
    <message>
        <source>You must leave at least one sound in the list</source>
        <translation>Mindestens ein Klang muss in der Liste bleiben.</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Create Test</source>
        <translation>Test erstellen</translation>
    </message>
    <message>
        <source>Click on the type of test to create.</source>
        <translation>Klicke auf die Art des Tests.</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Welcome to Numerola!</source>
        <translation>Willkommen bei Numerola!</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numerola helps you practise adding, subtracting, multiplying and dividing with flash cards. You can also take tests that a teacher makes for you.&lt;/p&gt;&lt;p&gt;Press &lt;b&gt;F1&lt;/b&gt; in any window to open this help at the page for that window. Close the help with &lt;b&gt;Close&lt;/b&gt; or the Esc key when you are done; everything else stays just as you left it.&lt;/p&gt;&lt;p&gt;When Numerola starts for the very first time it tells you about six sound list files it cannot find yet. That is fine: just press OK each time, and Numerola makes them when you leave through &lt;b&gt;Exit Numerola&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mit Numerola übst du Plus, Minus, Mal und Geteilt mit Rechenkarten. Du kannst auch Tests machen, die deine Lehrerin oder dein Lehrer für dich erstellt.&lt;/p&gt;&lt;p&gt;Drücke &lt;b&gt;F1&lt;/b&gt; in jedem Fenster, dann öffnet sich diese Hilfe an der richtigen Stelle. Schließe die Hilfe mit &lt;b&gt;Schließen&lt;/b&gt; oder der Esc-Taste; alles andere bleibt, wie es war.&lt;/p&gt;&lt;p&gt;Beim allerersten Start meldet Numerola sechs Klanglisten, die es noch nicht findet. Das ist in Ordnung: Drücke jedes Mal OK. Numerola legt sie an, wenn du mit &lt;b&gt;Numerola beenden&lt;/b&gt; gehst.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The main menu</source>
        <translation>Das Hauptmenü</translation>
    </message>
    <message>
        <source>&lt;p&gt;This is where every activity starts.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Practice Flash Cards&lt;/b&gt; &amp;ndash; pick addition, subtraction, multiplication or division and practise as long as you like.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Preferences&lt;/b&gt; &amp;ndash; choose how answers are checked, sounds, the pause after a right answer, and the picture behind the cards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Limits&lt;/b&gt; &amp;ndash; choose how big the numbers on the cards may be.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Testing&lt;/b&gt; &amp;ndash; take a test, make a new one, or look at test results.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Help&lt;/b&gt; &amp;ndash; opens this guide.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Exit Numerola&lt;/b&gt; &amp;ndash; saves your sound lists and closes the program. Always leave this way so your sounds are kept.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Hier beginnt alles.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Mit Karten üben&lt;/b&gt; &amp;ndash; wähle Plus, Minus, Mal oder Geteilt und übe, so lange du willst.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Einstellungen&lt;/b&gt; &amp;ndash; wie Antworten geprüft werden, Klänge, die Pause nach einer richtigen Antwort und das Bild hinter den Karten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Grenzen&lt;/b&gt; &amp;ndash; wie groß die Zahlen auf den Karten sein dürfen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tests&lt;/b&gt; &amp;ndash; einen Test machen, einen neuen erstellen oder Ergebnisse ansehen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hilfe&lt;/b&gt; &amp;ndash; öffnet diese Anleitung.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Numerola beenden&lt;/b&gt; &amp;ndash; speichert deine Klanglisten und schließt das Programm. Geh immer so hinaus, damit deine Klänge bleiben.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Practice Flash Cards</source>
        <translation>Mit Karten üben</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &lt;b&gt;Addition&lt;/b&gt;, &lt;b&gt;Subtraction&lt;/b&gt;, &lt;b&gt;Multiplication&lt;/b&gt; or &lt;b&gt;Division&lt;/b&gt; to start practising. The cards keep coming until you return to the main menu from the card window. &lt;b&gt;Main Menu&lt;/b&gt; takes you back without practising.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klicke auf &lt;b&gt;Plus&lt;/b&gt;, &lt;b&gt;Minus&lt;/b&gt;, &lt;b&gt;Mal&lt;/b&gt; oder &lt;b&gt;Geteilt&lt;/b&gt;, um zu üben. Die Karten kommen immer weiter, bis du im Kartenfenster zum Hauptmenü zurückgehst. &lt;b&gt;Hauptmenü&lt;/b&gt; bringt dich zurück, ohne zu üben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The flash card</source>
        <translation>Die Rechenkarte</translation>
    </message>
    <message>
        <source>&lt;p&gt;Work out the problem on the card and type your answer in the box at the bottom of the card, or click the number buttons along the bottom of the window. Then press &lt;b&gt;Enter&lt;/b&gt; (or the Enter answer button). A right answer turns green for a moment and the next card comes; the window&apos;s title counts your right and wrong answers.&lt;/p&gt;&lt;p&gt;The buttons at the bottom also clear the answer box, take you back to the main menu, and close Numerola.&lt;/p&gt;&lt;p&gt;In a test, &lt;b&gt;STOP&lt;/b&gt; ends the test early.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Rechne die Aufgabe auf der Karte und schreib deine Antwort in das Feld unten auf der Karte, oder klicke die Zahlenknöpfe unten im Fenster. Dann drücke &lt;b&gt;Enter&lt;/b&gt; (oder den Knopf zum Prüfen). Eine richtige Antwort wird kurz grün, und die nächste Karte kommt; oben im Fenster werden deine richtigen und falschen Antworten gezählt.&lt;/p&gt;&lt;p&gt;Mit den Knöpfen unten kannst du auch die Antwort löschen, zum Hauptmenü zurückgehen und Numerola beenden.&lt;/p&gt;&lt;p&gt;In einem Test beendet &lt;b&gt;STOPP&lt;/b&gt; den Test vorzeitig.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Enter key on&lt;/b&gt; &amp;ndash; when ticked, an answer is checked when you press Enter; when clear, a right answer is noticed as soon as you type it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Answer on&lt;/b&gt; &amp;ndash; shows an ANSWER button on the card that fills in the right answer.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Set pause&lt;/b&gt; &amp;ndash; how long a right answer stays green.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move flashcard&lt;/b&gt; &amp;ndash; click where the card should stand.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sound on&lt;/b&gt; and &lt;b&gt;Random on&lt;/b&gt; &amp;ndash; sounds, and a different sound each time from the lists.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Modify list&lt;/b&gt; and &lt;b&gt;Default sounds&lt;/b&gt; &amp;ndash; choose the sounds.&lt;/li&gt;&lt;li&gt;&lt;b&gt;No picture&lt;/b&gt; and &lt;b&gt;Load new picture&lt;/b&gt; &amp;ndash; the picture behind the cards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Multiplication table&lt;/b&gt; &amp;ndash; shows every product from 1&amp;nbsp;&amp;times;&amp;nbsp;1 to 12&amp;nbsp;&amp;times;&amp;nbsp;12.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Press &lt;b&gt;OK&lt;/b&gt; to go back to the main menu. Preferences last until Numerola is closed.&lt;/p&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Enter-Taste an&lt;/b&gt; &amp;ndash; mit Haken wird eine Antwort geprüft, wenn du Enter drückst; ohne Haken merkt Numerola eine richtige Antwort, sobald du sie schreibst.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lösung an&lt;/b&gt; &amp;ndash; zeigt auf der Karte einen Knopf LÖSUNG, der die richtige Antwort einträgt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause&lt;/b&gt; &amp;ndash; wie lange eine richtige Antwort grün bleibt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Karte verschieben&lt;/b&gt; &amp;ndash; klicke dorthin, wo die Karte stehen soll.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Klang an&lt;/b&gt; und &lt;b&gt;Zufall an&lt;/b&gt; &amp;ndash; Klänge, und jedes Mal ein anderer Klang aus den Listen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Liste ändern&lt;/b&gt; und &lt;b&gt;Standard-Klänge&lt;/b&gt; &amp;ndash; die Klänge auswählen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kein Bild&lt;/b&gt; und &lt;b&gt;Neues Bild&lt;/b&gt; &amp;ndash; das Bild hinter den Karten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Einmaleins-Tabelle&lt;/b&gt; &amp;ndash; zeigt alle Ergebnisse von 1&amp;nbsp;&amp;middot;&amp;nbsp;1 bis 12&amp;nbsp;&amp;middot;&amp;nbsp;12.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Drücke &lt;b&gt;OK&lt;/b&gt;, um zum Hauptmenü zurückzugehen. Die Einstellungen gelten, bis Numerola geschlossen wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>&lt;p&gt;The boxes on the left set the biggest numbers for each kind of card. On the right you can choose special practice: adding the same number, the same number plus 1, or one chosen number, and a chosen multiplier, divisor or subtractor.&lt;/p&gt;&lt;p&gt;Press &lt;b&gt;OK&lt;/b&gt; when you are done. If a number is too big or too small, Numerola tells you which one, so you can fix it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Felder links bestimmen die größten Zahlen für jede Art von Karte. Rechts kannst du besonders üben: die gleiche Zahl dazuzählen, die gleiche Zahl plus 1 oder eine feste Zahl, und eine feste Malzahl, einen festen Teiler oder eine feste Minuszahl.&lt;/p&gt;&lt;p&gt;Drücke &lt;b&gt;OK&lt;/b&gt;, wenn du fertig bist. Ist eine Zahl zu groß oder zu klein, sagt dir Numerola, welche, damit du sie ändern kannst.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run Test&lt;/b&gt; &amp;ndash; choose a test file, type your name, and answer every card. A test can have a time limit.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Run Continuous&lt;/b&gt; &amp;ndash; runs a test over and over until you press STOP.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Create Test&lt;/b&gt; &amp;ndash; a teacher makes a new test.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Student Results&lt;/b&gt; &amp;ndash; shows a student&apos;s saved results and average.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Multiplication Practice&lt;/b&gt; &amp;ndash; goes through one times table until you press Stop.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Exit&lt;/b&gt; &amp;ndash; back to the main menu.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Test machen&lt;/b&gt; &amp;ndash; wähle eine Testdatei, schreib deinen Namen und beantworte jede Karte. Ein Test kann eine Zeitgrenze haben.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Test immer wieder&lt;/b&gt; &amp;ndash; lässt einen Test immer wieder laufen, bis du STOPP drückst.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Test erstellen&lt;/b&gt; &amp;ndash; eine Lehrerin oder ein Lehrer macht einen neuen Test.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ergebnisse&lt;/b&gt; &amp;ndash; zeigt die gespeicherten Ergebnisse eines Kindes und den Durchschnitt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Einmaleins üben&lt;/b&gt; &amp;ndash; geht eine Einmaleins-Reihe durch, bis du Stopp drückst.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Zurück&lt;/b&gt; &amp;ndash; zurück zum Hauptmenü.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Making a test</source>
        <translation>Einen Test erstellen</translation>
    </message>
    <message>
        <source>&lt;p&gt;First click the kind of test: addition, subtraction, multiplication or division. Then type the two numbers of a problem and click &lt;b&gt;Add to list&lt;/b&gt;. When all the problems are in the list, click &lt;b&gt;Save test&lt;/b&gt; and give the test a name. &lt;b&gt;Clear list&lt;/b&gt; starts again; &lt;b&gt;OK&lt;/b&gt; and &lt;b&gt;Cancel&lt;/b&gt; go back to the testing menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klicke zuerst auf die Art des Tests: Plus, Minus, Mal oder Geteilt. Dann schreib die zwei Zahlen einer Aufgabe und klicke auf &lt;b&gt;In die Liste&lt;/b&gt;. Wenn alle Aufgaben in der Liste sind, klicke auf &lt;b&gt;Test speichern&lt;/b&gt; und gib dem Test einen Namen. &lt;b&gt;Liste leeren&lt;/b&gt; fängt neu an; &lt;b&gt;OK&lt;/b&gt; und &lt;b&gt;Zurück&lt;/b&gt; gehen zum Testmenü zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Testergebnisse</translation>
    </message>
    <message>
        <source>&lt;p&gt;After a test you see how many problems were right and wrong, and your score. A score above 89 percent puts you on the &lt;b&gt;Honor Roll&lt;/b&gt;!&lt;/p&gt;&lt;p&gt;&lt;b&gt;Print&lt;/b&gt; prints this window with the result written under it: the test, the date, the score, the time taken and each missed problem with the answer given. With no printer, it offers to save the page as a PDF file. &lt;b&gt;Clear Honor Roll&lt;/b&gt; empties the honor roll. &lt;b&gt;Continue&lt;/b&gt; saves the result; tick &lt;b&gt;Redo incorrect problems&lt;/b&gt; first to try the missed problems again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nach einem Test siehst du, wie viele Aufgaben richtig und falsch waren, und dein Ergebnis. Mit mehr als 89 Prozent kommst du auf die &lt;b&gt;Ehrenliste&lt;/b&gt;!&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drucken&lt;/b&gt; druckt dieses Fenster mit dem Ergebnis darunter: den Test, das Datum, das Ergebnis, die gebrauchte Zeit und jede falsche Aufgabe mit der gegebenen Antwort. Ohne Drucker bietet Numerola an, die Seite als PDF-Datei zu speichern. &lt;b&gt;Ehrenliste leeren&lt;/b&gt; leert die Ehrenliste. &lt;b&gt;Weiter&lt;/b&gt; speichert das Ergebnis; setze vorher einen Haken bei &lt;b&gt;Falsche Aufgaben wiederholen&lt;/b&gt;, um die falschen Aufgaben noch einmal zu rechnen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Student results</source>
        <translation>Ergebnisse eines Kindes</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose a student&apos;s results file (the student&apos;s name with .RLT) to see every test they have taken, with the date and the score, and their average. &lt;b&gt;Clear list&lt;/b&gt; deletes that student&apos;s results; &lt;b&gt;Continue&lt;/b&gt; goes back.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wähle die Ergebnisdatei eines Kindes (sein Name mit .RLT), um jeden Test mit Datum und Ergebnis und den Durchschnitt zu sehen. &lt;b&gt;Liste leeren&lt;/b&gt; löscht die Ergebnisse dieses Kindes; &lt;b&gt;Weiter&lt;/b&gt; geht zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Multiplication table</source>
        <translation>Einmaleins-Tabelle</translation>
    </message>
    <message>
        <source>&lt;p&gt;The table shows every product from 1&amp;nbsp;&amp;times;&amp;nbsp;1 to 12&amp;nbsp;&amp;times;&amp;nbsp;12: find one number along the top, the other down the side, and the answer where they meet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Tabelle zeigt alle Ergebnisse von 1&amp;nbsp;&amp;middot;&amp;nbsp;1 bis 12&amp;nbsp;&amp;middot;&amp;nbsp;12: Such eine Zahl oben, die andere an der Seite, und das Ergebnis steht dort, wo sie sich treffen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Modify Sounds</source>
        <translation>Klänge ändern</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each kind of sound (for a wrong answer, a right answer, a question, a message and a congratulation) has its own list. Click a category to see its sounds. To add one, click an empty slot and then &lt;b&gt;Add Sound&lt;/b&gt;; &lt;b&gt;Remove Sound&lt;/b&gt; empties a slot and &lt;b&gt;Test Sound&lt;/b&gt; plays it. &lt;b&gt;OK&lt;/b&gt; and &lt;b&gt;Cancel&lt;/b&gt; go back to the preferences.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Jede Art von Klang (für eine falsche Antwort, eine richtige Antwort, eine Frage, eine Nachricht und einen Glückwunsch) hat ihre eigene Liste. Klicke auf eine Art, um ihre Klänge zu sehen. Für einen neuen Klang klicke auf einen leeren Platz und dann auf &lt;b&gt;Klang dazu&lt;/b&gt;; &lt;b&gt;Klang weg&lt;/b&gt; leert einen Platz, und &lt;b&gt;Anhören&lt;/b&gt; spielt ihn ab. &lt;b&gt;OK&lt;/b&gt; und &lt;b&gt;Abbrechen&lt;/b&gt; gehen zu den Einstellungen zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Default Sounds</source>
        <translation>Standard-Klänge</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a kind of sound to hear which file it uses when random sounds are off, and to choose another. &lt;b&gt;Exit&lt;/b&gt; goes back to the preferences.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klicke auf eine Art von Klang, um zu hören, welche Datei sie benutzt, wenn Zufallsklänge aus sind, und um eine andere zu wählen. &lt;b&gt;Zurück&lt;/b&gt; geht zu den Einstellungen zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Where Numerola keeps its files</source>
        <translation>Wo Numerola seine Dateien ablegt</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numerola keeps everything in the folder it was started in: the sound lists (the six SND files), the honor roll HROLL.DAT, the tests you make, and each student&apos;s results file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Numerola legt alles in dem Ordner ab, in dem es gestartet wurde: die Klanglisten (die sechs SND-Dateien), die Ehrenliste HROLL.DAT, die Tests, die du erstellst, und die Ergebnisdatei jedes Kindes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Practise my facts</source>
        <translation>Meine Aufgaben üben</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Practise my facts&lt;/b&gt; in the practice menu helps you learn your facts by heart, a few at a time. Type your name (the same name you use for tests), choose what to practise and how far the facts go, &lt;b&gt;to 10&lt;/b&gt; or &lt;b&gt;to 12&lt;/b&gt;, and click &lt;b&gt;Start&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Type each answer and press &lt;b&gt;Enter&lt;/b&gt;. A fact you know by heart is right and quick. When an answer is wrong or slow, the card shows the right answer, and the fact comes back two cards later. A session lasts about 5 minutes or 40 cards. You can stop at any time with &lt;b&gt;Return to Main Menu&lt;/b&gt; or the Esc key: every answer is kept.&lt;/p&gt;&lt;p&gt;The first time you practise something, Numerola asks each fact once to find out what you know already, so you do not start with facts you know.&lt;/p&gt;&lt;p&gt;For grown-ups: a fact counts as known by heart (fluent) when two of its last three answers were right within 3 seconds plus the child&apos;s own typing time, the last one right. Facts due for review (1, 3, 7 and 21 days after that, sooner for a fact that was slow or forgotten before) come first; at most four new facts come in a session, in a helpful order, each among known ones. Every answer goes into the student&apos;s answer log, NAME.LOG, with the pass &lt;i&gt;practice&lt;/i&gt; (or &lt;i&gt;placement&lt;/i&gt; for the first session&apos;s questions).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mit &lt;b&gt;Meine Aufgaben üben&lt;/b&gt; im Übungsmenü lernst du deine Aufgaben auswendig, immer ein paar auf einmal. Schreib deinen Namen (den gleichen wie bei Tests), wähle, was du üben möchtest und wie weit, &lt;b&gt;bis 10&lt;/b&gt; oder &lt;b&gt;bis 12&lt;/b&gt;, und klicke auf &lt;b&gt;Los&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Schreib jede Antwort und drück die &lt;b&gt;Eingabetaste&lt;/b&gt;. Eine Aufgabe, die du auswendig kannst, ist richtig und schnell. Ist eine Antwort falsch oder langsam, zeigt die Karte die richtige Antwort, und die Aufgabe kommt zwei Karten später wieder. Eine Übung dauert etwa 5 Minuten oder 40 Karten. Mit &lt;b&gt;Zurück zum Hauptmenü&lt;/b&gt; oder der Esc-Taste kannst du jederzeit aufhören: jede Antwort bleibt gespeichert.&lt;/p&gt;&lt;p&gt;Wenn du etwas zum ersten Mal übst, fragt Numerola jede Aufgabe einmal, um herauszufinden, was du schon kannst. So fängst du nicht mit Aufgaben an, die du schon kannst.&lt;/p&gt;&lt;p&gt;Für Erwachsene: Eine Aufgabe gilt als auswendig gekonnt (sicher), wenn zwei ihrer letzten drei Antworten innerhalb von 3 Sekunden plus der eigenen Tippzeit des Kindes richtig waren, die letzte davon richtig. Aufgaben, die zur Wiederholung dran sind (1, 3, 7 und 21 Tage danach, früher bei einer Aufgabe, die langsam war oder schon einmal vergessen wurde), kommen zuerst; in einer Übung kommen höchstens vier neue Aufgaben, in einer hilfreichen Reihenfolge, jede zwischen bekannten. Jede Antwort kommt in das Antwortprotokoll des Kindes, NAME.LOG, mit dem Durchgang &lt;i&gt;practice&lt;/i&gt; (oder &lt;i&gt;placement&lt;/i&gt; für die Fragen der ersten Übung).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>After practising your facts</source>
        <translation>Nach dem Üben</translation>
    </message>
    <message>
        <source>&lt;p&gt;At the end of a session you see how many cards you answered and how many were right, how many facts you learned by heart today, how many of all the facts you know by heart, and on how many days in a row you have practised. &lt;b&gt;Main Menu&lt;/b&gt; goes back.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Am Ende einer Übung siehst du, wie viele Karten du beantwortet hast und wie viele richtig waren, wie viele Aufgaben du heute auswendig gelernt hast, wie viele von allen Aufgaben du auswendig kannst und an wie vielen Tagen hintereinander du geübt hast. &lt;b&gt;Hauptmenü&lt;/b&gt; führt zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Your certificate</source>
        <translation>Deine Urkunde</translation>
    </message>
    <message>
        <source>&lt;p&gt;When you know every fact by heart, you earn a certificate with your name and the date. &lt;b&gt;Print&lt;/b&gt; prints it, and &lt;b&gt;Save as PDF&lt;/b&gt; saves it as a file to print later or send. &lt;b&gt;Close&lt;/b&gt; goes back.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wenn du alle Aufgaben auswendig kannst, bekommst du eine Urkunde mit deinem Namen und dem Datum. &lt;b&gt;Drucken&lt;/b&gt; druckt sie, und &lt;b&gt;Als PDF sichern&lt;/b&gt; speichert sie als Datei, die du später drucken oder verschicken kannst. &lt;b&gt;Schließen&lt;/b&gt; führt zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Progress&lt;/b&gt; in the student results window shows how that student is doing over the &lt;b&gt;Period&lt;/b&gt; chosen at the top: this week, this month, this school term (the last 12 weeks), this year, all, or between two dates.&lt;/p&gt;&lt;p&gt;The summary gives the tests of the period, each kind of problem&apos;s average and trend, the facts fluent out of all, and the facts to practise, those needing it most first. A trend is &lt;i&gt;up&lt;/i&gt; or &lt;i&gt;down&lt;/i&gt; only when the straight line fitted through the period&apos;s tests of that kind rises or falls by 10 points or more from the first test to the last; otherwise it is &lt;i&gt;flat&lt;/i&gt;, and with fewer than 3 tests there is none.&lt;/p&gt;&lt;p&gt;The chart shows the score of each test, one line for each kind of problem, with the honor roll&apos;s line at 90 percent; point at a test to see its date, name and score. The grid shows each fact in the colour of its state: grey not yet seen, orange (!) needs practice, yellow (?) learning, light blue (&amp;#x2713;) fluent, dark blue (&amp;#x2605;) kept. A fact is fluent when it was right within the child&apos;s fluency time in two of its last three tries; kept when it was fluent again a week later. Each square shows the percent right of the last 5 tries; point at it to see its state, its right answers and its median time. Subtraction is laid out by the number taken away and the difference, division by the divisor and the quotient, like the times table. Facts beyond the grid are listed under it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Print&lt;/b&gt; and &lt;b&gt;Save as PDF&lt;/b&gt; make the report chosen beside them: the &lt;i&gt;page for parents&lt;/i&gt; (the headline, the chart and up to five facts with how to practise them at home) or the &lt;i&gt;teacher&apos;s report&lt;/i&gt; (the same, each grid on a page, then the tests). &lt;b&gt;Export CSV&lt;/b&gt; writes the period&apos;s answers and its tests as two files. &lt;b&gt;Make a test of these facts&lt;/b&gt; writes a test file of up to 20 facts to practise of the grid shown.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Class Progress&lt;/b&gt; in the testing menu lists every student of this folder over a period: tests, last test, averages and trends in the grid&apos;s colours, facts fluent and the last practice, with the class&apos;s weakest facts above. Click a column&apos;s header to sort by it, or sort by need (the lowest average first); open a student&apos;s progress from a row.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Fortschritt&lt;/b&gt; im Ergebnisfenster zeigt, wie es dem Kind im oben gewählten &lt;b&gt;Zeitraum&lt;/b&gt; geht: diese Woche, dieser Monat, dieses Halbjahr (die letzten 12 Wochen), dieses Jahr, alles oder zwischen zwei Tagen.&lt;/p&gt;&lt;p&gt;Die Übersicht nennt die Tests des Zeitraums, Schnitt und Trend jeder Rechenart, die sicheren Aufgaben von allen und die Aufgaben zum Üben, die wichtigsten zuerst. Ein Trend &lt;i&gt;steigt&lt;/i&gt; oder &lt;i&gt;fällt&lt;/i&gt; nur, wenn die gerade Linie durch die Tests dieser Rechenart vom ersten bis zum letzten Test um 10 Punkte oder mehr steigt oder fällt; sonst bleibt er &lt;i&gt;gleich&lt;/i&gt;, und mit weniger als 3 Tests gibt es keinen.&lt;/p&gt;&lt;p&gt;Das Diagramm zeigt das Ergebnis jedes Tests, eine Linie für jede Rechenart, mit der Linie der Ehrenliste bei 90 Prozent; zeig auf einen Test, um Datum, Name und Ergebnis zu sehen. Das Raster zeigt jede Aufgabe in der Farbe ihres Stands: grau noch nicht geübt, orange (!) üben, gelb (?) am Lernen, hellblau (&amp;#x2713;) sicher, dunkelblau (&amp;#x2605;) behalten. Eine Aufgabe ist sicher, wenn sie bei zwei der letzten drei Versuche innerhalb der Zeit des Kindes richtig war; behalten, wenn sie eine Woche später wieder sicher war. Jedes Feld zeigt, wie viel Prozent der letzten 5 Versuche richtig waren; zeig darauf, um Stand, richtige Antworten und mittlere Zeit zu sehen. Minus ist nach abgezogener Zahl und Ergebnis geordnet, Geteilt nach Teiler und Ergebnis, wie das Einmaleins. Aufgaben außerhalb des Rasters stehen darunter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drucken&lt;/b&gt; und &lt;b&gt;Als PDF sichern&lt;/b&gt; machen den daneben gewählten Bericht: die &lt;i&gt;Seite für Eltern&lt;/i&gt; (das Wichtigste, das Diagramm und bis zu fünf Aufgaben mit Tipps zum Üben zu Hause) oder den &lt;i&gt;Bericht für Lehrer&lt;/i&gt; (das Gleiche, jedes Raster auf einer Seite, dann die Tests). &lt;b&gt;Als CSV exportieren&lt;/b&gt; schreibt die Antworten und die Tests des Zeitraums in zwei Dateien. &lt;b&gt;Test aus diesen Aufgaben&lt;/b&gt; schreibt eine Testdatei mit bis zu 20 Übungsaufgaben des gezeigten Rasters.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Klasse&lt;/b&gt; im Testmenü zeigt alle Kinder dieses Ordners in einem Zeitraum: Tests, letzter Test, Schnitt und Trends in den Farben des Rasters, sichere Aufgaben und wann zuletzt geübt wurde, darüber die schwächsten Aufgaben der Klasse. Klicke auf einen Spaltenkopf, um danach zu sortieren, oder sortiere nach Bedarf (der niedrigste Schnitt zuerst); aus einer Zeile öffnest du den Fortschritt eines Kindes.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Numerola Help</source>
        <translation>Numerola-Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LIMITSFORM</name>
    <message>
        <source>You have entered an incorrect value for Addition(Highest Total).</source>
        <translation>Diese Zahl passt nicht: Plus (Höchste Summe).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Multiplication(Highest Total).</source>
        <translation>Diese Zahl passt nicht: Mal (Höchstes Ergebnis).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Multiplication(Highest Multiplier)</source>
        <translation>Diese Zahl passt nicht: Mal (Höchste Malzahl).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Multiplication(Specific Multiplier)</source>
        <translation>Diese Zahl passt nicht: Mal (Feste Malzahl).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Division(Highest Divisor)</source>
        <translation>Diese Zahl passt nicht: Geteilt (Höchster Teiler).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Division(Specific Divisor)</source>
        <translation>Diese Zahl passt nicht: Geteilt (Fester Teiler).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Subtraction(Highest Subtractor)</source>
        <translation>Diese Zahl passt nicht: Minus (Höchste Minuszahl).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Subtraction(Specific Subtractor)</source>
        <translation>Diese Zahl passt nicht: Minus (Feste Minuszahl).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Addition(Specific Number)</source>
        <translation>Diese Zahl passt nicht: Plus (Feste Zahl).</translation>
    </message>
    <message>
        <source>Add same number plus 1</source>
        <translation>Gleiche Zahl plus 1</translation>
    </message>
    <message>
        <source>Add same number</source>
        <translation>Gleiche Zahl</translation>
    </message>
    <message>
        <source>Add specific number</source>
        <translation>Feste Zahl</translation>
    </message>
    <message>
        <source>Specific multiplier</source>
        <translation>Feste Malzahl</translation>
    </message>
    <message>
        <source>Limits Entry</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Höchste Summe</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Highest multiiplier</source>
        <translation>Höchste Malzahl</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Highest divsor</source>
        <translation>Höchster Teiler</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Highest subtractor</source>
        <translation>Höchste Minuszahl</translation>
    </message>
    <message>
        <source>Specific divisor</source>
        <translation>Fester Teiler</translation>
    </message>
    <message>
        <source>Specific subtractor</source>
        <translation>Feste Minuszahl</translation>
    </message>
    <message>
        <source>No addition card fits these limits: with %5 and %6 on, the smallest card would be %1 + %2 = %3, more than the highest total %4.

Raise the highest total for addition to at least %3, or select %6 and enter a smaller number.</source>
        <translation>Keine Plus-Karte passt zu diesen Grenzen: Mit %5 und %6 wäre die kleinste Karte %1 + %2 = %3, mehr als die höchste Summe %4.

Setze die höchste Summe für Plus auf mindestens %3, oder wähle %6 und gib eine kleinere Zahl ein.</translation>
    </message>
    <message>
        <source>No addition card fits these limits: with %5 on, the smallest card would be %1 + %2 = %3, more than the highest total %4.

Raise the highest total for addition to at least %3.</source>
        <translation>Keine Plus-Karte passt zu diesen Grenzen: Mit %5 wäre die kleinste Karte %1 + %2 = %3, mehr als die höchste Summe %4.

Setze die höchste Summe für Plus auf mindestens %3.</translation>
    </message>
    <message>
        <source>No addition card fits these limits: with %5 on, the smallest card would be %1 + %2 = %3, more than the highest total %4.

Raise the highest total for addition to at least %3, or select %5 and enter a smaller number.</source>
        <translation>Keine Plus-Karte passt zu diesen Grenzen: Mit %5 wäre die kleinste Karte %1 + %2 = %3, mehr als die höchste Summe %4.

Setze die höchste Summe für Plus auf mindestens %3, oder wähle %5 und gib eine kleinere Zahl ein.</translation>
    </message>
    <message>
        <source>No addition card fits these limits: the smallest card would be %1 + %2 = %3, more than the highest total %4.

Raise the highest total for addition to at least %3.</source>
        <translation>Keine Plus-Karte passt zu diesen Grenzen: Die kleinste Karte wäre %1 + %2 = %3, mehr als die höchste Summe %4.

Setze die höchste Summe für Plus auf mindestens %3.</translation>
    </message>
    <message>
        <source>No multiplication card fits these limits: with %4 on, the smallest card would be 1 x %1 = %2, more than the highest total %3.

Raise the highest total for multiplication to at least %2, or check %4 and enter a smaller multiplier.</source>
        <translation>Keine Mal-Karte passt zu diesen Grenzen: Mit %4 wäre die kleinste Karte 1 · %1 = %2, mehr als das höchste Ergebnis %3.

Setze das höchste Ergebnis für Mal auf mindestens %2, oder wähle %4 und gib eine kleinere Malzahl ein.</translation>
    </message>
    <message>
        <source>No multiplication card fits these limits: the smallest card would be 1 x %1 = %2, more than the highest total %3.

Raise the highest total for multiplication to at least %2.</source>
        <translation>Keine Mal-Karte passt zu diesen Grenzen: Die kleinste Karte wäre 1 · %1 = %2, mehr als das höchste Ergebnis %3.

Setze das höchste Ergebnis für Mal auf mindestens %2.</translation>
    </message>
</context>
<context>
    <name>MENUFORM</name>
    <message>
        <source>Numerola Main Menu</source>
        <translation>Numerola Hauptmenü</translation>
    </message>
    <message>
        <source>Practice Flash Cards</source>
        <translation>Mit Karten üben</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit Numerola</source>
        <translation>Numerola beenden</translation>
    </message>
</context>
<context>
    <name>MENURUN</name>
    <message>
        <source>Practice Flash Cards Menu</source>
        <translation>Mit Karten üben</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Practise my facts</source>
        <translation>Meine Aufgaben üben</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Oops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>No addition card fits the number limits. With &quot;Add same number plus 1&quot; the smallest sum, %1 + %2, is more than the highest total, %3.

Please choose Limits on the main menu and change them.</source>
        <translation>Keine Plus-Karte passt zu den Grenzen. Mit „Gleiche Zahl plus 1“ ist die kleinste Summe, %1 + %2, größer als die höchste Summe, %3.

Bitte wähle im Hauptmenü „Grenzen“ und ändere sie.</translation>
    </message>
    <message>
        <source>No addition card fits the number limits. With &quot;Add same number&quot; the smallest sum, %1 + %1, is more than the highest total, %2.

Please choose Limits on the main menu and change them.</source>
        <translation>Keine Plus-Karte passt zu den Grenzen. Mit „Gleiche Zahl“ ist die kleinste Summe, %1 + %1, größer als die höchste Summe, %2.

Bitte wähle im Hauptmenü „Grenzen“ und ändere sie.</translation>
    </message>
    <message>
        <source>No addition card fits the number limits. The smallest sum, %1 + %2, is more than the highest total, %3.

Please choose Limits on the main menu and change them.</source>
        <translation>Keine Plus-Karte passt zu den Grenzen. Die kleinste Summe, %1 + %2, ist größer als die höchste Summe, %3.

Bitte wähle im Hauptmenü „Grenzen“ und ändere sie.</translation>
    </message>
    <message>
        <source>No multiplication card fits the number limits. The smallest product, %1 x %2, is more than the highest total, %3.

Please choose Limits on the main menu and change them.</source>
        <translation>Keine Mal-Karte passt zu den Grenzen. Das kleinste Ergebnis, %1 · %2, ist größer als das höchste Ergebnis, %3.

Bitte wähle im Hauptmenü „Grenzen“ und ändere sie.</translation>
    </message>
    <message>
        <source>The answer could not be kept in the answer log %1: %2</source>
        <translation>Die Antwort konnte nicht im Antwortprotokoll %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The honor roll %1, so it is not shown and is left as it is; no names can be added to it until that is put right.</source>
        <translation>Die Ehrenliste %1, deshalb wird sie nicht gezeigt und bleibt, wie sie ist; bis das behoben ist, kommen keine Namen dazu.</translation>
    </message>
    <message>
        <source>The honor roll %1 holds lines longer than %2 characters; they are shown cut short and will be saved that way.</source>
        <translation>Die Ehrenliste %1 hat Zeilen mit mehr als %2 Zeichen; sie werden gekürzt gezeigt und so gespeichert.</translation>
    </message>
    <message>
        <source>The honor roll could not be saved: %1 %2, so it is left as it is.</source>
        <translation>Die Ehrenliste konnte nicht gespeichert werden: %1 %2, deshalb bleibt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>The honor roll could not be saved in the file %1: %2</source>
        <translation>Die Ehrenliste konnte nicht in der Datei %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The result could not be stored in the file %1: %2</source>
        <translation>Das Ergebnis konnte nicht in der Datei %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>You do not have enough memory to load this sound. Shut off other applications and try again.</source>
        <translation>Es ist nicht genug Speicher für diesen Klang frei. Schließe andere Programme und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 wasn&apos;t found. It will be created when you exit.</source>
        <translation>%1 wurde nicht gefunden. Die Datei wird beim Beenden angelegt.</translation>
    </message>
    <message>
        <source>%1, so its default sounds are used. It is left as it is.</source>
        <comment>%1: the sound list and what is wrong with it</comment>
        <translation>%1, deshalb werden die Standard-Klänge benutzt. Die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The sound list %1 %2, so it is not replaced and changes to it are lost.</source>
        <comment>%1: the file&apos;s name; %2: what is wrong with it</comment>
        <translation>Die Klangliste %1 %2, deshalb wird sie nicht ersetzt, und Änderungen daran gehen verloren.</translation>
    </message>
    <message>
        <source>The sound list %1 could not be saved, so changes to it are lost. Check that the folder can be written to.</source>
        <translation>Die Klangliste %1 konnte nicht gespeichert werden, deshalb gehen Änderungen daran verloren. Prüfe, ob in den Ordner geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Open test file</source>
        <translation>Testdatei öffnen</translation>
    </message>
    <message>
        <source>Test|*.TST|Error|*.ERR</source>
        <comment>the file dialog&apos;s filters: a name, |, its pattern (keep the patterns)</comment>
        <translation>Test|*.TST|Fehler|*.ERR</translation>
    </message>
    <message>
        <source>The test file %1 holds more problems than a test can have.</source>
        <translation>Die Testdatei %1 hat mehr Aufgaben, als ein Test haben kann.</translation>
    </message>
    <message>
        <source>The test file %1, so it cannot be run.</source>
        <comment>%1: the file and what is wrong with it</comment>
        <translation>Die Testdatei %1, deshalb kann der Test nicht starten.</translation>
    </message>
    <message>
        <source>The test file %1 holds no problems.</source>
        <translation>Die Testdatei %1 hat keine Aufgaben.</translation>
    </message>
    <message>
        <source>The test file %1 is not a test: its first record names no kind of problem.</source>
        <translation>Die Datei %1 ist kein Test: Ihr erster Eintrag nennt keine Rechenart.</translation>
    </message>
    <message>
        <source>The test file %1 divides by 0 in problem %2, so it cannot be run.</source>
        <translation>Die Testdatei %1 teilt in Aufgabe %2 durch 0, deshalb kann der Test nicht starten.</translation>
    </message>
    <message>
        <source>The test file %1 cannot be run: the answer to problem %2 (%3 %4 %5) cannot be typed in the answer box.</source>
        <translation>Der Test %1 kann nicht starten: Die Antwort auf Aufgabe %2 (%3 %4 %5) passt nicht ins Antwortfeld.</translation>
    </message>
    <message>
        <source>The test could not be saved in the file %1: %2</source>
        <translation>Der Test konnte nicht in der Datei %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The name of the sound file %1 has a line break in it, which a sound list cannot keep. Rename the file and choose it again.</source>
        <translation>Der Name der Klangdatei %1 enthält einen Zeilenumbruch, den eine Klangliste nicht speichern kann. Benenne die Datei um und wähle sie noch einmal.</translation>
    </message>
    <message>
        <source>The test could not be saved: %1 %2, so it is left as it is.</source>
        <comment>%1: the file&apos;s name; %2: what is wrong with it</comment>
        <translation>Der Test konnte nicht gespeichert werden: %1 %2, deshalb bleibt die Datei, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>NUMREG7</name>
    <message>
        <source>%1% CORRECT</source>
        <translation>%1 % RICHTIG</translation>
    </message>
    <message>
        <source>%1% INCORRECT</source>
        <translation>%1 % FALSCH</translation>
    </message>
    <message>
        <source>Test results and honor roll</source>
        <translation>Testergebnis und Ehrenliste</translation>
    </message>
    <message>
        <source>% Correct</source>
        <translation>% richtig</translation>
    </message>
    <message>
        <source>% Incorrect</source>
        <translation>% falsch</translation>
    </message>
    <message>
        <source>Test time</source>
        <translation>Testzeit</translation>
    </message>
    <message>
        <source>Finish time</source>
        <translation>Gebraucht</translation>
    </message>
    <message>
        <source>CONGRATULATIONS</source>
        <translation>GLÜCKWUNSCH</translation>
    </message>
    <message>
        <source>Honor Roll</source>
        <translation>Ehrenliste</translation>
    </message>
    <message>
        <source>Clear Honor Roll</source>
        <translation>Ehrenliste leeren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Redo incorrect problems</source>
        <translation>Falsche Aufgaben noch mal</translation>
    </message>
    <message>
        <source>The honor roll file wasn&apos;t found.  A new one will be created.</source>
        <translation>Die Ehrenliste wurde nicht gefunden. Eine neue wird angelegt.</translation>
    </message>
    <message>
        <source>The results could not be printed.</source>
        <translation>Das Ergebnis konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Save the results as PDF</source>
        <translation>Ergebnis als PDF sichern</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.  Save the page as a PDF file instead?</source>
        <translation>An diesem Computer ist kein Drucker eingerichtet. Die Seite stattdessen als PDF-Datei sichern?</translation>
    </message>
    <message>
        <source>results.pdf</source>
        <translation>Ergebnis.pdf</translation>
    </message>
    <message>
        <source>Click the OK button to erase all names from the Honor Roll.</source>
        <translation>Klicke auf OK, um alle Namen von der Ehrenliste zu löschen.</translation>
    </message>
    <message>
        <source>New Honor Roll</source>
        <translation>Neue Ehrenliste</translation>
    </message>
</context>
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Geteilt</translation>
    </message>
</context>
<context>
    <name>PREFMENU</name>
    <message>
        <source>The pause must be from .001 to 65.535 seconds. The pause has not been changed.</source>
        <translation>Die Pause muss zwischen 0,001 und 65,535 Sekunden liegen. Die Pause wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The file %1.</source>
        <comment>&quot;The file is a link.&quot;</comment>
        <translation>Die Datei %1.</translation>
    </message>
    <message>
        <source>The file could not be found or opened.</source>
        <translation>Die Datei wurde nicht gefunden oder ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The file is not a picture this program can read.</source>
        <translation>Die Datei ist kein Bild, das dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>The file is damaged, or the picture is too large for the memory available.</source>
        <translation>Die Datei ist beschädigt, oder das Bild ist zu groß für den freien Speicher.</translation>
    </message>
    <message>
        <source>The picture %1 could not be loaded. %2 The picture shown before has been kept.</source>
        <translation>Das Bild %1 konnte nicht geladen werden. %2 Das bisherige Bild bleibt.</translation>
    </message>
    <message>
        <source>Preferences Entry</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Enter key on</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>Set pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Answer on</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Move flashcard</source>
        <translation>Karte verschieben</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Klang an</translation>
    </message>
    <message>
        <source>Modify list</source>
        <translation>Liste ändern</translation>
    </message>
    <message>
        <source>Random on</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Default sounds</source>
        <translation>Standard-Klänge</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Load new picture</source>
        <translation>Neues Bild</translation>
    </message>
    <message>
        <source>Multiplication table</source>
        <translation>Einmaleins-Tafel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter the number of seconds you wish to pause after the answer is entered.  Use decimal numbers to pause less than 1 second. Example - .1 .</source>
        <translation>Wie viele Sekunden soll nach der Antwort Pause sein? Für weniger als 1 Sekunde schreib zum Beispiel .1</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>Click anywhere on the screen to move the card.</source>
        <translation>Klicke irgendwo auf den Bildschirm, um die Karte zu verschieben.</translation>
    </message>
    <message>
        <source>Click on the OK button when you are done.</source>
        <translation>Klicke auf OK, wenn du fertig bist.</translation>
    </message>
    <message>
        <source>New Picture</source>
        <translation>Neues Bild</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>PeriodChooser</name>
    <message>
        <source>P&amp;eriod:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Erster Tag</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Die PDF-Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so nothing was printed.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet, deshalb wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>%1 drucken</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written: %2</source>
        <translation>Die PDF-Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Week of %1: 1 test, %2%</source>
        <translation>Woche vom %1: 1 Test, %2 %</translation>
    </message>
    <message>
        <source>Week of %1: %2 tests, average %3%</source>
        <translation>Woche vom %1: %2 Tests, Schnitt %3 %</translation>
    </message>
    <message>
        <source>No fact needs practice in this period.</source>
        <translation>In diesem Zeitraum muss keine Aufgabe geübt werden.</translation>
    </message>
    <message>
        <source>%1 student</source>
        <translation>%1 Kind</translation>
    </message>
    <message>
        <source>%1 students</source>
        <translation>%1 Kinder</translation>
    </message>
    <message>
        <source>The class&apos;s weakest facts: %1.</source>
        <translation>Die schwächsten Aufgaben der Klasse: %1.</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation>%1-Aufgaben</translation>
    </message>
    <message>
        <source>Rows: the %1; columns: the %2.</source>
        <translation>Zeilen: %1; Spalten: %2.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>This school term</source>
        <translation>Dieses Halbjahr</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Between two dates</source>
        <translation>Zwischen zwei Tagen</translation>
    </message>
    <message>
        <source>every test and answer kept</source>
        <translation>alle gespeicherten Tests und Antworten</translation>
    </message>
    <message>
        <source>up to %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>from %1 on</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>this week (%1)</source>
        <translation>diese Woche (%1)</translation>
    </message>
    <message>
        <source>this month (%1)</source>
        <translation>dieser Monat (%1)</translation>
    </message>
    <message>
        <source>this school term, the last %1 weeks (%2)</source>
        <translation>dieses Halbjahr, die letzten %1 Wochen (%2)</translation>
    </message>
    <message>
        <source>this year (%1)</source>
        <translation>dieses Jahr (%1)</translation>
    </message>
    <message>
        <source>up</source>
        <translation>steigt</translation>
    </message>
    <message>
        <source>down</source>
        <translation>fällt</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>too few tests</source>
        <translation>zu wenige Tests</translation>
    </message>
    <message>
        <source>%1 line of %2 could not be read and was left out.</source>
        <translation>%1 Zeile von %2 war nicht lesbar und wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1 lines of %2 could not be read and were left out.</source>
        <translation>%1 Zeilen von %2 waren nicht lesbar und wurden ausgelassen.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>%1 answer</source>
        <translation>%1 Antwort</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 Antworten</translation>
    </message>
    <message>
        <source>%1 problem (%2) lies outside the grid and is not drawn: %3.</source>
        <translation>%1 Aufgabe (%2) liegt außerhalb des Rasters und wird nicht gezeigt: %3.</translation>
    </message>
    <message>
        <source>%1 problems (%2) lie outside the grid and are not drawn: %3.</source>
        <translation>%1 Aufgaben (%2) liegen außerhalb des Rasters und werden nicht gezeigt: %3.</translation>
    </message>
    <message>
        <source>right %1 of 1 try</source>
        <translation>%1 von 1 Versuch richtig</translation>
    </message>
    <message>
        <source>right %1 of the last %2 tries</source>
        <translation>%1 der letzten %2 Versuche richtig</translation>
    </message>
    <message>
        <source>%1: %2, %3, median %4 s</source>
        <translation>%1: %2, %3, Median %4 s</translation>
    </message>
    <message>
        <source>%1: %2% right of 1 try.</source>
        <translation>%1: %2 % richtig bei 1 Versuch.</translation>
    </message>
    <message>
        <source>%1: %2% right of the last %3 tries.</source>
        <translation>%1: %2 % richtig bei den letzten %3 Versuchen.</translation>
    </message>
    <message>
        <source>Adding 0 leaves the number as it is.</source>
        <translation>Plus 0 lässt die Zahl, wie sie ist.</translation>
    </message>
    <message>
        <source>Count on from the larger number: %1, then %2 more.</source>
        <translation>Von der größeren Zahl weiterzählen: %1, dann %2 weiter.</translation>
    </message>
    <message>
        <source>A double: say it together with %1 + %1 and %2 + %2.</source>
        <translation>Eine Verdopplung: zusammen mit %1 + %1 und %2 + %2 sagen.</translation>
    </message>
    <message>
        <source>Adding 10 to %1 makes %2: one ten more.</source>
        <translation>%1 plus 10 ist %2: ein Zehner mehr.</translation>
    </message>
    <message>
        <source>A near double: one more than %1 + %1 = %2.</source>
        <translation>Fast verdoppelt: eins mehr als %1 + %1 = %2.</translation>
    </message>
    <message>
        <source>%1 and %2 make ten.</source>
        <translation>%1 und %2 ergeben zehn.</translation>
    </message>
    <message>
        <source>Make ten: %1 + %2 is 10 + %3.</source>
        <translation>Über die Zehn: %1 + %2 ist 10 + %3.</translation>
    </message>
    <message>
        <source>Add the tens, then the ones, then put them together.</source>
        <translation>Erst die Zehner, dann die Einer, dann zusammenzählen.</translation>
    </message>
    <message>
        <source>A square: picture %1 rows of %1, which make %2.</source>
        <translation>Eine Quadratzahl: stell dir %1 Reihen mit je %1 vor, das sind %2.</translation>
    </message>
    <message>
        <source>Anything times 0 is 0.</source>
        <translation>Alles mal 0 ist 0.</translation>
    </message>
    <message>
        <source>Anything times 1 is itself.</source>
        <translation>Alles mal 1 bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>Times 2 is a double: %1 + %1.</source>
        <translation>Mal 2 heißt verdoppeln: %1 + %1.</translation>
    </message>
    <message>
        <source>Times 10 puts a 0 after the number: %1.</source>
        <translation>Mal 10 hängt eine 0 an die Zahl: %1.</translation>
    </message>
    <message>
        <source>Times 5 is half of times 10: half of %1.</source>
        <translation>Mal 5 ist die Hälfte von mal 10: die Hälfte von %1.</translation>
    </message>
    <message>
        <source>Times 9 is times 10 less one %1: %2 - %1.</source>
        <translation>Mal 9 ist mal 10 weniger einmal %1: %2 - %1.</translation>
    </message>
    <message>
        <source>Times 11 is times 10 and one more %1: %2 + %1.</source>
        <translation>Mal 11 ist mal 10 und noch einmal %1: %2 + %1.</translation>
    </message>
    <message>
        <source>Times 4 is double the double: %1 doubled is %2, doubled again %3.</source>
        <translation>Mal 4 ist zweimal verdoppeln: %1 verdoppelt ist %2, noch einmal %3.</translation>
    </message>
    <message>
        <source>Times 3 is the double and one more %1: %2 + %1.</source>
        <translation>Mal 3 ist das Doppelte und noch einmal %1: %2 + %1.</translation>
    </message>
    <message>
        <source>Times 6 is times 5 and one more %1: %2 + %1.</source>
        <translation>Mal 6 ist mal 5 und noch einmal %1: %2 + %1.</translation>
    </message>
    <message>
        <source>Times 8 is times 4 doubled: %1 x 4 = %2, doubled is %3.</source>
        <translation>Mal 8 ist mal 4 verdoppelt: %1 · 4 = %2, verdoppelt %3.</translation>
    </message>
    <message>
        <source>Times 7 is times 5 and times 2: %1 + %2.</source>
        <translation>Mal 7 ist mal 5 und mal 2: %1 + %2.</translation>
    </message>
    <message>
        <source>Times 12 is times 10 and times 2: %1 + %2.</source>
        <translation>Mal 12 ist mal 10 und mal 2: %1 + %2.</translation>
    </message>
    <message>
        <source>Split the larger number into tens and ones and multiply each.</source>
        <translation>Die größere Zahl in Zehner und Einer teilen und jeden Teil malnehmen.</translation>
    </message>
    <message>
        <source>Count on from the first number.</source>
        <translation>Von der ersten Zahl weiterzählen.</translation>
    </message>
    <message>
        <source>Taking away 0 leaves the number as it is.</source>
        <translation>Minus 0 lässt die Zahl, wie sie ist.</translation>
    </message>
    <message>
        <source>Think of the addition: %1 + ? = %2.</source>
        <translation>Denk an die Plusaufgabe: %1 + ? = %2.</translation>
    </message>
    <message>
        <source>Dividing by 1 leaves the number as it is.</source>
        <translation>Geteilt durch 1 lässt die Zahl, wie sie ist.</translation>
    </message>
    <message>
        <source>Think of the multiplication: %1 x ? = %2.</source>
        <translation>Denk an die Malaufgabe: %1 · ? = %2.</translation>
    </message>
    <message>
        <source>blank: %1</source>
        <translation>leer: %1</translation>
    </message>
    <message>
        <source>Each square shows the percent right of the fact&apos;s last %1 tries and a mark for its state: %2.</source>
        <translation>Jedes Feld zeigt, wie viel Prozent der letzten %1 Versuche richtig waren, und ein Zeichen für den Stand: %2.</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <translation>Sichere Aufgaben</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Alle Tests</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Fortschritt von %1</translation>
    </message>
    <message>
        <source>Period: %1. Printed on %2.</source>
        <translation>Zeitraum: %1. Gedruckt am %2.</translation>
    </message>
    <message>
        <source>At a glance</source>
        <translation>Auf einen Blick</translation>
    </message>
    <message>
        <source>No test was taken and no answer was given in this period.</source>
        <translation>In diesem Zeitraum gab es keinen Test und keine Antwort.</translation>
    </message>
    <message>
        <source>Facts to practise at home</source>
        <translation>Aufgaben zum Üben zu Hause</translation>
    </message>
    <message>
        <source>A few minutes on most days help more than a long time once a week: say each fact with its answer, then cover the answer and say it again.</source>
        <translation>Ein paar Minuten an den meisten Tagen helfen mehr als lange Zeit einmal pro Woche: jede Aufgabe mit dem Ergebnis sagen, dann das Ergebnis zudecken und noch einmal sagen.</translation>
    </message>
    <message>
        <source>Rows: the %1; columns: the %2. %3</source>
        <translation>Zeilen: %1; Spalten: %2. %3</translation>
    </message>
    <message>
        <source>No test was taken in this period.</source>
        <translation>In diesem Zeitraum gab es keinen Test.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Class progress</source>
        <translation>Fortschritt der Klasse</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Letzter Test</translation>
    </message>
    <message>
        <source>Fluent %1</source>
        <translation>Sicher %1</translation>
    </message>
    <message>
        <source>Last practice</source>
        <translation>Zuletzt geübt</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Legend of the grid&apos;s colours</source>
        <translation>Erklärung der Farben im Raster</translation>
    </message>
    <message>
        <source>&amp;Report:</source>
        <translation>&amp;Bericht:</translation>
    </message>
    <message>
        <source>Page for parents</source>
        <translation>Seite für Eltern</translation>
    </message>
    <message>
        <source>Teacher&apos;s report</source>
        <translation>Bericht für Lehrer</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Als PDF &amp;sichern...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Make a test of these facts...</source>
        <translation>&amp;Test aus diesen Aufgaben...</translation>
    </message>
    <message>
        <source>A test file of the facts to practise of the grid shown (at most %1)</source>
        <translation>Eine Testdatei mit den Übungsaufgaben des gezeigten Rasters (höchstens %1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Fortschritt von %1</translation>
    </message>
    <message>
        <source>No answers have been kept for %1 yet, so there is no grid of facts.</source>
        <translation>Von %1 sind noch keine Antworten gespeichert, deshalb gibt es kein Raster der Aufgaben.</translation>
    </message>
    <message>
        <source>Tests taken in this period: %1; answers kept: %2.</source>
        <translation>Tests in diesem Zeitraum: %1; gespeicherte Antworten: %2.</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 von %3</translation>
    </message>
    <message>
        <source>Average per operation: %1.</source>
        <translation>Schnitt je Rechenart: %1.</translation>
    </message>
    <message>
        <source>Facts fluent: %1.</source>
        <translation>Sichere Aufgaben: %1.</translation>
    </message>
    <message>
        <source>%1 (%2 right)</source>
        <translation>%1 (%2 richtig)</translation>
    </message>
    <message>
        <source>No fact needs practice in this period.</source>
        <translation>In diesem Zeitraum muss keine Aufgabe geübt werden.</translation>
    </message>
    <message>
        <source>Facts to practise: %1.</source>
        <translation>Zum Üben: %1.</translation>
    </message>
    <message>
        <source>Percent correct per test</source>
        <translation>Prozent richtig je Test</translation>
    </message>
    <message>
        <source>Chart of percent correct per test</source>
        <translation>Diagramm: Prozent richtig je Test</translation>
    </message>
    <message>
        <source>Stored results</source>
        <translation>Gespeicherte Ergebnisse</translation>
    </message>
    <message>
        <source>Honor roll (%1%)</source>
        <translation>Ehrenliste (%1 %)</translation>
    </message>
    <message>
        <source>No answers in this period.</source>
        <translation>Keine Antworten in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Rows: the %1; columns: the %2. %3</source>
        <translation>Zeilen: %1; Spalten: %2. %3</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Bericht als PDF sichern</translation>
    </message>
    <message>
        <source>%1 progress.pdf</source>
        <translation>%1 Fortschritt.pdf</translation>
    </message>
    <message>
        <source>%1 progress for parents.pdf</source>
        <translation>%1 Fortschritt für Eltern.pdf</translation>
    </message>
    <message>
        <source>Export the answers as CSV</source>
        <translation>Antworten als CSV exportieren</translation>
    </message>
    <message>
        <source>The answers were written to %1 and the tests to %2.</source>
        <translation>Die Antworten stehen in %1, die Tests in %2.</translation>
    </message>
    <message>
        <source>Make a test of these facts</source>
        <translation>Test aus diesen Aufgaben</translation>
    </message>
    <message>
        <source>No %1 fact needs practice in this period, so no test was made.</source>
        <translation>In diesem Zeitraum muss keine Aufgabe (%1) geübt werden, deshalb wurde kein Test erstellt.</translation>
    </message>
    <message>
        <source>Save a test of %1&apos;s facts to practise</source>
        <translation>Test mit den Übungsaufgaben von %1 sichern</translation>
    </message>
    <message>
        <source>The test %2 holds %1 fact: %3.</source>
        <translation>Der Test %2 hat %1 Aufgabe: %3.</translation>
    </message>
    <message>
        <source>The test %2 holds %1 facts: %3.</source>
        <translation>Der Test %2 hat %1 Aufgaben: %3.</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Student</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(kein Name)</translation>
    </message>
    <message>
        <source>Test file</source>
        <translation>Testdatei</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>%1% correct: %2 of %3 problems right, %4 wrong</source>
        <translation>%1 % richtig: %2 von %3 Aufgaben richtig, %4 falsch</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Gebrauchte Zeit</translation>
    </message>
    <message>
        <source>(not timed)</source>
        <translation>(ohne Zeitgrenze)</translation>
    </message>
    <message>
        <source>No problem was missed.</source>
        <translation>Keine Aufgabe war falsch.</translation>
    </message>
    <message>
        <source>Problems missed</source>
        <translation>Falsche Aufgaben</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Answer given</source>
        <translation>Gegebene Antwort</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Numerola results</source>
        <translation>Numerola-Ergebnisse</translation>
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
        <translation>·</translation>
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
        <translation>Testmenü</translation>
    </message>
    <message>
        <source>Testing Window</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Test machen</translation>
    </message>
    <message>
        <source>Run Continuous</source>
        <translation>Test immer wieder</translation>
    </message>
    <message>
        <source>Create Test</source>
        <translation>Test erstellen</translation>
    </message>
    <message>
        <source>Student Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Multiplication Practice</source>
        <translation>Einmaleins üben</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Class Progress</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Shows every student of this folder with their tests and progress</source>
        <translation>Zeigt alle Kinder dieses Ordners mit ihren Tests und Fortschritten</translation>
    </message>
</context>
<context>
    <name>TestClock</name>
    <message>
        <source>Do you want a timed test?</source>
        <translation>Soll der Test eine Zeitgrenze haben?</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Enter the amount of time for the test Ex. (00:01:30)</source>
        <translation>Gib die Zeit für den Test ein, z. B. (00:01:30)</translation>
    </message>
    <message>
        <source>TEST TIME</source>
        <translation>TESTZEIT</translation>
    </message>
    <message>
        <source>Your time for this test it up!</source>
        <translation>Die Zeit für diesen Test ist um!</translation>
    </message>
    <message>
        <source>Out of time</source>
        <translation>Zeit ist um</translation>
    </message>
    <message numerus="yes">
        <source> %1 minutes %2 seconds</source>
        <translation>
            <numerusform> %1 Minute %2 Sekunden</numerusform>
            <numerusform> %1 Minuten %2 Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 minute %2 seconds</source>
        <translation>
            <numerusform> %1 Minute %2 Sekunden</numerusform>
            <numerusform> %1 Minuten %2 Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes %2 seconds  (%3 to go)</source>
        <translation>
            <numerusform>%1 Minute %2 Sekunden  (noch %3)</numerusform>
            <numerusform>%1 Minuten %2 Sekunden  (noch %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes %2 seconds</source>
        <translation>
            <numerusform>%1 Minute %2 Sekunden</numerusform>
            <numerusform>%1 Minuten %2 Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute %2 seconds</source>
        <translation>
            <numerusform>%1 Minute %2 Sekunden</numerusform>
            <numerusform>%1 Minuten %2 Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestRunner</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Bitte schreib deinen Namen.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sound is now on.  Do you want to turn it off for the test?</source>
        <translation>Der Klang ist an. Möchtest du ihn für den Test ausschalten?</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Click OK to try again, or Cancel to go on without storing this result.</source>
        <translation>Klicke auf OK, um es noch einmal zu versuchen, oder auf Abbrechen, um ohne Speichern weiterzumachen.</translation>
    </message>
</context>
</TS>

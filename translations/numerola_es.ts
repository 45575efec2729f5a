<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CertificateWindow</name>
    <message>
        <source>Certificate</source>
        <translation>Diploma</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Certificate of %1</source>
        <translation>Diploma de %1</translation>
    </message>
    <message>
        <source>Save the certificate as PDF</source>
        <translation>Guardar el diploma como PDF</translation>
    </message>
    <message>
        <source>%1 certificate.pdf</source>
        <translation>%1 diploma.pdf</translation>
    </message>
</context>
<context>
    <name>ClassViewWindow</name>
    <message>
        <source>Class Progress</source>
        <translation>La clase</translation>
    </message>
    <message>
        <source>Every student with results in this folder</source>
        <translation>Todos los alumnos con resultados en esta carpeta</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Ordenar:</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>By need</source>
        <translation>Por necesidad</translation>
    </message>
    <message>
        <source>Sort the students</source>
        <translation>Ordenar los alumnos</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Última prueba</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Fluent
%1</source>
        <translation>Soltura
%1</translation>
    </message>
    <message>
        <source>Last
practice</source>
        <translation>Última
práctica</translation>
    </message>
    <message>
        <source>%1: average and trend</source>
        <translation>%1: media y tendencia</translation>
    </message>
    <message>
        <source>%1: facts fluent out of all</source>
        <translation>%1: cuentas con soltura del total</translation>
    </message>
    <message>
        <source>The day of the last fact practice</source>
        <translation>El día de la última práctica de cuentas</translation>
    </message>
    <message>
        <source>&amp;Progress of the student</source>
        <translation>&amp;Progreso del alumno</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1: %2 tests, average %3%, trend %4</source>
        <translation>%1: %2 pruebas, media %3 %, tendencia %4</translation>
    </message>
    <message>
        <source>Export the class list</source>
        <translation>Exportar la lista de la clase</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>FORM6</name>
    <message>
        <source>Multiplicaton table</source>
        <translation>Tabla de multiplicar</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Cerrar </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FactPractice</name>
    <message>
        <source>The answer log %1, so fact practice cannot start. Ask your teacher to look at it.</source>
        <translation>El registro de respuestas %1, así que la práctica no puede empezar. Pide a tu maestro que lo mire.</translation>
    </message>
    <message>
        <source>%1 - finding out what you know - card %2</source>
        <translation>%1 - ¿qué sabes ya? - tarjeta %2</translation>
    </message>
    <message>
        <source>%1 - card %2 of %3</source>
        <translation>%1 - tarjeta %2 de %3</translation>
    </message>
    <message>
        <source>%1

You can go on practising.</source>
        <translation>%1

Puedes seguir practicando.</translation>
    </message>
    <message>
        <source>to 10</source>
        <translation>hasta 10</translation>
    </message>
    <message>
        <source>to 12</source>
        <translation>hasta 12</translation>
    </message>
    <message>
        <source>Well done, %1!</source>
        <translation>¡Muy bien, %1!</translation>
    </message>
    <message>
        <source>Today Numerola found out which facts you know already.</source>
        <translation>Hoy Numerola ha visto qué cuentas sabes ya.</translation>
    </message>
    <message>
        <source>Cards you answered: %1</source>
        <translation>Tarjetas contestadas: %1</translation>
    </message>
    <message>
        <source>Right answers: %1</source>
        <translation>Respuestas buenas: %1</translation>
    </message>
    <message>
        <source>Facts you learned by heart today: %1</source>
        <translation>Cuentas aprendidas de memoria hoy: %1</translation>
    </message>
    <message>
        <source>Facts you know by heart: %1 of %2</source>
        <translation>Cuentas que sabes de memoria: %1 de %2</translation>
    </message>
    <message>
        <source>Days in a row you practised: %1</source>
        <translation>Días seguidos practicando: %1</translation>
    </message>
    <message>
        <source>You know every fact by heart. Here is your certificate!</source>
        <translation>Sabes todas las cuentas de memoria. ¡Aquí tienes tu diploma!</translation>
    </message>
    <message>
        <source>%1 knows every addition fact up to %2 by heart.</source>
        <translation>%1 sabe de memoria todas las sumas hasta %2.</translation>
    </message>
    <message>
        <source>%1 knows every subtraction fact up to %2 by heart.</source>
        <translation>%1 sabe de memoria todas las restas hasta %2.</translation>
    </message>
    <message>
        <source>%1 knows every multiplication fact up to %2 by heart.</source>
        <translation>%1 sabe de memoria todas las multiplicaciones hasta %2.</translation>
    </message>
    <message>
        <source>%1 knows every division fact up to %2 by heart.</source>
        <translation>%1 sabe de memoria todas las divisiones hasta %2.</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Diploma</translation>
    </message>
</context>
<context>
    <name>FactPracticeWindow</name>
    <message>
        <source>Practise my facts</source>
        <translation>Practicar mis cuentas</translation>
    </message>
    <message>
        <source>Type your name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>What do you want to practise?</source>
        <translation>¿Qué quieres practicar?</translation>
    </message>
    <message>
        <source>How far?</source>
        <translation>¿Cuánto?</translation>
    </message>
    <message>
        <source>to 10</source>
        <translation>hasta 10</translation>
    </message>
    <message>
        <source>to 12</source>
        <translation>hasta 12</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Please type your name first.</source>
        <translation>Primero escribe tu nombre.</translation>
    </message>
</context>
<context>
    <name>FactSummaryWindow</name>
    <message>
        <source>Practise my facts</source>
        <translation>Practicar mis cuentas</translation>
    </message>
    <message>
        <source>My certificate</source>
        <translation>Mi diploma</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message>
        <source>number taken away</source>
        <translation>número que se quita</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>divisor</translation>
    </message>
    <message>
        <source>top number</source>
        <translation>número de arriba</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>cociente</translation>
    </message>
    <message>
        <source>bottom number</source>
        <translation>número de abajo</translation>
    </message>
    <message>
        <source>not yet seen</source>
        <translation>sin ver</translation>
    </message>
    <message>
        <source>needs practice</source>
        <translation>hay que practicar</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendiendo</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>con soltura</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>aprendida</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file %1 exists already.  Replace it?</source>
        <translation>El archivo %1 ya existe. ¿Reemplazarlo?</translation>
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
        <translation>es un enlace</translation>
    </message>
    <message>
        <source>is a folder</source>
        <comment>said of a file: &quot;HROLL.DAT is a folder&quot;</comment>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>is a named pipe</source>
        <comment>said of a file: &quot;HROLL.DAT is a named pipe&quot;</comment>
        <translation>es una tubería con nombre</translation>
    </message>
    <message>
        <source>is a device</source>
        <comment>said of a file: &quot;HROLL.DAT is a device&quot;</comment>
        <translation>es un dispositivo</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <comment>said of a file: &quot;HROLL.DAT is not a plain file&quot;</comment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>es un enlace</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>es una tubería con nombre</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>es un dispositivo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <comment>said of a file: &quot;HROLL.DAT cannot be read (the system&apos;s reason)&quot;</comment>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>un enlace</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>no un archivo normal</translation>
    </message>
    <message>
        <source>is larger than %1, far more than such a file holds</source>
        <comment>said of a file: &quot;HROLL.DAT is larger than 8 MB, far more than such a file holds&quot;</comment>
        <translation>ocupa más de %1, mucho más de lo que cabe en un archivo así</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a file&apos;s name and what is wrong with it: &quot;HROLL.DAT is a link&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>Another copy of Numerola (on the computer %1) is storing results in this folder and has not finished; its lock file %2 is in the way.</source>
        <translation>Otro Numerola (en el ordenador %1) está guardando resultados en esta carpeta y no ha terminado; su archivo de bloqueo %2 lo impide.</translation>
    </message>
    <message>
        <source>Another copy of Numerola is storing results in this folder and has not finished; its lock file %1 is in the way.</source>
        <translation>Otro Numerola está guardando resultados en esta carpeta y no ha terminado; su archivo de bloqueo %1 lo impide.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made in the folder %2.</source>
        <translation>No se puede crear el archivo de bloqueo %1 en la carpeta %2.</translation>
    </message>
    <message>
        <source>Numerola cannot start: the folder %1 does not exist.</source>
        <translation>Numerola no puede empezar: la carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>Numerola cannot start: %1 is not a folder.</source>
        <translation>Numerola no puede empezar: %1 no es una carpeta.</translation>
    </message>
    <message>
        <source>Numerola cannot start: the folder %1 cannot be written to, so no honor roll or results could be stored.</source>
        <translation>Numerola no puede empezar: no se puede escribir en la carpeta %1, así que no se podrían guardar ni el cuadro de honor ni los resultados.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Addition -  Specific number    Correct %1  Incorrect %2</source>
        <translation>Suma - Número fijo    Bien %1  Mal %2</translation>
    </message>
    <message>
        <source>Addition - Add same number      Correct %1  Incorrect %2</source>
        <translation>Suma - Mismo número    Bien %1  Mal %2</translation>
    </message>
    <message>
        <source>Addition - Same plus 1      Correct %1  Incorrect %2</source>
        <translation>Suma - Mismo número más 1    Bien %1  Mal %2</translation>
    </message>
    <message>
        <source>Addition    Correct %1  Incorrect %2</source>
        <translation>Suma    Bien %1  Mal %2</translation>
    </message>
    <message>
        <source>Subtraction - Specific number    Correct %1  Incorrect %2</source>
        <translation>Resta - Número fijo    Bien %1  Mal %2</translation>
    </message>
    <message>
        <source>Subtraction    Correct %1  Incorrect %2</source>
        <translation>Resta    Bien %1  Mal %2</translation>
    </message>
    <message>
        <source>Mulitplication - Specific number    Correct %1  Incorrect %2</source>
        <translation>Multiplicación - Número fijo    Bien %1  Mal %2</translation>
    </message>
    <message>
        <source>Multiplication    Correct %1  Incorrect %2</source>
        <translation>Multiplicación    Bien %1  Mal %2</translation>
    </message>
    <message>
        <source>Division - Specific number    Correct %1  Incorrect %2</source>
        <translation>División - Número fijo    Bien %1  Mal %2</translation>
    </message>
    <message>
        <source>Division    Correct %1  Incorrect %2</source>
        <translation>División    Bien %1  Mal %2</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Addition - Add same number </source>
        <translation>Suma - Mismo número</translation>
    </message>
    <message>
        <source>Addition - Number + 1</source>
        <translation>Suma - Número + 1</translation>
    </message>
    <message>
        <source>Addition - Specific number</source>
        <translation>Suma - Número fijo</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication - Specific</source>
        <translation>Multiplicación - Número fijo</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Numerola for Windows</source>
        <translation>Numerola para Windows</translation>
    </message>
    <message>
        <source>DIVISION    SPECIFIC</source>
        <translation>DIVISIÓN    NÚMERO FIJO</translation>
    </message>
    <message>
        <source>No problem</source>
        <translation>Ninguna cuenta</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 más %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 entre %2</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>ANSWER</source>
        <translation>AYUDA</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Click to enter number</source>
        <translation>Haz clic para escribir la cifra</translation>
    </message>
    <message>
        <source>Enter answer</source>
        <translation>Comprobar la respuesta</translation>
    </message>
    <message>
        <source>Clear answer box</source>
        <translation>Borrar la respuesta</translation>
    </message>
    <message>
        <source>Return to Main Menu</source>
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>Exit Numerola</source>
        <translation>Salir de Numerola</translation>
    </message>
    <message>
        <source>Problem: %1</source>
        <translation>Cuenta: %1</translation>
    </message>
    <message>
        <source>Bottom number: %1</source>
        <translation>Número de abajo: %1</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>Times tables</source>
        <translation>Tablas de multiplicar</translation>
    </message>
    <message>
        <source>Enter the number to multiply with. Click the stop button to end.</source>
        <translation>Escribe el número por el que quieres multiplicar. Haz clic en Parar para terminar.</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicador</translation>
    </message>
    <message>
        <source>NUMEROLA FOR WINDOWS</source>
        <translation>NUMEROLA PARA WINDOWS</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>REDO ERRORS</source>
        <translation>REPETIR ERRORES</translation>
    </message>
    <message>
        <source>CONTINUOUS TEST</source>
        <translation>PRUEBA SIN FIN</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Test Average%1%</source>
        <comment>the average of a student&apos;s tests: &quot;Test Average 85%&quot;</comment>
        <translation>Media%1 %</translation>
    </message>
    <message>
        <source>Test record for %1</source>
        <translation>Pruebas de %1</translation>
    </message>
    <message>
        <source>   Date           Correct      Test name</source>
        <translation>   Fecha          Bien         Prueba</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Borrar lista</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Shows this student&apos;s progress: a chart, a grid of facts and reports</source>
        <translation>Muestra el progreso del alumno: un gráfico, una cuadrícula de cuentas e informes</translation>
    </message>
    <message>
        <source>Click the OK button to clear the results list for this student.</source>
        <translation>Haz clic en Aceptar para borrar los resultados de este alumno.</translation>
    </message>
    <message>
        <source>New Test Results</source>
        <translation>Borrar resultados</translation>
    </message>
    <message>
        <source>The results file %1 could not be deleted (%2). The results are still stored in it.</source>
        <translation>No se pudo borrar el archivo de resultados %1 (%2). Los resultados siguen en él.</translation>
    </message>
    <message>
        <source>Open test results file</source>
        <translation>Abrir un archivo de resultados</translation>
    </message>
    <message>
        <source>The results file %1, so its results cannot be shown.</source>
        <translation>El archivo de resultados %1, así que no se pueden mostrar sus resultados.</translation>
    </message>
    <message>
        <source>Studen Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>There are no results for this student.</source>
        <translation>No hay resultados de este alumno.</translation>
    </message>
    <message>
        <source>Click OK to try again, or Cancel to leave the results list as it is.</source>
        <translation>Haz clic en Aceptar para intentarlo de nuevo, o en Cancelar para dejar la lista de resultados como está.</translation>
    </message>
    <message>
        <source>New results were stored for this student after the list was shown, so nothing was cleared. The list now shows them all.</source>
        <translation>Se guardaron nuevos resultados de este alumno después de mostrar la lista, así que no se borró nada. Ahora la lista los muestra todos.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Numerola for Windows 95</source>
        <translation>Numerola para Windows 95</translation>
    </message>
    <message>
        <source>Version 3.1</source>
        <translation>Versión 3.1</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Seguir</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Incorrect</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Felicidades</translation>
    </message>
    <message>
        <source>Default Sounds Entry</source>
        <translation>Sonidos por defecto</translation>
    </message>
    <message>
        <source>Click on the categoory to change</source>
        <translation>Haz clic en un tipo para cambiarlo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>The current default sound for %1 is %2.<byte value="xd"/>Do you want to change the sound?</source>
        <translation>El sonido por defecto para %1 es %2.<byte value="xd"/>¿Quieres cambiar el sonido?</translation>
    </message>
    <message>
        <source>Change default sound</source>
        <translation>Cambiar el sonido por defecto</translation>
    </message>
    <message>
        <source>Select a sound for %1</source>
        <translation>Elige un sonido para %1</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Test for %1</source>
        <translation>Prueba: %1</translation>
    </message>
    <message>
        <source>The numbers cannot be divided evenly.Please enter again</source>
        <translation>La división no es exacta. Escribe otros números.</translation>
    </message>
    <message>
        <source>The top Input Box must have a higher number. Please enter again.</source>
        <translation>El número de arriba debe ser mayor. Escribe otros números.</translation>
    </message>
    <message numerus="yes">
        <source>%1 Problem</source>
        <translation>
            <numerusform>%1 cuenta</numerusform>
            <numerusform>%1 cuentas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Problems</source>
        <translation>
            <numerusform>%1 cuenta</numerusform>
            <numerusform>%1 cuentas</numerusform>
        </translation>
    </message>
    <message>
        <source>Create a test</source>
        <translation>Crear una prueba</translation>
    </message>
    <message>
        <source>Type the numbers into the input boxes.  When both numbers have been entered, click on the &quot;Add to list&quot; button.  Click on the &quot;Save test&quot; button when done.</source>
        <translation>Escribe los números en las casillas. Cuando estén los dos, haz clic en «Añadir». Al terminar, haz clic en «Guardar».</translation>
    </message>
    <message>
        <source>Input box</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save test</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Borrar lista</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>This test already holds %1 problems, the most a test can hold. Save it, then go on with a new test.</source>
        <translation>Esta prueba ya tiene %1 cuentas, el máximo. Guárdala y sigue con una prueba nueva.</translation>
    </message>
    <message>
        <source>Enter a name for this test.</source>
        <translation>Escribe un nombre para esta prueba.</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>A test file is already using that name. Do you want to overwrite it?</source>
        <translation>Ya hay una prueba con ese nombre. ¿Quieres reemplazarla?</translation>
    </message>
    <message>
        <source>The list is kept: you can save it again.</source>
        <translation>La lista se queda: puedes volver a guardarla.</translation>
    </message>
    <message>
        <source>You have not saved the test yet.  Do you want to save it now?</source>
        <translation>Todavía no has guardado la prueba. ¿Quieres guardarla ahora?</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Felicidades</translation>
    </message>
    <message>
        <source>Modify Sounds</source>
        <translation>Cambiar sonidos</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Test Sound</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Select a category.  You modify the sounds in the list by using the Add and Remove buttons.  You must click on an empty slot to add a sound.</source>
        <translation>Elige un tipo. Cambia la lista con Añadir y Quitar. Para añadir un sonido, haz clic antes en un hueco vacío (EMPTY).</translation>
    </message>
    <message>
        <source>The selection must be EMPTY to add a new sound</source>
        <translation>Elige un hueco vacío (EMPTY) para añadir un sonido.</translation>
    </message>
    <message>
        <source>Selection message</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Select a sound for %1</source>
        <translation>Elige un sonido para %1</translation>
    </message>
    <message>
        <source>You must leave at least one sound in the list</source>
        <translation>Debe quedar al menos un sonido en la lista.</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Create Test</source>
        <translation>Crear prueba</translation>
    </message>
    <message>
        <source>Click on the type of test to create.</source>
        <translation>Haz clic en el tipo de prueba.</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Welcome to Numerola!</source>
        <translation>¡Bienvenido a Numerola!</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numerola helps you practise adding, subtracting, multiplying and dividing with flash cards. You can also take tests that a teacher makes for you.&lt;/p&gt;&lt;p&gt;Press &lt;b&gt;F1&lt;/b&gt; in any window to open this help at the page for that window. Close the help with &lt;b&gt;Close&lt;/b&gt; or the Esc key when you are done; everything else stays just as you left it.&lt;/p&gt;&lt;p&gt;When Numerola starts for the very first time it tells you about six sound list files it cannot find yet. That is fine: just press OK each time, and Numerola makes them when you leave through &lt;b&gt;Exit Numerola&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Numerola te ayuda a practicar la suma, la resta, la multiplicación y la división con tarjetas. También puedes hacer pruebas que prepara tu profesor o profesora.&lt;/p&gt;&lt;p&gt;Pulsa &lt;b&gt;F1&lt;/b&gt; en cualquier ventana para abrir esta ayuda en su página. Cierra la ayuda con &lt;b&gt;Cerrar&lt;/b&gt; o la tecla Esc; todo lo demás queda como lo dejaste.&lt;/p&gt;&lt;p&gt;La primera vez que se abre, Numerola avisa de seis listas de sonidos que todavía no encuentra. No pasa nada: pulsa Aceptar cada vez, y Numerola las crea cuando sales con &lt;b&gt;Salir de Numerola&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The main menu</source>
        <translation>El menú</translation>
    </message>
    <message>
        <source>&lt;p&gt;This is where every activity starts.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Practice Flash Cards&lt;/b&gt; &amp;ndash; pick addition, subtraction, multiplication or division and practise as long as you like.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Preferences&lt;/b&gt; &amp;ndash; choose how answers are checked, sounds, the pause after a right answer, and the picture behind the cards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Limits&lt;/b&gt; &amp;ndash; choose how big the numbers on the cards may be.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Testing&lt;/b&gt; &amp;ndash; take a test, make a new one, or look at test results.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Help&lt;/b&gt; &amp;ndash; opens this guide.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Exit Numerola&lt;/b&gt; &amp;ndash; saves your sound lists and closes the program. Always leave this way so your sounds are kept.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Aquí empieza todo.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Practicar con tarjetas&lt;/b&gt; &amp;ndash; elige suma, resta, multiplicación o división y practica todo lo que quieras.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ajustes&lt;/b&gt; &amp;ndash; cómo se comprueban las respuestas, los sonidos, la pausa después de una respuesta buena y la imagen detrás de las tarjetas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Límites&lt;/b&gt; &amp;ndash; lo grandes que pueden ser los números de las tarjetas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pruebas&lt;/b&gt; &amp;ndash; hacer una prueba, crear una nueva o ver resultados.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ayuda&lt;/b&gt; &amp;ndash; abre esta guía.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Salir de Numerola&lt;/b&gt; &amp;ndash; guarda tus listas de sonidos y cierra el programa. Sal siempre así para que se guarden tus sonidos.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Practice Flash Cards</source>
        <translation>Practicar con tarjetas</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &lt;b&gt;Addition&lt;/b&gt;, &lt;b&gt;Subtraction&lt;/b&gt;, &lt;b&gt;Multiplication&lt;/b&gt; or &lt;b&gt;Division&lt;/b&gt; to start practising. The cards keep coming until you return to the main menu from the card window. &lt;b&gt;Main Menu&lt;/b&gt; takes you back without practising.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Haz clic en &lt;b&gt;Suma&lt;/b&gt;, &lt;b&gt;Resta&lt;/b&gt;, &lt;b&gt;Multiplicación&lt;/b&gt; o &lt;b&gt;División&lt;/b&gt; para empezar. Las tarjetas siguen saliendo hasta que vuelves al menú desde la ventana de las tarjetas. &lt;b&gt;Menú&lt;/b&gt; te lleva de vuelta sin practicar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The flash card</source>
        <translation>La tarjeta</translation>
    </message>
    <message>
        <source>&lt;p&gt;Work out the problem on the card and type your answer in the box at the bottom of the card, or click the number buttons along the bottom of the window. Then press &lt;b&gt;Enter&lt;/b&gt; (or the Enter answer button). A right answer turns green for a moment and the next card comes; the window&apos;s title counts your right and wrong answers.&lt;/p&gt;&lt;p&gt;The buttons at the bottom also clear the answer box, take you back to the main menu, and close Numerola.&lt;/p&gt;&lt;p&gt;In a test, &lt;b&gt;STOP&lt;/b&gt; ends the test early.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Resuelve la cuenta de la tarjeta y escribe tu respuesta en la casilla de abajo de la tarjeta, o haz clic en los botones de números de la parte de abajo de la ventana. Después pulsa &lt;b&gt;Intro&lt;/b&gt; (o el botón de comprobar). Una respuesta buena se pone verde un momento y sale la tarjeta siguiente; el título de la ventana cuenta tus respuestas buenas y malas.&lt;/p&gt;&lt;p&gt;Los botones de abajo también borran la respuesta, vuelven al menú y cierran Numerola.&lt;/p&gt;&lt;p&gt;En una prueba, &lt;b&gt;PARAR&lt;/b&gt; termina la prueba antes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Enter key on&lt;/b&gt; &amp;ndash; when ticked, an answer is checked when you press Enter; when clear, a right answer is noticed as soon as you type it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Answer on&lt;/b&gt; &amp;ndash; shows an ANSWER button on the card that fills in the right answer.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Set pause&lt;/b&gt; &amp;ndash; how long a right answer stays green.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move flashcard&lt;/b&gt; &amp;ndash; click where the card should stand.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sound on&lt;/b&gt; and &lt;b&gt;Random on&lt;/b&gt; &amp;ndash; sounds, and a different sound each time from the lists.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Modify list&lt;/b&gt; and &lt;b&gt;Default sounds&lt;/b&gt; &amp;ndash; choose the sounds.&lt;/li&gt;&lt;li&gt;&lt;b&gt;No picture&lt;/b&gt; and &lt;b&gt;Load new picture&lt;/b&gt; &amp;ndash; the picture behind the cards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Multiplication table&lt;/b&gt; &amp;ndash; shows every product from 1&amp;nbsp;&amp;times;&amp;nbsp;1 to 12&amp;nbsp;&amp;times;&amp;nbsp;12.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Press &lt;b&gt;OK&lt;/b&gt; to go back to the main menu. Preferences last until Numerola is closed.&lt;/p&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tecla Intro&lt;/b&gt; &amp;ndash; marcada, una respuesta se comprueba al pulsar Intro; sin marcar, una respuesta buena se nota en cuanto la escribes.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Respuesta&lt;/b&gt; &amp;ndash; muestra en la tarjeta un botón AYUDA que escribe la respuesta buena.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pausa&lt;/b&gt; &amp;ndash; cuánto tiempo queda verde una respuesta buena.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mover la tarjeta&lt;/b&gt; &amp;ndash; haz clic donde debe estar la tarjeta.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sonido&lt;/b&gt; y &lt;b&gt;Al azar&lt;/b&gt; &amp;ndash; los sonidos, y un sonido distinto cada vez, sacado de las listas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cambiar lista&lt;/b&gt; y &lt;b&gt;Sonidos por defecto&lt;/b&gt; &amp;ndash; elegir los sonidos.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sin imagen&lt;/b&gt; y &lt;b&gt;Nueva imagen&lt;/b&gt; &amp;ndash; la imagen detrás de las tarjetas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tabla de multiplicar&lt;/b&gt; &amp;ndash; muestra todos los productos de 1&amp;nbsp;&amp;times;&amp;nbsp;1 a 12&amp;nbsp;&amp;times;&amp;nbsp;12.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Pulsa &lt;b&gt;Aceptar&lt;/b&gt; para volver al menú. Los ajustes duran hasta que se cierra Numerola.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>&lt;p&gt;The boxes on the left set the biggest numbers for each kind of card. On the right you can choose special practice: adding the same number, the same number plus 1, or one chosen number, and a chosen multiplier, divisor or subtractor.&lt;/p&gt;&lt;p&gt;Press &lt;b&gt;OK&lt;/b&gt; when you are done. If a number is too big or too small, Numerola tells you which one, so you can fix it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Las casillas de la izquierda ponen los números más grandes para cada tipo de tarjeta. A la derecha puedes elegir una práctica especial: sumar el mismo número, el mismo número más 1 o un número fijo, y un multiplicador, un divisor o un sustraendo fijo.&lt;/p&gt;&lt;p&gt;Pulsa &lt;b&gt;Aceptar&lt;/b&gt; cuando termines. Si un número es demasiado grande o demasiado pequeño, Numerola te dice cuál para que lo corrijas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Run Test&lt;/b&gt; &amp;ndash; choose a test file, type your name, and answer every card. A test can have a time limit.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Run Continuous&lt;/b&gt; &amp;ndash; runs a test over and over until you press STOP.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Create Test&lt;/b&gt; &amp;ndash; a teacher makes a new test.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Student Results&lt;/b&gt; &amp;ndash; shows a student&apos;s saved results and average.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Multiplication Practice&lt;/b&gt; &amp;ndash; goes through one times table until you press Stop.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Exit&lt;/b&gt; &amp;ndash; back to the main menu.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Hacer una prueba&lt;/b&gt; &amp;ndash; elige un archivo de prueba, escribe tu nombre y contesta cada tarjeta. Una prueba puede tener un tiempo límite.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Prueba sin fin&lt;/b&gt; &amp;ndash; repite una prueba una y otra vez hasta que pulses PARAR.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Crear prueba&lt;/b&gt; &amp;ndash; un profesor o una profesora prepara una prueba nueva.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Resultados&lt;/b&gt; &amp;ndash; muestra los resultados guardados de un alumno y su media.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tablas de multiplicar&lt;/b&gt; &amp;ndash; recorre una tabla de multiplicar hasta que pulses Parar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Volver&lt;/b&gt; &amp;ndash; vuelve al menú.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Making a test</source>
        <translation>Crear una prueba</translation>
    </message>
    <message>
        <source>&lt;p&gt;First click the kind of test: addition, subtraction, multiplication or division. Then type the two numbers of a problem and click &lt;b&gt;Add to list&lt;/b&gt;. When all the problems are in the list, click &lt;b&gt;Save test&lt;/b&gt; and give the test a name. &lt;b&gt;Clear list&lt;/b&gt; starts again; &lt;b&gt;OK&lt;/b&gt; and &lt;b&gt;Cancel&lt;/b&gt; go back to the testing menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Primero haz clic en el tipo de prueba: suma, resta, multiplicación o división. Después escribe los dos números de una cuenta y haz clic en &lt;b&gt;Añadir&lt;/b&gt;. Cuando todas las cuentas estén en la lista, haz clic en &lt;b&gt;Guardar&lt;/b&gt; y ponle un nombre a la prueba. &lt;b&gt;Vaciar lista&lt;/b&gt; empieza de nuevo; &lt;b&gt;Aceptar&lt;/b&gt; y &lt;b&gt;Cancelar&lt;/b&gt; vuelven al menú de pruebas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Resultados de la prueba</translation>
    </message>
    <message>
        <source>&lt;p&gt;After a test you see how many problems were right and wrong, and your score. A score above 89 percent puts you on the &lt;b&gt;Honor Roll&lt;/b&gt;!&lt;/p&gt;&lt;p&gt;&lt;b&gt;Print&lt;/b&gt; prints this window with the result written under it: the test, the date, the score, the time taken and each missed problem with the answer given. With no printer, it offers to save the page as a PDF file. &lt;b&gt;Clear Honor Roll&lt;/b&gt; empties the honor roll. &lt;b&gt;Continue&lt;/b&gt; saves the result; tick &lt;b&gt;Redo incorrect problems&lt;/b&gt; first to try the missed problems again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Después de una prueba ves cuántas cuentas estaban bien y mal, y tu puntuación. ¡Con más del 89 por ciento entras en el &lt;b&gt;cuadro de honor&lt;/b&gt;!&lt;/p&gt;&lt;p&gt;&lt;b&gt;Imprimir&lt;/b&gt; imprime esta ventana con el resultado escrito debajo: la prueba, la fecha, la puntuación, el tiempo usado y cada cuenta fallada con la respuesta dada. Sin impresora, Numerola ofrece guardar la página como archivo PDF. &lt;b&gt;Vaciar cuadro&lt;/b&gt; vacía el cuadro de honor. &lt;b&gt;Seguir&lt;/b&gt; guarda el resultado; marca antes &lt;b&gt;Repetir las falladas&lt;/b&gt; para intentar otra vez las cuentas falladas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Student results</source>
        <translation>Resultados de un alumno</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose a student&apos;s results file (the student&apos;s name with .RLT) to see every test they have taken, with the date and the score, and their average. &lt;b&gt;Clear list&lt;/b&gt; deletes that student&apos;s results; &lt;b&gt;Continue&lt;/b&gt; goes back.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Elige el archivo de resultados de un alumno (su nombre con .RLT) para ver cada prueba que ha hecho, con la fecha y la puntuación, y su media. &lt;b&gt;Vaciar lista&lt;/b&gt; borra los resultados de ese alumno; &lt;b&gt;Seguir&lt;/b&gt; vuelve atrás.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Multiplication table</source>
        <translation>Tabla de multiplicar</translation>
    </message>
    <message>
        <source>&lt;p&gt;The table shows every product from 1&amp;nbsp;&amp;times;&amp;nbsp;1 to 12&amp;nbsp;&amp;times;&amp;nbsp;12: find one number along the top, the other down the side, and the answer where they meet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La tabla muestra todos los productos de 1&amp;nbsp;&amp;times;&amp;nbsp;1 a 12&amp;nbsp;&amp;times;&amp;nbsp;12: busca un número arriba, el otro en el lado, y el resultado está donde se cruzan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Modify Sounds</source>
        <translation>Cambiar sonidos</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each kind of sound (for a wrong answer, a right answer, a question, a message and a congratulation) has its own list. Click a category to see its sounds. To add one, click an empty slot and then &lt;b&gt;Add Sound&lt;/b&gt;; &lt;b&gt;Remove Sound&lt;/b&gt; empties a slot and &lt;b&gt;Test Sound&lt;/b&gt; plays it. &lt;b&gt;OK&lt;/b&gt; and &lt;b&gt;Cancel&lt;/b&gt; go back to the preferences.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cada tipo de sonido (para una respuesta mala, una respuesta buena, una pregunta, un mensaje y una felicitación) tiene su propia lista. Haz clic en un tipo para ver sus sonidos. Para añadir uno, haz clic en un hueco vacío y luego en &lt;b&gt;Añadir&lt;/b&gt;; &lt;b&gt;Quitar&lt;/b&gt; vacía un hueco y &lt;b&gt;Escuchar&lt;/b&gt; lo reproduce. &lt;b&gt;Aceptar&lt;/b&gt; y &lt;b&gt;Cancelar&lt;/b&gt; vuelven a los ajustes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Default Sounds</source>
        <translation>Sonidos por defecto</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a kind of sound to hear which file it uses when random sounds are off, and to choose another. &lt;b&gt;Exit&lt;/b&gt; goes back to the preferences.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Haz clic en un tipo de sonido para oír qué archivo usa cuando los sonidos al azar están apagados, y para elegir otro. &lt;b&gt;Volver&lt;/b&gt; regresa a los ajustes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Where Numerola keeps its files</source>
        <translation>Dónde guarda Numerola sus archivos</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numerola keeps everything in the folder it was started in: the sound lists (the six SND files), the honor roll HROLL.DAT, the tests you make, and each student&apos;s results file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Numerola guarda todo en la carpeta donde se abrió: las listas de sonidos (los seis archivos SND), el cuadro de honor HROLL.DAT, las pruebas que creas y el archivo de resultados de cada alumno.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Practise my facts</source>
        <translation>Practicar mis cuentas</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Practise my facts&lt;/b&gt; in the practice menu helps you learn your facts by heart, a few at a time. Type your name (the same name you use for tests), choose what to practise and how far the facts go, &lt;b&gt;to 10&lt;/b&gt; or &lt;b&gt;to 12&lt;/b&gt;, and click &lt;b&gt;Start&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Type each answer and press &lt;b&gt;Enter&lt;/b&gt;. A fact you know by heart is right and quick. When an answer is wrong or slow, the card shows the right answer, and the fact comes back two cards later. A session lasts about 5 minutes or 40 cards. You can stop at any time with &lt;b&gt;Return to Main Menu&lt;/b&gt; or the Esc key: every answer is kept.&lt;/p&gt;&lt;p&gt;The first time you practise something, Numerola asks each fact once to find out what you know already, so you do not start with facts you know.&lt;/p&gt;&lt;p&gt;For grown-ups: a fact counts as known by heart (fluent) when two of its last three answers were right within 3 seconds plus the child&apos;s own typing time, the last one right. Facts due for review (1, 3, 7 and 21 days after that, sooner for a fact that was slow or forgotten before) come first; at most four new facts come in a session, in a helpful order, each among known ones. Every answer goes into the student&apos;s answer log, NAME.LOG, with the pass &lt;i&gt;practice&lt;/i&gt; (or &lt;i&gt;placement&lt;/i&gt; for the first session&apos;s questions).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Practicar mis cuentas&lt;/b&gt;, en el menú de práctica, te ayuda a aprender tus cuentas de memoria, unas pocas cada vez. Escribe tu nombre (el mismo que usas en las pruebas), elige qué quieres practicar y hasta dónde, &lt;b&gt;hasta 10&lt;/b&gt; o &lt;b&gt;hasta 12&lt;/b&gt;, y haz clic en &lt;b&gt;Empezar&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Escribe cada respuesta y pulsa &lt;b&gt;Intro&lt;/b&gt;. Una cuenta que sabes de memoria está bien y es rápida. Si una respuesta está mal o es lenta, la tarjeta muestra la respuesta buena, y la cuenta vuelve dos tarjetas después. Una sesión dura unos 5 minutos o 40 tarjetas. Puedes parar cuando quieras con &lt;b&gt;Volver al menú&lt;/b&gt; o la tecla Esc: todas las respuestas se guardan.&lt;/p&gt;&lt;p&gt;La primera vez que practicas algo, Numerola pregunta cada cuenta una vez para saber lo que ya sabes, y así no empiezas con cuentas que ya conoces.&lt;/p&gt;&lt;p&gt;Para los adultos: una cuenta se sabe de memoria (con soltura) cuando dos de sus tres últimas respuestas fueron buenas en menos de 3 segundos más el tiempo que el niño tarda en escribir, y la última fue buena. Las cuentas que toca repasar (1, 3, 7 y 21 días después, antes si una cuenta fue lenta o ya se olvidó alguna vez) van primero; en una sesión entran como mucho cuatro cuentas nuevas, en un orden que ayuda, cada una entre cuentas conocidas. Cada respuesta va al registro de respuestas del alumno, NOMBRE.LOG, con la pasada &lt;i&gt;practice&lt;/i&gt; (o &lt;i&gt;placement&lt;/i&gt; para las preguntas de la primera sesión).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>After practising your facts</source>
        <translation>Después de practicar</translation>
    </message>
    <message>
        <source>&lt;p&gt;At the end of a session you see how many cards you answered and how many were right, how many facts you learned by heart today, how many of all the facts you know by heart, and on how many days in a row you have practised. &lt;b&gt;Main Menu&lt;/b&gt; goes back.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al final de una sesión ves cuántas tarjetas has contestado y cuántas estaban bien, cuántas cuentas has aprendido de memoria hoy, cuántas de todas las cuentas sabes de memoria y cuántos días seguidos has practicado. &lt;b&gt;Menú&lt;/b&gt; te lleva de vuelta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Your certificate</source>
        <translation>Tu diploma</translation>
    </message>
    <message>
        <source>&lt;p&gt;When you know every fact by heart, you earn a certificate with your name and the date. &lt;b&gt;Print&lt;/b&gt; prints it, and &lt;b&gt;Save as PDF&lt;/b&gt; saves it as a file to print later or send. &lt;b&gt;Close&lt;/b&gt; goes back.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cuando sabes todas las cuentas de memoria, ganas un diploma con tu nombre y la fecha. &lt;b&gt;Imprimir&lt;/b&gt; lo imprime, y &lt;b&gt;Guardar como PDF&lt;/b&gt; lo guarda en un archivo para imprimirlo más tarde o enviarlo. &lt;b&gt;Cerrar&lt;/b&gt; te lleva de vuelta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Progress&lt;/b&gt; in the student results window shows how that student is doing over the &lt;b&gt;Period&lt;/b&gt; chosen at the top: this week, this month, this school term (the last 12 weeks), this year, all, or between two dates.&lt;/p&gt;&lt;p&gt;The summary gives the tests of the period, each kind of problem&apos;s average and trend, the facts fluent out of all, and the facts to practise, those needing it most first. A trend is &lt;i&gt;up&lt;/i&gt; or &lt;i&gt;down&lt;/i&gt; only when the straight line fitted through the period&apos;s tests of that kind rises or falls by 10 points or more from the first test to the last; otherwise it is &lt;i&gt;flat&lt;/i&gt;, and with fewer than 3 tests there is none.&lt;/p&gt;&lt;p&gt;The chart shows the score of each test, one line for each kind of problem, with the honor roll&apos;s line at 90 percent; point at a test to see its date, name and score. The grid shows each fact in the colour of its state: grey not yet seen, orange (!) needs practice, yellow (?) learning, light blue (&amp;#x2713;) fluent, dark blue (&amp;#x2605;) kept. A fact is fluent when it was right within the child&apos;s fluency time in two of its last three tries; kept when it was fluent again a week later. Each square shows the percent right of the last 5 tries; point at it to see its state, its right answers and its median time. Subtraction is laid out by the number taken away and the difference, division by the divisor and the quotient, like the times table. Facts beyond the grid are listed under it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Print&lt;/b&gt; and &lt;b&gt;Save as PDF&lt;/b&gt; make the report chosen beside them: the &lt;i&gt;page for parents&lt;/i&gt; (the headline, the chart and up to five facts with how to practise them at home) or the &lt;i&gt;teacher&apos;s report&lt;/i&gt; (the same, each grid on a page, then the tests). &lt;b&gt;Export CSV&lt;/b&gt; writes the period&apos;s answers and its tests as two files. &lt;b&gt;Make a test of these facts&lt;/b&gt; writes a test file of up to 20 facts to practise of the grid shown.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Class Progress&lt;/b&gt; in the testing menu lists every student of this folder over a period: tests, last test, averages and trends in the grid&apos;s colours, facts fluent and the last practice, with the class&apos;s weakest facts above. Click a column&apos;s header to sort by it, or sort by need (the lowest average first); open a student&apos;s progress from a row.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Progreso&lt;/b&gt;, en la ventana de resultados, muestra cómo va el alumno en el &lt;b&gt;periodo&lt;/b&gt; elegido arriba: esta semana, este mes, este trimestre (las últimas 12 semanas), este año, todo, o entre dos fechas.&lt;/p&gt;&lt;p&gt;El resumen da las pruebas del periodo, la media y la tendencia de cada operación, las cuentas con soltura del total, y las cuentas que hay que practicar, las más urgentes primero. Una tendencia &lt;i&gt;sube&lt;/i&gt; o &lt;i&gt;baja&lt;/i&gt; solo cuando la recta trazada por las pruebas de esa operación sube o baja 10 puntos o más de la primera prueba a la última; si no, es &lt;i&gt;estable&lt;/i&gt;, y con menos de 3 pruebas no hay tendencia.&lt;/p&gt;&lt;p&gt;El gráfico muestra la nota de cada prueba, una línea por operación, con la línea del cuadro de honor en el 90 por ciento; señala una prueba para ver su fecha, su nombre y su nota. La cuadrícula muestra cada cuenta con el color de su estado: gris sin ver, naranja (!) hay que practicar, amarillo (?) aprendiendo, azul claro (&amp;#x2713;) con soltura, azul oscuro (&amp;#x2605;) aprendida. Una cuenta va con soltura cuando estuvo bien dentro del tiempo del niño en dos de sus tres últimos intentos; aprendida cuando volvió a ir con soltura una semana después. Cada casilla muestra el porcentaje de aciertos de los 5 últimos intentos; señálala para ver su estado, sus aciertos y su tiempo mediano. La resta se ordena por el número que se quita y el resultado, la división por el divisor y el cociente, como la tabla de multiplicar. Las cuentas fuera de la cuadrícula aparecen debajo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Imprimir&lt;/b&gt; y &lt;b&gt;Guardar como PDF&lt;/b&gt; hacen el informe elegido al lado: la &lt;i&gt;página para las familias&lt;/i&gt; (lo principal, el gráfico y hasta cinco cuentas con cómo practicarlas en casa) o el &lt;i&gt;informe para el maestro&lt;/i&gt; (lo mismo, cada cuadrícula en una página, y después las pruebas). &lt;b&gt;Exportar CSV&lt;/b&gt; escribe las respuestas y las pruebas del periodo en dos archivos. &lt;b&gt;Hacer una prueba con estas cuentas&lt;/b&gt; escribe un archivo de prueba con hasta 20 cuentas que practicar de la cuadrícula mostrada.&lt;/p&gt;&lt;p&gt;&lt;b&gt;La clase&lt;/b&gt;, en el menú de pruebas, muestra todos los alumnos de esta carpeta en un periodo: pruebas, última prueba, medias y tendencias con los colores de la cuadrícula, cuentas con soltura y la última práctica, con las cuentas más difíciles de la clase encima. Haz clic en el encabezado de una columna para ordenar por ella, u ordena por necesidad (la media más baja primero); abre el progreso de un alumno desde una fila.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Numerola Help</source>
        <translation>Ayuda de Numerola</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LIMITSFORM</name>
    <message>
        <source>You have entered an incorrect value for Addition(Highest Total).</source>
        <translation>Este número no vale: Suma (Total máximo).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Multiplication(Highest Total).</source>
        <translation>Este número no vale: Multiplicación (Total máximo).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Multiplication(Highest Multiplier)</source>
        <translation>Este número no vale: Multiplicación (Multiplicador máximo).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Multiplication(Specific Multiplier)</source>
        <translation>Este número no vale: Multiplicación (Multiplicador fijo).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Division(Highest Divisor)</source>
        <translation>Este número no vale: División (Divisor máximo).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Division(Specific Divisor)</source>
        <translation>Este número no vale: División (Divisor fijo).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Subtraction(Highest Subtractor)</source>
        <translation>Este número no vale: Resta (Sustraendo máximo).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Subtraction(Specific Subtractor)</source>
        <translation>Este número no vale: Resta (Sustraendo fijo).</translation>
    </message>
    <message>
        <source>You have entered an incorrect value for Addition(Specific Number)</source>
        <translation>Este número no vale: Suma (Número fijo).</translation>
    </message>
    <message>
        <source>Add same number plus 1</source>
        <translation>Mismo número más 1</translation>
    </message>
    <message>
        <source>Add same number</source>
        <translation>Mismo número</translation>
    </message>
    <message>
        <source>Add specific number</source>
        <translation>Número fijo</translation>
    </message>
    <message>
        <source>Specific multiplier</source>
        <translation>Multiplicador fijo</translation>
    </message>
    <message>
        <source>Limits Entry</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Total máximo</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Highest multiiplier</source>
        <translation>Multiplicador máx.</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Highest divsor</source>
        <translation>Divisor máximo</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Highest subtractor</source>
        <translation>Sustraendo máximo</translation>
    </message>
    <message>
        <source>Specific divisor</source>
        <translation>Divisor fijo</translation>
    </message>
    <message>
        <source>Specific subtractor</source>
        <translation>Sustraendo fijo</translation>
    </message>
    <message>
        <source>No addition card fits these limits: with %5 and %6 on, the smallest card would be %1 + %2 = %3, more than the highest total %4.

Raise the highest total for addition to at least %3, or select %6 and enter a smaller number.</source>
        <translation>Ninguna tarjeta de suma cabe en estos límites: con %5 y %6, la tarjeta más pequeña sería %1 + %2 = %3, más que el total máximo %4.

Sube el total máximo de la suma a %3 como mínimo, o elige %6 y escribe un número más pequeño.</translation>
    </message>
    <message>
        <source>No addition card fits these limits: with %5 on, the smallest card would be %1 + %2 = %3, more than the highest total %4.

Raise the highest total for addition to at least %3.</source>
        <translation>Ninguna tarjeta de suma cabe en estos límites: con %5, la tarjeta más pequeña sería %1 + %2 = %3, más que el total máximo %4.

Sube el total máximo de la suma a %3 como mínimo.</translation>
    </message>
    <message>
        <source>No addition card fits these limits: with %5 on, the smallest card would be %1 + %2 = %3, more than the highest total %4.

Raise the highest total for addition to at least %3, or select %5 and enter a smaller number.</source>
        <translation>Ninguna tarjeta de suma cabe en estos límites: con %5, la tarjeta más pequeña sería %1 + %2 = %3, más que el total máximo %4.

Sube el total máximo de la suma a %3 como mínimo, o elige %5 y escribe un número más pequeño.</translation>
    </message>
    <message>
        <source>No addition card fits these limits: the smallest card would be %1 + %2 = %3, more than the highest total %4.

Raise the highest total for addition to at least %3.</source>
        <translation>Ninguna tarjeta de suma cabe en estos límites: la tarjeta más pequeña sería %1 + %2 = %3, más que el total máximo %4.

Sube el total máximo de la suma a %3 como mínimo.</translation>
    </message>
    <message>
        <source>No multiplication card fits these limits: with %4 on, the smallest card would be 1 x %1 = %2, more than the highest total %3.

Raise the highest total for multiplication to at least %2, or check %4 and enter a smaller multiplier.</source>
        <translation>Ninguna tarjeta de multiplicación cabe en estos límites: con %4, la tarjeta más pequeña sería 1 × %1 = %2, más que el total máximo %3.

Sube el total máximo de la multiplicación a %2 como mínimo, o marca %4 y escribe un multiplicador más pequeño.</translation>
    </message>
    <message>
        <source>No multiplication card fits these limits: the smallest card would be 1 x %1 = %2, more than the highest total %3.

Raise the highest total for multiplication to at least %2.</source>
        <translation>Ninguna tarjeta de multiplicación cabe en estos límites: la tarjeta más pequeña sería 1 × %1 = %2, más que el total máximo %3.

Sube el total máximo de la multiplicación a %2 como mínimo.</translation>
    </message>
</context>
<context>
    <name>MENUFORM</name>
    <message>
        <source>Numerola Main Menu</source>
        <translation>Menú de Numerola</translation>
    </message>
    <message>
        <source>Practice Flash Cards</source>
        <translation>Practicar con tarjetas</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit Numerola</source>
        <translation>Salir de Numerola</translation>
    </message>
</context>
<context>
    <name>MENURUN</name>
    <message>
        <source>Practice Flash Cards Menu</source>
        <translation>Practicar con tarjetas</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Practise my facts</source>
        <translation>Practicar mis cuentas</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Oops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>No addition card fits the number limits. With &quot;Add same number plus 1&quot; the smallest sum, %1 + %2, is more than the highest total, %3.

Please choose Limits on the main menu and change them.</source>
        <translation>Ninguna tarjeta de suma cabe en los límites. Con «Mismo número más 1», la suma más pequeña, %1 + %2, es mayor que el total máximo, %3.

Elige Límites en el menú y cámbialos.</translation>
    </message>
    <message>
        <source>No addition card fits the number limits. With &quot;Add same number&quot; the smallest sum, %1 + %1, is more than the highest total, %2.

Please choose Limits on the main menu and change them.</source>
        <translation>Ninguna tarjeta de suma cabe en los límites. Con «Mismo número», la suma más pequeña, %1 + %1, es mayor que el total máximo, %2.

Elige Límites en el menú y cámbialos.</translation>
    </message>
    <message>
        <source>No addition card fits the number limits. The smallest sum, %1 + %2, is more than the highest total, %3.

Please choose Limits on the main menu and change them.</source>
        <translation>Ninguna tarjeta de suma cabe en los límites. La suma más pequeña, %1 + %2, es mayor que el total máximo, %3.

Elige Límites en el menú y cámbialos.</translation>
    </message>
    <message>
        <source>No multiplication card fits the number limits. The smallest product, %1 x %2, is more than the highest total, %3.

Please choose Limits on the main menu and change them.</source>
        <translation>Ninguna tarjeta de multiplicación cabe en los límites. El producto más pequeño, %1 × %2, es mayor que el total máximo, %3.

Elige Límites en el menú y cámbialos.</translation>
    </message>
    <message>
        <source>The answer could not be kept in the answer log %1: %2</source>
        <translation>La respuesta no se pudo guardar en el registro de respuestas %1: %2</translation>
    </message>
    <message>
        <source>The honor roll %1, so it is not shown and is left as it is; no names can be added to it until that is put right.</source>
        <translation>El cuadro de honor %1, así que no se muestra y se deja como está; no se pueden añadir nombres hasta que se arregle.</translation>
    </message>
    <message>
        <source>The honor roll %1 holds lines longer than %2 characters; they are shown cut short and will be saved that way.</source>
        <translation>El cuadro de honor %1 tiene líneas de más de %2 caracteres; se muestran cortadas y se guardarán así.</translation>
    </message>
    <message>
        <source>The honor roll could not be saved: %1 %2, so it is left as it is.</source>
        <translation>No se pudo guardar el cuadro de honor: %1 %2, así que se deja como está.</translation>
    </message>
    <message>
        <source>The honor roll could not be saved in the file %1: %2</source>
        <translation>No se pudo guardar el cuadro de honor en el archivo %1: %2</translation>
    </message>
    <message>
        <source>The result could not be stored in the file %1: %2</source>
        <translation>No se pudo guardar el resultado en el archivo %1: %2</translation>
    </message>
    <message>
        <source>You do not have enough memory to load this sound. Shut off other applications and try again.</source>
        <translation>No hay memoria suficiente para este sonido. Cierra otros programas y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 wasn&apos;t found. It will be created when you exit.</source>
        <translation>No se encontró %1. Se creará al salir.</translation>
    </message>
    <message>
        <source>%1, so its default sounds are used. It is left as it is.</source>
        <comment>%1: the sound list and what is wrong with it</comment>
        <translation>%1, así que se usan los sonidos por defecto. El archivo se deja como está.</translation>
    </message>
    <message>
        <source>The sound list %1 %2, so it is not replaced and changes to it are lost.</source>
        <comment>%1: the file&apos;s name; %2: what is wrong with it</comment>
        <translation>La lista de sonidos %1 %2, así que no se reemplaza y sus cambios se pierden.</translation>
    </message>
    <message>
        <source>The sound list %1 could not be saved, so changes to it are lost. Check that the folder can be written to.</source>
        <translation>No se pudo guardar la lista de sonidos %1, así que sus cambios se pierden. Comprueba que se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>Open test file</source>
        <translation>Abrir una prueba</translation>
    </message>
    <message>
        <source>Test|*.TST|Error|*.ERR</source>
        <comment>the file dialog&apos;s filters: a name, |, its pattern (keep the patterns)</comment>
        <translation>Prueba|*.TST|Errores|*.ERR</translation>
    </message>
    <message>
        <source>The test file %1 holds more problems than a test can have.</source>
        <translation>El archivo de prueba %1 tiene más cuentas de las que puede tener una prueba.</translation>
    </message>
    <message>
        <source>The test file %1, so it cannot be run.</source>
        <comment>%1: the file and what is wrong with it</comment>
        <translation>El archivo de prueba %1, así que la prueba no puede empezar.</translation>
    </message>
    <message>
        <source>The test file %1 holds no problems.</source>
        <translation>El archivo de prueba %1 no tiene cuentas.</translation>
    </message>
    <message>
        <source>The test file %1 is not a test: its first record names no kind of problem.</source>
        <translation>El archivo %1 no es una prueba: su primer registro no indica ningún tipo de cuenta.</translation>
    </message>
    <message>
        <source>The test file %1 divides by 0 in problem %2, so it cannot be run.</source>
        <translation>El archivo de prueba %1 divide entre 0 en la cuenta %2, así que la prueba no puede empezar.</translation>
    </message>
    <message>
        <source>The test file %1 cannot be run: the answer to problem %2 (%3 %4 %5) cannot be typed in the answer box.</source>
        <translation>La prueba %1 no puede empezar: la respuesta a la cuenta %2 (%3 %4 %5) no cabe en la casilla de respuesta.</translation>
    </message>
    <message>
        <source>The test could not be saved in the file %1: %2</source>
        <translation>No se pudo guardar la prueba en el archivo %1: %2</translation>
    </message>
    <message>
        <source>The name of the sound file %1 has a line break in it, which a sound list cannot keep. Rename the file and choose it again.</source>
        <translation>El nombre del archivo de sonido %1 tiene un salto de línea, que una lista de sonidos no puede guardar. Cambia el nombre del archivo y vuelve a elegirlo.</translation>
    </message>
    <message>
        <source>The test could not be saved: %1 %2, so it is left as it is.</source>
        <comment>%1: the file&apos;s name; %2: what is wrong with it</comment>
        <translation>No se pudo guardar la prueba: %1 %2, así que se deja como está.</translation>
    </message>
</context>
<context>
    <name>NUMREG7</name>
    <message>
        <source>%1% CORRECT</source>
        <translation>%1 % BIEN</translation>
    </message>
    <message>
        <source>%1% INCORRECT</source>
        <translation>%1 % MAL</translation>
    </message>
    <message>
        <source>Test results and honor roll</source>
        <translation>Resultado de la prueba y cuadro de honor</translation>
    </message>
    <message>
        <source>% Correct</source>
        <translation>% bien</translation>
    </message>
    <message>
        <source>% Incorrect</source>
        <translation>% mal</translation>
    </message>
    <message>
        <source>Test time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Finish time</source>
        <translation>Has tardado</translation>
    </message>
    <message>
        <source>CONGRATULATIONS</source>
        <translation>FELICIDADES</translation>
    </message>
    <message>
        <source>Honor Roll</source>
        <translation>Cuadro de honor</translation>
    </message>
    <message>
        <source>Clear Honor Roll</source>
        <translation>Vaciar el cuadro</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Redo incorrect problems</source>
        <translation>Repetir las que están mal</translation>
    </message>
    <message>
        <source>The honor roll file wasn&apos;t found.  A new one will be created.</source>
        <translation>No se encontró el cuadro de honor. Se creará uno nuevo.</translation>
    </message>
    <message>
        <source>The results could not be printed.</source>
        <translation>No se pudo imprimir el resultado.</translation>
    </message>
    <message>
        <source>Save the results as PDF</source>
        <translation>Guardar el resultado como PDF</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.  Save the page as a PDF file instead?</source>
        <translation>Este ordenador no tiene impresora. ¿Guardar la página como archivo PDF?</translation>
    </message>
    <message>
        <source>results.pdf</source>
        <translation>resultado.pdf</translation>
    </message>
    <message>
        <source>Click the OK button to erase all names from the Honor Roll.</source>
        <translation>Haz clic en Aceptar para borrar todos los nombres del cuadro de honor.</translation>
    </message>
    <message>
        <source>New Honor Roll</source>
        <translation>Nuevo cuadro de honor</translation>
    </message>
</context>
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
</context>
<context>
    <name>PREFMENU</name>
    <message>
        <source>The pause must be from .001 to 65.535 seconds. The pause has not been changed.</source>
        <translation>La pausa debe durar de 0,001 a 65,535 segundos. La pausa no se ha cambiado.</translation>
    </message>
    <message>
        <source>The file %1.</source>
        <comment>&quot;The file is a link.&quot;</comment>
        <translation>El archivo %1.</translation>
    </message>
    <message>
        <source>The file could not be found or opened.</source>
        <translation>No se encontró el archivo o no se pudo abrir.</translation>
    </message>
    <message>
        <source>The file is not a picture this program can read.</source>
        <translation>El archivo no es una imagen que este programa sepa leer.</translation>
    </message>
    <message>
        <source>The file is damaged, or the picture is too large for the memory available.</source>
        <translation>El archivo está dañado, o la imagen es demasiado grande para la memoria libre.</translation>
    </message>
    <message>
        <source>The picture %1 could not be loaded. %2 The picture shown before has been kept.</source>
        <translation>No se pudo cargar la imagen %1. %2 Se mantiene la imagen de antes.</translation>
    </message>
    <message>
        <source>Preferences Entry</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Enter key on</source>
        <translation>Tecla Intro</translation>
    </message>
    <message>
        <source>Set pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Answer on</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Move flashcard</source>
        <translation>Mover la tarjeta</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Modify list</source>
        <translation>Cambiar lista</translation>
    </message>
    <message>
        <source>Random on</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Default sounds</source>
        <translation>Sonidos por defecto</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Load new picture</source>
        <translation>Nueva imagen</translation>
    </message>
    <message>
        <source>Multiplication table</source>
        <translation>Tabla de multiplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Enter the number of seconds you wish to pause after the answer is entered.  Use decimal numbers to pause less than 1 second. Example - .1 .</source>
        <translation>¿Cuántos segundos de pausa después de la respuesta? Para menos de 1 segundo escribe, por ejemplo, .1</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Click anywhere on the screen to move the card.</source>
        <translation>Haz clic en cualquier sitio de la pantalla para mover la tarjeta.</translation>
    </message>
    <message>
        <source>Click on the OK button when you are done.</source>
        <translation>Haz clic en Aceptar cuando termines.</translation>
    </message>
    <message>
        <source>New Picture</source>
        <translation>Nueva imagen</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>PeriodChooser</name>
    <message>
        <source>P&amp;eriod:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Primer día</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo PDF %1.</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so nothing was printed.</source>
        <translation>No hay ninguna impresora configurada en este ordenador, así que no se imprimió nada.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo poner en marcha la impresora.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimir %1</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se pudo imprimir el informe.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo PDF %1: %2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Week of %1: 1 test, %2%</source>
        <translation>Semana del %1: 1 prueba, %2 %</translation>
    </message>
    <message>
        <source>Week of %1: %2 tests, average %3%</source>
        <translation>Semana del %1: %2 pruebas, media %3 %</translation>
    </message>
    <message>
        <source>No fact needs practice in this period.</source>
        <translation>En este periodo no hay que practicar ninguna cuenta.</translation>
    </message>
    <message>
        <source>%1 student</source>
        <translation>%1 alumno</translation>
    </message>
    <message>
        <source>%1 students</source>
        <translation>%1 alumnos</translation>
    </message>
    <message>
        <source>The class&apos;s weakest facts: %1.</source>
        <translation>Las cuentas más difíciles para la clase: %1.</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation>Cuentas: %1</translation>
    </message>
    <message>
        <source>Rows: the %1; columns: the %2.</source>
        <translation>Filas: %1; columnas: %2.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>This school term</source>
        <translation>Este trimestre</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Between two dates</source>
        <translation>Entre dos fechas</translation>
    </message>
    <message>
        <source>every test and answer kept</source>
        <translation>todas las pruebas y respuestas guardadas</translation>
    </message>
    <message>
        <source>up to %1</source>
        <translation>hasta el %1</translation>
    </message>
    <message>
        <source>from %1 on</source>
        <translation>desde el %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>this week (%1)</source>
        <translation>esta semana (%1)</translation>
    </message>
    <message>
        <source>this month (%1)</source>
        <translation>este mes (%1)</translation>
    </message>
    <message>
        <source>this school term, the last %1 weeks (%2)</source>
        <translation>este trimestre, las últimas %1 semanas (%2)</translation>
    </message>
    <message>
        <source>this year (%1)</source>
        <translation>este año (%1)</translation>
    </message>
    <message>
        <source>up</source>
        <translation>sube</translation>
    </message>
    <message>
        <source>down</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>estable</translation>
    </message>
    <message>
        <source>too few tests</source>
        <translation>pocas pruebas</translation>
    </message>
    <message>
        <source>%1 line of %2 could not be read and was left out.</source>
        <translation>%1 línea de %2 no se pudo leer y se dejó fuera.</translation>
    </message>
    <message>
        <source>%1 lines of %2 could not be read and were left out.</source>
        <translation>%1 líneas de %2 no se pudieron leer y se dejaron fuera.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>%1 answer</source>
        <translation>%1 respuesta</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 respuestas</translation>
    </message>
    <message>
        <source>%1 problem (%2) lies outside the grid and is not drawn: %3.</source>
        <translation>%1 cuenta (%2) queda fuera de la cuadrícula y no se dibuja: %3.</translation>
    </message>
    <message>
        <source>%1 problems (%2) lie outside the grid and are not drawn: %3.</source>
        <translation>%1 cuentas (%2) quedan fuera de la cuadrícula y no se dibujan: %3.</translation>
    </message>
    <message>
        <source>right %1 of 1 try</source>
        <translation>bien %1 de 1 intento</translation>
    </message>
    <message>
        <source>right %1 of the last %2 tries</source>
        <translation>bien %1 de los %2 últimos intentos</translation>
    </message>
    <message>
        <source>%1: %2, %3, median %4 s</source>
        <translation>%1: %2, %3, mediana %4 s</translation>
    </message>
    <message>
        <source>%1: %2% right of 1 try.</source>
        <translation>%1: %2 % bien en 1 intento.</translation>
    </message>
    <message>
        <source>%1: %2% right of the last %3 tries.</source>
        <translation>%1: %2 % bien en los %3 últimos intentos.</translation>
    </message>
    <message>
        <source>Adding 0 leaves the number as it is.</source>
        <translation>Sumar 0 deja el número igual.</translation>
    </message>
    <message>
        <source>Count on from the larger number: %1, then %2 more.</source>
        <translation>Contar desde el número mayor: %1, y luego %2 más.</translation>
    </message>
    <message>
        <source>A double: say it together with %1 + %1 and %2 + %2.</source>
        <translation>Un doble: decirlo junto con %1 + %1 y %2 + %2.</translation>
    </message>
    <message>
        <source>Adding 10 to %1 makes %2: one ten more.</source>
        <translation>%1 más 10 es %2: una decena más.</translation>
    </message>
    <message>
        <source>A near double: one more than %1 + %1 = %2.</source>
        <translation>Casi un doble: uno más que %1 + %1 = %2.</translation>
    </message>
    <message>
        <source>%1 and %2 make ten.</source>
        <translation>%1 y %2 hacen diez.</translation>
    </message>
    <message>
        <source>Make ten: %1 + %2 is 10 + %3.</source>
        <translation>Pasar por el diez: %1 + %2 es 10 + %3.</translation>
    </message>
    <message>
        <source>Add the tens, then the ones, then put them together.</source>
        <translation>Sumar las decenas, luego las unidades, y luego juntarlas.</translation>
    </message>
    <message>
        <source>A square: picture %1 rows of %1, which make %2.</source>
        <translation>Un cuadrado: imagina %1 filas de %1, que son %2.</translation>
    </message>
    <message>
        <source>Anything times 0 is 0.</source>
        <translation>Cualquier número por 0 es 0.</translation>
    </message>
    <message>
        <source>Anything times 1 is itself.</source>
        <translation>Cualquier número por 1 es el mismo número.</translation>
    </message>
    <message>
        <source>Times 2 is a double: %1 + %1.</source>
        <translation>Por 2 es el doble: %1 + %1.</translation>
    </message>
    <message>
        <source>Times 10 puts a 0 after the number: %1.</source>
        <translation>Por 10 pone un 0 detrás del número: %1.</translation>
    </message>
    <message>
        <source>Times 5 is half of times 10: half of %1.</source>
        <translation>Por 5 es la mitad de por 10: la mitad de %1.</translation>
    </message>
    <message>
        <source>Times 9 is times 10 less one %1: %2 - %1.</source>
        <translation>Por 9 es por 10 menos un %1: %2 - %1.</translation>
    </message>
    <message>
        <source>Times 11 is times 10 and one more %1: %2 + %1.</source>
        <translation>Por 11 es por 10 y un %1 más: %2 + %1.</translation>
    </message>
    <message>
        <source>Times 4 is double the double: %1 doubled is %2, doubled again %3.</source>
        <translation>Por 4 es el doble del doble: el doble de %1 es %2, y otra vez el doble %3.</translation>
    </message>
    <message>
        <source>Times 3 is the double and one more %1: %2 + %1.</source>
        <translation>Por 3 es el doble y un %1 más: %2 + %1.</translation>
    </message>
    <message>
        <source>Times 6 is times 5 and one more %1: %2 + %1.</source>
        <translation>Por 6 es por 5 y un %1 más: %2 + %1.</translation>
    </message>
    <message>
        <source>Times 8 is times 4 doubled: %1 x 4 = %2, doubled is %3.</source>
        <translation>Por 8 es el doble de por 4: %1 × 4 = %2, el doble es %3.</translation>
    </message>
    <message>
        <source>Times 7 is times 5 and times 2: %1 + %2.</source>
        <translation>Por 7 es por 5 y por 2: %1 + %2.</translation>
    </message>
    <message>
        <source>Times 12 is times 10 and times 2: %1 + %2.</source>
        <translation>Por 12 es por 10 y por 2: %1 + %2.</translation>
    </message>
    <message>
        <source>Split the larger number into tens and ones and multiply each.</source>
        <translation>Separar el número mayor en decenas y unidades y multiplicar cada parte.</translation>
    </message>
    <message>
        <source>Count on from the first number.</source>
        <translation>Contar desde el primer número.</translation>
    </message>
    <message>
        <source>Taking away 0 leaves the number as it is.</source>
        <translation>Restar 0 deja el número igual.</translation>
    </message>
    <message>
        <source>Think of the addition: %1 + ? = %2.</source>
        <translation>Piensa en la suma: %1 + ? = %2.</translation>
    </message>
    <message>
        <source>Dividing by 1 leaves the number as it is.</source>
        <translation>Dividir entre 1 deja el número igual.</translation>
    </message>
    <message>
        <source>Think of the multiplication: %1 x ? = %2.</source>
        <translation>Piensa en la multiplicación: %1 × ? = %2.</translation>
    </message>
    <message>
        <source>blank: %1</source>
        <translation>en blanco: %1</translation>
    </message>
    <message>
        <source>Each square shows the percent right of the fact&apos;s last %1 tries and a mark for its state: %2.</source>
        <translation>Cada casilla muestra el porcentaje de aciertos de los %1 últimos intentos y una marca de su estado: %2.</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <translation>Cuentas con soltura</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Todas las pruebas</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progreso de %1</translation>
    </message>
    <message>
        <source>Period: %1. Printed on %2.</source>
        <translation>Periodo: %1. Impreso el %2.</translation>
    </message>
    <message>
        <source>At a glance</source>
        <translation>De un vistazo</translation>
    </message>
    <message>
        <source>No test was taken and no answer was given in this period.</source>
        <translation>En este periodo no hubo pruebas ni respuestas.</translation>
    </message>
    <message>
        <source>Facts to practise at home</source>
        <translation>Cuentas para practicar en casa</translation>
    </message>
    <message>
        <source>A few minutes on most days help more than a long time once a week: say each fact with its answer, then cover the answer and say it again.</source>
        <translation>Unos minutos casi todos los días ayudan más que mucho rato una vez por semana: decir cada cuenta con su resultado, tapar el resultado y decirla otra vez.</translation>
    </message>
    <message>
        <source>Rows: the %1; columns: the %2. %3</source>
        <translation>Filas: %1; columnas: %2. %3</translation>
    </message>
    <message>
        <source>No test was taken in this period.</source>
        <translation>En este periodo no hubo pruebas.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Class progress</source>
        <translation>Progreso de la clase</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Última prueba</translation>
    </message>
    <message>
        <source>Fluent %1</source>
        <translation>Soltura %1</translation>
    </message>
    <message>
        <source>Last practice</source>
        <translation>Última práctica</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Legend of the grid&apos;s colours</source>
        <translation>Leyenda de los colores de la cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Report:</source>
        <translation>&amp;Informe:</translation>
    </message>
    <message>
        <source>Page for parents</source>
        <translation>Página para las familias</translation>
    </message>
    <message>
        <source>Teacher&apos;s report</source>
        <translation>Informe para el maestro</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Guardar como PDF...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>&amp;Make a test of these facts...</source>
        <translation>&amp;Hacer una prueba con estas cuentas...</translation>
    </message>
    <message>
        <source>A test file of the facts to practise of the grid shown (at most %1)</source>
        <translation>Un archivo de prueba con las cuentas que practicar de la cuadrícula mostrada (como mucho %1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progreso de %1</translation>
    </message>
    <message>
        <source>No answers have been kept for %1 yet, so there is no grid of facts.</source>
        <translation>Todavía no hay respuestas guardadas de %1, así que no hay cuadrícula de cuentas.</translation>
    </message>
    <message>
        <source>Tests taken in this period: %1; answers kept: %2.</source>
        <translation>Pruebas del periodo: %1; respuestas guardadas: %2.</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 de %3</translation>
    </message>
    <message>
        <source>Average per operation: %1.</source>
        <translation>Media por operación: %1.</translation>
    </message>
    <message>
        <source>Facts fluent: %1.</source>
        <translation>Cuentas con soltura: %1.</translation>
    </message>
    <message>
        <source>%1 (%2 right)</source>
        <translation>%1 (%2 bien)</translation>
    </message>
    <message>
        <source>No fact needs practice in this period.</source>
        <translation>En este periodo no hay que practicar ninguna cuenta.</translation>
    </message>
    <message>
        <source>Facts to practise: %1.</source>
        <translation>Para practicar: %1.</translation>
    </message>
    <message>
        <source>Percent correct per test</source>
        <translation>Porcentaje de aciertos por prueba</translation>
    </message>
    <message>
        <source>Chart of percent correct per test</source>
        <translation>Gráfico del porcentaje de aciertos por prueba</translation>
    </message>
    <message>
        <source>Stored results</source>
        <translation>Resultados guardados</translation>
    </message>
    <message>
        <source>Honor roll (%1%)</source>
        <translation>Cuadro de honor (%1 %)</translation>
    </message>
    <message>
        <source>No answers in this period.</source>
        <translation>No hay respuestas en este periodo.</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Rows: the %1; columns: the %2. %3</source>
        <translation>Filas: %1; columnas: %2. %3</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Guardar el informe como PDF</translation>
    </message>
    <message>
        <source>%1 progress.pdf</source>
        <translation>%1 progreso.pdf</translation>
    </message>
    <message>
        <source>%1 progress for parents.pdf</source>
        <translation>%1 progreso para las familias.pdf</translation>
    </message>
    <message>
        <source>Export the answers as CSV</source>
        <translation>Exportar las respuestas como CSV</translation>
    </message>
    <message>
        <source>The answers were written to %1 and the tests to %2.</source>
        <translation>Las respuestas están en %1 y las pruebas en %2.</translation>
    </message>
    <message>
        <source>Make a test of these facts</source>
        <translation>Hacer una prueba con estas cuentas</translation>
    </message>
    <message>
        <source>No %1 fact needs practice in this period, so no test was made.</source>
        <translation>En este periodo no hay que practicar ninguna cuenta (%1), así que no se hizo ninguna prueba.</translation>
    </message>
    <message>
        <source>Save a test of %1&apos;s facts to practise</source>
        <translation>Guardar una prueba con las cuentas que practicar de %1</translation>
    </message>
    <message>
        <source>The test %2 holds %1 fact: %3.</source>
        <translation>La prueba %2 tiene %1 cuenta: %3.</translation>
    </message>
    <message>
        <source>The test %2 holds %1 facts: %3.</source>
        <translation>La prueba %2 tiene %1 cuentas: %3.</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Test file</source>
        <translation>Archivo de la prueba</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>%1% correct: %2 of %3 problems right, %4 wrong</source>
        <translation>%1 % bien: %2 de %3 cuentas bien, %4 mal</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Tiempo usado</translation>
    </message>
    <message>
        <source>(not timed)</source>
        <translation>(sin tiempo)</translation>
    </message>
    <message>
        <source>No problem was missed.</source>
        <translation>No falló ninguna cuenta.</translation>
    </message>
    <message>
        <source>Problems missed</source>
        <translation>Cuentas falladas</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Answer given</source>
        <translation>Respuesta dada</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Numerola results</source>
        <translation>Resultados de Numerola</translation>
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
        <translation>Menú de pruebas</translation>
    </message>
    <message>
        <source>Testing Window</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Hacer una prueba</translation>
    </message>
    <message>
        <source>Run Continuous</source>
        <translation>Prueba sin fin</translation>
    </message>
    <message>
        <source>Create Test</source>
        <translation>Crear prueba</translation>
    </message>
    <message>
        <source>Student Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Multiplication Practice</source>
        <translation>Tablas de multiplicar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Class Progress</source>
        <translation>La clase</translation>
    </message>
    <message>
        <source>Shows every student of this folder with their tests and progress</source>
        <translation>Muestra a cada alumno de esta carpeta con sus pruebas y su progreso</translation>
    </message>
</context>
<context>
    <name>TestClock</name>
    <message>
        <source>Do you want a timed test?</source>
        <translation>¿Quieres una prueba con tiempo?</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Enter the amount of time for the test Ex. (00:01:30)</source>
        <translation>Escribe el tiempo de la prueba, p. ej. (00:01:30)</translation>
    </message>
    <message>
        <source>TEST TIME</source>
        <translation>TIEMPO DE LA PRUEBA</translation>
    </message>
    <message>
        <source>Your time for this test it up!</source>
        <translation>¡Se acabó el tiempo de la prueba!</translation>
    </message>
    <message>
        <source>Out of time</source>
        <translation>Sin tiempo</translation>
    </message>
    <message numerus="yes">
        <source> %1 minutes %2 seconds</source>
        <translation>
            <numerusform> %1 minuto %2 segundos</numerusform>
            <numerusform> %1 minutos %2 segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 minute %2 seconds</source>
        <translation>
            <numerusform> %1 minuto %2 segundos</numerusform>
            <numerusform> %1 minutos %2 segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes %2 seconds  (%3 to go)</source>
        <translation>
            <numerusform>%1 minuto %2 segundos  (faltan %3)</numerusform>
            <numerusform>%1 minutos %2 segundos  (faltan %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes %2 seconds</source>
        <translation>
            <numerusform>%1 minuto %2 segundos</numerusform>
            <numerusform>%1 minutos %2 segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute %2 seconds</source>
        <translation>
            <numerusform>%1 minuto %2 segundos</numerusform>
            <numerusform>%1 minutos %2 segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestRunner</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Escribe tu nombre, por favor.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sound is now on.  Do you want to turn it off for the test?</source>
        <translation>El sonido está activado. ¿Quieres quitarlo para la prueba?</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Click OK to try again, or Cancel to go on without storing this result.</source>
        <translation>Haz clic en Aceptar para intentarlo de nuevo, o en Cancelar para seguir sin guardar este resultado.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Test Average%1%</source>
        <comment>the average of a student&apos;s tests: &quot;Test Average 85%&quot;</comment>
        <translation>Media%1 %</translation>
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
</TS>

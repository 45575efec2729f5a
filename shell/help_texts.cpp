// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/help_texts.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Holds the help guide as a list of topics and derives two things from it: one HTML page with all
// topics, and the anchor in that page that belongs to a given window. Both helpAnchorFor and
// helpPageHtml get their list through helpTopics, so an anchor returned by the first is a named
// place in the page built by the second. Nothing is stored between calls: the list is built and
// its texts are translated afresh each time, so a translator installed later shows in the next
// call.
std::vector<HelpTopic> makeTopics() {
    using W = WindowId;
    // The order counts twice: helpPageHtml prints the topics in this order, and the first one
    // serves every window that no topic lists. An entry gives the anchor, the title, the body and
    // its windows. The anchor must be unique and stays untranslated, because links find their
    // target by it. The title is plain text, but the body is HTML, so a literal ampersand or
    // less-than sign in it must be written as an entity. The bodies describe behaviour coded
    // elsewhere, such as OK in the preferences returning to the main menu, so a change there needs
    // a change here.
    return {
        {QStringLiteral("start"),
         QCoreApplication::translate("Help", "Welcome to Numerola!"),
         QCoreApplication::translate(
             "Help",
             "<p>Numerola helps you practise adding, subtracting, multiplying and dividing "
             "with flash cards. You can also take tests that a teacher makes for you.</p>"
             "<p>Press <b>F1</b> in any window to open this help at the page for that "
             "window. Close the help with <b>Close</b> or the Esc key when you are done; "
             "everything else stays just as you left it.</p>"
             "<p>When Numerola starts for the very first time it tells you about six sound "
             "list files it cannot find yet. That is fine: just press OK each time, and "
             "Numerola makes them when you leave through <b>Exit Numerola</b>.</p>"),
         {W::Form3, W::HelpWindow}},
        {QStringLiteral("menu"),
         QCoreApplication::translate("Help", "The main menu"),
         QCoreApplication::translate(
             "Help",
             "<p>This is where every activity starts.</p><ul>"
             "<li><b>Practice Flash Cards</b> &ndash; pick addition, subtraction, "
             "multiplication or division and practise as long as you like.</li>"
             "<li><b>Preferences</b> &ndash; choose how answers are checked, sounds, the "
             "pause after a right answer, and the picture behind the cards.</li>"
             "<li><b>Limits</b> &ndash; choose how big the numbers on the cards may "
             "be.</li>"
             "<li><b>Testing</b> &ndash; take a test, make a new one, or look at test "
             "results.</li>"
             "<li><b>Help</b> &ndash; opens this guide.</li>"
             "<li><b>Exit Numerola</b> &ndash; saves your sound lists and closes the "
             "program. Always leave this way so your sounds are kept.</li></ul>"),
         {W::MENUFORM}},
        {QStringLiteral("practice"),
         QCoreApplication::translate("Help", "Practice Flash Cards"),
         QCoreApplication::translate(
             "Help",
             "<p>Click <b>Addition</b>, <b>Subtraction</b>, <b>Multiplication</b> or "
             "<b>Division</b> to start practising. The cards keep coming until you "
             "return to the main menu from the card window. <b>Main Menu</b> takes you "
             "back without practising.</p>"),
         {W::MENURUN}},
        {QStringLiteral("facts"),
         QCoreApplication::translate("Help", "Practise my facts"),
         QCoreApplication::translate(
             "Help",
             "<p><b>Practise my facts</b> in the practice menu helps you learn your facts by "
             "heart, a few at a time. Type your name (the same name you use for tests), choose "
             "what to practise and how far the facts go, <b>to 10</b> or <b>to 12</b>, and "
             "click <b>Start</b>.</p>"
             "<p>Type each answer and press <b>Enter</b>. A fact you know by heart is right and "
             "quick. When an answer is wrong or slow, the card shows the right answer, and the "
             "fact comes back two cards later. A session lasts about 5 minutes or 40 cards. You "
             "can stop at any time with <b>Return to Main Menu</b> or the Esc key: every answer "
             "is kept.</p>"
             "<p>The first time you practise something, Numerola asks each fact once to find "
             "out what you know already, so you do not start with facts you know.</p>"
             "<p>For grown-ups: a fact counts as known by heart (fluent) when two of its last "
             "three answers were right within 3 seconds plus the child's own typing time, the "
             "last one right. Facts due for review (1, 3, 7 and 21 days after that, sooner for "
             "a fact that was slow or forgotten before) come first; at most four new facts come "
             "in a session, in a helpful order, each among known ones. Every answer goes into the "
             "student's answer log, NAME.LOG, with the pass "
             "<i>practice</i> (or <i>placement</i> for the first session's questions).</p>"),
         {W::FactPractice}},
        {QStringLiteral("factsummary"),
         QCoreApplication::translate("Help", "After practising your facts"),
         QCoreApplication::translate(
             "Help",
             "<p>At the end of a session you see how many cards you answered and how many were "
             "right, how many facts you learned by heart today, how many of all the facts you "
             "know by heart, and on how many days in a row you have practised. <b>Main "
             "Menu</b> goes back.</p>"),
         {W::FactSummary}},
        {QStringLiteral("certificate"),
         QCoreApplication::translate("Help", "Your certificate"),
         QCoreApplication::translate(
             "Help",
             "<p>When you know every fact by heart, you earn a certificate with your name and "
             "the date. <b>Print</b> prints it, and <b>Save as PDF</b> saves it as a file to "
             "print later or send. <b>Close</b> goes back.</p>"),
         {W::FactCertificate}},
        {QStringLiteral("card"),
         QCoreApplication::translate("Help", "The flash card"),
         QCoreApplication::translate(
             "Help",
             "<p>Work out the problem on the card and type your answer in the box at the "
             "bottom of the card, or click the number buttons along the bottom of the "
             "window. Then press <b>Enter</b> (or the Enter answer button). A right answer "
             "turns green for a moment and the next card comes; the window's title counts "
             "your right and wrong answers.</p>"
             "<p>The buttons at the bottom also clear the answer box, take you back to the "
             "main menu, and close Numerola.</p>"
             "<p>In a test, <b>STOP</b> ends the test early.</p>"),
         {W::Form1}},
        {QStringLiteral("preferences"),
         QCoreApplication::translate("Help", "Preferences"),
         QCoreApplication::translate(
             "Help",
             "<ul><li><b>Enter key on</b> &ndash; when ticked, an answer is checked when "
             "you press Enter; when clear, a right answer is noticed as soon as you type "
             "it.</li>"
             "<li><b>Answer on</b> &ndash; shows an ANSWER button on the card that fills "
             "in the right answer.</li>"
             "<li><b>Set pause</b> &ndash; how long a right answer stays green.</li>"
             "<li><b>Move flashcard</b> &ndash; click where the card should stand.</li>"
             "<li><b>Sound on</b> and <b>Random on</b> &ndash; sounds, and a different "
             "sound each time from the lists.</li>"
             "<li><b>Modify list</b> and <b>Default sounds</b> &ndash; choose the "
             "sounds.</li>"
             "<li><b>No picture</b> and <b>Load new picture</b> &ndash; the picture "
             "behind the cards.</li>"
             "<li><b>Multiplication table</b> &ndash; shows every product from "
             "1&nbsp;&times;&nbsp;1 to 12&nbsp;&times;&nbsp;12.</li></ul>"
             "<p>Press <b>OK</b> to go back to the main menu. Preferences last until "
             "Numerola is closed.</p>"),
         {W::PREFMENU}},
        {QStringLiteral("limits"),
         QCoreApplication::translate("Help", "Limits"),
         QCoreApplication::translate(
             "Help",
             "<p>The boxes on the left set the biggest numbers for each kind of card. On "
             "the right you can choose special practice: adding the same number, the same "
             "number plus 1, or one chosen number, and a chosen multiplier, divisor or "
             "subtractor.</p>"
             "<p>Press <b>OK</b> when you are done. If a number is too big or too small, "
             "Numerola tells you which one, so you can fix it.</p>"),
         {W::LIMITSFORM}},
        {QStringLiteral("testing"),
         QCoreApplication::translate("Help", "Testing"),
         QCoreApplication::translate(
             "Help",
             "<ul><li><b>Run Test</b> &ndash; choose a test file, type your name, and "
             "answer every card. A test can have a time limit.</li>"
             "<li><b>Run Continuous</b> &ndash; runs a test over and over until you press "
             "STOP.</li>"
             "<li><b>Create Test</b> &ndash; a teacher makes a new test.</li>"
             "<li><b>Student Results</b> &ndash; shows a student's saved results and "
             "average.</li>"
             "<li><b>Multiplication Practice</b> &ndash; goes through one times table "
             "until you press Stop.</li>"
             "<li><b>Exit</b> &ndash; back to the main menu.</li></ul>"),
         {W::TESTMENU}},
        {QStringLiteral("editor"),
         QCoreApplication::translate("Help", "Making a test"),
         QCoreApplication::translate(
             "Help",
             "<p>First click the kind of test: addition, subtraction, multiplication or "
             "division. Then type the two numbers of a problem and click <b>Add to "
             "list</b>. When all the problems are in the list, click <b>Save test</b> and "
             "give the test a name. <b>Clear list</b> starts again; <b>OK</b> and "
             "<b>Cancel</b> go back to the testing menu.</p>"),
         {W::Form9, W::Form5}},
        {QStringLiteral("results"),
         QCoreApplication::translate("Help", "Test results"),
         QCoreApplication::translate(
             "Help",
             "<p>After a test you see how many problems were right and wrong, and your "
             "score. A score above 89 percent puts you on the <b>Honor Roll</b>!</p>"
             "<p><b>Print</b> prints this window with the result written under it: "
             "the test, the date, the score, the time taken and each missed problem "
             "with the answer given. With no printer, it offers to save the page as "
             "a PDF file. <b>Clear Honor Roll</b> empties the "
             "honor roll. <b>Continue</b> saves the result; tick <b>Redo incorrect "
             "problems</b> first to try the missed problems again.</p>"),
         {W::NUMREG7}},
        {QStringLiteral("records"),
         QCoreApplication::translate("Help", "Student results"),
         QCoreApplication::translate(
             "Help",
             "<p>Choose a student's results file (the student's name with .RLT) to see "
             "every test they have taken, with the date and the score, and their "
             "average. <b>Clear list</b> deletes that student's results; "
             "<b>Continue</b> goes back.</p>"),
         {W::Form2}},
        {QStringLiteral("progress"),
         QCoreApplication::translate("Help", "Progress"),
         QCoreApplication::translate(
             "Help",
             "<p><b>Progress</b> in the student results window shows how that student is doing "
             "over the <b>Period</b> chosen at the top: this week, this month, this school term "
             "(the last 12 weeks), this year, all, or between two dates.</p>"
             "<p>The summary gives the tests of the period, each kind of problem's average and "
             "trend, the facts fluent out of all, and the facts to practise, those needing it "
             "most first. A trend is <i>up</i> or <i>down</i> only when the straight line "
             "fitted through the period's tests of that kind rises or falls by 10 points or "
             "more from the first test to the last; otherwise it is <i>flat</i>, and with "
             "fewer than 3 tests there is none.</p>"
             "<p>The chart shows the score of each test, one line for each kind of problem, "
             "with the honor roll's line at 90 percent; point at a test to see its date, name "
             "and score. The grid shows each fact in the colour of its state: grey not yet "
             "seen, orange (!) needs practice, yellow (?) learning, light blue (&#x2713;) "
             "fluent, dark blue (&#x2605;) kept. A fact is fluent when it was right within the "
             "child's fluency time in two of its last three tries; kept when it was fluent "
             "again a week later. Each square shows the percent right of the last 5 tries; "
             "point at it to see its state, its right answers and its median time. "
             "Subtraction is laid out by the number taken away and the difference, division "
             "by the divisor and the quotient, like the times table. Facts beyond the grid "
             "are listed under it.</p>"
             "<p><b>Print</b> and <b>Save as PDF</b> make the report chosen beside them: the "
             "<i>page for parents</i> (the headline, the chart and up to five facts with how "
             "to practise them at home) or the <i>teacher's report</i> (the same, each grid on "
             "a page, then the tests). <b>Export CSV</b> writes the period's answers and its "
             "tests as two files. <b>Make a test of these facts</b> writes a test file of up "
             "to 20 facts to practise of the grid shown.</p>"
             "<p><b>Class Progress</b> in the testing menu lists every student of this folder "
             "over a period: tests, last test, averages and trends in the grid's colours, "
             "facts fluent and the last practice, with the class's weakest facts above. Click "
             "a column's header to sort by it, or sort by need (the lowest average first); "
             "open a student's progress from a row.</p>"),
         {W::Progress, W::ClassView}},
        {QStringLiteral("times"),
         QCoreApplication::translate("Help", "Multiplication table"),
         QCoreApplication::translate(
             "Help",
             "<p>The table shows every product from 1&nbsp;&times;&nbsp;1 to "
             "12&nbsp;&times;&nbsp;12: find one number along the top, the other down the "
             "side, and the answer where they meet.</p>"),
         {W::FORM6}},
        {QStringLiteral("sounds"),
         QCoreApplication::translate("Help", "Modify Sounds"),
         QCoreApplication::translate(
             "Help",
             "<p>Each kind of sound (for a wrong answer, a right answer, a question, a "
             "message and a congratulation) has its own list. Click a category to see "
             "its sounds. To add one, click an empty slot and then <b>Add Sound</b>; "
             "<b>Remove Sound</b> empties a slot and <b>Test Sound</b> plays it. "
             "<b>OK</b> and <b>Cancel</b> go back to the preferences.</p>"),
         {W::Form7}},
        {QStringLiteral("defaults"),
         QCoreApplication::translate("Help", "Default Sounds"),
         QCoreApplication::translate(
             "Help",
             "<p>Click a kind of sound to hear which file it uses when random sounds are "
             "off, and to choose another. <b>Exit</b> goes back to the preferences.</p>"),
         {W::Form4}},
        {QStringLiteral("files"),
         QCoreApplication::translate("Help", "Where Numerola keeps its files"),
         QCoreApplication::translate(
             "Help",
             "<p>Numerola keeps everything in the folder it was started in: the sound "
             "lists (the six SND files), the honor roll HROLL.DAT, the tests you make, "
             "and each student's results file.</p>"),
         {}},
    };
}

}  // namespace

// Gives the caller its own copy of the list, in the order of the page. Each call translates all
// titles and bodies again, so code that needs several topics should take the list once and search
// it, as the two functions below do.
std::vector<HelpTopic> helpTopics() {
    return makeTopics();
}

// Finds the page for a window by a linear search: the topics are tried in order, and within each
// topic its windows. For Form5 the topics from "start" to "testing" fail, then "editor" lists
// Form9 and Form5 and its anchor is returned. The result is the bare name, without the "#" that a
// link to it needs.
QString helpAnchorFor(WindowId window) {
    // The list lives only as long as this call. That is enough, because the anchor is returned as
    // a QString by value and does not refer back into the list.
    const std::vector<HelpTopic> topics = helpTopics();
    for (const HelpTopic& topic : topics) {
        // The first topic that lists the window wins, so a window should stand in one topic only;
        // a second entry would never be reached from here. A topic with no windows, such as
        // "files", cannot match, since the search over an empty list returns its end at once. Such
        // a topic is reached through the links at the top of the page.
        if (std::find(topic.windows.begin(), topic.windows.end(), window) != topic.windows.end())
            return topic.anchor;
    }
    // A window added to WindowId but to no topic ends up here and opens the guide at "start".
    // Calling front needs at least one topic, which the fixed list in makeTopics provides; on an
    // empty list it would be undefined behaviour.
    return topics.front().anchor;
}

// Builds the whole guide as one document in two passes over the same list: first a block of links,
// then the sections they lead to. All topics are in the page whichever window asked for help, so
// the page does not depend on the window and only the anchor does.
QString helpPageHtml() {
    // Both passes use this one copy, so links and sections agree in number, order and language,
    // and the texts are translated once for the page and not once for each pass.
    const std::vector<HelpTopic> topics = helpTopics();
    QString html = QStringLiteral("<html><body><p>");
    // The "#" makes the link point inside this page: the topic "menu" gives a link to "#menu",
    // which the second pass answers with a place named "menu". The anchor goes into a quoted
    // attribute as it stands, so it must hold no quotation mark; the present ones are lowercase
    // letters only.
    for (const HelpTopic& topic : topics)
        html += QStringLiteral("<a href=\"#%1\">%2</a><br>").arg(topic.anchor, topic.title);
    // The paragraph around the links is closed before the sections start, because headings and
    // lists are blocks of their own and cannot stand inside a paragraph.
    html += QStringLiteral("</p>");
    // The second pass writes the sections in list order, so scrolling through the page follows the
    // same sequence as the links above.
    for (const HelpTopic& topic : topics) {
        // The named place stands before the heading, so a jump to it brings the title into view as
        // well as the text. The title is plain text and is escaped for the heading, while the body
        // is inserted unchanged because its tags must keep working. All three values go into one
        // arg call, which replaces the markers in a single step: a "%1" or "%2" occurring inside a
        // title or a body stays as text, whereas a chain of separate calls would replace it too.
        html += QStringLiteral("<a name=\"%1\"></a><h3 style=\"color:#000080\">%2</h3>%3")
                    .arg(topic.anchor, topic.title.toHtmlEscaped(), topic.html);
    }
    html += QStringLiteral("</body></html>");
    // The page is complete only here, with the paragraph, body and document tags all closed, and
    // it is returned as text; showing it and moving to an anchor are left to the caller.
    return html;
}

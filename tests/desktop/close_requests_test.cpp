// SPDX-License-Identifier: GPL-3.0-or-later
// A close request (Alt+F4, a title bar, a task bar menu) and the Escape key,
// window by window: the program always goes on in a window, or ends with its
// sound lists written; it never runs on with no window at all.
#include "practice/flash_card_window.h"
#include "records/results_window.h"
#include "records/test_session.h"
#include "settings/limit_text_box.h"
#include "settings/limits_window.h"
#include "testing/test_runner.h"
#include "tests/support/test_program.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <cctype>

namespace {

// Sends every window of the program a close request and, where its case allows, the Escape key,
// then checks where the program goes from there. The table kCases gives each window a way to open
// it and the window expected afterwards. CloseRequestTest::run opens the window, sends the request
// and compares. A case without a following window must end the program once, with the files named
// here on disk. A coverage test ties the table to WindowId, and the tests after it take windows
// that hold the user back: a refused value, an unsaved list, a running drill.
const QStringList kSoundListFiles = {"SNDNORND.DAT", "SNDERR.DAT", "SNDCOR.DAT",
                                     "SNDQUE.DAT",   "SNDCON.DAT", "SNDINF.DAT"};

enum class Request { Close, Escape };

// One row of kCases. The rows fill the fields by position, so their order here matters, and a row
// may leave off the last field and get its default.
struct Case {
    // Also the source of the test's name, which keeps only letters and digits: "main menu" becomes
    // "mainmenu". Two rows must still differ after that.
    const char* name;
    // Has to be visible once arrange has run; run stops the test otherwise.
    WindowId window;
    // Brings the program to the window as a user reaches it.
    std::function<void(ProgramTest&, TestProgram&)> arrange;
    // The window shown afterwards; none when the program ends.
    std::optional<WindowId> next;
    bool escapeToo = true;  // Escape does the same as the close request
};

// A case reads as its window in test listings.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

void show(AppContext& ctx, WindowId id) {
    ctx.windows.show(id);
}

// A new entry in WindowId needs a row here, or EveryWindowHasACase fails. The two rows that end
// the program, splash and main menu, are also the two that leave Escape out.
const Case kCases[] = {
    {"splash", WindowId::Form3,
     [](ProgramTest&, TestProgram& p) {
         // As many messages as there are names in kSoundListFiles. They are announced before the
         // window is shown, and run wants none left pending, so one too many here fails the case.
         for (int i = 0; i < 6; ++i)
             p.prompts.expectMessage();  // a first start: no sound list files yet
         show(*p.ctx, WindowId::Form3);
     },
     std::nullopt, false},
    {"main menu", WindowId::MENUFORM,
     [](ProgramTest&, TestProgram& p) { show(*p.ctx, WindowId::MENUFORM); }, std::nullopt, false},
    {"practice menu", WindowId::MENURUN,
     [](ProgramTest&, TestProgram& p) { show(*p.ctx, WindowId::MENURUN); }, WindowId::MENUFORM},
    {"testing menu", WindowId::TESTMENU,
     [](ProgramTest&, TestProgram& p) { show(*p.ctx, WindowId::TESTMENU); }, WindowId::MENUFORM},
    {"preferences", WindowId::PREFMENU,
     [](ProgramTest&, TestProgram& p) { show(*p.ctx, WindowId::PREFMENU); }, WindowId::MENUFORM},
    {"limits", WindowId::LIMITSFORM,
     [](ProgramTest&, TestProgram& p) { show(*p.ctx, WindowId::LIMITSFORM); }, WindowId::MENUFORM},
    {"results", WindowId::NUMREG7,
     [](ProgramTest&, TestProgram& p) {
         // Announced before the show, because the message comes up while the window is being
         // opened.
         p.prompts.expectMessage();  // no honor roll file yet
         p.ctx->windows.show(WindowId::NUMREG7);
         // The window gets a session with a student's name, and the test flag goes on last. Even
         // in this state the way back must lead to the testing menu without a prompt.
         auto session = std::make_shared<records::TestSession>();
         session->student = QStringLiteral("ANN");
         showSessionInResults(*p.ctx, session);
         p.ctx->state.TestInProgress = -1;
     },
     WindowId::TESTMENU},
    {"student results", WindowId::Form2,
     [](ProgramTest&, TestProgram& p) { show(*p.ctx, WindowId::Form2); }, WindowId::TESTMENU},
    {"test type chooser", WindowId::Form9,
     [](ProgramTest&, TestProgram& p) { show(*p.ctx, WindowId::Form9); }, WindowId::TESTMENU},
    {"test editor", WindowId::Form5,
     [](ProgramTest&, TestProgram& p) { show(*p.ctx, WindowId::Form5); }, WindowId::TESTMENU},
    {"sound list editor", WindowId::Form7,
     [](ProgramTest&, TestProgram& p) { show(*p.ctx, WindowId::Form7); }, WindowId::PREFMENU},
    {"default sounds", WindowId::Form4,
     [](ProgramTest&, TestProgram& p) { show(*p.ctx, WindowId::Form4); }, WindowId::PREFMENU},
    {"multiplication table", WindowId::FORM6,
     [](ProgramTest&, TestProgram& p) {
         // The menu opens first, as on a user's way here, and the case expects the table to lead
         // back to it.
         show(*p.ctx, WindowId::PREFMENU);
         show(*p.ctx, WindowId::FORM6);
     },
     WindowId::PREFMENU},
    {"help", WindowId::HelpWindow,
     [](ProgramTest&, TestProgram& p) {
         show(*p.ctx, WindowId::MENUFORM);
         show(*p.ctx, WindowId::HelpWindow);
     },
     WindowId::MENUFORM},
    {"class view", WindowId::ClassView,
     [](ProgramTest&, TestProgram& p) {
         show(*p.ctx, WindowId::TESTMENU);
         show(*p.ctx, WindowId::ClassView);
     },
     WindowId::TESTMENU},
    {"progress", WindowId::Progress,
     [](ProgramTest&, TestProgram& p) {
         show(*p.ctx, WindowId::TESTMENU);
         show(*p.ctx, WindowId::Progress);
     },
     WindowId::TESTMENU},
    {"fact practice", WindowId::FactPractice,
     [](ProgramTest&, TestProgram& p) { show(*p.ctx, WindowId::FactPractice); },
     WindowId::MENUFORM},
    {"fact practice summary", WindowId::FactSummary,
     [](ProgramTest&, TestProgram& p) { show(*p.ctx, WindowId::FactSummary); }, WindowId::MENUFORM},
    {"certificate", WindowId::FactCertificate,
     [](ProgramTest&, TestProgram& p) {
         // The certificate is opened from the summary and must return there, one step back, not to
         // the main menu.
         show(*p.ctx, WindowId::FactSummary);
         show(*p.ctx, WindowId::FactCertificate);
     },
     WindowId::FactSummary},
    {"card window while the card is moved", WindowId::Form1,
     [](ProgramTest&, TestProgram& p) {
         show(*p.ctx, WindowId::PREFMENU);
         // The message belongs to the click on the next line, so it has to be expected before that
         // click.
         p.prompts.expectMessage();  // "Click anywhere on the screen to move the card."
         clickOn(control(p.ctx->windows.find(WindowId::PREFMENU), QStringLiteral("SSPanel5")));
     },
     WindowId::PREFMENU},
};

// Each test instance takes one row of kCases as its parameter and passes it to run, once for each
// kind of request.
class CloseRequestTest : public ProgramTest, public ::testing::WithParamInterface<Case> {
protected:
    bool anyWindowShown() {
        // Walks all window ids below Count. An id may have no window at the moment, so the pointer
        // is tested before its visibility.
        for (int i = 0; i < static_cast<int>(WindowId::Count); ++i)
            if (QWidget* w = ctx().windows.find(static_cast<WindowId>(i)); w && w->isVisible())
                return true;
        return false;
    }

    // Sends the request as the desktop or the keyboard would. A failed ASSERT in here returns from
    // this helper only; run then goes on to its own checks.
    void request(QWidget* window, Request how) {
        if (how == Request::Close) {
            window->close();
            return;
        }
        // Activation is granted by the window system a little later, so the key waits for it.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // A key press goes to the control with the focus. A window in which none has it gets the
        // key itself.
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, Qt::Key_Escape);
    }

    void run(const Case& c, Request how) {
        c.arrange(*this, program);
        // A guarded pointer, because the window may be deleted on closing. It then turns null, and
        // the check further down can still use it.
        QPointer<QWidget> window = ctx().windows.find(c.window);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        // Counted after arrange, so the messages met on the way to the window are not taken for
        // prompts of the way back.
        const size_t promptsBefore = program.prompts.shown().size();

        request(window, how);
        // Objects given to deleteLater go away only when their event is delivered. No event loop
        // runs here, so those events are sent by hand before anything is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(program.prompts.pending(), 0u);
        EXPECT_EQ(program.prompts.shown().size(), promptsBefore) << "no prompt on the way back";
        // Exactly one ending is wanted, not two. In the splash case the files were missing at the
        // start, so finding them now shows that this run wrote them.
        if (!c.next) {
            EXPECT_EQ(program.exit.ended, 1) << "the program ends";
            for (const QString& name : kSoundListFiles)
                EXPECT_TRUE(QFile::exists(program.path(name))) << name.toStdString();
            return;
        }
        EXPECT_EQ(program.exit.ended, 0);
        // Deleted and merely hidden both count as left.
        EXPECT_TRUE(!window || !window->isVisible()) << "the window was left";
        QWidget* next = ctx().windows.find(*c.next);
        // Stops here when there is no such window, since the next line would go through a null
        // pointer.
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->isVisible());
        EXPECT_TRUE(anyWindowShown());
    }
};

TEST_P(CloseRequestTest, ACloseRequestTakesTheWindowsOwnWayBack) {
    run(GetParam(), Request::Close);
}

TEST_P(CloseRequestTest, EscapeTakesTheWindowsOwnWayBack) {
    // Reports the splash and the main menu as skipped, so they stay visible in the listing instead
    // of passing without a check.
    if (!GetParam().escapeToo)
        GTEST_SKIP() << "Escape does not end the program";
    run(GetParam(), Request::Escape);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, CloseRequestTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in such
                             // names, so spaces are dropped. The cast is needed because isalnum is
                             // undefined for negative char values.
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// Asks for at least one row for each id; two rows for the same window would pass.
TEST(CloseRequestCoverage, EveryWindowHasACase) {
    for (int i = 0; i < static_cast<int>(WindowId::Count); ++i) {
        const auto id = static_cast<WindowId>(i);
        EXPECT_TRUE(std::any_of(std::begin(kCases), std::end(kCases),
                                [id](const Case& c) { return c.window == id; }))
            << "window " << i;
    }
}

class CloseRequestChecksTest : public ProgramTest {};

TEST_F(CloseRequestChecksTest, TheLimitsWindowRefusesABadValueAndStays) {
    ctx().windows.show(WindowId::LIMITSFORM);
    auto* form = ctx().windows.existing<LIMITSFORM>();
    ASSERT_NE(form, nullptr);
    // The value is set from code and nothing checks it at this point; the refusal is expected from
    // the close below.
    control<LimitTextBox>(form, QStringLiteral("Text1"))->setText(QStringLiteral("99999"));
    program.prompts.expectMessage();
    form->close();
    EXPECT_EQ(program.prompts.pending(), 0u);
    EXPECT_TRUE(form->isVisible());
    // The same object must still be registered, so the window was kept and not closed and built
    // anew.
    EXPECT_EQ(ctx().windows.existing<LIMITSFORM>(), form);
    // Has to hold before back() is called, which is undefined on an empty list.
    ASSERT_FALSE(program.prompts.shown().empty());
    EXPECT_EQ(program.prompts.shown().back().caption, QStringLiteral("Oops!"));
}

TEST_F(CloseRequestChecksTest, TheTestEditorOffersToSaveAListNotYetSaved) {
    ctx().windows.show(WindowId::Form9);
    // This button of the chooser opens the editor, Form5.
    clickOn(control(ctx().windows.find(WindowId::Form9), QStringLiteral("COMMAND3D3_0")));
    QWidget* editor = ctx().windows.find(WindowId::Form5);
    ASSERT_NE(editor, nullptr);
    // One problem, 3 and 4, goes into the list, so there is something unsaved when the editor
    // closes.
    QTest::keyClicks(control(editor, QStringLiteral("Text1")), QStringLiteral("3"));
    QTest::keyClicks(control(editor, QStringLiteral("Text2")), QStringLiteral("4"));
    clickOn(control(editor, QStringLiteral("Command1")));
    // Expected only now, so that the question can be answered by nothing but the close. With "no"
    // as the answer the editor must still be left.
    program.prompts.expectMessage(msgbox::kNo);  // not saved
    editor->close();
    EXPECT_EQ(program.prompts.pending(), 0u);
    ASSERT_NE(ctx().windows.find(WindowId::TESTMENU), nullptr);
    EXPECT_TRUE(ctx().windows.find(WindowId::TESTMENU)->isVisible());
}

// A drill must not be left by a close request, but Escape leaves it as the
// toolbar's Return to Main Menu does.
TEST_F(CloseRequestChecksTest, TheCardWindowStaysThroughADrillAndEscapeLeavesIt) {
    ctx().windows.show(WindowId::MENURUN);
    QWidget* practice = ctx().windows.find(WindowId::MENURUN);
    // Fetched before the drill starts, because the script's conditions look at the card from their
    // first check on.
    Form1& card = ctx().windows.get<Form1>();
    bool stayed = false;
    // The drill runs inside the click further down, which returns only when the drill is over.
    // What happens during it is therefore queued here as condition and action pairs.
    UiScript script(ctx());
    script
        .when(
            [&] {
                // The card counts as ready when it is on screen and its first number is filled in.
                return card.isVisible() &&
                       !control<QLineEdit>(&card, QStringLiteral("Text1"))->text().isEmpty();
            },
            [&] {
                // The outcome is kept in a variable and checked after the click has returned.
                // Activating the card then meets the condition of the second step.
                card.close();
                stayed = card.isVisible();
                card.activateWindow();
            })
        .when([&] { return card.isActiveWindow(); },
              [&] {
                  // Escape goes to the answer box, as it would from a user in the middle of a
                  // drill. It ends the drill and so lets the click return.
                  QTest::keyClick(control<QLineEdit>(&card, QStringLiteral("Text3")),
                                  Qt::Key_Escape);
              });
    script.start();
    clickOn(control(practice, QStringLiteral("SSPanel1")));  // Addition
    // Shows that both steps ran; without it a drill that ended early could pass unnoticed.
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(card.isVisible());
    ASSERT_NE(ctx().windows.find(WindowId::MENUFORM), nullptr);
    EXPECT_TRUE(ctx().windows.find(WindowId::MENUFORM)->isVisible());
    EXPECT_EQ(program.exit.ended, 0);
}

}  // namespace

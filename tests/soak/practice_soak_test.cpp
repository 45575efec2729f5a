// SPDX-License-Identifier: GPL-3.0-or-later
// A long drill answered by script as a child answers: the answer typed into
// Text3 and Enter pressed, one card in ten answered wrong first. The counts
// come out exact, and the resident memory after the warm-up does not grow.
#include "platform/basic_text.h"
#include "platform/panel3d.h"
#include "practice/flash_card_window.h"
#include "practice/practice_menu.h"
#include "tests/support/resident_memory.h"
#include "tests/support/test_program.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QToolButton>
#include <random>

namespace {

constexpr int kCards = 10000;
constexpr int kWarmUpCards = 1000;
// Room for the allocator's own swings (about 100 KB were seen); a box that
// kept 60 bytes of every answer would already pass it.
constexpr qint64 kMarginBytes = 512 * 1024;
// Ends a run that hangs; a busy two-core machine takes many times the usual
// 10 to 20 s (the soak tests' TIMEOUT is longer still).
constexpr qint64 kGuardMs = 600000;

TEST(PracticeSoak, TenThousandCardsCountRightAndMemoryStaysFlat) {
    TestProgram program;
    AppContext& ctx = *program.ctx;
    ProgramState& s = ctx.state;
    s.EnterKeyOn = -1;
    s.RandomSoundOn = 0;
    s.CorrectSound = "MOVING.WAV";
    s.ErrorSound = "WHYME.WAV";
    std::mt19937 generator(20240305);
    program.random.generator = [&] { return std::generate_canonical<double, 32>(generator); };
    auto& card = ctx.windows.get<Form1>();
    control<QTimer>(&card, QStringLiteral("Timer2"))->setInterval(1);

    int wrongGiven = 0;
    int lastWrongCard = -1;
    qint64 warmMemory = -1;
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // The fake player's list of the cues played grows with every card
        // (some 300 KB over the run), which is the test's memory, not the
        // program's.
        program.sound.played.clear();
        if (control<QTimer>(&card, QStringLiteral("Timer2"))->isActive() ||
            !control<QLineEdit>(&card, QStringLiteral("Text3"))->text().isEmpty())
            return;  // the pause runs, or the drill has not taken the answer yet
        const int right = s.CorrectCount;
        if (right == kWarmUpCards && warmMemory < 0)
            warmMemory = residentBytes();
        if (right >= kCards || elapsed.elapsed() > kGuardMs) {
            driver.stop();
            clickOn(toolbarButton(&card, Form1::kReturnToMenu));
            return;
        }
        QString answer = s.AnswerText;
        if (right % 10 == 0 && lastWrongCard != right) {
            lastWrongCard = right;
            ++wrongGiven;
            answer = QString::number(basic::numberValue(answer) + 1);
        }
        QTest::keyClicks(control<QLineEdit>(&card, QStringLiteral("Text3")), answer);
        QTest::keyClick(control<QLineEdit>(&card, QStringLiteral("Text3")), Qt::Key_Return);
    });
    driver.start(0);

    auto& menu = ctx.windows.get<MENURUN>();
    menu.show();
    clickOn(control<Panel3D>(
        &menu, QStringLiteral("SSPanel1")));  // the addition drill, until Return to Main Menu
    const qint64 endMemory = residentBytes();

    EXPECT_EQ(s.CorrectCount, kCards);
    EXPECT_EQ(s.IncorrectCount, wrongGiven);
    EXPECT_EQ(wrongGiven, kCards / 10);
    ASSERT_GT(warmMemory, 0);
    EXPECT_LT(endMemory - warmMemory, kMarginBytes)
        << "resident memory grew from " << warmMemory << " to " << endMemory << " bytes";
    std::printf(
        "[ figures  ] %d cards in %.1f s; resident memory %.1f MB after %d cards, "
        "%.1f MB at the end\n",
        kCards, elapsed.elapsed() / 1000.0, warmMemory / 1048576.0, kWarmUpCards,
        endMemory / 1048576.0);
}

}  // namespace

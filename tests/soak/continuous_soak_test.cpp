// SPDX-License-Identifier: GPL-3.0-or-later
// A thousand passes of Run Continuous answered by script: every card shows
// its problem in order, every wrong answer is refused until corrected, and
// the resident memory after the warm-up does not grow.
#include "testing/testing_menu.h"
#include "tests/support/resident_memory.h"
#include "tests/testing/run_support.h"

#include <QElapsedTimer>

using namespace runsupport;

namespace {

constexpr int kPasses = 1000;
constexpr int kWarmUpPasses = 100;
// Room for the allocator's own swings (about 100 KB were seen); a pass that
// kept 600 bytes would already pass it.
constexpr qint64 kMarginBytes = 512 * 1024;
// Ends a run that hangs; a busy two-core machine takes many times the usual
// 10 to 20 s (the soak tests' TIMEOUT is longer still).
constexpr qint64 kGuardMs = 600000;
const std::vector<ProblemRecord> kProblems = {{12, 5}, {7, 8}, {20, 30}, {0, 9}, {99, 99}};

TEST(ContinuousSoak, AThousandPassesPoseEveryCardAndMemoryStaysFlat) {
    TestProgram program;
    AppContext& ctx = *program.ctx;
    ProgramState& s = ctx.state;
    s.RandomSoundOn = 0;
    s.CorrectSound = "MOVING.WAV";
    s.ErrorSound = "WHYME.WAV";
    program.writeFile(QStringLiteral("SUMS.TST"), testFileBytes(1, kProblems));
    int rightSounds = 0;
    int errorSounds = 0;
    program.sound.onPlay = [&](const QByteArray& name) {
        rightSounds += name == "MOVING.WAV";
        errorSounds += name == "WHYME.WAV";
        program.sound.played.clear();
    };

    const int total = static_cast<int>(kProblems.size());
    Form1& c = card(ctx);
    int passes = 0;  // passes whose last card was answered
    int cardsRight = 0;
    int wrongGiven = 0;
    int misplacedCards = 0;
    int lastRightLeft = -1;
    bool wrongOnThisCard = false;
    qint64 warmMemory = -1;
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (control<QTimer>(&c, QStringLiteral("Timer2"))->isActive() || s.EnterPressed != 0 ||
            control<QLineEdit>(&c, QStringLiteral("Text1"))->text().isEmpty())
            return;
        const int left = s.ProblemsLeft;
        const ProblemRecord& problem = kProblems[total - left];
        const QString right = QString::number(problem.TopNumber + problem.BottomNumber);
        if (!control<QLineEdit>(&c, QStringLiteral("Text3"))->text().isEmpty()) {
            // Only a wrong answer that stands refused is corrected; any other
            // text is an answer on its way (the pause may just have ended).
            if (wrongOnThisCard && control<QLineEdit>(&c, QStringLiteral("Text3"))->text() ==
                                       right + QStringLiteral("1")) {
                typeAnswer(ctx, right);
                cardsRight += 1;
                lastRightLeft = left;
            }
            return;
        }
        if (left == lastRightLeft)
            return;  // the card just answered is still on its way out
        if (left == total && lastRightLeft == 1)
            ++passes;
        if (passes == kWarmUpPasses && warmMemory < 0)
            warmMemory = residentBytes();
        if (passes >= kPasses || elapsed.elapsed() > kGuardMs) {
            driver.stop();
            control<QPushButton>(&c, QStringLiteral("COMMAND1"))->click();  // STOP
            return;
        }
        if (control<QLineEdit>(&c, QStringLiteral("Text1"))->text() !=
                basic::numberText(problem.TopNumber) ||
            control<QLineEdit>(&c, QStringLiteral("Text2"))->text() !=
                QStringLiteral("+") + basic::numberText(problem.BottomNumber))
            ++misplacedCards;
        if (lastRightLeft != left && !wrongOnThisCard && (cardsRight % 7) == 3) {
            wrongOnThisCard = true;
            ++wrongGiven;
            typeAnswer(ctx, right + QStringLiteral("1"));
            return;
        }
        wrongOnThisCard = false;
        typeAnswer(ctx, right);
        cardsRight += 1;
        lastRightLeft = left;
    });

    ctx.windows.show(WindowId::TESTMENU);
    program.prompts.expectOpenFile(program.path(QStringLiteral("SUMS.TST")));
    driver.start(0);
    clickOn(control<Panel3D>(&ctx.windows.get<TESTMENU>(),
                             QStringLiteral("SSPanel2")));  // Run Continuous, until STOP
    const qint64 endMemory = residentBytes();

    EXPECT_EQ(passes, kPasses);
    EXPECT_EQ(cardsRight, kPasses * total);
    EXPECT_EQ(rightSounds, cardsRight);
    EXPECT_EQ(errorSounds, wrongGiven);
    EXPECT_GT(wrongGiven, kPasses / 2);
    EXPECT_EQ(misplacedCards, 0);
    EXPECT_EQ(s.ContinuousTestOn, 0);
    EXPECT_TRUE(ctx.windows.find(WindowId::TESTMENU)->isVisible());
    ASSERT_GT(warmMemory, 0);
    EXPECT_LT(endMemory - warmMemory, kMarginBytes)
        << "resident memory grew from " << warmMemory << " to " << endMemory << " bytes";
    std::printf(
        "[ figures  ] %d passes of %d cards in %.1f s; resident memory %.1f MB after "
        "%d passes, %.1f MB at the end\n",
        kPasses, total, elapsed.elapsed() / 1000.0, warmMemory / 1048576.0, kWarmUpPasses,
        endMemory / 1048576.0);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Every program-wide variable, under its own name, type and start value.
// Integer is a 16-bit signed integer whose flags hold -1 (true) or 0 (false);
// Boolean is bool; Single is float. Only the sound variables outlive a run.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

using Integer = std::int16_t;
using Single = float;

constexpr Integer True = -1;
constexpr Integer False = 0;

// One test problem: 4 bytes in a test file.
struct ProblemRecord {
    Integer TopNumber = 0;
    Integer BottomNumber = 0;
    friend bool operator==(const ProblemRecord&, const ProblemRecord&) = default;
};

// One stored test result: 41 bytes of 8-bit text in a results file.
struct ResultRecord {
    QByteArray PercentText = QByteArray(3, ' ');
    QByteArray DateText = QByteArray(8, ' ');
    QByteArray TestName = QByteArray(30, ' ');
};

// Sound names are kept as the file system's own bytes, so a path read from a
// sound list file goes back to disk and to the sound player unchanged.
using SoundName = QByteArray;

struct ProgramState {
    // Preferences
    Integer EnterKeyOn = -1;
    Integer SoundOn = -1;
    Integer RandomSoundOn = -1;
    Integer AnswerButtonOn = 0;
    bool MoveCardMode = false;

    // Number limits and practice modes
    Integer AddHighestTotal = 15;
    Integer AddSpecificNumber = 2;
    Integer SubHighestSubtractor = 15;
    Integer SubSpecificSubtractor = 10;
    Integer MulHighestTotal = 144;
    Integer MulHighestMultiplier = 12;
    Integer MulSpecificMultiplier = 3;
    Integer DivHighestDivisor = 12;
    Integer DivSpecificDivisor = 3;
    Integer DivQuotientRange = 10;
    Integer AddSpecificOn = 0;
    Integer AddSameOn = 0;
    bool AddSamePlusOneOn = false;
    bool MulSpecificOn = false;
    bool DivSpecificOn = false;
    bool SubSpecificOn = false;

    // Practice and card window
    QString AnswerText;
    Integer EnterPressed = 0;
    Integer PauseElapsed = 0;
    Integer CorrectCount = 0;
    Integer IncorrectCount = 0;
    Integer ReturnToMenu = 0;
    Integer LayoutPending = -1;
    Integer StopPressed = 0;

    // Tests
    Integer TestType = 0;
    QString TestOperator;
    std::vector<ProblemRecord> TestProblems;
    std::vector<ProblemRecord> MissedProblems;
    Integer MissedCount = 0;
    Integer ProblemCount = 0;
    Integer RecordCount = 0;
    Integer ProblemsLeft = 0;
    Single PercentCorrect = 0;
    QString TestFilePath;
    QString TestFileName;
    Integer GradedTest = 0;
    Integer RedoErrorsOn = 0;
    Integer ContinuousTestOn = 0;
    Integer TestInProgress = 0;
    Integer OutOfTime = 0;
    QString TestTimeText = QStringLiteral("0");
    Integer TimedTestAnswer = 0;
    QString TestStartDate;
    QString TimerNowText;
    Integer TimerNowSeconds = 0;
    Integer TimerStartSeconds = 0;
    Integer TimerElapsedSeconds = 0;
    Integer TimerElapsedMinutes = 0;
    Integer TimerRemainderSeconds = 0;
    ::ResultRecord ResultRecord;

    // Sounds: the current sound of each kind and the candidate lists.
    SoundName ErrorSound;
    SoundName CorrectSound;
    SoundName QuestionSound;
    SoundName InfoSound;
    SoundName CongratsSound;
    std::array<SoundName, 10> ErrorSoundList;
    std::array<SoundName, 10> CorrectSoundList;
    std::array<SoundName, 5> QuestionSoundList;
    std::array<SoundName, 5> InfoSoundList;
    std::array<SoundName, 5> CongratsSoundList;
};

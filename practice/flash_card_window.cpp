// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/flash_card_window.h"

#include "core/app_context.h"
#include "core/operation.h"
#include "platform/twips.h"
#include "platform/window_style.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The background picture, stretched over whatever size the control has.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent) : QWidget(parent) {}
    void setPixmap(const QPixmap& pixmap) {
        pixmap_ = pixmap;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), pixmap_);
    }

private:
    QPixmap pixmap_;
};

// The card: a white rounded rectangle whose border of 2 lies inside it.
class CardShape : public QWidget {
public:
    explicit CardShape(QWidget* parent) : QWidget(parent) {
        // A press on the card lands on what lies under it (picture or
        // background), as it would on a drawn shape.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal radius = std::min(width(), height()) / 6.0;
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
        p.fillPath(path, Qt::white);
        p.setPen(QPen(Qt::black, 2));
        p.drawPath(path);
    }
};

// The boxes are sized for a narrower font than the one this system offers
// for them: a number that would not fit is drawn a little narrower, so no
// digit of an answer is ever cut off.
void fitNumber(QLineEdit* box) {
    const int room = box->width() - 6;  // the box's own margins and the caret
    QFont widest = box->font();
    widest.setStretch(85);
    const QFont font =
        style::fontThatFits(widest, box->text().trimmed(), room, style::Shrink::Stretch);
    if (font.stretch() != box->font().stretch())
        box->setFont(font);
}

void setAnswerColour(QLineEdit* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

QLineEdit* numberBox(QWidget* parent, const QString& name, bool underline) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFrame(false);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(style::font(style::kMsSansSerif, 24, true, underline));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    QFont font = box->font();
    font.setStretch(85);
    box->setFont(font);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { fitNumber(box); });
    return box;
}

// The toolbar's gaps are buttons without a picture, so that every button
// keeps its index; a screen reader is told they are separators.
QAccessibleInterface* toolbarGapAccessible(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->property("toolbarGap").toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    return nullptr;
}

// The problem as it is read aloud: "7 plus 5".
QString spokenProblem(const QString& top, const QString& bottom) {
    const QString sign = bottom.trimmed().left(1);
    const QString number = bottom.trimmed().mid(1).trimmed();
    if (top.trimmed().isEmpty() && number.isEmpty())
        return Form1::tr("No problem");
    QString spoken = QStringLiteral("%1 ") + sign + QStringLiteral(" %2");
    if (const std::optional<Operation> operation = operationOfSign(sign)) {
        switch (*operation) {
            case Operation::Addition:
                spoken = Form1::tr("%1 plus %2");
                break;
            case Operation::Subtraction:
                spoken = Form1::tr("%1 minus %2");
                break;
            case Operation::Multiplication:
                spoken = Form1::tr("%1 times %2");
                break;
            case Operation::Division:
                spoken = Form1::tr("%1 divided by %2");
                break;
        }
    }
    return spoken.arg(top.trimmed(), number);
}

// The bottom number with the sign the reader's schools write (the language's
// own, for display only): "x 7" may show as "· 7".
QString shownBottom(const QString& bottom) {
    const qsizetype at = bottom.indexOf(QRegularExpression(QStringLiteral("\\S")));
    if (at < 0)
        return bottom;
    const std::optional<Operation> operation = operationOfSign(bottom.mid(at, 1));
    if (!operation)
        return bottom;
    return bottom.left(at) + shownSignOf(*operation) + bottom.mid(at + 1);
}

QPushButton* cardButton(QWidget* parent, const QString& name, const QString& caption, double points,
                        bool black) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(style::font(style::kTimesNewRoman, points, true));
    // A click leaves the keyboard in the answer box; Tab still reaches it.
    button->setFocusPolicy(Qt::TabFocus);
    if (black)
        button->setStyleSheet(QStringLiteral(
            "QPushButton { background: black; color: white; border: 2px outset #606060; }"
            "QPushButton:pressed { border-style: inset; }"));
    button->hide();
    return button;
}

}  // namespace

Form1::Form1(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("Form1"));
    style::setupWindow(*this, style::Border::Sizable);
    showCaption(tr("Numerola for Windows"));

    buildCard();
    buildButtons();
    buildToolbar();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);
    Timer2->setTimerType(Qt::PreciseTimer);
    connect(Timer2, &QTimer::timeout, this, [this] { ctx_.state.PauseElapsed = True; });
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(1000);
    connect(Timer3, &QTimer::timeout, this, &Form1::testClockTicked);

    applyLayout();

    // Load.
    ctx_.state.LayoutPending = True;
    twips::resizeWindow(*this, card_layout::kWindowWidth, card_layout::kWindowHeight);
    dockToolbar();
    const int screenHeight = twips::screenHeight();
    const int top = screenHeight < 7300 ? 10 : screenHeight / 11;
    const int left = twips::centredOffset(twips::screenWidth(), card_layout::kWindowWidth, 2);
    twips::moveWindow(*this, left, top);
    ctx_.state.TestTimeText = QStringLiteral("0");
}

void Form1::buildCard() {
    auto* picture = new PictureBox(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/background.png")));
    picture->installEventFilter(this);
    Image1 = picture;

    Shape1 = new CardShape(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));

    Text1 = numberBox(this, QStringLiteral("Text1"), false);
    Text2 = numberBox(this, QStringLiteral("Text2"), true);
    Text3 = numberBox(this, QStringLiteral("Text3"), false);
    Text3->setMaxLength(kAnswerLimit);
    // The learner never types into the number boxes: the focus moves on.
    Text1->setReadOnly(true);
    Text2->setReadOnly(true);
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);
    Text3->installEventFilter(this);
    setFocusProxy(Text3);
    Text3->setAccessibleName(tr("Answer"));
    showProblem(QString(), QString());

    // Escape leaves as the toolbar's Return to Main Menu does, so a drill can
    // be left without the mouse.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &Form1::escapeKey);
}

void Form1::buildButtons() {
    COMMAND1 = cardButton(this, QStringLiteral("COMMAND1"), tr("ANSWER"), 9.75, true);
    Command2 = cardButton(this, QStringLiteral("Command2"), tr("Stop"), 12, true);
    Command3 = cardButton(this, QStringLiteral("Command3"), tr("OK"), 14.25, false);
    connect(COMMAND1, &QPushButton::clicked, this, [this] { answerClick(); });
    connect(Command2, &QPushButton::clicked, this, [this] { stopClick(); });
    connect(Command3, &QPushButton::clicked, this, [this] { okClick(); });
}

void Form1::buildToolbar() {
    static const bool gapsNamed = [] {
        QAccessible::installFactory(toolbarGapAccessible);
        return true;
    }();
    (void)gapsNamed;
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(30, 30));
    Toolbar1->setAutoFillBackground(true);
    Toolbar1->setContentsMargins(2, 0, 2, 0);
    Toolbar1->layout()->setSpacing(0);

    struct Button {
        QString picture;
        QString tip;
        QString name;  // for screen readers
    };
    Button buttons[kButtonCount];
    for (int digit = 0; digit <= 9; ++digit)
        buttons[digit] = {QStringLiteral("digit%1.png").arg(digit), tr("Click to enter number"),
                          QString::number(digit)};
    buttons[kEnterAnswer - 1] = {QStringLiteral("enter.png"), tr("Enter answer"), {}};
    buttons[kClearAnswer - 1] = {QStringLiteral("clear.png"), tr("Clear answer box"), {}};
    buttons[kReturnToMenu - 1] = {QStringLiteral("menu.png"), tr("Return to Main Menu"), {}};
    buttons[kExitNumerola - 1] = {QStringLiteral("exit.png"), tr("Exit Numerola"), {}};

    for (int index = 1; index <= kButtonCount; ++index) {
        const Button& b = buttons[index - 1];
        auto* button = new QToolButton(Toolbar1);
        button->setObjectName(QStringLiteral("Toolbar1Button%1").arg(index));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        // All sixteen fit across the window as it is designed.
        if (b.picture.isEmpty()) {
            button->setFixedSize(10, 38);  // a spacer: a gap without a picture
            button->setProperty("toolbarGap", true);
        } else {
            button->setFixedSize(36, 38);
            button->setIcon(QIcon(QStringLiteral(":/pictures/") + b.picture));
            button->setToolTip(b.tip);
            button->setAccessibleName(b.name.isEmpty() ? b.tip : b.name);
        }
        connect(button, &QToolButton::clicked, this, [this, index] { toolbarClick(index); });
        Toolbar1->addWidget(button);
    }
}

void Form1::showCaption(const QString& caption) {
    setWindowTitle(caption);
}

void Form1::setAnswerLimit(int characters) {
    Text3->setMaxLength(std::max(kAnswerLimit, characters));
}

void Form1::applyLayout() {
    twips::place(*Image1, layout_.Image1.x(), layout_.Image1.y(), layout_.Image1.width(),
                 layout_.Image1.height());
    const auto put = [](QWidget* w, const QRect& r) {
        twips::place(*w, r.x(), r.y(), r.width(), r.height());
    };
    put(Shape1, layout_.Shape1);
    put(Text1, layout_.Text1);
    put(Text2, layout_.Text2);
    put(Text3, layout_.Text3);
    put(COMMAND1, layout_.COMMAND1);
    put(Command2, layout_.Command2);
    put(Command3, layout_.Command3);
    Image1->lower();
}

void Form1::dockToolbar() {
    const int height = twips::toPixelsY(card_layout::kToolbarHeight);
    Toolbar1->setGeometry(0, this->height() - height, width(), height);
    Toolbar1->raise();
}

void Form1::setCardShown(bool shown) {
    // The card before its boxes, so the boxes are drawn over it.
    Shape1->setVisible(shown);
    Text1->setVisible(shown);
    Text2->setVisible(shown);
    Text3->setVisible(shown);
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dockToolbar();
    setCardShown(false);
    ProgramState& s = ctx_.state;
    if (s.LayoutPending == True) {
        s.LayoutPending = False;
        setCardShown(true);
        return;
    }
    // The window's size as the program gives it (twips::resizeWindow): its
    // own area, whatever frame the window manager adds.
    layout_ = card_layout::afterResize(layout_, twips::fromPixelsX(width()),
                                       twips::fromPixelsY(height()), card_layout::kToolbarHeight);
    applyLayout();
    setCardShown(true);
    focusAnswer();
}

void Form1::moveCard(int xTwips, int yTwips) {
    setCardShown(false);
    layout_ = card_layout::afterMove(layout_, xTwips, yTwips);
    applyLayout();
    setCardShown(true);
}

void Form1::setPicture(const QPixmap& picture) {
    static_cast<PictureBox*>(Image1)->setPixmap(picture);
}

void Form1::showPicture(bool shown) {
    Image1->setVisible(shown);
}

bool Form1::pictureHidden() const {
    // The window is usually hidden when this is asked: whether the picture is
    // hidden in its own right, not whether it can be seen on screen.
    return Image1->isHidden();
}

void Form1::showProblem(const QString& top, const QString& bottom) {
    Text1->setText(top);
    Text2->setText(shownBottom(bottom));
    // The numbers read as the problem; the changed names tell a screen
    // reader that a new card is on show.
    const QString spoken = spokenProblem(top, bottom);
    Text1->setAccessibleName(tr("Problem: %1").arg(spoken));
    Text2->setAccessibleName(tr("Bottom number: %1").arg(Text2->text().trimmed()));
    Text3->setAccessibleDescription(spoken);
}

QString Form1::typedAnswer() const {
    return Text3->text();
}

void Form1::clearAnswer() {
    Text3->setText(QString());
}

void Form1::showAnswer(const QString& answer) {
    Text3->setText(answer);
}

void Form1::clearCard() {
    showProblem(QString(), QString());
    clearAnswer();
}

int Form1::pause() const {
    return Timer2->interval();
}

void Form1::setPause(int milliseconds) {
    Timer2->setInterval(milliseconds);
}

void Form1::beginAnswerPause() {
    setAnswerColour(Text3, QColor(0, 128, 0));
    Timer2->start();
}

void Form1::endAnswerPause() {
    setAnswerColour(Text3, Qt::black);
    Timer2->stop();
    clearAnswer();
}

void Form1::showAnswerButton(bool shown) {
    COMMAND1->setVisible(shown);
}

void Form1::showStopButton(bool shown) {
    stopShown_ = shown;
    COMMAND1->setText(shown ? tr("STOP") : tr("ANSWER"));
    COMMAND1->setVisible(shown);
}

void Form1::showPracticeStopButton(bool shown) {
    Command2->setEnabled(shown);
    Command2->setVisible(shown);
}

void Form1::startTestClock() {
    Timer3->start();
}

void Form1::stopTestClock() {
    Timer3->stop();
}

void Form1::beginMoveCard() {
    Toolbar1->hide();
    COMMAND1->hide();
    Command3->show();
}

void Form1::beginPictureChoice() {
    Shape1->hide();
    Text1->hide();
    Text2->hide();
    Text3->hide();
    Toolbar1->hide();
    Command3->show();
}

bool Form1::waitsForOk() const {
    return Command3->isVisibleTo(this);
}

void Form1::endCardSetUp() {
    setCardShown(true);
    hide();
    unsetCursor();
    Toolbar1->show();
    Toolbar1->setEnabled(true);
    Command3->hide();
}

void Form1::mousePressEvent(QMouseEvent* event) {
    // The bare background is reachable only while the picture is hidden.
    if (ctx_.state.MoveCardMode && !Image1->isVisible()) {
        const QPoint at = event->position().toPoint();
        moveCard(twips::fromPixelsX(at.x()), twips::fromPixelsY(at.y()));
        return;
    }
    QWidget::mousePressEvent(event);
}

void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The caption carries the running score: a screen reader announces it.
    if (event->type() == QEvent::WindowTitleChange) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void Form1::closeEvent(QCloseEvent* event) {
    // A drill, a practice or a test must not be left by a close request: the
    // program ends only through its own Exit buttons. Setting up the card
    // ends as its OK ends it.
    event->ignore();
    if (waitsForOk())
        okClick();
}

void Form1::escapeKey() {
    if (waitsForOk())
        okClick();
    else if (Command2->isVisible())
        stopClick();  // the times-table practice's way out
    else if (Toolbar1->isEnabled())
        toolbarClick(kReturnToMenu);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        if (ctx_.state.MoveCardMode) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            moveCard(twips::fromPixelsX(at.x()), twips::fromPixelsY(at.y()));
            return true;
        }
    } else if ((watched == Text1 || watched == Text2) && event->type() == QEvent::FocusIn) {
        focusAnswer();
    } else if (watched == Text3 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterKey();
            return true;  // Enter never reaches the box
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::focusAnswer(bool caretAtEnd) {
    // Qt keeps the focus for a hidden window until it is shown, so this never
    // fails; a shown window is brought forward as the focus moves into it.
    if (isVisible() && !isActiveWindow())
        activateWindow();
    Text3->setFocus(Qt::OtherFocusReason);
    if (caretAtEnd)
        Text3->end(false);
    else
        Text3->home(false);
}

void Form1::enterKey() {
    if (ctx_.state.EnterKeyOn == True)
        ctx_.state.EnterPressed = True;
}

void Form1::toolbarClick(int index) {
    ProgramState& s = ctx_.state;
    if (index >= kFirstDigit && index < kFirstDigit + 10) {
        // The digits obey the same limit as typing: a child sees the box
        // stop growing whichever way the digits come.
        const QString text = Text3->text();
        if (text.size() < Text3->maxLength())
            Text3->setText(text + QString::number(index - kFirstDigit));
        focusAnswer();
        return;
    }
    switch (index) {
        case kEnterAnswer:
            focusAnswer();
            enterKey();
            break;
        case kClearAnswer:
            clearAnswer();
            focusAnswer();
            break;
        case kReturnToMenu:
            s.ReturnToMenu = True;
            focusAnswer();
            break;
        case kExitNumerola:
            hide();
            ctx_.endProgram();
            break;
        default:
            focusAnswer();
            break;
    }
}

void Form1::answerClick() {
    ProgramState& s = ctx_.state;
    if (s.TestInProgress == True) {
        s.OutOfTime = True;
        COMMAND1->hide();
    }
    if (stopShown_ && s.TestInProgress == False) {
        s.ContinuousTestOn = False;
        COMMAND1->hide();
    }
    Text3->setText(s.AnswerText);
    focusAnswer();
}

void Form1::stopClick() {
    ctx_.state.StopPressed = True;
    Command2->hide();
}

void Form1::okClick() {
    endCardSetUp();
    ctx_.windows.show(WindowId::PREFMENU);
}

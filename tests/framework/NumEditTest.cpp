/*
 * Types, pastes, clicks and moves the focus on a TNumEdit, then compares its text, value, caret
 * and selection with the expected ones. The fixture places it beside a plain line edit, which is
 * where the focus comes from and goes to, because entering rewrites and selects the text and
 * leaving checks the range. Most keyboard tests start from enter(), which gives a known value and
 * caret. The text being edited and the text painted without focus are checked apart, as only the
 * painted one has thousands separators.
 */
#include "framework/numedit/TNumEdit.h"

#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The plant's workstation: comma as decimal separator, point between thousands, whatever the host's
// own locale.
class NumEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window is the parent of both edits and destroys them with the fixture, so the raw
        // pointers need no delete.
        edit = new TNumEdit(&window);
        other = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Focuses the edit showing `value` and puts the caret at `caret` (-1: everything selected).
    void enter(double value, int caret) {
        // The focus has to be elsewhere first: setFocus() on a widget that already has it does
        // nothing, and the edit would not be entered again.
        other->setFocus();
        edit->SetValue(value);
        edit->setFocus();
        // Entering leaves the whole text selected, so with -1 the first key replaces it. Any other
        // caret needs the selection dropped, or the key would overwrite the value instead of
        // acting at that position.
        if (caret >= 0) {
            edit->deselect();
            edit->setCursorPosition(caret);
        }
    }

    QWidget window;
    TNumEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

// One row of the table: `value` is shown with `decimals`, `keys` are typed at `caret`, then `text`
// must be on screen and `result` must come from GetValue().
struct Keystrokes {
    const char* what;
    int decimals;
    double value;
    int caret; // -1: the whole text selected, as after entering
    const char* keys;
    const char* text;
    double result;
};

} // namespace

TEST_F(NumEditTest, KeystrokeTable) {
    const Keystrokes cases[] = {
        {"digit at the end with the decimals full is refused", 2, 12.34, 5, "5", "12,34", 12.34},
        {"digit right after the separator pushes the last one out", 2, 12.34, 3, "9", "12,93", 12.93},
        {"comma before the separator jumps after it", 2, 12.34, 0, ",", "12,34", 12.34},
        {"comma jump then a digit", 2, 12.34, 0, ",7", "12,73", 12.73},
        {"minus on zero changes nothing", 2, 0, 2, "-", "0,00", 0},
        {"minus on a positive value", 2, 5, 1, "-", "-5,00", -5},
        {"minus twice gives the value back", 2, 5, 1, "--", "5,00", 5},
        {"minus on the whole text replaces it", 2, 5, -1, "-", "-", 0},
        {"point is the decimal separator", 2, 0, -1, "12.5", "12,5", 12.5},
        {"a new separator leaves at most the decimals after it", 0, 123456, 2, "", "123456", 123456},
        {"letters are refused", 2, 0, -1, "1a2", "12", 12},
        {"nothing before the sign", 2, -5, 0, "1", "-5,00", -5},
        {"no separator without decimals", 0, 0, -1, "12,3", "123", 123},
        {"typing a whole value", 3, 0, -1, "1234,567", "1234,567", 1234.567},
        {"third decimal refused with three decimals full", 3, 1.5, -1, "1,2345", "1,234", 1.234},
    };
    for (const Keystrokes& c : cases) {
        // The decimals come before the value because they decide the text the caret is counted in:
        // 12.34 with two decimals is "12,34", where caret 3 is right after the comma. A 9 typed
        // there would make "12,934", and dropping the last digit gives "12,93".
        edit->SetDecimals(c.decimals);
        enter(c.value, c.caret);
        QTest::keyClicks(edit, QString::fromUtf8(c.keys));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.text)) << c.what;
        // Text and value are checked separately because they can differ while typing: a lone "-"
        // stays on screen but reads as 0.
        EXPECT_DOUBLE_EQ(edit->GetValue(), c.result) << c.what;
    }
}

TEST_F(NumEditTest, SeparatorTypedInsideDigitsCutsTheExcessDecimals) {
    edit->SetDecimals(2);
    enter(0, -1);
    QTest::keyClicks(edit, QStringLiteral("123456"));
    edit->setCursorPosition(2);
    // The comma lands after "12" and would leave four decimals, "12,3456". Only two may stay, so
    // "56" is cut and the caret rests right after the comma.
    QTest::keyClick(edit, ',');
    EXPECT_EQ(edit->text(), QStringLiteral("12,34"));
    EXPECT_EQ(edit->cursorPosition(), 3);
}

TEST_F(NumEditTest, BackspaceInsideFullDecimalsDeletesOneCharacter) {
    // Caret 4 is behind the 3 of "12,34", so the 3 goes and the 4 moves up. The text is not padded
    // back to two decimals while it is being edited.
    enter(12.34, 4);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("12,4"));
    enter(12.34, 5);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("12,3"));
}

TEST_F(NumEditTest, ReadOnlyIgnoresTheSign) {
    enter(5, 1);
    edit->setReadOnly(true);
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->text(), QStringLiteral("5,00"));
}

TEST_F(NumEditTest, ReadingTheText) {
    struct Case {
        const char* text;
        double value;
    };
    // Points and letters are skipped, the first comma is the decimal separator and later commas
    // are dropped, so "1,2,3" reads as 1.23. A sign without digits, like an empty text, is 0.
    const Case cases[] = {
        {"1.234,5", 1234.5}, {"", 0}, {"-,5", -0.5}, {"-", 0}, {"12a3", 123}, {"1,2,3", 1.23}, {"-0,00", 0},
    };
    for (const Case& c : cases) {
        edit->setText(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(edit->GetValue(), c.value) << c.text;
    }
    // Skipping the letters alone would read "Edit1" as 1; a text equal to the object's name has to
    // read as 0.
    edit->setObjectName(QStringLiteral("Edit1"));
    edit->setText(QStringLiteral("Edit1"));
    EXPECT_DOUBLE_EQ(edit->GetValue(), 0);
}

TEST_F(NumEditTest, WritingTheValueUsesFixedDecimals) {
    edit->SetDecimals(3);
    edit->SetValue(1234567.5);
    EXPECT_EQ(edit->text(), QStringLiteral("1234567,500"));
    // Changing the decimals rewrites the text at once, with no new SetValue().
    edit->SetDecimals(1);
    EXPECT_EQ(edit->text(), QStringLiteral("1234567,5"));
}

TEST_F(NumEditTest, UnfocusedPaintingShowsThousandsSeparators) {
    other->setFocus();
    edit->SetValue(1234567.5);
    EXPECT_EQ(edit->PaintedText(), QStringLiteral("1.234.567,50"));
    edit->SetShowSeparator(false);
    EXPECT_EQ(edit->PaintedText(), QStringLiteral("1234567,50"));
    EXPECT_EQ(edit->Alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(NumEditTest, EnteringSelectsEverything) {
    other->setFocus();
    // The text is set without the focus in a form typing would not leave, so that entering has
    // something to rewrite: the point goes and the second decimal is filled in.
    edit->setText(QStringLiteral("1.234,5"));
    edit->setFocus();
    EXPECT_EQ(edit->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("1234,50"));
}

TEST_F(NumEditTest, AClickThatBringsTheFocusSelectsEverything) {
    other->setFocus();
    edit->SetValue(42);
    // A mouse press normally places the caret and clears the selection, which must not undo the
    // selection made by entering.
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("42,00"));
}

TEST_F(NumEditTest, LeavingOutOfRangeKeepsTheFocus) {
    enter(1, -1);
    int outOfRange = 0;
    int exits = 0;
    QObject::connect(edit, &TNumEdit::exited, [&] { ++exits; });
    edit->OnOutOfRange = [&](TNumEdit*) { ++outOfRange; };
    edit->SetMinValue(1);
    edit->SetMaxValue(10);
    QTest::keyClicks(edit, QStringLiteral("11"));
    other->setFocus();
    // Lets a queued return of the focus run before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(outOfRange, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(edit->hasFocus());
    // The refused value stays, formatted and selected, so the "10" typed next replaces it. As 10
    // is also the maximum, leaving with it shows that the limit itself is allowed.
    EXPECT_EQ(edit->selectedText(), QStringLiteral("11,00"));

    QTest::keyClicks(edit, QStringLiteral("10"));
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(NumEditTest, WithoutARangeAnyValueLeaves) {
    enter(0, -1);
    int exits = 0;
    QObject::connect(edit, &TNumEdit::exited, [&] { ++exits; });
    QTest::keyClicks(edit, QStringLiteral("-99999"));
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(other->hasFocus());
}

// Coming back from another window or a context menu is not entering: what was typed stays, and the
// next digit is added to it.
TEST_F(NumEditTest, ComingBackFromAnotherWindowOrAMenuKeepsWhatWasTyped) {
    const std::function<void()> interrupcoes[] = {
        [this] {
            QWidget janela;
            janela.show();
            QApplication::setActiveWindow(&janela);
            QCoreApplication::processEvents();
            QApplication::setActiveWindow(&window);
            QCoreApplication::processEvents();
        },
        [this] {
            QMenu menu(edit);
            // popup() returns at once, unlike exec(), so the test can close the menu itself.
            menu.addAction(QStringLiteral("Copiar"));
            menu.popup(edit->mapToGlobal(edit->rect().center()));
            QCoreApplication::processEvents();
            menu.close();
            QCoreApplication::processEvents();
        },
    };
    for (const auto& interrupcao : interrupcoes) {
        enter(0, -1);
        QTest::keyClicks(edit, QStringLiteral("5"));
        interrupcao();
        ASSERT_TRUE(edit->hasFocus());
        // If coming back counted as entering, the "5" would be selected and this key would leave
        // only "7".
        QTest::keyClicks(edit, QStringLiteral("7"));
        EXPECT_EQ(edit->text(), QStringLiteral("57"));
    }
}

// Pasting follows the typing rules: nothing before the sign, no decimal beyond `Decimals`.
TEST_F(NumEditTest, PastingFollowsTheTypingRules) {
    const struct {
        const char* what;
        double value;
        int caret;
        const char* colado;
        const char* text;
    } cases[] = {
        {"before the sign", -12, 0, "5", "-12,00"},
        {"a third decimal at the end", 12.34, 5, "5", "12,34"},
        {"a digit inside full decimals pushes the last one out", 12.34, 3, "9", "12,93"},
        {"letters are dropped", 0, -1, "1a2", "12"},
    };
    for (const auto& c : cases) {
        enter(c.value, c.caret);
        // The paste reads the application's clipboard, so each row fills it just before Ctrl+V.
        QApplication::clipboard()->setText(QString::fromUtf8(c.colado));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.text)) << c.what;
    }
}

// Two edits out of range: leaving the first keeps the focus there without entering the second, so
// neither the second's entering nor its range check runs, and nothing loops.
TEST_F(NumEditTest, LeavingOutOfRangeDoesNotEnterTheNextControl) {
    auto* segundo = new TNumEdit(&window);
    window.layout()->addWidget(segundo);
    enter(1, -1);
    int foraPrimeiro = 0, foraSegundo = 0;
    edit->SetMinValue(1);
    edit->SetMaxValue(10);
    edit->OnOutOfRange = [&](TNumEdit*) { ++foraPrimeiro; };
    segundo->SetMinValue(1);
    segundo->SetMaxValue(10);
    segundo->OnOutOfRange = [&](TNumEdit*) { ++foraSegundo; };
    // Zero is outside 1 to 10, so entering and leaving the second edit would raise its own
    // counter.
    segundo->SetValue(0);
    QTest::keyClicks(edit, QStringLiteral("11"));
    segundo->setFocus(Qt::TabFocusReason);
    // Several rounds of events give two edits passing the focus back and forth the chance to show
    // up as a higher count.
    for (int volta = 0; volta < 20; ++volta)
        QCoreApplication::processEvents();
    EXPECT_EQ(foraPrimeiro, 1);
    EXPECT_EQ(foraSegundo, 0);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("11,00"));
    // The second was never entered: its text was not rewritten for editing.
    EXPECT_FALSE(segundo->hasSelectedText());
}
